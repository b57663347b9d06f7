#pragma once
// What the quest log and the tutorial flags ask of the subsystems above them before those are
// built on top of them: the quest windows and the home screen's icon group (QuestWindowsSeam),
// the promotions answering a tutorial save (TutorialPromotionSeam) and attribution
// (TutorialCompleteTrackingSeam, which the client's wiring fills). The field's NPCs are the
// field AI's and the tutorial's rewards the tutorial's (context/field, context/qm_context_tutorial.h).

#include <functional>

#include "runtime/base/seam.h"

struct SaveTutorialRes;

class IQmQuestWindows {
 public:
  virtual ~IQmQuestWindows() = default;
  // The home-screen list rebuilds (when open), the quest window refreshes its quest and the
  // retention window rebuilds its list (each only while shown).
  virtual void RoomQuestUpdateQuestList() = 0;
  virtual void QuestMainUpdateQuestInfo() = 0;
  virtual void QuestRetentionUpdateQuestList() = 0;
  // The home screen's top-left group realigns after the retention icon shows or hides.
  virtual void ShowRetentionQuestIcon(bool show) = 0;
};

class QmNoQuestWindows : public IQmQuestWindows {
 public:
  void RoomQuestUpdateQuestList() override {}
  void QuestMainUpdateQuestInfo() override {}
  void QuestRetentionUpdateQuestList() override {}
  void ShowRetentionQuestIcon(bool) override {}
};

rt::Seam<IQmQuestWindows>& QuestWindowsSeam();

// The tutorial-save response's promotions.
using QmTutorialPromotion = std::function<void(const SaveTutorialRes&)>;
rt::Seam<QmTutorialPromotion>& TutorialPromotionSeam();

// Attribution: the home-screen tutorial was completed.
using QmTutorialCompleteTracking = std::function<void()>;
rt::Seam<QmTutorialCompleteTracking>& TutorialCompleteTrackingSeam();

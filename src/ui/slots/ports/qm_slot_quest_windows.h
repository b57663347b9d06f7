#pragma once
// What the tutorial, quest and guide book rows ask of their windows (the quest window and the
// home quest list). Until the windows install themselves nothing opens, the quest type colours
// are white and the home list is not rebuilt.

#include <cstdint>

#include "runtime/base/seam.h"
#include "runtime/engine/math/color.h"

class IQmSlotQuestWindows {
 public:
  virtual ~IQmSlotQuestWindows() = default;
  // The quest window opened on a quest.
  virtual void SetQuestInfo(int32_t questId) = 0;
  // The home quest window's colours for main, sub and event quests.
  virtual rt::Color QuestTypeMain() = 0;
  virtual rt::Color QuestTypeSub() = 0;
  virtual rt::Color QuestTypeEvent() = 0;
  // Rebuilds the home quest list.
  virtual void UpdateQuestList() = 0;
};

class QmSlotNoQuestWindows : public IQmSlotQuestWindows {
 public:
  void SetQuestInfo(int32_t) override {}
  rt::Color QuestTypeMain() override { return rt::Color::White(); }
  rt::Color QuestTypeSub() override { return rt::Color::White(); }
  rt::Color QuestTypeEvent() override { return rt::Color::White(); }
  void UpdateQuestList() override {}
};

rt::Seam<IQmSlotQuestWindows>& SlotQuestWindowsSeam();

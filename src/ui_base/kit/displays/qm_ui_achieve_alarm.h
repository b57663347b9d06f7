#pragma once
// Announces newly obtained achievements one after another in the achievement popup, holding
// them back while the main-room tutorial is not complete or a tutorial runs, while the screen
// is in a mode where no popup may appear (crafting in progress, a cut scene), and while a set
// purchase is being summed up. Also the two-label widget of an achievement title.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "context/context_neighbours.h"
#include "foundation/ui_services/qm_ui_enums.h"
#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/object.h"
#include "runtime/engine/routine.h"

namespace rt::ui {
class UILabel;
}

// The contexts' achievement alarm answered by the alarm on screen (the wiring installs it).
std::shared_ptr<IQmAchievementAlarm> MakeAchievementAlarmAnswer();

class QmUIAchieveAlarm : public rt::Component {
 public:
  RT_DESCRIBED(QmUIAchieveAlarm);
  QmUIAchieveAlarm();
  ~QmUIAchieveAlarm() override;

  // The last one created (none once it is gone); callers do nothing without it.
  static QmUIAchieveAlarm* instance();

  std::vector<int32_t> TempList;     // held back until the tutorial is over
  std::vector<int32_t> TempList_Ex;  // held back until the mode allows, or from collection updates
  std::vector<eQmUIMode> ExModeList;
  // Whether a set purchase is being totalled (a collection's announcements wait meanwhile),
  // given by whoever places the alarm; none: never.
  std::function<bool()> IsBuySetGoodsTotal;

  void ShowObtainAlarm(const std::vector<int32_t>& idList);
  void CheckAlarmAfterTutorial() { ShowObtainAlarm(TempList); }
  rt::Routine SetObtainAlarmByCollection(std::vector<int32_t> idList);
  // Runs a routine of the alarm on the task sequencer.
  void Start(rt::Routine routine);
  rt::Routine SetObtainAlarm(std::vector<int32_t> idList);
  rt::Routine SetAlarmAfterUIClose(std::vector<int32_t> idList);

  // A run over the held-back mode list is pending or playing.
  bool IsHeldRunActive() const { return m_HeldRunActive; }

 protected:
  void Awake() override;

 private:
  enum class eSource { Given, Temp, TempEx };
  rt::Routine RunAlarm(eSource source, std::vector<int32_t> given);
  rt::Routine WaitModeThenRun();
  bool IsExMode() const;
  bool m_HeldRunActive = false;
};

class QmUIAchieveTitleCtrl : public rt::Component {
 public:
  RT_DESCRIBED(QmUIAchieveTitleCtrl);
  rt::Ref<rt::ui::UILabel> name, title;
  void SetData(const std::string& nameText, const std::string& titleText);
};

#pragma once
// The home's left-top corner group (window type Room_Hud_LeftTop): the daily mission icon, the
// returning-player login bonus icon and the retention quest icon with its countdown, each shown
// by its player flag; the group realigns whenever one of them changes (while it shows, it hears
// the daily missions', the quest log's and the returning-player bonus's icon calls). The mission icon opens the mission board.

#include "runtime/engine/component.h"
#include "ui_base/framework/qm_ui_window.h"

class QmUIChildWidgetAlign;
namespace rt::ui {
class UILabel;
}

class QmUIWindowPanelhudGroupLT : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowPanelhudGroupLT);
  QmUIWindowPanelhudGroupLT();

  rt::Ref<QmUIChildWidgetAlign> buttonAlign;
  // The three icons and the countdown label (template objects).
  rt::Ref<rt::GameObject> Icon_DailyMission, Icon_LoginBonusRetention, Icon_QuestRetention;
  rt::Ref<rt::ui::UILabel> Label_QuestRetentionTime;

  void ReAlign();

  // The icons' taps: the mission board, the returning-player bonus, the retention quests.
  void OnClick_DailyMission();
  void OnClick_LoginBonusRetention();
  void OnClick_QuestRetention();

 protected:
  void OnShowBefore() override;
  void OnShowAfter() override;
  void OnUpdateUI() override;

 private:
  // The icons follow their flags (set by the contexts).
  void ApplyFlags();
};

// A button whose tap refreshes the daily mission board.
class QmCommonBtnCtrl : public rt::Component {
 public:
  RT_DESCRIBED(QmCommonBtnCtrl);
  QmCommonBtnCtrl();
  void OnClick_DailyMission();
};

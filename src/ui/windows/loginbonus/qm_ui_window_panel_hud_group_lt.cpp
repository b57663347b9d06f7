/*
 * Shows or hides the home corner's icons from flags held by the current user's contexts, and lays
 * the group out again after a change. ReAlign is the shared path: it runs once after the window
 * has shown, and again when a context signals while it shows. OnUpdateUI reads the same flags on
 * each update and also writes the quest countdown. The tap handlers open other windows through
 * QmUIMode, while a separate button component refreshes the mission board if that window exists.
 */
#include "ui/windows/loginbonus/qm_ui_window_panel_hud_group_lt.h"

#include "context/client_data.h"
#include "context/loginbonus/cd_login_bonus.h"
#include "context/mission/cd_daily_mission.h"
#include "context/quest/cd_quest.h"
#include "context/user/cd_user.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui/windows/mission/qm_ui_window_daily_mission.h"

RT_RECORD(QmUIWindowPanelhudGroupLT, QmUIWindow, RT_FIELD(buttonAlign), RT_FIELD(Icon_DailyMission),
          RT_FIELD(Icon_LoginBonusRetention), RT_FIELD(Icon_QuestRetention), RT_FIELD(Label_QuestRetentionTime))
QM_UI_WINDOW_REGISTER(WindowPanelhudGroupLT, Room_Hud_LeftTop, QmUIWindowPanelhudGroupLT)
RT_ROOT_RECORD(QmCommonBtnCtrl)
RT_COMPONENT(QmCommonBtnCtrl)

namespace {

// The helpers pass a null user on as a null context, so callers test one pointer and a missing
// user simply ends as hidden icons.
CDUser* User() { return ClientData::MyUser(); }
CDLoginBonusRetention* Retention() {
  CDUser* user = User();
  return user ? user->LoginBonusRetention.get() : nullptr;
}
CDQuest* Quests() {
  CDUser* user = User();
  return user ? user->Quest.get() : nullptr;
}
// OnUpdateUI comes through here on every update, so the object is touched only when its state
// really differs; an unset reference is skipped.
void SetActive(const rt::Ref<rt::GameObject>& go, bool on) {
  if (go && go->ActiveSelf() != on) go->SetActive(on);
}

}  // namespace

// One list feeds the name table, its registration and the constructor's method table, so a handler
// added here reaches all three.
#define QM_UI_HUD_LT_METHODS(X) X(OnClick_DailyMission) X(OnClick_LoginBonusRetention) X(OnClick_QuestRetention)
RT_MESSAGE_NAMES(QmUIHudGroupLTMessages, QM_UI_HUD_LT_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_HUD_LT_METHODS)

QmUIWindowPanelhudGroupLT::QmUIWindowPanelhudGroupLT() { RT_MESSAGE_METHODS(QmUIHudGroupLTMessages, QM_UI_HUD_LT_METHODS); }

void QmUIWindowPanelhudGroupLT::ApplyFlags() {
  CDUser* user = User();
  CDLoginBonusRetention* retention = Retention();
  CDQuest* quests = Quests();
  SetActive(Icon_DailyMission, user && user->DailyMissionIconShow());
  SetActive(Icon_LoginBonusRetention, retention && retention->LoginBonusRetentionIconShow());
  SetActive(Icon_QuestRetention, quests && quests->QuestRetentionIconShow());
}

void QmUIWindowPanelhudGroupLT::ReAlign() {
  // Flags go first, so that the alignment works on the icons' new active states.
  ApplyFlags();
  if (buttonAlign) buttonAlign->ReAlign();
}

void QmUIWindowPanelhudGroupLT::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  // The contexts set the flags; the group realigns at each call while it shows.
  ListenWhileShown(CDDailyMissionMain::Get()->OnShowDailyMissionIcon().Connect([this](bool) { ReAlign(); }));
  // The bool that the signals carry is ignored: ReAlign reads the flags again from the contexts.
  if (CDQuest* quests = Quests())
    ListenWhileShown(quests->OnShowRetentionQuestIcon().Connect([this](bool) { ReAlign(); }));
  if (CDLoginBonusRetention* retention = Retention())
    ListenWhileShown(retention->OnShowRetentionIcon().Connect([this](bool) { ReAlign(); }));
}

void QmUIWindowPanelhudGroupLT::OnShowAfter() { ReAlign(); }

void QmUIWindowPanelhudGroupLT::OnUpdateUI() {
  CDQuest* quests = Quests();
  // Both states are taken before ApplyFlags changes them. If the quest flag turned on since the
  // last update, this is false and ActiveSelf is true afterwards, so the group realigns once; on
  // the next update both are true and nothing moves.
  const bool wasShown = Icon_QuestRetention && Icon_QuestRetention->ActiveSelf();
  const bool dailyShown = Icon_DailyMission && Icon_DailyMission->ActiveSelf();
  ApplyFlags();
  // A flag a context set by itself realigns the group too.
  if ((Icon_QuestRetention && Icon_QuestRetention->ActiveSelf() != wasShown) ||
      (Icon_DailyMission && Icon_DailyMission->ActiveSelf() != dailyShown))
    if (buttonAlign) buttonAlign->ReAlign();
  if (quests && quests->QuestRetentionIconShow()) {
    // The timer's text is brought up to date before it is read; when it has none, the label is
    // emptied.
    quests->RetentionQuestEndTimer().UpdateTimeText();
    if (Label_QuestRetentionTime)
      Label_QuestRetentionTime->SetText(quests->RetentionQuestEndTimer().RemainTimeText().value_or(""));
  }
}

void QmUIWindowPanelhudGroupLT::OnClick_DailyMission() {
  QmUIMode::Begin(eQmUIMode::Daily_Mission_Main, QmUIMode::useWindowTask);
}
void QmUIWindowPanelhudGroupLT::OnClick_LoginBonusRetention() {
  QmUIMode::Begin(eQmUIMode::LoginBonus_Retention, QmUIMode::useWindowTask);
}
void QmUIWindowPanelhudGroupLT::OnClick_QuestRetention() {
  QmUIMode::Begin(eQmUIMode::Quest_Retention, QmUIMode::useWindowTask);
}

#define QM_UI_COMMON_BTN_METHODS(X) X(OnClick_DailyMission)
RT_MESSAGE_NAMES(QmCommonBtnCtrlMessages, QM_UI_COMMON_BTN_METHODS)

QmCommonBtnCtrl::QmCommonBtnCtrl() { RT_MESSAGE_METHODS(QmCommonBtnCtrlMessages, QM_UI_COMMON_BTN_METHODS); }

// Unlike the handler of the same name in the corner group, this one opens nothing: without an
// existing board window the tap has no effect.
void QmCommonBtnCtrl::OnClick_DailyMission() {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  if (mgr && mgr->IsHaveWindow(eQmWindowType::Daily_Mission_Main))
    if (QmUIWindowDailyMission* board = QmUIMode::WindowDailyMissionMain()) board->Refresh();
}

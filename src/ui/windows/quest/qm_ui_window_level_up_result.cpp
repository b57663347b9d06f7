/*
 * Presents a level-up and settles its cash when the window goes away. The record lives in the
 * shared CDLevelUpResult, whose signals are connected in the constructor: one passes promotions
 * and crafting data on, the other starts the show. Showing collects the contents opened by the
 * level, builds their list and writes the numbers. Hiding has two stages: at its start the cash is
 * written and flown and the record dropped, and afterwards the list is cleared and the promotion
 * task queued. The cheering character runs on a routine of its own beside all this.
 */
#include "ui/windows/quest/qm_ui_window_level_up_result.h"

#include <algorithm>
#include <string>

#include "characters/handler/qm_object_handler.h"
#include "characters/qm_skel_anim.h"
#include "context/client_data.h"
#include "context/crafting/cd_crafting_result.h"
#include "context/hud/cd_hud_display.h"
#include "context/level/cd_level_info.h"
#include "context/level/cd_level_up_result.h"
#include "context/menu/cd_main_menu.h"
#include "context/profile/cd_profile.h"
#include "context/commerce/qm_trade_ports.h"
#include "context/user/cd_user.h"
#include "field_overlay/qm_ui_panel_result_obj_mgr.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/derived/res_level_up_info.h"
#include "requests/qm_cash_promotion_mgr.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/activity/qm_ui_layout_open_contents_slot.h"
#include "ui/windows/crafting/qm_crafting_step_mgr.h"
#include "ui/windows/start_steps/qm_start_of_play_steps.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"
#include "ui_base/framework/qm_borrowed_context.h"

using Quenmar::GameData::Ref_OpenType;
using Quenmar::GameData::Ref_PriceType;
using Quenmar::GameData::Ref_RewardType;

RT_RECORD(QmUIWindowLevelUpResult, QmUIWindow, RT_FIELD(m_ObjectHandler), RT_FIELD(OpenContentsLayout),
          RT_FIELD(RewardIcon), RT_FIELD(ContentsWidgets), RT_FIELD(m_txtLevel), RT_FIELD(m_txtReward))
QM_UI_WINDOW_REGISTER(WindowLevelUpResult, CHR_LevelUP_Result, QmUIWindowLevelUpResult)

#define QM_UI_LEVEL_UP_METHODS(X) X(OnButton_CloseLevelUpResultWindow) X(OnButton_Share) X(OnButton_ShareTolloFeed)
RT_MESSAGE_NAMES(QmUILevelUpMessages, QM_UI_LEVEL_UP_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_LEVEL_UP_METHODS)


namespace {

CDUser* Me() { return ClientData::MyUser(); }

}  // namespace

QmUIWindowLevelUpResult::QmUIWindowLevelUpResult() {
  RT_MESSAGE_METHODS(QmUILevelUpMessages, QM_UI_LEVEL_UP_METHODS);
  // Connected when made (a window made hidden wakes only when it first shows).
  CDLevelUpResult* result = CDLevelUpResult::Get();
  // Heard when a record is taken, which can be well before the window shows. The promotion manager
  // gets a pointer into the record itself, or null when the record has no promotions.
  taken_ = result->OnTakeLevelUpInfo().Connect([](const LevelUpInfo& levelUpInfo) {
    if (QmCashPromotionMgr* promotions = QmCashPromotionMgr::Get())
      promotions->SetPromotion_Orvik(levelUpInfo.userPopupPromotions ? &*levelUpInfo.userPopupPromotions : nullptr);
    if (CDCraftingResult* crafting = CDCraftingResult::Get()) crafting->SavePrevLevelInfo();
  });
  shown_ = result->OnShowLevelUpResult().Connect([this] {
    // The context is set before the show, so the window comes up bound to the level-up record.
    SetContext(QmBorrowedContext(CDLevelUpResult::Get()));
    ShowLevelUpResultWindow();
  });
}

QmUIWindowLevelUpResult* QmUIWindowLevelUpResult::Get() { return QmUIMode::WindowLevelUpResult(); }

// Takes the record and binds it, but shows nothing; the show comes separately, through the
// context's signal or ShowLevelUpResultWindow.
void QmUIWindowLevelUpResult::SetLevelUpResultWindow(const LevelUpInfo& levelUpInfo) {
  CDLevelUpResult* result = CDLevelUpResult::Get();
  result->TakeLevelUpInfo(levelUpInfo);
  SetContext(QmBorrowedContext(result));
}

void QmUIWindowLevelUpResult::SetLevelUpResultWindow(const Quenmar::GameData::ResLevelUpInfo& levelUpInfo) {
  CDLevelUpResult* result = CDLevelUpResult::Get();
  result->TakeLevelUpInfo(levelUpInfo);
  SetContext(QmBorrowedContext(result));
}

void QmUIWindowLevelUpResult::SetOpenContents() {
  OpenContents.clear();
  // The level is the one in the level-up context, so a record must have been taken before this
  // runs.
  QmUtil::FindOpenContents(Ref_OpenType::USERLEVEL, OpenContents, CDLevelUpResult::Get()->LevelValue(), 0, true);
}

void QmUIWindowLevelUpResult::UpdateOpenContentsLayout() {
  // With no new contents the heading widgets are hidden, yet the list below is still cleared and
  // rebuilt with zero rows, so those of an earlier level disappear.
  for (const rt::Ref<rt::ui::UIWidget>& w : ContentsWidgets)
    if (rt::ui::UIWidget* widget = w.Get()) widget->GetGameObject()->SetActive(!OpenContents.empty());
  QmUILayoutScrollView* list = OpenContentsLayout.Get();
  if (!list) return;
  list->ClearLayout(false);
  QmUILayoutScrollView::Records rows;
  for (const ContentInfo& c : OpenContents) rows.push_back(std::make_shared<QmUILayoutOpenContentsSlot::ItemSlotData>(c));
  list->AutolayoutItemPrefabNum = 0;
  list->AutoSettingLayout(false, static_cast<int>(rows.size()), &rows);
  list->RefreshScrollView(true, false);
}

void QmUIWindowLevelUpResult::SetAnimation() {
  if (QmObjectHandler* h = m_ObjectHandler.Get())
    h->SettingStartAnimInfo("happy01", "", static_cast<int32_t>(QmSkelAnimRecordPlayer::ePlayType::AutoSetting), true, "");
}

void QmUIWindowLevelUpResult::StartAnimation() {
  // A running cheer is stopped first; otherwise two routines would restart the animation at
  // different moments.
  if (animation_.Valid()) StopRoutine(animation_);
  animation_ = StartRoutine(RepeatAnimation());
}

// Has no end of its own: it plays at 0, 5, 10 seconds and so on until it is stopped or its object
// goes inactive.
rt::Routine QmUIWindowLevelUpResult::RepeatAnimation() {
  while (true) {
    SetAnimation();
    rt::WaitForSeconds wait{kAnimationSeconds};
    co_await wait;
  }
}

// Called from the show and again from OnShowAfter, because a window that was hidden or closing may
// come up only later.
void QmUIWindowLevelUpResult::ShowNumbers() {
  const CDLevelUpResult* result = CDLevelUpResult::Get();
  if (rt::ui::UILabel* l = m_txtLevel.Get()) l->SetText(std::to_string(result->LevelValue()));
  if (rt::ui::UILabel* l = m_txtReward.Get()) l->SetText(std::to_string(result->RewardValue()));
}

// The contents are collected before the layout that is built from them, and both need the record
// to be in the context already.
void QmUIWindowLevelUpResult::ShowLevelUpResultWindow() {
  SetOpenContents();
  UpdateOpenContentsLayout();
  // The routine needs the window's object active: a hidden or closing window starts it as it
  // shows (OnShowAfter, perhaps a batch later); one already shown starts it again here.
  const bool shown = IsShowWindow();
  // The shown state is taken before this call; afterwards it could no longer tell a fresh show
  // from a repeated one.
  ShowWindow();
  if (shown) StartAnimation();
  CDUser* me = Me();
  if (me && me->LevelInfo) me->LevelInfo->LateUpdateLevelInfo();
  TradeRequestsSeam()->GetShopNpcGoodsList(false, true, false);
  CDLevelUpResult* result = CDLevelUpResult::Get();
  result->SetIsBtnShare(true);
  result->SetIsShowTolloShare(false);
  // Only the exact level counts: at 9 or 11 this window leaves the guild entry of the menu alone.
  if (me && me->LevelInfo && me->LevelInfo->UserLevel() == kGuildOpenLevel)
    if (CDMainMenu* menu = CDMainMenu::Get()) menu->SetIsOpenGuild(true);
  ShowNumbers();
}

rt::Routine QmUIWindowLevelUpResult::Task_ShowLevelUpResultWindow() {
  ShowLevelUpResultWindow();
  // Waits one frame, not for the player to close the window, so a task list goes on while it is
  // open.
  co_await rt::NextFrame{};
}

void QmUIWindowLevelUpResult::OnShowAfter() {
  QmUIWindow::OnShowAfter();
  StartAnimation();
  ShowNumbers();
}

void QmUIWindowLevelUpResult::OnHideActionStart() {
  QmUIWindow::OnHideActionStart();
  // Everything up to SettingEnd runs inside this HUD setting, so an early return must not be added
  // in between.
  CDHudDisplay::SettingBegin(false, false, true, false, true);
  CDUser* me = Me();
  CDLevelUpResult* result = CDLevelUpResult::Get();
  // Holding the shared pointer keeps the record alive to the end of the function. It is null when
  // the window hides without a record, and then no balance is written.
  const std::shared_ptr<LevelUpInfo> levelUpInfo = result->mLevelUpInfo;
  // The cash is the player's whether or not it flies: it is written before the fly-out.
  if (levelUpInfo && levelUpInfo->userMoney && me && me->Profile) {
    // Both balances are set, not added, so writing the same record twice would not pay twice.
    me->Profile->SetCash_Free(levelUpInfo->userMoney->cashFree);
    me->Profile->SetCash_Pay(levelUpInfo->userMoney->cashPay);
  }
  const int32_t reward = result->RewardValue();
  if (QmUIPanelResultObjMgr* flyer = QmUIPanelResultObjMgr::Get(); flyer && reward >= 1) {
    int32_t index = 0;
    rt::GameObject* from = RewardIcon.Get() ? RewardIcon->GetGameObject() : GetGameObject();
    // The total is read after the balances above were written: a reward of 5 that brings the
    // player to 105 flies as 5 with total 105. A reward of 0 does not fly.
    flyer->AddPrice(Ref_PriceType::CASH, reward, me && me->Profile ? me->Profile->Cash() : 0, index, false,
                    from->GetTransform()->Position());
  }
  CDHudDisplay::SettingEnd();
  // Dropped last, so another hide without a new record finds null and cannot write an outdated
  // balance.
  result->mLevelUpInfo.reset();
}

void QmUIWindowLevelUpResult::OnHideAfter() {
  QmUIWindow::OnHideAfter();
  OpenContents.clear();
  if (QmUILayoutScrollView* list = OpenContentsLayout.Get()) list->ClearLayout(false);
  if (QmTask* task = QmTask::Get()) task->AddTaskAtNext(std::make_shared<QmTask_CashPromotionLvUp>());
}

void QmUIWindowLevelUpResult::OnButton_CloseLevelUpResultWindow() {
  if (animation_.Valid()) StopRoutine(animation_);
  // The handle is emptied so that the next StartAnimation finds nothing to stop.
  animation_ = {};
  CloseWindow();
  // The mode counts wherever it stands in the stack, not just on top: a level-up reached while
  // crafting hands control back to the crafting steps.
  const std::vector<eQmUIMode> stack = QmUIMode::Array();
  if (std::find(stack.begin(), stack.end(), eQmUIMode::Craft_Ready) != stack.end())
    QmCraftingStepMgr::Get()->CheckStepAfterCrafting();
}

void QmUIWindowLevelUpResult::OnButton_Share() {
  CDUser* me = Me();
  // The shared level is the player's current one, not the record's; without level info it is 0.
  if (QmUIWindowTimelineWrite* write = QmUIMode::WindowTimelineWrite())
    write->SetGameFeedWrite_Levelup(me && me->LevelInfo ? me->LevelInfo->UserLevel() : 0);
}

void QmUIWindowLevelUpResult::OnButton_ShareTolloFeed() {
  // The messenger share is inactive: the window is only obtained.
  static_cast<void>(QmUIMode::WindowTolloShare());
}

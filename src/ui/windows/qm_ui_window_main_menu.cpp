#include "src/ui/windows/qm_ui_window_main_menu.h"

#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "src/context/menu/cd_main_menu.h"
#include "src/context/util/qm_util_player.h"
#include "src/gamedata/access/qm_string.h"
#include "src/gamedata/tables/ref_message_box.h"
#include "src/ui/framework/modes/qm_ui_mode.h"
#include "src/ui/shared/qm_ui_sub_state.h"
#include "src/ui/shared/qm_util_tween.h"
#include "src/ui/framework/modes/qm_ui_mode_window_getter.h"

RT_RECORD(QmUIWindowMainMenu, QmUIWindow, RT_FIELD(MenuSubState), RT_FIELD(SocialSubState),
          RT_FIELD(InventorySubState), RT_FIELD(FriendEventWidget), RT_FIELD(TempPetEventWidget),
          RT_FIELD(GuildWaitOpenTooltip))
QM_UI_WINDOW_REGISTER(WindowMainMenu, Room_Hud_Menu, QmUIWindowMainMenu)

using Quenmar::GameData::QmString;
using Quenmar::GameData::Ref_MessageBox;

QmUIMainMenuNeighbours& QmUIMainMenuNeighbours::Get() {
  static QmUIMainMenuNeighbours hooks;
  return hooks;
}

namespace {

QmUIMainMenuNeighbours& N() { return QmUIMainMenuNeighbours::Get(); }
void Run(const std::function<void()>& f) {
  if (f) f();
}
bool Ask(const std::function<bool()>& f) { return f && f(); }
int32_t Value(const std::function<int32_t()>& f) { return f ? f() : 0; }
std::shared_ptr<rt::binding::Context> Borrowed(rt::binding::Context* context) {
  return std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), context);
}

}  // namespace

#define QM_UI_MAIN_MENU_METHODS(X) X(OnButton_OpenInventory) X(OnButton_FriendNewsSummaryLog) \
  X(OnButton_Square) X(OnButton_Collection) X(OnButton_TempPet) X(OnButton_Guild)             \
  X(OnButton_AirBalloon) X(OnButton_RobinShop) X(OnButton_OpenReview)
RT_MESSAGE_NAMES(QmUIMainMenuMessages, QM_UI_MAIN_MENU_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_MAIN_MENU_METHODS)

QmUIWindowMainMenu::QmUIWindowMainMenu() {
  RT_MESSAGE_METHODS(QmUIMainMenuMessages, QM_UI_MAIN_MENU_METHODS);
}

QmUIWindowMainMenu::~QmUIWindowMainMenu() = default;

void QmUIWindowMainMenu::OnAwakeUI() { SetContext(Borrowed(CDMainMenu::Get())); }

void QmUIWindowMainMenu::OnStartUI() {
  CDMainMenu* menu = CDMainMenu::Get();
  menu->SetIsOpenGuild(Value(N().UserLevel) > 9);
  // Opened once, never closed here.
  if (Ask(N().IsShopZoneOpened)) menu->SetIsOpenShopNpc(true);
  if (N().AirBalloonNotice) menu->SetIsNewAirBalloon(N().AirBalloonNotice());
}

void QmUIWindowMainMenu::OnShowAfter() {
  CDMainMenu* menu = CDMainMenu::Get();
  menu->SetIsNewGuild(Ask(N().IsJoinedGuild) && Ask(N().HasGuildNews));
  ShowFriendEventTooltip();
  ShowTempPetEventTooltip();
  Run(N().ShowFieldPetBalloons);
}

void QmUIWindowMainMenu::ShowFriendEventTooltip() {
  if (FriendEventWidget) QmUtil::SetActiveWithTweenPlayer(FriendEventWidget.Get(), true);
}

void QmUIWindowMainMenu::ShowTempPetEventTooltip() {
  if (TempPetEventWidget) QmUtil::SetActiveWithTweenPlayer(TempPetEventWidget.Get(), true);
}

void QmUIWindowMainMenu::Apply(QmUISubState* target, eQmUISubState state, eQmUISubState& last) {
  if (!target || state == last) return;
  last = state;
  target->SetState(state, false);
  ++m_subStateChanges;
}

void QmUIWindowMainMenu::SetMenuSubState(eQmUISubState state) { Apply(MenuSubState.Get(), state, m_lastMenu); }

void QmUIWindowMainMenu::InventoryTooltipSubState(bool active) {
  if (InventorySubState)
    InventorySubState->SetState(active ? eQmUISubState::Menu_Inven_Tooltip_Show : eQmUISubState::Menu_Inven_Tooltip_Hide,
                                false);
}

void QmUIWindowMainMenu::OnInputEvent(int32_t inputEvent) {
  if (inputEvent != 0 && inputEvent != 1) return;
  Apply(MenuSubState.Get(), eQmUISubState::Window_Show, m_lastMenu);
  Apply(SocialSubState.Get(), eQmUISubState::Friends_Shortcut_Hide, m_lastSocial);
}

void QmUIWindowMainMenu::OnButton_OpenInventory() { Run(N().OpenInventory); }
void QmUIWindowMainMenu::OnButton_FriendNewsSummaryLog() { Run(N().SummaryLogFriendNews); }
void QmUIWindowMainMenu::OnButton_Square() { Run(N().JoinSquare); }
void QmUIWindowMainMenu::OnButton_Collection() { Run(N().OpenGuideBook); }
void QmUIWindowMainMenu::OnButton_AirBalloon() { Run(N().RequestAirBalloon); }

void QmUIWindowMainMenu::OnButton_TempPet() {
  if (Ask(N().HasTempPet)) Run(N().ShowTempPetCatch);
}

void QmUIWindowMainMenu::OnButton_RobinShop() {
  if (Ask(N().IsShopZoneOpened)) QmUIMode::Begin(eQmUIMode::Shop_NPC, QmUIMode::useWindowTask);
}

void QmUIWindowMainMenu::OnButton_OpenReview() {
  // The review window begins its own mode (and stores the prompt's count as 0 when filled).
  QmUIMode::Begin(eQmUIMode::Review_Main, QmUIMode::useWindowTask);
}

void QmUIWindowMainMenu::OnButton_Guild() {
  if (GuildWaitOpenTooltip) {
    GuildWaitOpenTooltip->SetActive(!GuildWaitOpenTooltip->ActiveSelf());
    return;
  }
  if (Value(N().UserLevel) < kGuildLevel) {
    QmString::MsgBox(Ref_MessageBox::Guild_Permission_Denied);
    return;
  }
  if (Ask(N().IsJoinedGuild)) {
    Run(N().EnterGuildLounge);
    return;
  }
  using GuildState = QmUIMainMenuNeighbours::GuildState;
  const GuildState state = N().Guild ? N().Guild() : GuildState::alone;
  rt::Ref<QmUIWindowMainMenu> self(this);
  if (state == GuildState::kickout) {
    const std::string text = QmString::Get(Ref_MessageBox::Banned_From_Guild).value_or("");
    QmString::MsgBoxOk(text, [self](QmMsgBox&, QmMsgBoxAnswer answer) {
      QmUIWindowMainMenu* w = self.Get();
      if (!w || answer != QmMsgBoxAnswer::OkYes) return;
      // A question the presenter refused, or one already answered, is not open.
      const auto& open = w->m_msgrecovercontribox;
      const bool asking = open && !open->IsClosed() && !open->IsRefused();
      if (!asking && Value(N().GuildContribution) > 0) {
        w->m_msgrecovercontribox = QmString::MsgBox(Ref_MessageBox::Restore_Dpoint, [self](QmMsgBox&, QmMsgBoxAnswer a) {
          if (QmUIWindowMainMenu* m = self.Get()) m->OnMsgBoxRecoverContribution(a);
        });
        return;
      }
      if (N().RequestRecoverContribution) N().RequestRecoverContribution(false);
    });
  } else if (state == GuildState::reject) {
    QmString::MsgBox(Ref_MessageBox::Reject_Guild_Admission, [](QmMsgBox&, QmMsgBoxAnswer answer) {
      if (answer == QmMsgBoxAnswer::OkYes) Run(N().RequestRejectConfirm);
    });
  }
  // The messages show over the join window.
  Run(N().OpenGuildJoin);
}

void QmUIWindowMainMenu::OnMsgBoxRecoverContribution(QmMsgBoxAnswer answer) {
  if (answer == QmMsgBoxAnswer::OkYes) {
    if (Value(N().Cash) >= kRecoverCash) {
      if (N().RequestRecoverContribution) N().RequestRecoverContribution(true);
    } else {
      QmUtil::ShowNotEnoughValueMsgBox(Quenmar::GameData::Ref_PriceType::CASH);
    }
  } else if (answer == QmMsgBoxAnswer::Cancel) {
    if (N().RequestRecoverContribution) N().RequestRecoverContribution(false);
  }
  m_msgrecovercontribox.reset();
}

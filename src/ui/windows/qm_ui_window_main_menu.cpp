/*
 * Turns the player's state into the home menu's badges, tooltips and button actions. Small helpers
 * read user, profile, pet house and home, answering neutrally when one is missing, so the window's
 * methods need few null checks. Each show renews the subscriptions first and refreshes badges and
 * tooltips afterwards, while touches on the field are heard between enable and disable. The menu
 * and social sub-states change through Apply, which compares with the last state remembered for
 * each. Guild requests, the air balloon and the pet balloons are reached through replaceable
 * seams, and the guild button walks a fixed order of checks before it opens the join window.
 */
#include "ui/windows/qm_ui_window_main_menu.h"

#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "context/hud/cd_hud_display.h"
#include "context/client_data.h"
#include "context/expedition/cd_air_balloon.h"
#include "context/home/cd_home.h"
#include "context/menu/cd_main_menu.h"
#include "context/pet/cd_pet_house.h"
#include "context/profile/cd_profile.h"
#include "context/social/cd_guest_book.h"
#include "social/qm_square_mgr.h"
#include "context/user/cd_user.h"
#include "integration/qm_platform_mgr.h"
#include "network/qm_server_constants.h"
#include "requests/qm_cash_promotion_mgr.h"
#include "context/shop/qm_util_shop_pay.h"
#include "field/camera/qm_input_manager.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/tables/ref_message_box.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui_base/shared/qm_util_tween.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/qm_borrowed_context.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_catch.h"
#include "ui/windows/guidebook/qm_guide_book_links.h"
#include "ui/windows/guild/qm_ui_window_guild_join.h"
#include "ui/windows/item/qm_ui_window_inventory.h"

RT_RECORD(QmUIWindowMainMenu, QmUIWindow, RT_FIELD(MenuSubState), RT_FIELD(SocialSubState),
          RT_FIELD(InventorySubState), RT_FIELD(FriendEventWidget), RT_FIELD(TempPetEventWidget), RT_FIELD(TempPetButton),
          RT_FIELD(ButtonAlign), RT_FIELD(GuildWaitOpenTooltip))
QM_UI_WINDOW_REGISTER(WindowMainMenu, Room_Hud_Menu, QmUIWindowMainMenu)

using Quenmar::GameData::QmString;
using Quenmar::GameData::Ref_MessageBox;

namespace {

// Stands in when nobody has supplied the guild requests: GuildRequests returns a reference, so
// there has to be an object behind it, and this one lets the guild button run without sending
// anything.
class NoMainMenuGuild final : public IQmMainMenuGuild {
 public:
  void EnterGuildLounge() override {}
  void RequestRejectConfirm() override {}
  void RequestRecoverContribution(bool) override {}
};

}  // namespace

// The seam is a function-local static, built on the first call, so code running during static
// initialisation can use it whatever the order of the source files.
rt::Seam<IQmMainMenuGuild>& MainMenuGuildSeam() {
  static rt::Seam<IQmMainMenuGuild> seam("IQmMainMenuGuild", "social requests",
                                         [] { return std::shared_ptr<IQmMainMenuGuild>(std::make_shared<NoMainMenuGuild>()); });
  return seam;
}
RT_SEAM_AT_START(MainMenuGuildSeam);

// Unlike the guild seam this one is given no fallback, so what it holds may be an empty function;
// call it through Run.
rt::Seam<QmMainMenuAirBalloon>& MainMenuAirBalloonSeam() {
  static rt::Seam<QmMainMenuAirBalloon> seam("QmMainMenuAirBalloon", "promotions and commerce requests");
  return seam;
}
RT_SEAM_AT_START(MainMenuAirBalloonSeam);

rt::Seam<QmMainMenuPetBalloons>& MainMenuPetBalloonsSeam() {
  static rt::Seam<QmMainMenuPetBalloons> seam("QmMainMenuPetBalloons", "");
  return seam;
}
RT_SEAM_AT_START(MainMenuPetBalloonsSeam);

namespace {

using GuildState = QmUIWindowMainMenu::GuildState;

// Calling an empty std::function throws std::bad_function_call, hence the test.
void Run(const std::function<void()>& f) {
  if (f) f();
}
// Null while there is no user or the user has no profile. The guild helpers below turn that null
// into "alone", false or 0.
CDProfile* Profile() {
  CDUser* user = ClientData::MyUser();
  return user ? user->Profile.get() : nullptr;
}
// The profile keeps the state as a number that must match the values of GuildState. Without a
// profile the answer is alone, which sends the guild button to the join window with no message.
GuildState Guild() {
  CDProfile* profile = Profile();
  return profile ? static_cast<GuildState>(profile->GuildState()) : GuildState::alone;
}
bool IsJoinedGuild() {
  CDProfile* profile = Profile();
  return profile && profile->isJoinedGuild();
}
int32_t GuildContribution() {
  CDProfile* profile = Profile();
  return profile ? profile->UserGuildContribution() : 0;
}
// One reason is enough: a change of master, unread guest book entries, no attendance yet today, or
// a membership request. A missing guest book only drops the unread test; a missing profile means
// no news.
bool HasGuildNews() {
  CDProfile* profile = Profile();
  if (!profile) return false;
  const CDGuestBook* book = CDGuestBook::Get();
  return profile->IsChangeMaster() || (book && book->GuildUnreadCount() > 0) || !profile->IsTodayAttend() ||
         profile->IsMemberRequest();
}
bool HasTempPet() {
  CDUser* user = ClientData::MyUser();
  return user && user->PetHouse && user->PetHouse->IsHaveTempPet();
}
// The server's wake-up promotion is the friend event the tag over News tells of.
bool IsFriendPromotion() {
  const QmServerConstants* constants = QmServerConstants::Get();
  return constants && constants->WAKEUP_PROMOTION();
}
// Used both for the shop flag in OnStartUI and for the shop button itself, so the two follow the
// same zone test.
bool IsShopZoneOpened() {
  CDUser* user = ClientData::MyUser();
  return user && user->Home && user->Home->IsCheckZoneOpen(QmUIWindowMainMenu::kShopZone);
}
IQmMainMenuGuild& GuildRequests() { return MainMenuGuildSeam().Get(); }
}  // namespace

// This one list feeds the message names, their registration and the constructor's method table. A
// new handler called by name from the template has to be added here as well as to the class.
#define QM_UI_MAIN_MENU_METHODS(X) X(OnButton_OpenInventory) X(OnButton_FriendNewsSummaryLog) \
  X(OnButton_Square) X(OnButton_Collection) X(OnButton_TempPet) X(OnButton_Guild)             \
  X(OnButton_AirBalloon) X(OnButton_RobinShop) X(OnButton_OpenReview)
RT_MESSAGE_NAMES(QmUIMainMenuMessages, QM_UI_MAIN_MENU_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_MAIN_MENU_METHODS)

QmUIWindowMainMenu::QmUIWindowMainMenu() {
  RT_MESSAGE_METHODS(QmUIMainMenuMessages, QM_UI_MAIN_MENU_METHODS);
}

QmUIWindowMainMenu::~QmUIWindowMainMenu() = default;

void QmUIWindowMainMenu::OnAwakeUI() {
  SetContext(QmBorrowedContext(CDMainMenu::Get()));
  // The HUD display may not exist yet at this point; OnShowBefore tries again at each show.
  ListenToInventoryGauge();
}

// The callback holds a Ref and looks the window up on each event instead of trusting a raw
// pointer. OnDisable drops the connection, so a disabled menu does not react to touches.
void QmUIWindowMainMenu::OnEnable() {
  QmUIWindow::OnEnable();
  rt::Ref<QmUIWindowMainMenu> self(this);
  m_fieldInput = QmInputManager::OnInputEvent().Connect([self](eQmInputEvent e, std::any) {
    if (QmUIWindowMainMenu* menu = self.Get()) menu->OnInputEvent(static_cast<int32_t>(e));
  });
}

void QmUIWindowMainMenu::OnDisable() {
  m_fieldInput.Disconnect();
  QmUIWindow::OnDisable();
}

// The pet house is looked up afresh at each show, so after a change of user the subscription goes
// to the current one. With no user or pet house there is simply no pet subscription for that show.
void QmUIWindowMainMenu::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  ListenToInventoryGauge();
  // The event-sale pop-ups are over.
  ListenWhileShown(QmCashPromotionMgr::OnPopUpsDone().Connect([this] { ShowFriendEventTooltip(); }));
  // A pet kept, sent away or newly caught shows or hides the waiting pet's button.
  if (CDUser* user = ClientData::MyUser(); user && user->PetHouse)
    ListenWhileShown(user->PetHouse->IsHaveTempPetProperty().Subscribe([this] { ShowTempPetEventTooltip(); }));
}

// Safe to call repeatedly: it returns early when no gauge exists or the current one is already
// heard. The address alone would not prove that, because a new gauge can be allocated where a
// freed one stood, so the connection must be live too.
void QmUIWindowMainMenu::ListenToInventoryGauge() {
  std::shared_ptr<CDHudDisplay> hud = CDHudDisplay::Get();
  if (!hud || !hud->InventoryGageInfo) return;
  // A live connection means its gauge lives: the same address is the same gauge.
  if (m_inventoryTooltip.Connected() && m_heardGauge == hud->InventoryGageInfo.get()) return;
  // Kept only for comparison and never dereferenced, so it may outlive the gauge.
  m_heardGauge = hud->InventoryGageInfo.get();
  m_inventoryTooltip = hud->InventoryGageInfo->OnInventoryTooltip().Connect([this](bool show) {
    InventoryTooltipSubState(show);
  });
}

void QmUIWindowMainMenu::OnStartUI() {
  CDMainMenu* menu = CDMainMenu::Get();
  // Level 9 gives false and level 10 true, the same limit as kGuildLevel in OnButton_Guild. Change
  // both together, or the flag and the button will disagree.
  menu->SetIsOpenGuild(ClientData::MyLevel() > 9);
  // Opened once, never closed here.
  if (IsShopZoneOpened()) menu->SetIsOpenShopNpc(true);
  // The existence test guards the Get call; with no air balloon context the flag keeps its value.
  if (CDAirBalloon::IsCDAirBalloonExist()) menu->SetIsNewAirBalloon(CDAirBalloon::Get()->isShowNoticeMainMenu());
}

void QmUIWindowMainMenu::OnShowAfter() {
  CDMainMenu* menu = CDMainMenu::Get();
  // Membership is tested as well because HasGuildNews also counts a missing attendance, which
  // could otherwise light the badge for a player without a guild.
  menu->SetIsNewGuild(IsJoinedGuild() && HasGuildNews());
  ShowFriendEventTooltip();
  ShowTempPetEventTooltip();
  Run(MainMenuPetBalloonsSeam().Get());
}

// Apply also records the hidden state in m_lastSocial, so hiding the menu again does not repeat
// the change.
void QmUIWindowMainMenu::OnHideBefore() {
  QmUIWindow::OnHideBefore();
  // The window a shortcut button opened hides the menu: the home shows again without it.
  if (m_lastSocial == eQmUISubState::Friends_Shortcut_Show)
    Apply(SocialSubState.Get(), eQmUISubState::Friends_Shortcut_Hide, m_lastSocial);
}

void QmUIWindowMainMenu::ShowFriendEventTooltip() {
  if (FriendEventWidget) QmUtil::SetActiveWithTweenPlayer(FriendEventWidget.Get(), IsFriendPromotion());
}

void QmUIWindowMainMenu::ShowTempPetEventTooltip() {
  const bool waiting = HasTempPet();
  // Comparing first avoids laying out the bar when nothing changed. The button must be switched
  // before ReAlign, which has to see the new set of visible buttons. The tooltip below is
  // refreshed on each call regardless.
  if (TempPetButton && TempPetButton->ActiveSelf() != waiting) {
    TempPetButton->SetActive(waiting);
    // The buttons after it close up (or make room again), leaving no gap in the bar.
    if (ButtonAlign) ButtonAlign->ReAlign();
  }
  if (TempPetEventWidget) QmUtil::SetActiveWithTweenPlayer(TempPetEventWidget.Get(), waiting);
}

// Pass the remembered state that belongs to the target: m_lastMenu with MenuSubState, m_lastSocial
// with SocialSubState. A null target leaves it untouched, so the same request can still be applied
// once the target exists. The counter rises only for changes really sent.
void QmUIWindowMainMenu::Apply(QmUISubState* target, eQmUISubState state, eQmUISubState& last) {
  if (!target || state == last) return;
  last = state;
  target->SetState(state, false);
  ++m_subStateChanges;
}

void QmUIWindowMainMenu::SetMenuSubState(eQmUISubState state) { Apply(MenuSubState.Get(), state, m_lastMenu); }

// Bypasses Apply: no last state is kept for the bag tooltip, so each call reaches the sub-state
// and none is counted in SubStateChanges.
void QmUIWindowMainMenu::InventoryTooltipSubState(bool active) {
  if (InventorySubState)
    InventorySubState->SetState(active ? eQmUISubState::Menu_Inven_Tooltip_Show : eQmUISubState::Menu_Inven_Tooltip_Hide,
                                false);
}

// With both targets bound and nothing applied yet, the first touch makes two changes; a second
// touch finds both states unchanged and the count stays at 2.
void QmUIWindowMainMenu::OnInputEvent(int32_t inputEvent) {
  if (inputEvent != 0 && inputEvent != 1) return;
  Apply(MenuSubState.Get(), eQmUISubState::Window_Show, m_lastMenu);
  Apply(SocialSubState.Get(), eQmUISubState::Friends_Shortcut_Hide, m_lastSocial);
}

void QmUIWindowMainMenu::OnButton_OpenInventory() { QmUIWindowInventory::OpenInventory(); }
// Only the remembered state is set, with no SetState. Without it m_lastSocial could still say
// hidden from an earlier touch, and Apply would skip the change that closes the shortcut.
void QmUIWindowMainMenu::OnButton_FriendNewsSummaryLog() {
  // The button's own tween opens the shortcut: the next touch on the field closes it again.
  m_lastSocial = eQmUISubState::Friends_Shortcut_Show;
  if (QmPlatformMgr* platform = QmPlatformMgr::Get()) platform->Write_SummaryLog(kSummary_clickFriendNews, "");
}
void QmUIWindowMainMenu::OnButton_Square() { JoinSquare(); }

// True means a plaza manager was there to ask, not that the channel was joined.
bool QmUIWindowMainMenu::JoinSquare() {
  QmSquareMgr* square = QmSquareMgr::Get();
  if (!square) return false;
  square->_ChannelJoin(0, true);
  return true;
}
void QmUIWindowMainMenu::OnButton_Collection() { QmOpenGuideBookByButton(); }
void QmUIWindowMainMenu::OnButton_AirBalloon() { Run(MainMenuAirBalloonSeam().Get()); }

// Tested again on the press, since the pet may have gone after the button was last refreshed.
void QmUIWindowMainMenu::OnButton_TempPet() {
  if (!HasTempPet()) return;
  if (QmUIWindowPetCatchSuccess* w = QmUIMode::WindowPetCatchSuccess()) w->ShowPetCatch();
}

void QmUIWindowMainMenu::OnButton_RobinShop() {
  if (IsShopZoneOpened()) QmUIMode::Begin(eQmUIMode::Shop_NPC, QmUIMode::useWindowTask);
}

void QmUIWindowMainMenu::OnButton_OpenReview() {
  // The review window begins its own mode (and stores the prompt's count as 0 when filled).
  QmUIMode::Begin(eQmUIMode::Review_Main, QmUIMode::useWindowTask);
}

// The first matching case decides: the waiting tooltip, too low a level, membership, and only then
// the join window, preceded by a message for a kicked-out or rejected player.
void QmUIWindowMainMenu::OnButton_Guild() {
  // While this object is bound the button only toggles it, and none of the guild steps below are
  // reached.
  if (GuildWaitOpenTooltip) {
    GuildWaitOpenTooltip->SetActive(!GuildWaitOpenTooltip->ActiveSelf());
    return;
  }
  if (ClientData::MyLevel() < kGuildLevel) {
    QmString::MsgBox(Ref_MessageBox::Guild_Permission_Denied);
    return;
  }
  if (IsJoinedGuild()) {
    GuildRequests().EnterGuildLounge();
    return;
  }
  // Only non-members get here. The message boxes answer through callbacks, so the code runs on and
  // opens the join window without waiting for an answer.
  const GuildState state = Guild();
  rt::Ref<QmUIWindowMainMenu> self(this);
  if (state == GuildState::kickout) {
    const std::string text = QmString::Get(Ref_MessageBox::Banned_From_Guild).value_or("");
    QmString::MsgBoxOk(text, [self](QmMsgBox&, QmMsgBoxAnswer answer) {
      QmUIWindowMainMenu* w = self.Get();
      if (!w || answer != QmMsgBoxAnswer::OkYes) return;
      // A question the presenter refused, or one already answered, is not open.
      const auto& open = w->m_msgrecovercontribox;
      const bool asking = open && !open->IsClosed() && !open->IsRefused();
      // With no question open, a contribution of 120 asks whether to restore it for kRecoverCash,
      // 50 cash. With a contribution of 0 there is nothing to restore, so the request goes out
      // unpaid without asking.
      if (!asking && GuildContribution() > 0) {
        w->m_msgrecovercontribox = QmString::MsgBox(Ref_MessageBox::Restore_Dpoint, [self](QmMsgBox&, QmMsgBoxAnswer a) {
          if (QmUIWindowMainMenu* m = self.Get()) m->OnMsgBoxRecoverContribution(a);
        });
        return;
      }
      if (Profile()) GuildRequests().RequestRecoverContribution(false);
    });
  } else if (state == GuildState::reject) {
    // Captures nothing: the request goes through the global seam, so the answer does not depend on
    // this window still existing.
    QmString::MsgBox(Ref_MessageBox::Reject_Guild_Admission, [](QmMsgBox&, QmMsgBoxAnswer answer) {
      if (answer == QmMsgBoxAnswer::OkYes) GuildRequests().RequestRejectConfirm();
    });
  }
  // The messages show over the join window.
  if (QmUIWindowGuildJoin* join = QmUIMode::WindowGuildJoin()) join->OnShowWindow();
}

// Yes pays and restores, Cancel gives the contribution up, and any other answer sends no request.
void QmUIWindowMainMenu::OnMsgBoxRecoverContribution(QmMsgBoxAnswer answer) {
  CDProfile* profile = Profile();
  if (!profile) {
    // Neither request goes out without a player profile.
  } else if (answer == QmMsgBoxAnswer::OkYes) {
    // The paid request goes out only when this succeeds. Otherwise the player sees the shortage
    // message and nothing is sent, so the choice remains open.
    if (profile->PaymentPrice(Quenmar::GameData::Ref_PriceType::CASH, kRecoverCash, true)) {
      GuildRequests().RequestRecoverContribution(true);
    } else {
      QmUtil::ShowNotEnoughValueMsgBox(Quenmar::GameData::Ref_PriceType::CASH);
    }
  } else if (answer == QmMsgBoxAnswer::Cancel) {
    GuildRequests().RequestRecoverContribution(false);
  }
  // Cleared on each path, including a failed payment, so the next press of the guild button can
  // ask again.
  m_msgrecovercontribox.reset();
}

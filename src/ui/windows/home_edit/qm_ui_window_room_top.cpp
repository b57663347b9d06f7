/*
 * Fills the home's top bar and keeps it up to date while it is shown. Showing it binds the
 * edit-mode context, picks the guild name or the deco display by field type, and subscribes to the
 * player's profile so that changes reach the edit copy; hiding it drops those subscriptions.
 * Perfume notices take a separate path: a signal connected in the constructor, or a direct call,
 * queues them in the notice controller, which the update step advances and whose idle callback
 * reports back to the user's perfume data. The button handlers are reached by message name, and
 * the slot buttons go through a replaceable seam.
 */
#include "ui/windows/home_edit/qm_ui_window_room_top.h"

#include <algorithm>
#include <any>
#include <initializer_list>

#include "runtime/base/members.h"
#include "runtime/binding/property.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/time.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "context/chat/qm_shared_spaces.h"
#include "context/client_data.h"
#include "context/edit/cd_edit_mode.h"
#include "context/guild/cd_guild_office.h"
#include "context/inventory/cd_perfume.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "context/shop/cd_shop.h"
#include "field/camera/qm_input_manager.h"
#include "field/placement/object_manager.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/modes/qm_ui_window_stubs.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/displays/qm_ui_perfume_notice.h"
#include "ui_base/shared/qm_ui_game_status.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui_base/shared/qm_util_profile_image.h"
#include "ui/windows/social/qm_ui_window_popup_profile.h"

RT_RECORD(QmUIWindowRoomTop, QmUIWindow, RT_FIELD(m_MainProfile), RT_FIELD(m_UrlLoader), RT_FIELD(m_EditGoldStart),
          RT_FIELD(m_EditCashStart), RT_FIELD(m_EditHeartStart), RT_FIELD(m_PerfumeSlotBtns),
          RT_FIELD(m_UIPerfumeNotice), RT_FIELD(m_PerfumeNoticeTime), RT_FIELD(m_DecoDisplay),
          RT_FIELD(m_GuildNameDisplay))
QM_UI_WINDOW_REGISTER(WindowRoomTop, Room_Hud_Top, QmUIWindowRoomTop)

#define QM_UI_WINDOW_ROOM_TOP_MESSAGES(X)                                                          \
  X(OnButton_MyProfile) X(OnButton_MoveCashShop_Gold) X(OnButton_MoveCashShop_Heart)                 \
  X(OnButton_MoveCashShop_Cash) X(OnButton_DecoDetail) X(OnToggle_RandomCharMoveProcess) X(OnButton_PerfumeSlotPressed)
RT_MESSAGE_NAMES(QmUIWindowRoomTopMessages, QM_UI_WINDOW_ROOM_TOP_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_UI_WINDOW_ROOM_TOP_MESSAGES)

rt::Seam<IQmRoomTopPerfumeWindows>& RoomTopPerfumeWindowsSeam() {
  // Built on the first call, so it is ready however early another static initialiser asks for it.
  // The factory supplies windows that do nothing, which lets the bar call the seam without a null
  // check.
  static rt::Seam<IQmRoomTopPerfumeWindows> seam("IQmRoomTopPerfumeWindows", "", [] {
    return std::shared_ptr<IQmRoomTopPerfumeWindows>(std::make_shared<QmNoRoomTopPerfumeWindows>());
  });
  return seam;
}
RT_SEAM_AT_START(RoomTopPerfumeWindowsSeam);

namespace {

// Holds the bar constructed last. As a function-local static it exists before the first
// constructor writes to it.
rt::Ref<QmUIWindowRoomTop>& CurrentBar() {
  static rt::Ref<QmUIWindowRoomTop> bar;
  return bar;
}

// Aliasing an empty shared_ptr gives a pointer without ownership: releasing the context never
// deletes the edit mode, which therefore has to outlive the binding.
std::shared_ptr<rt::binding::Context> EditModeContext() {
  return std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), CDEditMode::Get());
}

// Without an object manager the answer is None, which matches neither the plaza nor the guild
// square.
FieldType CurrentFieldType() {
  ObjectManager* registry = ObjectManager::instance();
  return registry ? registry->CurFieldType() : FieldType::None;
}

}  // namespace

QmUIWindowRoomTop::QmUIWindowRoomTop() {
  CurrentBar() = this;
  RT_MESSAGE_METHODS(QmUIWindowRoomTopMessages, QM_UI_WINDOW_ROOM_TOP_MESSAGES);
  // The lambda captures this, so the connection is kept in a scoped member that ends with the bar.
  // If two bars exist at once, the test against Current() lets just one of them queue the notice.
  perfumeNoticeAsked_ = PerfumeNoticeAsk().OnAsked().Connect([this](int32_t itemId, int32_t slotIndex) {
    if (Current() == this) AddPerfumeNotice(itemId, slotIndex);
  });
}

QmUIWindowRoomTop::~QmUIWindowRoomTop() {
  // A newer bar may have registered before this one is destroyed; clearing without the test would
  // wipe out the newer bar's entry.
  if (CurrentBar().Get() == this) CurrentBar() = nullptr;
}

// Falls back to the mode's window lookup when no bar is registered, but only if the window manager
// already exists. The result can be null.
QmUIWindowRoomTop* QmUIWindowRoomTop::Current() {
  if (QmUIWindowRoomTop* bar = CurrentBar().Get()) return bar;
  return QmUIGlobalWindowMgr::IsQmUIGlobalWindowMgrExist() ? QmUIMode::WindowRoomTop() : nullptr;
}

void QmUIWindowRoomTop::OnAwakeUI() {
  QmUIWindow::OnAwakeUI();
  // AddPerfumeNotice may have created the controller before this point; replacing it would lose
  // the notices queued so far.
  if (!m_PerfumeNoticeCtrl) m_PerfumeNoticeCtrl = std::make_unique<PerfumeNoticeCtrl>();
  if (m_UIPerfumeNotice) m_PerfumeNoticeCtrl->Init(m_UIPerfumeNotice.Get(), m_PerfumeNoticeTime);
  // The notices stop running only here, once the last one has closed.
  m_PerfumeNoticeCtrl->OnIdle = [](bool running) {
    if (CDUser* user = ClientData::MyUser(); user && user->Perfume) {
      user->Perfume->NoticeRunning = running;
      user->Perfume->UpdateShowPerfume(running);
    }
  };
}

void QmUIWindowRoomTop::OnShowAfter() {
  QmUIWindow::OnShowAfter();
  CDEditMode* edit = CDEditMode::Get();
  if (CDUser* user = ClientData::MyUser(); user && user->Profile)
    edit->SetMainProfileUrl(user->Profile->GetMainProfileUrl());
  SetContext(EditModeContext());
  if (ObjectManager::instance()) {
    const FieldType field = CurrentFieldType();
    auto show = [](rt::Component* c, bool on) {
      if (c) c->GetGameObject()->SetActive(on);
    };
    if (field == FieldType::Association) {
      // The name stays empty unless the chat check passes and the guild has a name. The label is
      // written either way, so the name of an earlier guild does not linger.
      std::string name;
      CDGuildOffince* guild = CDGuildOffince::Get();
      if (SharedSpacesSeam().Get().IsChatServerConnecting(FieldType::Association) && guild && guild->GuildName())
        name = *guild->GuildName();
      // A guild's name is its members' text: it prints as written.
      if (m_GuildNameDisplay) m_GuildNameDisplay->SetText(rt::ui::UIText::EscapeSymbols(name));
      show(m_GuildNameDisplay.Get(), true);
      if (m_DecoDisplay) m_DecoDisplay->SetActive(false);
    } else if (field == FieldType::Square) {
      show(m_GuildNameDisplay.Get(), false);
    } else {
      show(m_GuildNameDisplay.Get(), false);
      if (m_DecoDisplay) m_DecoDisplay->SetActive(true);
    }
  }
  // Looked up once and kept for later shows. SetSubState does nothing until this has found the
  // component.
  if (!SubState) SubState = GetGameObject()->GetComponent<QmUISubState>();
  FollowProfile();
  // A touch on the field closes the deco tooltip, as it closes the other HUD tooltips.
  ListenWhileShown(QmInputManager::OnInputEvent().Connect([](eQmInputEvent e, std::any) {
    if (e != eQmInputEvent::OnDown_Ground && e != eQmInputEvent::OnDown_FieldDepthChecker) return;
    QmUIGlobalWindowMgr* windows = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
    const auto tooltip = static_cast<eQmWindowType>(kDecoTooltipWindow);
    if (windows && windows->IsShowWindow(tooltip)) windows->ShowWindow(tooltip, false);
  }));
}

void QmUIWindowRoomTop::OnHideAfter() {
  QmUIWindow::OnHideAfter();
  // Clearing the scoped connections unsubscribes them, so the edit copy is no longer refreshed
  // from here. The perfume notice connection is not in this list and stays alive while the bar is
  // hidden.
  profileWatch_.clear();
}

void QmUIWindowRoomTop::FollowProfile() {
  // Old connections go first, so a repeated show does not leave two copies running per change, and
  // a missing profile leaves nothing subscribed to an earlier one.
  profileWatch_.clear();
  CDUser* user = ClientData::MyUser();
  CDProfile* profile = user ? user->Profile.get() : nullptr;
  if (!profile) return;
  auto copy = [this] { CopyProfile(); };
  // The edit flag is in the list because changes made during an edit are skipped by CopyProfile:
  // when the flag drops, the copy catches up. The call after the loop covers the values that were
  // already there before subscribing.
  for (rt::binding::PropertyBase* p : std::initializer_list<rt::binding::PropertyBase*>{
           &profile->GoldProperty(), &profile->HeartProperty(), &profile->CashProperty(), &profile->Cash_FreeProperty(),
           &profile->Cash_PayProperty(), &profile->DisplayDecoPointProperty(), &CDEditMode::Get()->IsEditModeProperty()})
    profileWatch_.emplace_back(p->Subscribe(copy));
  CopyProfile();
}

void QmUIWindowRoomTop::CopyProfile() {
  CDEditMode* edit = CDEditMode::Get();
  CDUser* user = ClientData::MyUser();
  // During an edit the copy carries the edit's own figures, and Init would overwrite them with the
  // player's profile.
  if (edit->IsEditMode() || !user || !user->Profile || !edit->EditProfile) return;
  edit->EditProfile->Init(*user->Profile);
}

void QmUIWindowRoomTop::OnUpdateUI() {
  QmUIWindow::OnUpdateUI();
  if (m_PerfumeNoticeCtrl)
    m_PerfumeNoticeCtrl->UpdateCtrl(rt::Time::Time(), UIGameStatusSeam().Get().CurrentStatusIsAssetBundleAfter());
}

void QmUIWindowRoomTop::KeepPerfumeNoticeState() {
  // Sets the flag alone; UpdateShowPerfume is called from the idle callback.
  if (CDUser* user = ClientData::MyUser(); user && user->Perfume) user->Perfume->NoticeRunning = IsUpdatePerfumeNotice();
}

// Tries the marker, then the window's own transform, then the zero vector, so callers get a usable
// position even when the layout lacks the marker.
rt::Vector3 QmUIWindowRoomTop::StartOf(const rt::Ref<rt::GameObject>& marker) {
  if (marker) return marker->GetTransform()->Position();
  rt::Transform* t = MyTransform();
  return t ? t->Position() : rt::Vector3{};
}
rt::Vector3 QmUIWindowRoomTop::EditGoldWorldPos() { return StartOf(m_EditGoldStart); }
rt::Vector3 QmUIWindowRoomTop::EditCashWorldPos() { return StartOf(m_EditCashStart); }
rt::Vector3 QmUIWindowRoomTop::EditHeartWorldPos() { return StartOf(m_EditHeartStart); }

// An empty URL hides the picture. The loader is not started here; ReLoadUrlImageLoader passes it
// the URL stored by this call.
void QmUIWindowRoomTop::SetProfileImageToUrl(const std::string& Url) {
  CDEditMode::Get()->SetMainProfileUrl(Url);
  if (m_MainProfile) m_MainProfile->GetGameObject()->SetActive(!Url.empty());
}

void QmUIWindowRoomTop::ReLoadUrlImageLoader() {
  if (!m_UrlLoader) return;
  QmUtil::SetProfileImageMyData(CDEditMode::Get()->MainProfileUrl().value_or(""), m_UrlLoader.Get(), nullptr, true,
                                true, false);
}

void QmUIWindowRoomTop::SetSubState(eQmUISubState mState) {
  if (SubState) SubState->SetState(mState, false);
}

void QmUIWindowRoomTop::AddPerfumeNotice(int32_t itemId, int32_t slotIndex) {
  // A notice can arrive before OnAwakeUI has run. Creating the controller here keeps that notice,
  // and OnAwakeUI then initialises the same object.
  if (!m_PerfumeNoticeCtrl) m_PerfumeNoticeCtrl = std::make_unique<PerfumeNoticeCtrl>();
  m_PerfumeNoticeCtrl->Add(itemId, slotIndex);
  // Must follow Add, since the flag is read back from the controller's own running state.
  KeepPerfumeNoticeState();
  RoomTopPerfumeWindowsSeam().Get().ClosePerfumeRemove();
}

bool QmUIWindowRoomTop::IsUpdatePerfumeNotice() const { return m_PerfumeNoticeCtrl && m_PerfumeNoticeCtrl->IsUpdate(); }

void QmUIWindowRoomTop::OnButton_MyProfile() {
  // The profile window does not open from the plaza.
  if (CurrentFieldType() == FieldType::Square) return;
  if (QmUIWindow* profile = QmUIMode::WindowProfile()) QmUIWindow::ShowWindow(profile);
}

void QmUIWindowRoomTop::MoveToCashShop(int32_t tab) {
  // The tab is stored before the mode change, so it is already in place when the shop mode begins.
  CDShop::Get()->SetCashShopTab(static_cast<Quenmar::GameData::Type_ShopTapType>(tab), false);
  QmUIMode::Begin(eQmUIMode::Shop_Cash, QmUIMode::useWindowTask);
}
void QmUIWindowRoomTop::OnButton_MoveCashShop_Gold() { MoveToCashShop(201); }
void QmUIWindowRoomTop::OnButton_MoveCashShop_Heart() { MoveToCashShop(202); }
void QmUIWindowRoomTop::OnButton_MoveCashShop_Cash() { MoveToCashShop(203); }

void QmUIWindowRoomTop::OnButton_PerfumeSlot(rt::GameObject* go) {
  if (!go) return;
  // The slot number is the button's position in m_PerfumeSlotBtns, so the order of that list
  // matters: pressing its third entry asks for slot 2. An object outside the list is ignored.
  auto it = std::find_if(m_PerfumeSlotBtns.begin(), m_PerfumeSlotBtns.end(),
                         [go](const rt::Ref<rt::GameObject>& b) { return b.Get() == go; });
  if (it == m_PerfumeSlotBtns.end()) return;
  RoomTopPerfumeWindowsSeam().Get().ShowPerfumeRemove(static_cast<int32_t>(it - m_PerfumeSlotBtns.begin()));
}

void QmUIWindowRoomTop::OnButton_PerfumeSlotPressed() {
  // The current button is null when no click is being handled; the null then ends the call in
  // OnButton_PerfumeSlot.
  OnButton_PerfumeSlot(rt::ui::UIButton::current ? rt::ui::UIButton::current->GetGameObject() : nullptr);
}

void QmUIWindowRoomTop::OnButton_DecoDetail() {
  ObjectManager* registry = ObjectManager::instance();
  // Inside a room the button does nothing; elsewhere a second press closes the tooltip again.
  if (registry && registry->InRoom()) return;
  if (QmUIGlobalWindowMgr* windows = QmUIGlobalWindowMgr::Get())
    windows->ToggleWindow(static_cast<eQmWindowType>(kDecoTooltipWindow));
}

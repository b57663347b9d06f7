/*
 * Shows the player's own profile and refreshes it while it is open. OnShowBefore connects to the
 * popup's context and then queues the profile request; when the context signals the reply,
 * ShowProfileWindow sets the avatar, tree and pet from the stored record, loads the photos and
 * binds the labels. The photo addresses and the visitor check use the player's own CDProfile
 * instead, so both sources must be filled. Visitor pages are requested separately and also come
 * back through the context. Hiding releases pictures first and clears the visitor list afterwards.
 */
#include "ui/windows/social/qm_ui_window_popup_profile.h"

#include <string>
#include <utility>

#include "characters/control/qm_skel_anim_control.h"
#include "characters/handler/qm_object_handler.h"
#include "context/client_data.h"
#include "context/context_link_attribute.h"
#include "context/profile/cd_profile.h"
#include "context/social/cd_popup_profile.h"
#include "context/social/cd_profile_greeting.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_widget_kit.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/pets_shops/pet_data.h"
#include "network/messages/social_records.h"
#include "requests/qm_request_greeting.h"
#include "requests/qm_request_profile.h"
#include "requests/qm_request_visit.h"
#include "runtime/binding/data_context.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "gamedata/items/item_data.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui_base/shared/qm_util_profile_image.h"
#include "ui/slots/common/qm_slot_photo.h"
#include "ui/windows/achievement/qm_ui_window_achievement.h"
#include "ui/windows/social/qm_ui_my_data_context.h"
#include "ui/windows/social/qm_ui_window_popup_edit.h"
#include "ui/windows/social/qm_ui_window_popup_edit_message.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui/windows/timeline/qm_ui_window_tollo_share.h"

RT_RECORD(QmUIWindowPopupProfile, QmUIWindow, RT_FIELD(m_CharacterObjectHandler), RT_FIELD(m_TreeObjectHandler),
          RT_FIELD(m_PetObjectHandler), RT_FIELD(m_TreeSprite), RT_FIELD(VisitFriendLayout), RT_FIELD(m_MainUrlLoader),
          RT_FIELD(m_MainUrlLoader2), RT_FIELD(m_MainUrlLoader3), RT_FIELD(m_MainUrlLoader4), RT_FIELD(m_MainUrlLoader5),
          RT_FIELD(m_UrlLoader), RT_FIELD(m_UrlLoader2), RT_FIELD(m_UrlLoader3), RT_FIELD(m_UrlLoader4),
          RT_FIELD(m_UrlLoader5), RT_FIELD(m_NameWidget), RT_FIELD(m_MyDataGroup))
QM_UI_WINDOW_REGISTER(WindowProfile, Profile_Main, QmUIWindowPopupProfile)
// The title and the slot flags show the popup's own context inside the part bound to the player.
QM_CONTEXT_LINK(QmUIWindowPopupProfile, CDPopupProfile);

// One list feeds the name table, the registration and the constructor's binding, so a handler
// added here reaches all three together.
#define QM_UI_POPUP_PROFILE_METHODS(X)                                                                      \
  X(OnButton_ShowEditWindow) X(OnButton_ShowEditAchievementWindow) X(OnButton_SelectFirstSlot)          \
  X(OnButton_SelectSecondSlot) X(OnButton_SelectThirdSlot) X(OnButton_SelectFourthSlot)                 \
  X(OnButton_SelectFifthSlot) X(OnButton_ShowVisitorList) X(OnButton_EditMessage) X(OnButton_GreetingMessage) \
  X(OnButton_ShareTolloBadge) X(OnButton_CloseWindow)
RT_MESSAGE_NAMES(QmUIPopupProfileMessages, QM_UI_POPUP_PROFILE_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_POPUP_PROFILE_METHODS)

namespace {

using Quenmar::GameData::DBC_ItemData;
using Quenmar::GameData::DBC_PetData;

// Null while there is no player or the player has no profile yet; callers check it.
CDProfile* Me() {
  CDUser* user = ClientData::MyUser();
  return user ? user->Profile.get() : nullptr;
}

// Without a QmTask the routine is dropped and never runs, and the caller is not told.
void Queue(std::string name, rt::Routine routine) {
  if (QmTask* task = QmTask::Get()) task->Request(QmNamedRoutine{std::move(name), std::move(routine)}, false, {}, 100, 0);
}

void StartAnimation(QmObjectHandler* handler, const char* name, const char* previous) {
  if (handler)
    handler->SettingStartAnimInfo(name, "", static_cast<int32_t>(QmSkelAnimControl::ePlayType::AutoSetting), true, previous);
}

// Slot 1 reads the address without a number, slots 2 to 5 the numbered ones. An unset address and
// a slot outside 1..5 both give an empty string, which SetProfileUrl skips.
std::string SlotUrl(const CDProfile& me, int32_t slot) {
  switch (slot) {
    case 1: return me.ProfileUrl().value_or("");
    case 2: return me.Profile2Url().value_or("");
    case 3: return me.Profile3Url().value_or("");
    case 4: return me.Profile4Url().value_or("");
    case 5: return me.Profile5Url().value_or("");
    default: return {};
  }
}

}  // namespace

QmUIWindowPopupProfile::QmUIWindowPopupProfile() { RT_MESSAGE_METHODS(QmUIPopupProfileMessages, QM_UI_POPUP_PROFILE_METHODS); }

QmUIWindowPopupProfile* QmUIWindowPopupProfile::Get() { return QmUIMode::WindowProfile(); }

// Two loaders show the same photo: slot 2 gives m_MainUrlLoader2 and m_UrlLoader2. Any other
// number than 1..5 gives two nulls.
std::array<QmUIUrlImageLoader*, 2> QmUIWindowPopupProfile::SlotLoaders(int32_t slot) const {
  switch (slot) {
    case 1: return {m_MainUrlLoader.Get(), m_UrlLoader.Get()};
    case 2: return {m_MainUrlLoader2.Get(), m_UrlLoader2.Get()};
    case 3: return {m_MainUrlLoader3.Get(), m_UrlLoader3.Get()};
    case 4: return {m_MainUrlLoader4.Get(), m_UrlLoader4.Get()};
    case 5: return {m_MainUrlLoader5.Get(), m_UrlLoader5.Get()};
    default: return {nullptr, nullptr};
  }
}

// OnShowBefore passes false because the window is already on its way to being shown; only the data
// is wanted then.
void QmUIWindowPopupProfile::_Get_MyProfile(bool IsShowWindow) {
  if (IsShowWindow) ShowWindow();
  Queue("QmRequest._Profile_Update", QmRequestProfile::_Profile_Update());
}

// Runs on each own-profile signal while the popup shows. A record whose inner profile is null
// still plays the greeting and refreshes photos and labels, but tree and pet stay as they were.
void QmUIWindowPopupProfile::ShowProfileWindow() {
  const std::shared_ptr<FriendInfo>& userInfo = CDPopupProfile::Get()->MyProfile;
  if (!userInfo) return;
  const UserProfile* profile = userInfo->profile.get();
  StartAnimation(m_CharacterObjectHandler.Get(), "hi01", "stand01");
  // The star tree is an item row; an id without a row keeps the current sprite.
  // m_TreeObjectHandler is only tested here, not driven.
  if (profile && m_TreeObjectHandler && m_TreeSprite)
    if (const DBC_ItemData* tree = DBC_ItemData::GetData(profile->starTree, false))
      QmUtil::SetSpriteInfo(m_TreeSprite.Get(), tree->AtlasType, std::string(tree->IconId()));
  // The display fields must be set before SpawnObject, which takes no arguments. An id without a
  // pet row despawns the pet, so one from an earlier reply doesn't stay standing.
  if (QmObjectHandler* pet = m_PetObjectHandler.Get(); pet && profile) {
    pet->SetDisplayType(QmObjectHandler::eDisplay::Pet);
    pet->DisplayPetID = profile->equippedPetId;
    pet->DisplayPetEvolutionLv = profile->equippedPetEvolutionStep;
    if (DBC_PetData::GetData(profile->equippedPetId, false)) pet->SpawnObject();
    else pet->DespawnObject(false);
  }
  SetProfileUrl();
  CDPopupProfile* bound = CDPopupProfile::Get();
  bound->SetProfilePopup();
  // The pointer is built on an empty owner, so the window refers to the context without owning it
  // and never deletes it. Its use count is 0, and a weak_ptr taken from it would count as expired
  // at once.
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), bound));
  BindMyData();
}

// Runs at awake and again after each reply has set the window's context.
void QmUIWindowPopupProfile::BindMyData() {
  // The name, counts and message come from the player's own record.
  QmUIMyDataContext::Bind(m_MyDataGroup.Get());
}

void QmUIWindowPopupProfile::SetProfileUrl() {
  CDProfile* me = Me();
  if (!me) return;
  // Both loaders of a slot get the same address. A slot without one is left alone, so its loaders
  // are not emptied here.
  for (int32_t slot = 1; slot <= kSlots; ++slot) {
    const std::string url = SlotUrl(*me, slot);
    if (url.empty()) continue;  // its flags hide the slot
    for (QmUIUrlImageLoader* loader : SlotLoaders(slot))
      if (loader) QmUtil::SetProfileImage(url, loader, nullptr, true, true, nullptr, true);
  }
}

void QmUIWindowPopupProfile::SetVisitFriendLayoutView(const std::vector<std::shared_ptr<UserVisitHistoryEx>>& page) {
  Visitors.SetVisitFriendLayoutView(VisitFriendLayout.Get(), page);
}

void QmUIWindowPopupProfile::ReAlignName() {
  if (QmUIChildWidgetAlign* align = m_NameWidget.Get()) align->ReAlign();
}

void QmUIWindowPopupProfile::OnButton_ShowEditWindow() {
  if (QmUIWindowPopupEdit* edit = QmUIWindowPopupEdit::Get()) edit->ShowProfileEditWindow();
}

// A missing achievement window skips only the choice of tab; the mode begins either way.
void QmUIWindowPopupProfile::OnButton_ShowEditAchievementWindow() {
  if (QmUIWindowAchievement* achievement = QmUIMode::WindowAchievementMain()) achievement->ShowTitleNamesTab();
  QmUIMode::Begin(eQmUIMode::Achievement, QmUIMode::useWindowTask);
}

// Only records the choice in the popup's context; this window does nothing more with it.
void QmUIWindowPopupProfile::SelectSlot(int32_t slot) { CDPopupProfile::Get()->SetCurrentSlotIdx(slot); }

// Asks for kPageSize visitors from offset on. The page arrives through the context's
// OnVisitorsPage, not as a result here.
void QmUIWindowPopupProfile::RequestVisitors(int32_t offset) {
  Queue("QmRequest._GetMyRoomVisitHistory",
        QmRequestVisit::_GetMyRoomVisitHistory(offset, QmProfileVisitorList::kPageSize));
}

void QmUIWindowPopupProfile::OnButton_ShowVisitorList() {
  CDProfile* me = Me();
  // A list that already has rows is not asked for again, and a day without visits needs no
  // request.
  if (!Visitors.LayoutItems.empty() || !me || me->TodayVisited() <= 0) return;
  // The messenger's friend data is never awaited: no messenger sign-in exists here.
  RequestVisitors(Visitors.Offset);
}

void QmUIWindowPopupProfile::OnButton_EditMessage() {
  if (QmUIWindowPopupEditMessage* popup = QmUIWindowPopupEditMessage::Get()) popup->ShowPopupEditTodayMessage();
}

// A player without a greeting record counts as not set, and so gets a random message set instead
// of a fetch.
void QmUIWindowPopupProfile::OnButton_GreetingMessage() {
  CDUser* user = ClientData::MyUser();
  const bool isSet = user && user->Greeting && user->Greeting->m_bGreetingSetting;
  if (isSet) Queue("QmRequest._Greeting_GetMessage", QmRequestGreeting::_Greeting_GetMessage());
  else Queue("QmRequest._Greeting_SetRandomMessage", QmRequestGreeting::_Greeting_SetRandomMessage());
}

void QmUIWindowPopupProfile::OnButton_ShareTolloBadge() {
  if (QmUIWindowTolloShare* share = QmUIMode::WindowTolloShare()) share->ShowTitlePostBadge();
}

void QmUIWindowPopupProfile::OnAwakeUI() {
  QmUIWindow::OnAwakeUI();
  BindMyData();  // before the labels' bindings first look for their holder
  // The list asks for further pages through this callback, by the same request as the button.
  // Capturing this works because Visitors is a member and goes with the window.
  Visitors.Attach(VisitFriendLayout.Get(), [this](int32_t offset) { RequestVisitors(offset); });
}

void QmUIWindowPopupProfile::OnShowBefore() {
  // Cleared on each showing, so a flag from an earlier one doesn't carry over.
  CDPopupProfile::Get()->SetIsShowTolloShareBadge(false);
  QmUIWindow::OnShowBefore();
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  // The own and the friend profile don't stay open together; an open friend profile gives way
  // here.
  if (QmUIWindow* other = mgr ? mgr->GetWindow(eQmWindowType::Profile_Friend) : nullptr; other && other->IsShowWindow())
    QmUIWindow::CloseWindow(other);
  // The avatar stands until the reply arrives and ShowProfileWindow starts the greeting.
  StartAnimation(m_CharacterObjectHandler.Get(), "stand01", "Max");
  CDPopupProfile* popup = CDPopupProfile::Get();
  ListenWhileShown(popup->OnMyProfile().Connect([this] { ShowProfileWindow(); }));
  ListenWhileShown(popup->OnVisitorsPage().Connect([this](const QmVisitorsPage& page) { SetVisitFriendLayoutView(page); }));
  // Queued after both connections above, so the reply finds its listeners in place.
  _Get_MyProfile(false);
  // A local record filled the profile anew: fetched again while shown.
  if (CDUser* me = ClientData::MyUser(); me && me->Profile)
    ListenWhileShown(me->Profile->OnSetByLocalRecord().Connect([this] { _Get_MyProfile(false); }));
}

// Gives back the pictures of all five slots and of the visitor rows; the next showing loads the
// photos again when its reply comes. The row pictures must be released while the rows still exist,
// before OnHideAfter clears them.
void QmUIWindowPopupProfile::OnHideBefore() {
  QmUIWindow::OnHideBefore();
  for (int32_t slot = 1; slot <= kSlots; ++slot)
    for (QmUIUrlImageLoader* loader : SlotLoaders(slot)) QmSlotPhoto::Release(loader);
  QmProfileVisitorList::ReleaseRowPictures(VisitFriendLayout.Get());
}

// The rows go only once the window is hidden, and the next showing starts with a fresh visitor
// list.
void QmUIWindowPopupProfile::OnHideAfter() {
  QmUIWindow::OnHideAfter();
  Visitors.Clear(VisitFriendLayout.Get());
}

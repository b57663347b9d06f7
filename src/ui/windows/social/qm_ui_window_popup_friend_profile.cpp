/*
 * Shows another player's profile with pictures, avatar, tree, pet and recent visitors, and offers
 * visiting, following, favouriting and blocking. The shared CDPopupFriendProfile holds who is
 * shown; the window copies that friend on opening and again whenever the context signals a new
 * profile. Buttons mostly queue requests, and the listeners connected while the window shows bring
 * visitor pages and friend edits back into it. The player's own profile popup is closed when this
 * one opens and can return when it closes. Pictures are released before hiding, rows and the
 * visitor flag are cleared afterwards.
 */
#include "ui/windows/social/qm_ui_window_popup_friend_profile.h"

#include "characters/control/qm_skel_anim_control.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_character_util.h"
#include "context/client_data.h"
#include "context/field/qm_field_world.h"
#include "context/social/cd_friend.h"
#include "context/social/cd_popup_profile.h"
#include "context/util/qm_util_widget_kit.h"
#include "context/visit/cd_friend_home.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/ui_services/qm_player_text.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "network/messages/social_records.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request_friends.h"
#include "requests/qm_request_profile.h"
#include "requests/qm_request_visit.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "gamedata/items/item_data.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/modes/qm_ui_window_stubs.h"
#include "ui_base/framework/qm_ui_sub_state_handler.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui_base/shared/qm_util_profile_image.h"
#include "ui/slots/common/qm_slot_photo.h"
#include "ui/windows/photo/qm_ui_window_popup_photo_preview.h"
#include "ui/windows/social/qm_ui_window_friend_room_top.h"
#include "context/social/cd_profile_window_asks.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"

RT_RECORD(QmUIWindowPopupFriendProfile, QmUIWindow, RT_FIELD(m_CharacterObjectHandler), RT_FIELD(m_TreeObjectHandler),
          RT_FIELD(m_PetObjectHandler), RT_FIELD(m_TreeSprite), RT_FIELD(m_MainUrlLoader), RT_FIELD(m_MainUrlLoader2),
          RT_FIELD(m_MainUrlLoader3), RT_FIELD(m_MainUrlLoader4), RT_FIELD(m_MainUrlLoader5), RT_FIELD(m_UrlLoader),
          RT_FIELD(m_UrlLoader2), RT_FIELD(m_UrlLoader3), RT_FIELD(m_UrlLoader4), RT_FIELD(m_UrlLoader5),
          RT_FIELD(m_VisitSubStateHandler), RT_FIELD(VisitFriendLayout))
QM_UI_WINDOW_REGISTER(WindowFriendProfile, Profile_Friend, QmUIWindowPopupFriendProfile)

#define QM_UI_FRIEND_PROFILE_METHODS(X)                                                                          \
  X(OnButton_VisitFriend) X(OnButton_FavoriteFriend) X(OnButton_Friend) X(OnButton_Block)                     \
  X(OnButton_ShowVisitorList) X(OnButton_ShowFriendPicture_First) X(OnButton_ShowFriendPicture_Second)        \
  X(OnButton_ShowFriendPicture_Third) X(OnButton_ShowFriendPicture_Fourth) X(OnButton_ShowFriendPicture_Fifth) \
  X(OnButton_CloseWindow)
RT_MESSAGE_NAMES(QmUIFriendProfileMessages, QM_UI_FRIEND_PROFILE_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_FRIEND_PROFILE_METHODS)

namespace {

using Quenmar::GameData::DBC_ItemData;


void Queue(std::string name, rt::Routine routine) {
  // Without a task runner the request is dropped silently.
  if (QmTask* task = QmTask::Get()) task->Request(QmNamedRoutine{std::move(name), std::move(routine)}, false, {}, 100, 0);
}

void QueueEdit(const std::string& id, int32_t edit, const std::string& nickname) {
  Queue("QmRequest._Edit_Friend", QmRequestFriend::_Edit_Friend(id, edit, nickname));
}

// Runs `onOk` on the OK answer only.
void AskThen(int32_t textId, std::vector<std::string> inserts, std::function<void()> onOk) {
  // The message box answers later, so the action is moved into the callback and owns what it
  // captured. Actions passed in must hold copies, not references to the caller's locals.
  QmUiServices::MsgBox(
      QmMsgBoxSource::MessageBox, textId,
      [onOk = std::move(onOk)](QmMsgBox&, QmMsgBoxAnswer answer) {
        if (answer == QmMsgBoxAnswer::OkYes) onOk();
      },
      std::move(inserts));
}

// "Max" stands for no previous animation.
void StartAnimation(QmObjectHandler* handler, const char* name, const char* previous) {
  if (handler)
    handler->SettingStartAnimInfo(name, "", static_cast<int32_t>(QmSkelAnimControl::ePlayType::AutoSetting), true, previous);
}

}  // namespace

QmUIWindowPopupFriendProfile::QmUIWindowPopupFriendProfile() {
  RT_MESSAGE_METHODS(QmUIFriendProfileMessages, QM_UI_FRIEND_PROFILE_METHODS);
  // Connected when made: a row of the player's visitors tells the popup the window manager holds.
  m_FromMyVisitors = CDProfileWindowAsks::Get().FromMyVisitors.OnAsked().Connect([this] {
    if (Get() == this) IsMyVisitor = true;
  });
}

QmUIWindowPopupFriendProfile* QmUIWindowPopupFriendProfile::Get() { return QmUIMode::WindowFriendProfile(); }

namespace {
// The player's own profile popup, by its type.
QmUIWindow* OwnProfile() {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  return mgr ? mgr->GetWindow(eQmWindowType::Profile_Main) : nullptr;
}
}  // namespace

// Empty for a missing friend or profile, an unset address and a slot outside 1 to 5 alike, so
// callers need only one test for "no picture here".
std::string QmUIWindowPopupFriendProfile::SlotUrl(int32_t slot) const {
  const UserProfile* p = m_OrvikFriendInfo ? m_OrvikFriendInfo->profile.get() : nullptr;
  if (!p) return {};
  switch (slot) {
    case 1: return p->profile1Url.value_or("");
    case 2: return p->profile2Url.value_or("");
    case 3: return p->profile3Url.value_or("");
    case 4: return p->profile4Url.value_or("");
    case 5: return p->profile5Url.value_or("");
    default: return {};
  }
}

// A slot's picture appears in two places, so both loaders are given together. Either may be null,
// and an unknown slot gives two nulls.
std::array<QmUIUrlImageLoader*, 2> QmUIWindowPopupFriendProfile::SlotLoaders(int32_t slot) const {
  switch (slot) {
    case 1: return {m_MainUrlLoader.Get(), m_UrlLoader.Get()};
    case 2: return {m_MainUrlLoader2.Get(), m_UrlLoader2.Get()};
    case 3: return {m_MainUrlLoader3.Get(), m_UrlLoader3.Get()};
    case 4: return {m_MainUrlLoader4.Get(), m_UrlLoader4.Get()};
    case 5: return {m_MainUrlLoader5.Get(), m_UrlLoader5.Get()};
    default: return {nullptr, nullptr};
  }
}

std::string QmUIWindowPopupFriendProfile::PlayerId() const {
  // A missing friend, profile or id all give an empty string.
  return m_OrvikFriendInfo && m_OrvikFriendInfo->profile ? m_OrvikFriendInfo->profile->playerId.value_or("") : "";
}

std::string QmUIWindowPopupFriendProfile::Nickname() const {
  return m_OrvikFriendInfo && m_OrvikFriendInfo->profile ? m_OrvikFriendInfo->profile->nickname.value_or("") : "";
}

void QmUIWindowPopupFriendProfile::ShowOrvikFriendProfileWindow() {
  // This also runs while the window is open, so the rows of the friend shown before are removed
  // before the new friend is read.
  Visitors.Clear(VisitFriendLayout.Get());
  if (QmUISubStateHandler* panel = m_VisitSubStateHandler.Get()) panel->OnSettingSubState();

  CDPopupFriendProfile* bound = CDPopupFriendProfile::Get();
  // The copy is what the buttons and the picture slots work from until the next fill.
  m_OrvikFriendInfo = bound->ShownFriend;
  const std::vector<std::shared_ptr<UserDressroomItem>>& equipped = bound->ShownEquipped;

  for (int32_t slot = 1; slot <= kSlots; ++slot) {
    const std::string url = SlotUrl(slot);
    if (url.empty()) continue;
    for (QmUIUrlImageLoader* loader : SlotLoaders(slot))
      if (loader) QmUtil::SetProfileImage(url, loader, nullptr, true, true, nullptr, true);
  }
  // The shared pointer is built on an empty owner: it points at the context but owns nothing, so
  // letting go of it never deletes the shared object. The context must therefore outlive its use
  // by the window.
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), bound));

  const UserProfile* profile = m_OrvikFriendInfo ? m_OrvikFriendInfo->profile.get() : nullptr;
  if (QmObjectHandler* avatar = m_CharacterObjectHandler.Get()) {
    // The profile may be null at this point and is passed on as it is.
    QmUtil::SetFriendChar(avatar->GetGameObject(), profile, equipped);
    StartAnimation(avatar, "hi01", "stand01");
  }
  if (profile && m_TreeSprite)
    if (const DBC_ItemData* tree = DBC_ItemData::GetData(profile->starTree, false))
      QmUtil::SetSpriteInfo(m_TreeSprite.Get(), tree->AtlasType, std::string(tree->IconId()));
  if (QmObjectHandler* pet = m_PetObjectHandler.Get()) {
    // Pet ids start at 1, so 0 or less means no pet. The ids are zeroed along with the despawn so
    // that the pet of the friend shown before does not linger in the handler.
    if (!profile || profile->equippedPetId < 1) {
      pet->DisplayPetID = 0;
      pet->DisplayPetEvolutionLv = 0;
      pet->DespawnObject(false);
    } else {
      // Type, id and evolution step are set first, so they are in place when the object is
      // spawned.
      pet->SetDisplayType(QmObjectHandler::eDisplay::Pet);
      pet->DisplayPetID = profile->equippedPetId;
      pet->DisplayPetEvolutionLv = profile->equippedPetEvolutionStep;
      pet->SpawnObject();
    }
  }

  bool inTheirHome = false;
  if (FieldWorldSeam().Get().IsFriendHome()) {
    std::shared_ptr<ClientData> data = ClientData::Current();
    // True only when the world is a friend's home and its owner is the player shown here; being in
    // a different friend's home gives false.
    inTheirHome = data && data->FriendData && data->FriendData->Friend_UserId() == PlayerId();
  }
  // Set on every fill, false included, so the answer for an earlier friend does not stay in the
  // context.
  bound->SetIsFriendHome(inTheirHome);
}

void QmUIWindowPopupFriendProfile::UpdateByEditFriend(const std::string& friendId, int32_t editState) {
  // Edits of any friend are reported here, so those about somebody else are ignored.
  if (friendId != CDPopupFriendProfile::Get()->CurrentPlayerId) return;
  // Tested as a bit, so a combined state that contains the block counts as well. Unfollowing or
  // favouriting plays nothing.
  if (editState & eEditState::AddBlock) StartAnimation(m_CharacterObjectHandler.Get(), "sad01", "Max");
}

void QmUIWindowPopupFriendProfile::SetVisitFriendLayoutView(const std::vector<std::shared_ptr<UserVisitHistoryEx>>& page) {
  Visitors.SetVisitFriendLayoutView(VisitFriendLayout.Get(), page);
}

void QmUIWindowPopupFriendProfile::RequestVisitors(int32_t offset) {
  // Asks for one page starting at the offset. Rows are laid out when the context signals a
  // visitors page, through the listener set in OnShowBefore.
  Queue("QmRequest._GetFriendRoomVisitHistory",
        QmRequestVisit::_GetFriendRoomVisitHistory(CDPopupFriendProfile::Get()->CurrentPlayerId, offset,
                                                   QmProfileVisitorList::kPageSize));
}

void QmUIWindowPopupFriendProfile::OnButton_VisitFriend() {
  // The visited home's bar opens on the tab this popup was reached from.
  if (QmUIWindowFriendRoomTop* bar = QmUIWindowFriendRoomTop::Get()) {
    // IsMyVisitor is set when the popup was reached from the player's own visitor list; otherwise
    // the friend tab is used. The bar is set before the visit starts.
    if (IsMyVisitor) bar->StateMyVisitor();
    else bar->StateFriendVisit();
  }
  QmRequestVisit::UserVisit(PlayerId(), false);
}

void QmUIWindowPopupFriendProfile::OnButton_FavoriteFriend() {
  if (!m_OrvikFriendInfo) return;
  CDPopupFriendProfile* bound = CDPopupFriendProfile::Get();
  // Only friends can be favourites. The copied info and the context each know about friendship,
  // and either one saying yes is enough.
  if (!m_OrvikFriendInfo->IsFriend() && !bound->IsFriend()) return;
  QueueEdit(PlayerId(), bound->IsFavorite() ? eEditState::RemoveFavorite : eEditState::AddFavorite, Nickname());
}

void QmUIWindowPopupFriendProfile::OnButton_Friend() {
  if (!m_OrvikFriendInfo) return;
  // Copied now, because the question is answered later and the popup may have been filled with
  // another friend by then. The edit still goes to the player named in the question.
  const std::string id = PlayerId(), nickname = Nickname();
  if (CDPopupFriendProfile::Get()->IsFriend())
    return AskThen(kFriend_Unfollow_Ask, {QmPlayerText{nickname}}, [id, nickname] { QueueEdit(id, eEditState::RemoveFriend, nickname); });
  CDFriend* friends = CDFriend::Get();
  // Following a player who is not blocked needs no question. Without the friend context the block
  // state is unknown and the player is treated as not blocked.
  if (!friends || !friends->IsBlockOrvikFriend(id)) return QueueEdit(id, eEditState::AddFriend, nickname);
  // The block has to go before the follow, so one confirmation covers both and a single combined
  // edit is sent.
  AskThen(kFriend_Follow_Blocked_Ask, {QmPlayerText{nickname}},
          [id, nickname] { QueueEdit(id, eEditState::UnblockThenFollow, nickname); });
}

void QmUIWindowPopupFriendProfile::OnButton_Block() {
  const std::string id = PlayerId(), nickname = Nickname();
  // Lifting a block is sent at once; only setting one asks first.
  if (CDPopupFriendProfile::Get()->IsBlock()) return QueueEdit(id, eEditState::RemoveBlock, nickname);
  CDFriend* friends = CDFriend::Get();
  // True here means there is still room in the block list. When it is full, the message below
  // names the maximum instead of asking. Without the friend context the question is asked anyway.
  if (!friends || friends->IsEnoughBlockFriendCount())
    return AskThen(kFriend_Block_Ask, {QmPlayerText{nickname}}, [id, nickname] { QueueEdit(id, eEditState::AddBlock, nickname); });
  QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, QmRequestFriend::kFriend_Cannot_Block, {},
                       {std::to_string(QmServerConstants::Get()->USER_BLOCK_MAX())});
}

void QmUIWindowPopupFriendProfile::OnButton_ShowVisitorList() {
  // Fetches only for an empty list, so reopening the panel sends no second request while rows are
  // present. With no visits today there is nothing to ask for.
  if (!Visitors.LayoutItems.empty() || CDPopupFriendProfile::Get()->TodayVisited() <= 0) return;
  RequestVisitors(Visitors.Offset);
}

void QmUIWindowPopupFriendProfile::ShowFriendPicture(int32_t slot) {
  const std::string url = SlotUrl(slot);
  // A non-empty address proves that the profile exists, which the use of it below relies on.
  if (!m_OrvikFriendInfo || url.empty()) return;
  // Remembered as the starting point for MoveProfileFriendButton.
  CurrentShowUrl = slot;
  CDPopupProfile::Get()->SetActiveMoveButton(slot, m_OrvikFriendInfo->profile.get());
  if (QmUIWindowPopupPhotoPreview* preview = QmUIMode::WindowPhotoPreview()) preview->ShowFriendPhotoPreview(url);
}

// Goes to the nearest filled slot in the given direction and skips empty ones. With slots 1, 2 and
// 5 filled, right from 2 passes 3 and 4 and lands on 5, and left from 5 lands on 2. There is no
// wrapping: left from 1 or right from 5 finds no target and the picture stays.
void QmUIWindowPopupFriendProfile::MoveProfileFriendButton(bool isRight) {
  if (!m_OrvikFriendInfo || !m_OrvikFriendInfo->profile) return;
  const int32_t c = CurrentShowUrl;
  auto has = [this](int32_t slot) { return !SlotUrl(slot).empty(); };
  int32_t target = 0;
  // The tests run from the highest slot down, and each one also requires the current slot to lie
  // above it, so the first match is the nearest on the left. The other branch mirrors this
  // upwards.
  if (!isRight) {
    if (has(4) && c > 4) target = 4;
    else if (has(3) && c > 3) target = 3;
    else if (has(2) && c >= 3) target = 2;
    else if (has(1) && c >= 2) target = 1;
  } else {
    if (has(2) && c <= 1) target = 2;
    else if (has(3) && c < 3) target = 3;
    else if (has(4) && c < 4) target = 4;
    else if (has(5) && c <= 4) target = 5;
  }
  if (target) ShowFriendPicture(target);
}

void QmUIWindowPopupFriendProfile::OnButton_CloseWindow() {
  CloseWindow();
  // Still valid after closing, since the hide hooks do not touch it; OnShowBefore sets it anew.
  if (!ShowProfileWhenClose) return;
  // The own popup comes back; its showing fetches the profile anew.
  if (QmUIWindow* own = OwnProfile()) QmUIWindow::ShowWindow(own);
}

void QmUIWindowPopupFriendProfile::OnAwakeUI() {
  QmUIWindow::OnAwakeUI();
  // Gives the visitor list a way to ask for further pages by offset.
  Visitors.Attach(VisitFriendLayout.Get(), [this](int32_t offset) { RequestVisitors(offset); });
}

void QmUIWindowPopupFriendProfile::OnShowBefore() {
  ShowOrvikFriendProfileWindow();  // filled before it shows
  QmUIWindow::OnShowBefore();
  CDPopupFriendProfile* bound = CDPopupFriendProfile::Get();
  // Connected after the first fill, for as long as the window shows. A new profile signalled
  // meanwhile refills the open window without a second showing.
  ListenWhileShown(bound->OnShowProfile().Connect([this] { ShowOrvikFriendProfileWindow(); }));
  ListenWhileShown(bound->OnVisitorsPage().Connect([this](const QmVisitorsPage& page) { SetVisitFriendLayoutView(page); }));
  if (CDFriend* friends = CDFriend::Get())
    ListenWhileShown(friends->OnEdited().Connect(
        [this](const QmFriendEdit& edit) { UpdateByEditFriend(edit.playerId, edit.editState); }));
  // Cleared first, so the result of an earlier opening cannot bring the own popup back when it was
  // not open this time.
  ShowProfileWhenClose = false;
  QmUIWindow* own = OwnProfile();
  if (own && own->IsShowWindow()) {
    ShowProfileWhenClose = true;
    QmUIWindow::CloseWindow(own);
  }
}

void QmUIWindowPopupFriendProfile::OnHideBefore() {
  QmUIWindow::OnHideBefore();
  // Goes through all five slots, including those that had no picture for this friend.
  for (int32_t slot = 1; slot <= kSlots; ++slot)
    for (QmUIUrlImageLoader* loader : SlotLoaders(slot)) QmSlotPhoto::Release(loader);
  // Done before hiding because OnHideAfter clears the rows, and their pictures could not be
  // reached through the layout after that.
  QmProfileVisitorList::ReleaseRowPictures(VisitFriendLayout.Get());
}

void QmUIWindowPopupFriendProfile::OnHideAfter() {
  QmUIWindow::OnHideAfter();
  // Reset so that the next opening counts as coming from the friends unless the visitor list says
  // otherwise again.
  IsMyVisitor = false;
  Visitors.Clear(VisitFriendLayout.Get());
}

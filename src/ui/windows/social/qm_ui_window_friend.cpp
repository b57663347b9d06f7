/*
 * Builds the friend list as one vector of row records, FriendItemDatas, and hands it to the scroll
 * view for drawing. Each showing starts empty: OnShowBefore connects to the friend context's
 * signals, OnShowAfter queues the list request, and the relations signal then runs
 * ShowFriendWindow, which fills the rows and sets IsOpenDone. Later edits change, add or remove
 * single rows instead of building the list again. The heart-sort flag lives here and outlasts a
 * showing, so other windows can read and set it.
 */
#include "ui/windows/social/qm_ui_window_friend.h"

#include <algorithm>

#include "context/client_data.h"
#include "context/profile/cd_profile.h"
#include "context/social/cd_friend.h"
#include "context/user/cd_user.h"
#include "foundation/ui_services/qm_util_modes.h"
#include "network/messages/social_records.h"
#include "network/qm_network.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request_friends.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/controls/ui_toggled_objects.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui/slots/social/qm_ui_layout_friend_slot.h"

RT_RECORD(QmUIWindowFriend, QmUIWindow, RT_FIELD(FriendLayoutScrollView), RT_FIELD(m_HeartToggle))
QM_UI_WINDOW_REGISTER(WindowFriend, Friends_main, QmUIWindowFriend)

#define QM_UI_FRIEND_METHODS(X) X(OnButton_SortByHeart)
RT_MESSAGE_NAMES(QmUIFriendMessages, QM_UI_FRIEND_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_FRIEND_METHODS)

namespace {

using Row = QmUILayoutFriendSlot::FriendSlotData;

// Null for empty data or for a row of another type. The pointer is borrowed from the row, so it
// must not be kept once the row leaves the list.
OrvikFriendInfo* InfoOf(const std::shared_ptr<QmUILayoutItem::DrawData>& data) {
  auto* row = dynamic_cast<Row*>(data.get());
  return row ? row->orvikfriendInfo.get() : nullptr;
}

std::string PlayerIdOf(const std::shared_ptr<QmUILayoutItem::DrawData>& data) {
  OrvikFriendInfo* info = InfoOf(data);
  return info ? info->playerId() : std::string();
}

// Without a signed-in user or a profile this counts as none taken, which leaves the heart sort
// available.
int32_t HeartsTakenToday() {
  CDUser* me = ClientData::MyUser();
  return me && me->Profile ? me->Profile->TodayHeartCount() : 0;
}

// A friend may come without a social record, so the missing parts are made first. Existing ones
// are kept, and with them the heart counts and the relation.
void SetFavourite(OrvikFriendInfo& info, bool value) {
  if (!info.socialInfo) info.socialInfo = std::make_shared<OrvikSocialEntity>();
  if (!info.socialInfo->contents) info.socialInfo->contents = std::make_shared<OrvikSocialContents>();
  info.socialInfo->contents->favorite = value;
}

}  // namespace

QmUIWindowFriend::QmUIWindowFriend() { RT_MESSAGE_METHODS(QmUIFriendMessages, QM_UI_FRIEND_METHODS); }

QmUIWindowFriend* QmUIWindowFriend::Get() { return QmUIMode::WindowFriend(); }

void QmUIWindowFriend::SetIsHeartSort(bool value) {
  m_IsHeartSort = value;
  if (rt::ui::UIToggle* toggle = m_HeartToggle.Get()) toggle->Set(value, false);
}

// Looks the component up on the toggle's game object and caches it. While the lookup gives
// nothing, the next call tries again.
rt::ui::UIToggledObjects* QmUIWindowFriend::ToggledObjects() {
  if (!toggledObject && m_HeartToggle)
    toggledObject = rt::Ref<rt::ui::UIToggledObjects>(m_HeartToggle->GetComponent<rt::ui::UIToggledObjects>());
  return toggledObject.Get();
}

void QmUIWindowFriend::ShowFriendWindow() {
  SetIsHeartSort(m_IsHeartSort);
  // The day's heart total plays no part here: a window opened with the toggle on sorts by hearts.
  BuildRows(m_IsHeartSort);
  if (m_HeartToggle)
    if (rt::ui::UIToggledObjects* objects = ToggledObjects()) objects->SetActive(m_IsHeartSort, true);
  // The aliasing shared_ptr has no owner, so the binding only points at the friend context and
  // never deletes it.
  if (CDFriend* friends = CDFriend::Get()) SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), friends));
  QmUIMode::Begin(eQmUIMode::Friend, QmUIMode::useWindowTask);
  IsOpenDone = true;
}

void QmUIWindowFriend::OnButton_SortByHeart() {
  // Until the relations arrive the rows are meant to stay empty. A tap now would fill them from
  // whatever the context held before the reply.
  if (!IsOpenDone) return;
  if (rt::ui::UIToggle* toggle = m_HeartToggle.Get()) m_IsHeartSort = toggle->value();
  // Once the day's hearts are all taken there is nothing left to sort by.
  const bool heartsLeft = HeartsTakenToday() < QmServerConstants::Get()->DAILY_HEART_BALLOON_MAX_TOTAL();
  // The stored flag keeps the toggle's value even when this build falls back. With a limit of 50
  // and 50 hearts taken, the list comes unsorted by hearts, yet the flag stays on for the next
  // showing.
  BuildRows(m_IsHeartSort && heartsLeft);
}

void QmUIWindowFriend::BuildRows(bool byHeart) {
  if (QmNetwork::Kind != eQmNetworkKind::Orvik) return;
  CDFriend* friends = CDFriend::Get();
  if (!friends) return;
  FriendItemDatas.clear();
  for (const auto& npc : friends->OrvikNpcFriends)
    if (npc) FriendItemDatas.push_back(std::make_shared<Row>(npc));
  // A recommended player who is already followed also stands among the sorted friends, so without
  // this test he would get two rows.
  for (const auto& recommended : friends->OrvikRecommendFriends)
    if (recommended && !friends->IsOrvikFriend(recommended->playerId()))
      FriendItemDatas.push_back(std::make_shared<Row>(recommended));
  for (const auto& f : friends->SortedFriends(byHeart))
    if (f) FriendItemDatas.push_back(std::make_shared<Row>(f));
  Layout(false);
}

void QmUIWindowFriend::UpdateEditOrvikFriend(const std::string& friendId, int32_t editState,
                                             const std::shared_ptr<FriendInfo>& addFriendInfo) {
  std::shared_ptr<QmUILayoutItem::DrawData> added;
  if (addFriendInfo) added = std::make_shared<Row>(std::make_shared<OrvikFriendInfo>(*addFriendInfo, false));
  auto it = std::find_if(FriendItemDatas.begin(), FriendItemDatas.end(),
                         [&](const auto& d) { return PlayerIdOf(d) == friendId; });
  bool remove = false;
  if (it != FriendItemDatas.end()) {
    // A row without friend info has an empty id in the search above, so a match on a real id means
    // InfoOf is not null here.
    OrvikFriendInfo& info = *InfoOf(*it);
    switch (editState) {
      case eEditState::AddFavorite: SetFavourite(info, true); break;
      case eEditState::RemoveFavorite: SetFavourite(info, false); break;
      // A follow takes away only the recommended row, because the added row replaces it. The row
      // of an ordinary friend stays.
      case eEditState::AddFriend:
      case eEditState::UnblockThenFollow: remove = info.IsRecommand; break;
      case eEditState::RemoveFriend:
      case eEditState::AddBlock: remove = true; break;
      case eEditState::RemoveBlock:
        if (info.socialInfo) info.socialInfo->relationType = OrvikSocialEntity::RelationType::NO_RELATION;
        break;
      default: break;
    }
  }
  // The new row goes at the end (not sorted in) before the old one is taken away.
  const std::ptrdiff_t at = it - FriendItemDatas.begin();
  // Appending can move the vector's storage and invalidate the iterator, hence the index. With 5
  // rows and the recommended one at 2, the new row lands at 5 and ends at 4 after the erase. The
  // remove flag is set only for a found row, so the index is in range.
  if (added) FriendItemDatas.push_back(added);
  if (remove) FriendItemDatas.erase(FriendItemDatas.begin() + at);
  Layout(true);
}

void QmUIWindowFriend::Layout(bool keepPosition) {
  QmUILayoutScrollView* list = FriendLayoutScrollView.Get();
  if (!list) return;
  list->ClearLayout(false);
  list->AutolayoutItemPrefabNum = 0;
  list->AutoSettingLayout(keepPosition, static_cast<int>(FriendItemDatas.size()), &FriendItemDatas);
  list->RefreshScrollView(true, false);
}

void QmUIWindowFriend::_Get_Friend_List() { QmRequestFriend::QueueGetFriendList(); }

void QmUIWindowFriend::OnAwakeUI() {
  QmUIWindow::OnAwakeUI();
  m_IsHeartSort = false;
}

void QmUIWindowFriend::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  if (CDFriend* friends = CDFriend::Get()) {
    // Connected before OnShowAfter queues the request, so the reply finds its listener in place.
    ListenWhileShown(friends->OnRelations().Connect([this] { ShowFriendWindow(); }));
    // A follow (alone or after an unblock) that changed nothing here adds no row.
    ListenWhileShown(friends->OnEdited().Connect([this](const QmFriendEdit& edit) {
      // This is a bit test, so it also covers states that contain the AddFriend bit. An edit
      // dropped here leaves the recommended row in place too.
      if ((edit.editState & eEditState::AddFriend) == 0 || edit.applied)
        UpdateEditOrvikFriend(edit.playerId, edit.editState, edit.added);
    }));
  }
  IsOpenDone = false;
  // Rows can be left from the last showing, since OnHideAfter keeps them while the friend mode is
  // still on.
  FriendItemDatas.clear();
  Layout(false);
}

void QmUIWindowFriend::OnShowAfter() {
  QmUIWindow::OnShowAfter();
  // No sign-in of this client brings messenger friends, so their data is never awaited.
  _Get_Friend_List();
}

void QmUIWindowFriend::OnHideBefore() {
  QmUIWindow::OnHideBefore();
  // Pictures are let go while the drawn rows still exist. OnHideAfter may clear the layout, and
  // the loaders could then no longer be reached through it.
  if (QmUILayoutScrollView* list = FriendLayoutScrollView.Get())
    for (QmUILayoutFriendSlot* row : list->FindDrawItems<QmUILayoutFriendSlot>(true, false))
      if (QmUIUrlImageLoader* loader = row->m_UrlLoader.Get()) loader->ReleaseLoadedTexture();
}

void QmUIWindowFriend::OnHideAfter() {
  QmUIWindow::OnHideAfter();
  // The search or block list on top keeps the mode; the rows stay for when it closes.
  if (QmUtil::IsExistModeNow({eQmUIMode::Friend})) return;
  FriendItemDatas.clear();
  if (QmUILayoutScrollView* list = FriendLayoutScrollView.Get()) list->ClearLayout(true);
}

/*
 * Shows the friend context's block list as rows with a count and an empty notice. Showing the
 * window first connects to the context's signals and then requests the list, so the reply finds a
 * listener. SetBlockFriendList rebuilds the rows from the context and UpdateBlockFriendList
 * removes one; both end in Layout, which draws from BlockFriendItemDatas. Hiding empties that
 * vector and the layout.
 */
#include "ui/windows/social/qm_ui_window_block_friend.h"

#include <algorithm>

#include "context/social/cd_friend.h"
#include "foundation/util/qm_util_widgets.h"
#include "network/messages/social_records.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request_friends.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/social/qm_ui_layout_block_friend_slot.h"

RT_RECORD(QmUIWindowBlockFriend, QmUIWindow, RT_FIELD(BlockFriendLayoutScrollView), RT_FIELD(m_EmptyBlockFriendWidget),
          RT_FIELD(m_BlockFriendCountLabel))
QM_UI_WINDOW_REGISTER(WindowBlockFriend, Setting_block_list, QmUIWindowBlockFriend)

#define QM_UI_BLOCK_FRIEND_METHODS(X) X(OnClickClose)
RT_MESSAGE_NAMES(QmUIBlockFriendMessages, QM_UI_BLOCK_FRIEND_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_BLOCK_FRIEND_METHODS)

namespace {

using Row = QmUILayoutBlockFriendSlot::FriendSlotData;

// Returns a reference, so the cases without an id share one static empty string; otherwise the
// reference points into the profile the row holds and is good only while that profile lives.
const std::string& PlayerIdOf(const std::shared_ptr<QmUILayoutItem::DrawData>& data) {
  static const std::string none;
  auto* row = dynamic_cast<Row*>(data.get());
  if (!row || !row->orvikFriendInfo || !row->orvikFriendInfo->briefProfile) return none;
  const std::optional<std::string>& id = row->orvikFriendInfo->briefProfile->playerId;
  return id ? *id : none;
}

}  // namespace

QmUIWindowBlockFriend::QmUIWindowBlockFriend() { RT_MESSAGE_METHODS(QmUIBlockFriendMessages, QM_UI_BLOCK_FRIEND_METHODS); }

QmUIWindowBlockFriend* QmUIWindowBlockFriend::Get() { return QmUIMode::WindowBlockFriend(); }

void QmUIWindowBlockFriend::SetBlockFriendList() {
  // Without a friend context the rows stay empty, and Layout shows a count of 0 and the empty
  // notice.
  BlockFriendItemDatas.clear();
  if (CDFriend* friends = CDFriend::Get())
    for (const auto& p : friends->BlockedProfiles)
      BlockFriendItemDatas.push_back(std::make_shared<Row>(
          std::make_shared<OrvikFriendInfo>(p, false, OrvikSocialEntity::RelationType::BLOCK, false)));
  Layout(false);
}

// An edit of a player who has no row removes nothing, yet the count and the rows are laid out
// again.
void QmUIWindowBlockFriend::UpdateBlockFriendList(const std::string& friendId) {
  auto it = std::find_if(BlockFriendItemDatas.begin(), BlockFriendItemDatas.end(),
                         [&](const auto& d) { return PlayerIdOf(d) == friendId; });
  if (it != BlockFriendItemDatas.end()) BlockFriendItemDatas.erase(it);
  Layout(true);
}

void QmUIWindowBlockFriend::Layout(bool keepPosition) {
  // Three blocked players under a limit of 50 read "3/50". The label and the empty notice are set
  // before the list is looked up, so they are updated even without a list.
  const std::string count = std::to_string(BlockFriendItemDatas.size()) + "/" +
                            std::to_string(QmServerConstants::Get()->USER_BLOCK_MAX());
  QmUtil::SetLabelText(m_BlockFriendCountLabel.Get(), count);
  QmUtil::SetActive(m_EmptyBlockFriendWidget.Get(), BlockFriendItemDatas.empty());
  QmUILayoutScrollView* list = BlockFriendLayoutScrollView.Get();
  if (!list) return;
  list->ClearLayout(false);
  list->AutolayoutItemPrefabNum = 0;
  list->AutoSettingLayout(keepPosition, static_cast<int>(BlockFriendItemDatas.size()), &BlockFriendItemDatas);
  list->RefreshScrollView(true, false);
}

void QmUIWindowBlockFriend::_Get_Block_Friend_List() { QmRequestFriend::QueueGetBlockFriendList(); }

void QmUIWindowBlockFriend::OnClickClose() { CloseWindow(); }

void QmUIWindowBlockFriend::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  if (CDFriend* friends = CDFriend::Get()) {
    ListenWhileShown(friends->OnBlockedProfiles().Connect([this] { SetBlockFriendList(); }));
    ListenWhileShown(friends->OnEdited().Connect([this](const QmFriendEdit& edit) { UpdateBlockFriendList(edit.playerId); }));
  }
  _Get_Block_Friend_List();
}

void QmUIWindowBlockFriend::OnHideAfter() {
  QmUIWindow::OnHideAfter();
  // The rows can go on hiding, since the next showing requests the list again.
  BlockFriendItemDatas.clear();
  if (QmUILayoutScrollView* list = BlockFriendLayoutScrollView.Get()) list->ClearLayout(true);
}

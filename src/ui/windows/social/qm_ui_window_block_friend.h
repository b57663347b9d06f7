#pragma once
// The players the player has blocked, counted against the server's block limit. Each showing
// fetches the list; the list received also replaces the blocked ids every other window uses to
// hide blocked players. A row's tap lifts the block (optionally following again).

#include <memory>
#include <string>
#include <vector>

#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout.h"

namespace rt::ui {
class UILabel;
}
class QmUILayoutScrollView;
struct UserBriefProfile;

class QmUIWindowBlockFriend : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowBlockFriend);
  QmUIWindowBlockFriend();

  rt::Ref<QmUILayoutScrollView> BlockFriendLayoutScrollView;
  rt::Ref<rt::GameObject> m_EmptyBlockFriendWidget;
  rt::Ref<rt::ui::UILabel> m_BlockFriendCountLabel;

  // One QmUILayoutBlockFriendSlot::FriendSlotData per blocked player, in display order.
  std::vector<std::shared_ptr<QmUILayoutItem::DrawData>> BlockFriendItemDatas;

  // The window, made on first use; none without the window manager.
  static QmUIWindowBlockFriend* Get();

  // The block list reply: sorted in place (higher level first, then player id as text).
  void SetBlockFriendList(std::vector<std::shared_ptr<UserBriefProfile>> profiles);
  // A friend edit reply: that player's row goes; the scroll position stays.
  void UpdateBlockFriendList(const std::string& friendId);
  void _Get_Block_Friend_List();
  void OnClickClose();

 protected:
  void OnShowBefore() override;
  void OnShowAfter() override {}
  void OnHideAfter() override;

 private:
  void Layout(bool keepPosition);
};

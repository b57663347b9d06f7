#pragma once
// The players the player has blocked, counted against the server's block limit. Each showing
// fetches the list, which the friend context stores (its ids are the blocked ids every other
// window uses to hide blocked players); while shown the rows follow the context's block list and
// its edits. A row's tap lifts the block (optionally following again).

#include <memory>
#include <string>
#include <vector>

#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout.h"

namespace rt::ui {
class UILabel;
}
class QmUILayoutScrollView;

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

  // The rows of the friend context's block list (higher level first, then player id as text).
  void SetBlockFriendList();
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

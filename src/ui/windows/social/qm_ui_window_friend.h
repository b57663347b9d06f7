#pragma once
// The player's friend list: the NPC homes, the one recommended player and the followed players,
// with a heart-sort toggle shared with the visited home's top bar. Each showing fetches the
// relations; the rows follow the friend order of the shared friend list, with this window's
// heart sort (which the visited home's top bar copies its toggle into).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout.h"

namespace rt::ui {
class UIToggle;
class UIToggledObjects;
}  // namespace rt::ui
class QmUILayoutScrollView;
struct FriendInfo;

class QmUIWindowFriend : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowFriend);
  QmUIWindowFriend();

  rt::Ref<QmUILayoutScrollView> FriendLayoutScrollView;
  rt::Ref<rt::ui::UIToggle> m_HeartToggle;

  // One QmUILayoutFriendSlot::FriendSlotData per row, in display order.
  std::vector<std::shared_ptr<QmUILayoutItem::DrawData>> FriendItemDatas;
  // The relations of this showing have arrived.
  bool IsOpenDone = false;

  // The window, made on first use; none without the window manager.
  static QmUIWindowFriend* Get();

  bool IsHeartSort() const { return m_IsHeartSort; }
  // Also moves the toggle (without running its handler).
  void SetIsHeartSort(bool value);

  // The relations reply is in the friend context: builds the rows, enters the mode. Heard while
  // the window shows.
  void ShowFriendWindow();
  // A friend edit reply while the window shows: one row changes; the scroll position stays.
  void UpdateEditOrvikFriend(const std::string& friendId, int32_t editState,
                             const std::shared_ptr<FriendInfo>& addFriendInfo);
  void OnButton_SortByHeart();
  void _Get_Friend_List();

 protected:
  void OnAwakeUI() override;
  void OnShowBefore() override;
  void OnShowAfter() override;
  void OnHideBefore() override;
  void OnHideAfter() override;

 private:
  void BuildRows(bool byHeart);
  void Layout(bool keepPosition);
  rt::ui::UIToggledObjects* ToggledObjects();

  bool m_IsHeartSort = false;
  rt::Ref<rt::ui::UIToggledObjects> toggledObject;
};

#pragma once
// Finding new friends: a nickname search whose results follow or unfollow on a tap, a tab for
// the messenger's friends (this client signs in without the messenger, so it stays empty), and
// the friend-invite promotion with its reward ladder and the next reward. Opens on top of the
// friend list.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui_base/framework/handlers/qm_ui_tab_handlers.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout.h"

namespace rt::ui {
class UIInput;
}  // namespace rt::ui
class IQmCommonItemInfoWidget;
class QmUICommonItemInfo;
class QmUILayoutScrollView;

class QmUIWindowFriendAdd : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowFriendAdd);
  QmUIWindowFriendAdd();
  ~QmUIWindowFriendAdd() override;

  using Records = std::vector<std::shared_ptr<QmUILayoutItem::DrawData>>;

  rt::Ref<QmUILayoutScrollView> SocialLayoutScrollView;
  Records SocialItemDatas;
  std::vector<std::shared_ptr<QmUILayoutItem>> SocialLayoutItems;
  bool IsRequest = false;
  bool IsFirstFriendSetting = true;
  rt::Ref<QmUILayoutScrollView> InviteRewardLayoutScrollView;
  Records InviteRewardItemDatas;
  std::vector<std::shared_ptr<QmUILayoutItem>> InviteRewardLayoutItems;
  rt::Ref<QmUILayoutScrollView> FriendSearchLayoutScrollView;
  Records FriendSearchItemDatas;
  rt::Ref<rt::ui::UIInput> m_SearchInput;
  rt::Ref<rt::GameObject> m_SearchResultFailWidget;
  rt::Ref<rt::GameObject> m_IsToLloFriendWidget;
  rt::Ref<QmUICommonItemInfo> m_NextRewardDataInfo;
  int32_t AddSpaceValue = 150;
  eFriendAddTabType m_CurrentTabType = eFriendAddTabType::None;
  eFriendAddTabType m_DefaultTabType = eFriendAddTabType::SocialFriend;
  rt::Ref<rt::GameObject> m_RewardPanel;
  bool IsUseBindingPromotionUI = false;

  // The window, made on first use; none without the window manager.
  static QmUIWindowFriendAdd* Get();

  void OnButton_SearchFriend();
  // The search result of the friend-add context: higher level first, then player id as text.
  // Heard while shown, with the result's removals and the friend edits.
  void SetSearchFriendList();
  // A friend edit reply while the window shows: the found player's row follows it.
  void UpdateSearchFriendList(const std::string& friendId, int32_t editState);
  // A follow the server refused because the player blocked us or is gone.
  void RemoveSearchFriend(const std::string& friendId);
  // The promotion ended for the player: the next reward and the reward rows are let go (heard
  // while shown; each showing sets the promotion up anew).
  void ClearInviteReward();
  void UpdateFriendTabByType(eFriendAddTabType tab);
  // A tab button: its QmUIFriendTabHandler names the tab.
  void OnClick_Tab();
  void OnClick_Close();

 protected:
  void OnAwakeUI() override;
  void OnShowBefore() override;
  void OnShowAfter() override;
  void OnShowActionFinish() override;
  void OnHideBefore() override;
  void OnHideAfter() override;

 private:
  class RewardWidget;
  void SetInviteRewardInfo();
  void LayoutSearch(bool keepPosition);
  void SetEmptyWidgets();
  void ActivateTabObjects();
  std::unique_ptr<RewardWidget> m_RewardWidget;
};

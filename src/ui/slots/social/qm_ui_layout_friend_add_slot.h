#pragma once
// A found or recommended player in the friend-add list: follow or unfollow on a tap. A messenger
// friend's row offers, by the friend's state, a follow, an invitation or a wake-up (the
// messenger friend list stays empty in this client, so no window lists such rows yet).

#include <memory>
#include <string>

#include "context/social/cd_friend.h"
#include "context/social/cd_friend_add.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "ui_base/kit/qm_ui_layout_nodes.h"

class QmUIUrlImageLoader;
struct QmFriendInfo;
struct UserProfile;
namespace rt::ui {
class UILabel;
}


class QmUILayoutFriendAddSlot : public QmUILayoutDrawItem {
 public:
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
  RT_DESCRIBED(QmUILayoutFriendAddSlot);
  static constexpr int32_t kFriend_Invite_Failed_Waiting = 7132;
  static constexpr int32_t kFriend_Invite_Failed_DailyLimit = 7151;
  static constexpr int32_t kFriend_Invite_Ask = 7156;
  static constexpr int32_t kFriend_Invite_Failed = 7157;
  static constexpr int32_t kTollo_Invite_Failed_OS = 7184;

  class FriendSlotData : public QmUILayoutItem::DrawData {
   public:
    FriendSlotData(std::shared_ptr<UserProfile> profile, bool isFriend, bool isToLloFriend)
        : IsFriend(isFriend), IsToLloFriend(isToLloFriend), userProfile(std::move(profile)) {}
    explicit FriendSlotData(std::shared_ptr<SocialFriendInfo> messengerFriend)
        : socialFriendInfo(std::move(messengerFriend)) {}
    // The local offline mode's friend record (its rows draw nothing of it).
    explicit FriendSlotData(std::shared_ptr<QmFriendInfo> local) : friendInfo(std::move(local)) {}
    std::shared_ptr<QmFriendInfo> friendInfo;
    bool IsFriend = false;
    bool IsToLloFriend = false;
    std::shared_ptr<UserProfile> userProfile;
    std::shared_ptr<SocialFriendInfo> socialFriendInfo;
  };

  rt::Ref<rt::ui::UILabel> m_FriendNickNameLabel, m_FriendLevelLabel;
  rt::Ref<rt::GameObject> m_AddFriendWidget, m_RemoveFriendWidget, m_InviteFriendWidget, m_FollowDisableWidget,
      m_InviteDisableWidget;
  rt::Ref<QmUIUrlImageLoader> m_UrlLoader;
  rt::Ref<rt::GameObject> m_DefaultProfileSprite, m_ToLloFriendWidget, m_VisitLatelyWidget, m_WakeUpIconWidget,
      m_WakeUpButtonWidget, m_WakeUpDisableButtonWidget;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDespawnedDrawItem() override;
  void OnClick() override;
  void OnButton_ShowProfilePopup();
  void OnUpdateDrawItem(QmUILayoutItem*) override {}
  // A messenger row after the follow reply: the friend counts as followed.
  void UpdateSlotAfterFollow();
  // A messenger row after a messenger result: the code is kept; 0 ends the invite and wake-up
  // offers.
  void UpdateSlotAfterMessage(int32_t code);
  // The invitation question's answer; it starts nothing.
  void Res_SendToLloMessage(QmMsgBox& box, QmMsgBoxAnswer result);
  bool HandlesMessage(std::string_view name) const override;
  bool OnMessage(std::string_view name, const std::any& arg) override;

 private:
  std::shared_ptr<FriendSlotData> Record() const;
  std::shared_ptr<SocialFriendInfo> Messenger() const;
  void FillMessenger(const SocialFriendInfo& f);
  void ShowMessengerButtons(const SocialFriendInfo& f);
  void OnMessengerClick(const SocialFriendInfo& f);
};

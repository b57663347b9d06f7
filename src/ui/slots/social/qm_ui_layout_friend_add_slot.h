#pragma once
// A found or recommended player in the friend-add list: follow or unfollow on a tap.

#include <memory>
#include <string>

#include "context/social/cd_friend.h"
#include "src/ui/kit/qm_ui_layout.h"
#include "src/ui/kit/qm_ui_layout_nodes.h"

class QmUIUrlImageLoader;
struct UserProfile;
namespace rt::ui {
class UILabel;
}


class QmUILayoutFriendAddSlot : public QmUILayoutDrawItem {
 public:
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
  RT_DESCRIBED(QmUILayoutFriendAddSlot);

  class FriendSlotData : public QmUILayoutItem::DrawData {
   public:
    FriendSlotData(std::shared_ptr<UserProfile> profile, bool isFriend, bool isToLloFriend)
        : IsFriend(isFriend), IsToLloFriend(isToLloFriend), userProfile(std::move(profile)) {}
    bool IsFriend = false;
    bool IsToLloFriend = false;
    std::shared_ptr<UserProfile> userProfile;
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
  bool HandlesMessage(std::string_view name) const override;
  bool OnMessage(std::string_view name, const std::any& arg) override;

 private:
  std::shared_ptr<FriendSlotData> Record() const;
};

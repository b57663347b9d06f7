#pragma once
// A friend in the friend list: marks, photo, today's message and the last visit, and for a
// long-absent messenger friend the wake-up controls (the messenger friend test answers no for
// every player here, so on the live list they stay hidden).

#include <memory>
#include <string>

#include "context/social/cd_friend.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui_base/kit/qm_ui_layout_nodes.h"

class QmUIUrlImageLoader;
struct QmFriendInfo;
struct UserProfile;
namespace rt::ui {
class UILabel;
}

class QmUILayoutFriendSlot : public QmUILayoutDrawItem {
 public:
  // Copied through its description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
  RT_DESCRIBED(QmUILayoutFriendSlot);
  // Today's message is cut to this many characters (and "...").
  static constexpr int kTodayMessageLength = 24;

  class FriendSlotData : public QmUILayoutItem::DrawData {
   public:
    explicit FriendSlotData(std::shared_ptr<OrvikFriendInfo> info) : orvikfriendInfo(std::move(info)) {}
    // The local offline mode's friend record (its rows draw nothing of it).
    explicit FriendSlotData(std::shared_ptr<QmFriendInfo> local) : friendInfo(std::move(local)) {}
    std::shared_ptr<QmFriendInfo> friendInfo;
    std::shared_ptr<OrvikFriendInfo> orvikfriendInfo;
  };

  rt::Ref<rt::ui::UILabel> m_FriendNickNameLabel, m_FriendLevelLabel;
  rt::Ref<rt::GameObject> m_RecommandWidget, m_FavoriteWidget, m_BothFollowWidget, m_CanGetHeartWidget, m_EatFoodWidget,
      m_VisitLatelyWidget;
  rt::Ref<rt::ui::UILabel> m_TodayMessageLabel;
  rt::Ref<QmUIUrlImageLoader> m_UrlLoader;
  rt::Ref<rt::GameObject> m_DefaultProfileSprite, m_NpcProfileSprite, m_ToLloFriendWidget, m_WakeUpIconWidget,
      m_WakeUpButtonWidget, m_WakeUpDisableButtonWidget, m_LastVisitDovrelWidget;
  rt::Ref<rt::ui::UILabel> m_LastVisitDovrelDateLabel, m_LastVisitDovrelLabel;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDespawnedDrawItem() override;
  void OnClick() override;
  void OnButton_WakeUpFriend();
  // After a messenger result (the window has updated the friend's record).
  void UpdateSlotAfterWakeUp(int32_t code);
  bool HandlesMessage(std::string_view name) const override;
  bool OnMessage(std::string_view name, const std::any& arg) override;
  // Cut at a character boundary: a character outside the basic plane is never split.
  static std::string TodayMessage(const std::string& todayWord);

 private:
  std::shared_ptr<OrvikFriendInfo> Info() const;
  void ShowWakeUp(const OrvikFriendInfo& f);
};

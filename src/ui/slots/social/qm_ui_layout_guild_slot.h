#pragma once
// A guild member in the guild member list: master and attendance marks, position, photo, last
// visit; a tap opens another member's profile or records the player's own attendance of today.
// A long-absent messenger friend shows the wake-up controls (the messenger friend test answers
// no for every player here, so on the live list they stay hidden).

#include <memory>

#include "context/guild/cd_guild.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui_base/kit/qm_ui_layout_nodes.h"

class QmUIUrlImageLoader;
namespace rt::ui {
class UILabel;
}

class QmUILayoutGuildSlot : public QmUILayoutDrawItem {
 public:
  // Copied through its description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
  RT_DESCRIBED(QmUILayoutGuildSlot);
  static constexpr int32_t kTitle_Guild_Withdrawal = 2094;

  class GuildSlotData : public QmUILayoutItem::DrawData {
   public:
    explicit GuildSlotData(OrvikGuildInfoPtr info) : OrvikGuildInfo(std::move(info)) {}
    OrvikGuildInfoPtr OrvikGuildInfo;
  };

  rt::Ref<rt::ui::UILabel> m_FriendNickNameLabel, m_FriendLevelLabel, m_GuiildPositionLabel;
  rt::Ref<rt::GameObject> m_GuildMasterWidget, m_OwnUserCheckWidget, m_VisitGuideMark, m_GuildLampOnWidget,
      m_GuildLampOffWidget, m_GuildDailyCheck, m_BothFollowWidget, m_ToLloFriendWidget, m_VisitLatelyWidget;
  rt::Ref<rt::ui::UILabel> m_TodayMessageLabel;
  rt::Ref<QmUIUrlImageLoader> m_UrlLoader;
  rt::Ref<rt::GameObject> m_DefaultProfileSprite, m_NpcProfileSprite, m_WakeUpIconWidget, m_WakeUpButtonWidget,
      m_WakeUpDisableButtonWidget, m_LastVisitDovrelWidget;
  rt::Ref<rt::ui::UILabel> m_LastVisitDovrelDateLabel, m_LastVisitDovrelLabel;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDespawnedDrawItem() override;
  void OnClick() override;
  void UpdateUserVisitLamp();
  void CheckGuildDailyVisit();
  void OnButton_WakeUpFriend();
  // After a messenger result (the window has updated the member's record).
  void UpdateSlotAfterMessage();
  bool HandlesMessage(std::string_view name) const override;
  bool OnMessage(std::string_view name, const std::any& arg) override;

 private:
  OrvikGuildInfoPtr Info() const;
  void ShowWakeUp(const OrvikGuildInfo& m);
};

#pragma once
// A member of the guild-square channel in the guild channel window: the channel and master marks.

#include "ui/slots/social/qm_ui_layout_friend_visit_slot.h"

class QmUILayoutGuildVisitSlot : public QmUILayoutDrawItem {
 public:
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
  RT_DESCRIBED(QmUILayoutGuildVisitSlot);

  class GuildSlotData : public QmUILayoutItem::DrawData {
   public:
    explicit GuildSlotData(QmChannelPlayerView<Guild_PlayerData> player) : Channelplayerinfo(std::move(player)) {}
    // The local offline mode's friend record (its rows draw nothing of it).
    explicit GuildSlotData(std::shared_ptr<QmFriendInfo> local) : friendInfo(std::move(local)), bSquarePlayer(false) {}
    std::shared_ptr<QmFriendInfo> friendInfo;
    QmChannelPlayerView<Guild_PlayerData> Channelplayerinfo;
    bool bSquarePlayer = true;
  };

  rt::Ref<rt::ui::UILabel> NickName, Level;
  rt::Ref<rt::GameObject> BookMark, Heart, EatFood, LateVisit, SquareShield, m_ToLloFriendWidget, m_GuildMaster;
  rt::Ref<QmUIUrlImageLoader> UserPhoto;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDespawnedDrawItem() override;
  void OnClick() override;
};

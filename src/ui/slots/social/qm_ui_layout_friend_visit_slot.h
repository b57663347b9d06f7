#pragma once
// A friend in the friend-home top bar, or a member of the plaza channel in the channel window: a
// photo with a few marks. A tap opens the profile or, inside a friend's home, moves the visit on.

#include <memory>
#include <string>

#include "context/chat/qm_chat_records.h"
#include "context/social/cd_friend.h"
#include "network/messages/social_messages.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui_base/kit/qm_ui_layout_nodes.h"
#include "ui/slots/social/qm_channel_player_view.h"

class QmUIUrlImageLoader;
struct QmFriendInfo;
namespace rt::ui {
class UILabel;
}

class QmUILayoutFriendVisitSlot : public QmUILayoutDrawItem {
 public:
  // Copied through its description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
  RT_DESCRIBED(QmUILayoutFriendVisitSlot);

  class FriendSlotData : public QmUILayoutItem::DrawData {
   public:
    explicit FriendSlotData(QmChannelPlayerView<Square_PlayerData> player)
        : Channelplayerinfo(std::move(player)), bSquarePlayer(true) {}
    explicit FriendSlotData(std::shared_ptr<OrvikFriendInfo> info) : friendInfoOrvik(std::move(info)) {}
    // The local offline mode's friend record (its rows draw nothing of it).
    explicit FriendSlotData(std::shared_ptr<QmFriendInfo> local) : friendInfo(std::move(local)) {}
    std::shared_ptr<QmFriendInfo> friendInfo;
    std::shared_ptr<OrvikFriendInfo> friendInfoOrvik;
    QmChannelPlayerView<Square_PlayerData> Channelplayerinfo;
    bool bSquarePlayer = false;
  };

  rt::Ref<rt::ui::UILabel> NickName, Level;
  rt::Ref<rt::GameObject> BookMark, Heart, EatFood, LateVisit, SquareShield, m_ToLloFriendWidget;
  rt::Ref<QmUIUrlImageLoader> UserPhoto;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDespawnedDrawItem() override;
  void OnClick() override;

 private:
  std::shared_ptr<FriendSlotData> Record() const;
};

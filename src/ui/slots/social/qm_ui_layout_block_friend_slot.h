#pragma once
// A blocked player: a tap asks to unblock, or to unblock and follow.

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


class QmUILayoutBlockFriendSlot : public QmUILayoutDrawItem {
 public:
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
  RT_DESCRIBED(QmUILayoutBlockFriendSlot);
  static constexpr int32_t kBlock_User_Unblock_Ask = 7146;

  class FriendSlotData : public QmUILayoutItem::DrawData {
   public:
    explicit FriendSlotData(std::shared_ptr<OrvikFriendInfo> info) : orvikFriendInfo(std::move(info)) {}
    // The local offline mode's friend record (its rows draw nothing of it).
    explicit FriendSlotData(std::shared_ptr<QmFriendInfo> local) : friendInfo(std::move(local)) {}
    std::shared_ptr<QmFriendInfo> friendInfo;
    std::shared_ptr<OrvikFriendInfo> orvikFriendInfo;
  };

  rt::Ref<rt::ui::UILabel> m_FriendNickNameLabel, m_FriendLevelLabel;
  rt::Ref<QmUIUrlImageLoader> m_UrlLoader;
  rt::Ref<rt::GameObject> m_DefaultProfileSprite;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDespawnedDrawItem() override;
  void OnClick() override;
};

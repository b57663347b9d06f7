#pragma once
// One eater of a placed food: a player with picture, name and messenger mark, or an NPC with its
// face and name. Blocked and invalid players show the stand-in NPC face.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "context/home/cd_field_object.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui_base/kit/qm_ui_layout_nodes.h"

class QmUIUrlImageLoader;
namespace rt::ui {
class UILabel;
class UISprite;
}  // namespace rt::ui

class QmUILayoutFoodEatFriendSlot : public QmUILayoutDrawItem {
 public:
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
  RT_DESCRIBED(QmUILayoutFoodEatFriendSlot);

  // A copy of one eater, taken when the list is built.
  class SlotData : public QmUILayoutItem::DrawData {
   public:
    explicit SlotData(const CDFoodEaterSlot& eater, std::function<bool(const std::string&)> isMessengerFriend = nullptr)
        : PlayerID(eater.PlayerID),
          ProfileUrl(eater.ProfileUrl),
          PlayerNickName(eater.PlayerNickName),
          IsInvalidUser(eater.IsInvalidUser),
          IsNpc(eater.IsNpc),
          isMessengerFriend(std::move(isMessengerFriend)) {}
    std::string PlayerID, ProfileUrl, PlayerNickName;
    bool IsInvalidUser = false;
    bool IsNpc = false;
    // Given by the list that fills the row: whether a player is a messenger friend (the row then
    // shows the messenger mark). None: nobody is.
    std::function<bool(const std::string& playerId)> isMessengerFriend;
  };

  // The face blocked and invalid players are shown with.
  static constexpr int32_t kStandInNpcId = 3;
  // The NPC number of a server-assigned NPC id: all digits after the prefix (leading zeros
  // allowed); -1 for a player id or anything else after the prefix.
  static int32_t NpcIdOf(const std::string& playerId);

  rt::Ref<rt::ui::UISprite> NpcImageSprite;
  rt::Ref<rt::GameObject> m_ToLloFriendWidget;
  rt::Ref<rt::ui::UILabel> m_friendNameLabel;
  std::shared_ptr<SlotData> m_slotData;

  std::string playerID() const { return m_slotData ? m_slotData->PlayerID : std::string(); }

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDespawnedDrawItem() override;
  // Redraws the row (its player was just blocked).
  void UpdateSlotState();
  void OnClick_ShowProfile();
  // Lets go of the loaded picture (the host window hides).
  void ReleaseLoadedTexture();
  QmUIUrlImageLoader* ImageLoader();

  bool HandlesMessage(std::string_view name) const override;
  bool OnMessage(std::string_view name, const std::any& arg) override;

 private:
  rt::Ref<QmUIUrlImageLoader> m_ImageLoader;
};

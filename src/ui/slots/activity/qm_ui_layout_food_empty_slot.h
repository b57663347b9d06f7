#pragma once
// One empty plate of the put-away list: its bonus entries, a preview of the plate, the eater list
// button and put-away; after a put-away reply the bonuses fly to the HUD.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "context/home/cd_food_password.h"
#include "context/quest/qm_reward_action_info.h"
#include "runtime/base/signal.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui_base/kit/qm_ui_layout_nodes.h"

class QmUIFoodEmptyBonusSlot;
struct CDFoodEaterSlot;

class QmUILayoutFoodEmptySlot : public QmUILayoutDrawItem {
 public:
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
  RT_DESCRIBED(QmUILayoutFoodEmptySlot);

  class SlotData : public QmUILayoutItem::DrawData {
   public:
    explicit SlotData(CDFoodEmptySlot entry) : m_emptySlot(std::move(entry)) {}
    std::optional<CDFoodEmptySlot> m_emptySlot;
  };

  // The plate's message when it stands where it cannot be put away.
  static constexpr int32_t kWrongPositionBox = 7228;

  // The model view of the plate (an object handler of the character layer).
  rt::Ref<rt::Component> m_objEmptyFood;
  // Collected at the first spawn of each copy, in hierarchy order.
  std::vector<QmUIFoodEmptyBonusSlot*> m_emptyBonusSlots;
  std::vector<RewardActionInfo> m_rewardActionInfos;
  std::optional<CDFoodEmptySlot> m_emptySlot;

  int64_t fieldObjectUniqueKey() const { return m_emptySlot ? m_emptySlot->fieldObjectUniqueKey : 0; }

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDespawnedDrawItem() override;
  void OnClick_ShowEatingUserInfo();
  // Told to the plate list that lists the row while it shows: the eaters of a plate to list.
  static rt::Sink<void(const std::vector<CDFoodEaterSlot>& eaters)> OnShowEaters();
  void OnClick_Clean();
  // One bonus as it reaches the HUD: the amount after the wallet caps, and whether it flies at
  // all (a capped-out currency or an item that no longer fits does not).
  struct PlannedFlyOut {
    Quenmar::GameData::Ref_RewardType kind = Quenmar::GameData::Ref_RewardType::NONE;
    int32_t itemId = 0;
    int64_t amount = 0;
    bool flies = false;
    rt::GameObject* from = nullptr;
  };
  // The bonuses of the shown plate with an amount, in order, against the player's wallet now.
  std::vector<PlannedFlyOut> PlanRewardFlyOuts();
  // Flies the shown plate's bonuses to the HUD (the put-away reply of this plate).
  void PlayRewardAction();

  bool HandlesMessage(std::string_view name) const override;
  bool OnMessage(std::string_view name, const std::any& arg) override;
};

/*
 * Declares a pooled reward row and the record that fills it. A record can carry several rewards,
 * but SetData draws only the first kind it finds, so showing several takes one record for each.
 * Spawning reads the record, and despawning clears the model from m_ObjectHandler.
 */
#pragma once
// One reward of a result window: a currency, experience, NPC friendship points, a stack item, a
// dress-room item or a pet.

#include <cstdint>
#include <memory>

#include "ui_base/kit/qm_ui_layout.h"

namespace rt::ui {
class UILabel;
class UIPanel;
class UISprite;
}  // namespace rt::ui
struct UserStackItem;
struct UserDressroomItem;
struct UserPetInfo;
class QmUIBaseItemSlotInfo;

class QmUILayoutRewardSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutRewardSlot);
  // Copied by description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  // A zero amount or null pointer means that reward is not carried. The first constructor never
  // sets pet, and the second sets no other reward.
  class ItemSlotData : public QmUILayoutItem::DrawData {
   public:
    ItemSlotData(int32_t heart, int32_t cash, std::shared_ptr<UserStackItem> item,
                 std::shared_ptr<UserDressroomItem> dressroomItem, int32_t exp, rt::ui::UIPanel* rect, int32_t npcId,
                 float gold, int32_t gfPoint, bool isDaily);
    ItemSlotData(std::shared_ptr<UserPetInfo> petInfo, rt::ui::UIPanel* rect, bool isDaily);

    // Any value above 0 counts as a reward, even a fraction.
    float gold = 0;
    int32_t heart = 0;
    int32_t cash = 0;
    std::shared_ptr<UserStackItem> item;
    std::shared_ptr<UserDressroomItem> dressroomItem;
    std::shared_ptr<UserPetInfo> pet;
    int32_t exp = 0;
    int32_t npcId = 0;
    // Shown only together with a non-zero npcId.
    int32_t gfPoint = 0;
    rt::Ref<rt::ui::UIPanel> m_rect;
    // Lets the returning-player rate apply to gold, heart, cash and experience.
    bool isDailyShow = false;
  };

  rt::Ref<rt::GameObject> Group_Item;
  rt::Ref<rt::ui::UISprite> Icon_Item;
  rt::Ref<rt::ui::UILabel> Label_Item_Amount;
  rt::Ref<rt::GameObject> Obejct_Gold;
  rt::Ref<rt::ui::UISprite> Icon_Gold_s;
  rt::Ref<rt::ui::UILabel> Label_Gold_Amount;
  rt::Ref<QmUIBaseItemSlotInfo> ItemIcon;
  rt::Ref<rt::GameObject> Group_NPC;
  rt::Ref<rt::ui::UILabel> Label_GF_Amount;
  rt::Ref<rt::ui::UISprite> Sprite_NPC;
  rt::Ref<rt::Component> m_ObjectHandler;
  // Comes from the record's m_rect, not from the described fields like the other references.
  rt::Ref<rt::ui::UIPanel> mRect;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* owner) override;
  void OnDespawnedDrawItem() override;
  void SetData(const ItemSlotData& data);

 private:
  void ShowGroups(bool item, bool npc);
  void RemoveModel();
};

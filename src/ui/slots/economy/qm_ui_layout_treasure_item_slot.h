#pragma once
// The twin rows of the treasure box windows: a possible or chosen content item shown for
// information (a tap opens its item information), and a choosable item of a choice box with its
// selection mark (a tap adds it to the choice or takes it out). An affinity item shows its NPC's
// picture and "+" with its amount instead of an item.

#include <cstdint>
#include <functional>
#include <memory>

#include "ui_base/kit/qm_ui_layout.h"

namespace Quenmar::GameData {
class DBC_ItemData;
}
namespace rt::ui {
class UILabel;
class UIPanel;
class UISprite;
}  // namespace rt::ui
class QmUIBaseItemSlotInfo;

// One chosen item of a treasure choice box.
struct SelectTreasureItem {
  int32_t ItemID = 0;
  int32_t ItemCount = 0;
};

// The choice the selection window keeps, given with each record of its choosable rows. Without
// it no item is selected and a tap chooses nothing.
struct QmTreasureChoice {
  std::function<bool(int32_t itemId)> isSelected;
  std::function<void(const SelectTreasureItem& item)> select;
  std::function<void(int32_t itemId)> deselect;
};

// The record of both rows.
class QmTreasureItemData : public QmUILayoutItem::DrawData {
 public:
  QmTreasureItemData(int32_t itemId, int32_t count, rt::ui::UIPanel* rect);
  explicit QmTreasureItemData(int32_t itemId) : QmTreasureItemData(itemId, 0, nullptr) {}

  int32_t ItemId = 0;
  rt::Ref<rt::ui::UIPanel> mRect;  // clips the item's model; none: the list's rectangle
  const Quenmar::GameData::DBC_ItemData* dbcItemData = nullptr;
  int32_t Count = 0;
};

class QmUILayoutTreasureItemSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutTreasureItemSlot);
  // Copied by its description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
  class ItemSlotData : public QmTreasureItemData {
   public:
    using QmTreasureItemData::QmTreasureItemData;
  };

  rt::Ref<rt::GameObject> Group_NPC;
  rt::Ref<QmUIBaseItemSlotInfo> m_BaseItemInfo;
  rt::Ref<rt::ui::UILabel> Label_Amount, Label_GF_Amount;
  rt::Ref<rt::Component> m_ObjectHandler;
  rt::Ref<rt::ui::UISprite> Sprite_NPC;
  rt::Ref<rt::ui::UIPanel> ParentRect;
  int32_t mItemId = 0;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDespawnedDrawItem() override;
  void OnDrawItemClick();

  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;
};

class QmUILayoutTreasureItemSelectSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutTreasureItemSelectSlot);
  // Copied by its description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
  class ItemSlotData : public QmTreasureItemData {
   public:
    using QmTreasureItemData::QmTreasureItemData;
    QmTreasureChoice choice;
  };

  rt::Ref<QmUIBaseItemSlotInfo> m_BaseItemInfo;
  rt::Ref<rt::ui::UILabel> Label_Amount, Label_ItemName, Label_ItemInfo, Label_GF_Amount;
  rt::Ref<rt::GameObject> Select_On, Select_Off, GF_Group;
  rt::Ref<rt::ui::UISprite> Sprite_NPC;
  rt::Ref<rt::Component> m_ObjectHandler;
  rt::Ref<rt::ui::UIPanel> ParentRect;
  SelectTreasureItem mSelectItem;
  int32_t mItemId = 0;
  int32_t mCount = 0;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDespawnedDrawItem() override;
  // The marks follow the selection window's current choice.
  void CheckSelected();
  void OnDrawItemClick();

  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;
};

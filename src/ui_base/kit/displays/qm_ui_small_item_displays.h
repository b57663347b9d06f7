#pragma once
// Small widgets around the item slot: a slot with name, description and size; the inventory
// list's slot; material and generic item rows that open the item information window; the
// exchange amount; the bonus entries of an emptied food plate; the dye colour swatches.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/engine/component.h"
#include "runtime/engine/object.h"
#include "ui_base/kit/qm_ui_list_view.h"

namespace rt::ui {
class UILabel;
class UISprite;
class UIWidget;
}  // namespace rt::ui
namespace Quenmar::GameData {
class DBC_ColorListData;
class DBC_ItemData;
}  // namespace Quenmar::GameData
class CDFoodEmptyBonusSlot;
class CDInventoryItem;
class CDInventoryStackItem;
class CDInventoryUniqItem;
class QmUIBaseItemSlotInfo;
class QmUISubState;

class QmUIBaseItemInfo : public rt::Component {
 public:
  RT_DESCRIBED(QmUIBaseItemInfo);
  rt::Ref<QmUIBaseItemSlotInfo> m_ItemSlot;
  rt::Ref<rt::ui::UILabel> m_ItemNameLabel, m_ItemDescLabel;
  rt::Ref<rt::ui::UIWidget> m_SizeInfoWidget;
  rt::Ref<rt::ui::UILabel> m_SizeLabel;
  void SetBaseItemInfo(const Quenmar::GameData::DBC_ItemData* dbcItemData, int32_t Item_Count);
};

class QmUIInventoryItemSlot : public QmUIListViewItem {
 public:
  RT_DESCRIBED_VIRTUAL(QmUIInventoryItemSlot);
  bool IsEmpty = false;
  rt::Ref<QmUIBaseItemSlotInfo> m_ItemSlotInfo;
  void SetItemSlot(const CDInventoryStackItem* item);
  void SetItemSlot(const CDInventoryUniqItem* item);
  void SetItemSlot(const Quenmar::GameData::DBC_ItemData* dbcItemData, int32_t Item_Count);
  void EmptySlot();

 private:
  void SetInventoryItem(const CDInventoryItem* item, int32_t count);
};

// Bound to a material slot context of the crafting screens.
class QmUIItemMaterialSlot : public QmUIListViewItem {
 public:
  RT_DESCRIBED_VIRTUAL(QmUIItemMaterialSlot);
  QmUIItemMaterialSlot();
  rt::Ref<rt::Component> m_ObjectHandler;
  rt::Ref<rt::ui::UISprite> m_ItemIconSprite;
  rt::Ref<QmUIBaseItemInfo> m_BaseItemInfo;
  void OnClick_ItemMaterialSlot();
  void OnClick_ShowItemInfo();
  // A material context draws its item's picture here: the context's bindings name the sprite
  // but not the item's atlas, and its icon flag is this slot's to decide.
  void SetContext(std::shared_ptr<rt::binding::Context> context) override;

 private:
  void Open(int32_t itemState);
};

// Bound to a generic item context; reads its "ItemId" and "NewItemID" through the binding paths.
class QmUICommonItemInfo : public QmUIListViewItem {
 public:
  RT_DESCRIBED_VIRTUAL(QmUICommonItemInfo);
  rt::Ref<rt::Component> m_ObjectHandler;
  rt::Ref<rt::ui::UISprite> m_ItemIconSprite;
  void OnClick_ShowItemInfo();
};

// A buff list item without behaviour of its own.
class QmUIItemBuffSlot : public QmUIListViewItem {
 public:
  RT_DESCRIBED_VIRTUAL(QmUIItemBuffSlot);
};

class QmUIItemAmount : public rt::Component {
 public:
  RT_DESCRIBED(QmUIItemAmount);
  rt::Ref<rt::GameObject> m_PriceRootObj;
  rt::Ref<rt::ui::UISprite> m_PriceIcon;
  rt::Ref<rt::ui::UILabel> m_PriceLabel;
  rt::Ref<rt::GameObject> m_AmountRootObj;
  rt::Ref<rt::ui::UILabel> m_AmountLabel;
  void SetAmount(int32_t itemId, int32_t nCount);
};

class QmUIFoodEmptyBonusSlot : public rt::Component {
 public:
  RT_DESCRIBED(QmUIFoodEmptyBonusSlot);
  rt::Ref<QmUISubState> SlotSubState;
  rt::Ref<rt::ui::UISprite> m_ItemIconSprite, m_ItemIconSpriteLayerA, m_ItemIconSpriteLayerB;
  rt::Ref<rt::ui::UILabel> m_ItemCountText;
  rt::Ref<rt::Component> m_ObjectHandler;
  rt::Ref<rt::ui::UISprite> m_PriceTypeIconSprite;
  rt::Ref<rt::ui::UILabel> m_PriceValueText;
  std::string ToolTipText;

  void ClearSlot();
  void SettingSlot(const CDFoodEmptyBonusSlot* slotInfo);
  void OnPress(bool isPressed);
  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;
};

class QmUICustomColorInfo : public rt::Component {
 public:
  RT_DESCRIBED(QmUICustomColorInfo);
  rt::Ref<rt::ui::UIWidget> Group2, Group3, Group4, Group5;
  std::vector<rt::Ref<rt::ui::UISprite>> ApplyColorAList, ApplyColorBList, ApplyColorCList, ApplyColorDList,
      ApplyColorEList;
  const Quenmar::GameData::DBC_ColorListData* m_ColorListData = nullptr;

  void SetCustomColor(const Quenmar::GameData::DBC_ColorListData* dbcColorListData, bool isUseLensColor);
  void SetActive(bool IsActive);
  void OnButton_ColorTooltip();
};

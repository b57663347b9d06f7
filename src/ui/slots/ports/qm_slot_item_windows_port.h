#pragma once
// What list rows ask of the item and crafting windows: the quest shortcut test, the crafting
// detail window (selection, current crafting object, focus) and the make windows, the item
// information window, the item upgrade window, the extension popups, the
// recipe and treasure-box windows and the treasure choice window. The windows fill it as they
// land; until then nothing opens and nothing is selected.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/base/seam.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"

namespace Quenmar::GameData {
class DBC_BoxData;
}
class CDCraftingDetailSlot;
class CDUIOpenConditionRoot;
class CDFieldObject;
class CDInventoryStackItem;
class CDReformDetailSlot;

// One chosen item of a treasure choice box.
struct SelectTreasureItem {
  int32_t ItemID = 0;
  int32_t ItemCount = 0;
};

class IQmSlotItemWindows {
 public:
  virtual ~IQmSlotItemWindows() = default;

  // QmGetItemMgr: whether a quest step kind offers a usable shortcut.
  virtual bool IsQuestQuickkMove(int32_t stepType) = 0;

  // QmUIWindowCraftingDetail.
  virtual bool IsShowCraftingDetail() = 0;
  // Selects the row of a craft id (or reform item id) and toggles the rows.
  virtual void SetSelectSlot(int32_t id) = 0;
  virtual std::shared_ptr<CDFieldObject> CurrentCraftingObject() = 0;
  virtual void SetCraftingDetail(int32_t craftType, int32_t itemId, const std::shared_ptr<CDFieldObject>& object) = 0;
  virtual void FocusSlotByItemId(int32_t craftId) = 0;
  // QmUIWindowCraftingMake / QmUIWindowReformMake.
  virtual void SetCraftingMakeWindow(const std::shared_ptr<CDCraftingDetailSlot>& entry,
                                     const std::shared_ptr<CDFieldObject>& craftingObject) = 0;
  virtual void SetReformMakeWindow(const std::shared_ptr<CDReformDetailSlot>& entry,
                                   const std::shared_ptr<CDFieldObject>& craftingObject) = 0;

  // QmUIWindowOpenCondition: the conditions not met, at a UI world position (open-condition kind).
  virtual void ShowOpenCondition(rt::Vector3 uiWorldPos, const std::shared_ptr<CDUIOpenConditionRoot>& conditions) = 0;

  // QmUIWindowItemInfo.
  virtual void InviteNpcFood(int32_t npcId) = 0;
  virtual void SetShowItemInfo(const QmUIItemInfoRequest& request) = 0;
  virtual void CloseItemInfoWindow() = 0;
  // Item info of an inventory item, without sell or use handlers here.
  virtual void ShowItemInfo(const std::shared_ptr<CDInventoryStackItem>& item, bool showFavourite) = 0;

  // QmUIWindowItemUpgrade: closed when a recipe is chosen.
  virtual bool IsShowItemUpgrade() = 0;
  virtual void CloseItemUpgrade() = 0;

  // QmUIWindowPopupExtend.
  virtual void ShowDressRoomExtendWindow(const std::string& notice) = 0;
  virtual void ShowInventoryExtendWindow(const std::string& notice) = 0;
  virtual void ShowMarketExtendWindow(const std::string& notice) = 0;

  // QmUIWindowRecipeInfo / QmUIWindowTreasureBox.
  virtual void ShowRecipeInfo(const std::shared_ptr<CDInventoryStackItem>& item) = 0;
  virtual void ShowTreasureBox(const std::shared_ptr<CDInventoryStackItem>& item,
                               const Quenmar::GameData::DBC_BoxData* box) = 0;

  // QmUIWindowTreasureBoxSelect.
  virtual bool IsSelectedItem(int32_t itemId) = 0;
  virtual void SelectItem(const SelectTreasureItem& item) = 0;
  virtual void DeselectItem(int32_t itemId) = 0;
};

class QmSlotNoItemWindows : public IQmSlotItemWindows {
 public:
  bool IsQuestQuickkMove(int32_t) override { return false; }
  bool IsShowCraftingDetail() override { return false; }
  void SetSelectSlot(int32_t) override {}
  std::shared_ptr<CDFieldObject> CurrentCraftingObject() override { return nullptr; }
  void SetCraftingDetail(int32_t, int32_t, const std::shared_ptr<CDFieldObject>&) override {}
  void FocusSlotByItemId(int32_t) override {}
  void SetCraftingMakeWindow(const std::shared_ptr<CDCraftingDetailSlot>&, const std::shared_ptr<CDFieldObject>&) override {}
  void SetReformMakeWindow(const std::shared_ptr<CDReformDetailSlot>&, const std::shared_ptr<CDFieldObject>&) override {}
  void ShowOpenCondition(rt::Vector3, const std::shared_ptr<CDUIOpenConditionRoot>&) override {}
  void InviteNpcFood(int32_t) override {}
  void SetShowItemInfo(const QmUIItemInfoRequest&) override {}
  void CloseItemInfoWindow() override {}
  void ShowItemInfo(const std::shared_ptr<CDInventoryStackItem>&, bool) override {}
  bool IsShowItemUpgrade() override { return false; }
  void CloseItemUpgrade() override {}
  void ShowDressRoomExtendWindow(const std::string&) override {}
  void ShowInventoryExtendWindow(const std::string&) override {}
  void ShowMarketExtendWindow(const std::string&) override {}
  void ShowRecipeInfo(const std::shared_ptr<CDInventoryStackItem>&) override {}
  void ShowTreasureBox(const std::shared_ptr<CDInventoryStackItem>&, const Quenmar::GameData::DBC_BoxData*) override {}
  bool IsSelectedItem(int32_t) override { return false; }
  void SelectItem(const SelectTreasureItem&) override {}
  void DeselectItem(int32_t) override {}
};

rt::Seam<IQmSlotItemWindows>& SlotItemWindowsSeam();

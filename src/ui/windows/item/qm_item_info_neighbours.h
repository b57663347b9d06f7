#pragma once
// What the item info window's buttons ask of windows other families build (dye, dress room,
// perfume change, previews, timeline writer, food password, pet care, lucky boxes) and of the
// player's pet in the field. Until those land, the fallback opens nothing and sees no pet.

#include <cstdint>
#include <memory>

#include "runtime/base/seam.h"

namespace Quenmar::GameData {
class DBC_ItemData;
}
class CDFieldObject;
class CDInventoryStackItem;
class CDInventoryUniqItem;

class IQmItemInfoNeighbours {
 public:
  virtual ~IQmItemInfoNeighbours() = default;
  // The dye window with a dye stack.
  virtual void OpenDyeItemUI(const std::shared_ptr<CDInventoryStackItem>& dye) = 0;
  // The dress room: take a worn piece off, or put one on in the slot its kind asks for.
  virtual void DressRoomEquipItemClear(const std::shared_ptr<CDInventoryUniqItem>& item) = 0;
  virtual void DressRoomItemEquip(const std::shared_ptr<CDInventoryUniqItem>& item) = 0;
  // The dress room's list after a sale, when the dress room is active.
  virtual void DressRoomRefreshList() = 0;
  // The perfume change window for a perfume when every slot is busy.
  virtual void PerfumeChangeSetInfo(const Quenmar::GameData::DBC_ItemData* item) = 0;
  virtual void ShowItemPreview(const Quenmar::GameData::DBC_ItemData* item) = 0;
  virtual void ShowDyePreview(const Quenmar::GameData::DBC_ItemData* item) = 0;
  // The timeline writer with a food feed of the plate's item and food left.
  virtual void TimelineWriteFoodFeed(int32_t itemId, int32_t remainFood) = 0;
  virtual void ShowFoodPasswordKeyPad(const std::shared_ptr<CDFieldObject>& food) = 0;
  virtual void ShowFoodPasswordUnlock(const std::shared_ptr<CDFieldObject>& food) = 0;
  // Pet food: whether the player's pet stands in the field, and the pet care opened on it
  // (camera to the pet, the care window focused on the item).
  virtual bool IsMyPetInField() = 0;
  virtual void BeginPetCare(int32_t focusItemId) = 0;
  // A ticket: the lucky-box main window on the game's own box group.
  virtual void ShowLuckyBoxGroupMain() = 0;
  // Edit mode started with a stack of a place item to put down (the edit bar makes the object).
  virtual void StartPlacingStack(const std::shared_ptr<CDInventoryStackItem>& stack) = 0;
  // The item shop keeps its tab for the return from the cash shop.
  virtual void KeepItemShopTab() = 0;
};

class QmNoItemInfoNeighbours : public IQmItemInfoNeighbours, public rt::SeamFallback {
 public:
  void OpenDyeItemUI(const std::shared_ptr<CDInventoryStackItem>&) override {}
  void DressRoomEquipItemClear(const std::shared_ptr<CDInventoryUniqItem>&) override {}
  void DressRoomItemEquip(const std::shared_ptr<CDInventoryUniqItem>&) override {}
  void DressRoomRefreshList() override {}
  void PerfumeChangeSetInfo(const Quenmar::GameData::DBC_ItemData*) override {}
  void ShowItemPreview(const Quenmar::GameData::DBC_ItemData*) override {}
  void ShowDyePreview(const Quenmar::GameData::DBC_ItemData*) override {}
  void TimelineWriteFoodFeed(int32_t, int32_t) override {}
  void ShowFoodPasswordKeyPad(const std::shared_ptr<CDFieldObject>&) override {}
  void ShowFoodPasswordUnlock(const std::shared_ptr<CDFieldObject>&) override {}
  bool IsMyPetInField() override { return false; }
  void BeginPetCare(int32_t) override {}
  void ShowLuckyBoxGroupMain() override {}
  void StartPlacingStack(const std::shared_ptr<CDInventoryStackItem>&) override {}
  void KeepItemShopTab() override {}
};

rt::Seam<IQmItemInfoNeighbours>& ItemInfoNeighboursSeam();

#pragma once
// What list rows ask of the home editing windows: the room edit handler, the edit bar
// (item drag into the home), its skin slots, the room list and its name, swap and upgrade
// windows, the shop edit circle and the zone edit window. The windows fill it as they land;
// until then an edit bar creates nothing, no skin slot takes a skin and no window opens.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/base/seam.h"
#include "field/grid/tile_coord.h"

namespace rt {
class GameObject;
}
namespace Quenmar::GameData {
class DBC_ShopGoods;
}
class CDFieldObject;
class CDInventoryStackItem;
class CDRoomInfo;
class QmUILayoutScrollView;
enum class Goods_BuyPlaceType : int32_t;

class IQmSlotEditWindows {
 public:
  virtual ~IQmSlotEditWindows() = default;

  // QmUIRoomEditHandler: leaves the home edit mode (rolling the edit back), then runs the action.
  virtual void EditModeCancel(std::function<void()> afterCancel) = 0;

  // QmUIWindowRoomBottomEdit (the edit bar).
  // Creates the edit-mode field object of an inventory item at a tile (the camera centre's tile
  // when it is off the field), attached to the finger; false when it refuses (and said why).
  virtual bool OnEdit_InvenToFieldObjectStart(int64_t itemClientKey, TileCoord tile) = 0;
  virtual void OnEdit_FieldObjectMove(int64_t clientKey, const std::shared_ptr<CDFieldObject>& record) = 0;
  virtual void SetOnItemDrag(bool dragging) = 0;
  // The edit bar's item list (none while the bar is not built).
  virtual QmUILayoutScrollView* ItemLayoutScrollView() = 0;

  // QmUIRoomSkinSlot among the parents of the object under the finger takes the pending skin
  // (floor or wall, as that slot's shown indicator allows); false when no slot took it.
  virtual bool SetSkinByDrag(rt::GameObject* surface, const std::shared_ptr<CDInventoryStackItem>& item) = 0;

  // QmUIWindowRoomList.
  virtual bool ON_LocationView() = 0;
  virtual bool HasNewTag(int32_t roomKey) = 0;
  // QmUIWindowRoomNameEdit: whether the window can be had, and its two forms.
  virtual bool HasRoomNameEdit() = 0;
  virtual void ShowSetAvatarName(int32_t avatarId, const std::string& currentName) = 0;
  virtual void ShowSetRoomName(int32_t roomKey, const std::string& currentName) = 0;
  // QmUIWindowRoomSwap / QmUIWindowRoomUpgrade.
  virtual void ShowRoomSwap(const std::shared_ptr<CDRoomInfo>& room) = 0;
  virtual void ShowRoomUpgrade(const std::shared_ptr<CDRoomInfo>& room) = 0;

  // QmUIWindowShopEditCircle: starts placing a goods' object in the shop edit mode.
  virtual void ShowCircleUI(const Quenmar::GameData::DBC_ShopGoods* goods, Goods_BuyPlaceType buyPlace,
                            bool firstSetting) = 0;

  // QmUIWindowZoneEdit.
  virtual bool IsZoneEditExpandInven() = 0;
  virtual void ZoneEditSetNormalMode() = 0;
  virtual void ZoneEditExpandInvenClose() = 0;
  virtual void ZoneEditSetFocusEditMode() = 0;
};

class QmSlotNoEditWindows : public IQmSlotEditWindows {
 public:
  void EditModeCancel(std::function<void()>) override {}
  bool OnEdit_InvenToFieldObjectStart(int64_t, TileCoord) override { return false; }
  void OnEdit_FieldObjectMove(int64_t, const std::shared_ptr<CDFieldObject>&) override {}
  void SetOnItemDrag(bool) override {}
  QmUILayoutScrollView* ItemLayoutScrollView() override { return nullptr; }
  bool SetSkinByDrag(rt::GameObject*, const std::shared_ptr<CDInventoryStackItem>&) override { return false; }
  bool ON_LocationView() override { return false; }
  bool HasNewTag(int32_t) override { return false; }
  bool HasRoomNameEdit() override { return false; }
  void ShowSetAvatarName(int32_t, const std::string&) override {}
  void ShowSetRoomName(int32_t, const std::string&) override {}
  void ShowRoomSwap(const std::shared_ptr<CDRoomInfo>&) override {}
  void ShowRoomUpgrade(const std::shared_ptr<CDRoomInfo>&) override {}
  void ShowCircleUI(const Quenmar::GameData::DBC_ShopGoods*, Goods_BuyPlaceType, bool) override {}
  bool IsZoneEditExpandInven() override { return false; }
  void ZoneEditSetNormalMode() override {}
  void ZoneEditExpandInvenClose() override {}
  void ZoneEditSetFocusEditMode() override {}
};

rt::Seam<IQmSlotEditWindows>& SlotEditWindowsSeam();

// What the inventory row asks of the field's skin manager, which does not yet take a skin from
// an inventory row: until it does, no skin edit starts.
class IQmSlotSkinEdit {
 public:
  virtual ~IQmSlotSkinEdit() = default;
  // Enters the edit bar's skin-edit state with the edit-mode inventory item as the pending skin
  // and lights the slots of its skin kind; false when the item or the slots are missing.
  virtual bool OnEdit_InvenToSkinSlot(int64_t itemClientKey) = 0;
  // Forgets the pending skin and closes every skin-slot indicator.
  virtual void ClearTempInvenItem() = 0;
};

class QmSlotNoSkinEdit : public IQmSlotSkinEdit {
 public:
  bool OnEdit_InvenToSkinSlot(int64_t) override { return false; }
  void ClearTempInvenItem() override {}
};

rt::Seam<IQmSlotSkinEdit>& SlotSkinEditSeam();

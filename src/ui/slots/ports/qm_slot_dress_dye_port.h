#pragma once
// What list rows ask of the dress room and dye windows: the dress room's item info, avatar
// indicators, equip, part pick and scene; the dye window's chosen dye and item and its colour;
// the dye preview's colour; the colour info popup and the dye colour tooltip. The windows fill
// it as they land; until then nothing is chosen, equipped or shown.

#include <cstdint>
#include <memory>

#include "runtime/base/seam.h"
#include "runtime/engine/math/vector3.h"

namespace rt {
class Transform;
}
namespace Quenmar::GameData {
class DBC_CharPartData;
class DBC_ColorListData;
class DBC_ItemData;
}  // namespace Quenmar::GameData
class CDInventoryStackItem;
class CDInventoryUniqItem;

// QmUIWindowDressRoom scenes.
enum class eQmDressRoomScene : int32_t { None = 0, DRESS = 1, AVATAR_PRESET = 2 };

class IQmSlotDressDyeWindows {
 public:
  virtual ~IQmSlotDressDyeWindows() = default;

  // QmUIWindowDressRoom.
  virtual void DressRoomShowItemInfo(const std::shared_ptr<CDInventoryUniqItem>& item) = 0;
  virtual void DressRoomSetIndicator(const std::shared_ptr<CDInventoryUniqItem>& item) = 0;
  // Tries the item on the edit-mode avatar (the slot counts for accessories only).
  virtual void DressRoomItemEquip(const std::shared_ptr<CDInventoryUniqItem>& item, int32_t accessorySlot,
                                  bool fromDrag) = 0;
  virtual int32_t nSelectCharPartId() = 0;
  virtual void SelectPartItem(const Quenmar::GameData::DBC_CharPartData* part) = 0;
  virtual void DressRoomSetScene(eQmDressRoomScene scene) = 0;

  // QmUIWindowDyeMain.
  virtual int64_t SelectDyeItem_ClientKey() = 0;
  virtual int64_t SelectItem_UniqueKey() = 0;
  virtual void DyeSelectItem(const std::shared_ptr<CDInventoryUniqItem>& item) = 0;
  virtual void SetDyeItem(const std::shared_ptr<CDInventoryStackItem>& dye) = 0;  // none clears it
  virtual void SetDyeSkinColorID(int32_t colorId) = 0;
  // QmUIWindowDyePreview.
  virtual void SetPreviewDyeSkinColorId(int32_t colorId) = 0;

  // QmUIWindowPopupColorInfo.
  virtual void SetPopupColorInfo(rt::Vector3 worldPos, int32_t colorId, int32_t colorIdB) = 0;
  // QmUIWindowTooltipDyeColor.
  virtual void ShowTooltipDyeColor(const Quenmar::GameData::DBC_ColorListData* color, rt::Vector3 pos,
                                   rt::Transform* target, bool touchHider) = 0;
  virtual void ShowTooltipItemColor(const Quenmar::GameData::DBC_ItemData* item, rt::Vector3 pos,
                                    rt::Transform* follow, bool touchHider) = 0;
};

class QmSlotNoDressDyeWindows : public IQmSlotDressDyeWindows {
 public:
  void DressRoomShowItemInfo(const std::shared_ptr<CDInventoryUniqItem>&) override {}
  void DressRoomSetIndicator(const std::shared_ptr<CDInventoryUniqItem>&) override {}
  void DressRoomItemEquip(const std::shared_ptr<CDInventoryUniqItem>&, int32_t, bool) override {}
  int32_t nSelectCharPartId() override { return 0; }
  void SelectPartItem(const Quenmar::GameData::DBC_CharPartData*) override {}
  void DressRoomSetScene(eQmDressRoomScene) override {}
  int64_t SelectDyeItem_ClientKey() override { return 0; }
  int64_t SelectItem_UniqueKey() override { return 0; }
  void DyeSelectItem(const std::shared_ptr<CDInventoryUniqItem>&) override {}
  void SetDyeItem(const std::shared_ptr<CDInventoryStackItem>&) override {}
  void SetDyeSkinColorID(int32_t) override {}
  void SetPreviewDyeSkinColorId(int32_t) override {}
  void SetPopupColorInfo(rt::Vector3, int32_t, int32_t) override {}
  void ShowTooltipDyeColor(const Quenmar::GameData::DBC_ColorListData*, rt::Vector3, rt::Transform*, bool) override {}
  void ShowTooltipItemColor(const Quenmar::GameData::DBC_ItemData*, rt::Vector3, rt::Transform*, bool) override {}
};

rt::Seam<IQmSlotDressDyeWindows>& SlotDressDyeWindowsSeam();

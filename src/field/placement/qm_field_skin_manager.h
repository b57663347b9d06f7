#pragma once
// The wall and floor skins moved during a room edit: every move (inventory to zone, zone to
// inventory, zone to the counter, inventory to the counter) is written as a record in a working
// list once it has been applied to the edit's working copies; the opposite move of the same skin
// cancels a record out instead of adding one. Confirming the edit hands the records to the
// field-edit request's skin lists.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "context/field/qm_field_world.h"
#include "runtime/engine/component.h"
#include "runtime/engine/object.h"
#include "runtime/engine/routine.h"

class CDInventoryItem;
class CDSkinItem;
class QmFieldArea;
class QmFieldSkinSlot;
namespace rt {
class GameObject;
}

namespace Quenmar::Network {
struct QmPacketInvenToZoneSkinItem {
  QmPacketInvenToZoneSkinItem() = default;
  QmPacketInvenToZoneSkinItem(int32_t zoneKey, int32_t itemId, int64_t clientKey, int32_t skinType)
      : SkinItem_ZoneUniqueKey(zoneKey), Item_ID(itemId), SkinType(skinType), ClientKey(clientKey) {}
  int32_t SkinItem_ZoneUniqueKey = 0;
  int32_t Item_ID = 0;
  int32_t SkinType = 0;  // Type_ItemPlaceSkinType
  int64_t ClientKey = 0;
  int64_t ItemPrice = 0;
  // The same skin on the same zone.
  bool Matches(int32_t zoneKey, int32_t itemId) const { return SkinItem_ZoneUniqueKey == zoneKey && Item_ID == itemId; }
};
struct QmPacketZoneToInvenSkinItem : QmPacketInvenToZoneSkinItem {
  using QmPacketInvenToZoneSkinItem::QmPacketInvenToZoneSkinItem;
};
struct QmPacketZoneToSellSkinItem : QmPacketZoneToInvenSkinItem {
  QmPacketZoneToSellSkinItem() = default;
  QmPacketZoneToSellSkinItem(int32_t zoneKey, int32_t itemId, int32_t skinType, int64_t price) {
    SkinItem_ZoneUniqueKey = zoneKey;
    Item_ID = itemId;
    SkinType = skinType;
    ItemPrice = price;
  }
};
struct QmPacketInvenToSellSkinItem : QmPacketZoneToSellSkinItem {
  QmPacketInvenToSellSkinItem() = default;
  QmPacketInvenToSellSkinItem(int64_t clientKey, int32_t itemId, int32_t count, int64_t price) {
    ClientKey = clientKey;
    Item_ID = itemId;
    Count = count;
    ItemPrice = price;
  }
  int32_t Count = 0;
};
}  // namespace Quenmar::Network

class QmFieldSkinManager : public rt::Component {
 public:
  using InvenToZone = Quenmar::Network::QmPacketInvenToZoneSkinItem;
  using ZoneToInven = Quenmar::Network::QmPacketZoneToInvenSkinItem;
  using ZoneToSell = Quenmar::Network::QmPacketZoneToSellSkinItem;
  using InvenToSell = Quenmar::Network::QmPacketInvenToSellSkinItem;
  enum class SkinDataType : int32_t { INVENtoZONE = 0, ZONEtoINVEN = 1, ZONEtoSELL = 2 };

  static QmFieldSkinManager* instance() { return sInstance; }
  static void ForgetInstance() { sInstance = nullptr; }
  static constexpr float MATERIAL_LOAD_WAIT_SECONDS = 3.0f;

  bool isShowSkinEdit = false;
  std::vector<InvenToZone> InvenToZoneSkins, tempInvenToZoneSkins;
  std::vector<ZoneToInven> ZoneToInvenSkins, tempZoneToInvenSkins;
  std::vector<ZoneToSell> ZoneToSellSkins, tempZoneToSellSkins;
  std::vector<InvenToSell> InvenToSellSkins, tempInvenToSellSkins;

  // ---- The move records
  void AddInvenToZoneList(int64_t clientKey, int32_t zoneKey, int32_t itemId);
  void AddZoneToInvenList(int64_t clientKey, int32_t zoneKey, int32_t itemId);
  void AddZoneToSellList(int64_t clientKey, int32_t zoneKey, int32_t itemId, int64_t price);
  void AddInvenToSellList(int64_t clientKey, int32_t itemId, int32_t count, int64_t price);
  void RemoveInvenToZoneList(int32_t zoneKey, int32_t itemId);
  void RemoveZoneToInvenList(int32_t zoneKey, int32_t itemId);
  void RemoveSkins(const CDSkinItem& skin);
  bool isContainItemTemps(SkinDataType list, int32_t zoneKey, int32_t itemId) const;
  bool HasPendingMoves() const;

  // ---- Edit operations on the working copies
  // Puts the skin on its empty zone part of the working field and takes one from the working
  // inventory; the move is recorded only once the field took it. False when it could not.
  bool OnEdit_InvenToSkinSlotSetup(const std::shared_ptr<CDSkinItem>& skin);

  // Replaces a zone's skin by another on the working copies: the old one leaves the zone and goes
  // back to the working inventory, or, when the inventory has no room, its sale is offered.
  void OnEdit_ChangeSkinItem(const std::shared_ptr<CDSkinItem>& oldSkin, const std::shared_ptr<CDSkinItem>& newSkin);
  // The same placement as above, with the placing message (7024) when showMessage.
  bool OnEdit_InvenToSkinSlotSetup(const std::shared_ptr<CDSkinItem>& skin, bool showMessage);
  // Takes a zone's skin back into the working inventory (7001 when checkSlot finds no room).
  bool OnEdit_SkinSlotToInven(const std::shared_ptr<CDSkinItem>& skin, bool showMessage, bool checkSlot);
  bool OnEdit_SkinSlotToInven();  // the selected skin, with message and room check
  // Sells a zone's skin on the working copies (the price goes to the working profile).
  bool OnEdit_SkinSlotToSell(const std::shared_ptr<CDSkinItem>& skin, bool updateSelection);
  // Undoes every skin move of this skin edit on the working copies.
  void CancelSkinEdit();

  // ---- The slots over the zones
  // The slot template (the UI template kSlotTemplateName when none is set).
  rt::Ref<rt::GameObject> slotTemplate;
  static constexpr const char* kSlotTemplateName = "Room_Edit_Skin_Slot";
  std::map<int32_t, rt::Ref<QmFieldSkinSlot>> areasDic_Wall, areasDic_Floor;
  rt::Ref<QmFieldSkinSlot> selectedSkinSlot;
  std::shared_ptr<CDSkinItem> selectedSkinItem;
  rt::Ref<QmFieldArea> selectedArea;
  int32_t LastDisplayDecoPoint = 0;
  bool init(rt::GameObject* parent);
  // Rebuilds one slot per open zone with a wall area and shows them; false without slots.
  bool CheckZoneCountAndShowSlots();
  void CreateSlots(const std::vector<int32_t>& zoneIds);
  bool ShowAllSlots();
  void HideAllSlots();
  void RemoveAllSlots();
  // The slots go; they come back with the next CheckZoneCountAndShowSlots.
  void RollBack();
  void ShowSlotIndicator(int32_t skinType);
  void CloseAllIndicator();
  QmFieldSkinSlot* GetSkinSlot(eQmFieldAreaKind kind, int32_t zoneId) const;
  QmFieldSkinSlot* GetSkinSlot(const QmFieldArea* area) const;
  // The working inventory's skin being placed (none when nothing is picked).
  const std::shared_ptr<CDInventoryItem>& GetTempInvenItem() const { return tempInvenItem; }
  // Picks the working inventory's skin as the one being placed and lights the slots of its kind
  // a moment later; false when the working inventory lacks it.
  bool SetPickedInvenSkin(int64_t itemClientKey);
  void ClearTempInvenItem();
  // The selection reset after a move: the working field redraws its zones' skins.
  void initSelectArea();
  // The slots of every skin edit (the slots made under the manager's object).
  std::vector<QmFieldSkinSlot*> Slots() const;

  // ---- Confirm
  void ConfirmSkinEdit();
  std::vector<InvenToZone>& GetInvenToZoneList() { return InvenToZoneSkins; }
  std::vector<ZoneToInven>& GetZoneToInvenList() { return ZoneToInvenSkins; }
  std::vector<ZoneToSell>& GetZoneToSellList() { return ZoneToSellSkins; }
  std::vector<InvenToSell>& GetInvenToSellList() { return InvenToSellSkins; }

 protected:
  void Awake() override { sInstance = this; }
  void OnDestroy() override {
    if (sInstance == this) sInstance = nullptr;
  }

 private:
  static rt::Routine ShowSlotIndicatorHandler(rt::Ref<QmFieldSkinManager> self, int32_t skinType);
  QmFieldSkinSlot* AddSkinSlots();
  void OfferSellByInvenFull(const std::shared_ptr<CDSkinItem>& oldSkin, const std::shared_ptr<CDSkinItem>& newSkin);
  void ResetChangeSkin(const std::shared_ptr<CDSkinItem>& oldSkin, const std::shared_ptr<CDSkinItem>& newSkin);
  void SellOldKeepNew(const std::shared_ptr<CDSkinItem>& oldSkin, const std::shared_ptr<CDSkinItem>& newSkin);
  void RefreshEditSkinList() const;
  void SetSelectedPart(int32_t skinType, const std::shared_ptr<CDSkinItem>& skin);
  // The zone id of a zone unique key in the working field (-1 when it lacks the zone).
  int32_t SlotZoneIdOf(int32_t zoneUniqueKey) const;

  std::shared_ptr<CDInventoryItem> tempInvenItem;
  rt::Ref<rt::GameObject> currentParent;
  rt::RoutineHandle indicatorStep_;
  static inline QmFieldSkinManager* sInstance = nullptr;
};

#pragma once
// The wall and floor skins moved during a room edit: every move (inventory to zone, zone to
// inventory, zone to the counter, inventory to the counter) is written as a record in a working
// list once it has been applied to the edit's working copies; the opposite move of the same skin
// cancels a record out instead of adding one. Confirming the edit hands the records to the
// field-edit request's skin lists.

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/engine/component.h"

class CDSkinItem;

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
  static inline QmFieldSkinManager* sInstance = nullptr;
};

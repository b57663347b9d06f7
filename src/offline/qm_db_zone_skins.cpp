/*
 * Puts skins on zones, takes them off, and reads and counts them. Adding and removing go through
 * Slot, which turns an item's row into a pointer to one of the zone's two skin members; the field
 * versions first find the zone by key and then hand over to the zone versions. A slot is changed
 * by giving it a new record, not by editing the old one.
 */
#include "offline/qm_db_zone_skins.h"

#include "gamedata/items/item_data.h"
#include "offline/qm_db_home.h"
#include "offline/qm_local_packet_records.h"

using namespace Quenmar::GameData;

namespace {
// The zone slot of an item's skin kind; none for a kind zones do not take or an item without a row.
std::shared_ptr<QmDBSkinItem>* Slot(QmDBZone& zone, int32_t itemId, int32_t& kind) {
  const auto* row = DBC_ItemData::GetData(itemId, false);
  if (!row) return nullptr;
  // Written before the kind is checked, so kind is set even when no slot fits; only a missing row
  // leaves it untouched.
  kind = static_cast<int32_t>(row->PlaceSkinType);
  if (row->PlaceSkinType == Type_ItemPlaceSkinType::CEILINGSKIN) return &zone.Skin_Wall;
  if (row->PlaceSkinType == Type_ItemPlaceSkinType::FLOORSKIN) return &zone.Skin_Floor;
  return nullptr;
}
}  // namespace

void QmDBZoneSkins::AddSkinItem(QmDBZone& zone, const QmPacketInvenToZoneSkinItem& entry) {
  int32_t kind = 0;
  auto* slot = Slot(zone, entry.Item_ID, kind);
  if (!slot) return;
  auto skin = std::make_shared<QmDBSkinItem>(kind);
  skin->Zone_UniqueKey = zone.Zone_UniqueKey;
  skin->Item_ID = entry.Item_ID;
  *slot = skin;
}

void QmDBZoneSkins::RemoveSkinItem(QmDBZone& zone, const QmPacketInvenToZoneSkinItem& entry) {
  int32_t kind = 0;
  // The item's kind alone picks the slot; the skin now in it is not compared with the entry.
  if (auto* slot = Slot(zone, entry.Item_ID, kind)) *slot = std::make_shared<QmDBSkinItem>(kind);
}

bool QmDBZoneSkins::AddSkinItem(QmDBField& field, const QmPacketInvenToZoneSkinItem& entry) {
  auto zone = field.GetZoneByUniqueKey(entry.SkinItem_ZoneUniqueKey);
  if (!zone) return false;
  AddSkinItem(*zone, entry);
  // True means the zone was found, even if the item's kind fits no slot.
  return true;
}

bool QmDBZoneSkins::RemoveSkinItem(QmDBField& field, const QmPacketInvenToZoneSkinItem& entry) {
  auto zone = field.GetZoneByUniqueKey(entry.SkinItem_ZoneUniqueKey);
  if (!zone) return false;
  RemoveSkinItem(*zone, entry);
  return true;
}

bool QmDBZoneSkins::GetSkinItem(const QmDBField& field, int32_t zoneUniqueKey, int32_t placeSkinType,
                                std::shared_ptr<QmDBSkinItem>& skin) {
  // Set first, so a false result still leaves the caller an empty skin. On success it is replaced
  // by the zone's own shared record, so edits to it reach the zone.
  skin = std::make_shared<QmDBSkinItem>(placeSkinType);
  auto zone = field.GetZoneByUniqueKey(zoneUniqueKey);
  if (!zone) return false;
  if (placeSkinType == static_cast<int32_t>(Type_ItemPlaceSkinType::CEILINGSKIN)) {
    skin = zone->Skin_Wall;
    return true;
  }
  if (placeSkinType == static_cast<int32_t>(Type_ItemPlaceSkinType::FLOORSKIN)) {
    skin = zone->Skin_Floor;
    return true;
  }
  return false;
}

int32_t QmDBZoneSkins::GetZoneSkinItemCount(const QmDBField& field, int32_t itemId) {
  int32_t count = 0;
  for (const auto& [key, zone] : field.ZoneDic) {
    if (!zone) continue;
    if (zone->Skin_Floor && zone->Skin_Floor->Item_ID == itemId) ++count;
    if (zone->Skin_Wall && zone->Skin_Wall->Item_ID == itemId) ++count;
  }
  return count;
}

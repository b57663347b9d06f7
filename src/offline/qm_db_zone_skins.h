#pragma once
// The wall and floor skins of local zones: a skin item's kind (its row's place skin type) picks
// the slot, ceiling skins the wall and floor skins the floor; other kinds are not applied.

#include <cstdint>
#include <memory>

struct QmDBZone;
struct QmDBField;
struct QmDBSkinItem;
struct QmPacketInvenToZoneSkinItem;

struct QmDBZoneSkins {
  // The slot of the entry's kind takes a new skin of the entry's item (the old one is dropped:
  // returning it to the inventory is the caller's), or an empty one.
  static void AddSkinItem(QmDBZone& zone, const QmPacketInvenToZoneSkinItem& entry);
  static void RemoveSkinItem(QmDBZone& zone, const QmPacketInvenToZoneSkinItem& entry);
  // The same on the zone of the entry's zone key; false, nothing changed, without that zone.
  // A sold skin is removed the same way (the sale is credited by the caller).
  static bool AddSkinItem(QmDBField& field, const QmPacketInvenToZoneSkinItem& entry);
  static bool RemoveSkinItem(QmDBField& field, const QmPacketInvenToZoneSkinItem& entry);
  static bool RemoveSkinItemBySell(QmDBField& field, const QmPacketInvenToZoneSkinItem& entry) {
    return RemoveSkinItem(field, entry);
  }
  // The zone's skin of a kind (a new empty one of that kind otherwise); false for another kind
  // or a zone the field lacks.
  static bool GetSkinItem(const QmDBField& field, int32_t zoneUniqueKey, int32_t placeSkinType,
                          std::shared_ptr<QmDBSkinItem>& skin);
  // Walls and floors of the field that carry the item (one zone may count twice).
  static int32_t GetZoneSkinItemCount(const QmDBField& field, int32_t itemId);
};

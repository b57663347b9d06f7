/*
 * Turns server records and preset rows into the live zones, placed objects and wall and floor
 * skins of one field, and answers lookups, deco sums and tile counts over them. A fill sets the
 * field id first, then the zones, then the objects, and links parents last, because each step
 * reads what the earlier ones left. Objects are filed under a client key while records name them
 * by unique key, so several methods translate between the two. Skins live both in a zone's wall
 * and floor slots and in SkinObjectDic, which the skin deco sum reads.
 */
#include "context/home/cd_field.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "context/condition/context_utills.h"
#include "context/field/qm_field_world.h"
#include "context/home/cd_room_info.h"
#include "foundation/ui_services/qm_ui_enums.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/item_rules.h"
#include "gamedata/world/farm_data.h"
#include "gamedata/world/field_list.h"
#include "gamedata/world/field_preset.h"
#include "gamedata/world/zone_list.h"
#include "network/messages/field_messages.h"
#include "network/messages/home_records.h"
#include "network/messages/orvik_envelope.h"
#include "network/qm_key_generator.h"
#include "network/qm_time_system.h"
#include "runtime/base/enum_names.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"

using namespace Quenmar::GameData;

RT_RECORD(CDSkinItem, CDInventoryItem)
RT_RECORD(CDEnviroment, rt::binding::Context)

std::vector<std::shared_ptr<CDSkinItem>> CDEnviroment::SkinItemList() const {
  // The copy follows the dictionary's order and shares the skin objects, so a change to an entry
  // shows in the dictionary too.
  std::vector<std::shared_ptr<CDSkinItem>> list;
  list.reserve(SkinItemDic.size());
  for (const auto& [key, skin] : SkinItemDic) list.push_back(skin);
  return list;
}
RT_RECORD(CDZone, rt::binding::Context, QM_BIND_FIELD(IsAllConditionOk))
RT_RECORD(CDField, rt::binding::Context)

namespace {
// Only this field accepts records without a zone (zoneSeq below 1); see FilterRecords.
constexpr int32_t kDovrelFieldID = 1;
// These two values are compared with PlaceSkinType cast to an int, so they have to stay equal to
// the table's floor and wall values.
constexpr int32_t kFloorSkin = 1;
constexpr int32_t kWallSkin = 2;

int64_t NewSkinKey() { return Quenmar::Network::QmKeyGenerator::Instance()->NewKey("CDSkinItem", "Item_ClientKey"); }

// Unique key -> client key for one pass over a field: open addressing in flat arrays, so a
// fill of thousands of objects allocates once or twice instead of a node per object.
class KeyTable {
 public:
  // Sizes the table so that the expected number of keys fits without a rehash. Passing false for
  // withValues leaves out the second array, for a table that only needs Insert and Contains.
  KeyTable(size_t expected, bool withValues) : withValues_(withValues) { Allocate(expected); }
  // False when the key was there already (its value stays).
  bool Insert(int64_t key, int64_t value) {
    // INT64_MIN marks a free slot, so a real key of that value cannot go into the array and is
    // kept in its own two fields.
    if (key == kEmpty) {
      if (hasEmptyKey_) return false;
      hasEmptyKey_ = true;
      emptyKeyValue_ = value;
      return true;
    }
    // Grows before the table is more than two thirds full. With 16 slots the tenth key passes (30
    // against 32) and the eleventh doubles the table to 32 (33 against 32). The slot is looked up
    // after this, since a rehash moves every key.
    if ((count_ + 1) * 3 > keys_.size() * 2) Rehash(keys_.size() * 2);
    const size_t i = FindSlot(key);
    if (keys_[i] == key) return false;
    keys_[i] = key;
    if (withValues_) values_[i] = value;
    ++count_;
    return true;
  }
  bool Contains(int64_t key) const { return key == kEmpty ? hasEmptyKey_ : keys_[FindSlot(key)] == key; }
  // The pointer leads into the table itself, so it is good only until the next Insert, which may
  // rehash.
  const int64_t* Find(int64_t key) const {
    if (key == kEmpty) return hasEmptyKey_ ? &emptyKeyValue_ : nullptr;
    const size_t i = FindSlot(key);
    return keys_[i] == key && withValues_ ? &values_[i] : nullptr;
  }

 private:
  static constexpr int64_t kEmpty = INT64_MIN;
  void Allocate(size_t expected) {
    // The capacity stays a power of two so that mask_ can replace a modulo. For 100 expected keys
    // it doubles from 16 until 256, because 128 * 2 is still below 300.
    size_t capacity = 16;
    while (capacity * 2 < expected * 3) capacity <<= 1;
    keys_.assign(capacity, kEmpty);
    if (withValues_) values_.assign(capacity, 0);
    mask_ = capacity - 1;
  }
  size_t FindSlot(int64_t key) const {
    // Multiplying and then shifting spreads keys that follow one another over the table. The probe
    // steps forward with wrap-around and is sure to end, because Insert keeps at least a third of
    // the slots free.
    const uint64_t h = static_cast<uint64_t>(key) * 0x9E3779B97F4A7C15ull;
    size_t i = static_cast<size_t>(h >> 20) & mask_;
    while (keys_[i] != kEmpty && keys_[i] != key) i = (i + 1) & mask_;
    return i;
  }
  void Rehash(size_t capacity) {
    // The old arrays are moved out first because FindSlot reads keys_ and mask_, and both must
    // describe the new size before the keys are placed again. count_ stays, since the same keys
    // come back.
    std::vector<int64_t> keys = std::move(keys_);
    std::vector<int64_t> values = std::move(values_);
    keys_.assign(capacity, kEmpty);
    if (withValues_) values_.assign(capacity, 0);
    mask_ = capacity - 1;
    for (size_t j = 0; j < keys.size(); ++j) {
      if (keys[j] == kEmpty) continue;
      const size_t i = FindSlot(keys[j]);
      keys_[i] = keys[j];
      if (withValues_) values_[i] = values[j];
    }
  }
  std::vector<int64_t> keys_;
  std::vector<int64_t> values_;
  size_t mask_ = 0;
  size_t count_ = 0;
  bool withValues_;
  bool hasEmptyKey_ = false;
  int64_t emptyKeyValue_ = 0;
};

// A record's zone sequence, in signed order, over its place in the record list: sorting these
// groups the records by zone and keeps each zone's in the list's order.
uint64_t ZonePlace(int32_t zoneSeq, size_t place) {
  // Flipping the top bit makes negative sequences sort before positive ones as unsigned numbers:
  // -1 becomes 0x7FFFFFFF and 0 becomes 0x80000000. Zone 3 at place 5 gives 0x8000000300000005,
  // and the low half alone gives back the place.
  return (uint64_t{static_cast<uint32_t>(zoneSeq) ^ 0x80000000u} << 32) | static_cast<uint32_t>(place);
}

// A null list ignores nothing. The search is linear for each call, so it suits short lists.
bool Ignored(const std::vector<int64_t>* list, int64_t key) {
  return list && std::find(list->begin(), list->end(), key) != list->end();
}

// Deco of one row with the upgrade bonus of a reformed item id (10 % of the base per level).
int32_t DecoWithBonus(int32_t itemId, int32_t d) {
  return d + QmItemRules::ReformedDecoBonus(d, QmItemRules::ReformLevel(itemId));
}
}  // namespace

// ---- Skins

CDSkinItem::CDSkinItem() : Item_ClientKey(NewSkinKey()) {}
CDSkinItem::CDSkinItem(int32_t type) : Item_ClientKey(NewSkinKey()), placeSkinType(type) {}
CDSkinItem::CDSkinItem(int32_t, const ZoneSkinInfo& info)
    : Item_ClientKey(NewSkinKey()), Zone_UniqueKey(info.zoneSeq), placeSkinType(static_cast<int32_t>(info.type)) {
  SetItem_ID(info.skinItemId);
}

// Leaves an empty skin: no item and client key 0, while Zone_UniqueKey and placeSkinType keep
// their values, so the slot still knows whether it is a wall or a floor.
void CDSkinItem::Clear() {
  Item_UniqueKey = 0;
  SetItem_ID(0);
  Item_ClientKey = 0;
  SetItem_Count(0);
}

void CDSkinItem::SetItem(const CDSkinItem& o) {
  CopyFrom(o);
  // The item's row decides the type; without a row the type copied from the other skin stays.
  if (const DBC_ItemData* row = ItemData()) placeSkinType = static_cast<int32_t>(row->PlaceSkinType);
}

int32_t CDSkinItem::GetItemPlaceSkinType() const {
  // An empty skin has no row to ask, so its stored type answers for it.
  const DBC_ItemData* row = ItemData();
  return row ? static_cast<int32_t>(row->PlaceSkinType) : placeSkinType;
}

void CDSkinItem::SetByDB(int32_t, int32_t uniqueKey, int32_t itemid) {
  Zone_UniqueKey = uniqueKey;
  SetItem_ID(itemid);
}

void CDSkinItem::CopyFrom(const CDSkinItem& o) {
  SetItem_ID(o.Item_ID());
  SetItem_Count(o.Item_Count());
  // The client key is copied as well, so the copy stands for the same item and the key its
  // constructor drew is dropped.
  Item_ClientKey = o.Item_ClientKey;
  Zone_UniqueKey = o.Zone_UniqueKey;
  FieldObject_UniqueKey = o.FieldObject_UniqueKey;
  Item_UniqueKey = o.Item_UniqueKey;
  placeSkinType = o.placeSkinType;
}

std::shared_ptr<CDInventoryItem> CDSkinItem::Clone() const {
  auto copy = std::make_shared<CDSkinItem>(placeSkinType);
  copy->CopyFrom(*this);
  return copy;
}

std::string CDSkinItem::ToString() const {
  // An empty skin is printed with an empty name, without a row lookup for id 0.
  const DBC_ItemData* row = Item_ID() != 0 ? ItemData() : nullptr;
  return rt::Format("[CDSkinItem] Zone_UniqueKey : {0}, Item_Name : {1}, Item_ID : {2}, ItemClientKey : {3}",
                    {Zone_UniqueKey, row ? row->Name() : std::string(), Item_ID(), Item_ClientKey});
}

// ---- Zones

CDZone::CDZone()
    : Skin_Wall(std::make_shared<CDSkinItem>(kWallSkin)), Skin_Floor(std::make_shared<CDSkinItem>(kFloorSkin)) {}

const DBC_ZoneList* CDZone::ZoneListData() const {
  // The row is cached and fetched again once Zone_ID changes. An id below 1 does not replace a row
  // that is already held.
  if (!m_dbcZoneList || (Zone_ID >= 1 && m_dbcZoneList->ZoneId() != Zone_ID))
    m_dbcZoneList = DBC_ZoneList::GetData(Zone_ID, false);
  return m_dbcZoneList;
}

void CDZone::CopyTo(CDZone& d) const {
  // Copying a zone onto itself has nothing to do. The cached row is not copied, since ZoneListData
  // notices a changed Zone_ID and fetches its own.
  if (&d == this) return;
  d.Field_UniqueKey = Field_UniqueKey;
  d.Zone_UniqueKey = Zone_UniqueKey;
  d.Zone_ID = Zone_ID;
  d.ZoneState = ZoneState;
  d.SetIsAllConditionOk(IsAllConditionOk());
  // The destination keeps its own skin objects.
  if (!d.Skin_Wall) d.Skin_Wall = std::make_shared<CDSkinItem>(kWallSkin);
  if (!d.Skin_Floor) d.Skin_Floor = std::make_shared<CDSkinItem>(kFloorSkin);
  // A missing skin in the source leaves the destination's skin as it was.
  if (Skin_Wall) d.Skin_Wall->CopyFrom(*Skin_Wall);
  if (Skin_Floor) d.Skin_Floor->CopyFrom(*Skin_Floor);
}

std::shared_ptr<CDZone> CDZone::Clone() const {
  auto copy = std::make_shared<CDZone>();
  CopyTo(*copy);
  return copy;
}

// ---- The field

const DBC_FieldList* CDField::FieldData() const {
  // The row is looked up again whenever Field_ID no longer matches the cached one, so Field_ID may
  // be assigned directly.
  if (!m_dbcFieldList || m_dbcFieldList->FieldId() != Field_ID) m_dbcFieldList = DBC_FieldList::GetData(Field_ID, false);
  return m_dbcFieldList;
}

int32_t CDField::FieldType() const {
  const DBC_FieldList* row = FieldData();
  return row ? static_cast<int32_t>(row->FieldType) : 0;
}

std::vector<std::shared_ptr<CDFieldObject>> CDField::FieldObjectList() const { return FieldObjectDic.Values(); }
std::vector<std::shared_ptr<CDZone>> CDField::ZoneList() const { return ZoneDic.Values(); }

// Drops objects and zones only; the field's ids and SkinObjectDic stay as they are.
void CDField::Clear() {
  FieldObjectDic.Clear();
  ZoneDic.Clear();
}

// Returns the records this field takes, ordered by the zones in ZoneDic, so the zones must be
// filled first. Records of a zone that is not in ZoneDic are left out. The main field also takes
// records with a zoneSeq below 1, and those come first.
std::vector<std::shared_ptr<UserFieldObject>> CDField::FilterRecords(const FieldObjectRecords* objects) const {
  std::vector<std::shared_ptr<UserFieldObject>> out;
  if (!objects || objects->empty()) return out;
  out.reserve(objects->size());
  // The records that go by zone, as their zone sequence over their place in the list: sorted,
  // each zone's records are one run in the list's order. One array instead of a node and a
  // list per zone.
  std::vector<uint64_t> byZone;
  byZone.reserve(objects->size());
  const bool isMain = Field_ID == kDovrelFieldID;
  for (size_t i = 0; i < objects->size(); ++i) {
    const auto& vo = (*objects)[i];
    if (!vo) continue;
    if (isMain && vo->zoneSeq < 1)
      out.push_back(vo);
    else
      byZone.push_back(ZonePlace(vo->zoneSeq, i));
  }
  if (byZone.empty()) return out;
  std::sort(byZone.begin(), byZone.end());
  for (const auto& [zoneId, zone] : ZoneDic) {
    // Place 0 is the smallest value of a zone, so lower_bound lands on the zone's first record,
    // and the run ends where the upper half changes.
    const uint64_t first = ZonePlace(zone->Zone_UniqueKey, 0);
    for (auto at = std::lower_bound(byZone.begin(), byZone.end(), first);
         at != byZone.end() && (*at >> 32) == (first >> 32); ++at)
      out.push_back((*objects)[static_cast<uint32_t>(*at)]);
  }
  return out;
}

void CDField::AddFilteredObjects(const FieldObjectRecords* objects, bool ignoreCollectObject) {
  // Sized for the present objects and all incoming ones together, so the table does not grow
  // during the fill. It replaces a linear search through the field for each record.
  KeyTable held(static_cast<size_t>(FieldObjectDic.Count()) + (objects ? objects->size() : 0), false);
  for (const auto& [key, object] : FieldObjectDic) held.Insert(object->FieldObject_UniqueKey, 0);
  const int32_t option = KeepsFoodPassword ? 0 : DropFoodPassword;
  // One placement time for the objects of one fill: they arrive at the same moment.
  const int64_t placedAt = QmTimeSystem::UtcNow().Ticks();
  auto* keys = Quenmar::Network::QmKeyGenerator::Instance();
  for (const auto& vo : FilterRecords(objects)) {
    // held also takes in each object added below, so a record whose id is already in the field, or
    // comes up twice in this list, makes just one object. An existing object is not refreshed
    // here.
    if (held.Contains(vo->id)) continue;
    const DBC_ItemData* row = DBC_ItemData::GetData(vo->itemId, false);
    // An item id without a row cannot be shown, so its record is skipped, as are collectable farm
    // items when the caller asks for that.
    if (!row || (ignoreCollectObject && row->FarmType == Type_FarmType::COLLECTTYPE)) continue;
    auto object =
        std::make_shared<CDFieldObject>(keys->NewKey("CDFieldObject", "FieldObject_ClientKey"), placedAt);
    object->Item_ID = vo->itemId;
    // The row found above is handed over before SetByDB runs, so the object has it ready.
    object->PrimeItemData(row);
    object->SetByDB(vo, true, option);
    FieldObjectDic.Set(object->FieldObject_ClientKey, object);
    held.Insert(vo->id, 0);
  }
}

bool CDField::AddFieldObject(const std::shared_ptr<UserFieldObject>& vo, bool ignoreCollectObject) {
  // Unlike AddFilteredObjects this takes a single record without looking at its zone, and it does
  // not link the parent. False means a null record, an id already present, an unknown item or an
  // ignored collectable.
  if (!vo || IsHaveFieldObjectByFieldObjectUniqueKey(vo->id)) return false;
  const DBC_ItemData* row = DBC_ItemData::GetData(vo->itemId, false);
  if (!row || (ignoreCollectObject && row->FarmType == Type_FarmType::COLLECTTYPE)) return false;
  auto object = std::make_shared<CDFieldObject>();
  object->SetByDB(vo, true, KeepsFoodPassword ? 0 : DropFoodPassword);
  FieldObjectDic.Set(object->FieldObject_ClientKey, object);
  return true;
}

void CDField::SetByDB(const UserField& fieldVO, const ZoneRecords* zones, const FieldObjectRecords* objects,
                      bool ignoreCollectObject) {
  // The id comes first because the zone ids are looked up with it. Zones come before objects
  // because FilterRecords matches records against them, and SettingParent comes last because a
  // child may be listed before its parent.
  Field_ID = fieldVO.fieldId;
  Field_UniqueKey = fieldVO.fieldSeq;
  SetZoneList(zones);
  FieldObjectDic.Clear();
  AddFilteredObjects(objects, ignoreCollectObject);
  SettingParent();
}

void CDField::SetZoneByDB(CDZone& zone, const UserZone& record) const {
  zone.Field_UniqueKey = Field_UniqueKey;
  zone.Zone_UniqueKey = record.zoneSeq;
  const auto* data = QmNetGameData::Get();
  // A record carries only a zone group, so the zone id comes from the field and the group
  // together. Without the game data the id is -1.
  zone.Zone_ID = data ? data->GetZoneID(Field_ID, record.zoneGroupId) : -1;
  // The existing skin objects are filled in place, so both must be there; the CDZone constructor
  // makes them.
  zone.Skin_Wall->Zone_UniqueKey = record.zoneSeq;
  zone.Skin_Wall->SetItem_ID(record.wallSkinItemId);
  zone.Skin_Floor->Zone_UniqueKey = record.zoneSeq;
  zone.Skin_Floor->SetItem_ID(record.floorSkinItemId);
  zone.ZoneState = eQmZoneState::Opened;
}

void CDField::SetByDB(const CDRoomInfo& roominfo, const ZoneRecords* zones, const FieldObjectRecords* objects) {
  Field_ID = roominfo.Field_ID;
  Field_UniqueKey = roominfo.Field_UniqueKey;
  SetZoneList(zones);
  FieldObjectDic.Clear();
  AddFilteredObjects(objects, false);
  SettingParent();
}

void CDField::SetZoneList(const ZoneRecords* zones) {
  ZoneDic.Clear();
  if (zones) {
    for (const auto& record : *zones) {
      if (!record) continue;
      auto zone = std::make_shared<CDZone>();
      SetZoneByDB(*zone, *record);
      ZoneDic.Set(zone->Zone_ID, zone);
    }
  }
  // Runs after the records, so zones the player has opened are found and left alone, and only the
  // rest are added as closed.
  SetClosedZoneList();
}

void CDField::SetClosedZoneList() {
  const auto* data = QmNetGameData::Get();
  if (!data) return;
  if (const auto* zones = data->GetZoneList(Field_ID))
    for (const auto& [zoneId, row] : *zones)
      if (row) GetZone(row->ZoneId(), true);
}

void CDField::MakePresetFieldObjects(int32_t fieldID) {
  Field_ID = fieldID;
  const auto* rows = DBC_FieldPreset::GetAll(fieldID);
  if (!rows) return;
  for (const DBC_FieldPreset* row : *rows) {
    // Parents are not passed here, since a row may name a parent that is created by a later row.
    // The create index serves as unique key, and the second loop turns parent indexes into client
    // keys.
    auto object = AddFieldObject(row->ItemId(), 0, row->IsFlip(), row->TileCoordX(), row->TileCoordY());
    object->FieldObject_UniqueKey = row->CreateIndex();
    object->Parent_UniqueKey = row->ParentIndex();
  }
  // Parent index 0 means no parent, even if some object carries unique key 0.
  for (const auto& [key, object] : FieldObjectDic)
    if (auto parent = GetFieldObjectByFieldObjectUniqueKey(object->Parent_UniqueKey); parent && object->Parent_UniqueKey != 0)
      object->Parent_ClientKey = parent->FieldObject_ClientKey;
}

void CDField::SetByModifiedInfo(const ModifiedInfo<int64_t, UserFieldObject>* info, int32_t option) {
  if (info) SetByModifiedInfo(&info->added, &info->updated, &info->removed, option);
}

namespace {
// Flattens a map of records into a list without the null entries; a null pointer or an empty
// holder gives an empty list.
FieldObjectRecords Records(const FieldObjectMap* map) {
  FieldObjectRecords out;
  if (map && *map)
    for (const auto& [key, record] : **map)
      if (record) out.push_back(record);
  return out;
}
}  // namespace

void CDField::SetByModifiedInfo(const FieldObjectMap* added, const FieldObjectMap* updated,
                                const proto::List<int64_t>* removed, int32_t option) {
  // This option reaches the updated records only; AddFilteredObjects works out its own for the
  // added ones.
  if (!KeepsFoodPassword) option |= DropFoodPassword;
  const FieldObjectRecords addedRecords = Records(added);
  AddFilteredObjects(&addedRecords, false);
  const FieldObjectRecords updatedRecords = Records(updated);
  const auto filtered = FilterRecords(&updatedRecords);
  if (!filtered.empty()) {
    // Built after the additions, so an update can also reach an object added by the same call.
    // Updates for ids the field does not hold are passed over.
    std::unordered_map<int64_t, std::shared_ptr<CDFieldObject>> byUnique;
    for (const auto& [key, object] : FieldObjectDic) byUnique.emplace(object->FieldObject_UniqueKey, object);
    for (const auto& vo : filtered)
      if (auto it = byUnique.find(vo->id); it != byUnique.end()) it->second->SetByDB(vo, true, option);
  }
  if (removed && *removed)
    for (int64_t key : **removed) RemoveFieldObjectByFieldObjectUniqueKey(key);
  // Links are rebuilt after the removals, so a child whose parent has just gone gets parent client
  // key 0.
  SettingParent();
}

void CDField::UpdateByOpenZone(const OpenZoneRes& res) {
  if (res.zone) {
    const auto* data = QmNetGameData::Get();
    const int32_t zoneId = data ? data->GetZoneID(Field_ID, res.zone->zoneGroupId) : -1;
    // The zone gets its sequence before the objects are merged, because FilterRecords would
    // otherwise drop the objects that belong to it.
    SetZoneByDB(*GetZone(zoneId, true), *res.zone);
  }
  if (res.fieldObjects) SetByModifiedInfo(res.fieldObjects.get(), 0);
}

void CDField::UpdateByOpenZone(int32_t zoneId, const FieldObjectMap* unlocked) {
  GetZone(zoneId, true)->ZoneState = eQmZoneState::Opened;
  SetByModifiedInfo(unlocked, nullptr, nullptr, 0);
}

// Rows are matched to objects by unique key, and the matched ones are taken out: on return the
// list holds just the rows nobody here took, including null ones. With rows for objects 5, 5 and 9
// and only 5 in the field, object 5 is returned once and the row for 9 is left.
std::vector<std::shared_ptr<CDFieldObject>> CDField::SetFoodInfo(FoodRows* rows, bool isClearAll) {
  std::vector<std::shared_ptr<CDFieldObject>> touched;
  // A null list changes nothing, even when isClearAll is set.
  if (!rows) return touched;
  std::unordered_map<int64_t, std::shared_ptr<CDFieldObject>> byUnique;
  for (const auto& [key, object] : FieldObjectDic) byUnique.emplace(object->FieldObject_UniqueKey, object);
  if (isClearAll) {
    ClearFoodInfo();
  } else {
    // Old food is cleared for all the rows before any row is applied. Clearing inside the next
    // loop would wipe the first row of an object that has two.
    for (const auto& row : *rows)
      if (row)
        if (auto it = byUnique.find(row->userFieldObjectId); it != byUnique.end()) it->second->ClearFoodInfo();
  }
  std::unordered_set<int64_t> seen;
  FoodRows rest;
  for (const auto& row : *rows) {
    auto it = row ? byUnique.find(row->userFieldObjectId) : byUnique.end();
    if (it == byUnique.end()) {
      rest.push_back(row);
      continue;
    }
    it->second->SetFoodInfo(*row);
    if (seen.insert(row->userFieldObjectId).second) touched.push_back(it->second);
  }
  // Done after the loop so that the count sees all rows of an object.
  for (const auto& object : touched) object->SetFoodInfoRemainCount();
  *rows = std::move(rest);
  return touched;
}

void CDField::ClearFoodInfo() {
  for (const auto& [key, object] : FieldObjectDic) object->ClearFoodInfo();
}

// ---- Objects

std::shared_ptr<CDFieldObject> CDField::AddFieldObject(int32_t itemId, int64_t myClientKey, int64_t parentClientKey,
                                                       bool flip, int32_t x, int32_t y) {
  auto object = std::make_shared<CDFieldObject>(myClientKey);
  object->Item_ID = itemId;
  object->baseTileCoord_X = x;
  object->baseTileCoord_Y = y;
  object->isFlip = flip;
  // An unknown parent key leaves the object without a parent. A known one sets both parent keys,
  // so the link survives a later SettingParent when the parent's unique key is above 0.
  if (auto parent = GetFieldObjectByClientKey(parentClientKey)) {
    object->Parent_ClientKey = parentClientKey;
    object->Parent_UniqueKey = parent->FieldObject_UniqueKey;
  }
  if (const DBC_ItemData* row = object->ItemData()) {
    // A new object starts full: food with the count from its own row, and a consumable farm object
    // with the life count of its farm row. Anything else keeps its default.
    if (row->Eatable()) {
      object->RemainCount = row->EatableCnt();
    } else if (object->FarmingKind() == eFarmingKind::BaseFarming && row->FarmType == Type_FarmType::CONSUMETYPE) {
      if (const DBC_FarmData* farm = DBC_FarmData::GetData(row->FarmId(), false)) object->RemainCount = farm->LifeCnt();
    }
  }
  FieldObjectDic.Set(object->FieldObject_ClientKey, object);
  return object;
}

std::shared_ptr<CDFieldObject> CDField::AddFieldObject(int32_t itemId, int64_t parentClientKey, bool flip, int32_t x,
                                                       int32_t y) {
  return AddFieldObject(itemId, Quenmar::Network::QmKeyGenerator::Instance()->NewKey("CDField", "AddFieldObject"),
                        parentClientKey, flip, x, y);
}

bool CDField::RemoveFieldObject(const std::shared_ptr<CDFieldObject>& object) {
  // True tells that an object was given, not that the field held it.
  if (!object) return false;
  FieldObjectDic.Remove(object->FieldObject_ClientKey);
  return true;
}

bool CDField::RemoveFieldObjectByFieldObjectUniqueKey(int64_t key, bool) {
  // The dictionary is keyed by client key, so the unique key has to be resolved first.
  auto object = GetFieldObjectByFieldObjectUniqueKey(key);
  if (!object) return false;
  return FieldObjectDic.Remove(object->FieldObject_ClientKey);
}

void CDField::SettingParent() {
  // Two passes, because a parent may come after its child in the dictionary. If two objects share
  // a unique key, the first one met becomes the parent.
  KeyTable clientByUnique(static_cast<size_t>(FieldObjectDic.Count()), true);
  for (const auto& [key, object] : FieldObjectDic)
    clientByUnique.Insert(object->FieldObject_UniqueKey, object->FieldObject_ClientKey);
  for (const auto& [key, object] : FieldObjectDic) {
    // A parent key of 0 or less, or one that is not in this field, resets the client key to 0 so
    // that no stale link remains.
    const int64_t* parent = object->Parent_UniqueKey > 0 ? clientByUnique.Find(object->Parent_UniqueKey) : nullptr;
    object->Parent_ClientKey = parent ? *parent : 0;
  }
}

std::shared_ptr<CDFieldObject> CDField::GetFieldObjectByClientKey(int64_t key) const {
  const auto* found = FieldObjectDic.Find(key);
  return found ? *found : nullptr;
}

std::shared_ptr<CDFieldObject> CDField::GetFieldObjectByFieldObjectUniqueKey(int64_t key) const {
  // A scan over all objects, which is why the bulk methods build a table or a map instead of
  // calling this for each record.
  for (const auto& [k, object] : FieldObjectDic)
    if (object->FieldObject_UniqueKey == key) return object;
  return nullptr;
}

std::vector<std::shared_ptr<CDFieldObject>> CDField::GetFieldObjectsByItemId(int32_t itemId) const {
  std::vector<std::shared_ptr<CDFieldObject>> out;
  FindFieldObjectsByItemID(itemId, out);
  return out;
}

std::vector<std::shared_ptr<CDFieldObject>> CDField::GetFieldObjectsByItemGroupId(int32_t groupId) const {
  std::vector<std::shared_ptr<CDFieldObject>> out;
  for (const auto& [key, object] : FieldObjectDic)
    if (const DBC_ItemData* row = object->ItemData(); row && row->ItemGroupId() == groupId) out.push_back(object);
  return out;
}

void CDField::FindFieldObjectsByItemID(int32_t itemID, std::vector<std::shared_ptr<CDFieldObject>>& list) const {
  for (const auto& [key, object] : FieldObjectDic)
    if (object->Item_ID == itemID) list.push_back(object);
}

std::shared_ptr<CDFieldObject> CDField::GetFieldObjectsByUILinkeType(int32_t type) const {
  // Returns the first match in dictionary order.
  for (const auto& [key, object] : FieldObjectDic)
    if (const DBC_ItemData* row = object->ItemData(); row && static_cast<int32_t>(row->UiLinkType) == type)
      return object;
  return nullptr;
}

bool CDField::OpensUILink(const CDField* field, Ref_UiLinkType link) {
  // The field's own objects answer first, and the field may be null. Otherwise the link is turned
  // into a UI mode and the loaded world is asked; links outside the three cases have no mode here
  // and give false.
  if (field && field->GetFieldObjectsByUILinkeType(static_cast<int32_t>(link))) return true;
  auto opens = [](eQmUIMode mode) {
    return FindBeginModeObject(rt::EnumToString(mode)) != nullptr || FieldWorldSeam().Get().IsExistUIModeObject(mode);
  };
  switch (link) {
    case Ref_UiLinkType::REQUESTBOARD: return opens(eQmUIMode::Request);
    case Ref_UiLinkType::MARKET: return opens(eQmUIMode::Market);
    case Ref_UiLinkType::NPCSHOP: return opens(eQmUIMode::Shop_NPC);
    default: return false;
  }
}

std::vector<std::shared_ptr<CDFieldObject>> CDField::GetChildFieldObject(const CDFieldObject& parent) const {
  std::vector<std::shared_ptr<CDFieldObject>> out;
  // Finds direct children only, and relies on Parent_ClientKey, so SettingParent must have run
  // after a fill.
  for (const auto& [key, object] : FieldObjectDic)
    if (object->Parent_ClientKey == parent.FieldObject_ClientKey) out.push_back(object);
  return out;
}

// ---- Zones

std::shared_ptr<CDZone> CDField::GetZone(int32_t zoneID, bool bMake) {
  if (const auto* found = ZoneDic.Find(zoneID)) return *found;
  if (!bMake) return nullptr;
  // The new zone gets no Zone_UniqueKey here; SetZoneByDB writes it when a record for the zone
  // arrives.
  auto zone = std::make_shared<CDZone>();
  zone->Field_UniqueKey = Field_UniqueKey;
  zone->Zone_ID = zoneID;
  zone->ZoneState = eQmZoneState::Closed;
  ZoneDic.Set(zoneID, zone);
  return zone;
}

std::shared_ptr<CDZone> CDField::GetZoneByUniqueKey(int32_t uniqueKey) const {
  for (const auto& [id, zone] : ZoneDic)
    if (zone->Zone_UniqueKey == uniqueKey) return zone;
  return nullptr;
}

std::shared_ptr<CDZone> CDField::GetZoneByGroupID(int32_t groupId) const {
  for (const auto& [id, zone] : ZoneDic)
    if (const DBC_ZoneList* row = zone->ZoneListData(); row && row->ZoneGroupId() == groupId) return zone;
  return nullptr;
}

int32_t CDField::GetZoneUniqueKeyByID(int32_t zoneid) const {
  const auto* found = ZoneDic.Find(zoneid);
  // -1 stands for a zone the field does not hold.
  return found ? (*found)->Zone_UniqueKey : -1;
}

bool CDField::IsLockZoneID(int32_t zoneID) const {
  const auto* found = ZoneDic.Find(zoneID);
  // A zone that is not in the field counts as not locked, so false does not prove that it is open.
  return found && !(*found)->IsOpened();
}

void CDField::LateUpdateZoneOpenCondition() {
  for (const auto& [id, zone] : ZoneDic) {
    const DBC_ZoneList* row = zone->ZoneListData();
    // A zone without a table row counts as not ready to open.
    zone->SetIsAllConditionOk(row && ContextUtills::IsCheckOpenCondition(row->OpenDataIdArray, row->OpenValueArray,
                                                                          nullptr, false));
  }
}

void CDField::LateUpdateUpgradeObjectCondition() {
  for (const auto& [key, object] : FieldObjectDic) object->SettingFieldObjectState();
}

// ---- Skins

int64_t CDField::GetSkinItemKey(int32_t zoneKey, int32_t itemId) {
  // The item id fills the upper 32 bits and the zone key the lower: item 20 in zone 3 gives 20 *
  // 4294967296 + 3 = 85899345923. The casts to uint32_t keep the sign of a negative zone key from
  // spilling into the item half.
  return static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(itemId)) << 32) |
                              static_cast<uint32_t>(zoneKey));
}

void CDField::AddSkinItemToSkinDic(const std::shared_ptr<CDSkinItem>& item) {
  // Skins of a friend's home or a square stay out of the map, so the skin deco sum does not see
  // them.
  if (!item || IsFriendHomeOrSquare()) return;
  SkinObjectDic.Set(GetSkinItemKey(item->Zone_UniqueKey, item->Item_ID()), item);
}

bool CDField::AddSkinItem(const ZoneSkinInfo& info) {
  auto zone = GetZoneByUniqueKey(info.zoneSeq);
  if (!zone) return false;
  return AddSkinItem(std::make_shared<CDSkinItem>(zone->Zone_ID, info));
}

bool CDField::AddSkinItem(const std::shared_ptr<CDSkinItem>& item) {
  if (!item) return false;
  auto zone = GetZoneByUniqueKey(item->Zone_UniqueKey);
  if (!zone) return false;
  if (item->Item_ID() != 0) {
    AddSkinItemToSkinDic(item);
    const DBC_ItemData* row = item->ItemData();
    const int32_t type = row ? static_cast<int32_t>(row->PlaceSkinType) : -1;
    // The zone gets its own copy while the map keeps the object passed in, so later changes to one
    // do not show in the other. Both carry the same client key.
    auto skin = std::make_shared<CDSkinItem>(type);
    if (type == kFloorSkin) {
      skin->SetItem(*item);
      zone->Skin_Floor = skin;
    } else if (type == kWallSkin) {
      skin->SetItem(*item);
      zone->Skin_Wall = skin;
    } else {
      return false;
    }
    return true;
  }
  // An item id of 0 asks for an empty slot, and with no row to read, the skin's stored type picks
  // wall or floor.
  if (item->placeSkinType == kWallSkin) {
    zone->Skin_Wall = std::make_shared<CDSkinItem>(kWallSkin);
    zone->Skin_Wall->Clear();
  } else if (item->placeSkinType == kFloorSkin) {
    zone->Skin_Floor = std::make_shared<CDSkinItem>(kFloorSkin);
    zone->Skin_Floor->Clear();
  } else {
    return false;
  }
  return true;
}

bool CDField::RemoveSkinItem(const std::shared_ptr<CDSkinItem>& item) {
  if (!item) return false;
  const DBC_ItemData* row = item->ItemData();
  // Without a row the place type is -1, which matches no slot, and the call returns false.
  return RemoveSkinItem(item->Zone_UniqueKey, row ? static_cast<int32_t>(row->PlaceSkinType) : -1,
                        item->Item_ClientKey, item->Item_ID());
}

bool CDField::RemoveSkinItem(int32_t uniqueKey, int32_t placeType, int64_t clientKey, int32_t itemId) {
  auto zone = GetZoneByUniqueKey(uniqueKey);
  if (!zone) return false;
  // The skin leaves this field's own map (the edit mode's working field removes from its copy).
  if (clientKey > 0) SkinObjectDic.Remove(GetSkinItemKey(uniqueKey, itemId));
  if (placeType == kWallSkin) {
    // A fresh object is put in instead of clearing the old one, so whoever still holds the removed
    // skin keeps its data.
    zone->Skin_Wall = std::make_shared<CDSkinItem>(kWallSkin);
    zone->Skin_Wall->Clear();
  } else if (placeType == kFloorSkin) {
    zone->Skin_Floor = std::make_shared<CDSkinItem>(kFloorSkin);
    zone->Skin_Floor->Clear();
  } else {
    return false;
  }
  return true;
}

bool CDField::GetSkinItem(int32_t uniqueKey, int32_t skinType, std::shared_ptr<CDSkinItem>& item) const {
  // On failure the caller still gets a usable empty skin of the asked type.
  item = std::make_shared<CDSkinItem>(skinType);
  auto zone = GetZoneByUniqueKey(uniqueKey);
  if (!zone || (skinType != kFloorSkin && skinType != kWallSkin)) return false;
  item = skinType == kWallSkin ? zone->Skin_Wall : zone->Skin_Floor;
  // Removing a skin leaves one that was not given the zone's key, so it is written here. The item
  // handed out is the zone's own object, and changes to it show in the zone.
  item->Zone_UniqueKey = zone->Zone_UniqueKey;
  return true;
}

void CDField::UpdateZoneData() {
  IQmFieldWorld& world = FieldWorldSeam().Get();
  for (const auto& [id, zone] : ZoneDic) {
    // Zones that the world has not built are skipped, and their skins are not put into
    // SkinObjectDic by this pass.
    if (!world.HasFieldZone(zone->Zone_ID)) continue;
    for (IQmFieldArea* area : world.GetFieldZoneAreas(zone->Zone_ID)) {
      if (!area) continue;
      std::string sprite, icon;
      int32_t atlas = 7;  // no atlas
      const eQmFieldAreaKind kind = area->AreaKind();
      if (kind == eQmFieldAreaKind::Wall || kind == eQmFieldAreaKind::Floor) {
        const auto& skin = kind == eQmFieldAreaKind::Wall ? zone->Skin_Wall : zone->Skin_Floor;
        if (skin && skin->Item_ID() >= 1) {
          // Showing a skin also enters it in SkinObjectDic. Skins set straight from zone records
          // reach the deco sum this way.
          AddSkinItemToSkinDic(skin);
          if (const DBC_ItemData* row = skin->ItemData()) {
            sprite = row->ResId();
            icon = row->IconId();
            atlas = static_cast<int32_t>(row->AtlasType);
          }
        }
      }
      // Set even when no skin was found, so an emptied wall or floor loses its old sprite and
      // icon.
      area->SetAreaSprite(sprite);
      area->SetSlotIcon(kind, atlas, icon);
    }
  }
}

bool CDField::IsZoneSkinLoadComplete() const {
  IQmFieldWorld& world = FieldWorldSeam().Get();
  for (const auto& [id, zone] : ZoneDic) {
    if (!world.HasFieldZone(zone->Zone_ID)) continue;
    // True only when each present area of each built zone has its sprite. Zones the world does not
    // have, and null areas, do not hold the answer back.
    for (IQmFieldArea* area : world.GetFieldZoneAreas(zone->Zone_ID))
      if (area && !area->IsAreaSpriteLoadingCompleate()) return false;
  }
  return true;
}

// ---- Deco

namespace {
// Collectable farm objects are placed on the field but neither add deco points nor use up tiles.
bool CountsForDeco(const DBC_ItemData* row) {
  if (!row) return false;
  return row->PlaceType == Type_ItemPlaceType::FUNITURETYPE ||
         (row->PlaceType == Type_ItemPlaceType::PRODUCETYPE && row->FarmType != Type_FarmType::COLLECTTYPE);
}
}  // namespace

// Adds to the three values without resetting them, so the caller sets the start. minus collects
// points as they are, so it goes down: rows of 30 and -5, with no bonus, move plus by 30 and minus
// by -5.
void CDField::CalculateDecoPoint(int32_t& plus, int32_t& minus, int32_t& wrongPos,
                                 const std::vector<int64_t>* ignore) const {
  for (const auto& [key, object] : FieldObjectDic) {
    if (object->LockedZone_ID > 0 || Ignored(ignore, object->FieldObject_ClientKey)) continue;
    const DBC_ItemData* row = object->ItemData();
    if (!CountsForDeco(row)) continue;
    const int32_t d = row->DecoPoint();
    if (d < 1) {
      minus += d;
    } else {
      plus += DecoWithBonus(object->Item_ID, d);
      // The base points are added without the reform bonus, and plus already contains them.
      if (object->IsWrongPosition()) wrongPos += d;
    }
  }
  CalculateSkinDecoPoint(plus, minus, ignore);
}

void CDField::CalculateSkinDecoPoint(int32_t& plus, int32_t& minus, const std::vector<int64_t>* ignore) const {
  for (const auto& [key, skin] : SkinObjectDic) {
    // Skins are matched against the same ignore list as the objects, by their client key.
    if (!skin || Ignored(ignore, skin->Item_ClientKey)) continue;
    const DBC_ItemData* row = skin->ItemData();
    if (!row || row->PlaceType != Type_ItemPlaceType::SKINTYPE) continue;
    const int32_t d = row->DecoPoint();
    if (d < 1)
      minus += d;
    else
      plus += DecoWithBonus(skin->Item_ID(), d);
  }
}

// Adds to both counts and leaves the comparison to the caller. Objects in a locked zone do not
// count, just as closed zones add no placeable tiles.
void CDField::CalculateDecoPenalty(int32_t& currentTileCount, int32_t& totalTileCount,
                                   const std::vector<int64_t>* ignore) const {
  for (const auto& [key, object] : FieldObjectDic) {
    if (object->LockedZone_ID > 0 || Ignored(ignore, object->FieldObject_ClientKey)) continue;
    const DBC_ItemData* row = object->ItemData();
    if (CountsForDeco(row)) currentTileCount += row->DecoPanaltyTileCnt();
  }
  for (const auto& [id, zone] : ZoneDic)
    if (zone->IsOpened())
      if (const DBC_ZoneList* row = zone->ZoneListData()) totalTileCount += row->PlaceableTileCount();
}

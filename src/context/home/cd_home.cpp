/*
 * Builds the player's home from server records and keeps it up to date as later responses arrive.
 * SetByDB empties the containers, repairs the zone and object lists, then makes the fields and
 * room infos, and finally attaches food and farm data, which need the objects to exist. FieldDic
 * holds the main field, squares and association fields; RoomDic holds summaries, and the contents
 * of a room live just in the current field once SettingRoomField has loaded it. Lookups that walk
 * FieldDic therefore do not reach inside an entered room, while those that go through CurrentField
 * or GetFieldByUniqueKey do. The Update methods merge responses into the fields held and copy new
 * deco figures into the room infos.
 */
#include "context/home/cd_home.h"

#include <algorithm>
#include <set>
#include <unordered_set>

#include "context/context_singleton.h"
#include "context/field/qm_field_world.h"
#include "context/profile/cd_profile.h"
#include "context/standin_calls.h"
#include "foundation/util/qm_util_crash.h"
#include "gamedata/items/item_data.h"
#include "gamedata/world/farm_slot_data.h"
#include "gamedata/world/field_list.h"
#include "gamedata/world/field_preset.h"
#include "gamedata/world/zone_list.h"
#include "network/messages/field_messages.h"
#include "network/messages/guild_messages.h"
#include "network/messages/home_records.h"
#include "network/messages/login_messages.h"
#include "network/messages/orvik_envelope.h"
#include "network/messages/shop_messages.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"

using namespace Quenmar::GameData;

RT_RECORD(CDHome, rt::binding::Context)

namespace {
// Field types as plain numbers, compared both with CDField::FieldType and with the FieldType of
// the DBC_FieldList rows.
constexpr int32_t kField = 0;
constexpr int32_t kSquare = 1;
constexpr int32_t kRoom = 2;
constexpr int32_t kAssociation = 3;
// SetByDB makes sure that a home has this zone and the object below, adding them when the records
// lack them.
constexpr int32_t kDefaultZoneId = 35;
constexpr int32_t kDefaultObjectItemId = 8008;

// A null list contains nothing, so callers of the deco methods pass null to ignore nothing.
bool Contains(const std::vector<int32_t>* list, int32_t value) {
  return list && std::find(list->begin(), list->end(), value) != list->end();
}
}  // namespace

// ---- Current field

std::shared_ptr<CDField> CDHome::CurrentField() const {
  // The held pointer counts while its key still equals the current key; otherwise the key is
  // looked up again. The result of that lookup is not stored.
  if (m_CurrentField && m_CurrentField->Field_UniqueKey == m_CurrentFieldUniqueKey) return m_CurrentField;
  return GetFieldByUniqueKey(m_CurrentFieldUniqueKey);
}

// Cached on first use and looked up again when the current key has moved on. Null when RoomDic has
// no entry for the current field.
std::shared_ptr<CDRoomInfo> CDHome::CurrentRoominfo() const {
  if (m_CurrentRoominfo && m_CurrentRoominfo->Field_UniqueKey == m_CurrentFieldUniqueKey) return m_CurrentRoominfo;
  m_CurrentRoominfo = GetRoomInfoByUniqueKey(m_CurrentFieldUniqueKey);
  return m_CurrentRoominfo;
}

// This and the two tests below answer false when there is no current field.
bool CDHome::isInRoom() const {
  auto f = CurrentField();
  return f && f->FieldType() == kRoom;
}
bool CDHome::isInSquare() const {
  auto f = CurrentField();
  return f && f->FieldType() == kSquare;
}
bool CDHome::isInAssociation() const {
  auto f = CurrentField();
  return f && f->FieldType() == kAssociation;
}

// Takes the first matching field in FieldDic order. If none matches, the current field is left as
// it was.
void CDHome::SettingCurrentField() {
  for (const auto& [key, field] : FieldDic) {
    const DBC_FieldList* row = field->FieldData();
    if (row && static_cast<int32_t>(row->FieldType) == kField && static_cast<int32_t>(row->BuyPriceType) == 99) {
      SetCurrentField(field);
      return;
    }
  }
}

// The old room is cleared before the pointer is replaced, while it can still be reached. A reload
// of the same room, a new object with the same key, does not clear the old one. Null sets the id
// and key to 0.
void CDHome::SetCurrentField(const std::shared_ptr<CDField>& field) {
  if (field) {
    // A visited room lives only while it is current.
    if (m_CurrentField && m_CurrentField != field && m_CurrentField->FieldType() == kRoom &&
        m_CurrentField->Field_UniqueKey != field->Field_UniqueKey)
      m_CurrentField->Clear();
    m_CurrentFieldID = field->Field_ID;
    m_CurrentFieldUniqueKey = field->Field_UniqueKey;
  } else {
    m_CurrentFieldID = 0;
    m_CurrentFieldUniqueKey = 0;
  }
  m_CurrentField = field;
  // Dropped so that the next CurrentRoominfo call looks up the new key.
  m_CurrentRoominfo.reset();
}

// ---- Fill

void CDHome::SetByDB(const UserFieldData* data, FoodRows* foodInfos, bool ignoreCollectObject) {
  // The containers are emptied before the null test, so null data leaves a home without fields or
  // rooms.
  FieldDic.Clear();
  FieldHavCount.Clear();
  RoomDic.Clear();
  // Kept for later: SettingRoomField uses it to decide whether the foods of a room keep their
  // password digits.
  m_IsVisit = ignoreCollectObject;
  if (!data) return;

  // Working copies: the repairs below change the lists, never the server's records.
  ZoneRecords zones = data->zones.value_or(ZoneRecords{});
  // Nulls are removed once here, so the loops below use the entries without testing them.
  std::erase(zones, nullptr);
  FieldObjectRecords objects = data->dovrelFieldObjects.value_or(FieldObjectRecords{});
  std::erase(objects, nullptr);

  // The default zone.
  int32_t largestSeq = 0, defaultZoneSeq = -1;
  // The search stops at the default zone, which leaves largestSeq incomplete. That does no harm,
  // as it is read only when the zone was not found and the loop ran to the end.
  for (const auto& zone : zones) {
    if (zone->zoneId == kDefaultZoneId) {
      defaultZoneSeq = zone->zoneSeq;
      break;
    }
    largestSeq = std::max(largestSeq, zone->zoneSeq);
  }
  if (defaultZoneSeq < 0) {
    auto made = std::make_shared<UserZone>();
    if (const DBC_ZoneList* row = DBC_ZoneList::GetData(kDefaultZoneId, false)) {
      // One above the highest number in use, but at least 16: a highest of 7 gives 16, a highest
      // of 20 gives 21.
      made->zoneSeq = std::max(largestSeq + 1, 16);
      made->fieldSeq = row->FieldId();
      made->zoneId = row->ZoneId();
      made->zoneGroupId = row->ZoneGroupId();
    } else {
      made->zoneSeq = 16;
      made->fieldSeq = 1;
      made->zoneId = kDefaultZoneId;
      made->zoneGroupId = 16;
    }
    // Added before the grouping below, so that the new zone goes to its field and its number
    // counts as known when the objects are checked.
    zones.push_back(made);
    defaultZoneSeq = made->zoneSeq;
  }

  // Objects naming a zone nobody has land in the main field.
  rt::OrderedMap<int32_t, ZoneRecords> zonesByField;
  // The set answers whether a zone exists; the vector keeps the same numbers in record order for
  // the log, each one once.
  std::set<int32_t> zoneSeqs;
  std::vector<int32_t> zoneSeqOrder;
  for (const auto& zone : zones) {
    zonesByField[zone->fieldSeq].push_back(zone);
    if (zoneSeqs.insert(zone->zoneSeq).second) zoneSeqOrder.push_back(zone->zoneSeq);
  }
  bool repaired = false;
  for (auto& vo : objects) {
    // Zero and negative numbers name no zone and pass unchanged. With zones 1 and 16, an object in
    // zone 99 is repaired, and one in zone 16 is left alone.
    if (vo->zoneSeq <= 0 || zoneSeqs.count(vo->zoneSeq)) continue;
    // The known zones are logged once, ahead of the first bad object.
    if (!repaired) {
      std::string list;
      for (int32_t seq : zoneSeqOrder) list += std::to_string(seq) + ", ";
      QmUtil::Fabric_Log(rt::Format("-- Has ZoneSeq List...!! {0}", {list}));
    }
    QmUtil::Fabric_Log(rt::Format("FieldObject Has invalid ZoneSeq...!! zoneSeq = {0}, field uniqueKey = {1}, itemId = {2}",
                                  {vo->zoneSeq, vo->id, vo->itemId}));
    // The list is a copy but its entries are still the server's records, so the record is copied
    // before it is changed.
    auto copy = std::make_shared<UserFieldObject>(*vo);
    copy->zoneSeq = 0;
    vo = copy;
    repaired = true;
  }
  // Reported once for the whole fill, however many objects were repaired.
  if (repaired) QmUtil::Fabric_Exception("FieldObject Has invalid ZoneSeq...!!");

  // The default object.
  const bool hasDefault = std::any_of(objects.begin(), objects.end(),
                                      [](const auto& vo) { return vo->itemId == kDefaultObjectItemId; });
  // Comes after the zone repair because the object is put into the default zone. Its position is
  // that of the first preset row for the item; 1, 42 is used when there is none.
  if (!hasDefault) {
    auto made = std::make_shared<UserFieldObject>();
    made->id = 1234;
    made->zoneSeq = defaultZoneSeq;
    made->itemId = kDefaultObjectItemId;
    made->posX = 1;
    made->posY = 42;
    if (const auto* all = DBC_FieldPreset::GetAll()) {
      for (const DBC_FieldPreset* row : *all) {
        if (row && row->ItemId() == kDefaultObjectItemId) {
          made->posX = row->TileCoordX();
          made->posY = row->TileCoordY();
          break;
        }
      }
    }
    objects.push_back(made);
  }

  // Fields and rooms.
  if (data->fields) {
    for (const auto& record : *data->fields) {
      if (!record) continue;
      // Stands in for a field without zones, so the fills below get an empty list and not a null
      // one.
      static const ZoneRecords kNone;
      const ZoneRecords* own = zonesByField.Find(record->fieldSeq);
      if (!own) own = &kNone;
      if (record->fieldId == DovrelFieldID) {
        auto field = std::make_shared<CDField>();
        // Set ahead of the fill, so it is already in place when the food records are read.
        field->KeepsFoodPassword = !ignoreCollectObject;
        field->SetByDB(*record, own, &objects, ignoreCollectObject);
        FieldDic.Set(field->Field_UniqueKey, field);
      }
      // Made for the main field too, not just for rooms. Code that walks RoomDic looking for rooms
      // has to test FieldType, as HasRoom and CalculateDecoPoint do.
      auto room = std::make_shared<CDRoomInfo>();
      room->SetByDB(*record, own);
      AddRoomInfo(room);
    }
  }

  // Squares, each under its own field id (made from presets, they have no unique key).
  if (const auto* rows = DBC_FieldList::GetAll()) {
    for (const DBC_FieldList* row : *rows) {
      if (!row || static_cast<int32_t>(row->FieldType) != kSquare) continue;
      if (auto* held = FieldDic.Find(row->FieldId())) {
        (*held)->MakePresetFieldObjects(row->FieldId());
      } else {
        auto field = std::make_shared<CDField>();
        field->MakePresetFieldObjects(row->FieldId());
        FieldDic.Set(row->FieldId(), field);
      }
    }
  }

  // From here on the steps look up fields and objects made above, so they have to stay after both
  // field loops.
  SetFoodInfo(foodInfos, true);
  SettingCurrentField();
  if (data->userFarmSlotDataMap)
    for (const auto& [id, record] : *data->userFarmSlotDataMap) SetUserFarmSlotData(record);
  // A reserved farm is matched to its object by key; one whose object is not in FieldDic is
  // dropped.
  if (data->reservedFarmDataList)
    for (const auto& [id, list] : *data->reservedFarmDataList)
      if (list)
        for (const auto& record : *list)
          if (record)
            if (auto object = GetFieldObjectByFieldObjectUniqueKey(record->userFieldObjectId))
              object->SetReservedFarmDataToCDFarm(record);
}

// Turns guild zones into the record type that CDField::SetZoneList takes, skipping null entries.
ZoneRecords CDHome::ZonesOfGuild(const std::vector<std::shared_ptr<GuildZone>>& guildInfo) {
  ZoneRecords zones;
  for (const auto& g : guildInfo) {
    if (!g) continue;
    auto z = std::make_shared<UserZone>();
    z->zoneSeq = g->zoneSeq;
    z->fieldSeq = g->fieldSeq;
    z->zoneId = g->zoneId;
    z->zoneGroupId = g->zoneGroupId;
    z->wallSkinItemId = g->wallSkinItemId;
    z->floorSkinItemId = g->floorSkinItemId;
    zones.push_back(z);
  }
  return zones;
}

// Adds to FieldDic without clearing it, so it can follow SetByDB; an association field already
// held under the same id is replaced. Without guild info the fields are still made from their
// presets, with an empty zone list.
void CDHome::SetByGuildDB(const std::vector<std::shared_ptr<GuildZone>>* guildInfo) {
  const ZoneRecords zones = guildInfo ? ZonesOfGuild(*guildInfo) : ZoneRecords();
  const auto* rows = DBC_FieldList::GetAll();
  if (!rows) return;
  for (const DBC_FieldList* row : *rows) {
    if (!row || static_cast<int32_t>(row->FieldType) != kAssociation) continue;
    auto field = std::make_shared<CDField>();
    field->MakePresetFieldObjects(row->FieldId());
    field->SetGuildUniqueKey(row->FieldId());
    field->SetZoneList(&zones);
    FieldDic.Set(row->FieldId(), field);
  }
}

// Needs the room to be known already through SetByDB or AddRoomInfo; a response for another field
// is ignored.
void CDHome::SettingRoomField(const GetFieldObjectListRes& res) {
  auto room = GetRoomInfoByUniqueKey(res.fieldSeq);
  if (!room) return;
  auto field = std::make_shared<CDField>();
  field->KeepsFoodPassword = !m_IsVisit;
  const ZoneRecords zones = res.userZones.value_or(ZoneRecords{});
  const FieldObjectRecords objects = res.fieldObjects.value_or(FieldObjectRecords{});
  field->SetByDB(*room, &zones, &objects);
  // The field is not put into FieldDic. m_CurrentField is what keeps it here, so moving to another
  // field lets it go.
  SetCurrentField(field);
}

// Several rooms may share a field id: two of id 7 and one of id 9 give counts of 2 and 1.
void CDHome::RecountFieldHav() {
  FieldHavCount.Clear();
  for (const auto& [key, room] : RoomDic) FieldHavCount[room->Field_ID] += 1;
}

void CDHome::AddRoomInfo(const std::shared_ptr<CDRoomInfo>& room) {
  if (!room) return;
  RoomDic.Set(room->Field_UniqueKey, room);
  // Counted from the rooms held, so replacing a room does not count it twice.
  RecountFieldHav();
}

// Used after a purchase. A response without a field adds nothing, and missing zones count as an
// empty list.
void CDHome::AddRoomInfo(const BuyFieldRes& res) {
  if (!res.field) return;
  auto room = std::make_shared<CDRoomInfo>();
  const ZoneRecords zones = res.zones.value_or(ZoneRecords{});
  room->SetByDB(*res.field, &zones);
  AddRoomInfo(room);
}

// ---- Lookups

std::shared_ptr<CDField> CDHome::GetFieldByUniqueKey(int32_t key) const {
  // The current field is tried first because an entered room is not in FieldDic. Without this, an
  // edit response for that room would find no field to update.
  if (m_CurrentField && m_CurrentField->Field_UniqueKey == key) return m_CurrentField;
  const auto* found = FieldDic.Find(key);
  return found ? *found : nullptr;
}

// This and the next two lookups walk FieldDic alone, so they do not find an entered room.
std::shared_ptr<CDField> CDHome::GetFieldByFieldID(int32_t id) const {
  for (const auto& [key, field] : FieldDic)
    if (field->Field_ID == id) return field;
  return nullptr;
}

std::shared_ptr<CDField> CDHome::GetFieldByZoneID(int32_t zoneId) const {
  for (const auto& [key, field] : FieldDic)
    if (field->ZoneDic.ContainsKey(zoneId)) return field;
  return nullptr;
}

std::shared_ptr<CDField> CDHome::GetFieldByFieldObjectUniqueKey(int64_t key) const {
  for (const auto& [k, field] : FieldDic)
    if (field->IsHaveFieldObjectByFieldObjectUniqueKey(key)) return field;
  return nullptr;
}

std::shared_ptr<CDRoomInfo> CDHome::GetRoomInfoByUniqueKey(int32_t key) const {
  const auto* found = RoomDic.Find(key);
  return found ? *found : nullptr;
}

// Ids are not unique among rooms; the first match is returned. Use the unique key to reach a
// particular room.
std::shared_ptr<CDRoomInfo> CDHome::GetRoomInfoByFieldID(int32_t id) const {
  for (const auto& [key, room] : RoomDic)
    if (room->Field_ID == id) return room;
  return nullptr;
}

bool CDHome::HasRoom() const {
  for (const auto& [key, room] : RoomDic)
    if (room->FieldType() == kRoom) return true;
  return false;
}

std::shared_ptr<CDFieldObject> CDHome::GetFieldObjectByFieldObjectUniqueKey(int64_t key) const {
  for (const auto& [k, field] : FieldDic)
    if (auto object = field->GetFieldObjectByFieldObjectUniqueKey(key)) return object;
  return nullptr;
}

std::vector<std::shared_ptr<CDFieldObject>> CDHome::FindFieldObjectsByItemID(int32_t itemId) const {
  std::vector<std::shared_ptr<CDFieldObject>> out;
  for (const auto& [k, field] : FieldDic) field->FindFieldObjectsByItemID(itemId, out);
  return out;
}

// Looks in the current field and nowhere else, whereas IsCheckZoneOpen goes through the fields of
// FieldDic.
std::shared_ptr<CDZone> CDHome::GetZone(int32_t zoneID) const {
  auto field = CurrentField();
  return field ? field->GetZone(zoneID, false) : nullptr;
}

std::shared_ptr<CDZone> CDHome::GetZoneByUniqueKey(int32_t key) const {
  auto field = CurrentField();
  return field ? field->GetZoneByUniqueKey(key) : nullptr;
}

// -1 stands for no current field or no such zone.
int32_t CDHome::GetZoneUniqueKey(int32_t zoneID) const {
  auto zone = GetZone(zoneID);
  return zone ? zone->Zone_UniqueKey : -1;
}

bool CDHome::IsCheckZoneOpen(int32_t zoneId) const {
  for (const auto& [key, field] : FieldDic)
    if (const auto* zone = field->ZoneDic.Find(zoneId); zone && (*zone)->IsOpened()) return true;
  return false;
}

void CDHome::LateUpdateOpenCondition() {
  for (const auto& [key, field] : FieldDic) {
    field->LateUpdateZoneOpenCondition();
    field->LateUpdateUpgradeObjectCondition();
  }
}

// Empties the fields but leaves them in FieldDic, so their keys can still be looked up.
void CDHome::ClearField() {
  for (const auto& [key, field] : FieldDic) field->Clear();
}

// True when an object of the group has at least the wanted grade: for a gradeValue of 3, grades 3
// and 4 both do. The field world is asked only when no held object qualifies.
bool CDHome::IsCheckPlacementObject(int32_t itemGroupId, int32_t gradeValue) const {
  for (const auto& [key, field] : FieldDic)
    for (const auto& object : field->GetFieldObjectsByItemGroupId(itemGroupId))
      if (const DBC_ItemData* row = object->ItemData(); row && row->Grade() >= gradeValue) return true;
  return FieldWorldSeam().Get().IsExistCraftingObject(itemGroupId, gradeValue);
}

// ---- Deco

void CDHome::CalculateDecoPoint(int32_t& plus, int32_t& minus, int32_t& wrongPos,
                                const std::vector<int32_t>* ignoreFieldIDs,
                                const std::vector<int64_t>* ignoreKeys) const {
  // The three totals are added to, not reset, so the caller sets their starting values.
  auto current = CurrentField();
  if (!current) return;
  if (!Contains(ignoreFieldIDs, current->Field_ID)) {
    current->CalculateDecoPoint(plus, minus, wrongPos, ignoreKeys);
    // In a room the total is capped: 130 points with a MaxDeco of 100 become 100. The cap applies
    // to plus as a whole, including what the caller passed in.
    if (current->FieldType() == kRoom)
      if (auto room = GetRoomInfoByUniqueKey(current->Field_UniqueKey); room && room->MaxDeco() < plus)
        plus = room->MaxDeco();
  }
  // Rooms add to the total when the player stands in the main field, not while inside a room. A
  // field total of 200 with rooms of 100 and 50 gives 350.
  if (current->FieldType() != kField) return;
  for (const auto& [key, room] : RoomDic) {
    // The current field was counted above and may have an entry in RoomDic as well, so it is
    // skipped here along with entries that are not rooms.
    if (Contains(ignoreFieldIDs, room->Field_ID) || room->Field_UniqueKey == current->Field_UniqueKey ||
        room->FieldType() != kRoom)
      continue;
    plus += room->m_LimitedDeco;
  }
}

void CDHome::CalculateDecoPenalty(int32_t& currentTileCount, int32_t& totalTileCount,
                                  const std::vector<int32_t>* ignoreFieldIDs,
                                  const std::vector<int64_t>* ignoreKeys) const {
  // Does not depend on where the player stands: both tile counts are summed over the fields of
  // type kField in FieldDic.
  for (const auto& [key, field] : FieldDic)
    if (!Contains(ignoreFieldIDs, field->Field_ID) && field->FieldType() == kField)
      field->CalculateDecoPenalty(currentTileCount, totalTileCount, ignoreKeys);
}

// ---- Merges and responses

void CDHome::SetByModifiedInfo(const ModifiedInfo<int64_t, UserFieldObject>* info, int32_t option) {
  if (info) SetByModifiedInfo(&info->added, &info->updated, &info->removed, option);
}

void CDHome::SetByModifiedInfo(const FieldObjectMap* added, const FieldObjectMap* updated,
                               const proto::List<int64_t>* removed, int32_t option) {
  // Each field in FieldDic gets the whole change set; it is not split by field here. An entered
  // room is not reached this way.
  for (const auto& [key, field] : FieldDic) field->SetByModifiedInfo(added, updated, removed, option);
}

// Copies the figures alone and leaves the room's zones and objects as they are. m_LimitedDeco is
// what CalculateDecoPoint adds for rooms the player is not in.
void CDHome::UpdateRoomDeco(const std::shared_ptr<UserField>& record) {
  if (!record) return;
  auto room = GetRoomInfoByUniqueKey(record->fieldSeq);
  if (!room) return;
  room->m_LimitedDeco = record->decoPoint;
  room->m_TotalDeco = record->originDecoPoint;
  room->m_UseTileCount = record->filledTileCount;
  room->m_Level = record->level;
}

void CDHome::UpdateByFieldEdit(const FieldEditRes& res) {
  if (auto field = GetFieldByUniqueKey(res.fieldSeq)) {
    // The food counts already held win over those in the edit response.
    field->SetByModifiedInfo(res.fieldObjects.get(), IgnoreFoodRemainCount);
    if (res.changeSkin)
      for (const auto& skin : *res.changeSkin)
        if (skin) field->AddSkinItem(*skin);
    // Runs last, once the objects and skins are in place.
    field->UpdateZoneData();
  }
  // Outside the test above, so the room's figures are updated even when its field is not loaded.
  UpdateRoomDeco(res.userField);
}

namespace {
// Callers check that the map is present before calling, as it is dereferenced here without a test.
ZoneRecords ZoneValues(const proto::Map<int32_t, proto::Obj<UserZone>>& zones) {
  ZoneRecords out;
  for (const auto& [key, zone] : *zones)
    if (zone) out.push_back(zone);
  return out;
}
}  // namespace

// A swap can touch the main field and a room, and each half is skipped when its objects are
// missing. Within a half the zones go first, because object records refer to them by number, and
// UpdateZoneData comes last.
void CDHome::UpdateByRoomSwap(const SwapZoneRes& res) {
  if (res.dovrelFieldObjects) {
    if (auto field = GetFieldByUniqueKey(res.dovrelFieldSeq)) {
      if (res.dovrelFieldZones) {
        const ZoneRecords zones = ZoneValues(res.dovrelFieldZones);
        field->SetZoneList(&zones);
      }
      field->SetByModifiedInfo(res.dovrelFieldObjects.get(), IgnoreFoodRemainCount);
      field->UpdateZoneData();
    }
  }
  if (res.roomFieldObjects) {
    // The room's contents are held only while it is the current field; for another room there is
    // nothing to merge into, and just its figures change below.
    if (auto field = CurrentField(); field && field->Field_UniqueKey == res.roomFieldSeq) {
      if (res.roomFieldZones) {
        const ZoneRecords zones = ZoneValues(res.roomFieldZones);
        field->SetZoneList(&zones);
      }
      field->SetByModifiedInfo(res.roomFieldObjects.get(), IgnoreFoodRemainCount);
      field->UpdateZoneData();
    }
  }
  UpdateRoomDeco(res.roomField);
}

void CDHome::UpdateByRoomUpgrade(const FieldUpgradeRes& res) { UpdateRoomDeco(res.upgradedUserField); }

// A response without a zone, or for a field that is not held, changes nothing.
void CDHome::UpdateByOpenZone(const OpenZoneRes& res) {
  if (!res.zone) return;
  if (auto field = GetFieldByUniqueKey(res.zone->fieldSeq)) field->UpdateByOpenZone(res);
}

// The held object is updated in place, so those who share the pointer see the finished farm state.
void CDHome::UpdateByFarmingComplete(const CompleteFarmingObjectRes& res) {
  if (!res.userFieldObject) return;
  if (auto object = GetFieldObjectByFieldObjectUniqueKey(res.userFieldObject->id))
    object->SetByDB(res.userFieldObject, false, 0);
}

// ---- Food and farm slots

std::vector<std::shared_ptr<CDFieldObject>> CDHome::SetFoodInfo(FoodRows* rows, bool isClearAll) {
  // Gathers the objects changed in the fields into one list for the caller; null rows change
  // nothing.
  std::vector<std::shared_ptr<CDFieldObject>> touched;
  if (!rows) return touched;
  for (const auto& [key, field] : FieldDic) {
    auto some = field->SetFoodInfo(rows, isClearAll);
    touched.insert(touched.end(), some.begin(), some.end());
  }
  return touched;
}

std::vector<std::shared_ptr<CDFieldObject>> CDHome::GetAllFoodList() const {
  // Empty plates are included. Callers filter by RemainCount themselves: the password keypad wants
  // foods with portions left, the empty-plate list those with none.
  std::vector<std::shared_ptr<CDFieldObject>> out;
  for (const auto& [key, field] : FieldDic)
    for (const auto& [k, object] : field->FieldObjectDic)
      if (const DBC_ItemData* row = object->ItemData(); row && row->Eatable()) out.push_back(object);
  return out;
}

// A known record is updated in place, so those holding it see the new slot. The first record for
// an object is stored as it is and stays shared with the caller.
void CDHome::SetUserFarmSlotData(const std::shared_ptr<UserFarmSlotData>& record) {
  if (!record) return;
  if (auto* held = UserFarmSlotDataDic.Find(record->userFieldObjectId); held && *held) {
    (*held)->farmSlotId = record->farmSlotId;
    (*held)->farmSlotIndex = record->farmSlotIndex;
    (*held)->slotSize = record->slotSize;
    return;
  }
  UserFarmSlotDataDic.Set(record->userFieldObjectId, record);
}

// Returns the stored record, or makes a starting one from the item's slot table. The made record
// is stored, so the next call for that id returns at the first test.
std::shared_ptr<UserFarmSlotData> CDHome::GetUserFarmSlotDataById(int64_t id) {
  if (const auto* held = UserFarmSlotDataDic.Find(id); held && *held) return *held;
  auto object = GetFieldObjectByFieldObjectUniqueKey(id);
  const DBC_ItemData* row = object ? object->ItemData() : nullptr;
  if (!row || row->FarmSlotId() <= 0) return nullptr;
  const auto* slots = DBC_FarmSlotData::GetAll();
  if (!slots) return nullptr;
  for (const DBC_FarmSlotData* slot : *slots) {
    // The starting slot is the row with SortIndex 1 in the item's own slot group.
    if (!slot || slot->SortIndex() != 1 || slot->FarmSlotId() != row->FarmSlotId()) continue;
    auto record = std::make_shared<UserFarmSlotData>();
    record->userFieldObjectId = id;
    record->farmSlotId = slot->FarmSlotId();
    record->farmSlotIndex = slot->FarmSlotIndex();
    record->slotSize = slot->FarmSlotCnt();
    SetUserFarmSlotData(record);
  }
  // Read back from the store, so the result is null when no table row matched.
  const auto* made = UserFarmSlotDataDic.Find(id);
  return made ? *made : nullptr;
}

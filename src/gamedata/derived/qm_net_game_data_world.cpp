// Fields, zones and farm rows; deco bonus and penalty; NPC affinity; the level table.

#include <algorithm>
#include <climits>

#include "gamedata/derived/derived_support.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/world/deco_penalty.h"
#include "gamedata/world/gf_table.h"
#include "runtime/base/format.h"

namespace Quenmar::GameData {

using namespace derived;

namespace {

// Falls back to the number for a value that has no name, so a log line can still show a farm type
// the enum does not know.
std::string FarmTypeName(Type_FarmType type) {
  const char* name = EnumName(type);
  return name != nullptr ? name : std::to_string(static_cast<int32_t>(type));
}

}  // namespace

// --- fields and zones ---

void QmNetGameData::InitFieldData() {
  // All five containers are emptied together, since the loops below append to them and a repeated
  // load would otherwise mix old and new rows.
  m_DefaultFieldList.clear();
  mFieldIDToZones.Clear();
  m_DefaultZoneList.Clear();
  m_RoomList.clear();
  mFieldOfZoneIDs.Clear();
  for (const DBC_FieldList* field : AllRows<DBC_FieldList>()) {
    if (field->BuyPriceType == Ref_PriceType::DEFAULT) m_DefaultFieldList.push_back(field);
    if (field->FieldType == Type_FieldType::Room) m_RoomList.push_back(field);
  }
  for (const DBC_ZoneList* zone : AllRows<DBC_ZoneList>()) {
    auto& zones = mFieldIDToZones[zone->FieldId()];
    // A zone id repeated within its field is reported and the first row stays in the zone map. The
    // row is not skipped, so the default list and the group lookup below still process it.
    if (!zones.TryAdd(zone->ZoneId(), zone)) {
      DerivedDataClientSeam()->LogError(rt::Format(
          "QmNetGameData.InitFieldData error! duplication zoneID! zoneID = {0}, fieldID = {1}",
          {zone->ZoneId(), zone->FieldId()}));
    }
    if (Contains(zone->BuyPriceTypeArray, Ref_PriceType::DEFAULT))
      m_DefaultZoneList.Add(zone->FieldId(), zone);
    mFieldOfZoneIDs[zone->FieldId()].Set(zone->ZoneGroupId(), zone->ZoneId());
  }
}

// Null means that no zone row names this field. The result points into the map that InitFieldData
// refills, so fetch it again after a reload.
const rt::OrderedMap<int32_t, const DBC_ZoneList*>* QmNetGameData::GetZoneList(
    int32_t fieldID) const {
  return mFieldIDToZones.Find(fieldID);
}

const QmNetGameData::Rows<DBC_ZoneList>* QmNetGameData::GetDefaultZoneList(int32_t fieldID) const {
  return m_DefaultZoneList.Find(fieldID);
}

// Gives -1 both for a field without zones and for a group the field does not have.
int32_t QmNetGameData::GetZoneID(int32_t fieldid, int32_t groupid) const {
  const auto* groups = mFieldOfZoneIDs.Find(fieldid);
  if (groups == nullptr) return -1;
  const int32_t* zoneId = groups->Find(groupid);
  return zoneId != nullptr ? *zoneId : -1;
}

// --- farm rows ---

void QmNetGameData::InitFarmData() {
  ItemID_To_FarmData.Clear();
  GatherFarmType_To_FarmData.Clear();
  for (const DBC_FarmData* farm : AllRows<DBC_FarmData>()) {
    // Hidden rows are left out before indexing, so an item with nothing but hidden farm rows is
    // reported below as having none.
    if (!Shown(*farm)) continue;
    ItemID_To_FarmData[farm->ItemId()].push_back(farm);
    // Only collecting farms are also indexed by gather type. Those lists stay in table order, as
    // the sort below touches just the per-item ones.
    if (farm->FarmType == Type_FarmType::COLLECTTYPE)
      GatherFarmType_To_FarmData[farm->GatherFarmType].push_back(farm);
  }
  for (auto& [itemId, farms] : ItemID_To_FarmData) {
    std::sort(farms.begin(), farms.end(), [](const DBC_FarmData* a, const DBC_FarmData* b) {
      // FarmId settles equal SortIndex values, giving std::sort one definite order for the rows of
      // an item.
      if (a->SortIndex() != b->SortIndex()) return a->SortIndex() < b->SortIndex();
      return a->FarmId() < b->FarmId();
    });
  }

  // Every shown production item must have farm rows of its own farm type; reported, not mended.
  for (const DBC_ItemData* item : AllRows<DBC_ItemData>()) {
    if (!Shown(*item) || item->ItemType != Ref_ItemType::PLACEITEM ||
        item->PlaceType != Type_ItemPlaceType::PRODUCETYPE)
      continue;
    // The check reads through the index built above, so it has to come after that loop.
    const Rows<DBC_FarmData>* farms = GetFarmDatasByItemID(item->ItemId());
    if (farms == nullptr || farms->empty()) {
      DerivedDataClientSeam()->LogError(rt::Format(
          "QmNetGameData.InitFarmData Error !! [ ItemID = {0}, FarmData is zero ]",
          {item->ItemId()}));
      continue;
    }
    const Type_FarmType type = item->FarmType;
    // These farm types may own several rows. Any other type is expected to have exactly one, so
    // two rows for such an item are logged with the count 2.
    const bool manyRows = type == Type_FarmType::ONETOMULTITYPE ||
                          type == Type_FarmType::COLLECTTYPE ||
                          type == Type_FarmType::USEITEMTYPE ||
                          type == Type_FarmType::RESERVETYPE ||
                          type == Type_FarmType::RESERVEUSEITEMTYPE;
    if (!manyRows && farms->size() != 1) {
      DerivedDataClientSeam()->LogError(rt::Format(
          "QmNetGameData.InitFarmData Error !! [ ItemID = {0}, FarmType = {1}, FarmData  count "
          "is {2}. ]",
          {item->ItemId(), FarmTypeName(type), static_cast<int32_t>(farms->size())}));
    }
    // Each row that disagrees with the item is logged separately, so one item can produce several
    // messages. The rows remain in the index regardless.
    for (const DBC_FarmData* farm : *farms) {
      if (farm->FarmType == type) continue;
      DerivedDataClientSeam()->LogError(rt::Format(
          "QmNetGameData.InitFarmData Error !! [ FarmType miss Match !! [ ItemID = {0}, "
          "ItemData.FarmType = {1}, FarmData.FarmType = {2}. ]",
          {item->ItemId(), FarmTypeName(type), FarmTypeName(farm->FarmType)}));
    }
  }
}

const QmNetGameData::Rows<DBC_FarmData>* QmNetGameData::GetFarmDatasByItemID(int32_t itemID) const {
  return ItemID_To_FarmData.Find(itemID);
}

const QmNetGameData::Rows<DBC_FarmData>* QmNetGameData::GetFarmDatasByGatherFarmType(
    Type_GatherFarmType gatherFarmType) const {
  return GatherFarmType_To_FarmData.Find(gatherFarmType);
}

// --- deco bonus and penalty ---

void QmNetGameData::InitDecoData() {
  const auto& rows = AllRows<DBC_DecoBonus>();
  // Sorting is done on a copy of the pointers, which leaves the order of the shared table alone.
  SortedDecoBonus.assign(rows.begin(), rows.end());
  std::stable_sort(SortedDecoBonus.begin(), SortedDecoBonus.end(),
                   [](const DBC_DecoBonus* a, const DBC_DecoBonus* b) {
                     return a->MinDeco() < b->MinDeco();
                   });
  // Starting from the opposite extremes lets the first row set both bounds. With no rows they stay
  // that way, which is why GetDecoBonusRate tests for an empty list before using them.
  MinDecoPoint_ = INT32_MAX;
  MaxDecoPoint_ = INT32_MIN;
  for (const DBC_DecoBonus* row : SortedDecoBonus) {
    MinDecoPoint_ = std::min({MinDecoPoint_, row->MinDeco(), row->MaxDeco()});
    MaxDecoPoint_ = std::max({MaxDecoPoint_, row->MinDeco(), row->MaxDeco()});
  }
  // Where ranges overlap, the row with the lower MinDeco answers. The rates at both ends are
  // stored once here, after the bounds are known.
  auto rateAt = [this](int32_t point) {
    for (const DBC_DecoBonus* row : SortedDecoBonus)
      if (row->MinDeco() <= point && point <= row->MaxDeco()) return row->DecoRate();
    return 0;
  };
  MinDecoPoint_BonusRate_ = rateAt(MinDecoPoint_);
  MaxDecoPoint_BonusRate_ = rateAt(MaxDecoPoint_);
}

// Points beyond either end take the rate of that end. With ranges 0 to 99 at rate 1 and 100 to 199
// at rate 2, -5 gives 1, 150 gives 2 and 500 gives 2. A value falling in a gap between ranges
// gives 0.
int32_t QmNetGameData::GetDecoBonusRate(int32_t currentDeco) const {
  if (SortedDecoBonus.empty()) return 0;
  if (currentDeco <= MinDecoPoint_) return MinDecoPoint_BonusRate_;
  if (currentDeco >= MaxDecoPoint_) return MaxDecoPoint_BonusRate_;
  for (const DBC_DecoBonus* row : SortedDecoBonus)
    if (row->MinDeco() <= currentDeco && currentDeco <= row->MaxDeco()) return row->DecoRate();
  return 0;
}

// The penalty row is looked up by the whole percentage of tiles left empty. With 30 of 40 tiles in
// use, 10 * 100 / 40 gives row 25; fractions are cut off, so 1 empty tile of 300 counts as 0.
int32_t QmNetGameData::GetDecoPenaltyByTileCount(int32_t currentTileCount,
                                                 int32_t totalTileCount) const {
  int32_t rate = 0;
  if (totalTileCount != 0) {
    // A tile count above the total is treated as full, giving 0 empty tiles. The 64-bit type keeps
    // the multiplication by 100 from overflowing.
    const int64_t empty =
        static_cast<int64_t>(totalTileCount) - std::min(currentTileCount, totalTileCount);
    rate = static_cast<int32_t>(empty * 100 / totalTileCount);
  }
  // A negative tile count would yield more than 100 percent, so the rate is held to 0 to 100
  // before the lookup. A total of 0 skips the division and uses row 0.
  rate = std::clamp(rate, 0, 100);
  const DBC_DecoPenalty* row = DBC_DecoPenalty::GetData(rate, true);
  return row != nullptr ? row->DecoPenaltyVaule() : 0;
}

// --- NPC affinity ---

void QmNetGameData::InitGFTable() {
  GFTable.clear();
  for (const DBC_GFTable* row : AllRows<DBC_GFTable>()) {
    // A repeated level is a data error: the first row keeps it.
    GFTable.emplace(row->GFLv(), row->GFExp());
    GF_MAX_EXP = std::max(GF_MAX_EXP, row->GFExp());
  }
}

std::vector<int32_t> QmNetGameData::GetGFTableLevelList() const {
  std::vector<int32_t> levels;
  levels.reserve(GFTable.size());
  for (const auto& [level, exp] : GFTable) levels.push_back(level);
  return levels;
}

// --- user preset and levels ---

const DBC_UserPreset* QmNetGameData::UserPreset() {
  // The row with id 1 is fetched on first use and remembered. If it is not there, the pointer
  // stays null and the next call tries again.
  if (mUserPreset == nullptr) mUserPreset = DBC_UserPreset::GetData(1, true);
  return mUserPreset;
}

// Does its work once. If the table is not available yet, nothing is stored, so a later call can
// still load it.
void QmNetGameData::InitLevelTable() {
  if (mSortedLevelTable != nullptr) return;
  DBC_LevelTable::List* rows = DBC_LevelTable::GetAll();
  if (rows == nullptr) return;
  // This sorts the table's own list in place, not a copy, so everyone who walks that list sees the
  // level order. The member only points at it.
  std::stable_sort(rows->begin(), rows->end(), [](const DBC_LevelTable* a, const DBC_LevelTable* b) {
    return a->UserLevel() < b->UserLevel();
  });
  mSortedLevelTable = rows;
  MaxUserLevel_ = rows->empty() ? 0 : rows->back()->UserLevel();
  MaxUserExp_ = rows->empty() ? 0 : rows->back()->UserExp();
}

const DBC_LevelTable::List* QmNetGameData::SortedLevelTable() {
  InitLevelTable();
  return mSortedLevelTable;
}

// Works out level and experience after a gain, going through the shared instance so that the table
// is loaded and sorted first. levelUpInfo may be null and is written only when a level is gained;
// its reward is added to whatever value it already holds.
void QmNetGameData::GetUserLevelInfoByExp(int64_t prevExp, int32_t addExp, int32_t& resultLevel,
                                          int64_t& resultExp, ResLevelUpInfo* levelUpInfo) {
  QmNetGameData* shared = Get();
  const DBC_LevelTable::List* levels = shared->SortedLevelTable();
  const int64_t newExp = prevExp + addExp;
  // Stored experience stops at the last level's threshold, while the level itself is judged from
  // the unclamped sum.
  resultExp = std::clamp<int64_t>(newExp, 0, std::max<int64_t>(0, shared->MaxUserExp_));
  resultLevel = 0;
  int32_t prevLevel = 0;
  if (levels != nullptr) {
    for (const DBC_LevelTable* row : *levels) {
      // prevLevel is updated before the reward test, so a level already held pays nothing. With
      // thresholds 0, 100 and 250 for levels 1 to 3, going from 50 to 260 keeps prevLevel at 1 and
      // adds the rewards of both level 2 and level 3.
      if (prevExp >= row->UserExp()) prevLevel = row->UserLevel();
      if (newExp >= row->UserExp()) {
        resultLevel = row->UserLevel();
        if (prevLevel != 0 && levelUpInfo != nullptr && prevLevel < row->UserLevel())
          levelUpInfo->LevelUpRewardValue += row->RewCashValue();
      }
    }
  }
  // A previous level of 0 means the old experience reached no row, and then no level-up is
  // reported even if the new level is higher.
  if (prevLevel != 0 && levelUpInfo != nullptr && prevLevel < resultLevel) {
    levelUpInfo->Level = resultLevel;
    levelUpInfo->IsLevelUp = true;
  }
}

void QmNetGameData::GetUserLevelInfoByLevel(int32_t level, int32_t& resultLevel,
                                            int64_t& resultExp) const {
  // MaxUserLevel_ is filled by InitLevelTable, which this method does not call, so the level table
  // must be loaded beforehand. Levels above the maximum give the top level, and one without a row
  // gives 0 experience.
  resultLevel = std::clamp(level, 0, std::max(0, MaxUserLevel_));
  const DBC_LevelTable* row = DBC_LevelTable::GetData(resultLevel, true);
  resultExp = row != nullptr ? row->UserExp() : 0;
}

}  // namespace Quenmar::GameData

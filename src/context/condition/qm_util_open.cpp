/*
 * Collects the contents that a level-up or a zone opening has just made available and returns them
 * as one sorted list without repeated ids. The short FindOpenContents overload reads the current
 * player and hands its level and condition check to the long one. That one scans the item, farm,
 * crafting and zone tables in this order, lets MatchCount decide which rows open, and passes the
 * hits to AddOpenContest, which drops what is already covered. The scan order matters, because an
 * id found first keeps its kind.
 */
#include "context/condition/qm_util_open.h"

#include <algorithm>

#include "context/client_data.h"
#include "context/condition/context_utills.h"
#include "context/level/cd_level_info.h"
#include "context/user/cd_user.h"
#include "foundation/util/qm_util_content.h"
#include "gamedata/items/crafting_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/open_tables.h"
#include "gamedata/world/farm_data.h"
#include "gamedata/world/zone_list.h"

using namespace Quenmar::GameData;

namespace QmUtil {

namespace {

// A table whose GetAll gives null is treated as having no rows. The fallback list is static
// because the function returns a reference, which must outlive the call.
template <typename T>
const typename T::List& Rows() {
  static const typename T::List empty;
  const typename T::List* all = T::GetAll();
  return all != nullptr ? *all : empty;
}

// How many positions of the row open with this kind at this value (each one offers the row).
template <typename Row>
int MatchCount(const Row& row, Ref_OpenType type, int32_t value, const OpenContentPlayer& player,
               bool flag) {
  // Ids and values pair up by position, and the surplus of the longer array is ignored. A position
  // must match in kind and value, but the player check then gets both whole arrays, so one unmet
  // condition elsewhere in the row can reject it. With an empty check function nothing matches.
  int matches = 0;
  const auto& ids = row.OpenDataIdArray;
  const auto& values = row.OpenValueArray;
  for (size_t i = 0; i < ids.size() && i < values.size(); ++i) {
    const DBC_OpenData* open = DBC_OpenData::GetData(ids[i], false);
    if (open == nullptr || open->OpenType() != type || values[i] != value) continue;
    if (player.isCheckOpenCondition && player.isCheckOpenCondition(ids, values, flag)) ++matches;
  }
  return matches;
}

// A farm that is missing or has no products stands for itself, so the caller still gets an id to
// compare.
int32_t FirstProduct(int32_t farmId) {
  const DBC_FarmData* farm = DBC_FarmData::GetData(farmId, false);
  if (farm == nullptr || farm->GetItemIdArray.empty()) return farmId;
  return farm->GetItemIdArray.front();
}

// A row missing from its table sorts with key 0.
int32_t SortKey(const ContentInfo& info) {
  if (info.Type == Ref_OpenContentType::ZONEOPEN) {
    const DBC_ZoneList* zone = DBC_ZoneList::GetData(info.ID, false);
    return zone != nullptr ? zone->SortIndex() : 0;
  }
  const DBC_ItemData* item = DBC_ItemData::GetData(info.ID, false);
  return item != nullptr ? item->SortIndex() : 0;
}

}  // namespace

// Ids are compared without regard to Type. Suppose farm 7 has 30 as its first product: with item
// 30 listed, farm 7 is not added, and with farm 7 listed, a recipe's item 30 is not added.
void AddOpenContest(Ref_OpenContentType Type, int32_t Id, std::vector<ContentInfo>& OpenContents) {
  const int32_t product = Type == Ref_OpenContentType::FARM ? FirstProduct(Id) : Id;
  for (const ContentInfo& info : OpenContents) {
    if (info.ID == Id || info.ID == product) return;
    if (info.Type == Ref_OpenContentType::FARM) {
      const DBC_FarmData* farm = DBC_FarmData::GetData(info.ID, false);
      if (farm != nullptr && !farm->GetItemIdArray.empty() && farm->GetItemIdArray.front() == product)
        return;
    }
  }
  OpenContents.push_back(ContentInfo{Id, Type});
}

void FindOpenContents(const OpenContentPlayer& player, Ref_OpenType OpenType,
                      std::vector<ContentInfo>& OpenContents, int32_t LevelUp, int32_t ZoneID,
                      bool isopenlevel) {
  // Cleared before the level check below, so an early return leaves an empty list and not the
  // previous result.
  OpenContents.clear();
  // Kinds other than USERLEVEL and ZONEOPEN keep -1, so they match just the positions whose value
  // is -1.
  int32_t value = -1;
  if (OpenType == Ref_OpenType::USERLEVEL) value = LevelUp;
  if (OpenType == Ref_OpenType::ZONEOPEN) value = ZoneID;
  // A level other than the player's current one opens nothing: LevelUp 12 for a player at level 13
  // returns an empty list.
  if (OpenType == Ref_OpenType::USERLEVEL && value != player.userLevel) return;

  for (const DBC_ItemData* item : Rows<DBC_ItemData>()) {
    if (!IsDBCShow(item->IsShow(), item->IsTestData())) continue;
    for (int n = MatchCount(*item, OpenType, value, player, isopenlevel); n > 0; --n)
      AddOpenContest(Ref_OpenContentType::ITEM, item->ItemId(), OpenContents);
  }
  for (const DBC_FarmData* farm : Rows<DBC_FarmData>()) {
    if (!IsDBCShow(farm->IsShow(), farm->IsTestData())) continue;
    for (int n = MatchCount(*farm, OpenType, value, player, isopenlevel); n > 0; --n)
      AddOpenContest(Ref_OpenContentType::FARM, farm->FarmId(), OpenContents);
  }
  for (const DBC_CraftingData* craft : Rows<DBC_CraftingData>()) {
    if (!IsDBCShow(craft->IsShow(), craft->IsTestData())) continue;
    if (!IsAvailableByDateTime(craft->StartDate(), craft->EndDate())) continue;
    // The entries carry the ids from the recipe's GetItemIdArray, not an id of the recipe itself.
    for (int n = MatchCount(*craft, OpenType, value, player, isopenlevel); n > 0; --n)
      for (int32_t id : craft->GetItemIdArray)
        AddOpenContest(Ref_OpenContentType::CRAFTING, id, OpenContents);
  }
  for (const DBC_ZoneList* zone : Rows<DBC_ZoneList>()) {
    // Zones skip the show and test-data filter and pass false to the check, whatever isopenlevel
    // says.
    for (int n = MatchCount(*zone, OpenType, value, player, false); n > 0; --n) {
      AddOpenContest(Ref_OpenContentType::ZONEOPEN, zone->ZoneId(), OpenContents);
      // The zone's own item is not listed beside the zone.
      if (zone->ItemId() >= 1) {
        auto own = std::find_if(OpenContents.begin(), OpenContents.end(),
                                [&](const ContentInfo& c) { return c.ID == zone->ItemId(); });
        if (own != OpenContents.end()) OpenContents.erase(own);
      }
    }
  }
  // The sort is stable, so entries with equal keys stay in scan order: items, farms, recipes,
  // zones.
  std::stable_sort(OpenContents.begin(), OpenContents.end(),
                   [](const ContentInfo& a, const ContentInfo& b) { return SortKey(a) < SortKey(b); });
}

void FindOpenContents(Ref_OpenType OpenType, std::vector<ContentInfo>& OpenContents,
                      int32_t LevelUp, int32_t ZoneID, bool isopenlevel) {
  OpenContents.clear();
  CDUser* user = ClientData::MyUser();
  if (user == nullptr || user->LevelInfo == nullptr) return;
  OpenContentPlayer player;
  player.userLevel = user->LevelInfo->UserLevel();
  player.isCheckOpenCondition = [](const std::vector<int32_t>& ids,
                                   const std::vector<int32_t>& values, bool flag) {
    return ContextUtills::IsCheckOpenCondition(ids, values, nullptr, flag);
  };
  FindOpenContents(player, OpenType, OpenContents, LevelUp, ZoneID, isopenlevel);
}

}  // namespace QmUtil

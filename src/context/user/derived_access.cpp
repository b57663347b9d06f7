#include "context/user/derived_access.h"

#include <algorithm>

#include "gamedata/items/expand_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/item_type_tables.h"
#include "gamedata/items/preset_tables.h"
#include "gamedata/world/deco_bonus.h"
#include "gamedata/world/deco_rules.h"

using namespace Quenmar::GameData;

namespace QmDerivedAccess {

std::vector<const DBC_LimitShareGroup*> GetLimitShareDatas(int32_t lsgId) {
  std::vector<const DBC_LimitShareGroup*> rows;
  if (lsgId == 0) return rows;
  if (const auto* all = DBC_LimitShareGroup::GetAll())
    for (const DBC_LimitShareGroup* row : *all)
      if (row->LsgId() == lsgId && row->IsShow()) rows.push_back(row);
  return rows;
}

const DBC_LimitShareGroup* GetLimitShareGroupData(int32_t lsgId, int32_t itemId) {
  for (const DBC_LimitShareGroup* row : GetLimitShareDatas(lsgId))
    if (row->LsgItemId() == itemId) return row;
  return nullptr;
}

int32_t GetLimitShareGroupCount(int32_t lsgId, int32_t itemId) {
  const DBC_LimitShareGroup* row = GetLimitShareGroupData(lsgId, itemId);
  return row ? row->LsgLimitCnt() : 1;
}

int32_t UserPresetDecoPoint() {
  const auto* all = DBC_UserPreset::GetAll();
  return all && !all->empty() ? all->front()->DecoPoint() : 0;
}

int32_t GetDecoBonusRate(int32_t currentDeco) {
  const auto* rows = DBC_DecoBonus::GetAll();
  if (!rows || rows->empty()) return 0;
  const QmDecoBonusScale scale(*rows);
  return scale.RateOf(std::clamp(currentDeco, scale.MinBound(), scale.MaxBound()));
}

bool IsNextInventoryExpandData(int32_t currentExpandId) {
  const auto* rows = DBC_InventoryExpandData::GetAll();
  return rows && currentExpandId + 1 <= static_cast<int32_t>(rows->size()) - 1;
}

bool IsNextDressRoomExpandData(int32_t currentExpandId) {
  const auto* rows = DBC_DressroomExpandData::GetAll();
  return rows && currentExpandId + 1 <= static_cast<int32_t>(rows->size()) - 1;
}

int32_t GetNextGradeItemID(int32_t itemGroupId, int32_t itemGrade) {
  const auto* rows = DBC_GroupItemData::GetAll();
  if (!rows) return -1;
  bool groupSeen = false;
  for (const DBC_GroupItemData* row : *rows) {
    if (row->ItemGroupId() != itemGroupId) continue;
    groupSeen = true;
    if (row->Grade() != itemGrade) continue;
    const DBC_ItemData* item = DBC_ItemData::GetData(row->ItemId(), false);
    return item && item->IsShow() ? row->ItemId() : 0;
  }
  return groupSeen ? 0 : -1;
}

bool IsAddItemByTap(int32_t tab, const DBC_ItemData* item) {
  if (!item || !item->IsTrade() || !item->IsShow() || item->IsTestData()) return false;
  switch (tab) {
    case 0:
      return item->InvenTapType == Type_InvenTapType::MATERIALTAP &&
             item->ItemType == Ref_ItemType::MATERIALITEM;
    case 1:
      return item->InvenTapType == Type_InvenTapType::USETAP;
    case 2:
      return item->InvenTapType == Type_InvenTapType::PLACETAP &&
             item->ItemType == Ref_ItemType::PLACEITEM;
    case 3:
      return item->ItemType == Ref_ItemType::CLOTHITEM;
    default:
      return false;
  }
}

}  // namespace QmDerivedAccess

/*
 * Passes game-data queries on to QmNetGameData and adapts the answers to the types its callers
 * use; no state is kept here. Absent data is softened in two places: a group without rows becomes
 * an empty vector, and a missing user preset counts as 0 deco points. The single-row lookup hands
 * its pointer on unchanged.
 */
#include "context/user/derived_access.h"

#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/preset_tables.h"

using namespace Quenmar::GameData;

namespace QmDerivedAccess {

std::vector<const DBC_LimitShareGroup*> GetLimitShareDatas(int32_t lsgId) {
  const auto* rows = QmNetGameData::Get()->GetLimitShareDatas(lsgId);
  // Copies the list but not the rows it points to, so a caller may reorder its own list without
  // touching the shared one.
  return rows ? *rows : std::vector<const DBC_LimitShareGroup*>{};
}

const DBC_LimitShareGroup* GetLimitShareGroupData(int32_t lsgId, int32_t itemId) {
  return QmNetGameData::Get()->GetLimitShareGroupData(lsgId, itemId);
}

int32_t GetLimitShareGroupCount(int32_t lsgId, int32_t itemId) {
  return QmNetGameData::Get()->GetLimitShareGroupCount(lsgId, itemId);
}

int32_t UserPresetDecoPoint() {
  const DBC_UserPreset* preset = QmNetGameData::Get()->UserPreset();
  return preset ? preset->DecoPoint() : 0;
}

int32_t GetDecoBonusRate(int32_t currentDeco) { return QmNetGameData::Get()->GetDecoBonusRate(currentDeco); }

bool IsNextInventoryExpandData(int32_t id) { return QmNetGameData::Get()->IsNextInventoryExpandData(id); }

bool IsNextDressRoomExpandData(int32_t id) { return QmNetGameData::Get()->IsNextDressRoomExpandData(id); }

int32_t GetNextGradeItemID(int32_t itemGroupId, int32_t itemGrade) {
  return QmNetGameData::Get()->GetNextGradeItemID(itemGroupId, itemGrade);
}

bool IsAddItemByTap(int32_t tab, const DBC_ItemData* item) {
  return QmNetGameData::IsAddItemByTap(static_cast<Ref_ItemType>(tab), item);
}

}  // namespace QmDerivedAccess

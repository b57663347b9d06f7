#include "gamedata/world/npc_ai_data_group.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

// The columns' descriptions, kept with the table for tools that list them.
constexpr DBC_ColumnDescription kNPCAIDataGroupDescriptions[] = {
    {"AIGroupId", "AI 그룹 ID"},
    {"AITargetType", "AI 대상 종류"},
    {"NPCId", "NPC ID"},
    {"NpcGFMinLv", "최소 호감도 레벨"},
    {"NpcGFMaxLv", "최대 호감도 레벨"},
    {"AICondition_ZoneOpenList", "조건: 열린 존 목록"},
    {"NPCAIDataId_List", "AI 데이터 ID 목록"},
};

QM_DBC_DEFINE_TABLE(NPCAIDataGroup, AIGroupId, QM_DBC_COLUMNS_NPCAIDataGroup, .descriptions = kNPCAIDataGroupDescriptions)

}  // namespace Quenmar::GameData

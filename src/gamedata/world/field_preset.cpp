#include "gamedata/world/field_preset.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

// The columns' descriptions, kept with the table for tools that list them.
constexpr DBC_ColumnDescription kFieldPresetDescriptions[] = {
    {"FieldId", "필드 ID"},
    {"ZoneId", "존 ID"},
    {"CreateIndex", "생성 순번"},
    {"ParentIndex", "부모 생성 순번"},
    {"ItemId", "배치 아이템 ID"},
    {"IsFlip", "좌우 반전 여부"},
    {"TileCoordX", "타일 좌표 X"},
    {"TileCoordY", "타일 좌표 Y"},
};

QM_DBC_DEFINE_TABLE(FieldPreset, FieldId, QM_DBC_COLUMNS_FieldPreset, .descriptions = kFieldPresetDescriptions)

}  // namespace Quenmar::GameData

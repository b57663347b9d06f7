#include "gamedata/world/zone_area_info.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

// The columns' descriptions, kept with the table for tools that list them.
constexpr DBC_ColumnDescription kZoneAreaInfoDescriptions[] = {
    {"ZoneId", "존 ID"},
    {"AreaId", "영역 ID"},
    {"AreaKind", "영역 종류"},
    {"IsWall", "벽 여부"},
    {"StartX", "시작 타일 X"},
    {"StartY", "시작 타일 Y"},
    {"EndX", "끝 타일 X"},
    {"EndY", "끝 타일 Y"},
    {"PlaceableTileCount", "배치 가능 타일 수"},
};

QM_DBC_DEFINE_TABLE(ZoneAreaInfo, ZoneId, QM_DBC_COLUMNS_ZoneAreaInfo, .descriptions = kZoneAreaInfoDescriptions)

}  // namespace Quenmar::GameData

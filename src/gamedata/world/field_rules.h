#pragma once
// Rules the field rows are written for: gathering spot limits by level, arrival tiles of a move
// between fields, and the plaza and guild square fields.

#include <cstdint>
#include <optional>

#include "gamedata/world/field_collect_data.h"
#include "gamedata/world/field_list.h"
#include "gamedata/world/field_spawn_tile_coord.h"
#include "gamedata/world/world_draw.h"

namespace Quenmar::GameData {

// The LimitCnt entry at the last position whose LimitCntLevel entry is at most the level and
// which LimitCnt still has; 0 when there is none.
int32_t QmFieldCollectLimit(const DBC_FieldCollectData& row, int32_t userLevel);

struct QmTile {
  int32_t x = 0, y = 0;
  bool operator==(const QmTile&) const = default;
};

// One of the rows from fromFieldId to toFieldId drawn uniformly, then a tile drawn uniformly in
// its rectangle (x from StartPosTileX up to but not including StartPosTileX + StartPosWidth, y
// alike). None without such a row. A width or height of 0 or below is logged and gives the
// rectangle's start on that axis.
std::optional<QmTile> QmPickArrivalTile(const DBC_FieldSpawnTileCoord::List& rows,
                                        int32_t fromFieldId, int32_t toFieldId,
                                        const QmDraw& draw);

// The FieldId of the first row, in table order, of the kind with isFirstSquare set (the plaza
// for Square, the guild square for Association); none without one.
std::optional<int32_t> QmFirstSquareFieldId(const DBC_FieldList::List& fields,
                                            Type_FieldType kind);

}  // namespace Quenmar::GameData

/*
 * Answers questions about fields from table rows that the caller passes in: a gathering limit, an
 * arrival tile and the first square of a kind. Nothing is stored between calls, and the arrival
 * tile depends on the caller's draw.
 */
#include "gamedata/world/field_rules.h"

#include <string>
#include <vector>

#include "gamedata/framework/dbc_reader.h"

namespace Quenmar::GameData {

// The last matching position wins, not the highest level, so LimitCntLevel should ascend. With
// levels 1, 10, 20 and limits 3, 5, 8, a level 15 player gets 5; a player below level 1 gets 0.
int32_t QmFieldCollectLimit(const DBC_FieldCollectData& row, int32_t userLevel) {
  int32_t limit = 0;
  size_t pairs = std::min(row.LimitCntLevelArray.size(), row.LimitCntArray.size());
  for (size_t i = 0; i < pairs; ++i)
    if (row.LimitCntLevelArray[i] <= userLevel) limit = row.LimitCntArray[i];
  return limit;
}

namespace {

// Picks one coordinate of the rectangle; a start of 5 and a length of 3 give 5, 6 or 7. The axis
// name and spawn index serve only the log message.
int32_t DrawAlong(int32_t start, int32_t length, const QmDraw& draw, const char* axis,
                  int32_t spawnIndex) {
  if (length <= 0) {
    DBC_Log(std::string("QmPickArrivalTile: spawn ") + std::to_string(spawnIndex) + " has " +
            axis + " " + std::to_string(length) + ", its start is taken");
    return start;
  }
  return start + QmDrawIndex(draw, length);
}

}  // namespace

std::optional<QmTile> QmPickArrivalTile(const DBC_FieldSpawnTileCoord::List& rows,
                                        int32_t fromFieldId, int32_t toFieldId,
                                        const QmDraw& draw) {
  std::vector<const DBC_FieldSpawnTileCoord*> fits;
  // Collects the matching rows first, because the draw needs their count.
  for (const DBC_FieldSpawnTileCoord* row : rows)
    if (row != nullptr && row->FromFieldId() == fromFieldId && row->ToFieldId() == toFieldId)
      fits.push_back(row);
  if (fits.empty()) return std::nullopt;
  // The row is drawn before the tile, so a 1x1 rectangle is as likely as a 10x10 one; the area
  // does not weigh in. The list is not empty here, so the range is at least 1.
  const DBC_FieldSpawnTileCoord* row =
      fits[QmDrawIndex(draw, static_cast<int32_t>(fits.size()))];
  QmTile tile;
  // The x draw comes before the y draw, and an axis without length uses no draw. Changing this
  // order changes the tile that a given sequence of draws produces.
  tile.x = DrawAlong(row->StartPosTileX(), row->StartPosWidth(), draw, "width", row->SpawnIndex());
  tile.y =
      DrawAlong(row->StartPosTileY(), row->StartPosHeight(), draw, "height", row->SpawnIndex());
  return tile;
}

// Takes the first match and does not report further ones, so the order of the rows passed in
// matters.
std::optional<int32_t> QmFirstSquareFieldId(const DBC_FieldList::List& fields,
                                            Type_FieldType kind) {
  for (const DBC_FieldList* field : fields)
    if (field != nullptr && field->FieldType == kind && field->isFirstSquare())
      return field->FieldId();
  return std::nullopt;
}

}  // namespace Quenmar::GameData

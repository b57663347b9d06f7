/*
 * Hands out the routine that draws a zone's grid, or nullopt when there is no grid maker.
 */
#include "field/placement/qm_room_zone_grid_task.h"

#include "field/placement/qm_room_grid_maker.h"

std::optional<rt::Routine> QmRoomZoneGridTask(int32_t zoneId) {
  QmRoomGridMaker* grids = QmRoomGridMaker::instance();
  if (!grids) return std::nullopt;
  return QmRoomGridMaker::CreateGridTask(rt::Ref<QmRoomGridMaker>(grids), zoneId);
}

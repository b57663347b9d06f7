#pragma once
// What a character's move tells others: the failure marker at a refused target, the other
// players of the plaza and guild square (the path walked, a shared spot left), and the player's
// pet that walks beside its owner there. Each waits for the subsystem that fills it.

#include <cstdint>
#include <optional>

#include "context/field/qm_field_world.h"
#include "field/grid/qm_field_path_finder.h"
#include "field/grid/tile_coord.h"
#include "runtime/base/seam.h"
#include "runtime/engine/math/vector3.h"

// The marker where the player's own character cannot go.
class IQmMoveFailureMarker {
 public:
  virtual ~IQmMoveFailureMarker() = default;
  virtual void ShowFailure(rt::Vector3 worldPos) = 0;
};
rt::Seam<IQmMoveFailureMarker>& MoveFailureMarkerSeam();

// The shared spaces' move messages for the player's own character.
class IQmSharedSpaceMoves {
 public:
  virtual ~IQmSharedSpaceMoves() = default;
  // The character left the shared spot of that index.
  virtual void SendActionCheckOut(FieldType field, int32_t spotIndex) = 0;
  // The character walks the path to the target; the pet walks its own path when it has one.
  virtual void SendActionMove(FieldType field, TileCoord target, const QmSegmentMap& path,
                              const std::optional<QmSegmentMap>& petPath) = 0;
};
rt::Seam<IQmSharedSpaceMoves>& SharedSpaceMovesSeam();

// The player's pet in the shared spaces.
class IQmMyPetSquareMoves {
 public:
  virtual ~IQmMyPetSquareMoves() = default;
  // The pet plans its path beside its owner's target; none without a pet controller.
  virtual std::optional<QmSegmentMap> MoveOnSquare(TileCoord target) = 0;
};
rt::Seam<IQmMyPetSquareMoves>& MyPetSquareMovesSeam();

#include "characters/movement/qm_move_services.h"

#include <memory>

namespace {

class NoFailureMarker : public IQmMoveFailureMarker {
 public:
  void ShowFailure(rt::Vector3) override {}
};

class NoSharedSpaceMoves : public IQmSharedSpaceMoves {
 public:
  void SendActionCheckOut(FieldType, int32_t) override {}
  void SendActionMove(FieldType, TileCoord, const QmSegmentMap&, const std::optional<QmSegmentMap>&) override {}
};

class NoPetSquareMoves : public IQmMyPetSquareMoves {
 public:
  // No path is also the answer for a player without a pet controller, so callers need no extra
  // case.
  std::optional<QmSegmentMap> MoveOnSquare(TileCoord) override { return std::nullopt; }
};

}  // namespace

rt::Seam<IQmMoveFailureMarker>& MoveFailureMarkerSeam() {
  // A function-local static is built on the first call, so the seam can be used during another
  // file's static initialisation.
  static rt::Seam<IQmMoveFailureMarker> seam(
      "IQmMoveFailureMarker", "",
      []() -> std::shared_ptr<IQmMoveFailureMarker> { return std::make_shared<NoFailureMarker>(); });
  return seam;
}
RT_SEAM_AT_START(MoveFailureMarkerSeam);

rt::Seam<IQmSharedSpaceMoves>& SharedSpaceMovesSeam() {
  static rt::Seam<IQmSharedSpaceMoves> seam(
      "IQmSharedSpaceMoves", "",
      []() -> std::shared_ptr<IQmSharedSpaceMoves> { return std::make_shared<NoSharedSpaceMoves>(); });
  return seam;
}
RT_SEAM_AT_START(SharedSpaceMovesSeam);

rt::Seam<IQmMyPetSquareMoves>& MyPetSquareMovesSeam() {
  static rt::Seam<IQmMyPetSquareMoves> seam(
      "IQmMyPetSquareMoves", "",
      []() -> std::shared_ptr<IQmMyPetSquareMoves> { return std::make_shared<NoPetSquareMoves>(); });
  return seam;
}
RT_SEAM_AT_START(MyPetSquareMovesSeam);

/*
 * Answers field taps by steering character handlers. The tap manager gets an object of the class
 * below from the factory at the end. MoveRoomChar sends the player's avatar off and returns the
 * move's result bits, and FollowTap reads those bits to decide whether company comes along.
 * Handlers are looked up anew on each call, so nothing is kept between taps.
 */
#include "characters/movement/qm_character_tap_answers.h"

#include "characters/handler/qm_object_handler.h"
#include "characters/movement/qm_character_movement.h"
#include "characters/movement/qm_move_services.h"
#include "characters/qm_characters.h"
#include "context/field/qm_field_world.h"
#include "field/grid/qm_field_tile_mgr.h"

namespace {

// The visited friend waits this long before following.
constexpr float kFriendFollowDelay = 1.0f;

class CharacterTapAnswers final : public IQmFieldTapAnswers {
 public:
  bool HasRoomChar() const override { return QmObjectHandler::UniqueRoomCharHandler() != nullptr; }
  int32_t MoveRoomChar(TileCoord floorTile) override {
    QmObjectHandler* mine = QmObjectHandler::UniqueRoomCharHandler();
    return mine ? mine->Movement().Move(floorTile, nullptr, 0) : 0;
  }
  void FollowTap(TileCoord floorTile, int32_t moveResult) override {
    // Only a walk along a path draws followers: 2 or 18 (path plus spot action) passes, while 4 (a
    // jump), 8 (failed) and 0 stop here.
    if (!(moveResult & QmCharacterMovement::MoveByPath)) return;
    if (!FieldWorldSeam().Get().IsFriendHome()) {
      SummonNpcFollowSeam().Get()(floorTile);
      return;
    }
    QmObjectHandler* host = QmObjectHandler::UniqueRoomFriendHandler();
    QmObjectChar* body = host ? host->CharObj() : nullptr;
    QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
    if (!body || !mgr) return;
    TileCoord near;
    // The friend aims for a walkable tile near the tapped one, and stays put when none is found.
    if (mgr->GetNearWalkableTileCoord(eQmWalkableKind::CharObject, floorTile, body->MyCoord(), 3, 30, near, 0))
      host->Movement().Move(near, nullptr, kFriendFollowDelay);
  }
  void ShowMoveFail(rt::Vector3 worldPos) override { MoveFailureMarkerSeam()->ShowFailure(worldPos); }
};

}  // namespace

rt::Seam<QmSummonNpcFollow>& SummonNpcFollowSeam() {
  static rt::Seam<QmSummonNpcFollow> seam("QmSummonNpcFollow", "",
                                          []() -> std::shared_ptr<QmSummonNpcFollow> {
                                            return std::make_shared<QmSummonNpcFollow>([](TileCoord) {});
                                          });
  return seam;
}
RT_SEAM_AT_START(SummonNpcFollowSeam);

std::shared_ptr<IQmFieldTapAnswers> MakeCharacterTapAnswers() { return std::make_shared<CharacterTapAnswers>(); }

#include "characters/actions/qm_field_room_out_spots.h"

#include "characters/actions/qm_character_field_actions.h"
#include "characters/actions/qm_spot_link.h"
#include "field/spots/qm_field_action_ctrl.h"

namespace {

// The room's exits are the field's registered room-out spots, as the characters see them.
class FieldRoomOutSpots final : public IQmRoomOutSpots {
 public:
  std::shared_ptr<IQmCharacterActionSpot> RoomOut(eActionType kind) const override {
    return QmCharacterSpotOf(QmFieldActionCtrl::RoomOutSpot(static_cast<QmFieldActionCtrl::eActionType>(kind)));
  }
};

}  // namespace

std::shared_ptr<IQmRoomOutSpots> MakeQmFieldRoomOutSpots() { return std::make_shared<FieldRoomOutSpots>(); }

#include "flow/wiring/qm_client_wiring.h"

#include "field/depth/qm_field_depth_trigger.h"
#include "field/objects/qm_indicator_char_move.h"
#include "foundation/util/qm_game_layers.h"

void QmWireFieldWorld() {
  // The layer and sorting-layer names every field drawable and ray mask is looked up by.
  RegisterGameLayers();
  // The own character's walks show and hide the move marker manager's markers.
  MoveMarkerSeam().Install(QmIndicatorCharMoveMgr::AsMoveMarker());
}

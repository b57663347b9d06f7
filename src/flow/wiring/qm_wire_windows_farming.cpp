// The farming, pet and expedition windows' installs: what the field, the rows and the requests
// ask of these windows.

#include "flow/wiring/qm_client_wiring.h"
#include "requests/qm_request_farming_select.h"
#include "requests/qm_request_food.h"
#include "requests/qm_request_plates.h"
#include "requests/qm_request_reserved_farming.h"
#include "field/placement/qm_placed_object_taps.h"
#include "ui/windows/farming_pets_expeditions/qm_farming_window_ports.h"
#include "ui/windows/farming_pets_expeditions/qm_pet_taming_ports.h"

void QmWireWindowsFarming() {
  // The catch results: the caught pet shown, its rows redrawn, the main menu's waiting pet.
  // The taming scene: the spot's background.
  InstallPetTamingCutScene();
}

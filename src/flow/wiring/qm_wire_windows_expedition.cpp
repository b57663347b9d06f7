// The expedition windows' installs: what the pet and crew rows, the pet replies, the voyage
// window and the main menu ask of these windows. The layered ones wrap the install before them.

#include "context/expedition/cd_expedition.h"
#include "flow/wiring/qm_client_wiring.h"
#include "ui/windows/farming_pets_expeditions/qm_pet_window_ports.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_ports.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_voyage.h"
#include "ui/windows/qm_ui_window_main_menu.h"

void QmWireWindowsExpedition() {
  MainMenuAirBalloonSeam().Install(MakeAirBalloonMenuButton());
  VoyagePopupsSeam().Install(MakeVoyagePopups());
  InstallAirBalloonPetTooltip();
}

// The home edit windows' installs: the list rows and the placement search reach the edit bar
// and its buttons through these.

#include "flow/wiring/qm_client_wiring.h"
#include "context/inventory/cd_perfume.h"
#include "field/objects/qm_util_placement.h"
#include "field/placement/qm_placement_search_field.h"
#include "ui/slots/ports/qm_slot_edit_windows_port.h"
#include "ui/windows/home_edit/qm_home_edit_item_windows.h"
#include "ui/windows/home_edit/qm_home_edit_item_windows_answers.h"
#include "ui/windows/home_edit/qm_room_top_perfume_answers.h"
#include "ui/windows/home_edit/qm_slot_skin_edit_answers.h"
#include "ui/windows/home_edit/qm_ui_window_room_top.h"

void QmWireWindowsHomeEdit() {
  HomeEditItemWindowsSeam().Install(MakeQmHomeEditItemWindows());
  SlotSkinEditSeam().Install(MakeQmSlotSkinEdit());
  PlacementSearchFieldSeam().Install(MakeQmPlacementSearchField());
  RoomTopPerfumeWindowsSeam().Install(MakeQmRoomTopPerfumeWindows());
}

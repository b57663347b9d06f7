// The dress room's installs: its equip slots, rows and avatar answers.

#include "flow/wiring/qm_client_wiring.h"
#include "ui_base/kit/qm_ui_drag_drop_item.h"
#include "ui/windows/dress_room/qm_dress_room_ports.h"

void QmWireWindowsDressRoom() {
  UIDressRoomSeam().Install(MakeDressRoomEquipSlots());
}

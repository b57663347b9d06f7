#pragma once
// The field's edit session asks the edit bar, its ring of buttons and the hold gauge
// (field/placement/qm_room_edit_windows.h).

#include <memory>

class IQmRoomEditWindows;

std::shared_ptr<IQmRoomEditWindows> MakeQmRoomEditWindows();

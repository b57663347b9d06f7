#pragma once
// The home top bar's perfume slots open the perfume removal window (qm_ui_window_room_top.h).

#include <memory>

class IQmRoomTopPerfumeWindows;

std::shared_ptr<IQmRoomTopPerfumeWindows> MakeQmRoomTopPerfumeWindows();

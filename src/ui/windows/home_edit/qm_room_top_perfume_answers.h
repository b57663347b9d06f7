#pragma once
// The home top bar's perfume: its slots open the perfume removal window
// (qm_ui_window_room_top.h), and the perfume context's notices land on it
// (context/inventory/cd_perfume.h).

#include <memory>

class IQmPerfumeNotices;
class IQmRoomTopPerfumeWindows;

std::shared_ptr<IQmRoomTopPerfumeWindows> MakeQmRoomTopPerfumeWindows();
std::shared_ptr<IQmPerfumeNotices> MakeQmPerfumeNotices();

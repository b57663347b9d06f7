#pragma once
// The item info window's answers to the rows and the requests: a row's where-to-get button
// shows the item's sources (qm_ui_window_item_farming_bottom_list.h), and the food code asks
// whether the window shows (requests/qm_request_food_password.h).

#include <cstdint>
#include <functional>

#include "requests/qm_request_food_password.h"

std::function<void(int32_t itemId)> MakeQmShowWhereToGetItem();
QmItemInfoShown MakeQmItemInfoShown();

#pragma once
// What the voyage window and the main menu ask of the expedition windows of this folder.

#include <functional>
#include <memory>

#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_air_balloon.h"

class IQmVoyagePopups;

// The voyage window's count-reward and badge lists and its avatar tooltip.
std::shared_ptr<IQmVoyagePopups> MakeVoyagePopups();
// The main menu's air-balloon button: the season record, whose reply opens the window.
std::function<void()> MakeAirBalloonMenuButton();

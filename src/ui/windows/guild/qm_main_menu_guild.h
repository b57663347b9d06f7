#pragma once
// The main menu's guild buttons (qm_ui_window_main_menu.h): the lounge entered, and the
// guild requests.

#include <memory>

class IQmMainMenuGuild;

std::shared_ptr<IQmMainMenuGuild> MakeQmMainMenuGuild();

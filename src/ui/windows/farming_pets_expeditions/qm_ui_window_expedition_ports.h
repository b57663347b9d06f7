#pragma once
// What the expedition contexts, replies, rows and pet replies ask of the expedition windows of
// this folder. Each answer wraps the install it replaces and passes on what these windows do not
// answer.

#include <functional>
#include <memory>

#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_air_balloon.h"

class IQmExpeditionReplyWindows;
class IQmVoyagePopups;

std::shared_ptr<IQmExpeditionReplyWindows> MakeExpeditionReplyWindows(std::shared_ptr<IQmExpeditionReplyWindows> previous);
// A fed or renamed pet redrawn in the air-balloon list.
// The voyage window's count-reward and badge lists and its avatar tooltip.
std::shared_ptr<IQmVoyagePopups> MakeVoyagePopups();
// The main menu's air-balloon button: the season record, whose reply opens the window.
std::function<void()> MakeAirBalloonMenuButton();

#pragma once
// What the taming scene answers: the taming spot's action (the food list, or the catch result
// of a pet still waiting), the chat lines of the plaza and guild lounge while the catch game
// shows, the spot's background, and the pet mode that opens the pet house. Each is laid over
// the install before it, which keeps every other answer.

#include <memory>

class IQmSpaceWindows;

std::shared_ptr<IQmSpaceWindows> MakePetTamingSpaceWindows(std::shared_ptr<IQmSpaceWindows> previous);
// Fills the taming spot's background seam (the cut scene takes the spot's picture).
void InstallPetTamingCutScene();

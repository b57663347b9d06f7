#pragma once
// Developer runs: a tap on a placed object without a touch screen (the released touch the input
// manager would hand it), and the home menu's plaza button.

#include <cstdint>
#include <string>

// Taps the first placed object of the item in the current field. False, with why, when there is
// none or the object did not take the tap.
bool QmDevTapPlacedObject(int32_t itemId, std::string* error);

// Joins the plaza as the home menu's plaza button does. False, with why, when nothing answers
// the button.
bool QmDevJoinPlaza(std::string* error);

#pragma once
// What the achievement requests and the login bonus ask of the progression windows: the
// complete popup and the monthly login bonus. The wiring installs these.

#include <cstdint>
#include <functional>

// The complete popup a claim opens.
std::function<void(int32_t)> MakeQmAchieveCompletePopup();
// The monthly login bonus window for the monthly record's result, when there is one.
std::function<void()> MakeQmShowMonthLoginBonus();

#pragma once
// What the achievement requests and the benefit replies ask of the progression windows: the
// complete popup, the welcome event's claim reply and the monthly login bonus. The wiring
// installs these.

#include <cstdint>
#include <functional>
#include <memory>

class IQmBenefitWindows;

// The complete popup a claim opens.
std::function<void(int32_t)> MakeQmAchieveCompletePopup();
// The welcome event's claim reply (over the benefit answers installed before it: the post box,
// gift and M-point windows').
std::shared_ptr<IQmBenefitWindows> MakeQmWelcomeEventReplies(std::shared_ptr<IQmBenefitWindows> below);
// The monthly login bonus window for the monthly record's result, when there is one.
std::function<void()> MakeQmShowMonthLoginBonus();

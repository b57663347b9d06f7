#pragma once
// What the daily bonus's re-check after a daily reset waits for, as the flow gives it: the end of
// each window batch, the game status, and the login-bonus step queued next on the main task group.

#include <memory>

class IQmLoginBonusScreens;

std::shared_ptr<IQmLoginBonusScreens> MakeQmLoginBonusScreens();

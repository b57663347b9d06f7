#pragma once
// The options window's sides (qm_ui_window_game_option.h): the platform's views, notifications
// and push topics, and the profile's picture and gift policy.

#include <memory>

class IQmGameOptionPlatform;
class IQmGameOptionProfile;

std::shared_ptr<IQmGameOptionPlatform> MakeQmGameOptionPlatform();
std::shared_ptr<IQmGameOptionProfile> MakeQmGameOptionProfile();

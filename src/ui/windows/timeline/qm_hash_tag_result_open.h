#pragma once
// A tapped hash tag in a list opens the timeline's hash tag results
// (ui_base/kit/qm_ui_list_view.h).

#include <functional>
#include <string>

std::function<void(const std::string& tag)> MakeQmOpenHashTagResult();

#pragma once
// A cheat handler's text goes to the cheat console's request
// (ui_base/framework/handlers/qm_ui_widget_handlers.h; a development-build feature only).

#include <functional>
#include <string>

std::function<void(const std::string&)> MakeQmCheatConsoleCommand();

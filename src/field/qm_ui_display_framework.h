#pragma once
// What the widget kit's displays ask of the window framework
// (ui_base/kit/displays/qm_ui_display_ports.h). The kit and the framework stand beside each
// other; this is the lowest layer that sees both.

#include <memory>

class IQmUIDisplayFramework;

std::shared_ptr<IQmUIDisplayFramework> MakeQmUIDisplayFramework();

#pragma once
// The long-press timer of the widget handlers is the registry's hold timer.

#include <memory>

class IQmUIHoldTimer;

std::shared_ptr<IQmUIHoldTimer> MakeQmRegistryHoldTimer();

#pragma once
// The memory overlay's late-update switch (foundation/debug/qm_debug_overlay.h) is the
// skeleton renderer's own; the lowest layer that sees both.

#include <memory>

class IQmLateUpdateLimit;

std::shared_ptr<IQmLateUpdateLimit> MakeQmSkeletonLateUpdateLimit();

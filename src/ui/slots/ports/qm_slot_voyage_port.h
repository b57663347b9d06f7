#pragma once
// What the voyage crew rows ask of the voyage windows: the buff tooltip listing the names of an
// avatar's buff items beside the row (tooltip option bits, centre pivot). Its window installs
// it; until then the buff button shows nothing.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/base/seam.h"

namespace rt {
class Transform;
}

using QmSlotVoyageBuffTooltip =
    std::function<void(rt::Transform* follow, int32_t options, const std::vector<std::string>& buffNames)>;
rt::Seam<QmSlotVoyageBuffTooltip>& SlotVoyageBuffTooltipSeam();

#pragma once
// Crafting balloons read the craft kind of each action spot of the placed object.

#include <vector>

#include "field_overlay/qm_home_balloon_sources.h"

namespace rt {
class Object;
}

std::vector<QmBalloonCraftSpot> QmFieldObjectCraftSpots(rt::Object* placed);

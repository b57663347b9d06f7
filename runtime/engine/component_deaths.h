#pragma once
// How many components have died since the process started. While it stays, every handle to a
// component that read as live still does, so a list of live components can be kept between
// calls without reading each one's life record again.

#include <cstdint>

namespace rt {

uint64_t ComponentDeaths();

}  // namespace rt

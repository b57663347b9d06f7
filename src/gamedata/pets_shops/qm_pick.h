#pragma once
// The random source of the table rules' picks, so that callers and tests choose it.

#include <cstdint>
#include <functional>

namespace rt {
class Random;
}

namespace Quenmar::GameData {

// A draw in [0, maxExclusive); maxExclusive is at least 1. A draw outside the range is taken
// as the nearest end.
using QmPickFn = std::function<int32_t(int32_t maxExclusive)>;
// Draws from random, which must outlive the function.
QmPickFn QmPickFrom(rt::Random& random);

}  // namespace Quenmar::GameData

#pragma once
// The random source of the world rules: a draw in [0, count). Tests pass scripted draws; the game
// passes its own source through QmDrawFrom.

#include <cstdint>
#include <functional>

namespace rt {
class Random;
}

namespace Quenmar::GameData {

using QmDraw = std::function<int32_t(int32_t count)>;

// Draws from source, which must outlive the result.
QmDraw QmDrawFrom(rt::Random& source);

// A draw held to [0, count): a source that answers outside the range is logged and clamped.
int32_t QmDrawIndex(const QmDraw& draw, int32_t count);

}  // namespace Quenmar::GameData

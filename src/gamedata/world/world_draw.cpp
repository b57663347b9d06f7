/*
 * Wraps a random source as a callable and turns its answers into an index within a given count.
 */
#include "gamedata/world/world_draw.h"

#include <string>

#include "gamedata/framework/dbc_reader.h"
#include "runtime/base/random.h"

namespace Quenmar::GameData {

QmDraw QmDrawFrom(rt::Random& source) {
  return [&source](int32_t count) { return source.Next(count); };
}

int32_t QmDrawIndex(const QmDraw& draw, int32_t count) {
  // The source is not asked here, and for an empty list the returned 0 is not a valid index.
  if (count <= 0) return 0;
  // Calling an empty std::function would throw, so it counts as a draw of 0.
  int32_t value = draw ? draw(count) : 0;
  if (value < 0 || value >= count) {
    DBC_Log("QmDrawIndex: draw " + std::to_string(value) + " outside [0, " +
            std::to_string(count) + "), held to the range");
    // With count 5, a draw of 7 becomes 4 and a draw of -2 becomes 0.
    value = value < 0 ? 0 : count - 1;
  }
  return value;
}

}  // namespace Quenmar::GameData

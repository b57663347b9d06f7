/*
 * Wraps a random generator as a pick function; picks advance the caller's own generator.
 */
#include "gamedata/pets_shops/qm_pick.h"

#include "runtime/base/random.h"

namespace Quenmar::GameData {

QmPickFn QmPickFrom(rt::Random& random) {
  return [&random](int32_t maxExclusive) { return random.Next(maxExclusive); };
}

}  // namespace Quenmar::GameData

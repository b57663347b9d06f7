/*
 * Reads the standard steady clock, which never runs backwards, in seconds.
 */
#include "runtime/engine/frame_clock.h"

#include <chrono>

namespace rt {

double SteadyClock::Now() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace rt

/*
 * Keeps one manual clock for the tests and makes it the runtime's current clock. Install has to
 * run before Set, Advance or UtcNow, which dereference a pointer that is null until then and after
 * Uninstall.
 */
#include <memory>

#include "../foundation_fixture.h"
#include "runtime/base/clock.h"

namespace device_clock {
namespace {

std::shared_ptr<rt::ManualClock>& Clock() {
  static std::shared_ptr<rt::ManualClock> clock;
  return clock;
}

}  // namespace

void Install(rt::DateTime utcNow) {
  Clock() = std::make_shared<rt::ManualClock>(utcNow);
  rt::Clock::SetCurrent(Clock());
}

void Uninstall() {
  rt::Clock::SetCurrent(nullptr);
  Clock().reset();
}

void Set(rt::DateTime utcNow) { Clock()->Set(utcNow); }
void Advance(double seconds) { Clock()->Advance(rt::TimeSpan::FromSeconds(seconds)); }
rt::DateTime UtcNow() { return Clock()->UtcNow(); }

}  // namespace device_clock

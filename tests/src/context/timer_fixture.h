#pragma once
// A player fixture whose device calendar moves with the virtual frame clock, for the countdowns
// the timer registry runs.

#include <cstdint>
#include <memory>

#include "context/timer/cd_timer.h"
#include "engine_harness.h"
#include "../player_fixture.h"
#include "runtime/base/clock.h"
#include "runtime/base/date_time.h"
#include "runtime/base/time_span.h"

namespace player_test {

class TimerPlayerTest : public PlayerTest {
 protected:
  // n frames of dt; every frame ends with the registry pass, as the time manager runs it.
  void Frames(int n, double dt = 0.1) {
    for (int i = 0; i < n; ++i) {
      calendar_->Advance(rt::TimeSpan::FromTicks(static_cast<int64_t>(dt * rt::TimeSpan::TicksPerSecond)));
      h_.Step(1, dt);
      CDTimer::UpdateTimers();
    }
  }
  rt::DateTime Now() const { return calendar_->UtcNow(); }

  std::shared_ptr<rt::ManualClock> calendar_ =
      std::make_shared<rt::ManualClock>(rt::DateTime(2026, 5, 1, 12, 0, 0, rt::DateTimeKind::Utc));
  rt::ScopedClock scoped_{calendar_};
  testing_support::EngineHarness h_;
};

}  // namespace player_test

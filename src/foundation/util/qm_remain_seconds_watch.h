#pragma once
// A countdown's label shows whole seconds: the watch says when their count (or the end) changed
// since it was last asked, so the text is made again only then and not in the frames between.

#include <cstdint>

#include "foundation/neighbour_services.h"
#include "runtime/base/date_time.h"
#include "runtime/base/time_span.h"

namespace QmUtil {

class RemainSecondsWatch {
 public:
  // True at the first call after Reset, when `end` differs from the last call's, and when the
  // whole seconds left by the server's clock move; passing the end is a move of its own.
  bool Moved(rt::DateTime end) {
    const int64_t ticks = (end - QmNeighbourServices::CalculateServerUtcNow()).Ticks();
    const int64_t step = ticks < 0 ? -1 : ticks / rt::TimeSpan::TicksPerSecond;
    if (watching_ && end == end_ && step == step_) return false;
    watching_ = true;
    end_ = end;
    step_ = step;
    return true;
  }
  // The whole seconds left at the last Moved, 0 once the end has passed.
  int64_t Seconds() const { return step_ > 0 ? step_ : 0; }
  // The end had passed at the last Moved.
  bool Ended() const { return step_ < 0; }
  void Reset() { watching_ = false; }

 private:
  bool watching_ = false;
  rt::DateTime end_;
  int64_t step_ = 0;  // whole seconds left, -1 past the end
};

}  // namespace QmUtil

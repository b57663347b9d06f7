/*
 * Works out the frame interval and measures the rate reached. FrameEnded gathers one stretch of at
 * least a second, then adds it to the run's totals and starts the next. Summary reads those totals
 * alone, so a last unfinished stretch is left out.
 */
#include "runtime/desktop/frame_rate_meter.h"

#include <algorithm>
#include <cstdio>

namespace rt::desktop {

std::chrono::steady_clock::duration FramePace(int framesASecond) {
  // A rate of 500 becomes 240, about 4.17 ms; 0 becomes 60, about 16.67 ms.
  const int rate = framesASecond > 0 ? std::min(framesASecond, 240) : 60;
  return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(1.0 / rate));
}

std::optional<std::string> FrameRateMeter::FrameEnded(Clock::time_point now, double workMs, bool drew) {
  if (!secondStart_) {
    // The first frame starts the clock: the frames counted are those ended after it.
    start_ = secondStart_ = now;
    return std::nullopt;
  }
  ++frames_;
  drawn_ += drew ? 1 : 0;
  work_ += workMs;
  longest_ = std::max(longest_, workMs);
  const double seconds = std::chrono::duration<double>(now - *secondStart_).count();
  if (seconds < 1.0) return std::nullopt;
  // Divides by the time really gone by: 61 frames in 1.02 s make 59.8, not 61.
  const double fps = frames_ / seconds;
  // Below zero means no stretch has been measured yet, so the first one is taken as it is.
  slowest_ = slowest_ < 0 ? fps : std::min(slowest_, fps);
  longestEver_ = std::max(longestEver_, longest_);
  totalFrames_ += frames_;
  totalDrawn_ += drawn_;
  totalSeconds_ += seconds;
  char line[128];
  std::snprintf(line, sizeof line, "fps %.1f drawn %d work %.1f ms mean, %.1f longest", fps, drawn_,
                work_ / frames_, longest_);
  frames_ = drawn_ = 0;
  work_ = longest_ = 0;
  secondStart_ = now;
  return std::string(line);
}

std::string FrameRateMeter::Summary() const {
  if (totalSeconds_ <= 0) return {};
  char line[192];
  std::snprintf(line, sizeof line,
                "fps summary: %.1f a second over %.0f s, slowest second %.1f, longest frame %.1f ms, %lld frames drawn of %lld",
                static_cast<double>(totalFrames_) / totalSeconds_, totalSeconds_, slowest_, longestEver_, totalDrawn_,
                totalFrames_);
  return line;
}

}  // namespace rt::desktop

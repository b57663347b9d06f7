#pragma once
// The window's frames a second, as a player sees them: frames counted over each second of wall
// time, with how many of them drew anything and the frames' work (mean and longest). One line a
// second and a summary of the run (the frame loop prints them with --fps).

#include <chrono>
#include <optional>
#include <string>

namespace rt::desktop {

// The time between two frames' deadlines at the game's frame rate: 60 a second while the game
// has set none (0 or less), at most 240.
std::chrono::steady_clock::duration FramePace(int framesASecond);

class FrameRateMeter {
 public:
  using Clock = std::chrono::steady_clock;

  // A frame ended at `now`: it took `workMs` of work and drew (`drew`) or showed the last
  // picture. Once a second of wall time has gone by since the last line, that second's line:
  // "fps 60.0 drawn 12 work 1.2 ms mean, 3.4 longest".
  std::optional<std::string> FrameEnded(Clock::time_point now, double workMs, bool drew);
  // The whole run's: "fps summary: 59.8 a second over 61 s, slowest second 57.0, longest frame
  // 9.1 ms, 1830 frames drawn of 3650"; empty before a full second has been measured.
  std::string Summary() const;

 private:
  std::optional<Clock::time_point> start_, secondStart_;
  int frames_ = 0, drawn_ = 0;
  double work_ = 0, longest_ = 0;
  long long totalFrames_ = 0, totalDrawn_ = 0;
  double totalSeconds_ = 0, slowest_ = -1, longestEver_ = 0;
};

}  // namespace rt::desktop

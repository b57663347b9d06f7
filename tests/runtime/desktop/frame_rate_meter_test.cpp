#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "runtime/desktop/frame_rate_meter.h"

namespace {

using rt::desktop::FrameRateMeter;
using namespace std::chrono_literals;

// Frames ending every `step` from `start` on: the lines the meter gave.
std::vector<std::string> Frames(FrameRateMeter& meter, FrameRateMeter::Clock::time_point& at,
                             FrameRateMeter::Clock::duration step, int frames, int drawEvery, double workMs) {
  std::vector<std::string> lines;
  for (int i = 0; i < frames; ++i) {
    at += step;
    if (std::optional<std::string> line = meter.FrameEnded(at, workMs, i % drawEvery == 0)) lines.push_back(*line);
  }
  return lines;
}

TEST(FrameRateMeterTest, EachSecondGivesItsFramesItsDrawnFramesAndItsLongestFrame) {
  FrameRateMeter meter;
  FrameRateMeter::Clock::time_point at{};
  EXPECT_EQ(meter.FrameEnded(at, 1.0, true), std::nullopt) << "the first frame starts the clock";
  EXPECT_EQ(meter.Summary(), "");
  // Two seconds at 60 a second, a frame in five drawn; then one at 30 with longer frames.
  const auto fast = Frames(meter, at, 16668us, 120, 5, 2.5);
  EXPECT_EQ(fast, std::vector<std::string>(2, "fps 60.0 drawn 12 work 2.5 ms mean, 2.5 longest"));
  // 30 frames of 1/30 s fall short of a second by microseconds: the line waits for the 31st.
  const auto slow = Frames(meter, at, 33333us, 31, 1, 20.0);
  EXPECT_EQ(slow, std::vector<std::string>{"fps 30.0 drawn 31 work 20.0 ms mean, 20.0 longest"});
  EXPECT_EQ(meter.Summary(),
            "fps summary: 49.8 a second over 3 s, slowest second 30.0, longest frame 20.0 ms, 55 frames drawn of 151");
}

TEST(FramePaceTest, TheFramesFollowTheGamesRateWithinBounds) {
  using Duration = std::chrono::steady_clock::duration;
  const auto of = [](double seconds) {
    return std::chrono::duration_cast<Duration>(std::chrono::duration<double>(seconds));
  };
  const struct {
    int rate;
    double seconds;
  } cases[] = {{30, 1.0 / 30}, {45, 1.0 / 45}, {60, 1.0 / 60}, {0, 1.0 / 60}, {-5, 1.0 / 60}, {1000, 1.0 / 240}};
  for (const auto& c : cases) EXPECT_EQ(rt::desktop::FramePace(c.rate), of(c.seconds)) << c.rate;
}

}  // namespace

#pragma once
// The time texts of list rows. Server records stamp times in milliseconds since 1970-01-01 UTC;
// every text here measures them against the server's UTC clock, never the device's.

#include <cstdint>
#include <string>

namespace QmSlotTime {

// Time left until the stamp in its two largest non-zero units ("2 Day 3 Hour"); "0 Second" once
// it has passed.
std::string RemainText(int64_t endMs);
// True while the stamp lies ahead of the server clock by a whole second or more.
bool IsRemaining(int64_t endMs);
// The age of a write stamp: seconds, minutes or hours ago, the absolute date from a day on.
std::string WriteText(int64_t writeMs);
// The absolute local date of a stamp.
std::string DateText(int64_t ms);

}  // namespace QmSlotTime

// The refresh beat of a row with a running countdown: true once every 0.1 s of the time fed in.
// Rows feed it unscaled frame time, so a paused game keeps counting down.
class QmSlotCountdown {
 public:
  static constexpr float kInterval = 0.1f;
  bool Tick(float deltaTime);
  // A new record starts counting from zero.
  void Restart() { m_Elapsed = 0; }

 private:
  float m_Elapsed = 0;
};

/*
 * Reads and sets the time values kept in the current engine's state. Each call looks the engine up
 * afresh, so nothing is cached here. With no engine the setters do nothing and the getters return
 * a fixed value.
 */
#include "runtime/engine/time.h"

#include "runtime/engine/engine_state.h"

namespace rt {
namespace Time {
namespace {

const engine_detail::TimeState* T() {
  auto* s = engine_detail::Current();
  return s ? &s->time : nullptr;
}

}  // namespace

float DeltaTime() { return T() ? static_cast<float>(T()->delta) : 0; }
float UnscaledDeltaTime() { return T() ? static_cast<float>(T()->unscaledDelta) : 0; }
float Time() { return T() ? static_cast<float>(T()->time) : 0; }
float UnscaledTime() { return T() ? static_cast<float>(T()->unscaledTime) : 0; }

float RealtimeSinceStartup() {
  auto* s = engine_detail::Current();
  return s ? static_cast<float>(s->RealNow()) : 0;
}

float TimeSinceLevelLoad() {
  return T() ? static_cast<float>(T()->time - T()->levelLoadTime) : 0;
}

int FrameCount() { return T() ? static_cast<int>(T()->frameCount) : 0; }

// Without an engine this reads 1, so multiplying by it changes nothing.
float TimeScale() { return T() ? T()->timeScale : 1; }

void SetTimeScale(float scale) {
  // NaN fails the comparison as well and so is stored as 0.
  if (auto* s = engine_detail::Current()) s->time.timeScale = scale > 0 ? scale : 0;
}

float FixedDeltaTime() { return T() ? static_cast<float>(T()->fixedDelta) : 0; }

void SetFixedDeltaTime(float seconds) {
  // NaN fails this test too, which leaves the old step in place.
  if (auto* s = engine_detail::Current(); s && seconds > 0) s->time.fixedDelta = seconds;
}

float FixedTime() { return T() ? static_cast<float>(T()->fixedTime) : 0; }
float MaximumDeltaTime() { return T() ? static_cast<float>(T()->maximumDelta) : 0; }

void SetMaximumDeltaTime(float seconds) {
  if (auto* s = engine_detail::Current()) s->time.maximumDelta = seconds;
}

}  // namespace Time
}  // namespace rt

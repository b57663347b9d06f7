#pragma once
// Time of the current engine's frame loop, in seconds. Read during a frame, the values are
// those of that frame; RealtimeSinceStartup reads the clock itself. All read 0 without an engine.

#include <cstdint>

namespace rt {
namespace Time {

float DeltaTime();          // scaled
float UnscaledDeltaTime();
float Time();               // scaled seconds since start-up (frozen while the scale is 0)
float UnscaledTime();
float RealtimeSinceStartup();
float TimeSinceLevelLoad();  // scaled, since the last single scene load
int FrameCount();

float TimeScale();
void SetTimeScale(float scale);  // negative values count as 0

float FixedDeltaTime();
void SetFixedDeltaTime(float seconds);  // values <= 0 are ignored
float FixedTime();
// The largest unscaled delta that scaled time takes from one frame (a long stall or a pause
// does not make scaled time leap). Values <= 0 remove the limit.
float MaximumDeltaTime();
void SetMaximumDeltaTime(float seconds);

}  // namespace Time
}  // namespace rt

#pragma once
// The tweening package: moves, scales and turns transforms and runs values (a float, a vector,
// a colour) from a start to an end over a time, shaped by an ease (runtime/tween/ease.h).
//
//   TweenId id = rt::tween::MoveWorld(cam, target, 0.4f,
//                                     {.ease = Ease::OutQuad, .onUpdate = [](const Vector3&) {}});
//
// Rules every tween follows:
// - It starts when its delay has passed (at once without a delay): it takes the target's current
//   value as its start (value tweens have their own start) and calls on-start.
// - Its time runs from the frame after it was made, in scaled time or in real time (which runs
//   on while the time scale is 0); time past the end of the delay within a frame counts.
// - Each frame it sets the eased value and calls on-update with it; at its end it sets the end
//   value, calls on-update, then on-complete, and is gone.
// - A time of 0 jumps: start, end value, on-update and on-complete happen in the starting call
//   (in the call that makes it when it has no delay).
// - A tween on an object (a transform's object, or the owner of a value tween) ends silently,
//   with no callback, once that object is destroyed.
// - Killing ends it without callbacks, unless asked to complete it (end value, on-update,
//   on-complete). Stop all kills every tween silently.
// Tweens run in the frame's AfterUpdate hook, after the components' Update. Tweens may be made
// and killed from inside any callback.

#include <cstdint>
#include <functional>

#include "runtime/engine/math/color.h"
#include "runtime/engine/math/vector3.h"
#include "runtime/tween/ease.h"
#include "runtime/tween/tween_time.h"

namespace rt {
class GameObject;
class Transform;
}  // namespace rt

namespace rt::tween {

// Every tween's id; ids are never reused in a run; 0 is no tween.
using TweenId = uint64_t;

enum class Space { Local, World };

template <class T>
struct Settings {
  float delay = 0;
  Ease ease = kDefaultEase;
  TimeKind time = TimeKind::Scaled;
  std::function<void()> onStart = nullptr;
  std::function<void(const T&)> onUpdate = nullptr;
  std::function<void()> onComplete = nullptr;
};

// The position, all three axes.
TweenId MoveLocal(rt::Transform* target, rt::Vector3 to, float seconds, Settings<rt::Vector3> settings = {});
TweenId MoveWorld(rt::Transform* target, rt::Vector3 to, float seconds, Settings<rt::Vector3> settings = {});
// One axis of the position; the others stay free for anything else to move.
TweenId MoveX(rt::Transform* target, float x, float seconds, Space space = Space::Local, Settings<float> settings = {});
TweenId MoveY(rt::Transform* target, float y, float seconds, Space space = Space::Local, Settings<float> settings = {});
// The local scale.
TweenId Scale(rt::Transform* target, rt::Vector3 to, float seconds, Settings<rt::Vector3> settings = {});
// The local Euler angles (degrees), each axis the short way round from the start.
TweenId Rotate(rt::Transform* target, rt::Vector3 eulerTo, float seconds, Settings<rt::Vector3> settings = {});

// Values: only on-update sees them. With an owner, the tween lives no longer than the owner.
TweenId Value(rt::GameObject* owner, float from, float to, float seconds, Settings<float> settings = {});
TweenId Value(rt::GameObject* owner, rt::Vector3 from, rt::Vector3 to, float seconds,
              Settings<rt::Vector3> settings = {});
TweenId Value(rt::GameObject* owner, rt::Color from, rt::Color to, float seconds,
              Settings<rt::Color> settings = {});

// False when no such tween runs.
bool Kill(TweenId id, bool complete = false);
// Every tween of the object (on its transform or owned by it); the count killed.
int KillAll(const rt::GameObject* object, bool complete = false);
void StopAll();

bool IsRunning(TweenId id);
bool IsTweening(const rt::GameObject* object);
// Tweens waiting or running.
int Count();

}  // namespace rt::tween

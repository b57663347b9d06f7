/*
 * Runs tweens: a launch makes a record, and a hook after the frame's update advances the records,
 * writes eased values to transforms and calls the callbacks. One shared state holds the records.
 * While a pass walks the list it neither grows nor shrinks: new tweens wait in a second list,
 * ended ones are only marked dead, and the end of the pass erases and joins them. A callback can
 * kill a tween or destroy its owner, so both are checked again after the start callback.
 */
#include "runtime/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/engine/engine_hook.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/time.h"
#include "runtime/engine/transform.h"

namespace rt::tween {

namespace {

enum class Kind : uint8_t { MoveLocal, MoveWorld, Scale, Rotate, Value };

// Up to four channels: x y z of a vector, r g b a of a colour, x of a float.
struct Channels {
  float v[4] = {0, 0, 0, 0};
};

struct Record {
  TweenId id = 0;
  Kind kind = Kind::Value;
  uint8_t axes = 7;  // bits x, y, z of a move
  Ease ease = kDefaultEase;
  TimeKind time = TimeKind::Scaled;
  bool started = false;
  bool dead = false;
  // Tells a tween made without an owner from one whose owner has gone, as Get() alone would not.
  bool hasOwner = false;
  int madeFrame = 0;
  float delay = 0;
  float duration = 0;
  // Counts from the frame after launch and includes the delay.
  float elapsed = 0;
  rt::Ref<rt::GameObject> owner;
  rt::Transform* transform = nullptr;  // valid while the owner lives
  Channels from, to;
  std::function<void()> onStart;
  std::function<void(const Channels&)> onUpdate;
  std::function<void()> onComplete;
};

struct State {
  std::vector<Record> records;  // ascending ids (new ones are appended, removal keeps the order)
  std::vector<Record> pending;  // made during a pass; joined when it ends
  TweenId lastId = 0;
  bool inPass = false;
};

State& S() {
  static State state;
  return state;
}

void RunPass();

void EnsureHook() {
  static rt::EngineHook hook(rt::FramePhase::AfterUpdate, &RunPass);
  // A new engine: tweens of the old one's objects have nothing left to move.
  if (hook.Ensure() && !S().inPass) {
    S().records.clear();
    S().pending.clear();
  }
}

bool OwnerGone(const Record& r) { return r.hasOwner && !r.owner.Get(); }

float ShortAngle(float from, float to) {
  // From 350 to 10, d is -340, then 20, so the result is 370: the turn goes the short way and the
  // target may lie outside 0..360. A full turn, 0 to 360, gives d = 0 and no motion.
  float d = std::fmod(to - from, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return from + d;
}

Channels FromVector(rt::Vector3 v) { return Channels{{v.x, v.y, v.z, 0}}; }
rt::Vector3 ToVector(const Channels& c) { return {c.v[0], c.v[1], c.v[2]}; }

Channels CurrentValue(const Record& r) {
  switch (r.kind) {
    case Kind::MoveLocal: return FromVector(r.transform->LocalPosition());
    case Kind::MoveWorld: return FromVector(r.transform->Position());
    case Kind::Scale: return FromVector(r.transform->LocalScale());
    case Kind::Rotate: return FromVector(r.transform->LocalEulerAngles());
    case Kind::Value: break;
  }
  return r.from;
}

void Begin(Record& r) {
  r.started = true;
  if (r.kind != Kind::Value) {
    // Read after the delay, so the tween sets out from where the object is by then. A Value tween
    // keeps the `from` it was given.
    Channels now = CurrentValue(r);
    for (int i = 0; i < 3; ++i)
      if (r.axes & (1 << i)) r.from.v[i] = now.v[i];
    if (r.kind == Kind::Rotate)
      for (int i = 0; i < 3; ++i) r.to.v[i] = ShortAngle(r.from.v[i], r.to.v[i]);
  }
  if (r.onStart) r.onStart();
}

// Sets the value at factor f (0..1) and calls on-update.
void Apply(Record& r, float f) {
  // At the end the curve is skipped, so the factor is exactly 1 whatever the ease returns there.
  const float e = f >= 1 ? 1.0f : Evaluate(r.ease, f);
  Channels value;
  for (int i = 0; i < 4; ++i) value.v[i] = r.from.v[i] + (r.to.v[i] - r.from.v[i]) * e;
  if (r.kind != Kind::Value) {
    // Axes outside the mask are read afresh and written back, so an x tween and a y tween can run
    // on one transform together.
    Channels now = CurrentValue(r);
    for (int i = 0; i < 3; ++i)
      if (!(r.axes & (1 << i))) value.v[i] = now.v[i];
    const rt::Vector3 v = ToVector(value);
    switch (r.kind) {
      case Kind::MoveLocal: r.transform->SetLocalPosition(v); break;
      case Kind::MoveWorld: r.transform->SetPosition(v); break;
      case Kind::Scale: r.transform->SetLocalScale(v); break;
      case Kind::Rotate: r.transform->SetLocalEulerAngles(v); break;
      case Kind::Value: break;
    }
  }
  if (r.onUpdate) r.onUpdate(value);
}

void Finish(Record& r) {
  // Marked before the callbacks run, so a Kill on this id from inside them finds nothing and
  // cannot complete it twice.
  r.dead = true;
  Apply(r, 1);
  if (r.onComplete) r.onComplete();
}

void EndPass() {
  State& s = S();
  s.inPass = false;
  std::erase_if(s.records, [](const Record& r) { return r.dead; });
  for (Record& r : s.pending)
    if (!r.dead) s.records.push_back(std::move(r));
  s.pending.clear();
}

void RunPass() {
  State& s = S();
  if (s.records.empty() || s.inPass) return;
  s.inPass = true;
  struct Guard {
    ~Guard() { EndPass(); }  // a throwing callback still leaves the list whole
  } guard;
  const int frame = rt::Time::FrameCount();
  const float scaled = FrameDelta(TimeKind::Scaled);
  const float real = FrameDelta(TimeKind::Real);
  const size_t count = s.records.size();
  for (size_t i = 0; i < count; ++i) {
    Record& r = s.records[i];
    if (r.dead) continue;
    if (OwnerGone(r)) {
      r.dead = true;
      continue;
    }
    // A tween made this frame takes its first step with the next frame's delta.
    if (r.madeFrame == frame) continue;
    r.elapsed += r.time == TimeKind::Real ? real : scaled;
    if (!r.started) {
      if (r.elapsed < r.delay) continue;
      Begin(r);
      if (r.dead || OwnerGone(r)) continue;
    }
    // Time beyond the delay carries over: delay 0.5, elapsed 0.6 and duration 1 give the factor
    // 0.1.
    const float run = r.elapsed - r.delay;
    if (r.duration <= 0 || run >= r.duration) {
      Finish(r);
    } else {
      Apply(r, run / r.duration);
    }
  }
}

Record* Find(TweenId id) {
  State& s = S();
  auto it = std::lower_bound(s.records.begin(), s.records.end(), id,
                             [](const Record& r, TweenId x) { return r.id < x; });
  if (it != s.records.end() && it->id == id && !it->dead) return &*it;
  // Searched as well so that a tween made by a callback can be killed in the same pass.
  for (Record& r : s.pending)
    if (r.id == id && !r.dead) return &r;
  return nullptr;
}

template <class T>
Record MakeRecord(Kind kind, rt::GameObject* owner, const Settings<T>& settings, float seconds) {
  Record r;
  // Ids start at 1, leaving 0 free to mean no tween. onUpdate is not taken over here: its argument
  // type varies with T, so the callers wrap it for Channels.
  r.id = ++S().lastId;
  r.kind = kind;
  r.ease = settings.ease;
  r.time = settings.time;
  r.delay = std::max(0.0f, settings.delay);
  r.duration = std::max(0.0f, seconds);
  r.madeFrame = rt::Time::FrameCount();
  r.hasOwner = owner != nullptr;
  r.owner = owner;
  r.onStart = settings.onStart;
  r.onComplete = settings.onComplete;
  return r;
}

TweenId Launch(Record r) {
  EnsureHook();
  const TweenId id = r.id;
  // Without a delay, the start value is read and onStart runs inside this call. If the duration is
  // zero too, onComplete also runs here, and the id returned belongs to a tween already over.
  if (r.delay <= 0) {
    Begin(r);
    if (OwnerGone(r)) return id;
    if (r.duration <= 0) {
      Finish(r);
      return id;
    }
  }
  State& s = S();
  (s.inPass ? s.pending : s.records).push_back(std::move(r));
  return id;
}

std::function<void(const Channels&)> VectorUpdate(std::function<void(const rt::Vector3&)> f) {
  // An empty function must stay empty: wrapped, it would pass the test in Apply and throw when
  // called.
  if (!f) return nullptr;
  return [f = std::move(f)](const Channels& c) { f(ToVector(c)); };
}

TweenId TransformTween(Kind kind, rt::Transform* target, Channels to, uint8_t axes, float seconds,
                       const Settings<rt::Vector3>& settings,
                       std::function<void(const Channels&)> onUpdate) {
  if (!target || !target->IsAlive() || !target->GetGameObject()) return 0;
  Record r = MakeRecord(kind, target->GetGameObject(), settings, seconds);
  r.transform = target;
  r.axes = axes;
  r.to = to;
  r.onUpdate = std::move(onUpdate);
  return Launch(std::move(r));
}

TweenId MoveAxis(rt::Transform* target, int axis, float value, float seconds, Space space,
                 Settings<float> settings) {
  Settings<rt::Vector3> common{settings.delay, settings.ease, settings.time, std::move(settings.onStart),
                               nullptr, std::move(settings.onComplete)};
  Channels to;
  // Axis 1 gives the mask 1 << 1 = 2, so only y is eased; the other channels of `to` stay 0 and
  // are overwritten in Apply.
  to.v[axis] = value;
  std::function<void(const Channels&)> update;
  if (settings.onUpdate)
    update = [f = std::move(settings.onUpdate), axis](const Channels& c) { f(c.v[axis]); };
  return TransformTween(space == Space::World ? Kind::MoveWorld : Kind::MoveLocal, target, to,
                        static_cast<uint8_t>(1 << axis), seconds, common, std::move(update));
}

}  // namespace

TweenId MoveLocal(rt::Transform* target, rt::Vector3 to, float seconds, Settings<rt::Vector3> settings) {
  // Moved out first, as TransformTween takes the callback separately and does not read
  // settings.onUpdate. The mask 7 covers x, y and z.
  auto update = VectorUpdate(std::move(settings.onUpdate));
  return TransformTween(Kind::MoveLocal, target, FromVector(to), 7, seconds, settings, std::move(update));
}

TweenId MoveWorld(rt::Transform* target, rt::Vector3 to, float seconds, Settings<rt::Vector3> settings) {
  auto update = VectorUpdate(std::move(settings.onUpdate));
  return TransformTween(Kind::MoveWorld, target, FromVector(to), 7, seconds, settings, std::move(update));
}

TweenId MoveX(rt::Transform* target, float x, float seconds, Space space, Settings<float> settings) {
  return MoveAxis(target, 0, x, seconds, space, std::move(settings));
}

TweenId MoveY(rt::Transform* target, float y, float seconds, Space space, Settings<float> settings) {
  return MoveAxis(target, 1, y, seconds, space, std::move(settings));
}

TweenId Scale(rt::Transform* target, rt::Vector3 to, float seconds, Settings<rt::Vector3> settings) {
  auto update = VectorUpdate(std::move(settings.onUpdate));
  return TransformTween(Kind::Scale, target, FromVector(to), 7, seconds, settings, std::move(update));
}

// The angles are targets, not amounts to turn: Begin swaps each for its equivalent nearest to the
// current angle.
TweenId Rotate(rt::Transform* target, rt::Vector3 eulerTo, float seconds, Settings<rt::Vector3> settings) {
  auto update = VectorUpdate(std::move(settings.onUpdate));
  return TransformTween(Kind::Rotate, target, FromVector(eulerTo), 7, seconds, settings, std::move(update));
}

TweenId Value(rt::GameObject* owner, float from, float to, float seconds, Settings<float> settings) {
  // A null owner is allowed and ties the tween to nothing; a dead one launches nothing.
  if (owner && !owner->IsAlive()) return 0;
  Record r = MakeRecord(Kind::Value, owner, settings, seconds);
  r.from.v[0] = from;
  r.to.v[0] = to;
  if (settings.onUpdate) r.onUpdate = [f = std::move(settings.onUpdate)](const Channels& c) { f(c.v[0]); };
  return Launch(std::move(r));
}

TweenId Value(rt::GameObject* owner, rt::Vector3 from, rt::Vector3 to, float seconds, Settings<rt::Vector3> settings) {
  if (owner && !owner->IsAlive()) return 0;
  Record r = MakeRecord(Kind::Value, owner, settings, seconds);
  r.from = FromVector(from);
  r.to = FromVector(to);
  r.onUpdate = VectorUpdate(std::move(settings.onUpdate));
  return Launch(std::move(r));
}

TweenId Value(rt::GameObject* owner, rt::Color from, rt::Color to, float seconds, Settings<rt::Color> settings) {
  if (owner && !owner->IsAlive()) return 0;
  Record r = MakeRecord(Kind::Value, owner, settings, seconds);
  r.from = Channels{{from.r, from.g, from.b, from.a}};
  r.to = Channels{{to.r, to.g, to.b, to.a}};
  if (settings.onUpdate)
    r.onUpdate = [f = std::move(settings.onUpdate)](const Channels& c) {
      // Channels are passed on unclamped, so a back ease can take them outside the range between
      // the two colours.
      f(rt::Color{c.v[0], c.v[1], c.v[2], c.v[3]});
    };
  return Launch(std::move(r));
}

bool Kill(TweenId id, bool complete) {
  Record* r = id ? Find(id) : nullptr;
  if (!r) return false;
  if (complete && !OwnerGone(*r)) {
    // A tween still in its delay is started first, so its start value is read and onStart comes
    // before onComplete.
    if (!r->started) Begin(*r);
    if (!r->dead && !OwnerGone(*r)) Finish(*r);
  }
  r->dead = true;
  if (!S().inPass) std::erase_if(S().records, [](const Record& x) { return x.dead; });
  return true;
}

int KillAll(const rt::GameObject* object, bool complete) {
  if (!object) return 0;
  // Ids are gathered first because Kill changes the lists. One that a callback has killed
  // meanwhile is not counted, and tweens launched meanwhile are spared.
  std::vector<TweenId> ids;
  for (const auto* list : {&S().records, &S().pending})
    for (const Record& r : *list)
      if (!r.dead && r.hasOwner && r.owner.Get() == object) ids.push_back(r.id);
  int killed = 0;
  for (TweenId id : ids) killed += Kill(id, complete) ? 1 : 0;
  return killed;
}

void StopAll() {
  State& s = S();
  // Neither branch calls onComplete. Within a pass the records are only marked, and a tween
  // launched later in that pass still joins.
  if (s.inPass) {
    for (Record& r : s.records) r.dead = true;
    for (Record& r : s.pending) r.dead = true;
    return;
  }
  s.records.clear();
  s.pending.clear();
}

// True during the delay too, but false inside the tween's own onComplete, as Finish has marked it
// by then.
bool IsRunning(TweenId id) { return id && Find(id) && !OwnerGone(*Find(id)); }

bool IsTweening(const rt::GameObject* object) {
  if (!object) return false;
  for (const auto* list : {&S().records, &S().pending})
    for (const Record& r : *list)
      if (!r.dead && r.hasOwner && r.owner.Get() == object) return true;
  return false;
}

int Count() {
  int n = 0;
  // Ownerless tweens count here, unlike in IsTweening; those whose owner has gone are left out
  // even before a pass has marked them.
  for (const auto* list : {&S().records, &S().pending})
    for (const Record& r : *list)
      if (!r.dead && !OwnerGone(r)) ++n;
  return n;
}

}  // namespace rt::tween

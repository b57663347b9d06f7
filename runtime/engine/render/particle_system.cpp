/*
 * Turns play, stop and pause calls into a state, a clock and a linger deadline. The frame hook
 * runs UpdateAll, which moves the clock of playing systems, ends emission that has run its
 * duration and sets Stopped once the deadline is reached. Emitting and alive are not stored but
 * worked out from these fields when asked.
 */
#include "runtime/engine/render/particle_system.h"

#include <algorithm>

#include "runtime/engine/engine_hook.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/time.h"

namespace rt {
namespace {

void RunParticles() { ParticleSystem::UpdateAll(Time::DeltaTime()); }

void EnsureHook() {
  static EngineHook hook(FramePhase::AfterUpdate, &RunParticles);
  hook.Ensure();
}

}  // namespace

template <class F>
void ParticleSystem::ForTree(bool withChildren, F f) {
  if (!withChildren || !GetGameObject()) {
    f(*this);
    return;
  }
  for (ParticleSystem* p : GetGameObject()->GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

void ParticleSystem::Awake() {
  // Only itself: a child decides by its own flag.
  if (playOnAwake_) Play(false);
}

void ParticleSystem::OnEnable() { EnsureHook(); }

void ParticleSystem::Play(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& p) {
    // A paused system keeps its clock and resumes; only a stopped one starts again from 0.
    if (p.state_ == State::Stopped) {
      p.time_ = 0;
      p.stoppedEmitting_ = false;
    }
    p.state_ = State::Playing;
  });
  EnsureHook();
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  ForTree(withChildren, [behavior](ParticleSystem& p) {
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear || p.state_ == State::Stopped) {
      p.state_ = State::Stopped;
      p.lingerUntil_ = 0;
      p.time_ = 0;
      return;
    }
    // A second Stop must not push the deadline out: stopped at 2 with lifetime 3 it lingers until
    // 5, even when stopped again at 4.
    if (!p.stoppedEmitting_) {
      p.stoppedEmitting_ = true;
      p.lingerUntil_ = p.time_ + p.startLifetime_;
    }
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& p) {
    if (p.state_ == State::Playing) p.state_ = State::Paused;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& p) {
    // With the deadline at the current time, AliveSelf turns false at once, before an update sets
    // Stopped.
    if (p.stoppedEmitting_) p.lingerUntil_ = p.time_;
  });
}

bool ParticleSystem::IsEmitting() const {
  if (state_ != State::Playing || stoppedEmitting_ || !emission_) return false;
  return time_ >= startDelay_ && (loop_ || time_ < startDelay_ + duration_);
}

bool ParticleSystem::AliveSelf() const {
  if (state_ == State::Stopped) return false;
  if (!stoppedEmitting_) return true;
  return time_ < lingerUntil_;
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (!withChildren || !GetGameObject()) return AliveSelf();
  for (ParticleSystem* p : GetGameObject()->GetComponentsInChildren<ParticleSystem>(true))
    if (p->AliveSelf()) return true;
  return false;
}

void ParticleSystem::UpdateAll(float deltaTime) {
  for (ParticleSystem* p : KindRegistry<ParticleSystem>::Snapshot()) {
    if (!p->Object::IsAlive() || !p->IsActiveAndEnabled() || p->state_ != State::Playing) continue;
    // A negative speed counts as 0, so it cannot run the clock backwards.
    p->time_ += deltaTime * std::max(0.0f, p->speed_);
    if (!p->loop_ && !p->stoppedEmitting_ && p->time_ >= p->startDelay_ + p->duration_) {
      p->stoppedEmitting_ = true;
      // Counted from the nominal end, not the clock, so a long frame adds no life: delay 1,
      // duration 5 and lifetime 2 give 8 even if the clock reads 6.3.
      p->lingerUntil_ = p->startDelay_ + p->duration_ + p->startLifetime_;
    }
    if (p->stoppedEmitting_ && p->time_ >= p->lingerUntil_) {
      p->state_ = State::Stopped;
      p->time_ = 0;
    }
  }
}

}  // namespace rt

#pragma once
// Particle systems as records: no particle is simulated; the system keeps its play time so
// the client can ask whether it is playing or still alive.
//
// Playing: the system's time advances by the frame's scaled delta times the simulation speed
// (in the AfterUpdate hook). It emits from start delay on; a system that does not loop stops
// emitting at start delay + duration. It is alive while it emits and, after that, for the
// start lifetime of its last particles (0 by default: alive until delay + duration). Stop with
// StopEmittingAndClear ends it at once; StopEmitting lets the last particles live out.
// Play, Stop and Clear act on the child systems too unless told not to.

#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/kind_registry.h"
#include "runtime/engine/math/color.h"

namespace rt {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

class ParticleSystem final : public Cloneable<ParticleSystem>, public Listed<ParticleSystem> {
 public:
  RT_DESCRIBED(ParticleSystem);

  float Duration() const { return duration_; }
  void SetDuration(float d) { duration_ = d; }
  float StartDelay() const { return startDelay_; }
  void SetStartDelay(float d) { startDelay_ = d; }
  bool Loop() const { return loop_; }
  void SetLoop(bool l) { loop_ = l; }
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool p) { playOnAwake_ = p; }
  bool EmissionEnabled() const { return emission_; }
  void SetEmissionEnabled(bool e) { emission_ = e; }
  float SimulationSpeed() const { return speed_; }
  void SetSimulationSpeed(float s) { speed_ = s; }
  float StartLifetime() const { return startLifetime_; }
  void SetStartLifetime(float t) { startLifetime_ = t; }
  // The side of a particle's quad in world units.
  float StartSize() const { return startSize_; }
  void SetStartSize(float s) { startSize_ = s; }
  rt::Color StartColor() const { return startColor_; }
  void SetStartColor(rt::Color c) { startColor_ = c; }

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true,
            ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  bool IsPlaying() const { return state_ == State::Playing; }
  bool IsPaused() const { return state_ == State::Paused; }
  bool IsStopped() const { return state_ == State::Stopped; }
  bool IsEmitting() const;
  bool IsAlive(bool withChildren = true) const;
  float Time() const { return time_; }

  static void UpdateAll(float deltaTime);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  enum class State { Stopped, Playing, Paused };
  template <class F>
  void ForTree(bool withChildren, F f);
  bool AliveSelf() const;

  float duration_ = 5;
  float startDelay_ = 0;
  bool loop_ = true;
  bool playOnAwake_ = true;
  bool emission_ = true;
  float speed_ = 1;
  float startLifetime_ = 0;
  rt::Color startColor_ = rt::Color::White();
  float startSize_ = 1;
  State state_ = State::Stopped;
  float time_ = 0;
  float lingerUntil_ = 0;  // play time until which particles of a stopped emission live
  bool stoppedEmitting_ = false;
};

}  // namespace rt

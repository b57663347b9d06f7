#pragma once
// Animators as state records: a controller asset lists layers of named states (each with a
// length and a loop flag); an Animator plays one state per layer and cross-fades to another.
// No pose is computed: what the client reads is which state is current or next and how far it
// has played.
//
// Timing: Play and CrossFade requests are carried out at the animators' update of the frame
// (after every Update, before the delayed calls and LateUpdate), where the normalized time of
// every enabled animator on an active object advances by delta time x speed / state length.
// A cross-fade's duration is a fraction of the current state's length (as the engine's
// CrossFade takes it); when it has passed, the next state becomes current.
//
// Watchers: StateEntered is raised when a state starts (at once for Play, when a cross-fade
// starts for CrossFade), StateExited when a state stops being played (at once for Play, when the
// cross-fade ends for CrossFade).
//
// Hashes: StringToHash is the CRC-32 of the text; a state is found by the hash of its full path
// "Layer.State" or of its short name "State".

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/signal.h"
#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/kind_registry.h"
#include "runtime/engine/object.h"

namespace rt {

struct AnimatorState {
  std::string name;
  float length = 1;  // seconds at speed 1
  bool loop = false;
  float speed = 1;
};

struct AnimatorControllerLayer {
  std::string name;
  std::vector<AnimatorState> states;
  int defaultState = 0;
};

class AnimatorController final : public Object {
 public:
  explicit AnimatorController(std::string name = "") : Object(std::move(name)) {}
  // {"layers": [{"name": "UI", "default": "Idle",
  //              "states": [{"name": "Show", "length": 0.5, "loop": false, "speed": 1}]}]}
  // None with the reason in *error.
  static std::shared_ptr<AnimatorController> FromJson(std::string name, std::string_view text,
                                                      std::string* error = nullptr);

  std::vector<AnimatorControllerLayer>& Layers() { return layers_; }
  const std::vector<AnimatorControllerLayer>& Layers() const { return layers_; }
  int AddLayer(std::string name);
  void AddState(int layer, AnimatorState state);

 private:
  void DestroyNow() override { MarkDead(); }
  std::vector<AnimatorControllerLayer> layers_;
};

struct AnimatorStateInfo {
  int fullPathHash = 0;
  int shortNameHash = 0;
  float normalizedTime = 0;
  float length = 0;
  float speed = 1;
  bool loop = false;
  bool IsName(std::string_view name) const;  // full path or short name
};

// A clip playing in a layer's state (a state plays one clip of its own length).
struct AnimatorClipInfo {
  std::string name;
  float length = 0;
};

class Animator : public Cloneable<Animator>, public Listed<Animator> {
 public:
  RT_DESCRIBED(Animator);
  static int StringToHash(std::string_view name);

  const std::shared_ptr<AnimatorController>& RuntimeAnimatorController() const { return controller_; }
  // Every layer starts in its default state.
  void SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller);
  bool HasController() const { return controller_ != nullptr; }
  int LayerCount() const;
  float Speed() const { return speed_; }
  void SetSpeed(float s) { speed_ = s; }

  // layer -1: the first layer that has the state. A state that no layer has is reported
  // (logged) and ignored.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0);
  void Play(int stateHash, int layer = -1, float normalizedTime = 0);
  void CrossFade(std::string_view stateName, float normalizedDuration, int layer = -1);
  void CrossFade(int stateHash, float normalizedDuration, int layer = -1);

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  // The state a cross-fade goes to; all zero when none.
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;
  // The clips of the layer's current state; empty without one.
  std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
  // The clips of the state a cross-fade goes to; empty without one.
  std::vector<AnimatorClipInfo> GetNextAnimatorClipInfo(int layer) const;

  // Parameters by name, kept for whoever reads them (states here change only by request). A
  // parameter never set reads as false / 0.
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;
  float LookAtWeight() const { return lookAtWeight_; }
  void SetLookAtWeight(float weight) { lookAtWeight_ = weight; }

  using StateEvent = void(Animator&, int layer, const AnimatorStateInfo&);
  Sink<StateEvent> StateEntered() { return Sink<StateEvent>(entered_); }
  Sink<StateEvent> StateExited() { return Sink<StateEvent>(exited_); }

  // The animators' update (the engine runs it each frame; tests may call it).
  static void UpdateAll(float deltaTime);

  Animator() = default;
  // Controller, speed and playing state; not the watchers.
  Animator(const Animator& other);

 protected:
  void OnEnable() override;

 private:
  struct Playing {
    int state = -1;
    float time = 0;  // normalized
    int next = -1;
    float nextTime = 0;
    float fade = 0;       // seconds of the cross-fade
    float faded = 0;      // seconds passed
  };
  struct Request {
    int hash;
    int layer;
    float value;
    bool crossFade;
  };

  bool Resolve(int hash, int& layer, int& state) const;
  AnimatorStateInfo Info(int layer, int state, float time) const;
  void Apply(const Request& r);
  void Advance(float dt);

  std::shared_ptr<AnimatorController> controller_;
  std::vector<Playing> layers_;
  std::vector<Request> requests_;
  float speed_ = 1;
  float lookAtWeight_ = 0;
  std::map<std::string, float, std::less<>> params_;
  std::map<std::string, bool, std::less<>> triggers_;
  Signal<StateEvent> entered_;
  Signal<StateEvent> exited_;
};

// Legacy clip playing by name.
struct AnimationClipInfo {
  std::string name;
  float length = 1;
  bool loop = false;
};

class Animation : public Cloneable<Animation>, public Listed<Animation> {
 public:
  RT_DESCRIBED(Animation);
  void AddClip(AnimationClipInfo clip);
  bool HasClip(std::string_view name) const;
  // False for an unknown clip.
  bool Play(std::string_view name);
  bool Play();  // the first clip
  void Stop();
  bool IsPlaying() const { return playing_ >= 0; }
  bool IsPlaying(std::string_view name) const;
  float Time() const { return time_; }

  static void UpdateAll(float deltaTime);

 protected:
  void OnEnable() override;

 private:
  std::vector<AnimationClipInfo> clips_;
  int playing_ = -1;
  float time_ = 0;
};

}  // namespace rt

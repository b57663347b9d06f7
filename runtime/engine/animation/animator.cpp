/*
 * Steps the state records of animators and the legacy clip players from one frame hook. Play and
 * CrossFade only queue requests; Advance applies the queue, then moves each layer's normalized
 * time and completes cross-fades that have run their length. An animator's layer records match the
 * controller's layers by index, and each record refers to its states by their index there.
 * Watchers are raised from inside the update, after the layer record has been changed.
 */
#include "runtime/engine/animation/animator.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "runtime/base/crc32.h"
#include "runtime/engine/engine_hook.h"
#include "runtime/engine/log.h"
#include "runtime/engine/time.h"

namespace rt {
namespace {

void RunAnimations() {
  float dt = Time::DeltaTime();
  Animator::UpdateAll(dt);
  Animation::UpdateAll(dt);
}

// The hook is built on the first call and shared by all later ones. Enabling a component and
// starting playback both come through here, so neither depends on the other having happened first.
void EnsureHook() {
  static EngineHook hook(FramePhase::AfterUpdate, &RunAnimations);
  hook.Ensure();
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::FromJson(std::string name,
                                                                 std::string_view text,
                                                                 std::string* error) {
  using Json = nlohmann::json;
  // Fills the message if the caller wants one and returns null, so a failed check drops the
  // half-built controller in a single statement.
  auto fail = [&](const std::string& why) -> std::shared_ptr<AnimatorController> {
    if (error) *error = "animator controller " + name + ": " + why;
    return nullptr;
  };
  // Exceptions are switched off for parsing: malformed text comes back as a discarded value and is
  // caught by the next check.
  Json j = Json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("layers") || !j["layers"].is_array())
    return fail("expected {\"layers\": [...]}");
  auto controller = std::make_shared<AnimatorController>(name);
  for (const Json& l : j["layers"]) {
    if (!l.is_object() || !l.contains("name") || !l["name"].is_string() || !l.contains("states") ||
        !l["states"].is_array())
      return fail("a layer needs a name and states");
    int layer = controller->AddLayer(l["name"].get<std::string>());
    for (const Json& st : l["states"]) {
      if (!st.is_object() || !st.contains("name") || !st["name"].is_string())
        return fail("a state needs a name");
      AnimatorState state;
      state.name = st["name"].get<std::string>();
      state.length = st.value("length", 1.0f);
      state.loop = st.value("loop", false);
      state.speed = st.value("speed", 1.0f);
      // The length is a divisor in Advance, so zero cannot be accepted. The negated form would
      // reject a NaN as well.
      if (!(state.length > 0)) return fail("state " + state.name + ": length must be above 0");
      controller->AddState(layer, std::move(state));
    }
    // The default is looked up by name only after the layer's states are loaded. Without the key,
    // defaultState stays 0, the first state; if names repeat, the first match is taken.
    if (l.contains("default")) {
      auto& layerData = controller->Layers()[layer];
      std::string def = l.value("default", std::string());
      auto it = std::find_if(layerData.states.begin(), layerData.states.end(),
                             [&](const AnimatorState& s) { return s.name == def; });
      if (it == layerData.states.end()) return fail("layer " + layerData.name + ": no state " + def);
      layerData.defaultState = static_cast<int>(it - layerData.states.begin());
    }
  }
  return controller;
}

// Returns the new layer's index, which is what AddState expects.
int AnimatorController::AddLayer(std::string name) {
  layers_.push_back({std::move(name), {}, 0});
  return static_cast<int>(layers_.size()) - 1;
}

// An index outside the existing layers is ignored without a report.
void AnimatorController::AddState(int layer, AnimatorState state) {
  if (layer >= 0 && layer < static_cast<int>(layers_.size()))
    layers_[layer].states.push_back(std::move(state));
}

int Animator::StringToHash(std::string_view name) {
  // The unsigned checksum is reinterpreted as an int, so valid hashes can be negative and a
  // negative value must not be used to mean "no state".
  return static_cast<int>(Crc32(ByteSpan(reinterpret_cast<const uint8_t*>(name.data()), name.size())));
}

bool AnimatorStateInfo::IsName(std::string_view name) const {
  int h = Animator::StringToHash(name);
  return h == fullPathHash || h == shortNameHash;
}

// The clone shares the controller but gets its own layer progress, parameters and triggers.
// Requests still queued are copied too, so the clone carries them out itself at its next update.
Animator::Animator(const Animator& other)
    : Cloneable<Animator>(other),
      Listed<Animator>(other),
      controller_(other.controller_),
      layers_(other.layers_),
      requests_(other.requests_),
      speed_(other.speed_),
      lookAtWeight_(other.lookAtWeight_),
      params_(other.params_),
      triggers_(other.triggers_) {}

void Animator::OnEnable() { EnsureHook(); }

// Drops queued requests along with the old progress, so a Play meant for the new controller has to
// come after this call. No StateEntered is raised for the default states.
void Animator::SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller) {
  controller_ = std::move(controller);
  layers_.clear();
  requests_.clear();
  if (!controller_) return;
  for (const auto& l : controller_->Layers()) {
    Playing p;
    // A layer without states gets -1, which Advance and Info treat as nothing playing.
    p.state = l.states.empty() ? -1 : l.defaultState;
    layers_.push_back(p);
  }
}

int Animator::LayerCount() const { return static_cast<int>(layers_.size()); }

// The layer is both input and output: a negative value searches all layers, and the match is
// written back. The lowest layer wins, then the earliest state. With "Show" in layers "Base" and
// "UI", the hash of "Show" finds the one in the earlier layer, while the hash of "UI.Show" picks
// the one in "UI".
bool Animator::Resolve(int hash, int& layer, int& state) const {
  if (!controller_) return false;
  const auto& ls = controller_->Layers();
  for (int l = 0; l < static_cast<int>(ls.size()); ++l) {
    if (layer >= 0 && l != layer) continue;
    for (int s = 0; s < static_cast<int>(ls[l].states.size()); ++s) {
      const std::string& n = ls[l].states[s].name;
      if (StringToHash(n) == hash || StringToHash(ls[l].name + "." + n) == hash) {
        layer = l;
        state = s;
        return true;
      }
    }
  }
  return false;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  Play(StringToHash(stateName), layer, normalizedTime);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
  // The hash is not checked here, so an unknown state is reported only when the queue is applied.
  // The third field holds a start time for Play but a fade fraction for CrossFade.
  requests_.push_back({stateHash, layer, normalizedTime, false});
  EnsureHook();
}

void Animator::CrossFade(std::string_view stateName, float normalizedDuration, int layer) {
  CrossFade(StringToHash(stateName), normalizedDuration, layer);
}

void Animator::CrossFade(int stateHash, float normalizedDuration, int layer) {
  requests_.push_back({stateHash, layer, normalizedDuration, true});
  EnsureHook();
}

// The layer must already be in range, since only a missing controller or a negative state is
// caught here, by returning a default record.
AnimatorStateInfo Animator::Info(int layer, int state, float time) const {
  AnimatorStateInfo info;
  if (!controller_ || state < 0) return info;
  const auto& l = controller_->Layers()[layer];
  const AnimatorState& s = l.states[state];
  info.fullPathHash = StringToHash(l.name + "." + s.name);
  info.shortNameHash = StringToHash(s.name);
  info.normalizedTime = time;
  info.length = s.length;
  info.speed = s.speed;
  info.loop = s.loop;
  return info;
}

// A Play queued this frame does not show here until Advance has applied it.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= LayerCount()) return {};
  return Info(layer, layers_[layer].state, layers_[layer].time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= LayerCount()) return {};
  return Info(layer, layers_[layer].next, layers_[layer].nextTime);
}

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < LayerCount() && layers_[layer].next >= 0;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
  if (!controller_ || layer < 0 || layer >= LayerCount() || layers_[layer].state < 0) return {};
  const AnimatorState& s = controller_->Layers()[layer].states[layers_[layer].state];
  return {{s.name, s.length}};
}

std::vector<AnimatorClipInfo> Animator::GetNextAnimatorClipInfo(int layer) const {
  if (!controller_ || layer < 0 || layer >= LayerCount() || layers_[layer].next < 0) return {};
  const AnimatorState& s = controller_->Layers()[layer].states[layers_[layer].next];
  return {{s.name, s.length}};
}

namespace {
// Looks a name up without inserting it; a missing one yields the type's zero value.
template <class Map>
typename Map::mapped_type ParamOf(const Map& map, std::string_view name) {
  auto it = map.find(name);
  return it == map.end() ? typename Map::mapped_type{} : it->second;
}
}  // namespace

// Bools, integers and floats share one map of floats, so a name has one value across all three:
// after SetFloat("Speed", 2.7), GetInteger gives 2 and GetBool gives true. Integers beyond 2^24
// may lose their lowest digits.
void Animator::SetBool(std::string_view name, bool value) { params_.insert_or_assign(std::string(name), value ? 1.0f : 0.0f); }
bool Animator::GetBool(std::string_view name) const { return ParamOf(params_, name) != 0; }
void Animator::SetInteger(std::string_view name, int value) {
  params_.insert_or_assign(std::string(name), static_cast<float>(value));
}
int Animator::GetInteger(std::string_view name) const { return static_cast<int>(ParamOf(params_, name)); }
void Animator::SetFloat(std::string_view name, float value) { params_.insert_or_assign(std::string(name), value); }
float Animator::GetFloat(std::string_view name) const { return ParamOf(params_, name); }
// The update never clears a trigger; it stays set until ResetTrigger.
void Animator::SetTrigger(std::string_view name) { triggers_.insert_or_assign(std::string(name), true); }
void Animator::ResetTrigger(std::string_view name) { triggers_.insert_or_assign(std::string(name), false); }
bool Animator::IsTriggerSet(std::string_view name) const { return ParamOf(triggers_, name); }

void Animator::Apply(const Request& r) {
  int layer = r.layer, state = -1;
  if (!Resolve(r.hash, layer, state)) {
    Debug::LogWarning("Animator: no state with hash " + std::to_string(r.hash), this);
    return;
  }
  Playing& p = layers_[layer];
  const auto& states = controller_->Layers()[layer].states;
  float fadeSeconds = 0;
  // Turns the fraction into seconds using the state being left: 0.25 of a 2-second state is a fade
  // of 0.5 seconds. A fade of zero or less, or one with no current state, takes the immediate
  // path.
  if (r.crossFade && p.state >= 0) fadeSeconds = r.value * states[p.state].length;
  if (!r.crossFade || fadeSeconds <= 0) {
    // At once: what was playing (and any cross-fade target) stops.
    AnimatorStateInfo old = Info(layer, p.state, p.time);
    AnimatorStateInfo oldNext = Info(layer, p.next, p.nextTime);
    bool hadNext = p.next >= 0;
    int oldState = p.state;
    // The old records were captured above because this wipes the layer, including any fade in
    // progress.
    p = {};
    p.state = state;
    // For a cross-fade, the value is a duration and not a start time, so the state begins at 0.
    p.time = r.crossFade ? 0 : r.value;
    if (oldState >= 0) exited_.Raise(*this, layer, old);
    if (hadNext) exited_.Raise(*this, layer, oldNext);
    entered_.Raise(*this, layer, Info(layer, p.state, p.time));
    return;
  }
  if (p.next >= 0) {
    // A new cross-fade replaces the one running: its target stops.
    AnimatorStateInfo oldNext = Info(layer, p.next, p.nextTime);
    // Cleared before raising, so a watcher sees the layer out of transition. The current state
    // keeps playing from where it was.
    p.next = -1;
    exited_.Raise(*this, layer, oldNext);
  }
  p.next = state;
  p.nextTime = 0;
  p.fade = fadeSeconds;
  p.faded = 0;
  entered_.Raise(*this, layer, Info(layer, p.next, p.nextTime));
}

void Animator::Advance(float dt) {
  // The queue is moved out first, so a request made by a watcher during Apply waits for the next
  // update and does not change the list being walked.
  std::vector<Request> requests = std::move(requests_);
  requests_.clear();
  for (const Request& r : requests) Apply(r);
  if (!controller_) return;
  for (int l = 0; l < LayerCount(); ++l) {
    Playing& p = layers_[l];
    const auto& states = controller_->Layers()[l].states;
    // With dt 0.1, animator speed 1, state speed 2 and length 0.5, the time grows by 0.4. It is
    // neither wrapped for loops nor capped, so it passes 1 once the state has played through.
    if (p.state >= 0) p.time += dt * speed_ * states[p.state].speed / states[p.state].length;
    if (p.next < 0) continue;
    p.nextTime += dt * speed_ * states[p.next].speed / states[p.next].length;
    // The fade runs at the animator's speed but ignores the speeds of the two states.
    p.faded += dt * speed_;
    if (p.faded < p.fade) continue;
    AnimatorStateInfo old = Info(l, p.state, p.time);
    p.state = p.next;
    // The new current state keeps the progress it made during the fade and does not restart: 0.5
    // seconds into a 2-second state at speed 1 carries over as 0.25.
    p.time = p.nextTime;
    p.next = -1;
    p.nextTime = p.fade = p.faded = 0;
    exited_.Raise(*this, l, old);
  }
}

void Animator::UpdateAll(float deltaTime) {
  // Gathered in full before any animator advances, because watchers run arbitrary code during
  // Advance. Each reference is resolved again just before use, and an empty one is skipped.
  std::vector<Ref<Animator>> all;
  for (Animator* a : KindRegistry<Animator>::Items())
    if (a->IsAlive() && a->IsActiveAndEnabled()) all.emplace_back(a);
  for (auto& ref : all)
    if (Animator* a = ref.Get()) a->Advance(deltaTime);
}

void Animation::OnEnable() { EnsureHook(); }

void Animation::AddClip(AnimationClipInfo clip) {
  for (auto& c : clips_)
    if (c.name == clip.name) {
      // Replacing in place keeps the clip's index, so playing_ still points to the same name.
      c = std::move(clip);
      return;
    }
  clips_.push_back(std::move(clip));
}

bool Animation::HasClip(std::string_view name) const {
  for (const auto& c : clips_)
    if (c.name == name) return true;
  return false;
}

// Starting the clip that is already playing rewinds it. An unknown name leaves the current clip
// running.
bool Animation::Play(std::string_view name) {
  for (size_t i = 0; i < clips_.size(); ++i) {
    if (clips_[i].name != name) continue;
    playing_ = static_cast<int>(i);
    time_ = 0;
    EnsureHook();
    return true;
  }
  return false;
}

bool Animation::Play() { return !clips_.empty() && Play(clips_.front().name); }

void Animation::Stop() {
  playing_ = -1;
  time_ = 0;
}

bool Animation::IsPlaying(std::string_view name) const {
  return playing_ >= 0 && clips_[playing_].name == name;
}

void Animation::UpdateAll(float deltaTime) {
  for (Animation* a : KindRegistry<Animation>::Snapshot()) {
    if (!a->IsAlive() || !a->IsActiveAndEnabled() || a->playing_ < 0) continue;
    a->time_ += deltaTime;
    const AnimationClipInfo& clip = a->clips_[a->playing_];
    // A one-shot clip stops on reaching its length, which also resets Time to 0: with length 1 and
    // steps of 0.4, that is the third update. A looping clip's time keeps growing past its length.
    if (!clip.loop && a->time_ >= clip.length) a->Stop();
  }
}

}  // namespace rt

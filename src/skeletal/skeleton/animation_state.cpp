/*
 * Advances the animations on each track, hands over from one entry to the next, and poses a
 * skeleton with the result. Update moves the clocks, raises completion and starts queued entries;
 * Apply writes the pose, raises events and then copies time into lastTime. Update judges
 * completion, queue starts and clearing by that lastTime, so the two are meant to be called in
 * turn. SetCurrent replaces an entry and sets up its crossfade with the duration from
 * AnimationStateData. Handlers may change tracks during a call, so the loops go by index and hold
 * their entry by shared pointer.
 */
#include "skeletal/skeleton/animation_state.h"

#include <cmath>

#include "skeletal/skeleton/loop_time.h"
#include "skeletal/skeleton/skeleton_data.h"
#include "skeletal/skeleton/spine_errors.h"
#include "runtime/base/text.h"

namespace QmSpine {

// --- AnimationStateData ---

AnimationStateData::AnimationStateData(std::shared_ptr<SkeletonData> data) : skeletonData(std::move(data)) {}

void AnimationStateData::SetMix(const std::string& fromName, const std::string& toName, float duration) {
  auto from = skeletonData->FindAnimation(fromName);
  if (!from) throw SpineError("Animation not found: " + fromName);
  auto to = skeletonData->FindAnimation(toName);
  if (!to) throw SpineError("Animation not found: " + toName);
  SetMix(from, to, duration);
}

void AnimationStateData::SetMix(const std::shared_ptr<Animation>& from, const std::shared_ptr<Animation>& to, float duration) {
  RequireArg(from, "from");
  RequireArg(to, "to");
  // The pair is ordered: a mix from walk to run says nothing about run to walk. Setting the same
  // pair again replaces its duration.
  animationToMixTime[{from.get(), to.get()}] = duration;
}

float AnimationStateData::GetMix(const Animation* from, const Animation* to) const {
  auto it = animationToMixTime.find({from, to});
  return it == animationToMixTime.end() ? defaultMix : it->second;
}

// --- AnimationState ---

AnimationState::AnimationState(std::shared_ptr<AnimationStateData> data) : data_(std::move(data)) {
  RequireArg(data_, "data");
}

void AnimationState::CalculateMaxEndTime() {
  // Counts the entries now on the tracks, not those queued behind them; -1 means that no track has
  // one.
  maxEndTime = -1;
  if (tracks_.empty()) return;
  for (const auto& e : tracks_)
    if (e && e->endTime > maxEndTime) maxEndTime = e->endTime;
  IsDirtyUpdateLimit = true;
}

// Returns the entry at `index`, or grows the list with empty tracks up to it and returns null. The
// index must be zero or more.
std::shared_ptr<TrackEntry> AnimationState::ExpandToIndex(int index) {
  if (index < static_cast<int>(tracks_.size())) return tracks_[static_cast<size_t>(index)];
  tracks_.resize(static_cast<size_t>(index) + 1);
  CalculateMaxEndTime();
  return nullptr;
}

void AnimationState::SetCurrent(int index, std::shared_ptr<TrackEntry> entry) {
  std::shared_ptr<TrackEntry> current = ExpandToIndex(index);
  if (current) {
    // Kept aside because a crossfade cut short may go on from it. Clearing the link means an entry
    // has at most one older animation behind it and chains do not build up.
    std::shared_ptr<TrackEntry> previous = current->previous;
    current->previous.reset();
    // The replaced entry's queue ends with it (a promoted entry is held by its caller); kept, it
    // would hold the new entry that holds it as its previous, and neither would ever be freed.
    current->next.reset();
    // End notices go out while the old entry is still on its track, the entry's own handlers
    // before those of the state.
    current->OnEnd(*this, index);
    End.Raise(*this, index);
    // Zero means a hard cut: `previous` stays empty and the new animation applies alone.
    entry->mixDuration = data_->GetMix(current->animation.get(), entry->animation.get());
    if (entry->mixDuration > 0) {
      entry->mixTime = 0;
      // A crossfade still in its first half goes on from the older animation.
      const bool firstHalf = current->mixDuration > 0 && current->mixTime / current->mixDuration < 0.5f;
      // With a mix duration of 0.4, being replaced at 0.1 gives 0.25, so the older animation stays
      // as the base; at 0.3 the replaced entry takes over that role.
      entry->previous = (previous && firstHalf) ? previous : current;
    }
  }
  // A handler of the end notice may have shrunk the track list.
  if (index >= static_cast<int>(tracks_.size())) tracks_.resize(static_cast<size_t>(index) + 1);
  // Placed before the start notices, so that a handler asking for the current entry gets the new
  // one.
  tracks_[static_cast<size_t>(index)] = entry;
  entry->OnStart(*this, index);
  CalculateMaxEndTime();
  Start.Raise(*this, index);
}

void AnimationState::Update(float delta) {
  for (size_t i = 0; i < tracks_.size(); ++i) {
    std::shared_ptr<TrackEntry> e = tracks_[i];
    if (!e) continue;
    const int index = static_cast<int>(i);
    // The state's speed and the entry's own speed multiply.
    const float d = delta * timeScale * e->timeScale;
    const float t = e->time + d;
    const float lastTime = e->lastTime;
    const float endTime = e->endTime;
    e->time = t;
    if (e->previous) {
      // The animation fading out advances by the new entry's step, not by its own timeScale.
      e->previous->time += d;
      e->mixTime += d;
    }
    bool complete;
    int count;
    if (endTime > 0) {
      // A looping entry completes when its wrapped time has gone backwards since the last Apply;
      // one that does not loop completes once, on reaching its end.
      complete = e->loop ? LoopTime(lastTime, endTime) > LoopTime(t, endTime) : (lastTime < endTime && t >= endTime);
      // Counts the passes since the entry began, not those in this step: a time of 5 with an end
      // of 2 gives 2.
      count = complete ? static_cast<int>(t / endTime) : 0;
    } else {
      // A zero-length animation is finished after its one frame, looping or not.
      complete = lastTime < 0 && t >= 0;
      count = 1;
    }
    if (complete) {
      e->OnComplete(*this, index, count);
      Complete.Raise(*this, index, count);
    }
    // Handlers may have replaced or cleared this track.
    if (i >= tracks_.size() || tracks_[i] != e) continue;
    if (std::shared_ptr<TrackEntry> n = e->next) {
      // The delay is measured on the current entry's clock, and the overshoot carries over: with
      // lastTime 2.05 and a delay of 2, the next entry starts at 0.05.
      n->time = e->lastTime - n->delay;
      if (n->time >= 0) SetCurrent(index, n);
    } else if (!e->loop && e->lastTime >= e->endTime) {
      // Testing lastTime instead of the new time leaves the track in place until Apply has shown
      // the final pose.
      ClearTrack(index);
    }
  }
}

void AnimationState::Apply(Skeleton& skeleton) {
  // Tracks apply in index order, so a higher track works on the pose left by the lower ones.
  for (size_t i = 0; i < tracks_.size(); ++i) {
    std::shared_ptr<TrackEntry> e = tracks_[i];
    if (!e) continue;
    events_.clear();
    float time = e->time;
    // Just the pose time is held at the end; e->time runs on, because queued delays are measured
    // against it.
    if (!e->loop && time > e->endTime) time = e->endTime;
    if (std::shared_ptr<TrackEntry> q = e->previous) {
      float previousTime = q->time;
      if (!q->loop && previousTime > q->endTime) previousTime = q->endTime;
      // The older animation is laid down first at full strength for the new one to blend over. It
      // gets no event list, and with equal times its attachment keys before that moment are
      // skipped, so it does not switch attachments back.
      if (q->animation) q->animation->Apply(skeleton, previousTime, previousTime, q->loop, nullptr);
      // With mixTime 0.1, mixDuration 0.4 and mix 1, the new animation gets a share of 0.25.
      float alpha = e->mixDuration > 0 ? e->mixTime / e->mixDuration * e->mix : e->mix;
      if (alpha >= 1) {
        alpha = 1;
        // The fade is complete, so the older entry is released and later calls take the branch
        // below.
        e->previous.reset();
      }
      if (e->animation) e->animation->Mix(skeleton, e->lastTime, time, e->loop, &events_, alpha);
    } else if (e->animation) {
      if (e->mix == 1)
        e->animation->Apply(skeleton, e->lastTime, time, e->loop, &events_);
      else
        e->animation->Mix(skeleton, e->lastTime, time, e->loop, &events_, e->mix);
    }
    // Handlers may change the tracks: raise from a copy of what fired.
    const EventList fired = events_;
    for (Event* ev : fired) {
      e->OnEvent(*this, static_cast<int>(i), *ev);
      EventRaised.Raise(*this, static_cast<int>(i), *ev);
    }
    // Stores the unclamped time, after the events, as the start of the next interval.
    e->lastTime = e->time;
  }
}

void AnimationState::ApplyFirst(Skeleton& skeleton) {
  for (const auto& e : tracks_)
    if (e && e->animation) e->animation->ApplyFirst(skeleton);
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int trackIndex, const std::string& animationName, bool loop) {
  auto animation = animationName.empty() ? nullptr : data_->skeletonData->FindAnimation(animationName);
  if (!animation) return nullptr;
  return SetAnimation(trackIndex, animation, loop);
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int trackIndex, std::shared_ptr<Animation> animation, bool loop) {
  RequireArg(animation, "animation");
  auto entry = std::make_shared<TrackEntry>();
  entry->animation = std::move(animation);
  entry->loop = loop;
  entry->time = 0;
  // lastTime keeps its initial -1, so keys at time 0 still count as new on the first Apply.
  entry->endTime = entry->animation->duration;
  SetCurrent(trackIndex, entry);
  return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int trackIndex, const std::string& animationName, bool loop,
                                                         float delay) {
  auto animation = animationName.empty() ? nullptr : data_->skeletonData->FindAnimation(animationName);
  // Unlike SetAnimation, which returns null for an unknown name, queueing one throws.
  if (!animation) throw SpineError("Animation not found: " + animationName);
  return AddAnimation(trackIndex, animation, loop, delay);
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int trackIndex, std::shared_ptr<Animation> animation, bool loop,
                                                         float delay) {
  RequireArg(animation, "animation");
  auto entry = std::make_shared<TrackEntry>();
  entry->animation = std::move(animation);
  entry->loop = loop;
  entry->time = 0;
  entry->endTime = entry->animation->duration;
  std::shared_ptr<TrackEntry> last = ExpandToIndex(trackIndex);
  if (last) {
    while (last->next) last = last->next;
    last->next = entry;
  } else {
    // An empty track has nothing to wait for, so the entry becomes current directly instead of
    // going through SetCurrent.
    tracks_[static_cast<size_t>(trackIndex)] = entry;
  }
  // A delay of zero or less counts from the end of the entry before, less the crossfade. With an
  // end of 2 and a mix of 0.2, delay 0 becomes 1.8, so the fade finishes as that entry ends; -0.5
  // becomes 1.3.
  if (delay <= 0) {
    if (last)
      delay += last->endTime - data_->GetMix(last->animation.get(), entry->animation.get());
    else
      delay = 0;
  }
  entry->delay = delay;
  CalculateMaxEndTime();
  return entry;
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int trackIndex) const {
  if (trackIndex < 0 || trackIndex >= static_cast<int>(tracks_.size())) return nullptr;
  return tracks_[static_cast<size_t>(trackIndex)];
}

void AnimationState::ClearTrack(int trackIndex) {
  if (trackIndex < 0 || trackIndex >= static_cast<int>(tracks_.size())) return;
  std::shared_ptr<TrackEntry> current = tracks_[static_cast<size_t>(trackIndex)];
  if (!current) return;
  current->OnEnd(*this, trackIndex);
  End.Raise(*this, trackIndex);
  // An end handler may already have put another entry here, and that one must stay.
  if (trackIndex < static_cast<int>(tracks_.size()) && tracks_[static_cast<size_t>(trackIndex)] == current)
    tracks_[static_cast<size_t>(trackIndex)].reset();
  CalculateMaxEndTime();
}

void AnimationState::ClearTracks() {
  // Clearing one by one raises the end notices; the final clear also drops entries that handlers
  // added meanwhile.
  for (size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int>(i));
  tracks_.clear();
  maxEndTime = -1;
}

void AnimationState::SetTimeScale(float timescale) {
  // Reaches the entries now on the tracks, but not queued ones or those fading out.
  for (auto& e : tracks_)
    if (e) e->timeScale = timescale;
}

void AnimationState::ApplyPrevTracks(const AnimationState* prevState) {
  if (!prevState) return;
  for (const auto& prev : prevState->tracks_) {
    if (!prev || !prev->animation) continue;
    for (auto& mine : tracks_)
      if (mine && mine->animation && mine->animation->name == prev->animation->name) {
        mine->time = prev->time;
        mine->timeScale = prev->timeScale;
      }
  }
}

bool AnimationState::GetCashingTrackInfo(float delta, int& trackAnimID, int& trackFrame, int& trackEndFrame,
                                         int frameForSeconds) const {
  // A single frame number can describe the pose only when there is exactly one track and its
  // animation has a length.
  if (tracks_.size() != 1 || !tracks_[0] || tracks_[0]->endTime <= 0 || !tracks_[0]->animation) return false;
  const TrackEntry& e = *tracks_[0];
  trackAnimID = rt::StringHash32(e.animation->name);
  // Looks ahead to the time the entry would have after Update(delta), without changing it.
  float t = e.time + timeScale * delta * e.timeScale;
  t = e.loop ? LoopTime(t, e.endTime) : (t > e.endTime ? e.endTime : t);
  trackFrame = static_cast<int>(std::floor(static_cast<float>(frameForSeconds) * t));
  // One more than the frame at the end: at 30 frames per second and an end of 2, frames run from 0
  // to 60 and this is 61.
  trackEndFrame = static_cast<int>(std::floor(static_cast<float>(frameForSeconds) * e.endTime)) + 1;
  return true;
}

std::string AnimationState::ToString() const {
  std::string text;
  for (const auto& e : tracks_) {
    if (!e) continue;
    if (!text.empty()) text += ", ";
    text += e->ToString();
  }
  return text.empty() ? std::string("<none>") : text;
}

}  // namespace QmSpine

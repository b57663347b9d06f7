/*
 * Holds the playback state that sits between the animation data and a posed skeleton. An
 * AnimationState owns a current TrackEntry per track, that entry owns its queue and the animation
 * it fades from, and AnimationStateData supplies the crossfade durations. Call Update to move time
 * and then Apply to write the pose, since Update relies on what the last Apply recorded.
 */
#pragma once
// Plays animations on numbered tracks of one skeleton: each track has a current entry and a
// queue, crossfades from the previous entry over the mix time of the pair, and raises start,
// end, event and complete notifications. Handlers may set or clear tracks while they run.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "skeletal/skeleton/animation.h"
#include "runtime/base/signal.h"

namespace QmSpine {

class AnimationState;
class SkeletonData;

class TrackEntry {
 public:
  using Notice = rt::Signal<void(AnimationState&, int)>;
  using EventNotice = rt::Signal<void(AnimationState&, int, Event&)>;
  using CompleteNotice = rt::Signal<void(AnimationState&, int, int)>;

  // Owning links: `next` leads through the queue and `previous` holds the animation fading out. An
  // entry that starts from the queue may point back at the one that queued it, so `next` has to be
  // cleared at the handover or the two keep each other alive.
  std::shared_ptr<TrackEntry> next;
  std::shared_ptr<TrackEntry> previous;
  std::shared_ptr<Animation> animation;
  bool loop = false;
  // `time` runs on without wrapping, and lastTime is its value at the last Apply, with -1 meaning
  // not applied yet. `delay` is measured on the clock of the entry ahead in the queue.
  float delay = 0, time = 0, lastTime = -1, endTime = 0, timeScale = 1;
  // The blend share is mixTime / mixDuration * mix; a mixDuration of 0 means no crossfade.
  float mixTime = 0, mixDuration = 0, mix = 1;

  // Notices for this entry alone, raised before the matching ones of the AnimationState.
  Notice Start, End;
  EventNotice EventRaised;
  CompleteNotice Complete;

  void OnStart(AnimationState& state, int index) { Start.Raise(state, index); }
  void OnEnd(AnimationState& state, int index) { End.Raise(state, index); }
  void OnEvent(AnimationState& state, int index, Event& e) { EventRaised.Raise(state, index, e); }
  void OnComplete(AnimationState& state, int index, int loopCount) { Complete.Raise(state, index, loopCount); }
  std::string ToString() const { return animation ? animation->name : std::string("<none>"); }
};

class AnimationStateData {
 public:
  explicit AnimationStateData(std::shared_ptr<SkeletonData> skeletonData);
  void SetMix(const std::string& fromName, const std::string& toName, float duration);
  void SetMix(const std::shared_ptr<Animation>& from, const std::shared_ptr<Animation>& to, float duration);
  float GetMix(const Animation* from, const Animation* to) const;
  float DefaultMix() const { return defaultMix; }
  void SetDefaultMix(float value) { defaultMix = value; }
  const std::shared_ptr<SkeletonData>& GetSkeletonData() const { return skeletonData; }

  std::shared_ptr<SkeletonData> skeletonData;
  // Keyed by object address, so two animations of equal name are different keys, and the map does
  // not keep them alive.
  std::map<std::pair<const Animation*, const Animation*>, float> animationToMixTime;
  // Used for pairs without an entry of their own; 0 makes the change a cut.
  float defaultMix = 0;
};

class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<AnimationStateData> data);
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  void Update(float delta);
  void Apply(Skeleton& skeleton);
  void ApplyFirst(Skeleton& skeleton);

  // None (and nothing changes) for a name the skeleton does not have.
  std::shared_ptr<TrackEntry> SetAnimation(int trackIndex, const std::string& animationName, bool loop);
  // The start notices have gone out by the time this returns, so a Start handler added to the
  // returned entry misses them.
  std::shared_ptr<TrackEntry> SetAnimation(int trackIndex, std::shared_ptr<Animation> animation, bool loop);
  std::shared_ptr<TrackEntry> AddAnimation(int trackIndex, const std::string& animationName, bool loop, float delay);
  std::shared_ptr<TrackEntry> AddAnimation(int trackIndex, std::shared_ptr<Animation> animation, bool loop, float delay);
  std::shared_ptr<TrackEntry> GetCurrent(int trackIndex) const;
  void ClearTrack(int trackIndex);
  void ClearTracks();
  void SetTimeScale(float timescale);
  void ApplyPrevTracks(const AnimationState* prevState);
  bool GetCashingTrackInfo(float delta, int& trackAnimID, int& trackFrame, int& trackEndFrame, int frameForSeconds) const;

  float TimeScale() const { return timeScale; }
  // Scales the whole state and multiplies with the scale of each entry, which SetTimeScale sets.
  void SetStateTimeScale(float value) { timeScale = value; }
  float MaxEndTime() const { return maxEndTime; }
  // Raised whenever the end times are recalculated; this class does not lower it.
  bool IsDirtyUpdateLimit = false;
  const std::shared_ptr<AnimationStateData>& Data() const { return data_; }
  int TrackCount() const { return static_cast<int>(tracks_.size()); }
  std::string ToString() const;

  TrackEntry::Notice Start, End;
  TrackEntry::EventNotice EventRaised;
  TrackEntry::CompleteNotice Complete;

 private:
  std::shared_ptr<TrackEntry> ExpandToIndex(int index);
  void SetCurrent(int index, std::shared_ptr<TrackEntry> entry);
  void CalculateMaxEndTime();

  std::shared_ptr<AnimationStateData> data_;
  // The position is the track number, and an empty track is a null element.
  std::vector<std::shared_ptr<TrackEntry>> tracks_;
  // Working buffer refilled for each track during Apply; the events belong to their timelines.
  EventList events_;
  float timeScale = 1;
  float maxEndTime = -1;
};

}  // namespace QmSpine

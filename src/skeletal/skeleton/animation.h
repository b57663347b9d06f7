/*
 * Declares the keyed timeline kinds, the events they can carry and the animation that holds them.
 * A timeline is built for a fixed number of frames, filled through its setter and then handed to
 * an Animation, which splits the list by kind. Numeric keys lie flat in a float vector whose
 * stride depends on the kind, while curve data sits in a separate vector in CurveTimeline. The
 * mixed list and the per-kind lists are two views of an animation, and hasTimelines tells whether
 * the mixed one can be used as it is.
 */
#pragma once
// Animations: named sets of keyed timelines with a duration. Applying one at a time poses a
// skeleton (bones, slot colours and attachments, draw order, deformation, IK, bone flips) and
// collects the keyed events passed since the last application. Timelines are stored in per-kind
// lists and mixed into one list in a fixed kind order for playback. What reads the skeleton (every
// Apply, Mix, the first pass and the timeline attachments) is in animation_apply.cpp, so the
// skeleton data that holds the animations stands below the skeleton.

#include <memory>
#include <string>
#include <vector>

namespace QmSpine {

class Skeleton;
class Attachment;
class EventData;

// The payload of one event key. Int, Float and String are raw inputs; the fields from EventType
// down are what InitEventInfo derives from them and the name.
class Event {
 public:
  enum class eEventType { None = 0, startfishing = 1, sfx_ = 2, eff_ = 3, sui_ = 4 };
  // Flags combined in AttachType. Bone and Slot match the 1 and 2 read from Float; InitEventInfo
  // does not set DrawBack.
  enum eAttachType : int { Bone = 1, Slot = 2, UsePos = 4, UseRot = 8, FollowPos = 16, FollowRot = 32, DrawBack = 64 };

  explicit Event(std::shared_ptr<EventData> data);
  std::shared_ptr<EventData> Data;
  std::string EventName;
  // For effects, sounds and UI events, 0 means add or show and any other value clears IsAddPrefab.
  int Int = 0;
  float Float = 0;
  std::string String;
  eEventType EventType = eEventType::None;
  std::string PrefabName;
  std::string UniqueKey;
  bool IsAddPrefab = false;
  int AttachType = 0;
  std::string AttachTargetName;
  std::string CustomString0;

  // Derives the game's event information (sound, effect, UI) from the data's name.
  void InitEventInfo();
  // The mask is 16 + 32 = 48: AttachType 25 (1 + 8 + 16) gives true, 13 (1 + 4 + 8) gives false.
  static bool IsFollow(int attachType) { return (attachType & (FollowPos | FollowRot)) != 0; }
  std::string GetInspectorString() const;
  const std::string& ToString() const;
};

using EventList = std::vector<Event*>;

class Timeline {
 public:
  // The virtual functions also make the type polymorphic, which the typeid sorting in
  // Animation::DicToArray depends on.
  virtual ~Timeline() = default;
  // firedEvents may be none (events are then not collected).
  virtual void Apply(Skeleton& skeleton, float lastTime, float time, EventList* firedEvents, float alpha) = 0;
  // Each concrete class must return its own type; an inherited version would slice a subclass down
  // to its base.
  virtual std::shared_ptr<Timeline> MakeClone() const = 0;
};

// Holds one curve block for each interval between neighbouring frames, so n frames have n - 1
// blocks.
class CurveTimeline : public Timeline {
 public:
  static constexpr float LINEAR = 0, STEPPED = 1, BEZIER = 2;
  // A block is one type value and nine x, y samples: 1 + 9 * 2 = 19, the same as BEZIER_SEGMENTS *
  // 2 - 1.
  static constexpr int BEZIER_SEGMENTS = 10, BEZIER_SIZE = 19;
  explicit CurveTimeline(int frameCount);
  // Derived from the curves: 38 floats are two intervals, so three frames. A single frame has no
  // curves and still gives 1.
  int FrameCount() const { return static_cast<int>(curves.size()) / BEZIER_SIZE + 1; }
  // Changes only the type entry; samples from an earlier SetCurve stay but are no longer read. The
  // frame must have another one after it, since the bound is not checked.
  void SetLinear(int frameIndex) { curves[static_cast<size_t>(frameIndex * BEZIER_SIZE)] = LINEAR; }
  void SetStepped(int frameIndex) { curves[static_cast<size_t>(frameIndex * BEZIER_SIZE)] = STEPPED; }
  void SetCurve(int frameIndex, float cx1, float cy1, float cx2, float cy2);
  float GetCurvePercent(int frameIndex, float percent) const;
  std::vector<float> MakeCloneCurves() const { return curves; }
  // Starts filled with 0, which is LINEAR, so an interval that was never set is linear.
  std::vector<float> curves;
};

class RotateTimeline : public CurveTimeline {
 public:
  // Offsets from a frame's time entry, fitting the stride of two: -2 is the time of the frame
  // before, 1 is this frame's own angle.
  static constexpr int PREV_FRAME_TIME = -2, FRAME_VALUE = 1;
  explicit RotateTimeline(int frameCount);
  void SetFrame(int frameIndex, float time, float angle);
  void Apply(Skeleton& skeleton, float lastTime, float time, EventList* firedEvents, float alpha) override;
  std::shared_ptr<Timeline> MakeClone() const override { return std::make_shared<RotateTimeline>(*this); }
  int boneIndex = 0;
  // Pairs of time and angle. Times must ascend for binarySearch to work.
  std::vector<float> frames;
};

class TranslateTimeline : public CurveTimeline {
 public:
  static constexpr int PREV_FRAME_TIME = -3, FRAME_X = 1, FRAME_Y = 2;
  explicit TranslateTimeline(int frameCount);
  void SetFrame(int frameIndex, float time, float x, float y);
  void Apply(Skeleton& skeleton, float lastTime, float time, EventList* firedEvents, float alpha) override;
  std::shared_ptr<Timeline> MakeClone() const override { return std::make_shared<TranslateTimeline>(*this); }
  int boneIndex = 0;
  // Three floats per frame, time, x and y, so frame 2 starts at offset 6.
  std::vector<float> frames;

 protected:
  // Interpolated (x, y) at time; false before the first frame.
  bool Sample(float time, float& x, float& y) const;
};

// Shares the key layout and sampling of translation and replaces Apply and the clone. Being a type
// of its own is what sorts it into ScaleTimelineList.
class ScaleTimeline final : public TranslateTimeline {
 public:
  using TranslateTimeline::TranslateTimeline;
  void Apply(Skeleton& skeleton, float lastTime, float time, EventList* firedEvents, float alpha) override;
  std::shared_ptr<Timeline> MakeClone() const override { return std::make_shared<ScaleTimeline>(*this); }
};

class ColorTimeline final : public CurveTimeline {
 public:
  static constexpr int PREV_FRAME_TIME = -5, FRAME_R = 1, FRAME_G = 2, FRAME_B = 3, FRAME_A = 4;
  explicit ColorTimeline(int frameCount);
  void setFrame(int frameIndex, float time, float r, float g, float b, float a);
  void Apply(Skeleton& skeleton, float lastTime, float time, EventList* firedEvents, float alpha) override;
  std::shared_ptr<Timeline> MakeClone() const override { return std::make_shared<ColorTimeline>(*this); }
  int slotIndex = 0;
  // Five floats per frame: time, r, g, b, a.
  std::vector<float> frames;
};

class AttachmentTimeline final : public Timeline {
 public:
  explicit AttachmentTimeline(int frameCount);
  int FrameCount() const { return static_cast<int>(frames.size()); }
  void setFrame(int frameIndex, float time, std::string attachmentName);
  void Apply(Skeleton& skeleton, float lastTime, float time, EventList* firedEvents, float alpha) override;
  std::shared_ptr<Timeline> MakeClone() const override { return std::make_shared<AttachmentTimeline>(*this); }
  int slotIndex = 0;
  std::vector<float> frames;
  // Parallel to frames: the name at an index belongs to the time at the same index, so both must
  // keep the same length.
  std::vector<std::string> attachmentNames;
};

class EventTimeline final : public Timeline {
 public:
  explicit EventTimeline(int frameCount);
  int FrameCount() const { return static_cast<int>(frames.size()); }
  void setFrame(int frameIndex, float time, std::shared_ptr<Event> e);
  void Apply(Skeleton& skeleton, float lastTime, float time, EventList* firedEvents, float alpha) override;
  // The keyed events are shared with the copy.
  std::shared_ptr<Timeline> MakeClone() const override { return std::make_shared<EventTimeline>(*this); }
  std::vector<float> frames;
  // Parallel to frames; entries are null until setFrame fills them.
  std::vector<std::shared_ptr<Event>> events;
};

struct DrawOrderEntity {
  bool hasOrder = false;  // without order the setup order is restored
  std::vector<int> order;
};

class DrawOrderTimeline final : public Timeline {
 public:
  explicit DrawOrderTimeline(int frameCount);
  int FrameCount() const { return static_cast<int>(frames.size()); }
  // An empty order restores the setup order.
  void setFrame(int frameIndex, float time, std::vector<int> drawOrder);
  void setFrameSetupOrder(int frameIndex, float time);
  void Apply(Skeleton& skeleton, float lastTime, float time, EventList* firedEvents, float alpha) override;
  void ApplyFirst(Skeleton& skeleton);
  std::shared_ptr<Timeline> MakeClone() const override { return std::make_shared<DrawOrderTimeline>(*this); }
  std::vector<float> frames;
  // Parallel to frames. An entry that was never set has hasOrder false and therefore stands for
  // the setup order.
  std::vector<DrawOrderEntity> drawOrderEntitys;
};

struct FFDEntity {
  std::vector<float> vertices;
};

class FFDTimeline final : public CurveTimeline {
 public:
  FFDTimeline(int frameCount, std::string skin);
  void setFrame(int frameIndex, float time, std::vector<float> vertices);
  void Apply(Skeleton& skeleton, float lastTime, float time, EventList* firedEvents, float alpha) override;
  std::shared_ptr<Timeline> MakeClone() const override { return std::make_shared<FFDTimeline>(*this); }
  int slotIndex = 0;
  std::vector<float> frames;
  // One vertex array per frame, parallel to frames; empty until setFrame moves one in.
  std::vector<FFDEntity> frameEntitys;
  // Makes Animation::DicToArray leave this timeline out of FFDTimelineList, so a later ArrayToDic
  // does not bring it back.
  bool isSplitData = false;
  std::string skinName;
  std::string attachmentName;
};

class IkConstraintTimeline final : public CurveTimeline {
 public:
  // The negative offsets reach into the previous frame at a stride of three: from offset 6, its
  // time is at 3, its mix at 4 and its bend direction at 5.
  static constexpr int PREV_FRAME_TIME = -3, PREV_FRAME_MIX = -2, PREV_FRAME_BEND_DIRECTION = -1, FRAME_MIX = 1;
  explicit IkConstraintTimeline(int frameCount);
  void setFrame(int frameIndex, float time, float mix, int bendDirection);
  void Apply(Skeleton& skeleton, float lastTime, float time, EventList* firedEvents, float alpha) override;
  std::shared_ptr<Timeline> MakeClone() const override { return std::make_shared<IkConstraintTimeline>(*this); }
  int ikConstraintIndex = 0;
  std::vector<float> frames;
};

class FlipXTimeline : public Timeline {
 public:
  explicit FlipXTimeline(int frameCount);
  int FrameCount() const { return static_cast<int>(frames.size()) / 2; }
  void SetFrame(int frameIndex, float time, bool flip);
  void Apply(Skeleton& skeleton, float lastTime, float time, EventList* firedEvents, float alpha) override;
  std::shared_ptr<Timeline> MakeClone() const override { return std::make_shared<FlipXTimeline>(*this); }
  int boneIndex = 0;
  // Pairs of time and flip, the flip stored as 1 or 0; hence the division by 2 in FrameCount.
  std::vector<float> frames;

 protected:
  // FlipYTimeline inherits the keys and Apply unchanged and differs through this hook.
  virtual void SetFlip(class Bone& bone, bool flip);
};

class FlipYTimeline final : public FlipXTimeline {
 public:
  using FlipXTimeline::FlipXTimeline;
  std::shared_ptr<Timeline> MakeClone() const override { return std::make_shared<FlipYTimeline>(*this); }

 protected:
  void SetFlip(class Bone& bone, bool flip) override;
};

class Animation {
 public:
  // Keeps the list in the caller's order and fills the per-kind lists from it. No entry may be
  // null.
  Animation(std::string name, std::vector<std::shared_ptr<Timeline>> timelines, float duration);

  const std::vector<std::shared_ptr<Timeline>>& Timelines();
  const std::string& Name() const { return name; }
  float Duration() const { return duration; }
  void Apply(Skeleton& skeleton, float lastTime, float time, bool loop, EventList* events);
  void Mix(Skeleton& skeleton, float lastTime, float time, bool loop, EventList* events, float alpha);
  void ApplyFirst(Skeleton& skeleton);
  // Goes from the per-kind lists to timelines; DicToArray goes from timelines to the lists. Each
  // replaces what its target held.
  void ArrayToDic();
  void DicToArray();
  void CollectAttachmentForTimeline(Skeleton& skeleton, std::vector<std::shared_ptr<Attachment>>& list);
  // A split-skin deformation joins the mixed list only.
  void AddSplitTimeline(std::shared_ptr<FFDTimeline> timeline);
  std::shared_ptr<Animation> MakeClone();

  // The result is an offset into values, not a frame number: frame 2 at step 3 is 6.
  static int binarySearch(const std::vector<float>& values, float target, int step);
  static int binarySearch(const std::vector<float>& values, float target) { return binarySearch(values, target, 1); }
  static int linearSearch(const std::vector<float>& values, float target, int step);

  // Read it through Timelines(), which rebuilds it while hasTimelines is false.
  std::vector<std::shared_ptr<Timeline>> timelines;
  // Set by the constructor and ArrayToDic. Code that edits the per-kind lists directly has to
  // clear it, or Timelines() keeps returning the old list.
  bool hasTimelines = false;
  std::string name;
  float duration = 0;
  // DicToArray puts the same objects here as in timelines, not copies, so a key changed through
  // one list shows in the other.
  std::vector<std::shared_ptr<RotateTimeline>> RotateTimelineList;
  std::vector<std::shared_ptr<TranslateTimeline>> TranslateTimelineList;
  std::vector<std::shared_ptr<ScaleTimeline>> ScaleTimelineList;
  std::vector<std::shared_ptr<ColorTimeline>> ColorTimelineList;
  std::vector<std::shared_ptr<AttachmentTimeline>> AttachmentTimelineList;
  std::vector<std::shared_ptr<EventTimeline>> EventTimelineList;
  std::vector<std::shared_ptr<DrawOrderTimeline>> DrawOrderTimelineList;
  std::vector<std::shared_ptr<FFDTimeline>> FFDTimelineList;
  std::vector<std::shared_ptr<IkConstraintTimeline>> IkConstraintTimelineList;
  std::vector<std::shared_ptr<FlipXTimeline>> FlipXTimelineList;
  std::vector<std::shared_ptr<FlipYTimeline>> FlipYTimelineList;
};

}  // namespace QmSpine

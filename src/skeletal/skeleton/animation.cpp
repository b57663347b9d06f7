/*
 * Fills keyed timelines frame by frame, turns event names into effect, sound and UI instructions,
 * and holds an animation's timelines both as one mixed list and split by kind. The setters write
 * into arrays sized by the constructors and do not check the index. SetCurve samples a curve once,
 * and GetCurvePercent later reads the samples back. The static searches turn a time into a frame's
 * offset and expect frames in ascending time order.
 */
#include "skeletal/skeleton/animation.h"

// The keys and their lists; applying them to a skeleton is in animation_apply.cpp.

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <utility>

#include "skeletal/skeleton/event_data.h"
#include "skeletal/skeleton/spine_errors.h"
#include "runtime/base/format.h"
#include "runtime/base/text.h"

namespace QmSpine {

// --- Event ---

Event::Event(std::shared_ptr<EventData> data) : Data(std::move(data)) {
  RequireArg(Data, "data");
  EventName = Data->name;
}

// EventName, copied at construction, is the fallback for an event whose public Data pointer was
// cleared later.
const std::string& Event::ToString() const { return Data ? Data->name : EventName; }

// Reads Int, Float and String as well as the name, so they must be filled in before the call. A
// name that matches nothing leaves the type None and the other fields untouched.
void Event::InitEventInfo() {
  const std::string& n = Data ? Data->name : EventName;
  EventType = eEventType::None;
  if (n == "startfishing") {
    EventType = eEventType::startfishing;
    return;
  }
  const bool sfx = rt::StartsWith(n, "sfx_", rt::StringComparison::Ordinal);
  const bool eff = rt::StartsWith(n, "eff_", rt::StringComparison::Ordinal);
  if (sfx || eff) {
    EventType = sfx ? eEventType::sfx_ : eEventType::eff_;
    PrefabName = n.substr(0, n.find('|'));
    IsAddPrefab = Int == 0;
    AttachType = 0;
    // Only 1 and 2 select a target, and they equal the Bone and Slot flags, so the number is
    // stored directly. 1.7 floors to 1; 0 or 3 leaves AttachType 0 and String unread.
    const int f = static_cast<int>(std::floor(Float));
    if (f == 1 || f == 2) {
      AttachType = f;
      if (!String.empty()) {
        // String reads as target|position|rotation. With Float 1 and "hand|2|1" the flags are Bone
        // 1, FollowPos 16 and UseRot 8, so AttachType is 25 and the key below "25hand". A part
        // other than "1" or "2" sets no flag.
        const std::vector<std::string> parts = rt::Split(String, U'|');
        if (!parts.empty()) AttachTargetName = parts[0];
        if (parts.size() > 1) {
          if (parts[1] == "1") AttachType |= UsePos;
          if (parts[1] == "2") AttachType |= FollowPos;
        }
        if (parts.size() > 2) {
          if (parts[2] == "1") AttachType |= UseRot;
          if (parts[2] == "2") AttachType |= FollowRot;
        }
      }
    }
    UniqueKey = rt::Format("{0}{1}", {AttachType, AttachTargetName});
    return;
  }
  if (rt::StartsWith(n, "sui_", rt::StringComparison::Ordinal)) {
    EventType = eEventType::sui_;
    const std::vector<std::string> parts = rt::Split(n, U'|');
    // "sui_panel|title" gives PrefabName "sui_panel" and CustomString0 "title", while UniqueKey
    // keeps the full name.
    PrefabName = parts.empty() ? n : parts[0];
    if (parts.size() > 1) CustomString0 = parts[1];
    IsAddPrefab = Int == 0;
    UniqueKey = n;
  }
}

std::string Event::GetInspectorString() const {
  // Indexed by the enum's numeric value, so the order must follow eEventType and a new kind needs
  // an entry here.
  static constexpr const char* kTypeNames[] = {"None", "startfishing", "sfx_", "eff_", "sui_"};
  std::string text = kTypeNames[static_cast<int>(EventType)];
  switch (EventType) {
    case eEventType::sui_:
      text += IsAddPrefab ? " [Show]" : " [Hide]";
      text += rt::Format("[objName = {0}][stringName = {1}]", {PrefabName, CustomString0});
      break;
    case eEventType::eff_:
      text += IsAddPrefab ? " [Add]" : " [Del]";
      text += "[" + PrefabName + "]";
      text += rt::Format(" [Key={0}]", {UniqueKey});
      if (AttachType & Bone)
        text += rt::Format(" [Bone={0}]", {AttachTargetName});
      else if (AttachType & Slot)
        text += rt::Format(" [Slot={0}]", {AttachTargetName});
      if (AttachType & UsePos) text += " [UsePos]";
      if (AttachType & UseRot) text += " [UseRot]";
      if (AttachType & FollowPos) text += " [FollowPos]";
      if (AttachType & FollowRot) text += " [FollowRot]";
      break;
    case eEventType::sfx_:
      text += "[" + PrefabName + "]";
      break;
    default:
      break;
  }
  return text;
}

// --- curves ---

CurveTimeline::CurveTimeline(int frameCount) : curves(static_cast<size_t>(std::max(0, frameCount - 1) * BEZIER_SIZE), 0.0f) {}

// Samples a cubic Bezier from (0, 0) to (1, 1) with the two given control points at t = 0.1 to
// 0.9; the end points are implied and not stored. The last frame has no interval after it and so
// no block: its index would write past the array.
void CurveTimeline::SetCurve(int frameIndex, float cx1, float cy1, float cx2, float cy2) {
  // Forward-difference factors for a step h of 0.1: 3h, 3h^2, h^3, 6h^2 and 6h^3. They let each
  // point follow from the one before by additions alone, and they hold only for ten segments.
  const float subdiv1 = 0.3f, subdiv2 = 0.03f, subdiv3 = 0.001f, pre4 = 0.06f, pre5 = 0.006f;
  const float t1x = -2 * cx1 + cx2, t1y = -2 * cy1 + cy2;
  const float t2x = (cx1 - cx2) * 3 + 1, t2y = (cy1 - cy2) * 3 + 1;
  float dfx = cx1 * subdiv1 + t1x * subdiv2 + t2x * subdiv3;
  float dfy = cy1 * subdiv1 + t1y * subdiv2 + t2y * subdiv3;
  float ddfx = t1x * pre4 + t2x * pre5, ddfy = t1y * pre4 + t2y * pre5;
  const float dddfx = t2x * pre5, dddfy = t2y * pre5;
  size_t i = static_cast<size_t>(frameIndex * BEZIER_SIZE);
  curves[i++] = BEZIER;
  float x = dfx, y = dfy;
  // i already stands past the type entry, so n is where the next block starts: 18 floats, nine x,
  // y pairs. Control points (1/3, 1/3) and (2/3, 2/3) make the higher differences 0 and give 0.1,
  // 0.2 and so on up to 0.9.
  for (size_t n = i + BEZIER_SIZE - 1; i < n; i += 2) {
    curves[i] = x;
    curves[i + 1] = y;
    // The first difference takes the second before that one grows, and the point then adds the new
    // first difference; another order would give a different curve.
    dfx += ddfx;
    dfy += ddfy;
    ddfx += dddfx;
    ddfy += dddfy;
    x += dfx;
    y += dfy;
  }
}

// Maps linear progress between two frames, 0 to 1, to eased progress. Stepped holds the earlier
// frame by answering 0; the last frame, which has no block, gets percent back unchanged.
float CurveTimeline::GetCurvePercent(int frameIndex, float percent) const {
  size_t i = static_cast<size_t>(frameIndex * BEZIER_SIZE);
  if (i >= curves.size()) return percent;
  const float type = curves[i];
  if (type == LINEAR) return percent;
  if (type == STEPPED) return 0;
  ++i;
  float x = 0;
  for (size_t start = i, n = i + BEZIER_SIZE - 1; i < n; i += 2) {
    x = curves[i];
    // The first sample at or beyond percent ends the piece to interpolate. Between (0.2, 0.04) and
    // (0.3, 0.09), percent 0.25 gives 0.04 + 0.05 * 0.05 / 0.1 = 0.065.
    if (x >= percent) {
      float prevX, prevY;
      // Before the first sample lies the implied start (0, 0); i - 2 would leave this block's
      // samples.
      if (i == start) {
        prevX = 0;
        prevY = 0;
      } else {
        prevX = curves[i - 2];
        prevY = curves[i - 1];
      }
      return prevY + (curves[i + 1] - prevY) * (percent - prevX) / (x - prevX);
    }
  }
  // percent lies past the ninth sample, so the last piece runs to the implied end (1, 1). i has
  // stepped past the block, so i - 1 is the last y, and x still holds the last x.
  const float y = curves[i - 1];
  return y + (1 - y) * (percent - x) / (1 - x);
}

// --- rotate ---

RotateTimeline::RotateTimeline(int frameCount) : CurveTimeline(frameCount), frames(static_cast<size_t>(frameCount * 2)) {}

void RotateTimeline::SetFrame(int frameIndex, float time, float angle) {
  frames[static_cast<size_t>(frameIndex * 2)] = time;
  frames[static_cast<size_t>(frameIndex * 2 + 1)] = angle;
}

// --- translate / scale ---

TranslateTimeline::TranslateTimeline(int frameCount) : CurveTimeline(frameCount), frames(static_cast<size_t>(frameCount * 3)) {}

void TranslateTimeline::SetFrame(int frameIndex, float time, float x, float y) {
  const size_t i = static_cast<size_t>(frameIndex * 3);
  frames[i] = time;
  frames[i + 1] = x;
  frames[i + 2] = y;
}

// --- colour ---

ColorTimeline::ColorTimeline(int frameCount) : CurveTimeline(frameCount), frames(static_cast<size_t>(frameCount * 5)) {}

void ColorTimeline::setFrame(int frameIndex, float time, float r, float g, float b, float a) {
  const size_t i = static_cast<size_t>(frameIndex * 5);
  frames[i] = time;
  frames[i + 1] = r;
  frames[i + 2] = g;
  frames[i + 3] = b;
  frames[i + 4] = a;
}

// --- attachment ---

AttachmentTimeline::AttachmentTimeline(int frameCount)
    : frames(static_cast<size_t>(frameCount)), attachmentNames(static_cast<size_t>(frameCount)) {}

void AttachmentTimeline::setFrame(int frameIndex, float time, std::string attachmentName) {
  frames[static_cast<size_t>(frameIndex)] = time;
  attachmentNames[static_cast<size_t>(frameIndex)] = std::move(attachmentName);
}

// --- events ---

EventTimeline::EventTimeline(int frameCount) : frames(static_cast<size_t>(frameCount)), events(static_cast<size_t>(frameCount)) {}

void EventTimeline::setFrame(int frameIndex, float time, std::shared_ptr<Event> e) {
  frames[static_cast<size_t>(frameIndex)] = time;
  events[static_cast<size_t>(frameIndex)] = std::move(e);
}

// --- draw order ---

DrawOrderTimeline::DrawOrderTimeline(int frameCount)
    : frames(static_cast<size_t>(frameCount)), drawOrderEntitys(static_cast<size_t>(frameCount)) {}

void DrawOrderTimeline::setFrame(int frameIndex, float time, std::vector<int> drawOrder) {
  frames[static_cast<size_t>(frameIndex)] = time;
  auto& e = drawOrderEntitys[static_cast<size_t>(frameIndex)];
  // Must be read before the move below, after which drawOrder's content is gone.
  e.hasOrder = !drawOrder.empty();
  e.order = std::move(drawOrder);
}

void DrawOrderTimeline::setFrameSetupOrder(int frameIndex, float time) { setFrame(frameIndex, time, {}); }

// --- deformation ---

FFDTimeline::FFDTimeline(int frameCount, std::string skin)
    : CurveTimeline(frameCount), frames(static_cast<size_t>(frameCount)), frameEntitys(static_cast<size_t>(frameCount)),
      skinName(std::move(skin)) {}

void FFDTimeline::setFrame(int frameIndex, float time, std::vector<float> vertices) {
  frames[static_cast<size_t>(frameIndex)] = time;
  frameEntitys[static_cast<size_t>(frameIndex)].vertices = std::move(vertices);
}

// --- IK ---

IkConstraintTimeline::IkConstraintTimeline(int frameCount) : CurveTimeline(frameCount), frames(static_cast<size_t>(frameCount * 3)) {}

void IkConstraintTimeline::setFrame(int frameIndex, float time, float mix, int bendDirection) {
  const size_t i = static_cast<size_t>(frameIndex * 3);
  frames[i] = time;
  frames[i + 1] = mix;
  frames[i + 2] = static_cast<float>(bendDirection);
}

// --- flips ---

FlipXTimeline::FlipXTimeline(int frameCount) : frames(static_cast<size_t>(frameCount * 2)) {}

void FlipXTimeline::SetFrame(int frameIndex, float time, bool flip) {
  frames[static_cast<size_t>(frameIndex * 2)] = time;
  frames[static_cast<size_t>(frameIndex * 2 + 1)] = flip ? 1.0f : 0.0f;
}

// --- animation ---

Animation::Animation(std::string n, std::vector<std::shared_ptr<Timeline>> list, float d)
    : timelines(std::move(list)), hasTimelines(true), name(std::move(n)), duration(d) {
  RequireName(name, "name");
  DicToArray();
}

// Rebuilds the mixed list when hasTimelines is false. Iterators into the result do not survive
// ArrayToDic or AddSplitTimeline.
const std::vector<std::shared_ptr<Timeline>>& Animation::Timelines() {
  if (!hasTimelines) ArrayToDic();
  return timelines;
}

// Builds the mixed list from the per-kind lists in the order of the calls below, rotations first
// and FlipY last. Split deformations are not in those lists, so a rebuild drops them.
void Animation::ArrayToDic() {
  std::vector<std::shared_ptr<Timeline>> list;
  auto add = [&](const auto& group) { list.insert(list.end(), group.begin(), group.end()); };
  add(RotateTimelineList);
  add(TranslateTimelineList);
  add(ScaleTimelineList);
  add(ColorTimelineList);
  add(AttachmentTimelineList);
  add(EventTimelineList);
  add(DrawOrderTimelineList);
  add(FFDTimelineList);
  add(IkConstraintTimelineList);
  add(FlipXTimelineList);
  add(FlipYTimelineList);
  timelines = std::move(list);
  hasTimelines = true;
}

// Goes the other way, from the mixed list to the per-kind lists, clearing them first so that
// repeated calls do not double the entries.
void Animation::DicToArray() {
  RotateTimelineList.clear();
  TranslateTimelineList.clear();
  ScaleTimelineList.clear();
  ColorTimelineList.clear();
  AttachmentTimelineList.clear();
  EventTimelineList.clear();
  DrawOrderTimelineList.clear();
  FFDTimelineList.clear();
  IkConstraintTimelineList.clear();
  FlipXTimelineList.clear();
  FlipYTimelineList.clear();
  for (const auto& t : timelines) {
    Timeline* p = t.get();
    // typeid gives the dynamic type and throws std::bad_typeid for a null pointer, so the list
    // must hold none. Exact comparison keeps ScaleTimeline out of the translate list and
    // FlipYTimeline out of the FlipX list, which a cast to the base class would not. A class
    // without a branch here lands in no list.
    const std::type_info& kind = typeid(*p);
    if (kind == typeid(RotateTimeline)) RotateTimelineList.push_back(std::static_pointer_cast<RotateTimeline>(t));
    else if (kind == typeid(TranslateTimeline)) TranslateTimelineList.push_back(std::static_pointer_cast<TranslateTimeline>(t));
    else if (kind == typeid(ScaleTimeline)) ScaleTimelineList.push_back(std::static_pointer_cast<ScaleTimeline>(t));
    else if (kind == typeid(ColorTimeline)) ColorTimelineList.push_back(std::static_pointer_cast<ColorTimeline>(t));
    else if (kind == typeid(AttachmentTimeline)) AttachmentTimelineList.push_back(std::static_pointer_cast<AttachmentTimeline>(t));
    else if (kind == typeid(EventTimeline)) EventTimelineList.push_back(std::static_pointer_cast<EventTimeline>(t));
    else if (kind == typeid(DrawOrderTimeline)) DrawOrderTimelineList.push_back(std::static_pointer_cast<DrawOrderTimeline>(t));
    else if (kind == typeid(FFDTimeline)) {
      auto ffd = std::static_pointer_cast<FFDTimeline>(t);
      if (!ffd->isSplitData) FFDTimelineList.push_back(ffd);
    } else if (kind == typeid(IkConstraintTimeline)) IkConstraintTimelineList.push_back(std::static_pointer_cast<IkConstraintTimeline>(t));
    else if (kind == typeid(FlipXTimeline)) FlipXTimelineList.push_back(std::static_pointer_cast<FlipXTimeline>(t));
    else if (kind == typeid(FlipYTimeline)) FlipYTimelineList.push_back(std::static_pointer_cast<FlipYTimeline>(t));
  }
}

void Animation::AddSplitTimeline(std::shared_ptr<FFDTimeline> timeline) {
  // The list must be current before the append; otherwise the next Timelines() call would rebuild
  // it and lose the addition.
  if (!hasTimelines) ArrayToDic();
  timelines.push_back(std::move(timeline));
}

// Not const because Timelines() may have to rebuild the mixed list; that happens before *this is
// copied, so the copy starts with hasTimelines true.
std::shared_ptr<Animation> Animation::MakeClone() {
  std::vector<std::shared_ptr<Timeline>> copies;
  for (const auto& t : Timelines()) copies.push_back(t->MakeClone());
  auto copy = std::make_shared<Animation>(*this);
  copy->timelines = std::move(copies);
  return copy;
}

// Returns the offset of the first frame later than target, counted in floats, with step floats per
// frame. Target must not lie before the first frame; with two or more frames, a target past the
// end gives the last one.
int Animation::binarySearch(const std::vector<float>& values, float target, int step) {
  int low = 0;
  int high = static_cast<int>(values.size()) / step - 2;
  if (high <= 0) return step;  // one interval (or a single frame): its end
  int current = static_cast<int>(static_cast<unsigned>(high) >> 1);
  while (true) {
    // For times 0, 1, 2, 3, target 1.5 and step 1, current starts at 1: time 2 is later, so high
    // becomes 1; time 1 is not, so low becomes 1 and the result is 2. The <= puts a target exactly
    // on a frame into the interval starting there.
    if (values[static_cast<size_t>((current + 1) * step)] <= target)
      low = current + 1;
    else
      high = current;
    if (low == high) return (low + 1) * step;
    current = static_cast<int>(static_cast<unsigned>(low + high) >> 1);
  }
}

// Scans from the front for the first later frame and answers -1 when there is none or the array is
// empty. For times 0, 1, 1, 2 and target 1 it gives 3, past both equal frames.
int Animation::linearSearch(const std::vector<float>& values, float target, int step) {
  for (int i = 0, last = static_cast<int>(values.size()) - step; i <= last; i += step)
    if (values[static_cast<size_t>(i)] > target) return i;
  return -1;
}

}  // namespace QmSpine

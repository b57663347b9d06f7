#include "skeletal/skeleton/animation.h"

#include <algorithm>
#include <cmath>

#include "skeletal/skeleton/skeleton.h"
#include "skeletal/skeleton/spine_errors.h"
#include "runtime/base/format.h"
#include "runtime/base/text.h"
#include "runtime/sprites/sprite_collection.h"
#include "skeletal/sprites/qm_tk2d_collection_links.h"

namespace QmSpine {

namespace {

constexpr float kWrapTime = 2147483648.0f;

float WrapDegrees(float amount) {
  while (amount > 180) amount -= 360;
  while (amount < -180) amount += 360;
  return amount;
}

float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// Percent of the way from the frame before `frameIndex` to it, through that interval's curve.
float Percent(const CurveTimeline& t, const std::vector<float>& frames, int frameIndex, int entries, int prevTime,
              float time) {
  const float frameTime = frames[static_cast<size_t>(frameIndex)];
  const float prev = frames[static_cast<size_t>(frameIndex + prevTime)];
  float percent = 1 - (time - frameTime) / (prev - frameTime);
  percent = Clamp01(percent);
  return t.GetCurvePercent(frameIndex / entries - 1, percent);
}

}  // namespace

// --- Event ---

Event::Event(std::shared_ptr<EventData> data) : Data(std::move(data)) {
  RequireArg(Data, "data");
  EventName = Data->name;
}

const std::string& Event::ToString() const { return Data ? Data->name : EventName; }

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
    const int f = static_cast<int>(std::floor(Float));
    if (f == 1 || f == 2) {
      AttachType = f;
      if (!String.empty()) {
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
    PrefabName = parts.empty() ? n : parts[0];
    if (parts.size() > 1) CustomString0 = parts[1];
    IsAddPrefab = Int == 0;
    UniqueKey = n;
  }
}

std::string Event::GetInspectorString() const {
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

void CurveTimeline::SetCurve(int frameIndex, float cx1, float cy1, float cx2, float cy2) {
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
  for (size_t n = i + BEZIER_SIZE - 1; i < n; i += 2) {
    curves[i] = x;
    curves[i + 1] = y;
    dfx += ddfx;
    dfy += ddfy;
    ddfx += dddfx;
    ddfy += dddfy;
    x += dfx;
    y += dfy;
  }
}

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
    if (x >= percent) {
      float prevX, prevY;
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
  const float y = curves[i - 1];
  return y + (1 - y) * (percent - x) / (1 - x);
}

// --- rotate ---

RotateTimeline::RotateTimeline(int frameCount) : CurveTimeline(frameCount), frames(static_cast<size_t>(frameCount * 2)) {}

void RotateTimeline::SetFrame(int frameIndex, float time, float angle) {
  frames[static_cast<size_t>(frameIndex * 2)] = time;
  frames[static_cast<size_t>(frameIndex * 2 + 1)] = angle;
}

void RotateTimeline::Apply(Skeleton& skeleton, float, float time, EventList*, float alpha) {
  if (frames.empty() || time < frames[0]) return;
  auto& bones = skeleton.Bones();
  if (boneIndex < 0 || boneIndex >= static_cast<int>(bones.size())) return;
  Bone& bone = *bones[static_cast<size_t>(boneIndex)];
  float amount;
  if (time >= frames[frames.size() - 2]) {
    amount = bone.data->rotation + frames.back() - bone.rotation;
  } else {
    const int i = Animation::binarySearch(frames, time, 2);
    const float prev = frames[static_cast<size_t>(i - 1)];
    const float p = Percent(*this, frames, i, 2, PREV_FRAME_TIME, time);
    const float d = WrapDegrees(frames[static_cast<size_t>(i + FRAME_VALUE)] - prev);
    amount = bone.data->rotation + (prev + d * p) - bone.rotation;
  }
  bone.rotation += WrapDegrees(amount) * alpha;
}

// --- translate / scale ---

TranslateTimeline::TranslateTimeline(int frameCount) : CurveTimeline(frameCount), frames(static_cast<size_t>(frameCount * 3)) {}

void TranslateTimeline::SetFrame(int frameIndex, float time, float x, float y) {
  const size_t i = static_cast<size_t>(frameIndex * 3);
  frames[i] = time;
  frames[i + 1] = x;
  frames[i + 2] = y;
}

bool TranslateTimeline::Sample(float time, float& x, float& y) const {
  if (frames.empty() || time < frames[0]) return false;
  if (time >= frames[frames.size() - 3]) {
    x = frames[frames.size() - 2];
    y = frames[frames.size() - 1];
    return true;
  }
  const int i = Animation::binarySearch(frames, time, 3);
  const float px = frames[static_cast<size_t>(i - 2)], py = frames[static_cast<size_t>(i - 1)];
  const float p = Percent(*this, frames, i, 3, PREV_FRAME_TIME, time);
  x = px + (frames[static_cast<size_t>(i + FRAME_X)] - px) * p;
  y = py + (frames[static_cast<size_t>(i + FRAME_Y)] - py) * p;
  return true;
}

void TranslateTimeline::Apply(Skeleton& skeleton, float, float time, EventList*, float alpha) {
  auto& bones = skeleton.Bones();
  if (boneIndex < 0 || boneIndex >= static_cast<int>(bones.size())) return;
  float vx, vy;
  if (!Sample(time, vx, vy)) return;
  Bone& bone = *bones[static_cast<size_t>(boneIndex)];
  bone.x += (bone.data->x + vx - bone.x) * alpha;
  bone.y += (bone.data->y + vy - bone.y) * alpha;
}

void ScaleTimeline::Apply(Skeleton& skeleton, float, float time, EventList*, float alpha) {
  auto& bones = skeleton.Bones();
  if (boneIndex < 0 || boneIndex >= static_cast<int>(bones.size())) return;
  float vx, vy;
  if (!Sample(time, vx, vy)) return;
  Bone& bone = *bones[static_cast<size_t>(boneIndex)];
  bone.scaleX += (bone.data->scaleX * vx - bone.scaleX) * alpha;
  bone.scaleY += (bone.data->scaleY * vy - bone.scaleY) * alpha;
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

void ColorTimeline::Apply(Skeleton& skeleton, float, float time, EventList*, float alpha) {
  if (frames.empty() || time < frames[0]) return;
  auto& slots = skeleton.Slots();
  if (slotIndex < 0 || slotIndex >= static_cast<int>(slots.size())) return;
  float r, g, b, a;
  if (time >= frames[frames.size() - 5]) {
    const size_t i = frames.size() - 5;
    r = frames[i + 1];
    g = frames[i + 2];
    b = frames[i + 3];
    a = frames[i + 4];
  } else {
    const int i = Animation::binarySearch(frames, time, 5);
    const size_t pi = static_cast<size_t>(i - 5);
    const float p = Percent(*this, frames, i, 5, PREV_FRAME_TIME, time);
    const size_t ni = static_cast<size_t>(i);
    r = frames[pi + 1] + (frames[ni + FRAME_R] - frames[pi + 1]) * p;
    g = frames[pi + 2] + (frames[ni + FRAME_G] - frames[pi + 2]) * p;
    b = frames[pi + 3] + (frames[ni + FRAME_B] - frames[pi + 3]) * p;
    a = frames[pi + 4] + (frames[ni + FRAME_A] - frames[pi + 4]) * p;
  }
  Slot& slot = *slots[static_cast<size_t>(slotIndex)];
  if (alpha < 1) {
    slot.r += (r - slot.r) * alpha;
    slot.g += (g - slot.g) * alpha;
    slot.b += (b - slot.b) * alpha;
    slot.a += (a - slot.a) * alpha;
  } else {
    slot.r = r;
    slot.g = g;
    slot.b = b;
    slot.a = a;
  }
}

// --- attachment ---

AttachmentTimeline::AttachmentTimeline(int frameCount)
    : frames(static_cast<size_t>(frameCount)), attachmentNames(static_cast<size_t>(frameCount)) {}

void AttachmentTimeline::setFrame(int frameIndex, float time, std::string attachmentName) {
  frames[static_cast<size_t>(frameIndex)] = time;
  attachmentNames[static_cast<size_t>(frameIndex)] = std::move(attachmentName);
}

void AttachmentTimeline::Apply(Skeleton& skeleton, float lastTime, float time, EventList* firedEvents, float alpha) {
  if (frames.empty()) return;
  if (time < frames[0]) {
    if (lastTime > time) Apply(skeleton, lastTime, kWrapTime, firedEvents, alpha);
    return;
  }
  if (lastTime > time) lastTime = -1;
  const int k = (time >= frames.back() ? static_cast<int>(frames.size()) : Animation::binarySearch(frames, time)) - 1;
  if (frames[static_cast<size_t>(k)] < lastTime) return;
  auto& slots = skeleton.Slots();
  if (slotIndex < 0 || slotIndex >= static_cast<int>(slots.size())) return;
  const std::string& name = attachmentNames[static_cast<size_t>(k)];
  slots[static_cast<size_t>(slotIndex)]->SetAttachment(name.empty() ? nullptr : skeleton.GetAttachment(slotIndex, name));
  skeleton.SettingAttachmentRendererObject(slotIndex);
}

// --- events ---

EventTimeline::EventTimeline(int frameCount) : frames(static_cast<size_t>(frameCount)), events(static_cast<size_t>(frameCount)) {}

void EventTimeline::setFrame(int frameIndex, float time, std::shared_ptr<Event> e) {
  frames[static_cast<size_t>(frameIndex)] = time;
  events[static_cast<size_t>(frameIndex)] = std::move(e);
}

void EventTimeline::Apply(Skeleton& skeleton, float lastTime, float time, EventList* firedEvents, float alpha) {
  if (!firedEvents || frames.empty()) return;
  const int frameCount = static_cast<int>(frames.size());
  if (lastTime > time) {
    Apply(skeleton, lastTime, kWrapTime, firedEvents, alpha);
    lastTime = -1;
  } else if (lastTime >= frames.back()) {
    return;
  }
  if (time < frames[0]) return;
  int frameIndex;
  if (lastTime < frames[0]) {
    frameIndex = 0;
  } else {
    frameIndex = Animation::binarySearch(frames, lastTime);
    const float frame = frames[static_cast<size_t>(frameIndex)];
    while (frameIndex > 0 && frames[static_cast<size_t>(frameIndex - 1)] == frame) --frameIndex;
  }
  for (; frameIndex < frameCount && time >= frames[static_cast<size_t>(frameIndex)]; ++frameIndex)
    if (auto& e = events[static_cast<size_t>(frameIndex)]) firedEvents->push_back(e.get());
}

// --- draw order ---

DrawOrderTimeline::DrawOrderTimeline(int frameCount)
    : frames(static_cast<size_t>(frameCount)), drawOrderEntitys(static_cast<size_t>(frameCount)) {}

void DrawOrderTimeline::setFrame(int frameIndex, float time, std::vector<int> drawOrder) {
  frames[static_cast<size_t>(frameIndex)] = time;
  auto& e = drawOrderEntitys[static_cast<size_t>(frameIndex)];
  e.hasOrder = !drawOrder.empty();
  e.order = std::move(drawOrder);
}

void DrawOrderTimeline::setFrameSetupOrder(int frameIndex, float time) { setFrame(frameIndex, time, {}); }

namespace {
void ApplyOrder(Skeleton& skeleton, const DrawOrderEntity& e) {
  auto& drawOrder = skeleton.DrawOrder();
  auto& slots = skeleton.Slots();
  if (!e.hasOrder) {
    drawOrder.clear();
    for (auto& s : slots) drawOrder.push_back(s.get());
    return;
  }
  for (size_t j = 0; j < e.order.size() && j < drawOrder.size(); ++j) {
    const int index = e.order[j];
    if (index >= 0 && index < static_cast<int>(slots.size())) drawOrder[j] = slots[static_cast<size_t>(index)].get();
  }
}
}  // namespace

void DrawOrderTimeline::Apply(Skeleton& skeleton, float, float time, EventList*, float) {
  if (frames.empty() || time < frames[0]) return;
  const int k = (time >= frames.back() ? static_cast<int>(frames.size()) : Animation::binarySearch(frames, time)) - 1;
  ApplyOrder(skeleton, drawOrderEntitys[static_cast<size_t>(k)]);
}

void DrawOrderTimeline::ApplyFirst(Skeleton& skeleton) {
  if (!drawOrderEntitys.empty()) ApplyOrder(skeleton, drawOrderEntitys.front());
}

// --- deformation ---

FFDTimeline::FFDTimeline(int frameCount, std::string skin)
    : CurveTimeline(frameCount), frames(static_cast<size_t>(frameCount)), frameEntitys(static_cast<size_t>(frameCount)),
      skinName(std::move(skin)) {}

void FFDTimeline::setFrame(int frameIndex, float time, std::vector<float> vertices) {
  frames[static_cast<size_t>(frameIndex)] = time;
  frameEntitys[static_cast<size_t>(frameIndex)].vertices = std::move(vertices);
}

void FFDTimeline::Apply(Skeleton& skeleton, float, float time, EventList*, float alpha) {
  auto& slots = skeleton.Slots();
  if (frames.empty() || slotIndex < 0 || slotIndex >= static_cast<int>(slots.size())) return;
  Slot& slot = *slots[static_cast<size_t>(slotIndex)];
  const auto& shown = slot.GetAttachment();
  if (!shown || shown->Name != attachmentName) return;
  if (time < frames[0]) {
    slot.attachmentVerticesCount = 0;
    return;
  }
  const size_t n = frameEntitys[0].vertices.size();
  if (slot.attachmentVertices.size() != n) alpha = 1;
  if (slot.attachmentVertices.size() < n) slot.attachmentVertices.resize(n);
  slot.attachmentVerticesCount = static_cast<int>(n);
  float* out = slot.attachmentVertices.data();
  if (time >= frames.back()) {
    const auto& last = frameEntitys.back().vertices;
    for (size_t i = 0; i < n && i < last.size(); ++i) out[i] = alpha < 1 ? out[i] + (last[i] - out[i]) * alpha : last[i];
    return;
  }
  const int frameIndex = Animation::binarySearch(frames, time);
  const float frameTime = frames[static_cast<size_t>(frameIndex)];
  float percent = Clamp01(1 - (time - frameTime) / (frames[static_cast<size_t>(frameIndex - 1)] - frameTime));
  percent = GetCurvePercent(frameIndex - 1, percent);
  const auto& prev = frameEntitys[static_cast<size_t>(frameIndex - 1)].vertices;
  const auto& next = frameEntitys[static_cast<size_t>(frameIndex)].vertices;
  for (size_t i = 0; i < n && i < prev.size() && i < next.size(); ++i) {
    const float v = prev[i] + (next[i] - prev[i]) * percent;
    out[i] = alpha < 1 ? out[i] + (v - out[i]) * alpha : v;
  }
}

// --- IK ---

IkConstraintTimeline::IkConstraintTimeline(int frameCount) : CurveTimeline(frameCount), frames(static_cast<size_t>(frameCount * 3)) {}

void IkConstraintTimeline::setFrame(int frameIndex, float time, float mix, int bendDirection) {
  const size_t i = static_cast<size_t>(frameIndex * 3);
  frames[i] = time;
  frames[i + 1] = mix;
  frames[i + 2] = static_cast<float>(bendDirection);
}

void IkConstraintTimeline::Apply(Skeleton& skeleton, float, float time, EventList*, float alpha) {
  if (frames.empty() || time < frames[0]) return;
  auto& list = skeleton.IkConstraints();
  if (ikConstraintIndex < 0 || ikConstraintIndex >= static_cast<int>(list.size())) return;
  IkConstraint& ik = *list[static_cast<size_t>(ikConstraintIndex)];
  if (time >= frames[frames.size() - 3]) {
    ik.mix += (frames[frames.size() - 2] - ik.mix) * alpha;
    ik.bendDirection = static_cast<int>(frames.back());
    return;
  }
  const int i = Animation::binarySearch(frames, time, 3);
  const float prevMix = frames[static_cast<size_t>(i + PREV_FRAME_MIX)];
  const float p = Percent(*this, frames, i, 3, PREV_FRAME_TIME, time);
  const float mix = prevMix + (frames[static_cast<size_t>(i + FRAME_MIX)] - prevMix) * p;
  ik.mix += (mix - ik.mix) * alpha;
  ik.bendDirection = static_cast<int>(frames[static_cast<size_t>(i + PREV_FRAME_BEND_DIRECTION)]);
}

// --- flips ---

FlipXTimeline::FlipXTimeline(int frameCount) : frames(static_cast<size_t>(frameCount * 2)) {}

void FlipXTimeline::SetFrame(int frameIndex, float time, bool flip) {
  frames[static_cast<size_t>(frameIndex * 2)] = time;
  frames[static_cast<size_t>(frameIndex * 2 + 1)] = flip ? 1.0f : 0.0f;
}

void FlipXTimeline::SetFlip(Bone& bone, bool flip) { bone.flipX = flip; }
void FlipYTimeline::SetFlip(Bone& bone, bool flip) { bone.flipY = flip; }

void FlipXTimeline::Apply(Skeleton& skeleton, float lastTime, float time, EventList* firedEvents, float alpha) {
  if (frames.empty()) return;
  if (time < frames[0]) {
    if (lastTime > time) Apply(skeleton, lastTime, kWrapTime, firedEvents, alpha);
    return;
  }
  if (lastTime > time) lastTime = -1;
  const int frameIndex =
      (time >= frames[frames.size() - 2] ? static_cast<int>(frames.size()) : Animation::binarySearch(frames, time, 2)) - 2;
  if (frames[static_cast<size_t>(frameIndex)] < lastTime) return;
  auto& bones = skeleton.Bones();
  if (boneIndex < 0 || boneIndex >= static_cast<int>(bones.size())) return;
  SetFlip(*bones[static_cast<size_t>(boneIndex)], frames[static_cast<size_t>(frameIndex + 1)] != 0);
}

// --- animation ---

Animation::Animation(std::string n, std::vector<std::shared_ptr<Timeline>> list, float d)
    : timelines(std::move(list)), hasTimelines(true), name(std::move(n)), duration(d) {
  RequireName(name, "name");
  DicToArray();
}

const std::vector<std::shared_ptr<Timeline>>& Animation::Timelines() {
  if (!hasTimelines) ArrayToDic();
  return timelines;
}

void Animation::Apply(Skeleton& skeleton, float lastTime, float time, bool loop, EventList* events) {
  Mix(skeleton, lastTime, time, loop, events, 1);
}

void Animation::Mix(Skeleton& skeleton, float lastTime, float time, bool loop, EventList* events, float alpha) {
  if (loop && duration != 0) {
    time = std::fmod(time, duration);
    lastTime = std::fmod(lastTime, duration);
  }
  for (const auto& t : Timelines()) t->Apply(skeleton, lastTime, time, events, alpha);
}

void Animation::ApplyFirst(Skeleton& skeleton) {
  for (auto& t : DrawOrderTimelineList) t->ApplyFirst(skeleton);
}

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

void Animation::CollectAttachmentForTimeline(Skeleton& skeleton, std::vector<std::shared_ptr<Attachment>>& list) {
  for (const auto& t : AttachmentTimelineList)
    for (const std::string& n : t->attachmentNames) {
      if (n.empty()) continue;
      auto a = skeleton.GetAttachment(t->slotIndex, n);
      if (!a || !a->SpriteCollection) continue;
      rt::sprites::SpriteCollectionData* inst = a->SpriteCollection->Inst();
      if (inst && MaterialLinkOf(*inst) != eQmMaterialLinkType::Normal) list.push_back(a);
    }
}

void Animation::AddSplitTimeline(std::shared_ptr<FFDTimeline> timeline) {
  if (!hasTimelines) ArrayToDic();
  timelines.push_back(std::move(timeline));
}

std::shared_ptr<Animation> Animation::MakeClone() {
  std::vector<std::shared_ptr<Timeline>> copies;
  for (const auto& t : Timelines()) copies.push_back(t->MakeClone());
  auto copy = std::make_shared<Animation>(*this);
  copy->timelines = std::move(copies);
  return copy;
}

int Animation::binarySearch(const std::vector<float>& values, float target, int step) {
  int low = 0;
  int high = static_cast<int>(values.size()) / step - 2;
  if (high <= 0) return step;  // one interval (or a single frame): its end
  int current = static_cast<int>(static_cast<unsigned>(high) >> 1);
  while (true) {
    if (values[static_cast<size_t>((current + 1) * step)] <= target)
      low = current + 1;
    else
      high = current;
    if (low == high) return (low + 1) * step;
    current = static_cast<int>(static_cast<unsigned>(low + high) >> 1);
  }
}

int Animation::linearSearch(const std::vector<float>& values, float target, int step) {
  for (int i = 0, last = static_cast<int>(values.size()) - step; i <= last; i += step)
    if (values[static_cast<size_t>(i)] > target) return i;
  return -1;
}

}  // namespace QmSpine

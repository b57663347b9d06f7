// The timelines and animations applied to a posed skeleton: the only part of the animations that
// reads the skeleton, kept apart so that the data holding the animations stands below it.

#include <cmath>

#include "skeletal/skeleton/animation.h"
#include "skeletal/skeleton/loop_time.h"
#include "skeletal/skeleton/skeleton.h"
#include "runtime/sprites/sprite_collection.h"
#include "skeletal/sprites/qm_tk2d_collection_links.h"

namespace QmSpine {

namespace {

// An end time meant to lie past the keys of a timeline. When playback wraps, a timeline calls
// itself with this as the time, so that keys between lastTime and the end of the loop still take
// effect.
constexpr float kWrapTime = 2147483648.0f;

// Brings an angle into -180 to 180 by whole turns, so a difference becomes the shorter way round:
// from 10 to 350 is 340, which becomes -20. Exactly 180 and -180 stay as they are.
float WrapDegrees(float amount) {
  while (amount > 180) amount -= 360;
  while (amount < -180) amount += 360;
  return amount;
}

float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// Percent of the way from the frame before `frameIndex` to it, through that interval's curve.
float Percent(const CurveTimeline& t, const std::vector<float>& frames, int frameIndex, int entries, int prevTime,
              float time) {
  // `frameIndex` must point at the time field of a key that has a key before it, and `prevTime` is
  // the negative offset to that earlier key's time.
  const float frameTime = frames[static_cast<size_t>(frameIndex)];
  const float prev = frames[static_cast<size_t>(frameIndex + prevTime)];
  // With keys at 1 and 3 and a time of 1.5 this is 1 - (-1.5 / -2) = 0.25.
  float percent = 1 - (time - frameTime) / (prev - frameTime);
  percent = Clamp01(percent);
  // Curves are numbered by interval, not by float position: with two floats per key, frameIndex 4
  // is the third key and gives 4 / 2 - 1 = 1, the second interval.
  return t.GetCurvePercent(frameIndex / entries - 1, percent);
}

}  // namespace

// --- rotate ---

void RotateTimeline::Apply(Skeleton& skeleton, float, float time, EventList*, float alpha) {
  // Before the first key the bone keeps whatever rotation it already has.
  if (frames.empty() || time < frames[0]) return;
  auto& bones = skeleton.Bones();
  if (boneIndex < 0 || boneIndex >= static_cast<int>(bones.size())) return;
  Bone& bone = *bones[static_cast<size_t>(boneIndex)];
  float amount;
  // Keys are pairs of time and angle, so size - 2 is the time of the last key. Handling that key
  // here means binarySearch runs only while a later key exists to interpolate towards.
  if (time >= frames[frames.size() - 2]) {
    amount = bone.data->rotation + frames.back() - bone.rotation;
  } else {
    const int i = Animation::binarySearch(frames, time, 2);
    const float prev = frames[static_cast<size_t>(i - 1)];
    const float p = Percent(*this, frames, i, 2, PREV_FRAME_TIME, time);
    // Interpolates along the shorter arc: from 170 to -170 the difference -340 becomes 20, so the
    // bone turns through 180 and not back through 0.
    const float d = WrapDegrees(frames[static_cast<size_t>(i + FRAME_VALUE)] - prev);
    amount = bone.data->rotation + (prev + d * p) - bone.rotation;
  }
  // `amount` is the distance from the current rotation to the target, wrapped again so that
  // blending also takes the shorter arc. With alpha 1 the bone lands on the target angle, possibly
  // off by whole turns: from 350 to 10 it goes to 370.
  bone.rotation += WrapDegrees(amount) * alpha;
}

// --- translate / scale ---

bool TranslateTimeline::Sample(float time, float& x, float& y) const {
  // On false, x and y are left unset, so a caller must return without reading them.
  if (frames.empty() || time < frames[0]) return false;
  // Keys are triples of time, x and y; from the last key on, its values are held.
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
  // Key values are offsets from the setup position, and alpha moves the bone part of the way
  // there. With setup x 10, key 5, current x 11 and alpha 0.5, the target is 15 and the result 13.
  bone.x += (bone.data->x + vx - bone.x) * alpha;
  bone.y += (bone.data->y + vy - bone.y) * alpha;
}

void ScaleTimeline::Apply(Skeleton& skeleton, float, float time, EventList*, float alpha) {
  auto& bones = skeleton.Bones();
  if (boneIndex < 0 || boneIndex >= static_cast<int>(bones.size())) return;
  float vx, vy;
  if (!Sample(time, vx, vy)) return;
  Bone& bone = *bones[static_cast<size_t>(boneIndex)];
  // Here the sampled values are factors on the setup scale, not offsets: setup 2 with key 1.5 aims
  // at 3.
  bone.scaleX += (bone.data->scaleX * vx - bone.scaleX) * alpha;
  bone.scaleY += (bone.data->scaleY * vy - bone.scaleY) * alpha;
}

// --- colour ---

void ColorTimeline::Apply(Skeleton& skeleton, float, float time, EventList*, float alpha) {
  if (frames.empty() || time < frames[0]) return;
  auto& slots = skeleton.Slots();
  if (slotIndex < 0 || slotIndex >= static_cast<int>(slots.size())) return;
  float r, g, b, a;
  // Each key takes five floats: time, then r, g, b and a.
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
  // Key colours are absolute and do not build on a setup colour. Below full alpha the slot moves
  // from its current colour towards them; otherwise they are assigned exactly.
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

void AttachmentTimeline::Apply(Skeleton& skeleton, float lastTime, float time, EventList* firedEvents, float alpha) {
  if (frames.empty()) return;
  if (time < frames[0]) {
    // The loop has wrapped to a point before the first key, so the keys at the end of the last
    // pass are still due. The nested call has a time beyond lastTime and therefore does not
    // recurse again.
    if (lastTime > time) Apply(skeleton, lastTime, kWrapTime, firedEvents, alpha);
    return;
  }
  // After a wrap the old lastTime belongs to the previous pass; left in place, it would make the
  // test below reject early keys of the new pass.
  if (lastTime > time) lastTime = -1;
  // Index of the last key at or before `time`. Attachments switch in steps, so alpha plays no
  // part.
  const int k = (time >= frames.back() ? static_cast<int>(frames.size()) : Animation::binarySearch(frames, time)) - 1;
  // A key older than lastTime was already handled by an earlier call. With keys at 0 and 0.5,
  // going from 0.6 to 0.7 finds the key at 0.5 and leaves the slot alone, so an attachment set by
  // other code in between survives.
  if (frames[static_cast<size_t>(k)] < lastTime) return;
  auto& slots = skeleton.Slots();
  if (slotIndex < 0 || slotIndex >= static_cast<int>(slots.size())) return;
  const std::string& name = attachmentNames[static_cast<size_t>(k)];
  // An empty name is a key that hides the slot's attachment.
  slots[static_cast<size_t>(slotIndex)]->SetAttachment(name.empty() ? nullptr : skeleton.GetAttachment(slotIndex, name));
  skeleton.SettingAttachmentRendererObject(slotIndex);
}

// --- events ---

void EventTimeline::Apply(Skeleton& skeleton, float lastTime, float time, EventList* firedEvents, float alpha) {
  // Callers that want no events pass null, as AnimationState does for the animation that is fading
  // out.
  if (!firedEvents || frames.empty()) return;
  const int frameCount = static_cast<int>(frames.size());
  if (lastTime > time) {
    // Fires the rest of the old pass first, then starts the new one from -1, which keeps events in
    // playing order. With keys at 0.1 and 0.9, going from 0.8 to 0.2 fires 0.9 and then 0.1.
    Apply(skeleton, lastTime, kWrapTime, firedEvents, alpha);
    lastTime = -1;
  } else if (lastTime >= frames.back()) {
    // The last key has already fired. Leaving here also means the search below has a key later
    // than lastTime to find.
    return;
  }
  if (time < frames[0]) return;
  int frameIndex;
  if (lastTime < frames[0]) {
    frameIndex = 0;
  } else {
    // Starts at the key after lastTime, then steps back over keys with the same time so that
    // events sharing one moment all fire.
    frameIndex = Animation::binarySearch(frames, lastTime);
    const float frame = frames[static_cast<size_t>(frameIndex)];
    while (frameIndex > 0 && frames[static_cast<size_t>(frameIndex - 1)] == frame) --frameIndex;
  }
  // Covers the times after lastTime up to and including `time`, so that consecutive calls neither
  // miss nor repeat a key. The list receives plain pointers; the timeline keeps ownership of the
  // events.
  for (; frameIndex < frameCount && time >= frames[static_cast<size_t>(frameIndex)]; ++frameIndex)
    if (auto& e = events[static_cast<size_t>(frameIndex)]) firedEvents->push_back(e.get());
}

// --- draw order ---

namespace {
// Without an order, the list is rebuilt in the skeleton's own slot order. Otherwise e.order[j] is
// the index of the slot drawn at position j, written over the current list; an index outside the
// slots leaves that position unchanged.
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
  // Draw order cannot be interpolated, so the last key at or before `time` applies whole and alpha
  // is ignored.
  const int k = (time >= frames.back() ? static_cast<int>(frames.size()) : Animation::binarySearch(frames, time)) - 1;
  ApplyOrder(skeleton, drawOrderEntitys[static_cast<size_t>(k)]);
}

// Takes the first key whatever its time, whereas Apply does nothing until that time is reached.
void DrawOrderTimeline::ApplyFirst(Skeleton& skeleton) {
  if (!drawOrderEntitys.empty()) ApplyOrder(skeleton, drawOrderEntitys.front());
}

// --- deformation ---

void FFDTimeline::Apply(Skeleton& skeleton, float, float time, EventList*, float alpha) {
  auto& slots = skeleton.Slots();
  if (frames.empty() || slotIndex < 0 || slotIndex >= static_cast<int>(slots.size())) return;
  Slot& slot = *slots[static_cast<size_t>(slotIndex)];
  const auto& shown = slot.GetAttachment();
  // The offsets belong to one mesh, so they apply only while the slot shows an attachment of that
  // name.
  if (!shown || shown->Name != attachmentName) return;
  if (time < frames[0]) {
    // A count of zero marks the deformed vertices as not in use; the buffer itself is kept for
    // later.
    slot.attachmentVerticesCount = 0;
    return;
  }
  const size_t n = frameEntitys[0].vertices.size();
  // A buffer of another length has no matching vertices to blend from, so the new values are taken
  // in full.
  if (slot.attachmentVertices.size() != n) alpha = 1;
  // The buffer grows but is not shrunk, which is why the number of entries in use is stored
  // separately.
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
  // The same calculation as Percent, written for a list that holds nothing but key times: the
  // index needs no division by an entry count, and the vertices sit in frameEntitys under the same
  // index.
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

void IkConstraintTimeline::Apply(Skeleton& skeleton, float, float time, EventList*, float alpha) {
  if (frames.empty() || time < frames[0]) return;
  auto& list = skeleton.IkConstraints();
  if (ikConstraintIndex < 0 || ikConstraintIndex >= static_cast<int>(list.size())) return;
  IkConstraint& ik = *list[static_cast<size_t>(ikConstraintIndex)];
  // Keys are triples of time, mix and bend direction.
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
  // The bend direction is a discrete setting: it comes from the earlier key until the next one is
  // reached and ignores alpha, while the mix is interpolated and blended.
  ik.bendDirection = static_cast<int>(frames[static_cast<size_t>(i + PREV_FRAME_BEND_DIRECTION)]);
}

// --- flips ---

void FlipXTimeline::SetFlip(Bone& bone, bool flip) { bone.flipX = flip; }

void FlipYTimeline::SetFlip(Bone& bone, bool flip) { bone.flipY = flip; }

void FlipXTimeline::Apply(Skeleton& skeleton, float lastTime, float time, EventList* firedEvents, float alpha) {
  if (frames.empty()) return;
  // Flips follow the same wrap rules as attachments: finish the old pass, then restart from -1,
  // and skip a key older than lastTime.
  if (time < frames[0]) {
    if (lastTime > time) Apply(skeleton, lastTime, kWrapTime, firedEvents, alpha);
    return;
  }
  if (lastTime > time) lastTime = -1;
  // Keys are pairs, so the result is the position of a key's time: with three keys and a time past
  // the last, 6 - 2 = 4, and the flip value is at 5.
  const int frameIndex =
      (time >= frames[frames.size() - 2] ? static_cast<int>(frames.size()) : Animation::binarySearch(frames, time, 2)) - 2;
  if (frames[static_cast<size_t>(frameIndex)] < lastTime) return;
  auto& bones = skeleton.Bones();
  if (boneIndex < 0 || boneIndex >= static_cast<int>(bones.size())) return;
  SetFlip(*bones[static_cast<size_t>(boneIndex)], frames[static_cast<size_t>(frameIndex + 1)] != 0);
}

// --- animation ---

void Animation::Apply(Skeleton& skeleton, float lastTime, float time, bool loop, EventList* events) {
  Mix(skeleton, lastTime, time, loop, events, 1);
}

void Animation::Mix(Skeleton& skeleton, float lastTime, float time, bool loop, EventList* events, float alpha) {
  // Both times are wrapped separately, so crossing the end leaves lastTime greater than `time`.
  // The timelines test for exactly that: with a duration of 2, going from 1.9 to 2.1 becomes 1.9
  // to about 0.1.
  if (loop && duration != 0) {
    time = LoopTime(time, duration);
    lastTime = LoopTime(lastTime, duration);
  }
  // Order matters when two timelines write the same value, as the later one works on the result of
  // the earlier.
  for (const auto& t : Timelines()) t->Apply(skeleton, lastTime, time, events, alpha);
}

void Animation::ApplyFirst(Skeleton& skeleton) {
  // Only draw order has a first-key step; bones, slots and attachments are not touched.
  for (auto& t : DrawOrderTimelineList) t->ApplyFirst(skeleton);
}

void Animation::CollectAttachmentForTimeline(Skeleton& skeleton, std::vector<std::shared_ptr<Attachment>>& list) {
  for (const auto& t : AttachmentTimelineList)
    for (const std::string& n : t->attachmentNames) {
      if (n.empty()) continue;
      auto a = skeleton.GetAttachment(t->slotIndex, n);
      if (!a || !a->SpriteCollection) continue;
      rt::sprites::SpriteCollectionData* inst = a->SpriteCollection->Inst();
      // Gathers attachments whose collection uses a material link other than Normal. An attachment
      // named by several keys is added once for each.
      if (inst && MaterialLinkOf(*inst) != eQmMaterialLinkType::Normal) list.push_back(a);
    }
}

}  // namespace QmSpine

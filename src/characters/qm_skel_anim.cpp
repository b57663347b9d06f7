/*
 * Runs a record's named states on a clock fed by Update: SetAniState rewinds the clock and looks
 * up the length, and Update then wraps a looping state or completes one played once.
 */
#include "characters/qm_skel_anim.h"

#include "runtime/base/members.h"
#include "runtime/engine/templates/described.h"

RT_ROOT_RECORD(QmSkelAnimState, RT_FIELD(Name), RT_FIELD(Seconds))
RT_ROOT_RECORD(QmSkelAnimSlot, RT_FIELD(Name), RT_FIELD(Position))
RT_ROOT_RECORD(QmSkelAnimation, RT_FIELD(Name), RT_FIELD(States), RT_FIELD(Slots))

void QmSkelAnimRecordPlayer::SetAniState(const std::string& name, ePlayType, bool loop) {
  state_ = name;
  elapsed_ = 0;
  loop_ = loop;
  complete_ = false;
  length_ = 0;
  // The scan runs to the end, so the last of two states with one name gives the length; an
  // unlisted name leaves 0.
  for (const QmSkelAnimState& state : animation_.States)
    if (state.Name == name) length_ = state.Seconds;
}

void QmSkelAnimRecordPlayer::Update(float deltaSeconds) {
  if (complete_ || state_.empty()) return;
  elapsed_ += deltaSeconds;
  if (elapsed_ < length_) return;
  if (loop_) {
    // Drops the whole rounds and keeps the rest: length 1 and elapsed 2.5 leave 0.5. Length 0 must
    // not reach the division.
    elapsed_ = length_ > 0 ? elapsed_ - length_ * static_cast<int>(elapsed_ / length_) : 0;
    return;
  }
  // Set before the handler runs, because a SetAniState made inside it clears this flag for the new
  // state.
  complete_ = true;
  // The handler may play the next state on this controller.
  if (auto handler = onComplete_) handler();
}

rt::Vector3 QmSkelAnimRecordPlayer::GetSlotPosition(const std::string& slotName, const std::string&) const {
  for (const QmSkelAnimSlot& slot : animation_.Slots)
    if (slot.Name == slotName) return slot.Position;
  return {};
}

void QmSkelAnimRecordPlayer::SetSortingDepth(const std::string& layer, int backDepth, int frontDepth) {
  layer_ = layer;
  backDepth_ = backDepth;
  frontDepth_ = frontDepth;
}

void QmSkelAnimRecordPlayer::SetColor(float r, float g, float b, float a) {
  color_[0] = r;
  color_[1] = g;
  color_[2] = b;
  color_[3] = a;
}

/*
 * Turns a body in four steps by changing one of its two facing flags at a time; the flags live in
 * the body's animation control.
 */
#include "characters/qm_character_facing.h"

#include "characters/control/qm_skel_anim_control.h"
#include "characters/qm_characters.h"

void QmStepFacing(bool& left, bool& front, bool clockwise) {
  if (clockwise) {
    if (left && front) front = false;
    else if (left) left = false;
    else if (!front) front = true;
    else left = true;
  } else {
    // Each branch changes one flag, so four steps come full circle: from (right, front) the second
    // branch gives (right, back).
    if (left && front) left = false;
    else if (front) front = false;
    else if (!left) left = true;
    else front = true;
  }
}

void QmSetFacing(QmObjectChar* body, bool left, bool front) {
  QmSkelAnimControl* control = body ? body->GetSkelAnimControl() : nullptr;
  if (!control) return;
  control->SetIsDirLeft(left);
  control->SetIsDirFront(front);
}

void QmTurnCharacter(QmObjectChar* body, bool clockwise) {
  QmSkelAnimControl* control = body ? body->GetSkelAnimControl() : nullptr;
  if (!control) return;
  bool left = control->IsDirLeft(), front = control->IsDirFront();
  QmStepFacing(left, front, clockwise);
  QmSetFacing(body, left, front);
}

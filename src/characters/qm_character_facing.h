#pragma once
// A body's facing as the preview windows turn it: clockwise (left, front) -> (left, back) ->
// (right, back) -> (right, front) -> (left, front), the other way back.

class QmObjectChar;

void QmStepFacing(bool& left, bool& front, bool clockwise);
// Sets a body's facing; nothing without a body or its animation control.
void QmSetFacing(QmObjectChar* body, bool left, bool front);
// One step of a body's own facing (none: nothing turns).
void QmTurnCharacter(QmObjectChar* body, bool clockwise);

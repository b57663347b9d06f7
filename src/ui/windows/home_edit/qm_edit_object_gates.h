#pragma once
// What the edit lets a held object do: the ring around it and the edit bar's own copies of its
// buttons ask the same questions (a ripe farm stored away lost its crop).

class QmPlacementObject;

bool QmEditMayKeep(const QmPlacementObject& object);
bool QmEditMaySell(const QmPlacementObject& object);
// A wall object always faces out of the wall it hangs on: only the rest may be flipped.
bool QmEditMayFlip(const QmPlacementObject& object);

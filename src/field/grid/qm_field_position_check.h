#pragma once
// The position check of field objects: an object's tiles must allow its place option, and no
// other object of its kind on the same surface may cover one of them. Checking every object of a
// field at once finds the others by the tiles of their areas instead of testing every pair.

#include <vector>

class QmFieldObject;
class QmFieldTileMgr;

// Every tile of `tested` allows its place option.
bool QmTilesAllowPlaceOption(const QmFieldTileMgr& mgr, QmFieldObject& tested);
// `rival` covers one of the tiles of `object` (which stands on `parent`, or on the field).
bool QmRivalBlocksPosition(QmFieldObject& object, const QmFieldObject* parent, const QmFieldObject& rival);
// For each of `objects`, what CheckFieldObjectPosition(object, includeInActive, {object}) answers.
std::vector<bool> QmCheckFieldObjectPositions(QmFieldTileMgr& mgr, const std::vector<QmFieldObject*>& objects,
                                              bool includeInActive);

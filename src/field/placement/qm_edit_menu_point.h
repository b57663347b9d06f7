#pragma once
// Where the edit ring and the hold gauge stand over a placed object: the centre of its
// collider, its position when it has none.

#include "runtime/engine/math/vector3.h"

class QmPlacementObject;

rt::Vector3 QmEditMenuPoint(const QmPlacementObject& object);

#pragma once
// The drawn body of a sample placed object: a block standing on the object's footprint (a flat
// slab for carpets), rebuilt when the object's tile or flip changes, with its back faces first so
// the front ones cover them. Its renderer is one of the object's own, so the depth sort orders it.
// The sample furniture, carpets, produce and wall items are templates under data/field/ that
// give each its colour and height.

#include <cstdint>

#include "field/grid/tile_coord.h"
#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/color.h"

class QmPlacementObject;

class QmPlacedBlockBody : public rt::Component {
 public:
  RT_DESCRIBED(QmPlacedBlockBody);
  rt::Color32 Colour{200, 200, 200, 255};
  float Height = 1.0f;
  // Rebuilds the mesh from the owner's footprint now.
  void Rebuild();

 protected:
  void LateUpdate() override;

 private:
  TileCoord lastCoord_{INT32_MIN, INT32_MIN};
  bool lastFlip_ = false;
  bool lastInWindow_ = false;
};

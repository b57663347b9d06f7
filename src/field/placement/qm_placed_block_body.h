#pragma once
// The drawn body of a sample placed object: a block standing on the object's footprint (a flat
// slab for carpets), rebuilt when the object's tile or flip changes, with its back faces first so
// the front ones cover them. Its renderer is one of the object's own, so the depth sort orders it.
// The sample furniture, carpets, produce and wall items are templates under data/field/ that
// give each its colour and height. The owner's visible colours tint it as they tint a sprite.
// Between changes its late update sleeps: the owner's setters and a move of a parent wake it.

#include <cstdint>
#include <vector>

#include "field/grid/tile_coord.h"
#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/color.h"
#include "runtime/engine/object.h"

class QmPlacementObject;
namespace rt {
class Transform;
struct Ray;
}

class QmPlacedBlockBody : public rt::Component {
 public:
  RT_DESCRIBED(QmPlacedBlockBody);
  rt::Color32 Colour{200, 200, 200, 255};
  float Height = 1.0f;
  // Rebuilds the mesh from the owner's footprint now.
  void Rebuild();
  // Whether the ray meets the drawn block (true while nothing is drawn to go by): the owner's
  // box is the blocks' rectangle, whose corners beside the top and the foot show what is behind.
  bool Covers(const rt::Ray& ray) const;

 protected:
  void LateUpdate() override;

 private:
  // The nearest placement object above, looked up again only when the parents up to it changed:
  // every body asks every frame, and the walk up reads every component on the way.
  QmPlacementObject* Owner();

  rt::Ref<QmPlacementObject> owner_;
  std::vector<const rt::Transform*> ownerChain_;  // the parent of each transform on the way up
  TileCoord lastCoord_{INT32_MIN, INT32_MIN};
  bool lastFlip_ = false;
  bool lastInWindow_ = false;
  // The owner's tint (field times in-game colour), as sprites take it: the views fade a body.
  rt::Color lastTint_ = rt::Color::White();
};

#pragma once
// The sprite kinds: Sprite shows a definition's own mesh; SlicedSprite stretches it to a size
// keeping its borders; TiledSprite repeats it over a size. Sizes (`dimensions`) are in texels of
// the sprite, so a size equal to the image's pixels draws it at its own size.

#include <vector>

#include "runtime/engine/math/color.h"
#include "runtime/sprites/base_sprite.h"
#include "runtime/sprites/sprite_geometry.h"

namespace rt::sprites {

class Sprite : public rt::Cloneable<Sprite, BaseSprite> {
 public:
  RT_DESCRIBED(Sprite);
  void Build() override;
  void UpdateGeometry() override;
  void UpdateVertices() override;
  void UpdateColors() override;

 protected:
  void FillPositions(std::vector<Vector3>& out) const;
};

// A sprite with a size of its own (sliced and tiled).
class SizedSprite : public BaseSprite {
 public:
  RT_DESCRIBED(SizedSprite);
  SizedSprite() = default;
  Vector2 dimensions() const { return dimensions_; }
  void SetDimensions(Vector2 d);
  SpriteAnchor anchor() const { return anchor_; }
  void SetAnchor(SpriteAnchor a);
  // The size in local units before the scale.
  Vector2 LocalSize() const;

  void UpdateGeometry() override { Build(); }
  void UpdateVertices() override { Build(); }
  void UpdateColors() override;
  // The collider covers what is drawn.
  void UpdateCollider() override;
  // Changes the size, not the scale.
  void ReshapeBounds(Vector3 deltaMin, Vector3 deltaMax) override;
  rt::Bounds GetBounds() const override;

 protected:
  SizedSprite(const SizedSprite&) = default;

  Vector2 dimensions_{50, 50};
  SpriteAnchor anchor_ = SpriteAnchor::MiddleCenter;
};

class SlicedSprite : public rt::Cloneable<SlicedSprite, SizedSprite> {
 public:
  RT_DESCRIBED(SlicedSprite);
  SliceBorders borders() const { return borders_; }
  void SetBorders(SliceBorders b);
  // The borders as (left, bottom, right, top), for templates.
  Vector4 borderFractions() const { return {borders_.left, borders_.bottom, borders_.right, borders_.top}; }
  void SetBorderFractions(Vector4 b) { SetBorders({b.x, b.y, b.z, b.w}); }
  bool borderOnly() const { return borderOnly_; }
  void SetBorderOnly(bool b);

  void Build() override;
  int GetCurrentVertexCount() const override { return 16; }

 private:
  SliceBorders borders_{0.25f, 0.25f, 0.25f, 0.25f};
  bool borderOnly_ = false;
};

class TiledSprite : public rt::Cloneable<TiledSprite, SizedSprite> {
 public:
  RT_DESCRIBED(TiledSprite);
  void Build() override;
  int GetCurrentVertexCount() const override;
};

}  // namespace rt::sprites

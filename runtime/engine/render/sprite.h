#pragma once
// A sprite asset: a rectangle of a texture with a pivot, shown at a number of texture pixels per
// world unit. Sprite renderers draw it as one quad around their object's position.

#include <memory>
#include <string>

#include "runtime/engine/math/geometry.h"
#include "runtime/engine/math/rect.h"
#include "runtime/engine/math/vector2.h"
#include "runtime/engine/object.h"

namespace rt {

class Texture2D;

class Sprite final : public Object {
 public:
  // `rect` in texture pixels from the bottom left; `pivot` normalized over the rect (0.5, 0.5
  // is its centre); pixelsPerUnit above 0 (100 otherwise).
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                        Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);

  const std::shared_ptr<Texture2D>& GetTexture() const { return texture_; }
  const Rect& GetRect() const { return rect_; }
  // The pivot in pixels from the rect's lower left corner.
  Vector2 Pivot() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
  Vector2 NormalizedPivot() const { return pivot_; }
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  // The size in world units before the renderer's transform.
  Vector2 Size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
  // The quad in the renderer's local space (z 0), the pivot at the origin.
  rt::Bounds GetBounds() const;
  // The rect in texture coordinates (0..1): x, y of the lower left corner and the size.
  Rect TextureRectUv() const;

  Sprite(std::shared_ptr<Texture2D> texture, const Rect& rect, Vector2 pivot, float pixelsPerUnit);

 private:
  void DestroyNow() override { MarkDead(); }
  std::shared_ptr<Texture2D> texture_;
  Rect rect_;
  Vector2 pivot_;
  float pixelsPerUnit_;
};

}  // namespace rt

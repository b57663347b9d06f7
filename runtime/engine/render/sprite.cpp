/*
 * Builds sprites and turns their pixel rectangle into a quad around the pivot and a rectangle in
 * texture coordinates.
 */
#include "runtime/engine/render/sprite.h"

#include "runtime/engine/render/texture.h"

namespace rt {

Sprite::Sprite(std::shared_ptr<Texture2D> texture, const Rect& rect, Vector2 pivot, float pixelsPerUnit)
    : Object(texture ? texture->Name() : std::string()),
      texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100) {}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect, Vector2 pivot,
                                       float pixelsPerUnit) {
  return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit);
}

rt::Bounds Sprite::GetBounds() const {
  const Vector2 size = Size();
  // A 2 by 4 sprite with pivot (0.5, 0) has its lower corner at (-1, 0) and its centre at (0, 2).
  const Vector2 lower{-pivot_.x * size.x, -pivot_.y * size.y};
  return rt::Bounds({lower.x + size.x / 2, lower.y + size.y / 2, 0}, {size.x, size.y, 0});
}

Rect Sprite::TextureRectUv() const {
  // Without a texture the divisor is 1, so the rect comes back in pixels.
  const float w = texture_ ? static_cast<float>(texture_->Width()) : 1.0f;
  const float h = texture_ ? static_cast<float>(texture_->Height()) : 1.0f;
  return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

}  // namespace rt

#pragma once
// Passes the field's visibility tint to pictures that are not depth-sorted themselves (a sprite,
// a plain sprite renderer, a skeleton, a particle system on the same object).

#include "runtime/engine/component.h"
#include "runtime/engine/math/color.h"

namespace rt {
class ParticleSystem;
class SpriteRenderer;
}  // namespace rt
namespace rt::sprites {
class BaseSprite;
}
namespace QmSpine {
class SkeletonAnimation;
}

class QmFieldColor : public rt::Component {
 public:
  rt::Color TintColor = rt::Color::White();
  rt::Color VisibleColor = rt::Color::White();
  rt::Color EditorUpdateTintColor = rt::Color::White();

  // Every picture present takes colour x TintColor.
  void SetSpriteVisibleColor(rt::Color color);
  rt::Color GetSpriteVisibleColor() const { return VisibleColor; }

 protected:
  void Awake() override;

 private:
  rt::Ref<rt::sprites::BaseSprite> sprite_;
  rt::Ref<rt::SpriteRenderer> spriteRenderer_;
  rt::Ref<QmSpine::SkeletonAnimation> skeleton_;
  rt::Ref<rt::ParticleSystem> particles_;
};

#pragma once
// One picture node of a field object and how the depth sort writes it: the node's toolkit sprite
// (a shadow or light picture goes to the shadow layer), the action spot on it (whose seated
// character sorts with the node), its skeleton and its particles. Field objects keep lists of
// these for what they draw under, as and over themselves.

#include <string>

#include "field/depth/qm_field_depth_checker.h"
#include "runtime/engine/math/color.h"
#include "runtime/engine/object.h"

class QmFieldActionCtrl;
class QmFieldColor;
namespace QmSpine {
class SkeletonAnimation;
}
namespace rt {
class GameObject;
class ParticleSystem;
class Renderer;
}  // namespace rt
namespace rt::sprites {
class BaseSprite;
}

// The draw state a node is shown in; AlwaysDraw nodes are shown in every state.
enum class eQmFieldObjectDrawKind : int32_t { AlwaysDraw = 0, Normal = 1, FoodEmpty = 2 };

class QmSortingOrderSettingInfo {
 public:
  QmSortingOrderSettingInfo() = default;
  // Looks the node's pictures up once; a null node gives an empty record.
  QmSortingOrderSettingInfo(rt::GameObject* node, eQmFieldObjectDrawKind kind);

  eQmFieldObjectDrawKind CurrentKind = eQmFieldObjectDrawKind::AlwaysDraw;
  rt::Ref<rt::GameObject> gameObj;
  rt::Ref<rt::sprites::BaseSprite> sprite;
  rt::Ref<QmFieldActionCtrl> actionCtrl;
  rt::Ref<QmFieldColor> fieldColor;
  rt::Ref<QmSpine::SkeletonAnimation> skelAnim;
  rt::Ref<rt::ParticleSystem> particle;
  // A node drawn by a plain renderer of its own (no toolkit sprite, skeleton or particles) is
  // written like a plain sprite.
  rt::Ref<rt::Renderer> renderer;

  // Shown when active and the node's state is AlwaysDraw or the given one.
  void SetSpriteActive(bool active, eQmFieldObjectDrawKind kind);
  // Writes the layer and consecutive orders from depth, leaving depth behind what it used. A
  // put-on child's shadow and light pictures sort with the child.
  void SetSpriteDepth(const std::string& sortinglayerName, int32_t& depth, bool isPutonChild);
  // Early asks for what SetSpriteDepth reads: the record's own lines, the life records of its
  // parts, then the parts.
  void PrefetchRecord() const;
  void PrefetchLives() const;
  void PrefetchParts() const;
  // Every picture takes the one order (the z-based mode).
  void SetSpriteZPos(const std::string& sortinglayerName, int32_t depth, rt::Vector3& zPos);
  rt::Color GetSpriteVisibleColor() const;
  void SetSpriteVisibleColor(rt::Color newColor);
  // Never a hit of its own: the action spot on the node is never pressed.
  QmFieldDepthChecker* RayCastOver(QmFieldDepthChecker::eQmRayCastKind kind, const rt::Ray& ray,
                                   rt::RaycastHit& hitInfo) const;
};

/*
 * Writes one node's pictures into the depth sort. The constructor looks the components up once and
 * keeps them as handles, and each later call asks a handle again, so a part destroyed since is
 * passed over. SetSpriteDepth hands out consecutive orders through a counter that the caller
 * carries from node to node, while SetSpriteZPos gives the node's pictures one shared order. The
 * three prefetch methods form a chain to be run over several records before SetSpriteDepth: the
 * record, then the life records, then the parts.
 */
#include "field/depth/qm_sorting_order_setting_info.h"

#include "skeletal/skeleton/skeleton_renderer.h"
#include "runtime/base/prefetch.h"
#include "field/grid/qm_field_color.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/particle_system.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/sprites/base_sprite.h"

namespace {

void WriteSprite(rt::sprites::BaseSprite* sprite, std::string_view layer, int32_t order) {
  sprite->SetSortingLayerName(layer);
  sprite->SetSortingOrder(order);
}

void WriteRenderer(rt::Renderer* renderer, const std::string& layer, int32_t order) {
  renderer->SetSortingLayerName(layer);
  renderer->SetSortingOrder(order);
}

// Null in gives null out, so one test at the caller covers both a node without particles and
// particles without a renderer.
rt::ParticleSystemRenderer* ParticleRenderer(const rt::ParticleSystem* particle) {
  return particle ? particle->GetComponent<rt::ParticleSystemRenderer>() : nullptr;
}

}  // namespace

QmSortingOrderSettingInfo::QmSortingOrderSettingInfo(rt::GameObject* node, eQmFieldObjectDrawKind kind) {
  // Leaves the handles empty, so later calls on the record write nothing.
  if (!node) return;
  CurrentKind = kind;
  gameObj = node;
  sprite = node->GetComponent<rt::sprites::BaseSprite>();
  actionCtrl = node->GetComponent<QmFieldActionCtrl>();
  fieldColor = node->GetComponent<QmFieldColor>();
  skelAnim = node->GetComponent<QmSpine::SkeletonAnimation>();
  particle = node->GetComponent<rt::ParticleSystem>();
  // Looked up last because it depends on the others: if a node with a skeleton or particles also
  // kept a plain renderer, SetSpriteDepth would write that renderer too and use up one more order.
  if (!sprite && !skelAnim && !particle) renderer = node->GetComponent<rt::Renderer>();
}

// A FoodEmpty node asked with active true and kind Normal is hidden; an AlwaysDraw node follows
// active alone. SetActive is called only on a real change.
void QmSortingOrderSettingInfo::SetSpriteActive(bool active, eQmFieldObjectDrawKind kind) {
  rt::GameObject* node = gameObj.Get();
  if (!node) return;
  const bool shown = active && (CurrentKind == eQmFieldObjectDrawKind::AlwaysDraw || CurrentKind == kind);
  if (node->ActiveSelf() != shown) node->SetActive(shown);
}

// With a sprite, a skeleton, particles and no action spot, depth 100 gives the sprite 100, the
// skeleton 101 and the particles 102, and leaves 103 for the next node.
void QmSortingOrderSettingInfo::SetSpriteDepth(const std::string& sortinglayerName, int32_t& depth,
                                               bool isPutonChild) {
  if (rt::sprites::BaseSprite* s = sprite.Get()) {
    const bool field = sortinglayerName == "Field";
    const bool carpet = sortinglayerName == "Carpet";
    if (!isPutonChild && s->isShadowSprite && (field || carpet)) {
      // Shadow and light pictures take a fixed order in a shadow layer and leave depth as it was,
      // so they open no gap in the node's own layer. Lights take 1 to lie over the shadows at 0.
      WriteSprite(s, field ? "Shadow" : "CarpetShadow", 0);
    } else if (!isPutonChild && s->isLightSprite && (field || carpet)) {
      WriteSprite(s, "Shadow", 1);
    } else {
      WriteSprite(s, sortinglayerName, depth);
      ++depth;
    }
  } else if (rt::Renderer* r = renderer.Get()) {
    WriteRenderer(r, sortinglayerName, depth);
    ++depth;
  }
  if (QmFieldActionCtrl* spot = actionCtrl.Get()) spot->SetSpriteDepth(sortinglayerName, depth);
  if (QmSpine::SkeletonAnimation* skeleton = skelAnim.Get()) {
    skeleton->SetSpriteDepth(sortinglayerName, depth);
    ++depth;
  }
  if (rt::ParticleSystemRenderer* r = ParticleRenderer(particle.Get())) {
    WriteRenderer(r, sortinglayerName, depth);
    ++depth;
  }
}

// Takes only the addresses of two members, so it costs no wait even when the record itself is not
// in the cache.
void QmSortingOrderSettingInfo::PrefetchRecord() const {
  rt::Prefetch(&sprite);
  rt::Prefetch(&renderer);
}

// Reads the handles, so it pays off once PrefetchRecord has had time to bring the record in.
void QmSortingOrderSettingInfo::PrefetchLives() const {
  sprite.PrefetchLife();
  renderer.PrefetchLife();
  actionCtrl.PrefetchLife();
  skelAnim.PrefetchLife();
  particle.PrefetchLife();
}

// Get reads the life records here, which is why PrefetchLives comes a few elements earlier.
void QmSortingOrderSettingInfo::PrefetchParts() const {
  if (const rt::sprites::BaseSprite* s = sprite.Get()) rt::Prefetch(s);
  else if (const rt::Renderer* r = renderer.Get()) rt::Prefetch(&r->SortingLayerName());
  if (const QmFieldActionCtrl* spot = actionCtrl.Get()) rt::Prefetch(spot);
  if (const QmSpine::SkeletonAnimation* skeleton = skelAnim.Get()) rt::Prefetch(skeleton);
  if (const rt::ParticleSystem* p = particle.Get()) rt::Prefetch(p);
}

void QmSortingOrderSettingInfo::SetSpriteZPos(const std::string& sortinglayerName, int32_t depth,
                                              rt::Vector3& zPos) {
  // Never advanced here, unlike the counter in SetSpriteDepth.
  int32_t d = depth;
  if (rt::sprites::BaseSprite* s = sprite.Get()) {
    const bool field = sortinglayerName == "Field";
    if (s->isShadowSprite && field) WriteSprite(s, "Shadow", 0);
    else if (s->isLightSprite && field) WriteSprite(s, "Shadow", 1);
    else WriteSprite(s, sortinglayerName, d);
  } else if (rt::Renderer* r = renderer.Get()) {
    WriteRenderer(r, sortinglayerName, d);
  }
  if (QmFieldActionCtrl* spot = actionCtrl.Get()) spot->SetSpriteZPos(sortinglayerName, d, zPos);
  if (QmSpine::SkeletonAnimation* skeleton = skelAnim.Get()) skeleton->SetSpriteDepth(sortinglayerName, d);
  if (rt::ParticleSystemRenderer* r = ParticleRenderer(particle.Get())) WriteRenderer(r, sortinglayerName, d);
}

// The first part found answers: field color, sprite, then skeleton tint. A node with only
// particles or a plain renderer reads as white.
rt::Color QmSortingOrderSettingInfo::GetSpriteVisibleColor() const {
  if (const QmFieldColor* c = fieldColor.Get()) return c->GetSpriteVisibleColor();
  if (const rt::sprites::BaseSprite* s = sprite.Get()) return s->color();
  if (const QmSpine::SkeletonAnimation* skeleton = skelAnim.Get()) return skeleton->TintColor;
  return rt::Color::White();
}

// A field color takes the whole write and the pictures are left to it; without one, sprite and
// skeleton both get the color.
void QmSortingOrderSettingInfo::SetSpriteVisibleColor(rt::Color newColor) {
  if (QmFieldColor* c = fieldColor.Get()) {
    c->SetSpriteVisibleColor(newColor);
    return;
  }
  if (rt::sprites::BaseSprite* s = sprite.Get()) s->SetColor(newColor);
  if (QmSpine::SkeletonAnimation* skeleton = skelAnim.Get()) skeleton->TintColor = newColor;
}

QmFieldDepthChecker* QmSortingOrderSettingInfo::RayCastOver(QmFieldDepthChecker::eQmRayCastKind kind,
                                                            const rt::Ray& ray, rt::RaycastHit& hitInfo) const {
  const QmFieldActionCtrl* spot = actionCtrl.Get();
  return spot ? spot->RayCastOver(static_cast<int32_t>(kind), ray, hitInfo) : nullptr;
}

/*
 * Gives a field picture its sort priorities once, in Awake, and passes sorting and colour on to
 * its sprites. Either or both of two sprite components may be present, and each setter serves
 * whichever exists. ImageKind picks the layer bucket, and the priority array orders the picture
 * within it.
 */
#include "field/depth/qm_field_image.h"

#include <cmath>

#include "runtime/engine/game_object.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/transform.h"
#include "runtime/sprites/base_sprite.h"

void QmFieldImage::Awake() {
  QmFieldDepthChecker::Awake();
  toolkitSprite_ = GetComponent<rt::sprites::BaseSprite>();
  plainSprite_ = GetComponent<rt::SpriteRenderer>();
  // Fixed for the picture's life: the sort does not recompute the priorities of images.
  FinalDepthPriorityArray.clear();
  if (ImageKind == eKind::YDepth) {
    const float y = GetTransform() ? GetTransform()->Position().y : 0;
    // Negated so that a picture higher on the screen gets a smaller value: y 1.234 becomes -123
    // and y -0.5 becomes 50. Hundredths are kept, and ImagePriority follows as the next entry.
    FinalDepthPriorityArray.push_back(-static_cast<int32_t>(std::floor(y * 100)));
  }
  FinalDepthPriorityArray.push_back(ImagePriority);
  HasFinalDepthPriorityArray = true;
  EditorUpdateTintColor = TintColor;
}

QmFieldDepthChecker::eLayerKind QmFieldImage::GetRoomLayerKind() const {
  switch (ImageKind) {
    case eKind::Background: return eLayerKind::Image_Background;
    case eKind::YDepth: return eLayerKind::Image_YDepth;
    case eKind::FloorEdge: return eLayerKind::Image_FloorEdge;
    case eKind::Stair: return eLayerKind::Image_Stair;
    case eKind::Roof: return eLayerKind::Image_Roof;
    case eKind::Window: return eLayerKind::Image_Window;
    case eKind::Light: return eLayerKind::Image_Light;
    case eKind::StairOver: return eLayerKind::Image_StairOver;
    case eKind::FloorOver: return eLayerKind::Image_FloorOver;
    case eKind::WallOver: return eLayerKind::Image_WallOver;
    default: return eLayerKind::NoSetting;
  }
}

void QmFieldImage::SetSpriteDepth(const std::string& sortinglayerName, int32_t& depth) {
  if (auto* s = toolkitSprite_.Get()) {
    s->SetSortingLayerName(sortinglayerName);
    // Each sprite present takes an order of its own, and the caller's counter moves on past it.
    s->SetSortingOrder(depth++);
  }
  if (auto* r = plainSprite_.Get()) {
    r->SetSortingLayerName(sortinglayerName);
    r->SetSortingOrder(depth++);
  }
  MyLastSortingLayerName = sortinglayerName;
  // The counter has already moved on, so with a sprite present this is one more than the last
  // order used.
  MyLastSortingOrder = depth;
}

void QmFieldImage::SetSpriteZPos(const std::string& sortinglayerName, int32_t depth, rt::Vector3& /*zPos*/) {
  if (auto* s = toolkitSprite_.Get()) {
    s->SetSortingLayerName(sortinglayerName);
    // Here depth is passed by value, so both sprites get the same order.
    s->SetSortingOrder(depth);
  }
  if (auto* r = plainSprite_.Get()) {
    r->SetSortingLayerName(sortinglayerName);
    r->SetSortingOrder(depth);
  }
}

rt::Color QmFieldImage::GetSpriteVisibleColor(eVisibleColor kind) const {
  return kind == eVisibleColor::Field ? VisibleColor : rt::Color::White();
}

void QmFieldImage::SetSpriteVisibleColor(eVisibleColor kind, rt::Color newVisibleColor) {
  if (kind != eVisibleColor::Field) return;
  VisibleColor = newVisibleColor;
  // Multiplied from the stored TintColor rather than the sprite's present colour, so repeated
  // calls don't darken the picture step by step.
  const rt::Color tinted = newVisibleColor * TintColor;
  if (auto* s = toolkitSprite_.Get()) s->SetColor(tinted);
  if (auto* r = plainSprite_.Get()) r->SetColor(tinted);
}

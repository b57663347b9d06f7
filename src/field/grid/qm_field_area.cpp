/*
 * Collects an area's pictures on waking and then writes their sorting, tint and sprite on request.
 * Awake fills the renderer and color lists that the later setters walk, so those setters reach
 * nothing before it has run. The lists hold plain pointers, which is why the setters test each
 * entry for life before using it. The control zone is found by a search up the parents, whose
 * result is kept until something that could change it has moved.
 */
#include "field/grid/qm_field_area.h"

#include "field/grid/qm_field_color.h"
#include "field/grid/qm_field_zone.h"
#include "field/sprites/qm_tk2d_field_sprite.h"
#include "runtime/sprites/sprite_collection.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/renderer.h"
#include "skeletal/sprites/qm_tk2d_collection_links.h"

// Here rather than with the zone: a zone holds its areas by pointer only and stands below them.
QmFieldArea* QmFieldZone::GetFieldArea(eQmFieldAreaKind kind) const {
  // Empty entries are skipped, and with two areas of one kind the first in the list wins.
  for (QmFieldArea* area : MyAreaList)
    if (area && area->Info.AreaKind == kind) return area;
  return nullptr;
}

int32_t QmFieldArea::MyControlZoneID() const {
  ZoneFound& f = zoneFound_;
  const uint64_t stamp = GetTransform()->ChangeStamp();
  // A kept component destroyed since (its handle reads none) is looked up again as well.
  const bool lost = f.found && !f.zone && !f.visible;
  // A search that found nothing is kept as well: valid is then true and found false, so lost stays
  // false and an area outside any zone does not climb its parents on every call.
  if (!f.valid || lost || f.stamp != stamp || f.madeOrGone != QmFieldZone::sMadeOrGone) {
    f.zone = GetComponentInParent<QmFieldZone>(true);
    // Asked only when there is no zone, so a zone wins even over a group that is nearer.
    f.visible = f.zone ? nullptr : GetComponentInParent<QmFieldVisible>(true);
    f.found = f.zone || f.visible;
    f.stamp = stamp;
    f.madeOrGone = QmFieldZone::sMadeOrGone;
    f.valid = true;
  }
  if (QmFieldZone* zone = f.zone.Get()) return zone->ZoneID;
  if (QmFieldVisible* visible = f.visible.Get()) return visible->GetUniqueZoneID();
  return -1;
}

void QmFieldArea::Awake() {
  QmFieldDepthChecker::Awake();
  renderers_.clear();
  rt::Renderer* own = GetComponent<rt::Renderer>();
  if (own) renderers_.push_back(own);
  // The search returns the object's own renderer too, so it is left out here to keep it from being
  // listed twice.
  for (rt::Renderer* r : GetComponentsInChildren<rt::Renderer>(true))
    if (r != own) renderers_.push_back(r);
  mSprite = GetComponent<rt::sprites::BaseSprite>();
  if (!FieldSprite) FieldSprite = GetComponent<QmTk2dFieldSprite>();
  mChildFieldSprites = GetComponentsInChildren<QmTk2dFieldSprite>(true);
  mChildFieldColors = GetComponentsInChildren<QmFieldColor>(true);
  EditorUpdateTintColor = TintColor;
  // Must follow the lookups above, since it pushes the color through mSprite and the child colors.
  SetSpriteVisibleColor(eVisibleColor::Field, VisibleColor);
  Info.CalculateWallKind();
}

// With three live renderers, depth 50 gives 50, 51 and 52: SortingOrder keeps the first, 50, while
// MyLastSortingOrder and depth end at 53, one past the last. A destroyed renderer uses up no
// order.
void QmFieldArea::SetSpriteDepth(const std::string& sortinglayerName, int32_t& depth) {
  SortingOrder = depth;
  for (rt::Renderer* r : renderers_) {
    if (!rt::IsAlive(r)) continue;
    r->SetSortingLayerName(sortinglayerName);
    r->SetSortingOrder(depth);
    ++depth;
  }
  MyLastSortingLayerName = sortinglayerName;
  MyLastSortingOrder = depth;
}

void QmFieldArea::SetSpriteZPos(const std::string& sortinglayerName, int32_t depth, rt::Vector3& /*zPos*/) {
  SortingOrder = depth;
  for (rt::Renderer* r : renderers_) {
    if (!rt::IsAlive(r)) continue;
    r->SetSortingLayerName(sortinglayerName);
    r->SetSortingOrder(depth);
  }
}

// The area's own sprite shows the product of both colors; the child colors receive the visible
// color without the area's tint.
void QmFieldArea::SetSpriteVisibleColor(eVisibleColor kind, rt::Color newVisibleColor) {
  if (kind != eVisibleColor::Field) return;
  VisibleColor = newVisibleColor;
  if (auto* sprite = mSprite.Get()) sprite->SetColor(VisibleColor * TintColor);
  for (QmFieldColor* color : mChildFieldColors)
    if (rt::IsAlive(color)) color->SetSpriteVisibleColor(newVisibleColor);
}

void QmFieldArea::SetAreaSprite(const std::string& spriteName) {
  QmTk2dFieldSprite* sprite = FieldSprite.Get();
  if (!sprite) return;
  sprite->SetSprite(spriteName.empty() ? std::string_view(DefaultFieldSpriteName) : std::string_view(spriteName));
}

// No field sprite or no current sprite counts as loaded, so a caller waiting on this is not held
// up by an area without a picture.
bool QmFieldArea::IsAreaSpriteLoadingCompleate() const {
  const QmTk2dFieldSprite* sprite = FieldSprite.Get();
  const rt::sprites::SpriteDefinition* def = sprite ? sprite->CurrentSprite() : nullptr;
  if (!def) return true;
  const auto& collection = sprite->Collection();
  const bool linked = collection && MaterialLinkOf(*collection) != eQmMaterialLinkType::Normal;
  return !linked || def->materialInst != nullptr;
}

// Records whichever sprite is current, so it has to run before the first re-skin for an empty name
// to bring the authored one back.
void QmFieldArea::SaveDefaultSpriteName() {
  if (!FieldSprite) FieldSprite = GetComponent<QmTk2dFieldSprite>();
  if (const QmTk2dFieldSprite* sprite = FieldSprite.Get()) DefaultFieldSpriteName = sprite->spriteName();
}

void QmFieldArea::SetColor(rt::Color color) {
  if (auto* sprite = FieldSprite.Get()) sprite->SetColor(color);
}

void QmFieldArea::ResetColor() { SetColor(rt::Color::White()); }

// Kinds without a layer of their own here, such as Stair or Door, give NoSetting.
QmFieldDepthChecker::eLayerKind QmFieldArea::GetRoomLayerKind() const {
  switch (Info.AreaKind) {
    case eQmFieldAreaKind::Floor: return eLayerKind::Area_Floor;
    case eQmFieldAreaKind::Wall: return eLayerKind::Area_Wall;
    case eQmFieldAreaKind::OutSideWall: return eLayerKind::Area_OutsideWall;
    case eQmFieldAreaKind::RegionFloor: return eLayerKind::Area_Region;
    default: return eLayerKind::NoSetting;
  }
}

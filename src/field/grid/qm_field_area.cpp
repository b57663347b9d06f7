#include "field/grid/qm_field_area.h"

#include "field/grid/qm_field_zone.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/renderer.h"

int32_t QmFieldArea::MyControlZoneID() const {
  if (auto* zone = GetComponentInParent<QmFieldZone>(true)) return zone->ZoneID;
  if (auto* visible = GetComponentInParent<QmFieldVisible>(true)) return visible->GetUniqueZoneID();
  return -1;
}

void QmFieldArea::Awake() {
  QmFieldDepthChecker::Awake();
  renderers_.clear();
  rt::Renderer* own = GetComponent<rt::Renderer>();
  if (own) renderers_.push_back(own);
  for (rt::Renderer* r : GetComponentsInChildren<rt::Renderer>(true))
    if (r != own) renderers_.push_back(r);
  EditorUpdateTintColor = TintColor;
  SetSpriteVisibleColor(eVisibleColor::Field, VisibleColor);
  Info.CalculateWallKind();
}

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

void QmFieldArea::SetSpriteVisibleColor(eVisibleColor kind, rt::Color newVisibleColor) {
  if (kind != eVisibleColor::Field) return;
  VisibleColor = newVisibleColor;
}

QmFieldDepthChecker::eLayerKind QmFieldArea::GetRoomLayerKind() const {
  switch (Info.AreaKind) {
    case eQmFieldAreaKind::Floor: return eLayerKind::Area_Floor;
    case eQmFieldAreaKind::Wall: return eLayerKind::Area_Wall;
    case eQmFieldAreaKind::OutSideWall: return eLayerKind::Area_OutsideWall;
    case eQmFieldAreaKind::RegionFloor: return eLayerKind::Area_Region;
    default: return eLayerKind::NoSetting;
  }
}

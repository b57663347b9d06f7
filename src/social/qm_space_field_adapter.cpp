#include "social/qm_space_field_adapter.h"

#include "context/client_data.h"
#include "context/home/cd_field.h"
#include "context/home/cd_home.h"
#include "context/user/cd_user.h"
#include "field/camera/camera_ctrl.h"
#include "field/depth/qm_field_depth_checker.h"
#include "field/grid/qm_field_path_finder.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/grid/qm_tile_status.h"
#include "field/placement/object_manager.h"

void QmSpaceFieldAdapter::Run(const std::vector<QmSpaceStep>& steps) {
  for (const QmSpaceStep& step : steps)
    if (step) step();
}

FieldType QmSpaceFieldAdapter::CurFieldType() const {
  ObjectManager* registry = ObjectManager::instance();
  return registry ? registry->CurFieldType() : type_;
}

void QmSpaceFieldAdapter::SetCurFieldType(FieldType type) {
  type_ = type;
  if (ObjectManager* registry = ObjectManager::instance()) registry->SetCurFieldType(type);
}

bool QmSpaceFieldAdapter::HasObjectManager() const { return ObjectManager::instance() != nullptr; }

void QmSpaceFieldAdapter::FocusCamera(QmAvatarId, bool) {
  // The avatars' transforms come with the characters; until then the camera is only set up.
  if (CameraCtrl* camera = CameraCtrl::instance()) camera->init();
}

void QmSpaceFieldAdapter::SortDynamicDepth() {
  QmFieldDepthChecker::SettingDepth(QmFieldDepthChecker::eSettingDepthOption::DynamicObject);
}

void QmSpaceFieldAdapter::UpdateZoneVisible() {
  QmFieldTileMgr* tiles = QmFieldTileMgr::Get();
  if (!tiles) return;
  CDUser* user = ClientData::MyUser();
  std::shared_ptr<CDField> field = user && user->Home ? user->Home->CurrentField() : nullptr;
  if (field)
    for (const std::shared_ptr<CDZone>& zone : field->ZoneList())
      if (zone) tiles->SetZoneState(zone->Zone_ID, zone->ZoneState);
  tiles->UpdateZoneVisible();
}

bool QmSpaceFieldAdapter::IsTileOnGrid(QmSpaceTile tile) const {
  return FieldPathFinderSeam().Get().MakeIDByTileCoord(TileCoord{tile.x, tile.y}) >= 0;
}

bool QmSpaceFieldAdapter::AcceptsRoute(const QmPathSegments& route, QmSpaceTile target) const {
  QmSegmentMap segments;
  for (const auto& [key, run] : route) segments.Add(key, run);
  return FieldPathFinderSeam().Get().CheckReceivedRoute(eQmWalkableKind::CharObject, segments,
                                                        TileCoord{target.x, target.y});
}

MovePathVector2 QmSpaceFieldAdapter::TileWorldPos(QmSpaceTile tile) const {
  QmFieldTileMgr* tiles = QmFieldTileMgr::Get();
  if (!tiles) return {};
  rt::Vector3 world = tiles->GetWorldPosByTileCoord(TileCoord{tile.x, tile.y}, eQmFieldZValue::Zero);
  return {world.x, world.y};
}

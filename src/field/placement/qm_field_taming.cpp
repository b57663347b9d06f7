/*
 * Places random wild objects on the forest's collection tiles at scene start and handles taps on
 * taming objects. The manager builds a field record with a completed farm for each object it
 * places, and the placement object takes its position from there. A tapped object reaches the
 * player's character and the taming scene through two seams, whose defaults here supply no
 * character and do nothing.
 */
#include "field/placement/qm_field_taming.h"

#include "context/home/cd_farm.h"
#include "context/home/cd_field_object.h"
#include "field/depth/qm_field_depth_trigger.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/placement/object_pool_manager.h"
#include "field/placement/qm_placement_object.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "gamedata/world/world_enums.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"

RT_ROOT_RECORD(QmFieldTamingMgr, RT_FIELD(m_tamingObjects), RT_FIELD(m_maxCount))
RT_COMPONENT(QmFieldTamingMgr)
RT_ROOT_RECORD(QmFieldTamingObject, RT_FIELD(m_baseTileCoord_X), RT_FIELD(m_baseTileCoord_Y), RT_FIELD(m_cutSceneName))
RT_COMPONENT(QmFieldTamingObject)

rt::Seam<QmMySpotCharacter>& MySpotCharacterSeam() {
  // The default is a callable that returns null, not an empty function, so callers can invoke it
  // at once but must check the character they get.
  static rt::Seam<QmMySpotCharacter> seam("QmMySpotCharacter", "characters",
                                          []() -> std::shared_ptr<QmMySpotCharacter> {
                                            return std::make_shared<QmMySpotCharacter>(
                                                []() -> std::shared_ptr<IQmSpotCharacter> { return nullptr; });
                                          });
  return seam;
}
RT_SEAM_AT_START(MySpotCharacterSeam);

rt::Seam<QmTamingCutScene>& TamingCutSceneSeam() {
  static rt::Seam<QmTamingCutScene> seam("QmTamingCutScene", "windows", []() -> std::shared_ptr<QmTamingCutScene> {
    return std::make_shared<QmTamingCutScene>([](const std::string&) {});
  });
  return seam;
}
RT_SEAM_AT_START(TamingCutSceneSeam);

namespace {

// A registered template by name, else the farming objects' bundle by one plain asset name: a
// name with a folder in it is refused, not cut down to its last part.
rt::GameObject* MakeWildObject(const std::string& name) {
  return QmPlacementTemplates::Make(name, eBundleNameType::FarmingObjs);
}

}  // namespace

// Does nothing without templates, a tile manager or a tile list. The empty check also protects the
// random pick below, which needs at least one name.
void QmFieldTamingMgr::Start() {
  if (m_tamingObjects.empty()) return;
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  if (!mgr) return;
  using Quenmar::GameData::Type_GatherFarmType;
  const auto tiles = mgr->GetNewGatherFarmTileCoords(static_cast<int32_t>(Type_GatherFarmType::FORESTCOLLECT), m_maxCount);
  if (!tiles) return;
  rt::Random& random = mgr->FieldRandom();
  int32_t made = 0;
  for (const TileCoord& tile : *tiles) {
    if (made >= m_maxCount) break;
    // Counted before the object is made, so a failed template uses up its tile: with m_maxCount 3
    // and one failure, two objects are placed.
    ++made;
    const std::string& name = m_tamingObjects[static_cast<size_t>(random.Next(0, static_cast<int32_t>(m_tamingObjects.size())))];
    rt::GameObject* go = MakeWildObject(name);
    if (!go) continue;
    go->GetTransform()->SetParent(GetTransform(), false);
    go->SetActive(true);
    auto* placed = go->GetComponent<QmPlacementObject>();
    if (!placed) continue;
    auto record = std::make_shared<CDFieldObject>();
    // Next's upper bound has to be exclusive: 0 and 2 pick index 0 or 1, so item 2800 or 2801. A
    // longer id list needs a larger bound.
    record->Item_ID = kWildItemIds[random.Next(0, 2)];
    // The record's client key doubles as its unique key.
    record->FieldObject_UniqueKey = record->FieldObject_ClientKey;
    record->SetClientStatus(CollectFarm_Need_PosSetting);
    auto farm = std::make_shared<CDFarm>();
    farm->SetFarm_ID(kWildFarmId);
    farm->SetCurrentStatus(CDFarm::eStatus::Complete);
    record->SetCurrentFarm(farm);
    record->baseTileCoord_X = tile.x;
    record->baseTileCoord_Y = tile.y;
    // The record gets its farm and tile before it is handed over, and positioning comes last
    // because it works from the object's coordinates.
    placed->SetContextData(record);
    placed->SetPositionByMyCoord();
    placed_.emplace_back(placed);
  }
}

// The first non-empty spot is kept. With none, m_actionCtrl stays empty and the walk in
// OnReleaseObject is started with a null spot.
void QmFieldTamingObject::Awake() {
  QmFieldObject::Awake();
  for (const auto& spot : ActionCtrls())
    if (spot) {
      m_actionCtrl = spot.Get();
      break;
    }
}

// The tile is remembered even without a tile manager; only the move in the world is skipped then.
void QmFieldTamingObject::SetPositionByCoord(int32_t x, int32_t y) {
  m_baseTileCoord_X = x;
  m_baseTileCoord_Y = y;
  if (QmFieldTileMgr* mgr = QmFieldTileMgr::Get())
    GetTransform()->SetPosition(mgr->GetWorldPosByTileCoord({x, y}, eQmFieldZValue::Object));
}

// The base class's result is not used: the release counts as handled on every path, even with no
// character or body.
bool QmFieldTamingObject::OnReleaseObject(bool isCancel) {
  QmFieldObject::OnReleaseObject(isCancel);
  std::shared_ptr<IQmSpotCharacter> me = MySpotCharacterSeam().Get()();
  QmFieldDepthTrigger* body = me ? me->Body() : nullptr;
  if (!body) return true;
  // The search starts from the character's own tile and walkable kind. The target begins as that
  // tile, so only the found flag tells whether there is somewhere to go.
  TileCoord target = body->MyCoord();
  bool found = false;
  FindNearSurroundCoord(body->MyWalkableKind(), body->MyCoord(), target, found);
  if (found) {
    // The scene gets its picture before the walk starts.
    TamingCutSceneSeam().Get()(m_cutSceneName);
    me->WalkTo(target, m_actionCtrl.Get());
  } else {
    me->PlayNoMoveAnimation();
  }
  return true;
}

/*
 * Connects the home balloons to the placed objects, zones and NPCs of the field. Three seams hold
 * replaceable sources, each with a fallback that answers as if nothing were there, and the free
 * functions read the tile map and object manager directly. QmPlacementBalloonPoints is the source
 * backed by real placement objects; it turns an engine object into its placement object on each
 * call and gives a neutral answer when that fails.
 */
#include "field_overlay/qm_home_balloon_sources.h"

#include "field/depth/qm_field_depth_checker.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/grid/qm_field_zone.h"
#include "field_overlay/qm_ui_panel_field_balloon.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placement_object.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/renderer.h"

namespace {
QmPlacementObject* PlacedOf(rt::Object* object) { return QmPlacementObject::Of(object); }

// The record as the depth pass sees it: the pass gives its widget the next sorting orders.
class RecordDepth final : public IQmFieldBalloonDepth {
 public:
  explicit RecordDepth(QmUIFieldBalloonInfo* record) : record_(record) {}
  void SetSpriteDepth(const std::string& sortingLayerName, int& depth) override {
    record_->SetSpriteDepth(sortingLayerName, depth);
  }

 private:
  // Not owned. The record keeps this adapter alive through its DepthLink, so a shared pointer back
  // to the record would form a cycle and neither would be freed.
  QmUIFieldBalloonInfo* record_;
};
}  // namespace

rt::Seam<IQmBalloonPlacedObjects>& BalloonPlacedObjectsSeam() {
  static rt::Seam<IQmBalloonPlacedObjects> seam("IQmBalloonPlacedObjects", "", [] {
    return std::shared_ptr<IQmBalloonPlacedObjects>(std::make_shared<QmNoBalloonPlacedObjects>());
  });
  return seam;
}
RT_SEAM_AT_START(BalloonPlacedObjectsSeam);

rt::Seam<QmBalloonCraftSpots>& BalloonCraftSpotsSeam() {
  static rt::Seam<QmBalloonCraftSpots> seam("QmBalloonCraftSpots", "", [] {
    // An empty spot list leaves AddCraftingBalloon without an icon, so with this fallback no
    // crafting balloon is made.
    return std::make_shared<QmBalloonCraftSpots>([](rt::Object*) { return std::vector<QmBalloonCraftSpot>{}; });
  });
  return seam;
}
RT_SEAM_AT_START(BalloonCraftSpotsSeam);

rt::Seam<IQmBalloonNPCs>& BalloonNPCsSeam() {
  static rt::Seam<IQmBalloonNPCs> seam("IQmBalloonNPCs", "", [] {
    return std::shared_ptr<IQmBalloonNPCs>(std::make_shared<QmNoBalloonNPCs>());
  });
  return seam;
}
RT_SEAM_AT_START(BalloonNPCsSeam);

bool QmBalloonHasTileMap() { return QmFieldTileMgr::Get() != nullptr; }

rt::GameObject* QmBalloonZoneObject(int32_t zoneId) {
  QmFieldTileMgr* tiles = QmFieldTileMgr::Get();
  if (!tiles) return nullptr;
  // A zone can still be listed after its engine object has died, so both the entry and the object
  // are tested.
  auto it = tiles->FieldZones().find(zoneId);
  return it != tiles->FieldZones().end() && rt::IsAlive(it->second) ? it->second->GetGameObject() : nullptr;
}

rt::Object* QmBalloonAttachedObject() {
  ObjectManager* manager = ObjectManager::instance();
  QmPlacementObject* attached = manager ? manager->attachObject() : nullptr;
  return attached ? attached->GetGameObject() : nullptr;
}

void QmBalloonDepthPass(const char* reason) { QmFieldDepthChecker::SettingBalloonDepth(reason); }

rt::Vector3 QmPlacementBalloonPoints::BalloonPosition(rt::Object* placed) {
  QmPlacementObject* p = PlacedOf(placed);
  return p ? p->BalloonPosition() : rt::Vector3{};
}

rt::Vector3 QmPlacementBalloonPoints::RendererCenter(rt::Object* placed) {
  QmPlacementObject* p = PlacedOf(placed);
  if (!p) return {};
  if (auto* renderer = p->GetGameObject()->GetComponent<rt::Renderer>()) return renderer->GetBounds().center;
  return p->GridCenterPosition();
}

bool QmPlacementBalloonPoints::IsLocked(rt::Object* placed) const {
  QmPlacementObject* p = PlacedOf(placed);
  // Zone ids from 1 up count as locked; 0 or less means the object stands in open space.
  return p && p->CurrentLockZoneID >= 1;
}

bool QmPlacementBalloonPoints::IsSpawnedSummonNPC(rt::Object* placed) const {
  QmPlacementObject* p = PlacedOf(placed);
  return p && p->isSpawnedSummonNPC;
}

bool QmPlacementBalloonPoints::IsPositionCorrect(rt::Object* placed) {
  QmPlacementObject* p = PlacedOf(placed);
  ObjectManager* manager = ObjectManager::instance();
  // Without an object manager nothing counts as correctly placed, whereas the seam's fallback
  // answers true.
  return p && manager && manager->CheckPositionCorrect(p, QmObjectType::MAX);
}

void QmPlacementBalloonPoints::LinkBalloon(rt::Object* placed, const std::shared_ptr<QmUIFieldBalloonInfo>& record) {
  QmPlacementObject* p = PlacedOf(placed);
  if (!p) return;
  // A null record is a valid call: it takes the link off the object.
  if (!record) {
    p->SetUIBalloonInfo(nullptr);
    return;
  }
  // The placed object's link is weak, so the record has to hold the adapter or it would vanish on
  // return. It is made once per record, and the cast below relies on DepthLink holding nothing but
  // a RecordDepth.
  if (!record->DepthLink) record->DepthLink = std::make_shared<RecordDepth>(record.get());
  p->SetUIBalloonInfo(std::static_pointer_cast<RecordDepth>(record->DepthLink));
}

/*
 * Answers the home contexts' questions by asking for the current QmFieldTileMgr in each lookup, so
 * without a manager the answer is an empty list or false. Calls that take an rt::Object first
 * resolve it to a QmFieldObject. The backup of a moved object lives on that object, not here; the
 * area views are the only state the adapter itself holds.
 */
#include "field/qm_field_world_adapter.h"

#include "field/grid/qm_field_area.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/grid/qm_field_zone.h"
#include "field/objects/qm_field_object.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"

namespace {
// Takes either a game object or the component itself. Null and objects of other types give null,
// since dynamic_cast passes a null pointer through.
QmFieldObject* FieldObjectOf(rt::Object* object) {
  if (auto* go = dynamic_cast<rt::GameObject*>(object)) return go->GetComponent<QmFieldObject>();
  return dynamic_cast<QmFieldObject*>(object);
}
}  // namespace

// One area of a zone as the skin contexts see it. An area re-skins through its field sprite;
// the areas of today's templates draw with plain renderers and have none, so a skin changes
// nothing and there is no material to wait for.
class QmFieldWorldAdapter::AreaView final : public IQmFieldArea {
 public:
  explicit AreaView(QmFieldArea* area) : area_(area) {}
  // Floor is the answer when the reference is empty.
  eQmFieldAreaKind AreaKind() const override {
    return area_ ? area_->Info.AreaKind : eQmFieldAreaKind::Floor;
  }
  void SetAreaSprite(const std::string&) override {}
  bool IsAreaSpriteLoadingCompleate() const override { return true; }
  void SetSlotIcon(eQmFieldAreaKind, int32_t, const std::string&) override {}

 private:
  rt::Ref<QmFieldArea> area_;
};

QmFieldWorldAdapter::QmFieldWorldAdapter() = default;
QmFieldWorldAdapter::~QmFieldWorldAdapter() = default;

std::vector<IQmFieldArea*> QmFieldWorldAdapter::GetFieldZoneAreas(int32_t zoneId) {
  std::vector<IQmFieldArea*> areas;
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  const auto* list = mgr ? mgr->GetZoneAreaList(zoneId) : nullptr;
  if (!list) return areas;
  // The returned pointers belong to views_, so this ends those handed out by the previous call. A
  // failed lookup returns earlier and leaves them valid.
  views_.clear();
  for (QmFieldArea* area : *list) {
    views_.push_back(std::make_unique<AreaView>(area));
    areas.push_back(views_.back().get());
  }
  return areas;
}

bool QmFieldWorldAdapter::HasFieldZone(int32_t zoneId) const {
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  QmFieldZone* zone = nullptr;
  return mgr && mgr->GetFieldZone(zoneId, zone);
}

bool QmFieldWorldAdapter::IsExistCraftingObject(int32_t, int32_t) const {
  return false;  // action spots arrive with the field's objects of the next steps
}

std::vector<QmFieldFurniture> QmFieldWorldAdapter::Furnitures() const {
  std::vector<QmFieldFurniture> list;
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  if (!mgr) return list;
  for (QmFieldObject* object : mgr->GetFieldObjects(true))
    if (rt::IsAlive(object)) list.push_back({rt::Ref<rt::Object>(object->GetGameObject()), object->ObjectKind, 0});
  return list;
}

QmFieldTileState QmFieldWorldAdapter::CurrentTile(rt::Object* object) const {
  QmFieldObject* o = FieldObjectOf(object);
  if (!o) return {};
  return {o->MyCoord().x, o->MyCoord().y, o->IsFlip()};
}

// There is one backup per object: a second call overwrites the first.
void QmFieldWorldAdapter::BackupDynamic(rt::Object* object) {
  QmFieldObject* o = FieldObjectOf(object);
  if (!o) return;
  o->DynamicObjBackupPosition = o->GetTransform()->Position();
  o->DynamicObjBackupCoord = o->MyCoord();
  o->DynamicObjBackupIsFlip = o->IsFlip();
}

// Puts back what BackupDynamic stored, so that call has to come first. The backup is not cleared,
// and restoring twice gives the same state.
QmFieldTileState QmFieldWorldAdapter::RestoreDynamic(rt::Object* object) {
  QmFieldObject* o = FieldObjectOf(object);
  if (!o) return {};
  o->GetTransform()->SetPosition(o->DynamicObjBackupPosition);
  o->SetMyCoord(o->DynamicObjBackupCoord);
  o->SetIsFlip(o->DynamicObjBackupIsFlip);
  return {o->DynamicObjBackupCoord.x, o->DynamicObjBackupCoord.y, o->DynamicObjBackupIsFlip};
}

/*
 * Answers the home contexts' questions about the loaded field by looking up the tile manager,
 * object registry, skin manager or NPC seam afresh on each call, so nothing from a former field is
 * held except the area views. A caller's engine object is first resolved to the component needed,
 * and a missing manager or wrong kind of object mostly gives an empty, false or zero answer
 * instead of an error. The area views are the one state kept here: they are owned by the adapter
 * and replaced by the next successful area query. BackupDynamic and RestoreDynamic form a pair
 * whose saved state lives on the field object itself.
 */
#include "field/build/qm_field_world_adapter.h"

#include "context/client_data.h"
#include "context/home/cd_field.h"
#include "context/home/cd_home.h"
#include "context/user/cd_user.h"
#include "field/grid/qm_field_area.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/grid/qm_field_zone.h"
#include "field/objects/qm_field_object.h"
#include "field/objects/qm_friend_avatar_manager.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_field_skin_manager.h"
#include "field/placement/qm_field_skin_slot.h"
#include "field/placement/qm_placement_object.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "field/tasks/qm_field_tasks.h"
#include "gamedata/world/world_neighbour_enums.h"
#include "skeletal/skeleton/skeleton_renderer.h"
#include "context/home/cd_field_object.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"

namespace {
// Accepts either the game object or the component itself, since callers hold both kinds. A null
// input fails both casts and comes back as null, so callers need only test the result.
QmFieldObject* FieldObjectOf(rt::Object* object) {
  if (auto* go = dynamic_cast<rt::GameObject*>(object)) return go->GetComponent<QmFieldObject>();
  return dynamic_cast<QmFieldObject*>(object);
}
QmPlacementObject* PlacedOf(rt::Object* object) { return QmPlacementObject::Of(object); }
// Resolves in the same two ways as FieldObjectOf: through the game object's component, or by a
// direct cast.
QmSpine::SkeletonAnimation* SkeletonOf(rt::Object* object) {
  if (auto* go = dynamic_cast<rt::GameObject*>(object)) return go->GetComponent<QmSpine::SkeletonAnimation>();
  return dynamic_cast<QmSpine::SkeletonAnimation*>(object);
}
// The player's own home field shown now, when there is one.
const CDField* OwnCurrentField() {
  // The result is a bare pointer taken from the home's shared one, so it is for use within the
  // call and not for keeping.
  const CDUser* me = ClientData::MyUser();
  return me && me->Home ? me->Home->CurrentField().get() : nullptr;
}
// The placed object of the own field's mailbox, when it stands in the registry.
QmPlacementObject* Mailbox() {
  // Goes in two steps: the field's record is found by its UI link type, then the registry is asked
  // for the object with that record's client key. A record whose object is not placed yet gives
  // null, which is why HasMailboxObject can be false although the home has a mailbox record.
  ObjectManager* r = ObjectManager::instance();
  const CDField* field = OwnCurrentField();
  if (!r || !field) return nullptr;
  const std::shared_ptr<CDFieldObject> record =
      field->GetFieldObjectsByUILinkeType(static_cast<int32_t>(Quenmar::GameData::Ref_UiLinkType::MAILBOX));
  return record ? r->GetFurnitureByClientKey(record->FieldObject_ClientKey) : nullptr;
}
}  // namespace

// One area of a zone as the skin contexts see it. An area re-skins through its field sprite;
// an area that has none (or is gone) changes nothing and has no material to wait for.
class QmFieldWorldAdapter::AreaView final : public IQmFieldArea {
 public:
  explicit AreaView(QmFieldArea* area) : area_(area) {}
  // A view whose area is gone reports Floor, so the kind alone does not tell that an area still
  // stands.
  eQmFieldAreaKind AreaKind() const override {
    return area_ ? area_->Info.AreaKind : eQmFieldAreaKind::Floor;
  }
  void SetAreaSprite(const std::string& name) override {
    if (area_) area_->SetAreaSprite(name);
  }
  // Answers true for an area that is gone, so that a caller waiting for every area to finish is
  // not held up by it.
  bool IsAreaSpriteLoadingCompleate() const override { return !area_ || area_->IsAreaSpriteLoadingCompleate(); }
  // The icon goes to the skin slot that stands for this area in the running skin edit.
  void SetSlotIcon(eQmFieldAreaKind kind, int32_t atlasType, const std::string& icon) override {
    QmFieldSkinManager* skins = QmFieldSkinManager::instance();
    // The slot is looked up by the area, so both the skin manager and the area must be there; an
    // area without a slot in the edit leaves the icon unset.
    if (QmFieldSkinSlot* slot = skins && area_ ? skins->GetSkinSlot(area_.Get()) : nullptr)
      slot->SetSlotIcon(kind, atlasType, icon);
  }

 private:
  // Tested before each use, because the view can outlast the area it stands for.
  rt::Ref<QmFieldArea> area_;
};

QmFieldWorldAdapter::QmFieldWorldAdapter() = default;
QmFieldWorldAdapter::~QmFieldWorldAdapter() = default;

// The returned pointers belong to views_ and must not be kept or deleted by the caller: the next
// call that finds a zone list destroys them, even when it asks for another zone. A call for an
// unknown zone returns an empty list and leaves the former views standing.
std::vector<IQmFieldArea*> QmFieldWorldAdapter::GetFieldZoneAreas(int32_t zoneId) {
  std::vector<IQmFieldArea*> areas;
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  const auto* list = mgr ? mgr->GetZoneAreaList(zoneId) : nullptr;
  if (!list) return areas;
  views_.clear();
  for (QmFieldArea* area : *list) {
    // Each view is allocated on its own, so the pointer handed out stays good while views_ grows.
    views_.push_back(std::make_unique<AreaView>(area));
    areas.push_back(views_.back().get());
  }
  return areas;
}

// GetFieldZone wants an output argument; only its yes or no is used here.
bool QmFieldWorldAdapter::HasFieldZone(int32_t zoneId) const {
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  QmFieldZone* zone = nullptr;
  return mgr && mgr->GetFieldZone(zoneId, zone);
}

bool QmFieldWorldAdapter::IsExistCraftingObject(int32_t itemGroupId, int32_t grade) const {
  const QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  return mgr && mgr->IsExistCraftingObject(itemGroupId, grade);
}

bool QmFieldWorldAdapter::IsExistUIModeObject(eQmUIMode mode) const {
  const QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  return mgr && mgr->IsExistUIModeObject(mode);
}

// Lists objects of the tile manager, not of the registry as PlacedFurnitures does, so it can hold
// field objects that are no placement objects.
std::vector<QmFieldFurniture> QmFieldWorldAdapter::Furnitures() const {
  std::vector<QmFieldFurniture> list;
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  if (!mgr) return list;
  for (QmFieldObject* object : mgr->GetFieldObjects(true)) {
    if (!rt::IsAlive(object)) continue;
    auto* placed = dynamic_cast<QmPlacementObject*>(object);
    // The key is 0 for an object that is no placement object or has no record, so 0 must not be
    // taken as naming one certain object.
    const int64_t key = placed && placed->contextData() ? placed->contextData()->FieldObject_UniqueKey : 0;
    list.push_back({rt::Ref<rt::Object>(object->GetGameObject()), object->ObjectKind, key});
  }
  return list;
}

// ---- The object registry

bool QmFieldWorldAdapter::HasObjectManager() const { return ObjectManager::instance() != nullptr; }
// Like the other registry flags below, this is false when no registry stands; a caller who must
// tell that apart asks HasObjectManager.
bool QmFieldWorldAdapter::IgnoreTimer() const {
  ObjectManager* r = ObjectManager::instance();
  return r && r->IgnoreTimer;
}
bool QmFieldWorldAdapter::IsFriendHome() const {
  ObjectManager* r = ObjectManager::instance();
  return r && r->isFriendHome();
}
bool QmFieldWorldAdapter::IsSquare() const {
  ObjectManager* r = ObjectManager::instance();
  return r && r->isSquare();
}
FieldType QmFieldWorldAdapter::CurFieldType() const {
  ObjectManager* r = ObjectManager::instance();
  return r ? r->CurFieldType() : FieldType::None;
}
bool QmFieldWorldAdapter::IsEditMode() const {
  ObjectManager* r = ObjectManager::instance();
  return r && r->isEditMode;
}
bool QmFieldWorldAdapter::InRoom() const {
  ObjectManager* r = ObjectManager::instance();
  return r && r->InRoom();
}
// Hands out the record shared with the placed object, so a change made through it is seen by the
// object too.
std::shared_ptr<CDFieldObject> QmFieldWorldAdapter::PlacedFieldObject(rt::Object* placed) const {
  QmPlacementObject* p = PlacedOf(placed);
  return p ? p->contextData() : nullptr;
}
void QmFieldWorldAdapter::GetSaveData(rt::Object* placed) {
  if (QmPlacementObject* p = PlacedOf(placed)) p->GetSaveData();
}
void QmFieldWorldAdapter::RemoveFurniture(rt::Object* placed, const std::shared_ptr<CDFieldObject>& object, bool flag) {
  ObjectManager* r = ObjectManager::instance();
  if (!r) return;
  // The placed object has precedence; the record is used only when the first argument leads to no
  // placement object. With both missing nothing is removed.
  if (QmPlacementObject* p = PlacedOf(placed)) r->RemoveFurniture(p, flag);
  else if (object) r->RemoveFurniture(object, flag);
}
// An argument that leads to no placement object is passed on as null rather than ignored.
void QmFieldWorldAdapter::SetAttachObject(rt::Object* placed) {
  if (ObjectManager* r = ObjectManager::instance()) r->SetAttatchObject(PlacedOf(placed));
}
bool QmFieldWorldAdapter::IsItemOnImpossible() const {
  ObjectManager* r = ObjectManager::instance();
  return r && r->isItemOnImpossible;
}
// The result refers to the game object and not to the placement component; the other methods here
// resolve it back through PlacedOf.
rt::Ref<rt::Object> QmFieldWorldAdapter::GetFurnitureByClientKey(int64_t clientKey) const {
  ObjectManager* r = ObjectManager::instance();
  QmPlacementObject* p = r ? r->GetFurnitureByClientKey(clientKey) : nullptr;
  return p ? rt::Ref<rt::Object>(p->GetGameObject()) : rt::Ref<rt::Object>();
}
void QmFieldWorldAdapter::EditModeOn(rt::Object* placed) {
  if (QmPlacementObject* p = PlacedOf(placed)) p->EditModeOn();
}
std::vector<rt::Ref<rt::Object>> QmFieldWorldAdapter::PlacedFurnitures() const {
  std::vector<rt::Ref<rt::Object>> list;
  if (ObjectManager* r = ObjectManager::instance()) {
    for (QmPlacementObject* p : r->furnitures()) list.emplace_back(p->GetGameObject());
  }
  return list;
}
bool QmFieldWorldAdapter::IsFlip(rt::Object* placed) const {
  QmFieldObject* o = FieldObjectOf(placed);
  return o && o->IsFlip();
}

// No value means either that this is no placement object or that its first spot begins no mode.
std::optional<std::string> QmFieldWorldAdapter::BeginUIMode(rt::Object* placed) const {
  QmPlacementObject* p = PlacedOf(placed);
  return p ? QmFieldActionCtrl::FirstSpotBeginMode(*p) : std::nullopt;
}
bool QmFieldWorldAdapter::HasSkelAnimControl(rt::Object* placed) const {
  QmPlacementObject* p = PlacedOf(placed);
  return p && p->SkelAnimControl();
}
void QmFieldWorldAdapter::SetAniState(rt::Object* placed, const std::string& animation) {
  if (QmPlacementObject* p = PlacedOf(placed)) p->SetAniState(animation, QmPlacementObject::PlayAutoSetting, false);
}
// The list is empty for anything that is no placement object; it is built anew on each call and
// kept nowhere.
std::vector<rt::Ref<rt::Object>> QmFieldWorldAdapter::SkeletonAnimations(rt::Object* placed) const {
  std::vector<rt::Ref<rt::Object>> list;
  QmPlacementObject* p = PlacedOf(placed);
  if (!p) return list;
  for (QmSpine::SkeletonAnimation* skeleton : p->GetComponentsInChildren<QmSpine::SkeletonAnimation>(true)) list.emplace_back(skeleton);
  return list;
}
void QmFieldWorldAdapter::PlaySlotAnimation(rt::Object* slot, const std::string& animation) {
  QmSpine::SkeletonAnimation* skeleton = SkeletonOf(slot);
  if (!skeleton) return;
  // The slot's materials may have been released while it was off screen.
  skeleton->UnRegisterSpriteCollection();
  // Registering must follow the release directly, otherwise the slot would be left without its
  // sprite collection.
  skeleton->RegisterSpriteCollection();
  skeleton->SetAnimationName(animation, 1);
  // Comes after the name is set, so the reset applies to the skeleton with its new animation.
  skeleton->Reset();
}
bool QmFieldWorldAdapter::HasMailboxObject() const { return Mailbox() != nullptr; }
void QmFieldWorldAdapter::PlayMailboxAnimation(const std::string& animation) {
  if (QmPlacementObject* mailbox = Mailbox()) mailbox->SetAniState(animation, QmPlacementObject::PlayAutoSetting, false);
}
// Asks about the player's own current field, even while another home is being shown; without one a
// null field is handed on.
bool QmFieldWorldAdapter::IsPlaceByUILinkTypeObject(Quenmar::GameData::Ref_UiLinkType link) const {
  return CDField::OpensUILink(OwnCurrentField(), link);
}

// ---- Visitors and NPCs

void QmFieldWorldAdapter::DespawnAllVisitingAvatars() {
  // The instance test comes first so that the manager is asked for only when one already stands.
  if (QmFriendAvatarManager::IsInstancing()) QmFriendAvatarManager::GET()->DespawnAllImmediate();
}
// This and the next three methods go straight to what stands behind the NPC seam; the adapter
// keeps no NPC state of its own.
bool QmFieldWorldAdapter::HasNpcManager() const { return FieldTaskNpcsSeam().Get().HasNpcManager(); }
void QmFieldWorldAdapter::SetSummonNPCActive(bool active, bool refreshBalloon) {
  FieldTaskNpcsSeam().Get().SetSummonNPCActive(active, refreshBalloon);
}
void QmFieldWorldAdapter::DespawnEveryQuestNPC() { FieldTaskNpcsSeam().Get().DespawnEveryQuestNPC(); }
void QmFieldWorldAdapter::SetRandomSummonNPCAction(int32_t actionType, float delaySeconds) {
  FieldTaskNpcsSeam().Get().SetRandomSummonNPCAction(actionType, delaySeconds);
}

// An object that is no field object gives a default state, which a caller cannot tell from a real
// tile by the value alone.
QmFieldTileState QmFieldWorldAdapter::CurrentTile(rt::Object* object) const {
  QmFieldObject* o = FieldObjectOf(object);
  if (!o) return {};
  return {o->MyCoord().x, o->MyCoord().y, o->IsFlip()};
}

// There is one backup for each object, so a second call overwrites the first. The world position
// is saved beside the tile, so the exact spot can be put back and need not be worked out from the
// tile.
void QmFieldWorldAdapter::BackupDynamic(rt::Object* object) {
  QmFieldObject* o = FieldObjectOf(object);
  if (!o) return;
  o->DynamicObjBackupPosition = o->GetTransform()->Position();
  o->DynamicObjBackupCoord = o->MyCoord();
  o->DynamicObjBackupIsFlip = o->IsFlip();
}

// Puts back what BackupDynamic saved and returns the same tile, so the caller can bring its record
// in line. An object saved at tile 4, 7 unflipped and then dragged to 6, 7 and flipped returns 4,
// 7 and false. The backup is not cleared, so restoring twice gives the same result. Call it only
// after a backup, since nothing here checks that one was made.
QmFieldTileState QmFieldWorldAdapter::RestoreDynamic(rt::Object* object) {
  QmFieldObject* o = FieldObjectOf(object);
  if (!o) return {};
  o->GetTransform()->SetPosition(o->DynamicObjBackupPosition);
  o->SetMyCoord(o->DynamicObjBackupCoord);
  o->SetIsFlip(o->DynamicObjBackupIsFlip);
  return {o->DynamicObjBackupCoord.x, o->DynamicObjBackupCoord.y, o->DynamicObjBackupIsFlip};
}

// ---- Skin moves of the running edit

bool QmFieldWorldAdapter::HasPendingSkinMoves() const {
  QmFieldSkinManager* skins = QmFieldSkinManager::instance();
  return skins && skins->HasPendingMoves();
}

void QmFieldWorldAdapter::AddInvenToSellList(int64_t itemClientKey, int32_t itemId, int32_t count, int32_t unitPrice) {
  if (QmFieldSkinManager* skins = QmFieldSkinManager::instance())
    skins->AddInvenToSellList(itemClientKey, itemId, count, unitPrice);
}

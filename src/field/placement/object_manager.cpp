/*
 * Keeps the field's placed objects in a dictionary by client key, and runs the edit session for
 * the one object attached to the finger. Adding an object spawns it from the pool, files it in the
 * dictionary and registers it with the tile manager; removing it undoes those steps. Most passes
 * over the field go through furnitures(), a cached list of living objects, so a change to the
 * dictionary must also drop that cache. Attaching an object takes it out of the tile status, drags
 * move it tile by tile, and the session ends in a save, a cancel or a return to the inventory.
 * View mode, wandering locks and position checks are applied across the same list. Windows are
 * reached through asks, whose answers come back in a reference argument.
 */
#include "field/placement/object_manager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "context/edit/cd_edit_mode.h"
#include "context/home/cd_field.h"
#include "context/home/cd_field_object.h"
#include "field/depth/qm_field_depth_checker.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_util_crash.h"
#include "gamedata/world/world_enums.h"
#include "field/field_reset_stage.h"
#include "runtime/base/global_reset.h"
#include "field/grid/constants.h"
#include "field/grid/qm_field_position_check.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/placement/object_pool_manager.h"
#include "field/placement/qm_edit_menu_point.h"
#include "field/placement/qm_field_skin_manager.h"
#include "field/placement/qm_placement_object.h"
#include "field/placement/qm_room_edit_windows.h"
#include "field/placement/qm_view_mode_window.h"
#include "gamedata/items/avatar_rules.h"
#include "gamedata/items/colour_tables.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/ref_message_box.h"
#include "network/qm_network.h"
#include "runtime/engine/component_deaths.h"
#include "runtime/engine/render/material.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/transform.h"
#include "runtime/engine/update_sleep.h"

using Quenmar::GameData::DBC_ItemData;
using Quenmar::GameData::Type_FarmType;
using Quenmar::GameData::Type_ItemPlaceType;
using Quenmar::GameData::Ref_ItemType;
using DepthOption = QmFieldDepthChecker::eSettingDepthOption;

// The last bool& carries the listener's answer back. The ask is a function-local static, made at
// the first call, so raisers and listeners share one object whatever the order in which source
// files are initialised.
QmWindowAsk<void(const std::shared_ptr<CDInventoryItem>&, const std::shared_ptr<CDFieldObject>&, bool, bool&)>&
EditFocusAsk() {
  static QmWindowAsk<void(const std::shared_ptr<CDInventoryItem>&, const std::shared_ptr<CDFieldObject>&, bool, bool&)>
      ask(eQmWindowType::Room_Hud_BottomEdit);
  return ask;
}

QmWindowAsk<void(int64_t, bool, bool&)>& ToInventoryAsk() {
  static QmWindowAsk<void(int64_t, bool, bool&)> ask(eQmWindowType::Room_Hud_BottomEdit);
  return ask;
}

// The answer starts as true, so a focus ask that no listener answers counts as accepted.
bool QmAskEditFocus(const std::shared_ptr<CDInventoryItem>& item, const std::shared_ptr<CDFieldObject>& record,
                    bool callFocusEdit) {
  bool accepted = true;
  EditFocusAsk().Raise(item, record, callFocusEdit, accepted);
  return accepted;
}

// Unlike the focus ask, the answer starts as false: without a listener that reports the move, the
// object counts as still on the field, and ItemKeep then puts it back where it stood.
bool QmAskToInventory(int64_t clientKey, bool isTempObject) {
  bool moved = false;
  ToInventoryAsk().Raise(clientKey, isTempObject, moved);
  return moved;
}

QmWindowAsk<void(bool)>& EditRingAsk() {
  static QmWindowAsk<void(bool)> ask(eQmWindowType::Room_Menu_Focus_Edit);
  return ask;
}

QmWindowAsk<void(const QmHoldGaugeAsk&)>& HoldGaugeAsk() {
  static QmWindowAsk<void(const QmHoldGaugeAsk&)> ask(eQmWindowType::Room_Timer_Hold);
  return ask;
}

namespace {
// Lives outside the registry, so subscriptions do not depend on which ObjectManager instance
// exists at the moment.
rt::Signal<void(ViewModeType)> g_ViewModeSwitched;
}  // namespace

rt::Sink<void(ViewModeType)> ObjectManager::OnViewModeSwitched() { return g_ViewModeSwitched.GetSink(); }

// Runs the switch again for the mode already set, so that objects, listeners and depths take it
// once more. In CARPET, SetViewMode_Carpet passes NORMAL to SetViewMode, which steps on to CARPET:
// the mode ends where it began.
void ReapplyRegistryViewMode() {
  ObjectManager* registry = ObjectManager::instance();
  if (!registry) return;
  switch (registry->CurrentViewMode) {
    case ViewModeType::NORMAL: registry->SetViewMode_Normal(); break;
    case ViewModeType::CARPET: registry->SetViewMode_Carpet(); break;
    case ViewModeType::FLAT: registry->SetViewMode_Flat(); break;
  }
}

RT_GLOBAL_RESET(kQmResetStageField, "ObjectManager", [] { ObjectManager::ForgetInstance(); })

namespace {
constexpr int32_t Lock(eQmWanderingLock l) { return static_cast<int32_t>(l); }
// The low five place option bits, 31 together. CheckShowline compares only these, so a higher bit
// that two objects share does not make them match.
constexpr int32_t kSurfaceBits = 1 | 2 | 4 | 8 | 16;
}  // namespace

void ObjectManager::Awake() {
  sInstance = this;
  // Dovrel is neither Square nor Association, so this only turns ForceFieldOption off; no view
  // mode switch runs during Awake.
  SetCurFieldType(FieldType::Dovrel);
  SystemColor_Possible = GetSystemTileColor(static_cast<int32_t>(Quenmar::GameData::Type_FlatColorSystemType::CANPUT));
  SystemColor_Impossible =
      GetSystemTileColor(static_cast<int32_t>(Quenmar::GameData::Type_FlatColorSystemType::CANNOTPUT));
  lineMat = std::make_shared<rt::Material>(nullptr);
  lineMat->SetRenderQueue(rt::RenderQueue::Transparent);
  lineMat->SetMainColor(rt::Color::White());
}

namespace {
// Collects the table's row pointers anew on each call, and a missing table gives an empty list.
// Awake therefore keeps the two system colours in fields instead of asking again while an object
// is dragged.
Quenmar::GameData::QmFlatColors FlatColors() {
  std::vector<const Quenmar::GameData::DBC_FlatColorData*> rows;
  if (const auto* all = Quenmar::GameData::DBC_FlatColorData::GetAll()) rows.assign(all->begin(), all->end());
  return Quenmar::GameData::QmFlatColors(std::move(rows));
}
rt::Color ToColor(Quenmar::GameData::QmColor c) { return {c.r, c.g, c.b, c.a}; }
// A position check failed: the box of its message (7222, 7223, 7228).
void ShowPositionFailed(int32_t messageId) { QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, messageId); }
}  // namespace

rt::Color ObjectManager::GetSystemTileColor(int32_t systemType) {
  return ToColor(FlatColors().SystemColor(static_cast<Quenmar::GameData::Type_FlatColorSystemType>(systemType)));
}

rt::Color ObjectManager::GetFlatTileColor(const Quenmar::GameData::DBC_ItemData& item) {
  return ToColor(FlatColors().ObjectColor(item));
}

rt::Color ObjectManager::GetFlatTileOutLineColor(const Quenmar::GameData::DBC_ItemData&) {
  return ToColor(FlatColors().OutlineColor());
}

// Calls initOutLine on the visible objects that share a surface bit with the attached one. It does
// not turn off outlines drawn for an earlier attached object; HideOutlines does that.
void ObjectManager::SetOutlines() {
  QmPlacementObject* attached = attachObject();
  if (!attached) return;
  const int32_t mask = attached->PlaceOption();
  for (QmPlacementObject* object : furnitures()) {
    if (object == attached || !object->SpriteActive() || !CheckShowline(object->PlaceOption(), mask)) continue;
    object->initOutLine();
  }
  attached->SetOutLineActive(false);
}

void ObjectManager::HideOutlines() {
  for (QmPlacementObject* object : furnitures()) object->SetOutLineActive(false);
}

void ObjectManager::OnDestroy() {
  // A newer registry may already have put itself in sInstance in its Awake; the comparison keeps
  // the old one from clearing it.
  if (sInstance == this) sInstance = nullptr;
}

void ObjectManager::SetCurFieldType(FieldType type) {
  m_CurFieldType = type;
  if (type == FieldType::Square || type == FieldType::Association) {
    // Set before SetViewMode_Normal, because that call ends in a depth pass, which should already
    // run with the flag on.
    QmFieldDepthChecker::ForceFieldOption = true;
    SetViewMode_Normal();
  } else {
    QmFieldDepthChecker::ForceFieldOption = false;
  }
}

// ---- Registry

void ObjectManager::AddFurniture(const std::shared_ptr<CDFieldObject>& record, bool isAttatchObject,
                                 bool immediateUpdateStatus) {
  // Returns without a word when there is nothing to place here: no record, no item row, a skin, or
  // a place type other than furniture and produce.
  if (!record) return;
  const DBC_ItemData* item = record->ItemData();
  if (!item) return;
  if (item->PlaceType == Type_ItemPlaceType::SKINTYPE) return;  // skins are drawn by the skin manager
  if (item->PlaceType != Type_ItemPlaceType::FUNITURETYPE && item->PlaceType != Type_ItemPlaceType::PRODUCETYPE) return;
  // A template that fails while it is built costs this object only: the field goes on with the
  // rest, and live play reports it.
  try {
    ObjectPoolManager* pool = ObjectPoolManager::instance();
    QmPlacementObject* placed =
        pool ? pool->Spawn(GetTransform(), record, static_cast<int32_t>(QmFieldDepthChecker::eQmSpawnType::Field)) : nullptr;
    if (placed) {
      // A pooled object may have been tinted in an earlier use, so its field colour starts again
      // from white.
      placed->SetSpriteVisibleColor(QmFieldDepthChecker::eVisibleColor::Field, rt::Color::White());
      AddFurnitureToDic(record->FieldObject_ClientKey, placed, immediateUpdateStatus);
    }
    // Runs after the registration, so that SetattachObject can take the object out of the tile
    // status again. When nothing was spawned, placed is null and the object attached so far is let
    // go.
    if (isAttatchObject) SetAttatchObject(placed);
  } catch (const std::exception& e) {
    ReportAddFurnitureFailure(*record, e.what());
  } catch (...) {
    ReportAddFurnitureFailure(*record, "an unknown failure");
  }
}

// The failure is logged on every kind of network, but passed on to the exception trace only on
// Orvik.
void ObjectManager::ReportAddFurnitureFailure(const CDFieldObject& record, const std::string& reason) {
  const std::string name = "ObjectManager.AddFurniture [ ItemID = " + std::to_string(record.Item_ID) + " ]";
  rt::Debug::LogError(name + " " + reason, this);
  if (QmNetwork::Kind == eQmNetworkKind::Orvik) QmUtil::Fabric_ExceptionTrace(name, reason, "");
}

bool ObjectManager::AddFurnitureToDic(int64_t clientKey, QmPlacementObject* object, bool immediateUpdateStatus) {
  // A key already in the dictionary is refused: the entry it holds stays, and the tile manager is
  // not told of the new object.
  if (furnitureDic.ContainsKey(clientKey)) return false;
  furnitureDic.Add(clientKey, rt::Ref<QmPlacementObject>(object));
  // Each change to furnitureDic has to clear this flag, or furnitures() would go on returning the
  // list from before the change.
  liveKeptHolds_ = false;
  // The kind decides whether the footprint counts in the tile status; the next sort keeps it.
  if (object) object->ResetRoomLayerKind();
  if (QmFieldTileMgr* mgr = QmFieldTileMgr::Get()) mgr->RegistFieldObject(object, immediateUpdateStatus);
  return true;
}

void ObjectManager::RemoveFurniture(const std::shared_ptr<CDFieldObject>& record, bool immediateUpdateStatus) {
  if (record) RemoveFurniture(record->FieldObject_ClientKey, immediateUpdateStatus);
}

// False means only that the key was unknown. An entry whose object has already died is still taken
// out and gives true, with the tile manager and pool steps skipped.
bool ObjectManager::RemoveFurniture(int64_t clientKey, bool immediateUpdateStatus) {
  rt::Ref<QmPlacementObject> found;
  if (!furnitureDic.TryGetValue(clientKey, found)) return false;
  if (QmPlacementObject* object = found.Get()) {
    // Unregistered while the object is still whole; after Despawn the pool may hand it out again
    // for another record.
    if (QmFieldTileMgr* mgr = QmFieldTileMgr::Get()) mgr->UnRegistFieldObject(object, immediateUpdateStatus);
    object->SetOutLineActive(false);
    // Cleared directly and not through SetattachObject, which would update the tile status for an
    // object that has just been unregistered.
    if (mAttachObject == object) mAttachObject = nullptr;
    if (ObjectPoolManager* pool = ObjectPoolManager::instance()) pool->Despawn(object);
  }
  furnitureDic.Remove(clientKey);
  liveKeptHolds_ = false;
  return true;
}

bool ObjectManager::RemoveFurniture(QmPlacementObject* object, bool immediateUpdateStatus) {
  if (!rt::IsAlive(object)) return false;
  // Read before Despawn, since the key comes from the object's record and the pool may not keep
  // that.
  const int64_t key = object->FieldObject_ClientKey();
  if (QmFieldTileMgr* mgr = QmFieldTileMgr::Get()) mgr->UnRegistFieldObject(object, immediateUpdateStatus);
  object->SetOutLineActive(false);
  if (mAttachObject == object) mAttachObject = nullptr;
  if (ObjectPoolManager* pool = ObjectPoolManager::instance()) pool->Despawn(object);
  liveKeptHolds_ = false;
  // The result tells whether the dictionary held the key; the object has gone back to the pool
  // either way.
  return furnitureDic.Remove(key);
}

bool ObjectManager::RemoveAll_UniqueKeyZeroFurniture(bool immediateUpdateStatus) {
  // The keys are gathered first because RemoveFurniture erases from furnitureDic, which must not
  // change while it is being walked. Objects with a unique key of 0 or below go, for example 0 and
  // -1, while 1 stays.
  std::vector<int64_t> keys;
  for (const auto& [key, ref] : furnitureDic) {
    if (ref && ref->contextData() && ref->contextData()->FieldObject_UniqueKey < 1) keys.push_back(key);
  }
  for (int64_t key : keys) RemoveFurniture(key, immediateUpdateStatus);
  return true;
}

// Tests the entry and not the object, so it can be true for a key whose object has died, where
// GetFurnitureByClientKey gives null.
bool ObjectManager::IsHaveFurnitureByClientKey(int64_t clientKey) const { return furnitureDic.ContainsKey(clientKey); }

bool ObjectManager::IsHaveFurnitureByFieldObjectUniqueKey(int64_t uniqueKey) const {
  return GetFurnitureByFieldObjectUniqueKey(uniqueKey) != nullptr;
}

QmPlacementObject* ObjectManager::GetFurnitureByClientKey(int64_t clientKey) const {
  const rt::Ref<QmPlacementObject>* found = furnitureDic.Find(clientKey);
  return found ? found->Get() : nullptr;
}

QmPlacementObject* ObjectManager::GetFurnitureByFieldObjectUniqueKey(int64_t uniqueKey) const {
  // Keys below 1 do not identify one object, as several can hold 0 at once, so they find nothing
  // instead of the first match.
  if (uniqueKey < 1) return nullptr;
  for (const auto& [key, ref] : furnitureDic) {
    if (ref && ref->contextData() && ref->contextData()->FieldObject_UniqueKey == uniqueKey) return ref.Get();
  }
  return nullptr;
}

std::vector<QmPlacementObject*> ObjectManager::GetFurnituresByItemId(int32_t itemId) const {
  std::vector<QmPlacementObject*> out;
  for (const auto& [key, ref] : furnitureDic) {
    const DBC_ItemData* item = ref ? ref->dbcItemData() : nullptr;
    if (item && item->ItemId() == itemId) out.push_back(ref.Get());
  }
  return out;
}

std::vector<QmPlacementObject*> ObjectManager::GetFarmItemById(int32_t farmId) const {
  std::vector<QmPlacementObject*> out;
  for (const auto& [key, ref] : furnitureDic) {
    if (!ref || !ref->contextData()) continue;
    const std::shared_ptr<CDFarm>& farm = ref->contextData()->HeldFarm();
    if (farm && farm->Farm_ID() == farmId) out.push_back(ref.Get());
  }
  return out;
}

int32_t ObjectManager::GetItemCount(int32_t itemId) const {
  return static_cast<int32_t>(GetFurnituresByItemId(itemId).size());
}

// Gives the first living match in dictionary order, or null; further objects of the same kind are
// not reported.
QmPlacementObject* ObjectManager::GetCraftObject(int32_t craftKind) const {
  for (const auto& [key, ref] : furnitureDic) {
    const DBC_ItemData* item = ref ? ref->dbcItemData() : nullptr;
    if (item && static_cast<int32_t>(item->CraftObjType) == craftKind) return ref.Get();
  }
  return nullptr;
}

// Returned by value, so a caller may add or remove furniture while it loops over its copy. The
// copy holds plain pointers: an object destroyed during the loop is not cleared from it.
std::vector<QmPlacementObject*> ObjectManager::furnitures() const {
  // The kept list is good only while both conditions hold: no change to the dictionary, and no
  // component death since it was built. If the death count was 10 at the build and is 11 now, some
  // object may be gone, so the list is built again.
  if (liveKeptHolds_ && liveKeptDeaths_ == rt::ComponentDeaths()) return liveKept_;
  std::vector<QmPlacementObject*>& out = liveKept_;
  out.clear();
  out.reserve(static_cast<size_t>(furnitureDic.Count()));
  // Each handle reads its life record, a miss each: asked for some entries ahead.
  constexpr int kAhead = 8;
  auto ahead = furnitureDic.begin();
  const auto end = furnitureDic.end();
  // Asks for the first eight life records; the main loop then asks for one more per step and so
  // stays eight entries ahead. With only three entries this loop reaches the end, and the main
  // loop asks for nothing further.
  for (int k = 0; k < kAhead && ahead != end; ++k, ++ahead) ahead->second.PrefetchLife();
  for (const auto& [key, ref] : furnitureDic) {
    if (ahead != end) {
      ahead->second.PrefetchLife();
      ++ahead;
    }
    if (ref) out.push_back(ref.Get());
  }
  liveKeptDeaths_ = rt::ComponentDeaths();
  liveKeptHolds_ = true;
  return out;
}

bool ObjectManager::ChangeClientKey(int64_t currentKey, int64_t newKey) {
  rt::Ref<QmPlacementObject> found;
  // Takes the handle out together with the entry, then files the same handle under the new key. An
  // unknown current key changes nothing and gives false.
  if (!furnitureDic.Remove(currentKey, found)) return false;
  furnitureDic.Set(newKey, found);
  liveKeptHolds_ = false;
  return true;
}

QmPlacementObject* ObjectManager::ApplyContextDataByClientKey(int64_t clientKey, const std::shared_ptr<CDFieldObject>& record,
                                                              bool registerTk2dMaterialInfo) {
  QmPlacementObject* object = GetFurnitureByClientKey(clientKey);
  if (!object || !record) return nullptr;
  // Only the entry moves: the object stays on the field and registered with the tile manager.
  if (clientKey != record->FieldObject_ClientKey) ChangeClientKey(clientKey, record->FieldObject_ClientKey);
  return ApplyContextData(object, record, registerTk2dMaterialInfo);
}

QmPlacementObject* ObjectManager::ApplyContextDataByFieldObjectUniqueKey(int64_t uniqueKey,
                                                                         const std::shared_ptr<CDFieldObject>& record,
                                                                         bool registerTk2dMaterialInfo) {
  QmPlacementObject* object = GetFurnitureByFieldObjectUniqueKey(uniqueKey);
  if (!object || !object->contextData() || !record) return nullptr;
  // The old key has to be read here, because ApplyContextData replaces the record it comes from
  // and the dictionary entry could then no longer be found by it.
  const int64_t current = object->FieldObject_ClientKey();
  if (current != record->FieldObject_ClientKey) ChangeClientKey(current, record->FieldObject_ClientKey);
  return ApplyContextData(object, record, registerTk2dMaterialInfo);
}

QmPlacementObject* ObjectManager::ApplyContextData(QmPlacementObject* object, const std::shared_ptr<CDFieldObject>& record,
                                                   bool registerTk2dMaterialInfo) {
  if (!object) return nullptr;
  object->SetContextData(record);
  // Must follow SetContextData, so that the object loads from the new record and not from the one
  // it had.
  object->LoadData();
  if (registerTk2dMaterialInfo && object->SpriteActive()) {
    // Hidden and shown once so the sprites register as material users again.
    object->SetSpriteActive(false);
    object->SetSpriteActive(true);
  }
  return object;
}

// Empties the dictionary without telling the tile manager; ResetField is the variant that also
// unregisters each object there. Without a pool the entries are dropped and the objects are left
// as they are.
void ObjectManager::ClearAllObject() {
  if (ObjectPoolManager* pool = ObjectPoolManager::instance()) {
    for (QmPlacementObject* object : furnitures()) pool->Despawn(object);
  }
  mAttachObject = nullptr;
  furnitureDic.Clear();
  liveKeptHolds_ = false;
}

void ObjectManager::ResetField() {
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  ObjectPoolManager* pool = ObjectPoolManager::instance();
  for (QmPlacementObject* object : furnitures()) {
    // Unregistered before the pool takes the object back, so that no footprint of a despawned
    // object remains in the tile status.
    if (mgr) mgr->UnRegistFieldObject(object, true);
    if (pool) pool->Despawn(object);
  }
  mAttachObject = nullptr;
  furnitureDic.Clear();
  liveKeptHolds_ = false;
}

void ObjectManager::SetObjectActiveAll(bool active) {
  for (QmPlacementObject* object : furnitures()) {
    // Objects with this option keep the visibility they have, whether the others are being hidden
    // or shown.
    if (!object->HasCustomOption(eQmPlacementOption::IgnorePerformenceOption)) object->SetSpriteActive(active);
  }
}

void ObjectManager::SetRoomSkinItems(const std::shared_ptr<CDField>& field, bool isEditMode) {
  if (!field) return;
  // The zones are brought up to date outside edit mode too. The slots come after that, and only
  // once the skin manager has wall areas.
  field->UpdateZoneData();
  QmFieldSkinManager* skins = QmFieldSkinManager::instance();
  if (isEditMode && skins && !skins->areasDic_Wall.empty()) skins->CheckZoneCountAndShowSlots();
}

void ObjectManager::SettingCollectFarmsVisible(const std::shared_ptr<CDField>& field, QmFieldTileMgr* tiles,
                                               bool ignoreHarvestDirection) {
  if (!field || !tiles) return;
  for (QmPlacementObject* object : furnitures()) {
    const std::shared_ptr<CDFieldObject>& record = object->contextData();
    if (!record || record->FarmingKind() != eFarmingKind::CollectFarming) continue;
    const int32_t zone = tiles->FindFieldObjectZoneID(object);
    // Holds the zone only while it is locked: in zone 3 it is 3 while the zone is closed and 0
    // once it is open. It is written before the harvest test below, so an object skipped there
    // still gets the right value.
    object->CurrentLockZoneID = field->IsLockZoneID(zone) ? zone : 0;
    // Here ignoring means leaving alone: with the flag set, farms in their harvest direction are
    // not refreshed, so the running display is not disturbed.
    if (ignoreHarvestDirection && (record->ClientStatus() & HarvestFarming_Direction)) continue;
    object->UpdateByFarmingInfo();
  }
}

// ---- Wandering locks

void ObjectManager::SetWanderingLock(int32_t bits, bool on) {
  // Each reason to stand still has its own bit, so one can be lifted while another holds. With 1
  // set, switching 2 on gives 3, and switching 2 off again gives 1. If the bits stay the same, the
  // method returns early and no object is updated.
  const int32_t next = on ? (m_WanderingLock | bits) : (m_WanderingLock & ~bits);
  if (next == m_WanderingLock) return;
  m_WanderingLock = next;
  for (QmPlacementObject* object : furnitures()) {
    if (object->ObjectKind == eQmFieldObjectKind::Produce_Dynamic && object->contextData()) object->UpdateWandering(false);
  }
}

// ---- Edit session

QmPlacementObject* ObjectManager::attachObject() const { return mAttachObject.Get(); }

void ObjectManager::SetattachObject(QmPlacementObject* object) {
  if (mAttachObject == object) return;
  QmPlacementObject* previous = mAttachObject.Get();
  // Changed before the two ResetRoomLayerKind calls, because an object's kind depends on whether
  // it is the attached one.
  mAttachObject = object;
  if (object) rt::SetUpdateAsleep(*object, false);  // it follows the finger each frame
  // The attached object leaves the tile status (its kind changes) and the one let go returns.
  if (previous) previous->ResetRoomLayerKind();
  if (object) object->ResetRoomLayerKind();
  // Both objects go into one update after both kinds are settled, so tiles under the two
  // footprints are worked out from the final state. Either entry may be null, when attaching the
  // first object or letting go of the last.
  if (QmFieldTileMgr* mgr = QmFieldTileMgr::Get()) mgr->UpdateStatusByFieldObjects({previous, object}, true);
  QmFieldDepthChecker::SettingDepth(DepthOption::Field | DepthOption::CalculateLayerKind);
}

// Wraps SetattachObject with the visible side of the change. For the object already attached,
// SetattachObject returns at once, but the drag depth and view mode are still applied again.
void ObjectManager::SetAttatchObject(QmPlacementObject* object) {
  QmPlacementObject* previous = attachObject();
  // The previous object leaves edit mode while it is still the attached one; SetattachObject
  // changes that on the next line.
  if (previous && previous != object) previous->EditModeOff();
  SetattachObject(object);
  if (object) {
    object->ResetRoomLayerKind();
    int32_t depth = Constants::FURNITURE_ONDRAG_DEPTH;
    // Written after SetattachObject, whose depth pass over the field could otherwise replace the
    // drag depth.
    object->SetSpriteDepth("Field", depth);
    attachedObjectName = object->GetGameObject()->Name();
  }
  if (previous && previous != object) previous->ResetRoomLayerKind();
  if (object) object->initViewMode();
}

void ObjectManager::showTimer(QmPlacementObject* object) {
  if (!object) return;
  showTimer(object->GetGameObject()->Layer(), QmEditMenuPoint(*object), 0.0f, Constants::FIELD_OBJECT_LONG_TOUCH_DURATION);
}

void ObjectManager::showTimer(int /*layer*/, rt::Vector3 worldPoint, float showSeconds, float coolSeconds) {
  isShowTimer = true;
  HoldGaugeAsk().Raise({true, worldPoint, showSeconds, coolSeconds});
}

void ObjectManager::closeTimer() {
  // Repeated calls raise nothing, so a caller need not know whether a gauge is up.
  if (!isShowTimer) return;
  isShowTimer = false;
  HoldGaugeAsk().Raise({});
}

// True when both options share one of the five surface bits: 5 and 4 share bit 4, so they match;
// 32 and 32 share only a bit above the mask, so they do not.
bool ObjectManager::CheckShowline(int32_t a, int32_t b) { return (a & b & kSurfaceBits) != 0; }

bool ObjectManager::EditCancel() {
  EditRingAsk().Raise(false);
  QmPlacementObject* object = attachObject();
  if (!object) return true;
  // Position and alpha are put back before the inventory is asked, since that may take the object
  // off the field.
  object->RevertPosition();
  object->SetAlpha(1.0f);
  const int64_t key = object->FieldObject_ClientKey();
  // Only the item being placed for the first time goes back to the inventory; an object that
  // already stood on the field just returns to its place. The test for 0 keeps an unset key from
  // matching an unset tempObjectClientKey.
  if (key != 0 && key == tempObjectClientKey) QmAskToInventory(key, true);
  ClearAttatchObject();
  QmFieldDepthChecker::SettingDepth(DepthOption::Field);
  return true;
}

bool ObjectManager::ItemKeep() {
  // The focused object comes first and the attached one is the fallback; with neither, there is
  // nothing to keep and the call fails.
  int64_t key = CDEditMode::Get()->FocusedFieldObjectClientKey;
  if (key == 0 && attachObject()) key = attachObject()->FieldObject_ClientKey();
  if (key == 0) {
    rt::Debug::LogWarning("ItemKeep : TargetKey is 0 .", this);
    return false;
  }
  EditRingAsk().Raise(false);
  const bool moved = QmAskToInventory(key, key == tempObjectClientKey);
  // A refused move leaves the object on the field where it stood: the keep did not happen.
  if (!moved && attachObject()) attachObject()->RevertPosition();
  ClearAttatchObject();
  return moved;
}

bool ObjectManager::SaveEditPosition(bool attachObjectClear) {
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  QmPlacementObject* object = attachObject();
  if (object && mgr) {
    // A floor object standing on a parent needs no free tiles of its own, so its place counts as
    // possible without the tile check. A child without a parent is checked like any other object
    // and loses its parent keys.
    const bool child = object->ObjectKind == eQmFieldObjectKind::Furniture_Floor && object->PutonAreaKind == eQmPutonAreaKind::Child;
    if (child && object->PutonParent()) {
      isItemOnImpossible = false;
    } else {
      isItemOnImpossible = !mgr->CheckFieldObjectMove(object, false);
      if (child && object->contextData()) {
        object->contextData()->Parent_ClientKey = 0;
        object->contextData()->Parent_UniqueKey = 0;
      }
    }
    if (object->contextData()) {
      // A separate answer from isItemOnImpossible: this one is noted in the record and does not
      // stop the save.
      object->contextData()->SetIsWrongPosition(!mgr->CheckFieldObjectPosition(object, false, {object}));
    }
  }
  // Without an attached object or a tile manager no check has run, and the result of the last one
  // still decides.
  if (isItemOnImpossible) return false;
  EditRingAsk().Raise(false);
  if (!object) return true;
  // The tile comes from the position the drag left, and has to be settled before GetSaveData
  // collects what is saved.
  object->SetMyCoordByPosition();
  object->SetAlpha(1.0f);
  object->GetSaveData();
  if (attachObjectClear) ClearAttatchObject();
  return true;
}

void ObjectManager::AllEditComplete() {
  ClearAttatchObject();
  EditModeComplete();
}

void ObjectManager::OnMouseDown() {
  QmPlacementObject* object = attachObject();
  if (!object) return;
  // Stores the object's own screen point and not the finger's. OnDrag adds the finger's movements
  // to it, so grabbing an object by its edge does not make it jump under the finger.
  if (rt::Camera* cam = rt::Camera::Main()) mouseDownScreenPoint = cam->WorldToScreenPoint(object->GetPosition());
  selectedFurniture = true;
}

void ObjectManager::OnDrag(float dx, float dy) {
  QmPlacementObject* object = attachObject();
  if (!object) return;
  // Comes before the move test, so a drag hides the edit controls even for an object that cannot
  // be moved.
  CDEditMode::Get()->EditControls(false);
  if ((object->PlaceOption() & static_cast<int32_t>(eQmPlaceOption::IsCanMove)) == 0) return;
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  rt::Camera* cam = rt::Camera::Main();
  if (!mgr || !cam) return;
  // The free point is kept apart from the snapped position, so small movements add up. If the next
  // tile begins 40 pixels away, drags of 12 reach 12, 24 and 36 without a step, and the fourth, at
  // 48, moves the object.
  mouseDownScreenPoint = mouseDownScreenPoint + rt::Vector3{dx, dy, 0};
  rt::Vector3 world = cam->ScreenToWorldPoint(mouseDownScreenPoint);
  world.z = Constants::FURNITURE_ONEDIT_Z;
  // The object jumps from tile to tile while the finger moves freely.
  if (QmFieldTileInfo* tile = mgr->GetTileInfoByWorldPos(world)) {
    rt::Vector3 at = mgr->GetWorldPosByTileCoord(tile->coordinate, eQmFieldZValue::Object);
    at.z = Constants::FURNITURE_ONEDIT_Z;
    object->SetPosition(at);
    object->SetMyCoordByPosition();
  }
  AutoSetting_Wall_FrontSide();
}

void ObjectManager::AutoSetting_Wall_FrontSide() {
  QmPlacementObject* object = attachObject();
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  rt::Camera* cam = rt::Camera::Main();
  if (!object || !selectedFurniture || !mgr || !cam || object->ObjectKind != eQmFieldObjectKind::Furniture_Wall) return;
  // Mirrored about the collider's centre (an object without one turns in place).
  const rt::Vector3 p = object->GetPosition();
  const rt::Vector3 c = object->GetComponent<rt::Collider>() ? object->GetColliderCenter() : p;
  TileCoord touch, floor;
  const QmFieldTileInfo* tile = mgr->GetTileInfoByScreenPos(cam->WorldToScreenPoint(c), touch, floor, true);
  // Off the tiles the side is left as it is, but the arrows are still turned to suit the object.
  if (!tile) return TurnEditArrows(*object);
  const int32_t status = tile->StatusByArea;
  bool changed = false;
  // The left wall wants the unflipped picture and the right wall the flipped one. A picture that
  // already faces the right way is not moved.
  if (HasAny(status, eQmTileStatus::RoomWallLeft) && object->IsFlip()) {
    object->SetIsFlip(false);
    changed = true;
  } else if (HasAny(status, eQmTileStatus::RoomWallRight) && !object->IsFlip()) {
    object->SetIsFlip(true);
    changed = true;
  }
  if (changed) {
    // Mirrored about the centre, so the flipped picture stays where the finger is.
    object->SetPosition({2 * c.x - p.x, p.y, p.z});
    // Without this the next OnDrag would count from the point before the flip and pull the object
    // back by the distance it was just shifted.
    mouseDownScreenPoint = cam->WorldToScreenPoint(object->GetPosition());
  }
  TurnEditArrows(*object);
}

// ---- View modes

void ObjectManager::ApplyViewModeTo(QmPlacementObject* object, ViewModeType mode) { object->SetViewMode(mode); }

// The argument is the mode being left, as a press on the button showing it would give, and not the
// mode wanted. The cycle runs NORMAL, CARPET, FLAT, NORMAL; any other value changes nothing.
void ObjectManager::SetViewMode(ViewModeType button) {
  ViewModeType next;
  switch (button) {
    case ViewModeType::NORMAL: next = ViewModeType::CARPET; break;
    case ViewModeType::CARPET: next = ViewModeType::FLAT; break;
    case ViewModeType::FLAT: next = ViewModeType::NORMAL; break;
    default: return;
  }
  // Stored before the signal is raised, so a listener that reads CurrentViewMode already sees the
  // new mode.
  CurrentViewMode = next;
  g_ViewModeSwitched.Raise(next);
  SetWanderingLock(Lock(eQmWanderingLock::FlatMode), next == ViewModeType::FLAT);
  QmPlacementObject* attached = attachObject();
  for (QmPlacementObject* object : furnitures()) {
    // The object being edited keeps its normal picture in every mode.
    if (object == attached) {
      ApplyViewModeTo(object, ViewModeType::NORMAL);
      continue;
    }
    const std::shared_ptr<CDFieldObject>& data = object->contextData();
    if (data && data->FarmingKind() == eFarmingKind::CollectFarming && data->HeldFarm() &&
        data->HeldFarm()->CurrentStatus() != CDFarm::eStatus::Complete)
      continue;  // a growing collect farm keeps its look
    ApplyViewModeTo(object, next);
  }
  QmFieldDepthChecker::SettingDepth(DepthOption::Field);
}

// ---- Skin edit

namespace {
void SetFurnitureAlpha(const std::vector<QmPlacementObject*>& objects, float alpha) {
  for (QmPlacementObject* object : objects) {
    const DBC_ItemData* item = object->dbcItemData();
    // Skins and items that are not place items keep their alpha. Entering and leaving skin edit
    // use the same filter, so what was faded to 0.5 is what returns to 1.
    if (item && item->ItemType == Ref_ItemType::PLACEITEM && item->PlaceType != Type_ItemPlaceType::SKINTYPE)
      object->SetAlpha(alpha);
  }
}
}  // namespace

void ObjectManager::SetEditSkinMode() {
  isSkinEditMode = true;
  SetFurnitureAlpha(furnitures(), 0.5f);
}

void ObjectManager::EndEditSkinMode() {
  isSkinEditMode = false;
  SetFurnitureAlpha(furnitures(), 1.0f);
}

// Each of the three setters passes the mode before the one it is named for, since SetViewMode
// moves one step on: FLAT leads to NORMAL, NORMAL to CARPET and CARPET to FLAT.
void ObjectManager::SetViewMode_Normal() { SetViewMode(ViewModeType::FLAT); }
void ObjectManager::SetViewMode_Carpet() { SetViewMode(ViewModeType::NORMAL); }
void ObjectManager::SetViewMode_Flat() { SetViewMode(ViewModeType::CARPET); }

// ---- Position checks

bool ObjectManager::CheckPositionCorrect(QmPlacementObject* object, QmObjectType kind) {
  // True means there is nothing to object to, which covers square fields, objects that cannot be
  // moved and a field without a tile manager as well as a correct position.
  if (isSquare()) return true;
  if (!object || !object->contextData() || !object->contextData()->IsMove()) return true;
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  if (!mgr || mgr->CheckFieldObjectPosition(object, true, {object})) return true;
  switch (kind) {
    case QmObjectType::FARMING: ShowPositionFailed(7222); break;
    case QmObjectType::CRAFTING: ShowPositionFailed(7223); break;
    case QmObjectType::FOOD: ShowPositionFailed(7228); break;
    // Other kinds fail without a box. The penalty and the check of the whole field pass FURNITURE
    // for this reason, so they can test many objects without opening a box for each.
    default: break;
  }
  return false;
}

int32_t ObjectManager::CalculateWrongPositionPenalty(QmPlacementObject* object) {
  if (!object || !object->contextData()) return 0;
  const DBC_ItemData* item = object->dbcItemData();
  if (!item) return 0;
  const bool furniture = item->PlaceType == Type_ItemPlaceType::FUNITURETYPE;
  // Collect farms are left out, so a wrongly placed one costs no points.
  const bool produce = item->PlaceType == Type_ItemPlaceType::PRODUCETYPE && item->FarmType != Type_FarmType::COLLECTTYPE;
  if ((!furniture && !produce) || item->DecoPoint() <= 0) return 0;
  // The penalty is the item's whole deco value as a positive number: an item worth 30 gives 30
  // when it stands wrongly and 0 when it stands well.
  return CheckPositionCorrect(object, QmObjectType::FURNITURE) ? 0 : item->DecoPoint();
}

void ObjectManager::CheckWorngPosition(bool /*edit*/) {
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  if (!mgr) return;
  // The two lists grow together, so index i means the same object in both and in the answers. The
  // second exists because a vector of derived pointers does not convert to a vector of base
  // pointers.
  std::vector<QmPlacementObject*> checked;
  std::vector<QmFieldObject*> asField;
  for (QmPlacementObject* object : furnitures()) {
    if (!object->contextData() || !object->dbcItemData()) continue;
    checked.push_back(object);
    asField.push_back(object);
  }
  const std::vector<bool> right = QmCheckFieldObjectPositions(*mgr, asField, true);
  for (size_t i = 0; i < checked.size(); ++i) checked[i]->contextData()->SetIsWrongPosition(!right[i]);
}

// The routine runs over several frames, so it takes a handle that can tell when the registry has
// died and shares ownership of the result. The result reads false until the routine settles it, so
// a caller should wait for the end before using it.
rt::Routine ObjectManager::CheckPostionEveryObject(rt::Ref<ObjectManager> self, std::shared_ptr<bool> result) {
  *result = false;
  if (!self) co_return;
  int32_t wrong = 0;
  for (QmPlacementObject* object : self->furnitures()) {
    if (!self->CheckPositionCorrect(object, QmObjectType::FURNITURE)) ++wrong;
  }
  if (wrong == 0) {
    *result = true;
    co_return;
  }
  rt::Debug::LogWarning("CheckPositionCorrect " + std::to_string(wrong) + " FURNITURE");
  // Shared with the box's callback, which may run after this frame or after the routine itself is
  // gone; a plain local could then be dead.
  auto answered = std::make_shared<bool>(false);
  Quenmar::GameData::QmString::MsgBox(
      Quenmar::GameData::Ref_MessageBox::Room_Edit_Pos_Failed_Deco,
      [result, answered](QmMsgBox&, QmMsgBoxAnswer reply) {
        *result = reply == QmMsgBoxAnswer::OkYes;
        *answered = true;
      },
      {std::to_string(wrong)});
  // Waits one frame at a time for the player's answer. The registry is not touched after the wait
  // begins, so its removal meanwhile does no harm here.
  while (!*answered) {
    rt::NextFrame next;
    co_await next;
  }
}

/*
 * Brings the placed objects in line with a field's records, either for the whole field or for a
 * given change set. The constructor does the comparing: it sorts objects and records into lists to
 * remove, rebind or add, with collect farms kept apart. Run then works through those lists as a
 * coroutine, spreading the adds over frames when progress is printed, and finishes with paths,
 * farm places, mailbox, characters and depth. The order matters: normal items come before those
 * put on them, and local objects without a server key are removed only after the adds had their
 * chance to take them over.
 */
#include "field/build/qm_task_setting_field.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "context/client_data.h"
#include "context/home/cd_field.h"
#include "context/expedition/cd_air_balloon.h"
#include "context/expedition/cd_voyage.h"
#include "context/home/cd_field_object.h"
#include "context/postbox/cd_post_box.h"
#include "context/user/cd_user.h"
#include "field/depth/qm_field_depth_checker.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/placement/object_manager.h"
#include "field/placement/object_pool_manager.h"
#include "field/placement/qm_placement_object.h"
#include "field/placement/qm_prefab_pool.h"
#include "field/placement/qm_room_grid_maker.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/world/farm_data.h"
#include "runtime/engine/log.h"

using DepthOption = QmFieldDepthChecker::eSettingDepthOption;

// This seam has no default, so Run tests Has before it calls the loader; without one the build
// goes on with the tile manager that already stands.
rt::Seam<QmFieldTemplateLoad>& FieldTemplateLoadSeam() {
  static rt::Seam<QmFieldTemplateLoad> seam("QmFieldTemplateLoad");
  return seam;
}
RT_SEAM_AT_START(FieldTemplateLoadSeam);

namespace {
class NoRoomCharacterPlacement final : public IQmRoomCharacterPlacement {
 public:
  // No tile means the task's PrevCharCoord keeps its initial value.
  std::optional<TileCoord> RoomCharCoord() override { return std::nullopt; }
  void SettingRoomCharHide(int32_t) override {}
  void SettingRoomCharPosition(int32_t, TileCoord) override {}
};
class NoFieldBuildBalloons final : public IQmFieldBuildBalloons {
 public:
  void SettingFieldBalloons(const CDField&, int32_t, bool) override {}
};
}  // namespace

// The default that does nothing lets the constructor and Run call the seam without testing whether
// characters are there.
rt::Seam<IQmRoomCharacterPlacement>& RoomCharacterPlacementSeam() {
  static rt::Seam<IQmRoomCharacterPlacement> seam(
      "IQmRoomCharacterPlacement", "",
      [] { return std::shared_ptr<IQmRoomCharacterPlacement>(std::make_shared<NoRoomCharacterPlacement>()); });
  return seam;
}
RT_SEAM_AT_START(RoomCharacterPlacementSeam);

rt::Seam<IQmFieldBuildBalloons>& FieldBuildBalloonsSeam() {
  static rt::Seam<IQmFieldBuildBalloons> seam(
      "IQmFieldBuildBalloons", "", [] { return std::shared_ptr<IQmFieldBuildBalloons>(std::make_shared<NoFieldBuildBalloons>()); });
  return seam;
}
RT_SEAM_AT_START(FieldBuildBalloonsSeam);

namespace {
// Decides between the two sets of lists: collect farms are removed, rebound and added after all
// other objects.
bool IsCollectFarm(const CDFieldObject& record) { return record.FarmingKind() == eFarmingKind::CollectFarming; }

// The special objects of an added record: the air balloon and the ship are known to their
// expedition contexts by the UI mode their first action spot begins. (The shop, the request
// board and the market stall find theirs when they first need them.)
void CheckAnimationState(QmPlacementObject* placed) {
  if (!placed) return;
  // Only the first spot's mode counts. An object without one, or with a mode other than the two
  // below, is left alone.
  const std::optional<std::string> mode = QmFieldActionCtrl::FirstSpotBeginMode(*placed);
  if (!mode) return;
  if (mode == "HotAirBalloon_Main") CDAirBalloon::Get()->SetAirBalloonPlacement(placed->GetGameObject());
  else if (mode == "Voyage_Main") CDVoyage::Get()->SetVoyagePlacement(placed->GetGameObject());
}
// The server keys the registry's objects carry, kept while the build adds objects (taken again
// after each pause, when other code may have changed records): an added record whose key no
// other object carries finds its own object by it, without a walk of the registry.
class ServerKeysInUse {
 public:
  // Starts from an empty set each time, so keys of objects removed during a pause do not linger.
  // Objects without a record or with a key below 1 are left out, since they share no real server
  // key.
  void Take() {
    keys_.clear();
    ObjectManager* registry = ObjectManager::instance();
    if (!registry) return;
    for (QmPlacementObject* object : registry->furnitures())
      if (const auto& data = object->contextData(); data && data->FieldObject_UniqueKey > 0) keys_.insert(data->FieldObject_UniqueKey);
  }
  // What the registry's lookup by the record's server key finds, right after the record was
  // added or bound; the key counts as in use from then on.
  QmPlacementObject* Find(const std::shared_ptr<CDFieldObject>& record) {
    ObjectManager* registry = ObjectManager::instance();
    const int64_t key = record->FieldObject_UniqueKey;
    if (!registry || key < 1) return nullptr;
    QmPlacementObject* own = registry->GetFurnitureByClientKey(record->FieldObject_ClientKey);
    // The insert both tests and marks the key. For key 42 not yet in use it succeeds and the
    // record's own object can be returned at once; a second record with key 42 fails the insert
    // and takes the slower registry lookup, which decides between the two.
    const bool alone = keys_.insert(key).second;
    if (alone && own && own->contextData() == record) return own;
    return registry->GetFurnitureByFieldObjectUniqueKey(key);
  }

 private:
  std::unordered_set<int64_t> keys_;
};

// Objects in this state are kept out of the list of objects without a server key, so the build
// neither reuses nor removes them while the harvest is shown.
bool InHarvestDirection(const CDFieldObject& record) {
  return (record.ClientStatus() & HarvestFarming_Direction) != 0;
}
}  // namespace

// The lists are made when the task is created and not when it runs, so they show the registry and
// records of that moment. Without change set the whole field is compared; with one only the named
// keys are, though objects without a server key are gathered in both cases.
QmTask_SettingField::QmTask_SettingField(std::shared_ptr<CDField> field, int32_t options,
                                         std::optional<QmFieldChangeSet> changes, bool editField)
    : SettingOption(options), CurrentField(std::move(field)), isEditField(editField) {
  m_MyTaskAmount = 20000;
  IQmRoomCharacterPlacement& characters = RoomCharacterPlacementSeam().Get();
  // The tile is read before the characters are hidden, and Run hands it back when it places them
  // again.
  if (std::optional<TileCoord> tile = characters.RoomCharCoord()) PrevCharCoord = *tile;
  characters.SettingRoomCharHide(options);
  ObjectManager* registry = ObjectManager::instance();
  // Sort uses the registry without a test, so this return must stay ahead of it. The task then has
  // empty lists and Run stops early unless both have what they need.
  if (!registry || !CurrentField) return;
  std::vector<std::shared_ptr<CDFieldObject>> changed;
  if (changes) {
    for (QmPlacementObject* object : registry->furnitures()) {
      const auto& data = object->contextData();
      if (data && data->FieldObject_UniqueKey < 1 && !InHarvestDirection(*data)) UniqueKeyZeroFieldObjectList.emplace_back(object);
    }
    for (int64_t key : changes->changed) {
      // A changed key whose record is no longer in the field is dropped here; its object goes only
      // if the key is also among the removed ones.
      if (auto record = CurrentField->GetFieldObjectByFieldObjectUniqueKey(key)) changed.push_back(record);
    }
    for (int64_t key : changes->removed) {
      if (QmPlacementObject* object = registry->GetFurnitureByFieldObjectUniqueKey(key)) {
        auto& dic = object->contextData() && IsCollectFarm(*object->contextData()) ? RemoveCollectFarmDic : RemoveFieldObjectDic;
        dic[object->FieldObject_ClientKey()] = object;
      }
    }
  } else {
    // Every object with a server key is first marked for removal, and Sort takes out those whose
    // record remains. What is left at the end has no matching record in the field.
    for (QmPlacementObject* object : registry->furnitures()) {
      const auto& data = object->contextData();
      if (data && data->FieldObject_UniqueKey > 0) {
        (IsCollectFarm(*data) ? RemoveCollectFarmDic : RemoveFieldObjectDic)[object->FieldObject_ClientKey()] = object;
      } else if (!data || !InHarvestDirection(*data)) {
        // An object without any record also lands here in a full build, and is removed unless an
        // added record takes it over.
        UniqueKeyZeroFieldObjectList.emplace_back(object);
      }
    }
    changed = CurrentField->FieldObjectList();
  }
  // Must come after the removal lists are filled, because Sort erases from them. In a change set
  // that names a key as both removed and changed, a still matching object is therefore kept.
  for (const auto& record : changed) Sort(record);
}

// Puts a record into one list by two questions: does an object with its server key stand, and does
// it have the same resource. Both yes means rebind; a different resource means the old object is
// removed and a new one added; no object means just an add. Records without a server key are
// skipped.
void QmTask_SettingField::Sort(const std::shared_ptr<CDFieldObject>& record) {
  if (!record || record->FieldObject_UniqueKey < 1) return;
  ObjectManager* registry = ObjectManager::instance();
  QmPlacementObject* object = registry->GetFurnitureByFieldObjectUniqueKey(record->FieldObject_UniqueKey);
  const bool same = object && object->IsSameResourceName(*record);
  if (IsCollectFarm(*record)) {
    if (same) {
      RemoveCollectFarmDic.erase(object->FieldObject_ClientKey());
      ResetCollectFarms.push_back(record);
    } else {
      // In a change set the replaced object is not marked yet, so it is done here; in a full build
      // it normally is already, and emplace leaves that entry as it is.
      if (object) RemoveCollectFarmDic.emplace(object->FieldObject_ClientKey(), object);
      AddCollectFarms.push_back(record);
    }
    return;
  }
  const bool hasParent = record->Parent_UniqueKey != 0;
  if (same) {
    RemoveFieldObjectDic.erase(object->FieldObject_ClientKey());
    // An object lying in the put-on layer counts as put on even when its record names no parent,
    // so it is rebound after the normal items.
    const bool putOn = hasParent || object->CurrentRoomLayerKind() == QmFieldDepthChecker::eLayerKind::Furniture_Puton;
    (putOn ? ResetPutOnItems : ResetNormalItems).push_back(record);
  } else {
    if (object) RemoveFieldObjectDic.emplace(object->FieldObject_ClientKey(), object);
    (hasParent ? AddPutOnItems : AddNormalItems).push_back(record);
  }
}

// Looks for a locally placed object that an added record describes, by resource and position, so
// it can be bound to the record instead of being built twice. The first match wins; null means a
// new object is needed.
QmPlacementObject* QmTask_SettingField::FindInUniqueKeyZeroList(const CDFieldObject& record) const {
  for (const auto& ref : UniqueKeyZeroFieldObjectList) {
    if (ref && ref->IsSameResourceNameWithPos(record)) return ref.Get();
  }
  return nullptr;
}

// Gives a standing object its new record. With keepWalkedPlace a wandering animal keeps its tile
// and position and does not count as moved; for others a differing tile or flip marks the depth as
// due for sorting.
void QmTask_SettingField::Rebind(const std::shared_ptr<CDFieldObject>& record, bool keepWalkedPlace) {
  ObjectManager* registry = ObjectManager::instance();
  QmPlacementObject* object = registry->GetFurnitureByFieldObjectUniqueKey(record->FieldObject_UniqueKey);
  if (object && keepWalkedPlace && object->ObjectKind == eQmFieldObjectKind::Produce_Dynamic) {
    // A wandering animal stays where it had walked.
    const rt::Vector3 position = object->GetPosition();
    // Tile and position are saved before the new record is applied and written back after it, as
    // applying may move the animal to the record's tile.
    const TileCoord tile = object->MyCoord();
    registry->ApplyContextDataByFieldObjectUniqueKey(record->FieldObject_UniqueKey, record, Has(eQmSettingFieldOption::DestroyAllCommonMesh));
    object->SetMyCoord(tile);
    object->SetPosition(position);
    return;
  }
  // Compared before the record is applied, while the object still has its old place. An object at
  // 3, 4 whose record says 5, 4 sets the mark; an equal tile and flip leave it as it was.
  if (object && (object->MyCoord() != TileCoord{record->baseTileCoord_X, record->baseTileCoord_Y} ||
                 object->IsFlip() != record->isFlip))
    coordDirty_ = true;
  registry->ApplyContextDataByFieldObjectUniqueKey(record->FieldObject_UniqueKey, record,
                                                   Has(eQmSettingFieldOption::DestroyAllCommonMesh));
}

rt::Routine QmTask_SettingField::_DoTask(std::shared_ptr<QmProgressPrint> print) {
  return Run(std::static_pointer_cast<QmTask_SettingField>(shared_from_this()), std::move(print));
}

// Static, with the task passed as a shared pointer held by value: the coroutine frame thus keeps
// the task and its lists alive over every pause.
rt::Routine QmTask_SettingField::Run(std::shared_ptr<QmTask_SettingField> self, std::shared_ptr<QmProgressPrint> print) {
  QmTask_SettingField& t = *self;
  const int32_t fieldId = t.CurrentField ? t.CurrentField->Field_ID : 0;
  std::shared_ptr<QmProgressPrint> build = print;
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  // The template is loaded only when no tile manager stands or it belongs to another field.
  // Progress is then shared, 0 to 20 of 100 for the load and the rest for the build.
  if ((!mgr || mgr->FieldID != fieldId) && FieldTemplateLoadSeam().Has()) {
    std::shared_ptr<QmProgressPrint> loading = print ? print->Split(0, 20, 100) : nullptr;
    build = print ? print->Split(20, 100, 100) : nullptr;
    rt::Routine load = FieldTemplateLoadSeam().Get()(fieldId, t.SettingOption, loading);
    co_await load;
  }
  std::shared_ptr<QmProgressPrint> objects = build ? build->Split(0, 600, 1000) : nullptr;
  std::shared_ptr<QmProgressPrint> rest = build ? build->Split(601, 1000, 1000) : nullptr;
  // Taken again, because the pointer from before the load may be null or belong to the former
  // field.
  mgr = QmFieldTileMgr::Get();
  ObjectManager* registry = ObjectManager::instance();
  if (!mgr || !registry || !t.CurrentField) co_return;
  const bool reRegister = t.Has(eQmSettingFieldOption::DestroyAllCommonMesh);
  for (const auto& zone : t.CurrentField->ZoneList()) mgr->SetZoneState(zone->Zone_ID, zone->ZoneState);

  // Old objects go before the adds, so a replaced object does not stand beside its successor under
  // the same server key. The references are tested because objects may have gone since the
  // constructor listed them.
  for (auto& [key, ref] : t.RemoveFieldObjectDic) {
    if (ref) registry->RemoveFurniture(ref.Get(), false);
  }
  // Animals keep the place they walked to unless the options ask for a first set, which puts them
  // back on their record's tile.
  for (const auto& record : t.ResetNormalItems) t.Rebind(record, !t.Has(eQmSettingFieldOption::DynamicIsFirstSet));

  const size_t total = t.AddNormalItems.size() + t.AddPutOnItems.size();
  // Sets the pause rhythm: with 10 adds the step is 2, and since the test is run greater than
  // step, a pause follows the 3rd, 6th and 9th. With fewer than 4 adds the step is 0 and a pause
  // follows each one.
  const size_t step = total / 4;
  size_t count = 0, run = 0;
  auto add = [&](const std::shared_ptr<CDFieldObject>& record) {
    if (QmPlacementObject* reuse = t.FindInUniqueKeyZeroList(*record)) {
      auto& list = t.UniqueKeyZeroFieldObjectList;
      // Taken off the list at once, so no second record can claim the object and the clean-up
      // after the adds does not remove it.
      list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& r) { return r.Get() == reuse; }), list.end());
      registry->ApplyContextDataByClientKey(reuse->FieldObject_ClientKey(), record, reRegister);
    } else {
      registry->AddFurniture(record, false, false);
    }
  };
  ServerKeysInUse keysInUse;
  keysInUse.Take();
  for (const auto& record : t.AddNormalItems) {
    add(record);
    CheckAnimationState(keysInUse.Find(record));
    // Without a progress print there is no pause either, and all adds run in one go.
    if (!objects) continue;
    objects->Output(total ? static_cast<float>(count) / static_cast<float>(total) : 1.0f);
    ++count;
    if (++run > step) {
      run = 0;
      ++t.AddPauses;
      rt::NextFrame next;
      co_await next;
      keysInUse.Take();
    }
  }
  // Put-on items follow the normal ones, so the furniture they stand on is there first.
  for (const auto& record : t.ResetPutOnItems) t.Rebind(record, false);
  for (const auto& record : t.AddPutOnItems) {
    add(record);
    if (!objects) continue;
    objects->Output(total ? static_cast<float>(count) / static_cast<float>(total) : 1.0f);
    ++count;
    // The run count carries on from the first loop, so the pauses keep their rhythm over both
    // kinds of items.
    if (++run > step) {
      run = 0;
      ++t.AddPauses;
      rt::NextFrame next;
      co_await next;
    }
  }
  // What is still listed was claimed by no added record and goes now; doing this earlier would
  // leave the adds nothing to take over.
  for (const auto& ref : t.UniqueKeyZeroFieldObjectList) {
    if (ref) registry->RemoveFurniture(ref.Get(), false);
  }
  t.UniqueKeyZeroFieldObjectList.clear();
  for (auto& [key, ref] : t.RemoveCollectFarmDic) {
    if (ref) registry->RemoveFurniture(ref.Get(), false);
  }
  for (const auto& record : t.ResetCollectFarms) t.Rebind(record, false);
  // Collect farms are added directly, without looking for a local object to reuse.
  for (const auto& record : t.AddCollectFarms) registry->AddFurniture(record, false, false);

  if (rest) {
    rest->Output(0.1f);
    rt::WaitForEndOfFrame end;
    co_await end;
  }
  const bool edit = t.Has(eQmSettingFieldOption::IsEditMode);
  // Taken again after the wait, during which the field may have been closed.
  mgr = QmFieldTileMgr::Get();
  if (!mgr) co_return;
  mgr->UpdateZoneVisible();
  mgr->SettingPathFinder_Walkables(edit);
  if (registry->UseRoomEditMode()) QmRoomGridMaker::InitForField();
  // Has to run before the depth test below, since farms given new tiles make the sorting
  // necessary.
  if (t.CollectFarmPosSetting(t.SettingOption)) t.coordDirty_ = true;
  registry->SettingCollectFarmsVisible(t.CurrentField, mgr, true);
  FieldBuildBalloonsSeam().Get().SettingFieldBalloons(*t.CurrentField, t.SettingOption, t.isEditField);
  if (CDUser* me = ClientData::MyUser(); me && me->PostBox) {
    // The own mailbox shows its mail once it stands; edited or in a friend's home it stays shut.
    if (edit || registry->isFriendHome()) {
      me->PostBox->NewPostState(false);
      me->PostBox->PostBoxObjectState(true);
    } else {
      me->PostBox->RefreshPostBoxObject();
    }
  }
  RoomCharacterPlacementSeam().Get().SettingRoomCharPosition(t.SettingOption, t.PrevCharCoord);
  // The sorting is skipped when nothing calls for it. Rebound normal items and farms count only
  // through coordDirty_, that is when a tile or flip changed, whereas any rebound put-on item is
  // enough by itself.
  if (!t.AddCollectFarms.empty() || !t.AddNormalItems.empty() || !t.AddPutOnItems.empty() || !t.ResetPutOnItems.empty() ||
      t.coordDirty_ || t.Has(eQmSettingFieldOption::CharIsFirstSet))
    QmFieldDepthChecker::SettingDepth(DepthOption::Background | DepthOption::Field | DepthOption::CalculateLayerKind);
  if (rest) {
    rest->Output(0.9f);
    rt::WaitForEndOfFrame end;
    co_await end;
  }
  registry->CheckWorngPosition(edit);
  // The object pool is emptied only when both the task's option and the pool's own switch allow
  // it; the prefab pool below goes by its own switch alone.
  if (t.Has(eQmSettingFieldOption::DestoryAllDespawned) && ObjectPoolManager::IsDestroyAllDespawned) {
    if (ObjectPoolManager* pool = ObjectPoolManager::instance()) pool->DestroyAllDespawned();
  }
  if (QmPrefabPool::IsDestroyAllDespawned && QmPrefabPool::IsInstancing()) QmPrefabPool::Get()->DestroyAllDespawned();
  if (rest) rest->Output(1.0f);
}

// Moves a record to the tile one short of the real end on both axes, so an end of 40, 30 gives 39,
// 29. The tile is written before the record is applied, so the object gets the new place. The need
// for a position stays set in the status.
void QmTask_SettingField::Park(const std::shared_ptr<CDFieldObject>& record) {
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  if (!mgr) return;
  record->baseTileCoord_X = mgr->RealEndCoord.x - 1;
  record->baseTileCoord_Y = mgr->RealEndCoord.y - 1;
  if (ObjectManager* registry = ObjectManager::instance())
    registry->ApplyContextDataByClientKey(record->FieldObject_ClientKey, record, false);
}

// Gives tiles to collect farms whose status asks for a place: completed ones are grouped by gather
// type and placed, unfinished ones are parked. The result is true only when at least one completed
// farm with data was handled; parking alone gives false.
bool QmTask_SettingField::CollectFarmPosSetting(int32_t /*option*/) {
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  if (!mgr || !CurrentField) return false;
  std::vector<std::pair<int32_t, std::vector<std::shared_ptr<CDFieldObject>>>> groups;
  for (const auto& record : CurrentField->FieldObjectList()) {
    if ((record->ClientStatus() & CollectFarm_Need_PosSetting) == 0) continue;
    const std::shared_ptr<CDFarm>& farm = record->HeldFarm();
    const CDFarm::eStatus status = farm ? farm->CurrentStatus() : CDFarm::eStatus::Ready;
    // A farm the client is harvesting keeps its place, so it does not jump away in the middle of
    // the harvest.
    if (status == CDFarm::eStatus::HarvestByClientStart || status == CDFarm::eStatus::HarvestByClientEnd) continue;
    const Quenmar::GameData::DBC_FarmData* data = farm ? farm->FarmData() : nullptr;
    if (status != CDFarm::eStatus::Complete) {
      Park(record);
      continue;
    }
    // A completed farm without data has no type to ask tiles for, so it stays where it is with its
    // status unchanged.
    if (!data) continue;
    const int32_t type = static_cast<int32_t>(data->GatherFarmType);
    // A plain search keeps the groups in the order their types first appear among the records.
    auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == type; });
    if (it == groups.end()) it = groups.insert(groups.end(), {type, {}});
    it->second.push_back(record);
  }
  if (groups.empty()) return false;
  for (auto& [type, records] : groups) {
    std::optional<std::vector<TileCoord>> tiles = mgr->GetNewGatherFarmTileCoords(type, static_cast<int32_t>(records.size()));
    // Guards against too few or too many tiles. For 3 records and 2 tiles, given is 2 and the
    // third record is parked; no answer at all makes it 0 and parks the whole group.
    const size_t given = tiles ? std::min(tiles->size(), records.size()) : 0;
    for (size_t i = 0; i < records.size(); ++i) {
      if (i >= given) {
        // More spots than free tiles: the rest wait at the far corner.
        Park(records[i]);
        continue;
      }
      records[i]->baseTileCoord_X = (*tiles)[i].x;
      records[i]->baseTileCoord_Y = (*tiles)[i].y;
      // Cleared only for a record that got a tile, so a parked one is still looked at by a later
      // build.
      records[i]->SetClientStatus(records[i]->ClientStatus() & ~CollectFarm_Need_PosSetting);
      if (ObjectManager* registry = ObjectManager::instance())
        registry->ApplyContextDataByClientKey(records[i]->FieldObject_ClientKey, records[i], false);
    }
  }
  return true;
}

/*
 * Runs the field steps beside the build as routines that spread over frames. Three of the tasks
 * hand a shared pointer to themselves into a static Run, whose frame keeps the task alive while it
 * is suspended. They share the tile manager: the environment step has the template loaded when the
 * manager is missing or holds another field, and the zone and friend steps do their work through
 * that manager. Skins, farms, NPCs and balloons are reached through two seams whose fallbacks do
 * nothing, so the steps also run without them.
 */
#include "field/tasks/qm_field_tasks.h"

#include <algorithm>

#include "context/home/cd_field.h"
#include "context/home/cd_field_object.h"
#include "context/menu/cd_main_menu.h"
#include "field/build/qm_task_setting_field.h"
#include "field/depth/qm_field_depth_checker.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_view_mode_window.h"
#include "foundation/task/qm_progress_print.h"
#include "gamedata/items/item_data.h"
#include "runtime/engine/log.h"
#include "runtime/engine/routine.h"
#include "runtime/engine/time.h"

// The static is made on the first call, so code that runs at start can ask for the seam in
// whatever order it comes.
rt::Seam<IQmFieldTaskRoomObjects>& FieldTaskRoomObjectsSeam() {
  static rt::Seam<IQmFieldTaskRoomObjects> seam("IQmFieldTaskRoomObjects", "",
                                                []() -> std::shared_ptr<IQmFieldTaskRoomObjects> {
                                                  return std::make_shared<QmNoFieldTaskRoomObjects>();
                                                });
  return seam;
}
RT_SEAM_AT_START(FieldTaskRoomObjectsSeam);

void QmRegistryRoomObjects::SetRoomSkinItems(const std::shared_ptr<CDField>& field, bool isEditMode) {
  if (ObjectManager* registry = ObjectManager::instance()) registry->SetRoomSkinItems(field, isEditMode);
}

void QmRegistryRoomObjects::SettingCollectFarmsVisible(const std::shared_ptr<CDField>& field) {
  if (ObjectManager* registry = ObjectManager::instance())
    registry->SettingCollectFarmsVisible(field, QmFieldTileMgr::Get(), true);
}

rt::Seam<IQmFieldTaskNpcs>& FieldTaskNpcsSeam() {
  static rt::Seam<IQmFieldTaskNpcs> seam("IQmFieldTaskNpcs", "",
                                         []() -> std::shared_ptr<IQmFieldTaskNpcs> { return std::make_shared<QmNoFieldTaskNpcs>(); });
  return seam;
}
RT_SEAM_AT_START(FieldTaskNpcsSeam);

namespace {

void Mark(const char* key, const char* mark) { rt::Debug::Log(std::string(key) + " " + mark); }

}  // namespace

// ---- The field environment

QmTask_SettingFieldEnviroment::QmTask_SettingFieldEnviroment(std::shared_ptr<CDField> field, bool editMode,
                                                             int32_t options)
    : SettingOption(options), CurrentField(std::move(field)), isEditMode(editMode) {
  const QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  // Reads CurrentField because the parameter was moved from above. The weight is settled here,
  // before Run looks at the manager again: with field 7 shown, a task for field 7 weighs 100,
  // while another field or a null one weighs 10000, which leaves room for a template load.
  const bool shown = mgr && CurrentField && mgr->FieldID == CurrentField->Field_ID;
  m_MyTaskAmount = shown ? 100 : 10000;
}

rt::Routine QmTask_SettingFieldEnviroment::_DoTask(std::shared_ptr<QmProgressPrint> print) {
  // shared_from_this needs a task that a shared pointer already owns, so create it with
  // make_shared before running it.
  return Run(std::static_pointer_cast<QmTask_SettingFieldEnviroment>(shared_from_this()), std::move(print));
}

rt::Routine QmTask_SettingFieldEnviroment::Run(std::shared_ptr<QmTask_SettingFieldEnviroment> self,
                                               std::shared_ptr<QmProgressPrint> print) {
  QmTask_SettingFieldEnviroment& t = *self;
  constexpr const char* kKey = "SettingEvnrionment._DoTask";
  Mark(kKey, "Start");
  const int32_t fieldId = t.CurrentField ? t.CurrentField->Field_ID : 0;
  std::shared_ptr<QmProgressPrint> rest = print;
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  // A missing manager or one that holds another field brings a load, which gets the first 95 of
  // 100 progress parts and leaves the last 5 to the skins. When the field is already shown, the
  // skins report on the whole print.
  if (!mgr || mgr->FieldID != fieldId) {
    std::shared_ptr<QmProgressPrint> loading = print ? print->Split(0, 95, 100) : nullptr;
    rest = print ? print->Split(95, 100, 100) : nullptr;
    if (FieldTemplateLoadSeam().Has()) {
      rt::Routine load = FieldTemplateLoadSeam().Get()(fieldId, t.SettingOption, loading);
      co_await load;
    }
  }
  // Asked again because the load is skipped when its seam has no loader, and the skins need a
  // manager to be there.
  if (!QmFieldTileMgr::Get()) co_return;
  if (!t.CurrentField) {
    Mark(kKey, "End");
    co_return;
  }
  FieldTaskRoomObjectsSeam().Get().SetRoomSkinItems(t.CurrentField, t.isEditMode);
  if (rest) rest->Output(0.5f);
  // A slow skin delays the field by at most the wait; it is drawn when it arrives.
  float waited = 0;
  // Skins that are complete already cost no frame. The time is added after a frame has passed, so
  // the last frame counts whole: with frames of 2 seconds the loop ends after the second one, at 4
  // seconds.
  while (!t.CurrentField->IsZoneSkinLoadComplete() && waited < kSkinWaitSeconds) {
    rt::NextFrame next;
    co_await next;
    waited += rt::Time::DeltaTime();
    ++t.SkinWaitFrames;
  }
  if (rest) rest->Output(1.0f);
  Mark(kKey, "End");
}

// ---- Zone state

QmTask_SettingZoneState::QmTask_SettingZoneState(std::shared_ptr<CDField> field, const std::vector<int64_t>& unlockedKeys)
    : CurrentField(std::move(field)) {
  if (!CurrentField) return;
  // Keeps the order of the keys and takes the first record found for each; the break leaves the
  // search through the records, not the loop over the keys. Keys 7, 9, 7 give the records of 7, 9
  // and 7 again, as repeated keys are not merged.
  for (int64_t key : unlockedKeys)
    for (const auto& record : CurrentField->FieldObjectList())
      if (record && record->FieldObject_UniqueKey == key) {
        UnLockedObjects.push_back(record);
        break;
      }
}

rt::Routine QmTask_SettingZoneState::_DoTask(std::shared_ptr<QmProgressPrint>) {
  return Run(std::static_pointer_cast<QmTask_SettingZoneState>(shared_from_this()));
}

rt::Routine QmTask_SettingZoneState::Run(std::shared_ptr<QmTask_SettingZoneState> self) {
  QmTask_SettingZoneState& t = *self;
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  if (!mgr || !t.CurrentField) co_return;
  // The new states go into the manager first, so that the steps below, UpdateZoneVisible above
  // all, find them there.
  for (const auto& zone : t.CurrentField->ZoneList()) mgr->SetZoneState(zone->Zone_ID, zone->ZoneState);
  if (ObjectManager* registry = ObjectManager::instance())
    for (const auto& record : t.UnLockedObjects) registry->AddFurniture(record, false, false);
  FieldTaskRoomObjectsSeam().Get().SettingCollectFarmsVisible(t.CurrentField);
  // This switches the shop on but not off: while zone 11 is not opened, the menu's flag stays as
  // it was.
  for (const auto& zone : t.CurrentField->ZoneList())
    if (zone->Zone_ID == kNpcShopZoneId && zone->ZoneState == eQmZoneState::Opened)
      if (CDMainMenu* menu = CDMainMenu::Get()) menu->SetIsOpenShopNpc(true);
  mgr->UpdateZoneVisible();
  FieldTaskNpcsSeam().Get().SettingZoneOpenBalloon(t.CurrentField);
  // Walkability and depth wait for two frames to end, so the objects and zones changed above have
  // been through a frame before they are measured.
  for (int i = 0; i < 2; ++i) {
    rt::WaitForEndOfFrame end;
    co_await end;
  }
  // The field may have gone while the frames passed.
  mgr = QmFieldTileMgr::Get();
  if (!mgr) co_return;
  mgr->SettingPathFinder_Walkables(false);
  QmFieldDepthChecker::SettingDepth(QmFieldDepthChecker::eSettingDepthOption::Field);
}

// ---- The last view mode

rt::Routine QmTask_SetLastViewmode::_DoTask(std::shared_ptr<QmProgressPrint>) {
  constexpr const char* kKey = "SetLastViewmode._DoTask";
  Mark(kKey, "Begin");
  {
    rt::WaitForEndOfFrame end;
    co_await end;
  }
  ReapplyRegistryViewMode();
  rt::NextFrame next;
  co_await next;
  Mark(kKey, "End");
}

// ---- A friend's summoned NPCs

QmTask_SettingFriendSummonNPC::QmTask_SettingFriendSummonNPC(std::shared_ptr<CDField> field)
    : CurrentField(std::move(field)) {
  m_MyTaskAmount = 100;
}

std::vector<int32_t> QmTask_SettingFriendSummonNPC::CollectSummonNpcIds(const CDField& field) {
  std::vector<int32_t> ids;
  for (const auto& record : field.FieldObjectList()) {
    const Quenmar::GameData::DBC_ItemData* item = record ? record->ItemData() : nullptr;
    if (!item || !item->IsSummonNpc()) continue;
    for (int32_t id : item->SummonNpcIdArray) {
      // Once ten ids are found the remaining records are not looked at, so the order of the
      // field's list decides which NPCs come. Two items with the ids 5, 6 and 6, 8 give 5, 6, 8.
      if (ids.size() >= kMaxNpcs) return ids;
      if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
  }
  return ids;
}

rt::Routine QmTask_SettingFriendSummonNPC::_DoTask(std::shared_ptr<QmProgressPrint>) {
  return Run(std::static_pointer_cast<QmTask_SettingFriendSummonNPC>(shared_from_this()));
}

rt::Routine QmTask_SettingFriendSummonNPC::Run(std::shared_ptr<QmTask_SettingFriendSummonNPC> self) {
  constexpr const char* kKey = "SettingFriendNpc._DoTask";
  Mark(kKey, "Start");
  IQmFieldTaskNpcs& npcs = FieldTaskNpcsSeam().Get();
  if (self->CurrentField) {
    // Friend NPCs of an earlier run go first, so running the task again does not double them.
    if (npcs.HasNpcManager()) npcs.DespawnSummonNPC_Friend_All();
    for (int32_t id : CollectSummonNpcIds(*self->CurrentField)) {
      QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
      if (!npcs.HasNpcManager() || !mgr) continue;
      TileCoord tile;
      // The tile is drawn anew for each NPC. One for which no floor tile is found is left out, and
      // the loop goes on with the next id.
      if (mgr->GetRandomWalkableTileCoord(eQmWalkableKind::CharObject, false, tile,
                                          {eQmFieldAreaKind::Floor, eQmFieldAreaKind::RegionFloor}))
        npcs.SpawnSummonNPC(id, tile, 0, true);
    }
  }
  rt::WaitForEndOfFrame end;
  co_await end;
  Mark(kKey, "End");
}

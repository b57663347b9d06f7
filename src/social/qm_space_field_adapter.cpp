/*
 * Carries out a shared space's field requests on the running client's singletons: the task group,
 * object registry, camera, tile manager and route finder. Each singleton is looked up again at the
 * time of the call, so a request made before it exists is skipped or answered from a fallback.
 * Space steps become tasks, and these share one queueing path with the field build, so a build and
 * the steps added after it keep their order. Two pieces of state last between calls: the last
 * queued task and the field type.
 */
#include "social/qm_space_field_adapter.h"

#include "context/client_data.h"
#include "context/home/cd_field.h"
#include "context/home/cd_home.h"
#include "context/user/cd_user.h"
#include "characters/handler/qm_object_handler.h"
#include "field_ai/qm_npc_manager.h"
#include "field/build/qm_task_setting_field.h"
#include "field/camera/camera_ctrl.h"
#include "field/depth/qm_field_depth_checker.h"
#include "field/grid/qm_field_path_finder.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/grid/qm_tile_status.h"
#include "field_overlay/qm_ui_panel_field_balloon.h"
#include "field/placement/object_manager.h"
#include "field/sprites/qm_tk2d_material_mgr.h"
#include "field/tasks/qm_field_tasks.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_steps.h"
#include "social/qm_space_characters.h"
#include "ui_base/framework/common/qm_ui_global_common.h"
#include "ui_base/framework/modes/qm_ui_mode.h"

namespace {

// Wraps each non-empty step in its own task, in the same order. The steps are moved from, so the
// caller must not run the vector afterwards; empty steps are dropped, so the result can be shorter
// than the input.
std::vector<std::shared_ptr<QmTask_Base>> TasksOf(std::vector<QmSpaceStep>& steps, int childAmount) {
  std::vector<std::shared_ptr<QmTask_Base>> tasks;
  tasks.reserve(steps.size());
  for (QmSpaceStep& step : steps) {
    if (!step) continue;
    auto task = std::make_shared<QmTask_ExecuteFunc>(100, "QmSpaceStep", std::vector<QmTask_Base::Void_Func>{std::move(step)});
    task->SetChildTaskAmount(childAmount);
    tasks.push_back(std::move(task));
  }
  return tasks;
}

// Without a task group (a bare world) the steps run at once, so the space's chain still ends.
void RunNow(std::vector<QmSpaceStep>& steps) {
  // Calling an empty std::function throws, so unset steps are passed over here as TasksOf does.
  for (QmSpaceStep& step : steps)
    if (step) step();
}

}  // namespace

// With the global UI present, the tasks go straight to the loading screen and lastQueued_ is not
// touched. Without it, the steps take the AddStepsAtNext path and still run, just with no screen.
void QmSpaceFieldAdapter::RunLoading(std::vector<QmSpaceStep> steps) {
  using Option = QmUIGlobalCommon::eQmLoadingOption;
  if (QmUIGlobalCommon* common = QmUIGlobalCommon::Get()) {
    common->Loading(QmUIGlobalCommon::eQmSceneType::None, Option::MainLoadingWindow | Option::Tip_Random, {},
                    TasksOf(steps, QmTask::LARGE_TASK_AMOUNT));
    return;
  }
  AddStepsAtNext(std::move(steps));
}

// Both callers check that the task group exists, since it is used here without a test. Example: A
// and B are queued on an empty chain, so A is added as next and B is inserted after A. If C comes
// while B still waits, it goes in after B and the order is A, B, C, where a plain next would run C
// first.
void QmSpaceFieldAdapter::Queue(const std::vector<std::shared_ptr<QmTask_Base>>& tasks) {
  QmTask* task = QmTask::Get();
  // The weak pointer does not keep a finished task alive; once the task is destroyed, lock gives
  // null and the chain starts afresh.
  std::shared_ptr<QmTask_Base> after = lastQueued_.lock();
  for (const std::shared_ptr<QmTask_Base>& step : tasks) {
    // A step placed before that has already run is no longer on the group: then next it is.
    if (!after || !task->InsertTaskAtNext(after, step)) task->AddTaskAtNext(step);
    // Each task becomes the anchor for the one after it, which keeps the list in order.
    after = step;
  }
  // An empty list keeps the earlier anchor, so tasks still waiting are not overtaken later.
  if (!tasks.empty()) lastQueued_ = tasks.back();
}

void QmSpaceFieldAdapter::AddStepsAtNext(std::vector<QmSpaceStep> steps) {
  if (!QmTask::Get()) {
    RunNow(steps);
    return;
  }
  Queue(TasksOf(steps, QmTask::LARGE_TASK_AMOUNT));
}

// Clears the present field at once, but leaves the building to two queued tasks: the environment
// first, then the field itself. Steps added after this call through AddStepsAtNext are placed
// behind both.
void QmSpaceFieldAdapter::SettingField(int32_t fieldId, int32_t options) {
  CDUser* user = ClientData::MyUser();
  std::shared_ptr<CDField> field = user && user->Home ? user->Home->CurrentField() : nullptr;
  // The caller made the field current; a home without it (no such field sent) keeps its field.
  if (!field || field->Field_ID != fieldId) return;
  if (ObjectManager* registry = ObjectManager::instance()) registry->ResetField();
  QmTk2dMaterialMgr::UnLoadProcess(false);
  if (!QmTask::Get()) return;
  Queue({
      std::make_shared<QmTask_SettingFieldEnviroment>(field, false, options),
      std::make_shared<QmTask_SettingField>(field, options, std::nullopt, false),
  });
}

void QmSpaceFieldAdapter::BeginUIMode(int32_t mode) {
  const auto uiMode = static_cast<eQmUIMode>(mode);
  // A mode that is already the default is not begun a second time.
  if (QmUIMode::Default() == uiMode) return;
  QmUIMode::Init(uiMode);
  QmUIMode::Begin(uiMode, QmUIMode::useWindowTask);
}

void QmSpaceFieldAdapter::RemoveShortcutBalloons() {
  if (QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get()) panel->CloseBalloonAll(QmBalloonKind::SHORTCUT);
}

void QmSpaceFieldAdapter::DespawnEveryNPC() { QmDespawnEveryNPCs(); }

// The registry's answer wins whenever there is one; type_ answers only in its absence.
FieldType QmSpaceFieldAdapter::CurFieldType() const {
  ObjectManager* registry = ObjectManager::instance();
  return registry ? registry->CurFieldType() : type_;
}

void QmSpaceFieldAdapter::SetCurFieldType(FieldType type) {
  // Stored even when a registry exists, so the last type set here is still known if the registry
  // goes away.
  type_ = type;
  if (ObjectManager* registry = ObjectManager::instance()) registry->SetCurFieldType(type);
}

bool QmSpaceFieldAdapter::HasObjectManager() const { return ObjectManager::instance() != nullptr; }

void QmSpaceFieldAdapter::FocusCamera(QmAvatarId avatar, bool instant) {
  CameraCtrl* camera = CameraCtrl::instance();
  if (!camera) return;
  // Runs before the avatar is looked up, so the camera is initialised even when id 0 or a vanished
  // character leaves nothing to focus on.
  camera->init();
  QmObjectHandler* body = avatars_ && avatar ? avatars_->Handler(avatar) : nullptr;
  if (!body) return;
  if (instant)
    camera->FocusTargetInstant(body->GetTransform(), 0);
  else
    camera->FocusTarget(body->GetTransform());
}

void QmSpaceFieldAdapter::SortDynamicDepth() {
  QmFieldDepthChecker::SettingDepth(QmFieldDepthChecker::eSettingDepthOption::DynamicObject);
}

void QmSpaceFieldAdapter::UpdateZoneVisible() {
  QmFieldTileMgr* tiles = QmFieldTileMgr::Get();
  if (!tiles) return;
  CDUser* user = ClientData::MyUser();
  std::shared_ptr<CDField> field = user && user->Home ? user->Home->CurrentField() : nullptr;
  // The zone states are copied from the home's field to the tile manager first, because the
  // refresh below works on the tile manager. With no current field the refresh still runs on the
  // states already there.
  if (field)
    for (const std::shared_ptr<CDZone>& zone : field->ZoneList())
      if (zone) tiles->SetZoneState(zone->Zone_ID, zone->ZoneState);
  tiles->UpdateZoneVisible();
}

bool QmSpaceFieldAdapter::IsTileOnGrid(QmSpaceTile tile) const {
  // A negative id is the path finder's answer for a tile off its grid; 0 is a valid node.
  return FieldPathFinderSeam().Get().MakeIDByTileCoord(TileCoord{tile.x, tile.y}) >= 0;
}

bool QmSpaceFieldAdapter::AcceptsRoute(const QmPathSegments& route, QmSpaceTile target) const {
  // The route is copied into the path finder's own map type, and the verdict is entirely the path
  // finder's.
  QmSegmentMap segments;
  for (const auto& [key, run] : route) segments.Add(key, run);
  return FieldPathFinderSeam().Get().CheckReceivedRoute(eQmWalkableKind::CharObject, segments,
                                                        TileCoord{target.x, target.y});
}

MovePathVector2 QmSpaceFieldAdapter::TileWorldPos(QmSpaceTile tile) const {
  QmFieldTileMgr* tiles = QmFieldTileMgr::Get();
  // Without a tile manager the result is a default position, which a caller cannot tell from a
  // real one.
  if (!tiles) return {};
  rt::Vector3 world = tiles->GetWorldPosByTileCoord(TileCoord{tile.x, tile.y}, eQmFieldZValue::Zero);
  return {world.x, world.y};
}

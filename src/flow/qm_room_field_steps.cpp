/*
 * Carries out the field side of entering and leaving a room. RunBehindLoading puts a caller's
 * routine on the task queue behind the loading window, and RebuildField resets the UI and the
 * placed objects before queueing the new field's build. CameraInit then sets camera, grid and
 * depth for the field type that RebuildField recorded in the object registry, so it belongs after
 * it. The remaining calls pass small requests on to the field managers.
 */
#include "flow/qm_room_field_steps.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "characters/handler/qm_object_handler.h"
#include "context/field/qm_field_world.h"
#include "context/home/cd_field.h"
#include "field_ai/qm_npc_manager.h"
#include "field_ai/qm_pet_ai_ctrl.h"
#include "field_ai/qm_pet_manager.h"
#include "field/build/qm_task_setting_field.h"
#include "field/camera/camera_ctrl.h"
#include "field/camera/qm_camera_companions.h"
#include "field/depth/qm_field_depth_checker.h"
#include "field/objects/qm_friend_avatar_manager.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placement_object.h"
#include "field/placement/qm_room_grid_maker.h"
#include "field/sprites/qm_tk2d_material_mgr.h"
#include "field/tasks/qm_field_tasks.h"
#include "foundation/task/qm_task.h"
#include "runtime/engine/game_object.h"
#include "ui_base/framework/common/qm_ui_global_common.h"
#include "ui_base/framework/modes/qm_ui_mode.h"

namespace {

// Wraps a routine as a named task, so the chains here can queue it like the ready-made task types.
std::shared_ptr<QmTask_Base> Step(const char* name, rt::Routine routine, int childAmount = 0) {
  return std::make_shared<QmTask_Enumerator>(QmNamedRoutine{name, std::move(routine)}, 100, childAmount);
}

// The pets of the field: every pet despawned, the equipped one spawned.
rt::Routine InitPets() {
  QmPetManager* pets = QmPetManager::Get();
  if (!pets) co_return;
  // The routine is kept in a local so that it lives in this coroutine's frame for as long as it is
  // awaited.
  rt::Routine run = pets->initDovrel();
  co_await run;
}

}  // namespace

void QmRoomFieldSteps::DespawnEveryNPCs() { QmDespawnEveryNPCs(); }

// The step is called once on either path, and the routine it returns is queued, not awaited, so
// this returns before the step is done.
void QmRoomFieldSteps::RunBehindLoading(std::function<rt::Routine()> step) {
  QmUIGlobalCommon* common = QmUIGlobalCommon::Get();
  using Option = QmUIGlobalCommon::eQmLoadingOption;
  if (!common) {
    // No loading screen: the step still runs, so its chain ends.
    if (QmTask* task = QmTask::Get()) task->AddTaskAtNext(Step("QmRequest._Loading_Room", step(), 10000));
    return;
  }
  common->Loading(QmUIGlobalCommon::eQmSceneType::None, Option::MainLoadingWindow | Option::Tip_Priority, {},
                  {Step("QmRequest._Loading_Room", step(), 10000)});
}

void QmRoomFieldSteps::RebuildField(std::shared_ptr<CDField> field, FieldType type, std::function<rt::Routine()> end) {
  // A room opens with its edit menu, while any other field type opens in the plain Room mode.
  const eQmUIMode mode = type == FieldType::Room ? eQmUIMode::SubRoom_Edit_Menu : eQmUIMode::Room;
  QmUIMode::Init(mode);
  QmUIMode::Begin(mode, QmUIMode::useWindowTask);
  QmTk2dMaterialMgr::UnLoadProcess(false);
  if (ObjectManager* registry = ObjectManager::instance()) {
    // The type is set before the reset and stays in the registry, where CameraInit reads it to
    // tell the own home from a room.
    registry->SetCurFieldType(type);
    registry->ResetField();
  }
  QmTask* task = QmTask::Get();
  if (!task) return;
  // The order matters: environment first, then the field, the view mode, the pets and last the
  // caller's end routine, which can thus count on a built field.
  task->AddTaskAtNextList({
      std::make_shared<QmTask_SettingFieldEnviroment>(field, false, kRoomFieldOptions),
      std::make_shared<QmTask_SettingField>(field, kRoomFieldOptions, std::nullopt, false),
      std::make_shared<QmTask_SetLastViewmode>(),
      Step("QmPetManager.initDovrel", InitPets()),
      Step("QmRequest._Room_End", end()),
  });
}

// Sets up the camera before anything is focused, since the instant focus further down works on the
// initialised camera.
void QmRoomFieldSteps::CameraInit() {
  CameraCtrl* camera = CameraCtrl::instance();
  if (camera) camera->init();
  if (QmRoomGridMaker* grid = QmRoomGridMaker::instance()) {
    grid->init();
  } else {
    QmRoomGridMaker::InitForField();
  }
  ObjectManager* registry = ObjectManager::instance();
  // Without a registry the field is taken for the own home, which needs no character to focus on.
  const bool ownHome = !registry || registry->CurFieldType() == FieldType::Dovrel;
  if (ownHome) {
    QmRoomBgCameraCtrl::SetDovrelField();
  } else {
    QmObjectHandler* character = QmObjectHandler::UniqueRoomCharHandler();
    // In a room the camera jumps straight to the room character; if either of them is absent the
    // view stays where init left it.
    if (camera && character) camera->FocusTargetInstant(character->GetTransform(), 0);
    QmRoomBgCameraCtrl::SetRoomField();
  }
  QmFieldDepthChecker::SettingDepth(QmFieldDepthChecker::eSettingDepthOption::DynamicObject);
}

// Returns false when there is no registry or no object under the key, so the caller can tell that
// nothing was picked up.
bool QmRoomFieldSteps::PickUpInEditMode(int64_t clientKey) {
  ObjectManager* registry = ObjectManager::instance();
  QmPlacementObject* placed = registry ? registry->GetFurnitureByClientKey(clientKey) : nullptr;
  if (!placed) return false;
  placed->EditModeOn();
  return true;
}

void QmRoomFieldSteps::CheckLastAvatars() {
  if (QmFriendAvatarManager* visitors = QmFriendAvatarManager::GET()) visitors->CheckLastAvatars();
}

#include "field_overlay/qm_home_field_setup.h"

#include <memory>
#include <optional>

#include "context/client_data.h"
#include "context/home/cd_home.h"
#include "context/user/cd_user.h"
#include "field/build/qm_task_setting_field.h"
#include "field/camera/qm_input_manager.h"
#include "field/camera/qm_panorama_manager.h"
#include "field/placement/object_manager.h"
#include "field/placement/object_pool_manager.h"
#include "field/placement/qm_edit_area_ctrl.h"
#include "field/placement/qm_field_skin_manager.h"
#include "field_overlay/qm_ui_panel_field_balloon.h"
#include "field_overlay/qm_ui_panel_indicator_mgr.h"
#include "foundation/task/qm_task.h"
#include "foundation/util/qm_util_resources.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/layers.h"
#include "runtime/ui/core/ui_root.h"

namespace {

// The balloons over the field are widgets drawn by the UI cameras; the panel is an object of the
// play scene under a root of its own, so it goes with the scene and is there for every field the
// scene shows (the own home, a room, a friend's home).
void MakeFieldBalloonPanel() {
  rt::GameObject* root = rt::GameObject::Create("UI_FieldBalloonRoot");
  const int ui = rt::LayerMask::NameToLayer("UI");
  if (ui >= 0) root->SetLayer(ui);
  root->AddComponent<rt::ui::UIRoot>()->UpdateScale();
  rt::GameObject* go = QmUtil::PrefabToGameObject("UI/UI_FieldBalloon", eBundleNameType::UI);
  if (!go || !go->GetComponent<QmUIPanelFieldBalloon>()) {
    if (go) rt::Object::DestroyImmediate(go);
    rt::Object::DestroyImmediate(root);
    return;
  }
  go->GetTransform()->SetParent(root->GetTransform(), false);
  if (ui >= 0) go->SetLayerRecursively(ui);
}

// The field's registry, pool and touch router live on one object of the play scene.
void EnsureFieldObjects() {
  if (!EditAreaCtrl::instance()) MakeEditArea();
  if (!QmUIPanelFieldBalloon::Get()) MakeFieldBalloonPanel();
  if (!QmUIPanelIndicatorMgr::Get()) QmUIPanelIndicatorMgr::MakePanel();
  if (ObjectManager::instance() && ObjectPoolManager::instance() && QmInputManager::instance() && QmPanoramaManager::GET() &&
      QmFieldSkinManager::instance())
    return;
  rt::GameObject* go = rt::GameObject::Create("ObjectManager");
  if (!ObjectPoolManager::instance()) go->AddComponent<ObjectPoolManager>();
  if (!ObjectManager::instance()) go->AddComponent<ObjectManager>();
  if (!QmInputManager::instance()) go->AddComponent<QmInputManager>();
  if (!QmPanoramaManager::GET()) go->AddComponent<QmPanoramaManager>();
  // The room edit's skin moves are kept here until the edit window sends them.
  if (!QmFieldSkinManager::instance()) go->AddComponent<QmFieldSkinManager>();
}

}  // namespace

// The home's field set-up at the start of play: the registry exists, then the build of the
// home's current field from its records (options 195) runs as the next step.
void QmSetupHomeField(int32_t fieldId) {
  EnsureFieldObjects();
  CDUser* user = ClientData::MyUser();
  std::shared_ptr<CDField> field = user && user->Home ? user->Home->CurrentField() : nullptr;
  if (!field || field->Field_ID != fieldId) return;
  constexpr int32_t kPlayStartOptions = 195;  // CharIsShow, CharIsFirstSet, DynamicIsFirstSet, CallGC
  QmTask::Get()->AddTaskAtNext(std::make_shared<QmTask_SettingField>(field, kPlayStartOptions, std::nullopt, false));
}

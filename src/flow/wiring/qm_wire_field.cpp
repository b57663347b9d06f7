#include "flow/wiring/qm_client_wiring.h"

#include <memory>

#include "skeletal/sprites/qm_tk2d_material_services.h"
#include "context/client_data.h"
#include "context/field/qm_field_world.h"
#include "context/home/cd_home.h"
#include "context/user/cd_user.h"
#include "field/build/qm_context_field_world.h"
#include "field/build/qm_task_setting_field.h"
#include "field/camera/camera_ctrl.h"
#include "field/camera/qm_input_manager.h"
#include "field/camera/qm_panorama_manager.h"
#include "field/depth/qm_field_depth_checker.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field_overlay/qm_farming_select_field.h"
#include "field_overlay/qm_field_balloon_features.h"
#include "field_overlay/qm_food_field.h"
#include "field_overlay/qm_harvest_field.h"
#include "field_overlay/qm_heart_balloons.h"
#include "field_overlay/qm_home_balloons.h"
#include "field_overlay/qm_plate_field.h"
#include "field_overlay/qm_reserved_farming_field.h"
#include "field_overlay/qm_sample_expedition_objects.h"
#include "field_overlay/qm_ui_outer_pos_balloon.h"
#include "field_overlay/qm_ui_panel_field_balloon.h"
#include "field_overlay/qm_ui_panel_indicator_mgr.h"
#include "field/placement/object_manager.h"
#include "field/placement/object_pool_manager.h"
#include "field/placement/qm_edit_area_ctrl.h"
#include "field/placement/qm_field_skin_manager.h"
#include "field/placement/qm_placed_object_farming.h"
#include "field/placement/qm_placement_object_with_balloon.h"
#include "field/placement/qm_room_grid_maker.h"
#include "field/build/qm_field_world_adapter.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "field/sprites/qm_tk2d_collection_mgr.h"
#include "field/sprites/qm_tk2d_material_mgr.h"
#include "field/tasks/qm_field_tasks.h"
#include "flow/qm_flow_field_scene.h"
#include "flow/qm_flow_ports.h"
#include "flow/qm_global_game_status_mgr.h"
#include "foundation/task/qm_task.h"
#include "foundation/util/qm_util_resources.h"
#include "gamedata/items/item_data.h"
#include "requests/qm_request_expansion.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/layers.h"
#include "runtime/sprites/sprite_collection.h"
#include "runtime/ui/core/ui_root.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_farming_bottom_list.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_menu_gather_tool.h"
#include "ui_base/framework/handlers/qm_ui_widget_handlers.h"
#include "ui_base/framework/util/qm_util_tween_players.h"

namespace {

// The panorama hides the field's balloons and indicators with the windows, while the game plays.
class PanoramaHost final : public IQmPanoramaHost {
 public:
  bool IsPlaying(bool exactly) const override {
    if (!QmGlobalGameStatusMgr::IsInstancing()) return false;
    QmGlobalGameStatusMgr* status = QmGlobalGameStatusMgr::Get();
    return exactly ? status->CurrentStatus() == eQmGameStatus::Playing : status->CurrentStatusIsPlaying();
  }
  void SetOverlaysActive(bool active) override {
    QmUIPanelFieldBalloon::SetFieldBalloonActive(active);
    if (QmUIPanelIndicatorMgr* indicators = QmUIPanelIndicatorMgr::Get()) indicators->GetGameObject()->SetActive(active);
  }
};

// The long-press timer of the widget handlers is the registry's hold timer.
class RegistryHoldTimer final : public IQmUIHoldTimer {
 public:
  void Show(int layer, rt::Vector3 worldPos, float showSeconds, float runSeconds) override {
    if (ObjectManager* registry = ObjectManager::instance()) registry->showTimer(layer, worldPos, showSeconds, runSeconds);
  }
  void Close() override {
    if (ObjectManager* registry = ObjectManager::instance()) registry->closeTimer();
  }
};

// The panel's record of a placed object's balloon, as the object keeps it. The panel owns the
// record; a record it dropped (or replaced) reads as closed.
class PanelBalloonLink final : public IQmPlacedBalloon {
 public:
  PanelBalloonLink(QmBalloonKind kind, int64_t key, const QmUIPanelFieldBalloon::Record& record)
      : kind_(kind), key_(key), record_(record) {}
  void SetSpriteDepth(const std::string& layer, int& depth) override {
    if (std::shared_ptr<QmUIFieldBalloonInfo> record = record_.lock()) record->SetSpriteDepth(layer, depth);
  }
  bool IsOpen() const override {
    QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get();
    const std::shared_ptr<QmUIFieldBalloonInfo> record = record_.lock();
    return panel && record && panel->GetBalloonInfo(kind_, key_) == record;
  }
  void Close() override {
    QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get();
    if (panel && IsOpen()) panel->CloseBalloon(record_.lock());
  }

 private:
  QmBalloonKind kind_;
  int64_t key_;
  std::weak_ptr<QmUIFieldBalloonInfo> record_;
};

// The placed objects' balloons on the field's balloon panel: a complete farm whose item shows
// balloons gets its harvest balloon with the farm's icon, keyed by the object's client key.
class PanelPlacedBalloons final : public IQmPlacedObjectBalloons {
 public:
  bool HasPanel() const override { return QmUIPanelFieldBalloon::Get() != nullptr; }
  std::shared_ptr<IQmPlacedBalloon> AddFarmingBalloon(QmPlacementObject& object, bool showAction) override {
    QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get();
    ObjectManager* registry = ObjectManager::instance();
    const std::shared_ptr<CDFieldObject>& data = object.contextData();
    if (!panel || (registry && registry->isEditMode) || !data) return nullptr;
    const std::shared_ptr<CDFarm>& farm = data->HeldFarm();
    const Quenmar::GameData::DBC_ItemData* item = data->ItemData();
    if (!farm || !item || !item->BalloonShow() || !farm->StatusIsComplete()) return nullptr;
    const std::optional<std::string>& icon = farm->FarmIconName();
    if (!icon || icon->empty()) return nullptr;
    using Tween = QmUIPanelFieldBalloon::eTweenSelfState;
    const int64_t key = object.FieldObject_ClientKey();
    QmUIPanelFieldBalloon::Record record = panel->AddBalloon(
        QmBalloonKind::FARMINGRESULT, key, rt::LayerMask::NameToLayer("Field"), object.BalloonPosition(),
        showAction ? Tween::Enable : Tween::Loop,
        [](QmBalloonKind kind, int64_t k) {
          if (QmUIPanelFieldBalloon* p = QmUIPanelFieldBalloon::Get()) p->OnClick_DefaultBalloonIcon(kind, k);
        },
        nullptr,
        [](QmBalloonKind kind, int64_t k) {
          if (QmUIPanelFieldBalloon* p = QmUIPanelFieldBalloon::Get()) p->OnTweenDisable_DefaultBalloonIcon(kind, k);
        },
        false);
    if (!record) return nullptr;
    if (record->Balloon) record->Balloon->SetIconImage(*icon);
    return std::make_shared<PanelBalloonLink>(QmBalloonKind::FARMINGRESULT, key, record);
  }
  void CloseFarmingBalloon(QmPlacementObject& object) override {
    if (QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get())
      panel->CloseBalloon(QmBalloonKind::FARMINGRESULT, object.FieldObject_ClientKey());
  }
  void RemoveAmpouleBalloon(QmPlacementObject& object) override {
    if (QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get())
      panel->RemoveBalloon(QmBalloonKind::AMPOULE, object.FieldObject_ClientKey());
  }
};

// An expedition object's edge pointer on the balloon panel.
class PanelEdgeBalloon final : public IQmEdgeBalloon {
 public:
  explicit PanelEdgeBalloon(QmUIObjectOuterPosBalloon* widget) : widget_(widget) {}
  using Type = QmUIObjectOuterPosBalloon::Type_ObjectWithBalloon;
  void SetBalloonType(int32_t type) override {
    if (widget_) widget_->SetBalloonType(static_cast<Type>(type));
  }
  void ChangeBalloonType(int32_t type) override {
    if (widget_) widget_->ChangeBalloonType(static_cast<Type>(type));
  }
  void ReturnBalloonType() override {
    if (widget_) widget_->ReturnBalloonType();
  }
  void ChangeState(bool on) override {
    if (widget_) widget_->ChangeState(on);
  }
  void SetDirection(OuterSide side) override {
    if (widget_) widget_->SetDirection(static_cast<::OuterSide>(side));
  }
  void SetActive(bool active) override {
    if (widget_) widget_->SetActive(active);
  }
  bool IsActive() const override { return widget_ && widget_->GetGameObject()->ActiveSelf(); }
  float WorldZ() const override { return widget_ ? widget_->GetTransform()->Position().z : 0.0f; }
  void SetWorldPosition(rt::Vector3 world) override {
    if (!widget_) return;
    rt::Transform* t = widget_->GetTransform();
    const rt::Vector3 ui = QmUtil::CalcWorldToNgui(world);
    t->SetPosition({ui.x, ui.y, t->Position().z});
  }
  void Destroy() override {
    if (widget_) rt::Object::DestroyImmediate(widget_->GetGameObject());
    widget_ = nullptr;
  }

 private:
  rt::Ref<QmUIObjectOuterPosBalloon> widget_;
};

class PanelEdgeBalloons final : public IQmEdgeBalloons {
 public:
  std::shared_ptr<IQmEdgeBalloon> Spawn(QmPlacementObject& target) override {
    QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get();
    if (!panel) return nullptr;
    rt::GameObject* go = QmUtil::PrefabToGameObject("navigator_Airballoon", eBundleNameType::UI);
    if (!go) return nullptr;
    go->GetTransform()->SetParent(panel->GetTransform(), false);
    auto* widget = go->GetComponent<QmUIObjectOuterPosBalloon>();
    if (!widget) {
      rt::Object::DestroyImmediate(go);
      return nullptr;
    }
    widget->targetHandler = target.GetGameObject();
    return std::make_shared<PanelEdgeBalloon>(widget);
  }
};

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

// The home's field set-up at the start of play: the registry exists, then the build of the
// home's current field from its records (options 195) runs as the next step.
void SetupHomeField(int32_t fieldId) {
  EnsureFieldObjects();
  CDUser* user = ClientData::MyUser();
  std::shared_ptr<CDField> field = user && user->Home ? user->Home->CurrentField() : nullptr;
  if (!field || field->Field_ID != fieldId) return;
  constexpr int32_t kPlayStartOptions = 195;  // CharIsShow, CharIsFirstSet, DynamicIsFirstSet, CallGC
  QmTask::Get()->AddTaskAtNext(std::make_shared<QmTask_SettingField>(field, kPlayStartOptions, std::nullopt, false));
}

}  // namespace

namespace {
void WireFieldSprites();
}

void QmWireField() {
  // The field's tile map, zones, moving objects and the object registry with its edit session.
  FieldWorldSeam().Install(std::make_shared<QmFieldWorldAdapter>());
  // A reply that changes the home's records refreshes the shown field.
  ContextFieldWorldSeam().Install(std::make_shared<QmContextFieldWorld>());
  // A harvested plot's show: the character's action, the copy of the crop, the fly-outs.
  HarvestFieldSeam().Install(std::make_shared<QmHarvestField>());
  // Planting a plot and marking crops for an ampoule.
  FarmingSelectFieldSeam().Install(std::make_shared<QmFarmingSelectField>());
  ReservedFarmingFieldSeam().Install(std::make_shared<QmReservedFarmingField>());
  // A friend's food eaten, and food locks redrawn.
  auto food = std::make_shared<QmFoodField>();
  FoodFieldSeam().Install(food);
  FoodLockFieldSeam().Install(food);
  PlateFieldSeam().Install(std::make_shared<QmPlateField>());
  HeartBalloonsSeam().Install(std::make_shared<QmHeartBalloons>());
  // A zone just opened gets its edit grid, when the room grid maker is there.
  ZoneGridTaskSeam().Install(QmZoneGridTask([](int32_t zoneId) -> std::optional<rt::Routine> {
    QmRoomGridMaker* grids = QmRoomGridMaker::instance();
    if (!grids) return std::nullopt;
    return QmRoomGridMaker::CreateGridTask(rt::Ref<QmRoomGridMaker>(grids), zoneId);
  }));
  // The field's set-up steps ask the registry for the zones' skins and the collect spots.
  FieldTaskRoomObjectsSeam().Install(std::make_shared<QmRegistryRoomObjects>());
  // The edit bar's confirm button asks the skin editor whether its slots are up.
  SkinEditStateSeam().Install(std::make_shared<QmSkinManagerEditState>());
  // The collections' links (installed with the characters) load linked materials through the
  // field's material manager.
  Tk2dMaterialMgrSeam().Install(QmTk2dMaterialMgr::AsLinksManager());

  // ---- Room objects: the registry, the field build, touch routing and the camera
  // The sample air balloon's body is made in code: its balloon component has no template form.
  RegisterSampleExpeditionTemplates();
  FlowFieldSceneSeam().Install(MakeQmFlowFieldScene());
  UIHoldTimerSeam().Install(std::make_shared<RegistryHoldTimer>());
  PlacedObjectBalloonsSeam().Install(std::make_shared<PanelPlacedBalloons>());
  PanoramaHostSeam().Install(std::make_shared<PanoramaHost>());
  EdgeBalloonsSeam().Install(std::make_shared<PanelEdgeBalloons>());
  FlowFieldSetupSeam().Install(QmFlowFieldSetup(SetupHomeField));
  FieldTemplateLoadSeam().Install(QmFieldTemplateLoad(
      [](int32_t fieldId, int32_t options, std::shared_ptr<QmProgressPrint> print) -> rt::Routine {
        // The loader is a member routine of the status manager; this only hands it over.
        return QmGlobalGameStatusMgr::Get()->_FieldPrefabLoading(fieldId, options, std::move(print));
      }));
  FieldInputAllowedSeam().Install(QmFieldInputAllowed([] {
    QmGlobalGameStatusMgr* status = QmGlobalGameStatusMgr::IsInstancing() ? QmGlobalGameStatusMgr::Get() : nullptr;
    return status && status->CurrentStatusIsPlaying();
  }));
  QmUtil::FieldCamera = [] {
    CameraCtrl* camera = CameraCtrl::instance();
    return camera ? camera->MainCamera : nullptr;
  };
  // The farming tool's drag pulls the view along near the screen's edges.
  GatherToolCameraDragModeSeam().Install(std::function<void(bool)>([](bool on) {
    if (CameraCtrl* camera = CameraCtrl::instance()) camera->SetFarmGatherToolDragMode(on);
  }));
  // A crafting tool whose upgrade ended shows its crafting balloon again.
  UpgradeFinishedBalloonSeam().Install(std::function<void(const CDFieldObject&)>([](const CDFieldObject& record) {
    if (QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get()) QmHomeBalloons(*panel).ChangeUpgradeProgressToFinish(record);
  }));
  // A farming or ampoule list that hides brings the field back to the player's last view mode.
  QueueLastViewModeStepSeam().Install(
      std::function<void()>([] { QmTask::Get()->AddTaskAtNext(std::make_shared<QmTask_SetLastViewmode>()); }));
  WireFieldSprites();
}

// ---- The field's sprite collections
namespace {
void WireFieldSprites() {
  // Every resolved collection is listed, so the field build and the logout can drop all their
  // shared meshes.
  rt::sprites::SpriteCollectionData::onInstanceResolved = [](rt::sprites::SpriteCollectionData& collection) {
    QmTk2dCollectionMgr::Register(&collection);
  };
}
}  // namespace

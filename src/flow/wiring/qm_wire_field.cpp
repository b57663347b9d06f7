#include "flow/wiring/qm_client_wiring.h"

#include <functional>
#include <memory>

#include "skeletal/sprites/qm_tk2d_material_services.h"
#include "context/field/qm_field_world.h"
#include "field/build/qm_context_field_world.h"
#include "field/build/qm_field_world_adapter.h"
#include "field/build/qm_task_setting_field.h"
#include "field/camera/qm_camera_ctrl_answers.h"
#include "field/camera/qm_input_manager.h"
#include "field/camera/qm_panorama_manager.h"
#include "field/placement/qm_edit_area_ctrl.h"
#include "field/placement/qm_placed_object_farming.h"
#include "field/placement/qm_placement_object_with_balloon.h"
#include "field/placement/qm_registry_hold_timer.h"
#include "field/placement/qm_room_zone_grid_task.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "field/sprites/qm_tk2d_collection_mgr.h"
#include "field/sprites/qm_tk2d_material_mgr.h"
#include "field/tasks/qm_field_tasks.h"
#include "field/tasks/qm_last_view_mode_step.h"
#include "field_overlay/qm_farming_select_field.h"
#include "field_overlay/qm_food_field.h"
#include "field_overlay/qm_harvest_field.h"
#include "field_overlay/qm_heart_balloons.h"
#include "field_overlay/qm_home_field_setup.h"
#include "field_overlay/qm_panel_edge_balloons.h"
#include "field_overlay/qm_panel_home_balloon_calls.h"
#include "field_overlay/qm_panel_placed_balloons.h"
#include "field_overlay/qm_plate_field.h"
#include "field_overlay/qm_reserved_farming_field.h"
#include "field_overlay/qm_sample_expedition_objects.h"
#include "flow/qm_flow_field_scene.h"
#include "flow/qm_flow_field_status.h"
#include "flow/qm_flow_panorama_host.h"
#include "flow/qm_flow_ports.h"
#include "requests/qm_request_expansion.h"
#include "runtime/sprites/sprite_collection.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_farming_bottom_list.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_menu_gather_tool.h"
#include "ui_base/framework/handlers/qm_ui_widget_handlers.h"
#include "ui_base/framework/util/qm_util_tween_players.h"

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
  ZoneGridTaskSeam().Install(QmZoneGridTask(&QmRoomZoneGridTask));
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
  UIHoldTimerSeam().Install(MakeQmRegistryHoldTimer());
  PlacedObjectBalloonsSeam().Install(MakeQmPanelPlacedBalloons());
  PanoramaHostSeam().Install(MakeQmFlowPanoramaHost());
  EdgeBalloonsSeam().Install(MakeQmPanelEdgeBalloons());
  FlowFieldSetupSeam().Install(QmFlowFieldSetup(&QmSetupHomeField));
  FieldTemplateLoadSeam().Install(QmFieldTemplateLoad(&QmFlowFieldTemplateLoad));
  FieldInputAllowedSeam().Install(QmFieldInputAllowed(&QmFlowFieldInputAllowed));
  QmUtil::FieldCamera = &QmFieldMainCamera;
  // The farming tool's drag pulls the view along near the screen's edges.
  GatherToolCameraDragModeSeam().Install(std::function<void(bool)>(&QmSetGatherToolCameraDragMode));
  // A crafting tool whose upgrade ended shows its crafting balloon again.
  UpgradeFinishedBalloonSeam().Install(std::function<void(const CDFieldObject&)>(&QmPanelUpgradeFinishedBalloon));
  // A farming or ampoule list that hides brings the field back to the player's last view mode.
  QueueLastViewModeStepSeam().Install(std::function<void()>(&QmQueueLastViewModeStep));

  // ---- The field's sprite collections
  // Every resolved collection is listed, so the field build and the logout can drop all their
  // shared meshes.
  rt::sprites::SpriteCollectionData::onInstanceResolved =
      [](rt::sprites::SpriteCollectionData& collection) { QmTk2dCollectionMgr::Register(&collection); };
}

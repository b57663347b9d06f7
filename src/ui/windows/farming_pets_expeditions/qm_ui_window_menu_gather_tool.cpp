/*
 * Shows the harvesting tool above a ripe crop and turns a drag of that tool into one harvest
 * batch. ShowFarmGatherTool takes the tool icon and its group from the crop's farm row; the drag
 * moves then pass what lies under the tool to OnHarvest, which opens the batch and adds the crops
 * of that group. A drag batch is closed in OnHideBefore, so the end of the drag, the wait running
 * out and a press elsewhere on the field do no more than close the window. The drag item is held
 * weakly, and its presence is what tells dragging from waiting above the crop.
 */
#include "ui/windows/farming_pets_expeditions/qm_ui_window_menu_gather_tool.h"

#include "field/placement/qm_placed_object_taps.h"
#include "context/home/cd_farm.h"
#include "context/home/cd_field_object.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/util/crash_log.h"
#include "gamedata/world/farm_data.h"
#include "gamedata/world/gather_ui_type.h"
#include "network/qm_network.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request.h"
#include "requests/qm_request_harvest.h"
#include "requests/qm_tutorial_farming.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/time.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "characters/qm_camera.h"
#include "field/camera/qm_input_manager.h"
#include "field_overlay/qm_ui_field_balloon.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placement_object.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui/windows/farming_pets_expeditions/qm_farming_collision_checker.h"

using namespace Quenmar::GameData;
using Status = CDFarm::eStatus;
using Layer = QmFieldDepthChecker::eLayerKind;

RT_RECORD(QmUIWindowMenuGatherTool, QmUIWindow, RT_FIELD(ToolTweenGroup), RT_FIELD(ToolIcon),
          RT_FIELD(PacketSendWaitSeconds))
QM_UI_WINDOW_REGISTER(WindowMenuGatherTool, Farming_GatherTool, QmUIWindowMenuGatherTool)

rt::Seam<std::function<void(bool)>>& GatherToolCameraDragModeSeam() {
  // A function-local static is built on the first call, so code that installs or reads the seam
  // during start-up gets a constructed object whatever the order of static initialisation.
  static rt::Seam<std::function<void(bool)>> seam("GatherToolCameraDragMode", "");
  return seam;
}
RT_SEAM_AT_START(GatherToolCameraDragModeSeam);

namespace {

// Returns the farm row only for a crop whose farm has a positive id and the status Complete.
// Callers read null as "nothing to harvest here", which also covers a null object and one without
// context data.
const DBC_FarmData* RipeFarmRow(QmPlacementObject* object) {
  if (!object || !object->contextData()) return nullptr;
  std::shared_ptr<CDFarm> farm = object->contextData()->CurrentFarm();
  if (!farm || farm->Farm_ID() <= 0 || farm->CurrentStatus() != Status::Complete) return nullptr;
  return farm->FarmData();
}

// Does nothing until a function has been installed in the seam, so the tool works without a field
// camera.
void CameraDragMode(bool on) {
  if (const auto& mode = GatherToolCameraDragModeSeam().Get(); mode) mode(on);
}

void Report(const std::string& what) { QmCrashLog::SaveException("QmUIWindowMenuGatherTool", what, "Farming"); }

}  // namespace

QmUIWindowMenuGatherTool::QmUIWindowMenuGatherTool() {
  tapAsked_ = QmFarmTaps::GatherToolAsk().OnAsked().Connect([this](QmPlacementObject* crop) {
    if (IsPresentedAs(eQmWindowType::Farming_GatherTool)) ShowFarmGatherTool(crop);
  });
}
QmUIWindowMenuGatherTool::~QmUIWindowMenuGatherTool() = default;

void QmUIWindowMenuGatherTool::ShowFarmGatherTool(QmPlacementObject* crop) {
  // On this network kind the server constant, in milliseconds, replaces the wait: 1500 becomes 1.5
  // seconds. Otherwise the member keeps the value it has, 5 seconds by default.
  if (QmNetwork::Kind == eQmNetworkKind::Orvik)
    PacketSendWaitSeconds = static_cast<float>(QmServerConstants::Get()->FARMING_DRAG_DELAY()) / 1000.0f;
  const DBC_FarmData* row = RipeFarmRow(crop);
  if (!row) return;
  if (row->GatherUIType == Ref_GatherUIType::NONE) {
    // No tool: the tap harvests the crop alone, unless a batch is already open.
    if (QmRequest::FarmingHarvestState == eFarmingHarvestState::None) {
      QmRequestHarvest::Start_Farming_Harvest();
      QmRequestHarvest::Do_Farming_Harvest_One(crop);
      QmRequestHarvest::End_Farming_Harvest(0);
    }
    return;
  }
  if (rt::ui::UISprite* icon = ToolIcon.Get()) {
    icon->GetGameObject()->SetActive(true);
    // A tool kind without a row gives an empty sprite name, so the icon of the crop shown before
    // does not stay up.
    const DBC_GatherUIType* tool = DBC_GatherUIType::GetData(row->GatherUIType, false);
    icon->SetSpriteName(tool ? tool->IconSpriteName() : std::string());
  }
  // The group, not the tool kind, decides what this drag may harvest: two crops with different
  // tools but the same group go into one batch.
  CurrentGatherUIGroup = row->GatherUIGroup();
  ShowWindow();
  // FollowTarget reads this position, so it is set before the first placement below; otherwise the
  // tool would start above the crop shown before.
  TargetObjectWorldPos = crop->BalloonPosition();
  if (rt::GameObject* group = ToolTweenGroup.Get()) {
    group->SetActive(true);
    FollowTarget();
  }
  HarvestElapsedSeconds = 0;
}

// Keeps a field position and converts it again on each update, so the tool stays above its crop
// while the camera moves. The group's own z is kept to leave its depth in the UI unchanged.
void QmUIWindowMenuGatherTool::FollowTarget() {
  rt::GameObject* group = ToolTweenGroup.Get();
  if (!group) return;
  const rt::Vector3 ui = QmCamera::FieldPos_To_UIPos(TargetObjectWorldPos, true);
  rt::Transform* t = group->GetTransform();
  t->SetPosition({ui.x, ui.y, t->Position().z});
}

void QmUIWindowMenuGatherTool::OnUpdateUI() {
  if (!IsShowWindow()) return;
  if (!DragDropItem()) {
    FollowTarget();
    return;
  }
  // The wait counts only for a started batch that holds a crop. A drag over empty ground, or one
  // in the farming tutorial, is not ended by time.
  if (IsStartTutorialFarming() || QmRequest::FarmingHarvestState != eFarmingHarvestState::Start) return;
  if (!QmRequestHarvest::HarvestEntityList || QmRequestHarvest::HarvestEntityList->empty()) return;
  // Unscaled time keeps the wait running when the game's time scale changes. With a wait of 5, a
  // crop hit at second 0 and another at second 3 close the window just after second 8, as
  // OnHarvest sets the count back to 0.
  HarvestElapsedSeconds += rt::Time::UnscaledDeltaTime();
  if (HarvestElapsedSeconds > PacketSendWaitSeconds) CloseWindow();  // the hide stops the drag and sends
}

void QmUIWindowMenuGatherTool::OnMenuIconDragStart(QmUIFarmGatherDragDropItem* dragDropItem) {
  SetDragDropItem(dragDropItem);
  HarvestElapsedSeconds = 0;
  // The dragged copy leaves the tool group, which hides while the drag lasts.
  if (dragDropItem && MyTransform()) dragDropItem->GetTransform()->SetParent(MyTransform(), true);
  if (rt::GameObject* group = ToolTweenGroup.Get()) group->SetActive(false);
  if (rt::ui::UISprite* icon = ToolIcon.Get()) icon->GetGameObject()->SetActive(false);  // the clone is dragged
  // Switched off again in OnHideBefore, which the end of the drag, the wait and a press elsewhere
  // all reach.
  CameraDragMode(true);
}

// Returns true when a result balloon lies under the pointer, even if its crop was not harvested,
// for instance because it belongs to another tool group. OnMenuIconDragMove checks that there is
// an ObjectManager before calling this.
bool QmUIWindowMenuGatherTool::HarvestBalloonsUnderPointer() {
  ObjectManager* registry = ObjectManager::instance();
  const rt::Vector3 pointer = rt::Input::TouchCount() > 0 ? rt::Vector3{rt::Input::GetTouch(0).position.x,
                                                                         rt::Input::GetTouch(0).position.y, 0}
                                                          : rt::Input::MousePosition();
  bool anyBalloon = false;
  rt::GameObject* hit = rt::ui::UICamera::Raycast({pointer.x, pointer.y});
  // The ray may hit a child of the balloon, so the search climbs through the parents. The nearest
  // balloon ends it: one of another kind gives false, and the field below is searched instead.
  for (rt::GameObject* at = hit; at; at = at->Parent()) {
    auto* balloon = at->GetComponent<QmUIFieldBalloon>();
    if (!balloon) continue;
    if (balloon->CurrentKind() != Ref_BalloonIconType::FARMINGRESULT) break;
    anyBalloon = true;
    QmPlacementObject* crop = registry->GetFurnitureByClientKey(balloon->CurrentUniqueKey());
    const DBC_FarmData* row = RipeFarmRow(crop);
    if (row && row->GatherUIGroup() == CurrentGatherUIGroup) OnHarvest(crop);
    break;
  }
  return anyBalloon;
}

void QmUIWindowMenuGatherTool::OnMenuIconDragMove(rt::Vector2) {
  ObjectManager* registry = ObjectManager::instance();
  if (!registry) {
    Report("drag move without ObjectManager");
    return;
  }
  // A result balloon under the finger takes the move; the field below is not searched.
  if (HarvestBalloonsUnderPointer()) return;
  rt::Transform* fieldRoot = registry->GetTransform();
  QmFarmingCollisionChecker* checker = QmFarmingCollisionChecker::Ensure(fieldRoot);
  if (!checker) {
    Report("drag move without the collision checker");
    return;
  }
  checker->SetActive(true);
  // The checker follows the dragged item, not the pointer, and so the delta passed to this method
  // is not needed.
  if (QmUIFarmGatherDragDropItem* item = DragDropItem())
    checker->SetPosition(QmCamera::UIPos_To_FieldPos(item->GetTransform()->Position(), true));
  const std::vector<QmFieldObject*> under = checker->GetSelectObjectList(
      QmFieldDepthChecker::eQmRayCastKind::FarmingHarvest, {Layer::Furniture_Flat, Layer::Furniture_Floor, Layer::Furniture_Carpets});
  // All objects are checked before the first is harvested. If the third of three crops is at a
  // wrong position, this move adds none of them, while crops added by earlier moves stay in the
  // batch.
  for (QmFieldObject* object : under) {
    auto* placed = dynamic_cast<QmPlacementObject*>(object);
    if (placed && !registry->CheckPositionCorrect(placed, QmObjectType::FARMING)) {
      Report("a crop at a wrong position");
      return;
    }
  }
  for (QmFieldObject* object : under) OnHarvest(object);
}

void QmUIWindowMenuGatherTool::OnHarvest(QmFieldObject* depthChecker) {
  auto* placed = dynamic_cast<QmPlacementObject*>(depthChecker);
  if (!placed || !placed->contextData()) return;
  std::shared_ptr<CDFarm> farm = placed->contextData()->CurrentFarm();
  const DBC_FarmData* row = farm ? farm->FarmData() : nullptr;
  if (!row || row->GatherUIGroup() != CurrentGatherUIGroup) return;
  // In the tutorial no batch is started here and the wait is not reset.
  if (IsStartTutorialFarming()) {
    QmRequestHarvest::Do_Farming_Harvest_One(placed);  // handed to the tutorial's own harvest
    return;
  }
  HarvestElapsedSeconds = 0;
  QmRequestHarvest::Start_Farming_Harvest();
  QmRequestHarvest::Do_Farming_Harvest_One(placed);
}

void QmUIWindowMenuGatherTool::OnMenuIconDragEnd() {
  // Cleared before closing, so OnHideBefore does not stop a drag that has already ended and hides
  // the tool group instead.
  SetDragDropItem(nullptr);
  CloseWindow();
}

void QmUIWindowMenuGatherTool::OnHideBefore() {
  if (QmUIFarmGatherDragDropItem* item = DragDropItem()) {
    // The reference goes first: should stopping the drag call back into this window, no item is
    // left to be stopped a second time.
    SetDragDropItem(nullptr);
    item->StopDragging();
  } else if (rt::GameObject* group = ToolTweenGroup.Get()) {
    group->SetActive(false);
  }
  CameraDragMode(false);
  QmRequestHarvest::End_Farming_Harvest(0);
}

void QmUIWindowMenuGatherTool::OnInputEvent(int32_t inputEvent, const std::any& obj) {
  const auto e = static_cast<eQmInputEvent>(inputEvent);
  if (e == eQmInputEvent::OnDown_FieldDepthChecker) {
    // The pointer form of any_cast gives null when the event carries another type, where the
    // reference form would throw.
    const auto* pressed = std::any_cast<QmFieldDepthChecker*>(&obj);
    auto* placed = pressed ? dynamic_cast<QmPlacementObject*>(*pressed) : nullptr;
    const DBC_ItemData* item = placed && placed->contextData() ? placed->contextData()->ItemData() : nullptr;
    // Pressing an unripe crop or another kind of object falls through to the close below.
    if (item && item->ItemType == Ref_ItemType::PLACEITEM && item->PlaceType == Type_ItemPlaceType::PRODUCETYPE &&
        RipeFarmRow(placed)) {
      ShowFarmGatherTool(placed);  // the tool moves to the pressed crop
      return;
    }
    CloseWindow();
  } else if (e == eQmInputEvent::OnDown_Ground) {
    CloseWindow();
  }
}

void QmUIWindowMenuGatherTool::OnEnable() {
  QmUIWindow::OnEnable();
  rt::Ref<QmUIWindowMenuGatherTool> self(this);
  // The handler holds a weak reference instead of this, because input_ is a plain connection that
  // ends only when OnDisable disconnects it.
  input_ = QmInputManager::OnInputEvent().Connect([self](eQmInputEvent e, std::any obj) {
    if (QmUIWindowMenuGatherTool* w = self.Get()) w->OnInputEvent(static_cast<int32_t>(e), obj);
  });
}

void QmUIWindowMenuGatherTool::OnDisable() {
  input_.Disconnect();
  QmUIWindow::OnDisable();
}

// The registry's edit mode as the field shows it: the edit area's arrows around the attached
// object and the room grids of its surface. The edit area and the grids read the registry's edit
// state, so what drives them stands here, above all three.

#include "field/depth/qm_field_depth_checker.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_edit_area_ctrl.h"
#include "field/placement/qm_placement_object.h"
#include "field/placement/qm_room_edit_windows.h"
#include "field/placement/qm_room_grid_maker.h"
#include "gamedata/world/world_enums.h"
#include "runtime/engine/game_object.h"

using DepthOption = QmFieldDepthChecker::eSettingDepthOption;

namespace {
constexpr int32_t Lock(eQmWanderingLock l) { return static_cast<int32_t>(l); }
}  // namespace

// Turning the mode on needs two things: QmAskEditFocus agrees and an object is attached
// afterwards. If either is missing, control falls through to the two closing calls, which undo
// EditModeStart, so a refused focus does not leave the wandering lock set.
void ObjectManager::SetEditMode(const std::shared_ptr<CDInventoryItem>& item, const std::shared_ptr<CDFieldObject>& record,
                                bool on, bool callFocusEdit) {
  bool ok = true;
  if (on) {
    EditModeStart();
    ok = QmAskEditFocus(item, record, callFocusEdit);
  }
  if (on && ok && attachObject()) {
    if (EditAreaCtrl* area = EditAreaCtrl::instance()) {
      // Activation comes first because EditAreaCtrl::OnEnable moves the area to the attached
      // object. The arrows are its children and get world positions next; placed earlier, they
      // would be carried along by that move.
      area->GetGameObject()->SetActive(true);
      area->SetArrrowsPosition(attachObject()->GetPositionForArrow());
      area->SetArrowAngle(attachObject()->placeLocate, attachObject()->RealFlip());
    }
    QmFieldDepthChecker::SettingDepth(DepthOption::Field);
    EditRingAsk().Raise(true);
    if (QmRoomGridMaker* grids = QmRoomGridMaker::instance()) {
      // One grid shows at a time: a wall object gives floor off and wall on, and other kinds give
      // the reverse.
      const bool wall = attachObject()->ObjectKind == eQmFieldObjectKind::Furniture_Wall;
      grids->SetGrid_Floor(!wall);
      grids->SetGrid_Wall(wall);
    }
    SetOutlines();
    return;
  }
  // Reached for on == false as well as for a failed start. With nothing attached the first call
  // only resets selectedFurniture, and the second still releases the lock and hides grids and
  // outlines.
  ClearAttatchObject();
  EditModeComplete();
}

void ObjectManager::EditModeStart() {
  isEditMode = true;
  SetWanderingLock(Lock(eQmWanderingLock::EditMode), true);
}

void ObjectManager::EditModeComplete() {
  isEditMode = false;
  SetWanderingLock(Lock(eQmWanderingLock::EditMode), false);
  if (QmRoomGridMaker* grids = QmRoomGridMaker::instance()) {
    grids->DisableGrid_Floor();
    grids->DisableGrid_Wall();
  }
  HideOutlines();
}

// Ends the hold on the attached object but leaves isEditMode and the lock alone; EditModeComplete
// handles those. The local pointer is needed to the end, since attachObject() gives nothing once
// the handle is reset.
void ObjectManager::ClearAttatchObject() {
  if (QmPlacementObject* object = attachObject()) {
    // EditAreaCtrl::Update may have left the object at half alpha over a forbidden place, and it
    // stops touching the alpha once the object is detached.
    object->SetAlpha(1.0f);
    object->EditModeOff();
    SetattachObject(nullptr);
    QmFieldDepthChecker::SettingDepth(DepthOption::Field, {}, true);
    HideOutlines();
    if (EditAreaCtrl* area = EditAreaCtrl::instance()) area->GetGameObject()->SetActive(false);
    if (QmRoomGridMaker* grids = QmRoomGridMaker::instance()) {
      grids->SetGrid_Floor(false);
      grids->SetGrid_Wall(false);
    }
    // Out of the edit it shows as the room's view shows everything.
    object->initViewMode();
  }
  selectedFurniture = false;
}

void ObjectManager::FlipAttatchObject() {
  QmPlacementObject* object = attachObject();
  if (!object) return;
  // The flip goes first: arrow positions and RealFlip() are read from the object afterwards, so
  // they must already reflect the new side.
  object->ObjectFlip(true);
  if (EditAreaCtrl* area = EditAreaCtrl::instance()) {
    area->SetArrrowsPosition(object->GetPositionForArrow());
    area->SetArrowAngle(object->placeLocate, object->RealFlip());
  }
}

void ObjectManager::TurnEditArrows(QmPlacementObject& object) {
  if (EditAreaCtrl* area = EditAreaCtrl::instance()) area->SetArrowAngle(object.placeLocate, object.RealFlip());
}

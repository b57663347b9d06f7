/*
 * Turns the mouse or a single finger into field presses, drags and taps. Each frame Update checks
 * whether input is allowed, then the mouse or touch path works out the phase and EventControll
 * passes it to Began, Moved or Ended. Began stores the object and tile under the pointer, Moved
 * drops the object and reports the drag, and Ended compares what was stored with what is under the
 * pointer now, then clears it. Listeners hear of this through two static signals, while walking
 * and its refusal go out through a replaceable answers object.
 */
#include "field/camera/qm_input_manager.h"

#include <cmath>
#include <exception>

#include "field/field_reset_stage.h"
#include "runtime/base/global_reset.h"
#include "field/grid/constants.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/placement/object_manager.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/log.h"
#include "runtime/engine/time.h"
#include "runtime/ui/events/ui_camera.h"
#include "ui_base/framework/qm_ui_window.h"

using Kind = QmFieldDepthChecker::eLayerKind;

// Has a default implementation, so Ended can use Get without checking that anything was installed.
rt::Seam<IQmFieldTapAnswers>& FieldTapAnswersSeam() {
  static rt::Seam<IQmFieldTapAnswers> seam("IQmFieldTapAnswers", "",
                                           [] { return std::shared_ptr<IQmFieldTapAnswers>(std::make_shared<QmNoFieldTapAnswers>()); });
  return seam;
}
RT_SEAM_AT_START(FieldTapAnswersSeam);

// Has no default, so the function may be empty and Update has to test it before calling.
rt::Seam<QmFieldInputAllowed>& FieldInputAllowedSeam() {
  static rt::Seam<QmFieldInputAllowed> seam("QmFieldInputAllowed");
  return seam;
}
RT_SEAM_AT_START(FieldInputAllowedSeam);

RT_GLOBAL_RESET(kQmResetStageField, "QmInputManager", [] {
  QmInputManager::SetStopTouch(false);
  QmInputManager::OnInputEvent().DisconnectAll();
  QmInputManager::ForgetInstance();
})

QmInputManager::Event& QmInputManager::OnInputEvent() {
  static Event event;
  return event;
}

rt::Signal<void(rt::Vector2)>& QmInputManager::OnFieldDrag() {
  static rt::Signal<void(rt::Vector2)> event;
  return event;
}

void QmInputManager::Awake() {
  sInstance = this;
  SetCurrent(this);
  OnTouch = false;
  phase = eQmTouchPhase::Ended;
  lastTouchCount = 0;
  moveCheckRange = 8;
  // The drag distance comes from the UI camera's events, not from the pointer positions compared
  // in PressStep. It is zeroed at both ends of a drag so that no old movement leaks into the next
  // one.
  dragStart_ = rt::ui::UICamera::onDragStart.Connect([this](rt::GameObject*) { delta = {}; });
  drag_ = rt::ui::UICamera::onDrag.Connect([this](rt::GameObject*, rt::Vector2 d) { delta = d; });
  dragEnd_ = rt::ui::UICamera::onDragEnd.Connect([this](rt::GameObject*) { delta = {}; });
  Layer_UI = rt::LayerMask::NameToLayer("UI");
  Layer_Common = rt::LayerMask::NameToLayer("UI_Common");
  Layer_Dialog = rt::LayerMask::NameToLayer("UI_Dialog");
}

void QmInputManager::OnDestroy() {
  if (sInstance == this) sInstance = nullptr;
  // Guarded like the instance above, so a destroyed manager does not unset another that has taken
  // its place.
  if (Current() == this) SetCurrent(nullptr);
}

bool QmInputManager::IsOverUI() {
  rt::GameObject* go = rt::ui::UICamera::selectedObject.Get();
  // With nothing selected the answer is true, so the field reacts only when the pointer is known
  // to be on an object tagged as main camera or flat tile.
  return !go || !(go->CompareTag("MainCamera") || go->CompareTag("FLAT_TILE"));
}

bool QmInputManager::IsOverDialog() {
  rt::GameObject* go = rt::ui::UICamera::selectedObject.Get();
  return go && go->Layer() == rt::LayerMask::NameToLayer("UI_Dialog");
}

bool QmInputManager::IsCheckInputProcess() { return !QmUIWindow::IsBatchProcessing(); }

void QmInputManager::ClearLastTouchCount() {
  // Ends the press without raising anything and treats the fingers now down as already seen. If
  // two are down, TouchPath then ignores the one left behind until it lifts.
  OnTouch = false;
  lastTouchCount = rt::Input::TouchCount();
}

void QmInputManager::Raise(eQmInputEvent e, std::any payload) {
  // Silences this signal only; direct calls such as OnDownObject and the OnFieldDrag signal still
  // go out.
  if (sStopTouch) return;
  OnInputEvent()(e, std::move(payload));
}

void QmInputManager::Update() {
  const auto& allowed = FieldInputAllowedSeam().Get();
  // An empty function counts as allowed. While input is refused no phase advances, so a press in
  // progress stays as it was.
  if (allowed && !allowed()) return;
  if (isMobile) TouchPath();
  else MousePath();
}

void QmInputManager::PressStep(bool wentDown, rt::Vector2 pointer) {
  if (wentDown) {
    // A press refused here does not set OnTouch, so with no press already running the rest of the
    // hold is ignored as well.
    if (!IsCheckInputProcess()) return;
    OnTouch = true;
    pressStartTime_ = rt::Time::Time();
    phase = eQmTouchPhase::Began;
    lastPos = pointer;
    movedDistance = 0;
    // The frame of the press stays Began, so the pressed objects see the press begin.
    EventControll(phase, {});
    return;
  }
  if (!OnTouch) return;
  const rt::Vector2 d = pointer - lastPos;
  // Measured from the previous frame, not from where the press began. With a limit of 8, going
  // from (100, 100) to (106, 108) is 10 and counts as Moved, while (103, 104) is 5 and stays
  // Stationary, so a slow drag may never count as movement.
  movedDistance = std::sqrt(d.x * d.x + d.y * d.y);
  lastPos = pointer;
  if (movedDistance > moveCheckRange) {
    phase = eQmTouchPhase::Moved;
    EventControll(phase, delta);
  } else {
    phase = eQmTouchPhase::Stationary;
    // Drops the UI's last drag distance, so a later Moved does not send a stale one.
    delta = {};
    EventControll(phase, delta);
  }
}

void QmInputManager::MousePath() {
  const rt::Vector3 m = rt::Input::MousePosition();
  // Neither held nor released in this frame: a press whose release was never seen is closed here.
  // The phase test makes that happen once, not on each idle frame.
  if (!rt::Input::GetMouseButton(0) && !rt::Input::GetMouseButtonUp(0)) {
    if (phase != eQmTouchPhase::Ended) {
      phase = eQmTouchPhase::Ended;
      EventControll(phase, {});
      OnTouch = false;
    }
    return;
  }
  if (rt::Input::GetMouseButtonUp(0)) {
    phase = eQmTouchPhase::Ended;
    EventControll(phase, {});
    OnTouch = false;
    return;
  }
  PressStep(rt::Input::GetMouseButtonDown(0), {m.x, m.y});
}

void QmInputManager::TouchPath() {
  const int count = rt::Input::TouchCount();
  // Single-finger handling runs only with one finger down and no multi-touch before it. The finger
  // left over from a pinch would otherwise start dragging the field.
  if (lastTouchCount > 1 || count != 1) {
    if (count == 0) {
      lastTouchCount = 0;
      if (phase != eQmTouchPhase::Ended) {
        phase = eQmTouchPhase::Ended;
        EventControll(phase, {});
        OnTouch = false;
      }
    } else if (count == 1 && lastTouchCount > 1) {
      // The last finger of a multi-touch lifts in this frame: every finger is up now.
      const rt::TouchPhase last = rt::Input::GetTouch(0).phase;
      // Until that finger lifts the count stays above 1, which keeps this branch active and the
      // finger ignored.
      if (last == rt::TouchPhase::Ended || last == rt::TouchPhase::Canceled) lastTouchCount = 0;
    } else if (count >= 2) {
      // The second finger belongs to the camera's pinch: the press ends now.
      phase = eQmTouchPhase::Ended;
      // Three or more fingers are stored as 2 as well; the checks only ask whether the count was
      // above 1.
      lastTouchCount = 2;
      EventControll(phase, {});
    }
    return;
  }
  lastTouchCount = 1;
  const rt::Touch touch = rt::Input::GetTouch(0);
  if (touch.phase == rt::TouchPhase::Ended || touch.phase == rt::TouchPhase::Canceled) {
    phase = eQmTouchPhase::Ended;
    EventControll(phase, {});
    movedDistance = 0;
    OnTouch = false;
    return;
  }
  // The finger's Began phase plays the part of the mouse button going down, so both paths share
  // the same press logic.
  PressStep(touch.phase == rt::TouchPhase::Began, touch.position);
}

void QmInputManager::EventControll(eQmTouchPhase p, rt::Vector2 d) {
  // Handlers and listeners run inside this block, so a standard exception from one is logged and
  // the caller still gets to reset OnTouch.
  try {
    switch (p) {
      case eQmTouchPhase::Began: Began(); break;
      case eQmTouchPhase::Moved: Moved(d); break;
      case eQmTouchPhase::Ended: Ended(); break;
      default: break;
    }
  } catch (const std::exception& e) {
    rt::Debug::LogException(std::string("QmInputManager.EventControll: ") + e.what(), this);
    // A failed press must not leave its selection for the next one.
    if (p == eQmTouchPhase::Ended) {
      // Ended clears these on its last lines, which an exception skips.
      selectTileInfo = nullptr;
      selectDepthChecker = nullptr;
      selectDepthCheckerCanceled = false;
    }
  }
}

void QmInputManager::Began() {
  // Leaves before the tile lookup too, so a press on the UI stores neither object nor tile.
  if (IsOverUI()) {
    selectDepthChecker = nullptr;
    return;
  }
  ObjectManager* registry = ObjectManager::instance();
  if (!registry) return;  // no field registry: nothing to press
  const rt::Vector3 pos{lastPos.x, lastPos.y, 0};
  QmFieldDepthChecker* found = nullptr;
  const FieldType type = registry->CurFieldType();
  // In carpet view only attached edit objects and carpets can be hit; other furniture does not
  // block the press.
  if (registry->CurrentViewMode == ViewModeType::CARPET) {
    static const std::vector<Kind> carpet = {Kind::EditMode_AttachObject, Kind::Furniture_Carpets};
    found = QmFieldDepthChecker::ShotRayCastToDepthCheker(pos, QmFieldDepthChecker::eQmRayCastKind::Normal, carpet);
  } else if (type != FieldType::Square && type != FieldType::Association) {
    found = QmFieldDepthChecker::ShotRayCastToDepthCheker(pos, QmFieldDepthChecker::eQmRayCastKind::Normal,
                                                          QmFieldDepthChecker::sDefaultShotRayCastKinds());
  } else {
    SquareObjectDepthChecker = nullptr;
    const auto hits = QmFieldDepthChecker::ShotRayCastToDepthChekerList(
        pos, QmFieldDepthChecker::eQmRayCastKind::Normal, QmFieldDepthChecker::sSquareShotRayCastKinds());
    // The first hit is the pressed object, as in the other field types.
    if (!hits.empty()) found = hits.front();
    // With overlapping hits in the square, the first whose kind is not NoSettingChar is also
    // remembered, and that may be the pressed object itself. In an association field it stays
    // null.
    if (hits.size() >= 2 && type == FieldType::Square) {
      for (QmFieldDepthChecker* hit : hits) {
        if (hit->CurrentRoomLayerKind() != Kind::NoSettingChar) {
          SquareObjectDepthChecker = hit;
          break;
        }
      }
    }
  }
  if (found) {
    // Listeners are told before the selection is stored and before the object gets its own call.
    Raise(eQmInputEvent::OnDown_FieldDepthChecker, found);
    selectDepthChecker = found;
    found->OnDownObject();
  } else {
    selectDepthChecker = nullptr;
    Raise(eQmInputEvent::OnDown_Ground, {});
  }
  if (QmFieldTileMgr* mgr = QmFieldTileMgr::Get()) {
    // Looked up whether or not an object was hit. Ended needs both the tile and the floor
    // coordinate to decide if the release is still on the same spot.
    selectTileInfo = mgr->GetTileInfoByScreenPos(pos, selectTileCoord, selectFloorCoord, false);
  }
}

void QmInputManager::Moved(rt::Vector2 d) {
  // Dragging over ordinary UI leaves the field alone, but a selected dialog object lets the drag
  // through.
  if (IsOverUI() && !IsOverDialog()) return;
  if (QmFieldDepthChecker* selected = selectDepthChecker.Get(); selected && !Constants::IsStartTutorial) {
    // The object is released as cancelled, and the flag keeps Ended from treating the same press
    // as a ground tap. During the tutorial neither happens, yet the selection is still dropped
    // below.
    selected->OnReleaseObject(true);
    selectDepthCheckerCanceled = true;
  }
  selectDepthChecker = nullptr;
  OnFieldDrag().Raise(d);
  Raise(eQmInputEvent::OnDragMove, {});
}

void QmInputManager::Ended() {
  IsMovelastselectTileCoord = false;
  bool consumed = false;
  if (QmFieldDepthChecker* selected = selectDepthChecker.Get()) {
    lastselectTileCoord = selectTileCoord;
    if (selectTileInfo) IsMovelastselectTileCoord = selectTileInfo->IsWalkableChar();
    Raise(eQmInputEvent::OnDownUp_FieldDepthChecker, selected);
    // An object that returns true has used up the tap, so neither the ground event nor the walk
    // follows.
    consumed = selected->OnReleaseObject(false);
  }
  ObjectManager* registry = ObjectManager::instance();
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  const rt::Vector3 pos{lastPos.x, lastPos.y, 0};
  if (!consumed && selectTileInfo && !selectDepthCheckerCanceled) {
    Raise(eQmInputEvent::OnDownUp_Ground, {});
    if (registry && !registry->isEditMode && mgr) {
      TileCoord tile, floor;
      const QmFieldTileInfo* now = mgr->GetTileInfoByScreenPos(pos, tile, floor, false);
      IQmFieldTapAnswers& answers = FieldTapAnswersSeam().Get();
      // A drag that began on bare ground sets no cancel flag, so this comparison is what stops it
      // from walking the character when it ends on another tile.
      if (now == selectTileInfo && floor == selectFloorCoord && answers.HasRoomChar() && !sStopTouch) {
        const int32_t result = answers.MoveRoomChar(selectFloorCoord);
        // The result is a set of bits: the tap is followed up only if the path bit is among them,
        // and the whole value is passed on.
        if (result & IQmFieldTapAnswers::kMoveByPath) answers.FollowTap(selectFloorCoord, result);
      }
    }
  }
  // The press met neither an object nor a tile, so outside edit mode the refusal is shown at the
  // tile position worked out from the pointer.
  if (!consumed && !selectTileInfo && !selectDepthChecker && !selectDepthCheckerCanceled && !IsOverUI() && registry &&
      !registry->isEditMode && mgr) {
    FieldTapAnswersSeam().Get().ShowMoveFail(
        mgr->GetWorldPosByTileCoord(mgr->GetTileCoordByScreenPos(pos), eQmFieldZValue::Object));
  }
  // Cleared last because the branches above still read them; the next press must start with no
  // selection and no cancel flag.
  selectTileInfo = nullptr;
  selectDepthChecker = nullptr;
  selectDepthCheckerCanceled = false;
}

/*
 * Moves and zooms the field view on one transform and one sprite camera. Drags, scrolls and focus
 * requests arrive through signals connected in Awake, and Update then advances momentum, pinch,
 * follows, one zoom mode and the bounds spring in that order. Longer moves run as routines that
 * carry a token, and a routine whose token is no longer current stops without touching the view.
 * The scroll area corners limit most moves through ConstrainToBounds, whose true result also tells
 * callers to drop the drag momentum. The static PIXEL_SIZE depends on the zoom, so zoom steps
 * refresh it with UpdatePixelSize.
 */
#include "field/camera/camera_ctrl.h"

#include <algorithm>
#include <cmath>

#include "field/camera/qm_input_manager.h"
#include "field/field_reset_stage.h"
#include "field/grid/constants.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_edit_area_ctrl.h"
#include "field/placement/qm_placement_object.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/time.h"
#include "runtime/engine/transform.h"
#include "runtime/sprites/sprite_camera.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/events/ui_event_names.h"

// These statics outlive any single camera, so the sizes return to 1, zoom listeners are dropped
// and the instance is forgotten together.
RT_GLOBAL_RESET(kQmResetStageField, "CameraCtrl", [] {
  CameraCtrl::PIXEL_SIZE = 1;
  CameraCtrl::UI_PIXELSIZE = 1;
  CameraCtrl::OnZoomEvent().DisconnectAll();
  CameraCtrl::ForgetInstance();
})

rt::Signal<void()>& CameraCtrl::OnZoomEvent() {
  // A function-local static is built on first use, so listeners may connect from other static
  // initialisers whatever their order.
  static rt::Signal<void()> event;
  return event;
}

rt::sprites::SpriteCamera* CameraCtrl::tk2dCamera() const { return GetComponent<rt::sprites::SpriteCamera>(); }

// Falls back to 1 without a sprite camera, which keeps the divisions by zoom elsewhere meaningful.
float CameraCtrl::ZoomFactor() const {
  rt::sprites::SpriteCamera* cam = tk2dCamera();
  return cam ? cam->ZoomFactor() : 1.0f;
}

// Changes the sprite camera alone. PIXEL_SIZE and the drag scale stay as they were until
// UpdatePixelSize and initZoomScale run.
void CameraCtrl::SetZoomFactor(float zoom) {
  if (rt::sprites::SpriteCamera* cam = tk2dCamera()) cam->SetZoomFactor(zoom);
}

void CameraCtrl::Awake() {
  sInstance = this;
  // Both starting values must be read before init(), which overwrites the zoom and ZoomBuffer with
  // the field's own settings; init() later falls back to them when a field sets none.
  startingZoomFactor = ZoomFactor();
  creationZoomBuffer_ = ZoomBuffer;
  init();
  // The field's current camera zooms by a scroll over the edit area.
  editAreaScroll_ = EditAreaCtrl::OnScrolled().Connect([this](float delta) {
    // The connection belongs to this object, but a newer camera may have taken over sInstance; an
    // older one then ignores the signal instead of moving as well.
    if (sInstance == this) OnScroll(delta);
  });
  // ... and follows a one-finger drag over the field.
  fieldDrag_ = QmInputManager::OnFieldDrag().Connect([this](rt::Vector2 delta) {
    if (sInstance == this) OnDragCamera(delta);
  });
  // ... and glides to a tapped farm.
  objectFocus_ = QmPlacementObject::OnCameraFocus().Connect([this](rt::Transform* target, float seconds) {
    if (sInstance == this) MoveTweenToTarget(target, seconds);
  });
}

void CameraCtrl::OnDestroy() {
  // A newer camera may already have registered itself, and its registration must survive the end
  // of this one.
  if (sInstance == this) sInstance = nullptr;
}

void CameraCtrl::OnEnable() { UpdatePixelSize(); }

// Puts the camera into its starting state for the current field: position, zoom, limits, then all
// running modes off. It also runs on a resume that finds no saved view.
void CameraCtrl::init() {
  onPause = false;
  GetTransform()->SetPosition(startingPosition);
  rt::sprites::SpriteCamera* cam = tk2dCamera();
  MainCamera = cam ? cam->ScreenCamera() : GetComponent<rt::Camera>();
  UpdatePixelSize();
  float zoom = ZoomFactor();
  if (QmFieldTileMgr* mgr = QmFieldTileMgr::Get()) {
    zoom = mgr->Field_Zoomfactor > 0 ? mgr->Field_Zoomfactor : startingZoomFactor;
    // A limit of (0, 0) counts as unset and leaves the present range in place, while an unset
    // buffer goes back to the value kept from Awake, so one field's buffer does not leak into the
    // next.
    if (mgr->Field_ZoomLimit.x != 0 || mgr->Field_ZoomLimit.y != 0) m_ConvertZoomFactor = mgr->Field_ZoomLimit;
    ZoomBuffer = (mgr->Field_ZoomBuffer.x != 0 || mgr->Field_ZoomBuffer.y != 0) ? mgr->Field_ZoomBuffer : creationZoomBuffer_;
    m_ScrollAreaLeftTop = mgr->mScrollAreaLeftTop;
    m_ScrollAreaRightBottom = mgr->mScrollAreaRightBottom;
  } else if (startingZoomFactor > 0) {
    zoom = startingZoomFactor;
  }
  SetZoomFactor(zoom);
  initZoomScale();
  const int w = MainCamera ? MainCamera->PixelWidth() : rt::Screen::Width();
  const int h = MainCamera ? MainCamera->PixelHeight() : rt::Screen::Height();
  // Taken after the zoom and its scale are set, because Reset, RollBackZoom and the capture
  // fallback return to exactly this view.
  OriginCamProperty = QmCameraProperty{ZoomFactor(), m_ZoomScale, m_ZoomVector, GetTransform()->LocalPosition()};
  // Average of the width and height ratios against 800 by 1280. A 1600 by 2560 screen gives (2 +
  // 2) * 0.5 = 2, which halves the drag scale in MoveDelta and doubles the zoom step in OnZoom.
  screenComparePercent = (static_cast<float>(w) / 800.0f + static_cast<float>(h) / 1280.0f) * 0.5f;
  startRollbackBuffer = false;
  springRunning = false;
  m_Momentum = {};
  isStartFollow = false;
  isStartAutoZoomIn = false;
  isRollBackCameraStarted = false;
  startZoomMax_EditSkin = false;
  startRollBackZoom = false;
  autoZoomOrigin_.reset();
  // A delayed AutoZoomRollBack still waiting sees a different token and ends, so it cannot restore
  // a view from before this initialisation.
  ++autoZoomToken_;
  ClearFarmGatherToolCameraLookPos();
  // Pointer events that hit no widget come to the field camera.
  rt::ui::UICamera::fallThrough = GetGameObject();
}

void CameraCtrl::UpdatePixelSize() {
  if (rt::sprites::SpriteCamera* cam = tk2dCamera()) PIXEL_SIZE = cam->WorldSizePerPixel();
}

// The drag scale is the inverse of the zoom: at zoom 2 it is 0.5, so the same finger movement
// shifts the view half as far.
void CameraCtrl::initZoomScale() {
  const float zoom = ZoomFactor();
  m_ZoomScale = zoom > 0 ? 1.0f / zoom : 1.0f;
  m_ZoomVector = {m_ZoomScale, m_ZoomScale};
}

// Adds up one damping step per millisecond in closed form, so the glide hardly depends on the
// frame rate. With strength 9 and dt 0.016, f is 0.991, n is 16 and fn about 0.865: the momentum
// keeps 86.5% and the returned step is about 0.89 times the old momentum. Strength must lie above
// 0 and below 1000, or the logarithm gives zero or is undefined.
rt::Vector2 CameraCtrl::SpringDampen(rt::Vector2& momentum, float strength, float dt) {
  // Caps a long frame at one second, so a stall does not turn into more than 1000 damping steps at
  // once.
  dt = std::min(dt, 1.0f);
  const float f = 1.0f - 0.001f * strength;
  const int n = static_cast<int>(std::lround(dt * 1000.0f));
  const float fn = std::pow(f, static_cast<float>(n));
  const rt::Vector2 step = momentum * ((fn - 1.0f) / std::log(f)) * 0.06f;
  momentum = momentum * fn;
  return step;
}

void CameraCtrl::Update() {
  if (onPause) return;
  const float dt = rt::Time::UnscaledDeltaTime();
  if (m_Momentum.Magnitude() > 0.01f) {
    // The bounds are tested before the glide step. A correction uses up this frame and ends the
    // glide, otherwise the momentum would keep pushing against the edge.
    if (ConstrainToBounds(true, 13)) {
      m_Momentum = {};
    } else {
      const rt::Vector2 step = SpringDampen(m_Momentum, 9, dt);
      GetTransform()->SetLocalPosition(GetTransform()->LocalPosition() + rt::Vector3{step.x, step.y, 0});
    }
  }
  CheckPinchZoom();
  CheckCameraFollowObject();
  CheckFollowTarget(dt);
  // One zoom mode a frame; the area fit comes first.
  if (isStartAutoZoomIn) {
    StepAutoZoom(dt);
  } else if (!(isStartFocusConer && hasTargetCorners) && StepSkinZoom(dt)) {
    // The skin zoom held the crafting roll-back back this frame.
  } else {
    // Reached when a crafting close-up is running, which takes precedence over the skin zoom, or
    // when StepSkinZoom had nothing to do and returned false.
    StepCraftFocus(dt);
  }
  if (springRunning) {
    // The soft bounds spring: eases toward its target in real time.
    rt::Vector3 p = GetTransform()->Position();
    // The exponential form covers the same share of the distance per unit of time at any frame
    // rate. With strength 13 and dt 0.016, k is about 0.19. It stays below 1, so the spring cannot
    // overshoot.
    const float k = 1.0f - std::exp(-springStrength * dt);
    p = p + (springTarget - p) * k;
    GetTransform()->SetPosition(p);
    const rt::Vector3 rest = springTarget - p;
    // The squared distance is compared, so the spring stops within 0.0001 units of its target.
    if (rt::Vector3::Dot(rest, rest) < 1e-8f) springRunning = false;
  }
  // This step uses scaled time, unlike the moves above, so a time scale of zero holds the zoom
  // where it is.
  if (startRollbackBuffer) RollbackBuffer(rt::Time::DeltaTime());
}

void CameraCtrl::OnDragCamera(rt::Vector2 delta) {
  if (Constants::TUTO_LOCK_CAMERADRAG) return;
  springRunning = false;
  // A drag takes the camera back from any tween or follow.
  ++tweenToken_;
  // A tween stopped by its token leaves this flag alone, so whoever cancels it has to clear the
  // flag here.
  onTweenToTarget = false;
  startFollowTarget = false;
  followTarget = nullptr;
  ClearFarmGatherToolCameraLookPos();
  // While an attached object is held, the finger moves the object instead of the view.
  ObjectManager* registry = ObjectManager::instance();
  if (registry && registry->isEditMode && registry->attachObject() && registry->selectedFurniture) {
    registry->OnDrag(delta.x, delta.y);
    return;
  }
  MoveDelta(delta);
}

// Turns a finger movement in pixels into a camera movement in world units. Returns true only when
// the view moved and no bounds correction was applied.
bool CameraCtrl::MoveDelta(rt::Vector2 delta) {
  initZoomScale();
  if (QmFieldTileMgr* mgr = QmFieldTileMgr::Get()) {
    m_ScrollAreaLeftTop = mgr->mScrollAreaLeftTop;
    m_ScrollAreaRightBottom = mgr->mScrollAreaRightBottom;
  }
  const float scale = PIXEL_SIZE * (MoveSpeed * 0.1f / screenComparePercent);
  // The signs are reversed because the camera moves against the finger, which makes the field
  // appear to move with it.
  const rt::Vector2 v{delta.x * scale * -m_ZoomVector.x, delta.y * scale * -m_ZoomVector.y};
  if (v.x == 0 && v.y == 0) return false;
  GetTransform()->SetLocalPosition(GetTransform()->LocalPosition() + rt::Vector3{v.x, v.y, 0});
  const rt::Vector2 target = m_Momentum + v * (momentumAmount * 0.01f);
  // Blends 67% of the way to the new target, so the momentum follows recent movement without
  // jumping on a single uneven delta.
  m_Momentum = m_Momentum + (target - m_Momentum) * 0.67f;
  // With MomentumAndSpring the drag may pass the edge here; the bounds are then applied by the
  // momentum step in Update.
  if (dragEffect != DragEffect::MomentumAndSpring && ConstrainToBounds(true, 13)) {
    m_Momentum = {};
    return false;
  }
  return true;
}

// Skin editing is tested before capture, so it wins when both flags are set. Only the normal range
// carries a lower buffer, the margin a pinch may pass before RollbackBuffer eases it back.
rt::Vector2 CameraCtrl::ZoomRange(float& lowBuffer) const {
  if (isSkinEditing) {
    lowBuffer = 0;
    return m_ConvertZoomFactor_Skin;
  }
  if (isCaptureMode) {
    lowBuffer = 0;
    return m_ConvertZoomFactor_Capture;
  }
  lowBuffer = ZoomBuffer.x;
  return m_ConvertZoomFactor;
}

void CameraCtrl::OnZoom(float delta) {
  // Listeners are told of the attempt before the zoom changes, and also when the clamp leaves it
  // unchanged.
  OnZoomEvent()();
  const float step = m_ZoomSpeed * 0.1f * screenComparePercent * delta;
  float lowBuffer = 0;
  const rt::Vector2 range = ZoomRange(lowBuffer);
  // The floor of 0.125 keeps a wide buffer from pushing the zoom to zero or below: a range start
  // of 0.5 with buffer 0.1 gives 0.4, while 0.2 with buffer 0.1 gives 0.125.
  const float low = (isSkinEditing || isCaptureMode) ? range.x : std::max(range.x - lowBuffer, 0.125f);
  const float high = range.y + ZoomBuffer.y;
  const float zoom = std::clamp(ZoomFactor() + step, low, high);
  if (zoom != ZoomFactor()) {
    SetZoomFactor(zoom);
    UpdatePixelSize();
  }
  if (!isSkinEditing && !isCaptureMode) OnZoomSpringMode = ZoomFactor() < m_ConvertZoomFactor.x;
  // Zooming out widens the view and can uncover space beyond the scroll area, so the bounds are
  // applied again after the zoom.
  if (dragEffect != DragEffect::None && ConstrainToBounds(true, 13)) m_Momentum = {};
}

void CameraCtrl::OnScroll(float delta) {
  if (Constants::IsStartTutorial || !IsActiveAndEnabled()) return;
  OnZoom(scrollWheelFactor * delta);
}

bool CameraCtrl::HandlesMessage(std::string_view name) const {
  return name == rt::ui::UIEvent::OnScroll || Component::HandlesMessage(name);
}

bool CameraCtrl::OnMessage(std::string_view name, const std::any& arg) {
  if (name == rt::ui::UIEvent::OnScroll) {
    // The pointer form of any_cast yields null for another payload type, so such a message is
    // consumed without zooming.
    if (const float* delta = std::any_cast<float>(&arg)) OnScroll(*delta);
    return true;
  }
  return Component::OnMessage(name, arg);
}

void CameraCtrl::CheckPinchZoom() {
  if (Constants::IsStartTutorial) return;
  // Fingers lifting in this frame no longer pinch.
  int count = 0;
  for (const rt::Touch& t : rt::Input::Touches())
    if (t.phase != rt::TouchPhase::Ended && t.phase != rt::TouchPhase::Canceled) ++count;
  if (rt::Input::MouseScrollDelta().y != 0) {
    // The wheel zooms through OnScroll; its overshoot springs back once it stops turning.
    nowZooming = true;
    startRollbackBuffer = false;
  } else if (lastTouchCount == 2 && count == 2 && !QmInputManager::IsOverUI()) {
    const rt::Touch a = rt::Input::GetTouch(0);
    const rt::Touch b = rt::Input::GetTouch(1);
    const rt::Vector2 a0 = a.position - a.deltaPosition;
    const rt::Vector2 b0 = b.position - b.deltaPosition;
    // The earlier positions are rebuilt from this frame's deltas, so no finger positions need
    // storing. Fingers 200 pixels apart before and 300 now give 100 * 0.0005 = 0.05, and a
    // positive value zooms in.
    const float now = (a.position - b.position).Magnitude();
    const float before = (a0 - b0).Magnitude();
    nowZooming = true;
    startRollbackBuffer = false;
    ClearFarmGatherToolCameraLookPos();
    OnZoom((now - before) * 0.0005f);
  } else if (lastTouchCount != 1 && count == 2 && !QmInputManager::IsOverUI()) {
    // The second finger has just joined: the pinch starts with the next frame's movement.
    nowZooming = true;
    startRollbackBuffer = false;
    ClearFarmGatherToolCameraLookPos();
  } else {
    EndOfZoomCheck();
  }
  lastTouchCount = count;
}

// Acts once, on the first frame after a zoom gesture. Skin editing skips the roll-back, since
// RollbackBuffer would pull the view into the normal range.
void CameraCtrl::EndOfZoomCheck() {
  if (!nowZooming) return;
  nowZooming = false;
  if (!isSkinEditing) startRollbackBuffer = true;
}

void CameraCtrl::RollbackBuffer(float dt) {
  const float zoom = ZoomFactor();
  const rt::Vector2 range = m_ConvertZoomFactor;
  if (zoom < range.x) {
    // Moves a share of the remaining distance, capped at 1 so a slow frame lands on the limit
    // instead of beyond it. From 0.4 toward 0.5 with a share of 0.2 the zoom becomes 0.42.
    SetZoomFactor(zoom + (range.x - zoom) * std::min(dt * ZoomSpeed_Buffer_Out, 1.0f));
  } else if (zoom > range.y) {
    SetZoomFactor(zoom + (range.y - zoom) * std::min(dt * ZoomSpeed_Buffer_In, 1.0f));
  } else {
    startRollbackBuffer = false;
  }
  UpdatePixelSize();
}

// Returns true when a correction was needed, whether applied at once or handed to the spring.
// Without both corner markers there is no limit and the result is false. springPower matters only
// for the spring, which Update advances.
bool CameraCtrl::ConstrainToBounds(bool immediate, float springPower) {
  rt::Transform* lt = m_ScrollAreaLeftTop.Get();
  rt::Transform* rb = m_ScrollAreaRightBottom.Get();
  if (!lt || !rb) return false;
  const rt::Vector3 offset = CalculateConstrainOffset(lt->Position(), rb->Position());
  // Screen-to-world round trips leave rounding noise; that is no correction.
  if (std::fabs(offset.x) < 1e-4f && std::fabs(offset.y) < 1e-4f) return false;
  if (immediate) {
    GetTransform()->SetLocalPosition(GetTransform()->LocalPosition() - offset);
  } else {
    springTarget = GetTransform()->Position() - offset;
    springStrength = springPower;
    springRunning = true;
  }
  return true;
}

// Gives the distance the camera is out of place; callers subtract it from the position. Without a
// camera it is zero, which reads as being inside the bounds.
rt::Vector3 CameraCtrl::CalculateConstrainOffset(rt::Vector3 r1, rt::Vector3 r2) const {
  rt::Camera* cam = MainCamera ? MainCamera : rt::Camera::Main();
  if (!cam) return {};
  const rt::Rect vp = cam->GetRect();
  const float w = static_cast<float>(rt::Screen::Width());
  const float h = static_cast<float>(rt::Screen::Height());
  rt::Vector3 a1 = cam->ScreenToWorldPoint({vp.XMin() * w, vp.YMax() * h, 0});
  rt::Vector3 a2 = cam->ScreenToWorldPoint({vp.XMax() * w, vp.YMin() * h, 0});
  auto axis = [](float r1v, float r2v, float a1v, float a2v) {
    // On x this widens the view edges when the area is larger, so the two tests keep the view
    // inside the area; otherwise they keep the area inside the view. Area -10 to 10 and view -12
    // to -7 give d = 15 and edges -27 and 8. The right test yields -2, and subtracting it moves
    // the view to -10 to -5. On y both differences are negative, so the widening happens when the
    // area is the smaller one.
    if (r2v - r1v > a2v - a1v) {
      const float d = (r2v - r1v) - (a2v - a1v);
      a1v -= d;
      a2v += d;
    }
    float o = 0;
    if (r1v < a1v) o += a1v - r1v;
    if (r2v > a2v) o -= r2v - a2v;
    return o;
  };
  // The corners come top-left first on both sides, so one rule serves both axes.
  return {axis(r1.x, r2.x, a1.x, a2.x), axis(r1.y, r2.y, a1.y, a2.y), 0};
}

void CameraCtrl::SetOffset(rt::Vector3 offset) {
  GetTransform()->SetLocalPosition(GetTransform()->LocalPosition() + offset);
}

// Holds only while nothing replaces it: MoveDelta and CheckCameraFollowObject copy the tile
// manager's corners over these whenever a manager exists.
void CameraCtrl::SetScrollLimitPoint(rt::Transform* leftTop, rt::Transform* rightBottom) {
  m_ScrollAreaLeftTop = leftTop;
  m_ScrollAreaRightBottom = rightBottom;
}

// Restores just the scale used for drags. Zoom and position stay, and nothing happens before init
// has stored a view.
void CameraCtrl::Reset() {
  if (!OriginCamProperty) return;
  m_ZoomScale = OriginCamProperty->ZoomScale;
  m_ZoomVector = OriginCamProperty->ZoomVector;
}

bool CameraCtrl::IsContainCameraBound(rt::Vector3 pos) const {
  rt::Camera* cam = MainCamera ? MainCamera : rt::Camera::Main();
  if (!cam) return false;
  const rt::Vector3 s = cam->WorldToScreenPoint(pos);
  // The z test rejects points behind the camera, which could otherwise project to coordinates
  // inside the screen.
  return s.z >= 0 && s.x >= 0 && s.x <= static_cast<float>(cam->PixelWidth()) && s.y >= 0 &&
         s.y <= static_cast<float>(cam->PixelHeight());
}

void CameraCtrl::ConvertWorldToUI(rt::Transform* target, rt::Vector3 destination, rt::Vector2 offset) {
  if (!target) return;
  rt::Camera* from = rt::Camera::FindCameraForLayer(target->GetGameObject()->Layer());
  rt::Camera* to = rt::Camera::FindCameraForLayer(GetGameObject()->Layer());
  if (!from || !to) return;
  // Viewport coordinates are the common ground between the two cameras: the point is projected by
  // the camera of the target's layer and placed again by the camera of this object's layer. The
  // offset is added afterwards, in world units of the second camera.
  const rt::Vector3 viewport = from->WorldToViewportPoint(destination);
  rt::Vector3 world = to->ViewportToWorldPoint(viewport);
  world.x += offset.x;
  world.y += offset.y;
  world.z = 0;
  target->SetPosition(world);
}

void CameraCtrl::OnApplicationPause(bool paused) {
  if (paused) {
    onPause = true;
    LastCamProperty = QmCameraProperty{ZoomFactor(), m_ZoomScale, m_ZoomVector, GetTransform()->Position()};
    return;
  }
  onPause = false;
  // A resume without an earlier pause has no view to restore, so the camera starts afresh.
  if (!LastCamProperty) {
    init();
    return;
  }
  GetTransform()->SetPosition(LastCamProperty->CamPosition);
  SetZoomFactor(LastCamProperty->Zoomfactor);
  m_ZoomScale = LastCamProperty->ZoomScale;
  m_ZoomVector = LastCamProperty->ZoomVector;
  UpdatePixelSize();
}

// ---- Follow, focus and capture

bool CameraCtrl::IsOutsideBounds() const {
  // The same tolerance as in ConstrainToBounds, but only a question: the camera does not move.
  rt::Transform* lt = m_ScrollAreaLeftTop.Get();
  rt::Transform* rb = m_ScrollAreaRightBottom.Get();
  if (!lt || !rb) return false;
  const rt::Vector3 offset = CalculateConstrainOffset(lt->Position(), rb->Position());
  return std::fabs(offset.x) >= 1e-4f || std::fabs(offset.y) >= 1e-4f;
}

// Needs camPos and objPos in screen pixels, set by the caller just before. Separate start and stop
// distances keep the follow from flickering: on a 1000 pixel wide screen with ranges of 60 and 20,
// it starts beyond 300 pixels sideways and stops within 100 pixels. The stop range has to be the
// smaller, or a follow would end in the call that starts it.
bool CameraCtrl::EdgeFollowWanted() {
  const float halfW = static_cast<float>(rt::Screen::Width()) * 0.5f;
  const float halfH = static_cast<float>(rt::Screen::Height()) * 0.5f;
  if (std::fabs(camPos.x - objPos.x) > halfW * static_cast<float>(followStartRangeX) * 0.01f ||
      std::fabs(camPos.y - objPos.y) > halfH * static_cast<float>(followStartRangeY) * 0.01f) {
    isStartFollow = true;
  } else if (!isStartFollow) {
    return false;
  }
  const float d = rt::Vector2{camPos.x - objPos.x, camPos.y - objPos.y}.Magnitude();
  if (d < halfW * static_cast<float>(followStopRangePX) * 0.01f) {
    isStartFollow = false;
    return false;
  }
  return true;
}

void CameraCtrl::CheckCameraFollowObject() {
  if (Constants::IsStartTutorial) return;
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  rt::Camera* cam = MainCamera ? MainCamera : rt::Camera::Main();
  if (!mgr || !cam) return;
  // Refreshed on each pass because the manager's corners can change between fields while this
  // camera stays alive.
  m_ScrollAreaLeftTop = mgr->mScrollAreaLeftTop;
  m_ScrollAreaRightBottom = mgr->mScrollAreaRightBottom;
  if (!followCam) followCam.emplace();
  ObjectManager* registry = ObjectManager::instance();
  QmPlacementObject* held = registry ? registry->attachObject() : nullptr;
  if (held && !isStartAutoZoomIn && !IsFarmGatherToolTargetPos) {
    const rt::Vector3 centre = held->GetColliderCenter();
    camPos = cam->WorldToScreenPoint(GetTransform()->Position());
    objPos = cam->WorldToScreenPoint(centre);
    if (IsOutsideBounds()) {
      // At a side bound the view follows only away from it.
      const float x = GetTransform()->Position().x;
      const float dL = std::fabs(x - m_ScrollAreaLeftTop->Position().x);
      const float dR = std::fabs(x - m_ScrollAreaRightBottom->Position().x);
      // The nearer marker tells which side the view is at; at the left one, only an object to the
      // right of the view centre may pull it.
      const bool away = (dL < dR && objPos.x > camPos.x) || (dL > dR && objPos.x < camPos.x);
      if (!away) {
        isStartFollow = false;
        return;
      }
    }
    if (!EdgeFollowWanted()) return;
    followCam->StartFollow(centre, *GetTransform(), followSpeed, mOffset);
    // held came from registry, so registry cannot be null here. The arrows are placed again
    // because the follow step has just run.
    if (EditAreaCtrl* area = EditAreaCtrl::instance(); area && !registry->selectedFurniture)
      area->SetArrrowsPosition(held->GetPositionForArrow());
    return;
  }
  if (!IsFarmGatherToolDragMode || isStartAutoZoomIn) return;
  const rt::Vector3 pointer = rt::Input::MousePosition();
  const rt::Vector3 w = cam->ScreenToWorldPoint({pointer.x, pointer.y, 0});
  camPos = cam->WorldToScreenPoint(GetTransform()->Position());
  objPos = {pointer.x, pointer.y, 0};
  // The tool follow corrects the view before moving it, and a correction ends the follow for this
  // frame so the two do not pull against each other.
  if (ConstrainToBounds(true, 13)) {
    isStartFollow = false;
    return;
  }
  if (!EdgeFollowWanted()) return;
  followCam->StartFollow(w, *GetTransform(), followSpeed, mOffset);
}

void CameraCtrl::SetFarmGatherToolDragMode(bool on) {
  // A follow the tool started does not carry over into the next edge follow.
  if (IsFarmGatherToolDragMode && !on) isStartFollow = false;
  IsFarmGatherToolDragMode = on;
  ClearFarmGatherToolCameraLookPos();
}

void CameraCtrl::SetFarmGatherToolCameraLookPos(rt::Vector3 adjust, float speed) {
  ClearFarmGatherToolCameraLookPos();
  // The target is fixed now, relative to the present position. The new token leaves this routine
  // as the only look move allowed to continue.
  StartRoutine(LookMove(rt::Ref<CameraCtrl>(this), GetTransform()->Position() + adjust, speed, ++lookToken_));
}

void CameraCtrl::ClearFarmGatherToolCameraLookPos() {
  // Only the count changes; a running LookMove notices on its next pass and leaves the flag to
  // whoever raised the token.
  ++lookToken_;
  IsFarmGatherToolTargetPos = false;
}

// Eases toward the target while IsFarmGatherToolTargetPos holds back the held-object and target
// follows. self and the token are tested again after each wait, because the camera may be
// destroyed or the move replaced in between.
rt::Routine CameraCtrl::LookMove(rt::Ref<CameraCtrl> self, rt::Vector3 target, float speed, int token) {
  if (!self) co_return;
  self->IsFarmGatherToolTargetPos = true;
  while (self && self->lookToken_ == token) {
    const rt::Vector3 p = self->GetTransform()->Position();
    if (std::fabs(target.x - p.x) <= 0.001f && std::fabs(target.y - p.y) <= 0.001f) break;
    self->GetTransform()->SetPosition(rt::Vector3::Lerp(p, target, rt::Time::UnscaledDeltaTime() * speed));
    rt::NextFrame next;
    co_await next;
  }
  if (!self || self->lookToken_ != token) co_return;
  // The flag stays up for one more frame after arrival, so the follows resume only after the view
  // has settled.
  rt::NextFrame last;
  co_await last;
  if (self && self->lookToken_ == token) self->IsFarmGatherToolTargetPos = false;
}

void CameraCtrl::CheckFollowTarget(float dt) {
  rt::Transform* target = followTarget.Get();
  if (!startFollowTarget || !target || IsFarmGatherToolTargetPos) return;
  // One follow step toward the target, kept inside the bounds.
  if (!followCam) followCam.emplace();
  followCam->StartFollow(target->Position(), *GetTransform(), followTargetSpeed, mOffset);
  ConstrainToBounds(true, 13);
  // Zero means no view is stored, so later steps keep the first one. StepCraftFocus sets it back
  // to zero when its roll-back ends.
  if (originZoomFactor == 0) {
    originZoomFactor = ZoomFactor();
    originScale = m_ZoomScale;
    originPosition = GetTransform()->Position();
  }
  // Zooms in by one factor unit per second up to the follow maximum. Taking the smaller value as
  // lower bound keeps the clamp limits in order: a range start of 1 with a maximum of 0.8 holds
  // the zoom at 0.8.
  const float zoom = std::clamp(ZoomFactor() + dt, std::min(m_ConvertZoomFactor.x, followTargetZoomfactorMax),
                                followTargetZoomfactorMax);
  if (zoom == ZoomFactor()) {
    m_Momentum = {};
  } else {
    SetZoomFactor(zoom);
    UpdatePixelSize();
  }
}

// Follows the target for one second, after which CancelFocusLater ends it. When
// followFocusTargetZoomfactorMax is 0 the current zoom becomes the cap, so the view moves without
// zooming in.
void CameraCtrl::FocusTarget(rt::Transform* target) {
  ++focusToken_;
  OrignfollowTargetZoomfactorMax = followTargetZoomfactorMax;
  followTargetZoomfactorMax = followFocusTargetZoomfactorMax != 0 ? followFocusTargetZoomfactorMax : ZoomFactor();
  startFollowTarget = true;
  followTarget = target;
  StartRoutine(CancelFocusLater(rt::Ref<CameraCtrl>(this), focusToken_));
}

rt::Routine CameraCtrl::CancelFocusLater(rt::Ref<CameraCtrl> self, int token) {
  rt::WaitForSeconds wait{1.0f};
  co_await wait;
  // A later focus or an explicit cancel has raised the token, and this older timer must not cut
  // the newer focus short.
  if (self && self->focusToken_ == token) self->CancelFocusTarget();
}

void CameraCtrl::CancelFocusTarget() {
  ++focusToken_;
  startFollowTarget = false;
  followTargetZoomfactorMax = OrignfollowTargetZoomfactorMax;
}

void CameraCtrl::FocusTargetInstant(rt::Transform* target, float zoomfactor) {
  if (!target) return;
  if (QmFieldTileMgr* mgr = QmFieldTileMgr::Get()) {
    m_ScrollAreaLeftTop = mgr->mScrollAreaLeftTop;
    m_ScrollAreaRightBottom = mgr->mScrollAreaRightBottom;
  }
  // The zoom is set before the move because the bounds test depends on how much the view shows.
  // Zero or less keeps the current zoom.
  if (zoomfactor > 0) {
    SetZoomFactor(zoomfactor);
    UpdatePixelSize();
  }
  const rt::Vector3 p = GetTransform()->Position();
  GetTransform()->SetPosition({target->Position().x, target->Position().y, p.z});
  ConstrainToBounds(true, 13);
}

void CameraCtrl::MoveTweenToTarget(rt::Transform* target, float moveTime) {
  if (Constants::IsStartTutorial || !target) return;
  onTweenToTarget = true;
  const rt::Vector3 p = GetTransform()->Position();
  // The destination is read once, so a target that moves afterwards is not tracked. Keeping the
  // camera's own z preserves its depth, and raising the token replaces any tween in progress.
  StartRoutine(TweenTo(rt::Ref<CameraCtrl>(this), {target->Position().x, target->Position().y, p.z}, moveTime, ++tweenToken_));
}

rt::Routine CameraCtrl::TweenTo(rt::Ref<CameraCtrl> self, rt::Vector3 to, float seconds, int token) {
  if (!self) co_return;
  const rt::Vector3 from = self->GetTransform()->Position();
  float t = 0;
  while (self && self->tweenToken_ == token) {
    t += rt::Time::DeltaTime();
    // Zero or negative seconds finish on the first pass, without a division by zero.
    const float u = seconds > 0 ? std::min(1.0f, t / seconds) : 1.0f;
    const float eased = 1 - (1 - u) * (1 - u);  // ease-out quadratic
    // Each position is computed from the start point, not the previous frame, so bounds
    // corrections do not add up. Halfway through, u = 0.5 gives 1 - 0.25 = 0.75 of the distance.
    self->GetTransform()->SetPosition(from + (to - from) * eased);
    self->ConstrainToBounds(true, 13);
    if (u >= 1) {
      self->onTweenToTarget = false;
      co_return;
    }
    rt::NextFrame next;
    co_await next;
  }
}

void CameraCtrl::SetCameraZoomMax(ZoomMaxType type) {
  if (type == ZoomMaxType::CAPTURE) {
    // The view is stored before the jump so that RollBackCaputure can return to it.
    tempProp_Capture = QmCameraProperty{ZoomFactor(), m_ZoomScale, m_ZoomVector, GetTransform()->Position()};
    GetTransform()->SetPosition(Position_Capture);
    SetZoomFactor(ZoomFactor_Capture);
    UpdatePixelSize();
    return;
  }
  GetTransform()->SetLocalPosition({0, 4.7f, -100});
  // A pinch roll-back left running would work against the zoom-out that StepSkinZoom performs from
  // here on.
  nowZooming = false;
  startRollbackBuffer = false;
  isSkinEditing = true;
  startRollBackZoom = false;
  startZoomMax_EditSkin = true;
}

void CameraCtrl::RollBackZoom() {
  isSkinEditing = false;
  startZoomMax_EditSkin = false;
  if (!OriginCamProperty || OriginCamProperty->Zoomfactor <= 0) return;
  onTweenToTarget = true;
  // Position and zoom return separately: this tween moves the camera while StepSkinZoom restores
  // the zoom. FocusSpeed acts as a duration here, so 50 means half a second.
  StartRoutine(TweenTo(rt::Ref<CameraCtrl>(this), OriginCamProperty->CamPosition, FocusSpeed * 0.01f, ++tweenToken_));
  startRollBackZoom = true;
}

void CameraCtrl::RollBackCaputure() {
  const std::optional<QmCameraProperty> prop = tempProp_Capture ? tempProp_Capture : OriginCamProperty;
  // The stored view serves one roll-back; another call without a new capture falls back to the
  // view from init.
  tempProp_Capture.reset();
  if (!prop) return;
  SetZoomFactor(prop->Zoomfactor);
  m_ZoomScale = prop->ZoomScale;
  m_ZoomVector = prop->ZoomVector;
  GetTransform()->SetLocalPosition(prop->CamPosition);
  UpdatePixelSize();
}

// ---- Crafting close-up

namespace {
// Returns the target itself once it is within one step, which is why callers can test for arrival
// with ==. From 1.0 to 1.25 in steps of 0.1 it gives 1.1, 1.2 and then 1.25.
float MoveTowards(float from, float to, float step) {
  if (std::fabs(to - from) <= step) return to;
  return from + (to > from ? step : -step);
}
}  // namespace

bool CameraCtrl::FocusMoveByCorners(rt::Transform* target, const std::array<rt::Vector3, 4>& corners) {
  if (!target) {
    isStartFocusConer = false;
    return false;
  }
  // Follow mode with no target makes CheckFollowTarget return at once, so an earlier follow cannot
  // pull against the close-up.
  startFollowTarget = true;
  followTarget = nullptr;
  // The small floors prevent a division by zero for corners of no width or a zero zoom. At zoom 2,
  // corners 4 wide give w = 2, and a visible width of 5 makes the close-up zoom 2.5.
  const float w = std::max(0.00001f, std::fabs(corners[2].x - corners[0].x)) / std::max(0.00001f, ZoomFactor());
  rt::sprites::SpriteCamera* cam = tk2dCamera();
  const float screenWidth = cam ? cam->ScreenExtents().width : static_cast<float>(rt::Screen::Width());
  if (w > 0) FocusZoomfactor = screenWidth / w;
  // A close-up already in effect (the list shown again over its object) keeps the view from
  // before the first one, so the roll-back returns there.
  if (!hasTargetCorners) {
    originZoomFactor = ZoomFactor();
    originScale = m_ZoomScale;
    originPosition = GetTransform()->Position();
  }
  TargetCorners = corners;
  hasTargetCorners = true;
  isStartFocusConer = true;
  startRollBackZoom_Craft = false;
  // Corners 1 and 3 must be diagonal opposites, as 0 and 2 are for the width, or the midpoint
  // misses the object's centre.
  const rt::Vector3 mid = (corners[1] + corners[3]) * 0.5f;
  onTweenToTarget = true;
  StartRoutine(TweenTo(rt::Ref<CameraCtrl>(this), {mid.x, mid.y, GetTransform()->Position().z}, FocusSpeed * 0.01f,
                       ++tweenToken_));
  return true;
}

// The tween brings the position back while StepCraftFocus eases the zoom to the one saved by
// FocusMoveByCorners.
void CameraCtrl::RollBackCamera_Carft() {
  isStartFocusConer = false;
  onTweenToTarget = true;
  StartRoutine(TweenTo(rt::Ref<CameraCtrl>(this), originPosition, FocusSpeed * 0.01f, ++tweenToken_));
  startRollBackZoom_Craft = true;
}

void CameraCtrl::StepCraftFocus(float dt) {
  if (isStartFocusConer && hasTargetCorners) {
    // A fixed step a frame toward the close-up zoom.
    const float zoom = MoveTowards(ZoomFactor(), FocusZoomfactor, FocusSpeed * 0.01f);
    SetZoomFactor(zoom);
    UpdatePixelSize();
    if (zoom == FocusZoomfactor) isStartFocusConer = false;
  }
  if (!startRollBackZoom_Craft) return;
  // No saved zoom means there is nothing to return to, so the request is dropped.
  if (originZoomFactor <= 0) {
    startRollBackZoom_Craft = false;
    return;
  }
  const float zoom = MoveTowards(ZoomFactor(), originZoomFactor, dt * ZoomSpeed_EditSkin);
  SetZoomFactor(zoom);
  UpdatePixelSize();
  if (zoom <= originZoomFactor) {
    // Zoomed out from the close-up: the view before it is back.
    originZoomFactor = 0;
    originScale = 0;
    originPosition = {};
    startRollBackZoom_Craft = false;
    // Clearing this lets the next FocusMoveByCorners save a fresh view.
    hasTargetCorners = false;
  }
}

// ---- Skin editing's zoom-out and roll-back

bool CameraCtrl::StepSkinZoom(float dt) {
  // Returns true for each frame the skin zoom uses, which keeps StepCraftFocus from changing the
  // zoom in the same frame.
  if (startZoomMax_EditSkin) {
    const float zoom = MoveTowards(ZoomFactor(), m_ConvertZoomFactor_Skin.x, dt * ZoomSpeed_EditSkin);
    SetZoomFactor(zoom);
    UpdatePixelSize();
    if (zoom == m_ConvertZoomFactor_Skin.x) startZoomMax_EditSkin = false;
    return true;
  }
  if (!startRollBackZoom) return false;
  if (!OriginCamProperty) {
    startRollBackZoom = false;
    return true;
  }
  QmCameraProperty& saved = *OriginCamProperty;
  // The clamp writes through the reference into OriginCamProperty, so the stored zoom itself is
  // brought into the current range.
  saved.Zoomfactor = std::clamp(saved.Zoomfactor, m_ConvertZoomFactor.x, m_ConvertZoomFactor.y);
  const float zoom = MoveTowards(ZoomFactor(), saved.Zoomfactor, dt * ZoomSpeed_EditSkin);
  SetZoomFactor(zoom);
  // Written for a return from a zoomed-out view. A zoom already above the saved one ends on the
  // first step: from 1.2 toward 1.0 with step 0.05, 1.15 passes the test and the zoom is set
  // straight to 1.0.
  if (zoom >= saved.Zoomfactor) {
    startRollBackZoom = false;
    SetZoomFactor(saved.Zoomfactor);
    m_ZoomScale = saved.ZoomScale;
    m_ZoomVector = saved.ZoomVector;
  }
  UpdatePixelSize();
  return true;
}

// ---- Automatic zoom to a tile area

void CameraCtrl::StepAutoZoom(float dt) {
  const TileCoord none{0, 0};
  // Both corners at (0, 0) mean that no area was given, so the mode ends without saving a view or
  // scheduling a roll-back.
  if (autoZoomArea_TopLeft == none && autoZoomArea_BottomRight == none) {
    isStartAutoZoomIn = false;
    return;
  }
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  rt::Camera* cam = MainCamera ? MainCamera : rt::Camera::Main();
  if (!mgr || !cam) return;
  const rt::Vector3 tl = mgr->GetWorldPosByTileCoord(autoZoomArea_TopLeft, eQmFieldZValue::Zero);
  const rt::Vector3 br = mgr->GetWorldPosByTileCoord(autoZoomArea_BottomRight, eQmFieldZValue::Zero);
  // The view from before the mode, kept once: saving it every frame would make the roll-back
  // return to the fitted view.
  if (!autoZoomOrigin_)
    autoZoomOrigin_ = QmCameraProperty{ZoomFactor(), m_ZoomScale, m_ZoomVector, GetTransform()->LocalPosition()};

  camPos = cam->WorldToScreenPoint(GetTransform()->Position());
  const float halfW = static_cast<float>(cam->PixelWidth()) * 0.5f;
  const float halfH = static_cast<float>(cam->PixelHeight()) * 0.5f;
  const rt::Vector3 s0 = cam->ScreenToWorldPoint({camPos.x - halfW, camPos.y - halfH, 0});
  const rt::Vector3 s1 = cam->ScreenToWorldPoint({camPos.x + halfW, camPos.y + halfH, 0});
  // Dropping the fractions gives the comparison a tolerance: diagonals of 12.1 and 12.9 both
  // become 12 and count as fitted, where exact floats might not meet.
  const int screenDiagonal = static_cast<int>(rt::Vector2{s1.x - s0.x, s1.y - s0.y}.Magnitude());
  const int areaDiagonal = static_cast<int>(rt::Vector2{br.x - tl.x, br.y - tl.y}.Magnitude());
  bool fitted = screenDiagonal == areaDiagonal;
  if (!fitted) {
    float lowBuffer = 0;
    const rt::Vector2 range = ZoomRange(lowBuffer);
    // A smaller view zooms out (a smaller factor shows more).
    const float target = screenDiagonal < areaDiagonal ? range.x : range.y;
    if (ZoomFactor() == target) {
      // The range ends before the diagonals meet: this is the closest fit, and waiting on
      // would hold the view on the area for good.
      fitted = true;
    } else {
      SetZoomFactor(MoveTowards(ZoomFactor(), target, cameraMove_Speed * 0.01f * dt));
      UpdatePixelSize();
      initZoomScale();
    }
  }

  // The two tiles may lie in any order in world space, while CalculateConstrainOffset expects the
  // top-left corner first, with the larger y.
  const rt::Vector3 r1{std::min(tl.x, br.x), std::max(tl.y, br.y), 0};
  const rt::Vector3 r2{std::max(tl.x, br.x), std::min(tl.y, br.y), 0};
  const rt::Vector3 offset = CalculateConstrainOffset(r1, r2);
  if (std::fabs(offset.x) >= 1e-4f || std::fabs(offset.y) >= 1e-4f) {
    springTarget = GetTransform()->Position() - offset;
    springStrength = 13;
    springRunning = true;
    m_Momentum = {};
  }

  const rt::Vector3 p = GetTransform()->Position();
  const rt::Vector3 centre{(tl.x + br.x) * 0.5f, (tl.y + br.y) * 0.5f, p.z};
  if ((centre - p).Magnitude() > 0.1f) {
    // The jump outdoes the easing, which would pull the view off the centre again.
    springRunning = false;
    GetTransform()->SetPosition(centre);
    // The mode ends only on a later frame that finds the view already centred, so fit and position
    // are both settled by then.
    return;
  }
  if (!fitted) return;
  isStartAutoZoomIn = false;
  if (isRollBackCameraStarted) return;
  isRollBackCameraStarted = true;
  // autoZoomOrigin_ is set by now, as it is filled earlier in this function. The view is passed by
  // value because the routine goes on after this call returns.
  StartRoutine(AutoZoomRollBack(rt::Ref<CameraCtrl>(this), *autoZoomOrigin_, ++autoZoomToken_));
}

rt::Routine CameraCtrl::AutoZoomRollBack(rt::Ref<CameraCtrl> self, QmCameraProperty view, int token) {
  // The delay is read before the wait, while self was just handed in; afterwards both the camera
  // and its token have to be checked again.
  rt::WaitForSeconds wait{self ? self->autoZoom_RollBackDelay : 0.0f};
  co_await wait;
  if (!self || self->autoZoomToken_ != token) co_return;
  self->SetZoomFactor(view.Zoomfactor);
  self->UpdatePixelSize();
  self->initZoomScale();
  self->GetTransform()->SetLocalPosition(view.CamPosition);
  // Forgetting the stored view lets the next automatic zoom save its own starting point.
  self->autoZoomOrigin_.reset();
  self->isRollBackCameraStarted = false;
}

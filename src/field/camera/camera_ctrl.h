#pragma once
// The controller of the camera that looks at the field: drags with momentum that dies away,
// pinch and wheel zoom with a short overshoot that springs back, the view kept inside the
// field's scroll rectangle, and the view remembered across an application pause. It drives the
// zoom factor of the sprite camera on the same object.

#include <any>
#include <array>
#include <optional>
#include <string_view>

#include "field/camera/qm_camera_companions.h"
#include "field/grid/tile_coord.h"
#include "runtime/base/signal.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/vector2.h"
#include "runtime/engine/math/vector3.h"
#include "runtime/engine/object.h"
#include "runtime/engine/routine.h"

namespace rt {
class Camera;
class Transform;
namespace sprites {
class SpriteCamera;
}
}  // namespace rt

struct QmCameraProperty {
  float Zoomfactor = 1;
  float ZoomScale = 1;
  rt::Vector2 ZoomVector{1, 1};
  rt::Vector3 CamPosition;
};

class CameraCtrl : public rt::Component {
 public:
  enum class DragEffect : int32_t { None = 0, Momentum = 1, MomentumAndSpring = 2 };

  static CameraCtrl* instance() { return sInstance; }
  // The global reset forgets the instance (its object may outlive a test).
  static void ForgetInstance() { sInstance = nullptr; }
  static rt::Signal<void()>& OnZoomEvent();
  static inline float PIXEL_SIZE = 1;
  static inline float UI_PIXELSIZE = 1;

  rt::Camera* MainCamera = nullptr;
  rt::Vector2 m_Momentum;
  float MoveSpeed = 10;
  float momentumAmount = 35;
  DragEffect dragEffect = DragEffect::MomentumAndSpring;
  float m_ZoomScale = 1;
  rt::Vector2 m_ZoomVector{1, 1};
  rt::Vector2 m_ConvertZoomFactor{1, 1};
  rt::Vector2 m_ConvertZoomFactor_Skin{1, 1};
  rt::Vector2 m_ConvertZoomFactor_Capture{1, 1};
  rt::Vector2 ZoomBuffer{0.2f, 0.5f};
  float ZoomSpeed_Buffer_Out = 5;
  float ZoomSpeed_Buffer_In = 5;
  float m_ZoomSpeed = 10;
  float scrollWheelFactor = 0.25f;
  float m_PauseZoomFactor = 0;
  float startingZoomFactor = 1;
  rt::Vector3 startingPosition{0, 6, -100};
  bool nowZooming = false;
  bool startRollbackBuffer = false;
  int lastTouchCount = 0;
  bool OnZoomSpringMode = false;
  float screenComparePercent = 1;
  bool onPause = false;
  bool isSkinEditing = false;
  bool isCaptureMode = false;
  bool springRunning = false;
  rt::Vector3 springTarget;
  float springStrength = 13;
  // ---- Follow, focus and capture
  enum class ZoomMaxType : int32_t { EDIT_SKIN = 0, CAPTURE = 1 };
  bool startFollowTarget = false;
  rt::Ref<rt::Transform> followTarget;
  rt::Vector3 mOffset;
  // The follow stepper, made on the first follow.
  std::optional<FollowCamera> followCam;
  float followTargetZoomfactorMax = 0.77f;
  float followFocusTargetZoomfactorMax = 1.0f;
  float OrignfollowTargetZoomfactorMax = 0.77f;
  float followTargetSpeed = 10;
  bool onTweenToTarget = false;
  float originZoomFactor = 0;
  float originScale = 0;
  rt::Vector3 originPosition;
  rt::Vector3 Position_Capture{1, -0.5f, -100};
  float ZoomFactor_Capture = 0.115f;
  std::optional<QmCameraProperty> tempProp_Capture;
  // ---- Edge follow: the held furniture piece, or the finger while the farming tool is dragged,
  // nearing the screen's edge pulls the view along (percentages of half the screen).
  int followStartRangeX = 70;
  int followStartRangeY = 60;
  int followStopRangePX = 5;
  float followSpeed = 5;
  bool isStartFollow = false;
  rt::Vector3 camPos, objPos;
  bool IsFarmGatherToolDragMode = false;
  bool IsFarmGatherToolTargetPos = false;
  void SetFarmGatherToolDragMode(bool on);
  // Eases the view toward its position plus `adjust`, at `speed` per second of real time.
  void SetFarmGatherToolCameraLookPos(rt::Vector3 adjust, float speed);
  void ClearFarmGatherToolCameraLookPos();
  void FocusTarget(rt::Transform* target);
  void CancelFocusTarget();
  void FocusTargetInstant(rt::Transform* target, float zoomfactor);
  void MoveTweenToTarget(rt::Transform* target, float moveTime);
  void SetCameraZoomMax(ZoomMaxType type);
  // Skin editing ended: the view eases back to the set-up view, its zoom kept in the field's range.
  void RollBackZoom();
  void RollBackCaputure();
  // ---- Crafting close-up: four world corners (bottom-left, top-left, top-right, bottom-right)
  // fill the screen's width; the view before it is kept for the roll-back.
  bool isStartFocusConer = false;
  std::array<rt::Vector3, 4> TargetCorners{};
  bool hasTargetCorners = false;
  float FocusSpeed = 3.5f;
  float FocusZoomfactor = 0;
  bool startRollBackZoom_Craft = false;
  float ZoomSpeed_EditSkin = 2;
  bool startZoomMax_EditSkin = false;
  bool startRollBackZoom = false;
  // False (and nothing moves) without a target.
  bool FocusMoveByCorners(rt::Transform* target, const std::array<rt::Vector3, 4>& corners);
  void RollBackCamera_Carft();
  // ---- Automatic zoom to a tile area: the view zooms until its diagonal matches the area's
  // (in whole world units), centred on it, and returns to the earlier view after a delay. Only
  // set on a running camera (init clears it); both tiles at (0, 0) end it.
  bool isStartAutoZoomIn = false;
  TileCoord autoZoomArea_TopLeft{0, 0};
  TileCoord autoZoomArea_BottomRight{0, 0};
  float autoZoom_RollBackDelay = 2;
  float cameraMove_Speed = 10;
  bool isRollBackCameraStarted = false;
  std::optional<QmCameraProperty> OriginCamProperty;
  std::optional<QmCameraProperty> LastCamProperty;
  rt::Ref<rt::Transform> m_ScrollAreaLeftTop;
  rt::Ref<rt::Transform> m_ScrollAreaRightBottom;

  rt::sprites::SpriteCamera* tk2dCamera() const;
  float ZoomFactor() const;
  void SetZoomFactor(float zoom);

  void init();
  void UpdatePixelSize();
  void OnDragCamera(rt::Vector2 delta);
  void MoveCamera(rt::Vector2 delta) { MoveDelta(delta); }
  bool MoveDelta(rt::Vector2 delta);
  void OnZoom(float delta);
  void OnScroll(float delta);
  // The wheel over no widget comes here: the camera object is the UI's fall-through receiver.
  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;
  bool ConstrainToBounds(bool immediate, float springPower);
  void SetOffset(rt::Vector3 offset);
  rt::Vector3 CalculateConstrainOffset(rt::Vector3 topLeft, rt::Vector3 bottomRight) const;
  void SetScrollLimitPoint(rt::Transform* leftTop, rt::Transform* rightBottom);
  void Reset();
  bool IsContainCameraBound(rt::Vector3 pos) const;
  // Places `target` where `destination` is seen by the camera drawing the camera object's layer,
  // plus the offset; the controller's own transform stays where it is.
  void ConvertWorldToUI(rt::Transform* target, rt::Vector3 destination, rt::Vector2 offset);
  // The spring-dampened step of the momentum over dt seconds (the momentum decays).
  static rt::Vector2 SpringDampen(rt::Vector2& momentum, float strength, float dt);

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  void initZoomScale();
  rt::ScopedConnection editAreaScroll_, fieldDrag_, objectFocus_;
  void CheckCameraFollowObject();
  // Starts or stops the edge follow against the followed point's screen position; false when
  // no step is to be taken this frame.
  bool EdgeFollowWanted();
  // Whether the view lies outside the scroll rectangle (nothing is moved).
  bool IsOutsideBounds() const;
  static rt::Routine LookMove(rt::Ref<CameraCtrl> self, rt::Vector3 target, float speed, int token);
  int lookToken_ = 0;
  void CheckFollowTarget(float dt);
  void StepCraftFocus(float dt);
  void StepAutoZoom(float dt);
  // The skin zoom-out, else its roll-back; false when neither runs.
  bool StepSkinZoom(float dt);
  static rt::Routine AutoZoomRollBack(rt::Ref<CameraCtrl> self, QmCameraProperty view, int token);
  int autoZoomToken_ = 0;
  std::optional<QmCameraProperty> autoZoomOrigin_;
  static rt::Routine TweenTo(rt::Ref<CameraCtrl> self, rt::Vector3 to, float seconds, int token);
  static rt::Routine CancelFocusLater(rt::Ref<CameraCtrl> self, int token);
  int tweenToken_ = 0;
  int focusToken_ = 0;
  void CheckPinchZoom();
  void EndOfZoomCheck();
  void RollbackBuffer(float dt);
  rt::Vector2 ZoomRange(float& lowBuffer) const;

  static inline CameraCtrl* sInstance = nullptr;
  rt::Vector2 creationZoomBuffer_{0.2f, 0.5f};
};

#pragma once
// The field's touch router: decides the touch phase once a frame (one finger, or the left mouse
// button), casts rays into the field at touch-down, drags the field camera while the finger
// moves, and at touch-up delivers the tap to the pressed drawable or to the tapped tile. Every
// stage is broadcast on OnInputEvent. A second finger ends the one-finger gesture (the camera
// reads the pinch itself).

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "field/depth/qm_field_depth_checker.h"
#include "field/depth/qm_field_touch_state.h"
#include "runtime/base/seam.h"
#include "runtime/base/signal.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/vector2.h"

class QmFieldTileInfo;
class QmPlacementObject;

enum class eQmInputEvent : int32_t {
  OnDown_Ground = 0,
  OnDown_FieldDepthChecker = 1,
  OnDownUp_Ground = 2,
  OnDownUp_FieldDepthChecker = 3,
  OnDragMove = 4,
};

// What a tap on the ground asks of the characters and the move markers.
class IQmFieldTapAnswers {
 public:
  static constexpr int32_t kMoveByPath = 2;
  virtual ~IQmFieldTapAnswers() = default;
  // The player's room character exists.
  virtual bool HasRoomChar() const = 0;
  // Moves it to the tile at once (no action spot); the move result bits.
  virtual int32_t MoveRoomChar(TileCoord floorTile) = 0;
  // The taps that walk somewhere follow: the friend's avatar or the summoned NPCs.
  virtual void FollowTap(TileCoord floorTile, int32_t moveResult) = 0;
  // The move-fail marker at a world point (the others hidden).
  virtual void ShowMoveFail(rt::Vector3 worldPos) = 0;
};

class QmNoFieldTapAnswers : public IQmFieldTapAnswers, public rt::SeamFallback {
 public:
  bool HasRoomChar() const override { return false; }
  int32_t MoveRoomChar(TileCoord) override { return 0; }
  void FollowTap(TileCoord, int32_t) override {}
  void ShowMoveFail(rt::Vector3) override {}
};
rt::Seam<IQmFieldTapAnswers>& FieldTapAnswersSeam();

// The game status is a playing one (the game flow answers).
using QmFieldInputAllowed = std::function<bool()>;
rt::Seam<QmFieldInputAllowed>& FieldInputAllowedSeam();

class QmInputManager : public rt::Component, public QmFieldTouchState {
 public:
  using Event = rt::Signal<void(eQmInputEvent, std::any)>;
  static Event& OnInputEvent();
  // A one-finger drag over the field (the frame's move): the field camera follows it.
  static rt::Signal<void(rt::Vector2)>& OnFieldDrag();
  static QmInputManager* instance() { return sInstance; }
  // The global reset forgets the instance (its object may outlive a test).
  static void ForgetInstance() {
    sInstance = nullptr;
    SetCurrent(nullptr);
  }

  rt::Vector2 delta;
  float movedDistance = 0;
  rt::Ref<rt::GameObject> selectObject;
  rt::Ref<QmFieldDepthChecker> selectDepthChecker;
  QmFieldTileInfo* selectTileInfo = nullptr;
  bool selectDepthCheckerCanceled = false;
  TileCoord selectTileCoord;
  TileCoord selectFloorCoord;
  TileCoord lastselectTileCoord;
  bool IsMovelastselectTileCoord = false;
  rt::Ref<QmFieldDepthChecker> SquareObjectDepthChecker;
  float moveCheckRange = 8;
  bool isMobile = true;
  rt::Vector2 lastPos;
  int lastTouchCount = 0;
  int Layer_UI = -1, Layer_Common = -1, Layer_Dialog = -1;
  rt::Ref<QmPlacementObject> lastSelectObject;

  static void SetStopTouch(bool stop) { sStopTouch = stop; }
  static bool GetStopTouch() { return sStopTouch; }
  void ClearLastTouchCount();
  QmFieldTileInfo* GetSelectTileInfo() const { return selectTileInfo; }
  static bool IsOverUI();
  static bool IsOverDialog();
  static bool IsCheckInputProcess();

  // One routing step; failures inside end the step.
  void EventControll(eQmTouchPhase phase, rt::Vector2 delta);

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void MousePath();
  void TouchPath();
  void PressStep(bool wentDown, rt::Vector2 pointer);
  void Raise(eQmInputEvent e, std::any payload);
  void Began();
  void Moved(rt::Vector2 d);
  void Ended();

  static inline QmInputManager* sInstance = nullptr;
  static inline bool sStopTouch = false;
  rt::ScopedConnection dragStart_, drag_, dragEnd_;
};

#pragma once
// A placed object that starts an expedition (the hot-air balloon, the ship): while it is off
// screen a small balloon at the screen's edge points to it, and tapping that balloon brings the
// camera back to it.

#include <cstdint>
#include <memory>

#include "field/placement/qm_placement_object.h"
#include "runtime/base/seam.h"

// The edge balloon widget as its object uses it (the field overlays make it).
class IQmEdgeBalloon {
 public:
  enum class OuterSide : int32_t { None = 0, TOP = 1, LEFT = 2, RIGHT = 3, BOTTOM = 4 };
  virtual ~IQmEdgeBalloon() = default;
  // The first type set is also the default the icon returns to.
  virtual void SetBalloonType(int32_t type) = 0;
  virtual void ChangeBalloonType(int32_t type) = 0;
  virtual void ReturnBalloonType() = 0;
  // Icon opaque or at half alpha.
  virtual void ChangeState(bool on) = 0;
  virtual void SetDirection(OuterSide side) = 0;
  virtual void SetActive(bool active) = 0;
  virtual bool IsActive() const = 0;
  virtual float WorldZ() const = 0;
  // A world point of the field camera's view; the widget stands over it on the UI layer.
  virtual void SetWorldPosition(rt::Vector3 world) = 0;
  virtual void Destroy() = 0;
};

// Makes edge balloons over the field's balloon panel; none without the panel.
class IQmEdgeBalloons {
 public:
  virtual ~IQmEdgeBalloons() = default;
  virtual std::shared_ptr<IQmEdgeBalloon> Spawn(QmPlacementObject& target) = 0;
};

class QmNoEdgeBalloons : public IQmEdgeBalloons, public rt::SeamFallback {
 public:
  std::shared_ptr<IQmEdgeBalloon> Spawn(QmPlacementObject&) override { return nullptr; }
};

rt::Seam<IQmEdgeBalloons>& EdgeBalloonsSeam();

class QmPlacementObjectWithBalloon : public QmPlacementObject {
 public:
  enum class Type_ObjectWithBalloon : int32_t { HotAirBalloon = 0, Voyage = 1, Reward = 2, Max = 3 };
  using OuterSide = IQmEdgeBalloon::OuterSide;

  // Viewport bounds of "on screen" and of the edge balloon's place.
  static constexpr float OutOfCameraLeft = -0.1f;
  static constexpr float OutOfCameraRight = 1.1f;
  static constexpr float OutOfCameraTop = 0.93f;
  static constexpr float OutOfCameraBottom = -0.1f;
  static constexpr float BalloonPosLeft = 0.25f;
  static constexpr float BalloonPosRight = 0.78f;
  static constexpr float BalloonPosTop = 0.85f;
  static constexpr float BalloonPosBottom = 0.15f;

  Type_ObjectWithBalloon m_balloonType = Type_ObjectWithBalloon::Max;
  rt::Vector3 subBalloonTargetPos;
  const std::shared_ptr<IQmEdgeBalloon>& OuterBalloon() const { return outerBalloon_; }

  void ChangeBalloonType(Type_ObjectWithBalloon type);
  void ReturnBalloonType();
  void ChangeState(bool on);
  // The screen side the object lies off; None on screen and during the tutorial.
  OuterSide CheckOutOfCamera() const;
  // The first matching side of a viewport point (bottom, top, right, left).
  static OuterSide SideOfViewport(rt::Vector3 viewport);
  void SetPosition(rt::Vector3 target, OuterSide side);
  void SpawnOuterBallon();
  void CheckOuterBallon();
  void OnSpawned() override;
  void OnDespawned() override;

 protected:
  void Update() override;
  bool UpdatesEveryFrame() const override { return true; }  // the outer balloon's check
  void OnDisable() override;
  // During its expedition the field balloon is pinned at subBalloonTargetPos from the object.
  void OnChanged_UIBalloonInfo() override;
  void OnDestroy() override;

 private:
  void DestroyOuterBalloon();
  std::shared_ptr<IQmEdgeBalloon> outerBalloon_;
};

namespace rt {
class AudioSource;
}

// The balloon's placed object as its template carries it: a touch sound and the sounds of going
// up and coming down. No field code plays them.
class QmPlacementObject_AirBalloon : public QmPlacementObject {
 public:
  RT_DESCRIBED(QmPlacementObject_AirBalloon);
  rt::Ref<rt::AudioSource> m_touch;
  rt::Ref<rt::AudioSource> m_up;
  rt::Ref<rt::AudioSource> m_down;
};

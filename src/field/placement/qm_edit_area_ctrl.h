#pragma once
// What the room edit mode puts around the object being moved: the edit area whose four arrows
// follow the attached object (which fades while it stands where it may not), the confirm button
// that is enabled only where the object may stay, and the touch area that hands presses, drags
// and scrolls to the edit mode or the camera.

#include <array>
#include <cstdint>

#include "field/depth/qm_field_depth_checker.h"
#include "runtime/base/members_decl.h"
#include "runtime/base/seam.h"
#include "runtime/base/signal.h"

namespace rt::ui {
class UIButton;
}

// The skin editor's slots, as the confirm button asks.
class IQmSkinEditState {
 public:
  virtual ~IQmSkinEditState() = default;
  virtual bool HasSkinManager() const = 0;
  virtual bool IsShowSkinEdit() const = 0;
};

// The skin manager's own state (the client's answer).
class QmSkinManagerEditState final : public IQmSkinEditState {
 public:
  bool HasSkinManager() const override;
  bool IsShowSkinEdit() const override;
};

class QmNoSkinEditState : public IQmSkinEditState, public rt::SeamFallback {
 public:
  bool HasSkinManager() const override { return false; }
  bool IsShowSkinEdit() const override { return false; }
};

rt::Seam<IQmSkinEditState>& SkinEditStateSeam();

class EditAreaCtrl : public QmFieldDepthChecker {
 public:
  static EditAreaCtrl* instance() { return sInstance; }
  // A scroll over the edit area (the wheel's delta): the field camera zooms by it.
  static rt::Signal<void(float)>& OnScrolled();
  static void ForgetInstance() { sInstance = nullptr; }
  static inline int Debug_Count = 0;

  std::array<rt::Ref<rt::GameObject>, 4> arrows;
  static constexpr rt::Vector3 oPos{0, -20, 0};
  static constexpr rt::Vector3 arrow_Lotate_Floor{45, 0, 0};
  static constexpr rt::Vector3 arrow_Lotate_Wall{0, 40, 0};
  static constexpr std::array<float, 4> angle_z_floor{-45, -135, 135, 45};
  static constexpr std::array<float, 4> angle_z_floor_flip{45, 135, -135, -45};
  static constexpr std::array<float, 4> angle_z_wall_Left{-80, -170, 100, 20};
  static constexpr std::array<float, 4> angle_z_wall_Right{80, 170, -100, -20};

  // The registry's flag, written by the attached object every frame.
  static bool isItemOnImpossible();

  void SetPosition(rt::Vector3 position);
  void SetArrowsActive(bool active);
  void SetArrrowsPosition(const std::array<rt::Vector3, 4>& positions);
  // placeLocate: Type_ItemPlaceLocateType (floor 0, wall 1); other values change nothing.
  void SetArrowAngle(int32_t placeLocate, bool flipped);
  eLayerKind GetRoomLayerKind() const override { return eLayerKind::EditMode_EditArea; }
  void SetSpriteDepth(const std::string& sortinglayerName, int32_t& depth) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static inline EditAreaCtrl* sInstance = nullptr;
};

// The edit confirm button: disabled while the object may not stay; left alone while the skin
// slots show, and during the tutorial where the place is allowed.
class ConfirmBtnCtrl : public rt::Component {
 public:
  RT_DESCRIBED(ConfirmBtnCtrl);
  rt::Ref<rt::ui::UIButton> button;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
};

// A touch area of the edit screen: presses and releases reach the attached object, drags the
// edit mode's drag, scrolls the camera.
class DragAreaCtrl : public rt::Component {
 protected:
  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;
};

// The edit area with four arrow nodes, hidden (the field's set-up makes one).
rt::GameObject* MakeEditArea();

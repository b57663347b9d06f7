#pragma once
// The base of widgets and panels: a rectangle with four anchors. Each anchor names a target
// transform, a relative factor (0 = the target's left or bottom side, 1 = its right or top) and a
// whole-pixel offset. A target that is itself a rect anchors to its sides; any other transform
// anchors to its position. Anchors are recomputed by the UI pass of the panels (ui_panel.h)
// according to the update mode, or at once by UpdateAnchors().

#include <array>

#include "runtime/engine/component.h"
#include "runtime/engine/math/vector2.h"
#include "runtime/engine/math/vector3.h"

namespace rt::ui {

class UIRect;
class UIRoot;

class AnchorPoint {
 public:
  rt::Ref<rt::Transform> target;
  float relative = 0;
  int absolute = 0;

  AnchorPoint() = default;
  explicit AnchorPoint(float rel) : relative(rel) {}

  void Set(rt::Transform* t, float rel, int abs) {
    target = t;
    relative = rel;
    absolute = abs;
  }
  void Set(float rel, int abs) {
    relative = rel;
    absolute = abs;
  }
  void Clear() { target.Reset(); }
  bool IsSet() const { return target.Get() != nullptr; }
  // The target's rect, or none when it is a plain transform.
  UIRect* Rect() const;
  // The target's sides (left, top, right, bottom midpoints) in relativeTo's space; false when
  // the target is not a rect.
  bool GetSides(rt::Transform* relativeTo, std::array<rt::Vector3, 4>& sides) const;
};

class UIRect : public rt::Component {
 public:
  // When the anchors are recomputed. OnQmUIWindow_Awake: only when the window framework calls
  // UpdateAnchors() (as it does when a window is attached to its camera).
  enum class AnchorUpdate { OnEnable = 0, OnUpdate = 1, OnStart = 2, OnQmUIWindow_Awake = 3 };

  AnchorPoint leftAnchor{0.f};
  AnchorPoint rightAnchor{1.f};
  AnchorPoint bottomAnchor{0.f};
  AnchorPoint topAnchor{1.f};
  AnchorUpdate updateAnchors = AnchorUpdate::OnUpdate;

  ~UIRect() override;

  bool isAnchored() const {
    return leftAnchor.IsSet() || rightAnchor.IsSet() || bottomAnchor.IsSet() || topAnchor.IsSet();
  }
  bool isAnchoredHorizontally() const { return leftAnchor.IsSet() || rightAnchor.IsSet(); }
  bool isAnchoredVertically() const { return bottomAnchor.IsSet() || topAnchor.IsSet(); }

  // Anchors every side to `t` with relative 0/1 and the given offsets, and applies them now.
  void SetAnchor(rt::Transform* t, int left, int bottom, int right, int top);
  void ResetAnchors();

  // Recomputes the anchors now (targets first), whatever the mode. Anchors set on the fields of
  // a rect that is already enabled are followed every frame (OnUpdate) from this call or the
  // next enable on; SetAnchor calls it.
  void UpdateAnchors();

  // Own alpha and the alpha multiplied down the tree of rects.
  virtual float alpha() const = 0;
  virtual void SetAlpha(float a) = 0;
  virtual float CalculateFinalAlpha(int frameID) = 0;

  // Corners in the order lower-left, upper-left, upper-right, lower-right.
  virtual std::array<rt::Vector3, 4> localCorners() const = 0;
  virtual std::array<rt::Vector3, 4> worldCorners() const = 0;
  // Midpoints of the left, top, right and bottom sides in relativeTo's space (world when null).
  virtual std::array<rt::Vector3, 4> GetSides(rt::Transform* relativeTo) const;

  // Forgets cached alpha and geometry; with children, of every rect below too.
  virtual void Invalidate(bool includeChildren);
  // Sets position and size in the parent's space; anchored sides keep their targets and take
  // new offsets.
  virtual void SetRect(float x, float y, float width, float height) = 0;

  // The nearest rect above this one.
  UIRect* parentRect() const;
  UIRoot* root() const;

  // The UI pass calls this every frame for rects whose mode asks for it.
  void UpdateAnchorsForFrame(int frame);
  bool WantsAnchorUpdate() const {
    return mUpdateAnchorsPending || (updateAnchors == AnchorUpdate::OnUpdate && isAnchored());
  }

 protected:
  UIRect();
  UIRect(const UIRect& other);

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  // Applies the anchors to position and size.
  virtual void OnAnchor() = 0;
  virtual void OnStartRect() {}
  // The alpha of a rect above changed (the cached final alpha is already forgotten).
  virtual void OnParentAlphaInvalidated() {}
  // UpdateAnchors() was called from outside the frame's pass.
  virtual void OnAnchorsUpdatedNow() {}
  // Offsets of an anchor for a side at `value` in the parent's space.
  static void SetHorizontalOffset(AnchorPoint& a, rt::Transform* parent, float value);
  static void SetVerticalOffset(AnchorPoint& a, rt::Transform* parent, float value);

  float mFinalAlpha = 1;
  int mAlphaFrameID = -1;

 private:
  int mAnchorFrame = -1;
  bool mUpdateAnchorsPending = false;
  bool mStarted = false;
};

}  // namespace rt::ui

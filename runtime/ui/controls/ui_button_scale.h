#pragma once
// Scales a target on hover and press (a button's pop). Switched off, the target returns to its
// own scale at once.

#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/vector3.h"

namespace rt::ui {

class UIButtonScale : public rt::Cloneable<UIButtonScale> {
 public:
  RT_DESCRIBED(UIButtonScale);
  rt::Ref<rt::Transform> tweenTarget;  // this object's transform when none
  rt::Vector3 hover{1.1f, 1.1f, 1.1f};
  rt::Vector3 pressed{1.05f, 1.05f, 1.05f};
  float duration = 0.2f;

  UIButtonScale() = default;
  UIButtonScale(const UIButtonScale& o);
  bool OnMessage(std::string_view name, const std::any& arg) override;

 protected:
  void Start() override { Init(); }
  void OnDisable() override;

 private:
  void Init();
  void TweenTo(rt::Vector3 factor);
  bool mStarted = false;
  rt::Vector3 mScale;
};

}  // namespace rt::ui

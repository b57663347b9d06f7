#pragma once
// Moves a target by an offset on hover and press. Switched off, the target returns to its own
// position at once.

#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/vector3.h"

namespace rt::ui {

class UIButtonOffset : public rt::Cloneable<UIButtonOffset> {
 public:
  RT_DESCRIBED(UIButtonOffset);
  rt::Ref<rt::Transform> tweenTarget;  // this object's transform when none
  rt::Vector3 hover;
  rt::Vector3 pressed{2, -2, 0};
  float duration = 0.2f;

  UIButtonOffset() = default;
  UIButtonOffset(const UIButtonOffset& o);
  bool OnMessage(std::string_view name, const std::any& arg) override;

 protected:
  void Start() override { Init(); }
  void OnDisable() override;

 private:
  void Init();
  void TweenTo(rt::Vector3 offset);
  bool mStarted = false;
  rt::Vector3 mPos;
};

}  // namespace rt::ui

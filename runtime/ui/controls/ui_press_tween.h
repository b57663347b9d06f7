#pragma once
// The base of controls that only look pressed, hovered or normal by tweening a target (button
// scale and offset): the touch events to this object become a look, the subclass tweens to it.
// Switched off, the target returns to its own placement at once, so it never stays half moved.

#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"

namespace rt::ui {

class UIPressTween : public rt::Component {
 public:
  RT_DESCRIBED(UIPressTween);
  enum class Look { Normal, Hover, Pressed };

  rt::Ref<rt::Transform> tweenTarget;  // this object's transform when none
  float duration = 0.2f;

  UIPressTween() = default;
  // A copy takes its target's placement again when it starts.
  UIPressTween(const UIPressTween& o) : rt::Component(o), tweenTarget(o.tweenTarget), duration(o.duration) {}
  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;

 protected:
  void Start() override { Init(); }
  void OnDisable() override;
  // Remembers the target's own placement; tweens to a look; puts the placement back at once.
  virtual void Capture() {}
  virtual void TweenTo(Look look) { (void)look; }
  virtual void ResetNow() {}

 private:
  void Init();
  bool mStarted = false;
};

}  // namespace rt::ui

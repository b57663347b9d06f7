#pragma once
// The colour part of a button: the tween target's widget takes the default colour, or the hover,
// pressed or disabled colour, following the touch events on this object. UIButton builds on it;
// subclasses replace the virtual steps (initialisation, state change, colour update, drag over
// and out).

#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/color.h"

namespace rt::ui {

class UIButtonColor : public rt::Cloneable<UIButtonColor> {
 public:
  RT_DESCRIBED(UIButtonColor);
  enum class State { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3 };

  // The object coloured (this one when none is set at initialisation).
  rt::Ref<rt::GameObject> tweenTarget;
  rt::Color hover{225 / 255.f, 200 / 255.f, 150 / 255.f, 1};
  rt::Color pressed{183 / 255.f, 163 / 255.f, 123 / 255.f, 1};
  rt::Color disabledColor{0.5f, 0.5f, 0.5f, 1};
  float duration = 0.2f;

  UIButtonColor() = default;
  // A copy starts uninitialised: its target's colour is read again when it starts.
  UIButtonColor(const UIButtonColor& o);

  State state() const { return mState; }
  // Initialises first when needed; the colour follows when the state changed or `immediate`.
  virtual void SetState(State s, bool immediate);
  void SetStateInt(int s) { SetState(static_cast<State>(s), false); }
  int stateInt() const { return static_cast<int>(mState); }

  // The colour of the Normal state; initialises first.
  rt::Color defaultColor();
  void SetDefaultColor(rt::Color c);
  rt::Color startingColor() const { return mStartingColor; }
  bool isInitialised() const { return mInitDone; }
  // Back to the colour the target had at initialisation.
  void ResetDefaultColor() { SetDefaultColor(mStartingColor); }

  // Whether the events change the state (the component's enabled switch here; buttons add their
  // collider).
  virtual bool isEnabled() const { return Enabled(); }

  bool OnMessage(std::string_view name, const std::any& arg) override;

  bool HandlesMessage(std::string_view name) const override;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  virtual void OnInit();
  // Tweens (or sets, when `instant`) the target's colour to the colour of the current state.
  virtual void UpdateColor(bool instant);
  virtual void OnHover(bool isOver);
  virtual void OnPress(bool isPressed);
  virtual void OnDragOver();
  virtual void OnDragOut();
  rt::Color ColorOf(State s) const;
  // The touch being processed is pressing this object.
  bool IsPressedByCurrentTouch() const;

  State mState = State::Normal;
  rt::Color mStartingColor = rt::Color::White();
  rt::Color mDefaultColor = rt::Color::White();
  bool mInitDone = false;
};

}  // namespace rt::ui

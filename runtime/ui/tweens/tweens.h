/*
 * Applies the base tween's progress to single properties of a game object or widget. UITweener
 * counts the time and shapes the factor, then calls the protected OnUpdate that each class here
 * overrides. The ends of a run are plain public fields, so they can be changed between runs
 * without a setter. TweenTransform stands apart: its ends are transforms rather than values, and
 * it leaves the base's empty SetStartToCurrentValue and SetEndToCurrentValue as they are.
 */
#pragma once
// The toolkit's tweens over the tween base: position, rotation, scale, colour, alpha, width,
// height, fill amount and a whole transform. Each has `from` and `to`, its current `value`, and
// a static Begin that starts it from the current value.

#include "runtime/engine/math/color.h"
#include "runtime/engine/math/vector3.h"
#include "runtime/ui/tweens/ui_tweener.h"

namespace rt::ui {

class UIRect;
// TweenWidth and TweenHeight take just a pointer to it in Begin, so an incomplete type is enough
// here.
class UIWidget;
class UIBasicSprite;

class TweenPosition : public rt::Cloneable<TweenPosition, UITweener> {
 public:
  RT_DESCRIBED(TweenPosition);
  rt::Vector3 from, to;
  bool worldSpace = false;
  rt::Vector3 value() const;
  void SetValue(rt::Vector3 v);
  static TweenPosition* Begin(rt::GameObject* go, float duration, rt::Vector3 pos, bool worldSpace = false);
  // Copies the value at the time of the call; moving the object later does not change the stored
  // end.
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }

 protected:
  // Sample passes the factor after the method and the curve. A curve's result is not clamped, so f
  // can lie outside 0..1. Update passes finished as true only for the closing sample of a Once
  // run.
  void OnUpdate(float f, bool finished) override;
};

class TweenRotation : public rt::Cloneable<TweenRotation, UITweener> {
 public:
  RT_DESCRIBED(TweenRotation);
  rt::Vector3 from, to;  // Euler degrees, interpolated as angles
  rt::Vector3 value() const;
  void SetValue(rt::Vector3 euler);
  static TweenRotation* Begin(rt::GameObject* go, float duration, rt::Vector3 euler);
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }

 protected:
  void OnUpdate(float f, bool finished) override;
};

class TweenScale : public rt::Cloneable<TweenScale, UITweener> {
 public:
  RT_DESCRIBED(TweenScale);
  // Scale one is the neutral value, so ends left unset describe an object at its natural size.
  rt::Vector3 from = rt::Vector3::One(), to = rt::Vector3::One();
  rt::Vector3 value() const;
  void SetValue(rt::Vector3 v);
  static TweenScale* Begin(rt::GameObject* go, float duration, rt::Vector3 scale);
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }

 protected:
  void OnUpdate(float f, bool finished) override;
};

// The colour of the widget on the object.
class TweenColor : public rt::Cloneable<TweenColor, UITweener> {
 public:
  RT_DESCRIBED(TweenColor);
  // White is the neutral tint: a label, for one, multiplies its glyph colours by the widget's
  // colour.
  rt::Color from = rt::Color::White(), to = rt::Color::White();
  rt::Color value() const;
  void SetValue(rt::Color c);
  static TweenColor* Begin(rt::GameObject* go, float duration, rt::Color color);
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }

 protected:
  void OnUpdate(float f, bool finished) override;
};

// The alpha of the rect (widget or panel) on the object.
class TweenAlpha : public rt::Cloneable<TweenAlpha, UITweener> {
 public:
  RT_DESCRIBED(TweenAlpha);
  float from = 1, to = 1;
  float value() const;
  void SetValue(float a);
  // BeginSetup does not reset the base's delay, so a reused tween would otherwise still carry the
  // delay of its last run.
  static TweenAlpha* Begin(rt::GameObject* go, float duration, float alpha, float delay = 0);
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }

 protected:
  void OnUpdate(float f, bool finished) override;
};

class TweenWidth : public rt::Cloneable<TweenWidth, UITweener> {
 public:
  RT_DESCRIBED(TweenWidth);
  // Whole numbers, as UIWidget stores its size in ints. A run from 100 to 104 has only five sizes
  // to show, so a slow one moves in visible steps.
  int from = 100, to = 100;
  int value() const;
  void SetValue(int w);
  // Takes the widget itself, where the Begin functions above take its game object.
  static TweenWidth* Begin(UIWidget* widget, float duration, int width);
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }

 protected:
  void OnUpdate(float f, bool finished) override;
};

class TweenHeight : public rt::Cloneable<TweenHeight, UITweener> {
 public:
  RT_DESCRIBED(TweenHeight);
  int from = 100, to = 100;
  int value() const;
  void SetValue(int h);
  // Width and height are separate component types, so both can run on one widget at once with
  // different durations.
  static TweenHeight* Begin(UIWidget* widget, float duration, int height);
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }

 protected:
  void OnUpdate(float f, bool finished) override;
};

// The fill amount of the sprite on the object.
class TweenFill : public rt::Cloneable<TweenFill, UITweener> {
 public:
  RT_DESCRIBED(TweenFill);
  float from = 1, to = 1;
  float value() const;
  void SetValue(float v);
  static TweenFill* Begin(rt::GameObject* go, float duration, float fill);
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }

 protected:
  void OnUpdate(float f, bool finished) override;
};

// Moves, turns and scales the object from one transform's placement to another's.
class TweenTransform : public rt::Cloneable<TweenTransform, UITweener> {
 public:
  RT_DESCRIBED(TweenTransform);
  rt::Ref<rt::Transform> from, to;
  bool parentWhenFinished = false;
  // The caller gives both ends here; the other Begin functions take only the end value.
  static TweenTransform* Begin(rt::GameObject* go, float duration, rt::Transform* from, rt::Transform* to);

 protected:
  void OnUpdate(float f, bool finished) override;

 private:
  bool mHaveStart = false;
  rt::Vector3 mPos, mScale;
  rt::Quaternion mRot;
};

}  // namespace rt::ui

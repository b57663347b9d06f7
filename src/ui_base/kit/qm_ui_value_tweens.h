#pragma once
// Tweens of one value each on the toolkit's tween base: a label's colour and effect colour, a
// number shown in a label, a sprite's fill amount, a 2D position along a Bézier curve, and a
// widget's four anchors.

#include "runtime/engine/math/color.h"
#include "runtime/engine/math/vector2.h"
#include "runtime/engine/math/vector4.h"
#include "runtime/ui/tweens/ui_tweener.h"

namespace rt::ui {
class UILabel;
class UISprite;
class UIWidget;
}

class QmUITweenLabelColor : public rt::Cloneable<QmUITweenLabelColor, rt::ui::UITweener> {
 public:
  rt::Color from = rt::Color::White(), to = rt::Color::White(), fromEffect = rt::Color::White(),
            toEffect = rt::Color::White();
  static QmUITweenLabelColor* Begin(rt::GameObject* go, float duration, rt::Color color, rt::Color effectColor);
  static QmUITweenLabelColor* Begin(rt::GameObject* go, float duration, rt::Color from, rt::Color to, rt::Color fromEffect,
                                    rt::Color toEffect, Style style, Method method);
  rt::Color value();
  void SetValue(rt::Color c);
  rt::Color effectColor();
  void SetEffectColor(rt::Color c);

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  rt::ui::UILabel* Label();
  bool mCached = false;
  rt::Ref<rt::ui::UILabel> mLabel;
};

class QmUITweenNumberLabel : public rt::Cloneable<QmUITweenNumberLabel, rt::ui::UITweener> {
 public:
  enum class eValueType : int32_t { Int = 0, Float = 1 };
  float currentValue = 0, from = 0, to = 0;
  static QmUITweenNumberLabel* Begin(rt::GameObject* go, float duration, float from, float goal, eValueType pType);
  float value();
  void SetValue(float v);

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  rt::ui::UILabel* Label();
  bool mCached = false;
  rt::Ref<rt::ui::UILabel> mLabel;
  eValueType mValueType = eValueType::Int;
};

class QmUITweenSpriteAmount : public rt::Cloneable<QmUITweenSpriteAmount, rt::ui::UITweener> {
 public:
  float currentValue = 0, from = 0, to = 0;
  static QmUITweenSpriteAmount* Begin(rt::GameObject* go, float duration, float from, float goal);
  static void Stop(rt::GameObject* go);
  float value();
  void SetValue(float v);

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  rt::ui::UISprite* Sprite();
  bool mCached = false;
  rt::Ref<rt::ui::UISprite> mSprite;
};

class QmUITweenBezierMove : public rt::Cloneable<QmUITweenBezierMove, rt::ui::UITweener> {
 public:
  enum class ePosType : int32_t { ToUI = 0, ToWorld = 1 };
  rt::Vector2 currentValue, from, mid0, mid1, to;
  bool IsBezierType3 = false;
  ePosType posType = ePosType::ToUI;
  static QmUITweenBezierMove* Begin(rt::GameObject* go, float duration, rt::Vector2 start, rt::Vector2 middle0,
                                    rt::Vector2 middle1, rt::Vector2 end, ePosType pType);
  static QmUITweenBezierMove* Begin(rt::GameObject* go, float duration, rt::Vector2 start, rt::Vector2 middle,
                                    rt::Vector2 end, ePosType pType);
  rt::Vector2 value();
  void SetValue(rt::Vector2 v);

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

// The four anchors of a widget (left, right, top, bottom as x, y, z, w): their absolute pixel
// offsets (written as the floor of each value) or their relative factors.
class QmUITweenAnchor : public rt::Cloneable<QmUITweenAnchor, rt::ui::UITweener> {
 public:
  enum class ePosType : int32_t { absolute = 0, relative = 1 };
  rt::Vector4 currentValue, from, to;
  ePosType posType = ePosType::absolute;
  // A curve replaces the identity curve; none leaves the easing alone.
  static QmUITweenAnchor* Begin(rt::GameObject* go, float duration, rt::Vector4 goal,
                                std::function<float(float)> curve, ePosType pType);
  // The object's anchor tween set at once to goal (none, changing nothing, without one).
  static QmUITweenAnchor* Set(rt::GameObject* go, rt::Vector4 goal, ePosType pType);
  rt::Vector4 value();
  void SetValue(rt::Vector4 v);

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  rt::ui::UIWidget* Widget();
  bool mCached = false;
  rt::Ref<rt::ui::UIWidget> mWidget;
};

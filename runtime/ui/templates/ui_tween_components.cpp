// Descriptions of the toolkit's tweens, so templates add them and set their values, method,
// style, timing and finished list by name.

#include "runtime/engine/templates/described.h"
#include "runtime/ui/tweens/tweens.h"

namespace rt::ui {

RT_ENUM_NAMES(UITweener::Method, RT_UI_TWEEN_METHOD)
RT_ENUM_NAMES(UITweener::Style, RT_UI_TWEEN_STYLE)
RT_ENUM_NAMES(UITweener::Direction, RT_UI_TWEEN_DIRECTION)

// The base's settings, described on each tween (the base itself is abstract).
#define RT_UI_TWEENER_FIELDS                                                                       \
  RT_FIELD(method), RT_FIELD(style), RT_FIELD(ignoreTimeScale), RT_FIELD(delay), RT_FIELD(duration), \
      RT_FIELD(steeperCurves), RT_FIELD(tweenGroup), RT_FIELD(onFinished)

RT_ROOT_RECORD(TweenPosition, RT_FIELD(from), RT_FIELD(to), RT_FIELD(worldSpace), RT_UI_TWEENER_FIELDS)
RT_COMPONENT(TweenPosition)
RT_ROOT_RECORD(TweenRotation, RT_FIELD(from), RT_FIELD(to), RT_UI_TWEENER_FIELDS)
RT_COMPONENT(TweenRotation)
RT_ROOT_RECORD(TweenScale, RT_FIELD(from), RT_FIELD(to), RT_UI_TWEENER_FIELDS)
RT_COMPONENT(TweenScale)
RT_ROOT_RECORD(TweenColor, RT_FIELD(from), RT_FIELD(to), RT_UI_TWEENER_FIELDS)
RT_COMPONENT(TweenColor)
RT_ROOT_RECORD(TweenAlpha, RT_FIELD(from), RT_FIELD(to), RT_UI_TWEENER_FIELDS)
RT_COMPONENT(TweenAlpha)
RT_ROOT_RECORD(TweenWidth, RT_FIELD(from), RT_FIELD(to), RT_UI_TWEENER_FIELDS)
RT_COMPONENT(TweenWidth)
RT_ROOT_RECORD(TweenHeight, RT_FIELD(from), RT_FIELD(to), RT_UI_TWEENER_FIELDS)
RT_COMPONENT(TweenHeight)
RT_ROOT_RECORD(TweenFill, RT_FIELD(from), RT_FIELD(to), RT_UI_TWEENER_FIELDS)
RT_COMPONENT(TweenFill)
RT_ROOT_RECORD(TweenTransform, RT_FIELD(from), RT_FIELD(to), RT_FIELD(parentWhenFinished), RT_UI_TWEENER_FIELDS)
RT_COMPONENT(TweenTransform)

// Referenced from the core's descriptions, so a program that makes widgets links these too.
void LinkUITweenTypes() {}

}  // namespace rt::ui

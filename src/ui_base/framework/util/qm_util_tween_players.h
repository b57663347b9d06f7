#pragma once
// The rest of the widget-kit facet of the utility class that needs the framework's tween player
// or the cameras: show and hide every tween player under an object, begin the toolkit's
// position and scale tweens and map a field position to the UI camera.

#include <functional>

#include "runtime/engine/math/vector3.h"
#include "runtime/ui/tweens/ui_tweener.h"

namespace rt {
class Camera;
class GameObject;
}  // namespace rt
namespace rt::ui {
class TweenPosition;
class TweenScale;
}  // namespace rt::ui

namespace QmUtil {

// Every tween player in the object and below it (inactive ones too) shows or hides with its
// self tween; without any, the object itself.
void SetActiveWithTweenPlayerInChildren(rt::GameObject* obj, bool active, bool instant);
rt::ui::TweenPosition* BeginTweenPosition(rt::GameObject* go, float duration, rt::Vector3 pos,
                                          rt::ui::UITweener::Method method, rt::ui::UITweener::Style style);
rt::ui::TweenScale* BeginTweenScale(rt::GameObject* go, float duration, rt::Vector3 scale,
                                    rt::ui::UITweener::Method method, rt::ui::UITweener::Style style);

// The field camera (the camera control's main camera; the field installs it).
inline std::function<rt::Camera*()> FieldCamera;
// A world position seen by the field camera, at the same place of the camera drawing the "UI"
// layer, z 0; (0, 0, 0) without an object or either camera.
rt::Vector3 CalcWorldToNgui(const rt::GameObject* gameObj);
rt::Vector3 CalcWorldToNgui(rt::Vector3 pos);

}  // namespace QmUtil

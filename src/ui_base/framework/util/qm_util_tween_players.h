#pragma once
// The rest of the widget-kit facet of the utility class that needs the framework's tween player
// or the cameras: show and hide every tween player under an object, begin the toolkit's
// position and scale tweens and map a field position to the UI camera.

#include <functional>

#include "runtime/engine/math/vector3.h"
#include "runtime/engine/object.h"
#include "runtime/engine/render/camera_view.h"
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

// CalcWorldToNgui for a run of points, each mapped to the bits CalcWorldToNgui gives it. The UI
// camera is looked for on the first point and kept (by handle) until Refind: call it after
// anything that may have made, destroyed, enabled or retagged a camera or changed its layers
// (the caller knows what ran between its points; placements may move freely). The field camera
// is asked for on every point. Each camera's view is taken again only when its inputs differ
// from the ones it was taken of.
class FieldToUiMapping {
 public:
  rt::Vector3 Map(rt::Vector3 pos);
  void Refind() { found_ = false; }

 private:
  bool found_ = false;
  bool foundOne_ = false;  // the kept handle was not none when kept
  int uiLayer_ = -1;
  rt::Ref<rt::Camera> ui_;
  bool haveFieldView_ = false;
  bool haveUiView_ = false;
  rt::CameraView fieldView_;
  rt::CameraView uiView_;
};

}  // namespace QmUtil

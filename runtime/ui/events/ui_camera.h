#pragma once
// The event system: a UICamera on a camera's object turns the engine's injected input (touches,
// mouse, keys) into events on the objects under the pointer. Objects are found by ray casts
// against the colliders of widgets, the hits sorted by panel depth, then widget depth (highest
// first), then distance; a hit outside its panel's clip region does not count. What hits no
// widget goes to the fall-through receiver.
//
// Events are messages sent to every component of the object (Component::OnMessage or a
// registered handler; none is required): "OnPress" (bool), "OnClick", "OnDoubleClick",
// "OnDragStart", "OnDrag" (Vector2 pixel delta), "OnDragEnd", "OnDragOver" / "OnDragOut"
// (GameObject* dragged), "OnDrop" (GameObject* dragged), "OnHover" (bool), "OnSelect" (bool),
// "OnScroll" (float), "OnKey" (KeyCode). The same events are raised on the static signals
// below, so global listeners (the field camera's drag) see them too. With useMouse off the
// mouse's buttons and hover are left out, but its wheel still goes to what lies under it.
//
// The first enabled UICamera (in creation order) processes the input once per frame, in its
// Update; other UI cameras only take part in ray casts. Hover needs a mouse that moves, and stops
// once a touch was seen (the emulated mouse then only echoes the fingers).

#include <map>

#include "runtime/base/members_decl.h"
#include "runtime/base/signal.h"
#include "runtime/engine/component.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/kind_registry.h"
#include "runtime/engine/math/vector2.h"
#include "runtime/engine/math/vector3.h"

namespace rt {
class Camera;
}

namespace rt::ui {

class UICamera : public rt::Cloneable<UICamera>, public rt::Listed<UICamera> {
 public:
  RT_DESCRIBED(UICamera);
  enum class ClickNotification { None, Always, BasedOnDelta };

  struct MouseOrTouch {
    int id = 0;  // finger id; -1, -2, -3 for the left, right and middle mouse buttons
    rt::Vector2 pos, lastPos, delta, totalDelta;
    rt::Ref<rt::GameObject> current, pressed, dragged, last;
    float pressTime = 0;
    float clickTime = -1;
    ClickNotification clickNotification = ClickNotification::Always;
    bool dragStarted = false;
  };

  // Pixels a press must move before it drags, and before it no longer clicks.
  float mouseDragThreshold = 4;
  float mouseClickThreshold = 10;
  float touchDragThreshold = 40;
  float touchClickThreshold = 40;
  // Layers whose colliders receive events (with the camera's culling mask).
  int eventReceiverMask = -1;
  bool useMouse = true;
  bool useTouch = true;
  bool useKeyboard = true;
  // The longest gap between two clicks of a double click, in seconds of real time.
  static constexpr float kDoubleClickTime = 0.35f;

  UICamera() = default;
  UICamera(const UICamera& o)
      : rt::Cloneable<UICamera>(o),
        rt::Listed<UICamera>(o),
        mouseDragThreshold(o.mouseDragThreshold),
        mouseClickThreshold(o.mouseClickThreshold),
        touchDragThreshold(o.touchDragThreshold),
        touchClickThreshold(o.touchClickThreshold),
        eventReceiverMask(o.eventReceiverMask),
        useMouse(o.useMouse),
        useTouch(o.useTouch),
        useKeyboard(o.useKeyboard) {}

  rt::Camera* cachedCamera() const;

  // The touch being processed (during an event), its id, and where the last event was.
  static MouseOrTouch* currentTouch;
  static int currentTouchID;
  static rt::Vector2 lastEventPosition;
  static rt::Vector3 lastHit;  // world point of the last ray hit
  static rt::Ref<rt::GameObject> hoveredObject;
  // The object the pointer hovers while hover events are sent (a mouse, no touch screen); none
  // after a touch, whose last object stays `hoveredObject` without being hovered.
  static rt::GameObject* HoverShown();
  static rt::Ref<rt::GameObject> selectedObject;
  static rt::Ref<rt::GameObject> fallThrough;
  static bool isDragging;
  static void SetSelectedObject(rt::GameObject* go);

  // Ray casts the screen point through every UI camera; the object hit (or none).
  static rt::GameObject* Raycast(rt::Vector2 screenPos);
  // Ends every touch in progress at once: pressed objects get OnPress(false), drags end.
  static void ClearAllTouches();
  // The UI camera on an object or its nearest parent; the one whose camera draws `layer`.
  static UICamera* Find(rt::GameObject* go);
  static UICamera* FindCameraForLayer(int layer);
  // The first enabled UI camera: the one that processes input.
  static UICamera* eventHandler();
  static int activeTouchCount();

  // Global listeners.
  static rt::Signal<void(rt::GameObject*, bool)> onPress;
  static rt::Signal<void(rt::GameObject*)> onClick;
  static rt::Signal<void(rt::GameObject*)> onDragStart;
  static rt::Signal<void(rt::GameObject*, rt::Vector2)> onDrag;
  static rt::Signal<void(rt::GameObject*)> onDragEnd;

  // Sends an event to the object (nothing for none or an inactive object).
  static void Notify(rt::GameObject* go, std::string_view name, const std::any& arg = {});
  // Forgets every touch and selection and disconnects the global listeners (tests, login).
  static void ResetAll();

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void ProcessTouches();
  void ProcessMouse();
  void ProcessScroll();
  void ProcessKeys();
  void ProcessTouch(MouseOrTouch& t, bool pressed, bool unpressed, bool isMouse);
};

// Callbacks for the events of one object, for code that is not a component of its own.
class UIEventListener : public rt::Cloneable<UIEventListener> {
 public:
  std::function<void(rt::GameObject*)> onClick, onDoubleClick, onDragStart, onDragEnd;
  std::function<void(rt::GameObject*, bool)> onPress, onHover, onSelect;
  std::function<void(rt::GameObject*, rt::Vector2)> onDrag;
  std::function<void(rt::GameObject*, float)> onScroll;
  std::function<void(rt::GameObject*, rt::GameObject*)> onDragOver, onDragOut, onDrop;
  std::function<void(rt::GameObject*, rt::KeyCode)> onKey;

  static UIEventListener* Get(rt::GameObject* go) { return go->GetOrAddComponent<UIEventListener>(); }
  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;
};

}  // namespace rt::ui

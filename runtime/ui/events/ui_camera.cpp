/*
 * Turns the frame's touches, mouse and keys into messages and signals on the objects under the
 * pointer. Update runs on the one camera that eventHandler picks and feeds each finger or button
 * into a MouseOrTouch record; the record takes the object Raycast finds, and ProcessTouch compares
 * it with the pressed and last objects to produce press, drag, click and drop events. Records,
 * selection and hover state are static, so all cameras share them. Handlers run in the middle of
 * this and may clear every touch, so cleared records live on until the next Update.
 */
#include "runtime/ui/events/ui_camera.h"

#include <algorithm>
#include <array>
#include <climits>

#include "runtime/engine/physics/physics.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/time.h"
#include "runtime/ui/events/ui_event_names.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/render/ui_draw_source.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "runtime/base/global_reset.h"

namespace rt::ui {

UICamera::MouseOrTouch* UICamera::currentTouch = nullptr;
// -100 goes with a null currentTouch: no touch is being processed.
int UICamera::currentTouchID = -100;
rt::Vector2 UICamera::lastEventPosition;
rt::Vector3 UICamera::lastHit;
rt::Ref<rt::GameObject> UICamera::hoveredObject;
rt::Ref<rt::GameObject> UICamera::selectedObject;
rt::Ref<rt::GameObject> UICamera::fallThrough;
bool UICamera::isDragging = false;
rt::Signal<void(rt::GameObject*, bool)> UICamera::onPress;
rt::Signal<void(rt::GameObject*)> UICamera::onClick;
rt::Signal<void(rt::GameObject*)> UICamera::onDragStart;
rt::Signal<void(rt::GameObject*, rt::Vector2)> UICamera::onDrag;
rt::Signal<void(rt::GameObject*)> UICamera::onDragEnd;

namespace {
// A std::map keeps a record's address when others are added or erased; currentTouch and the
// reference held by ProcessTouch rely on that.
std::map<int, UICamera::MouseOrTouch>& Touches() {
  static std::map<int, UICamera::MouseOrTouch> touches;
  return touches;
}
// Records cleared while a touch is being processed (a click handler that locks input clears
// every touch): kept until the next pass, since the processing still writes to its record.
std::vector<std::map<int, UICamera::MouseOrTouch>>& RetiredTouches() {
  static std::vector<std::map<int, UICamera::MouseOrTouch>> retired;
  return retired;
}
// After ClearAllTouches, a finger or button still down gets a fresh record here with nothing
// pressed, so its later movement and release send no events.
UICamera::MouseOrTouch& TouchState(int id) {
  auto& t = Touches()[id];
  t.id = id;
  return t;
}
rt::Ref<rt::GameObject> g_hoverSent;  // the object that last got OnHover(true)
// Hover needs a pointer that moves: it starts once the mouse has moved (never on a phone).
bool g_mouseMoved = false;
bool g_touchSeen = false;  // a touch screen: the mouse only echoes the fingers
bool g_haveMouse = false;
rt::Vector2 g_lastMouse;
// A second click on the same object within the double-click time is a double click.
rt::Ref<rt::GameObject> g_lastClicked;
float g_lastClickTime = 0;
}  // namespace

rt::Camera* UICamera::cachedCamera() const { return GetComponent<rt::Camera>(); }

// Looked up afresh on each call, so when the handling camera is disabled the next enabled one in
// the registry takes over.
UICamera* UICamera::eventHandler() {
  for (UICamera* c : rt::KindRegistry<UICamera>::Items())
    if (c->IsAlive() && c->IsActiveAndEnabled()) return c;
  return nullptr;
}

UICamera* UICamera::Find(rt::GameObject* go) { return go ? go->GetComponentInParent<UICamera>(true) : nullptr; }

UICamera* UICamera::FindCameraForLayer(int layer) {
  for (UICamera* c : rt::KindRegistry<UICamera>::Items()) {
    if (!c->IsAlive() || !c->IsActiveAndEnabled()) continue;
    if (rt::Camera* cam = c->cachedCamera(); cam && cam->Culls(layer)) return c;
  }
  return nullptr;
}

// A finger that went down on nothing, or whose pressed object is gone, is not counted.
int UICamera::activeTouchCount() {
  int n = 0;
  for (auto& [id, t] : Touches())
    if (t.pressed.Get()) ++n;
  return n;
}

// selectedObject changes between the two messages: the old object still finds itself selected
// during OnSelect(false), and the new one already does during OnSelect(true).
void UICamera::SetSelectedObject(rt::GameObject* go) {
  if (selectedObject.Get() == go) return;
  if (rt::GameObject* old = selectedObject.Get()) Notify(old, UIEvent::OnSelect, false);
  selectedObject = go;
  if (go) Notify(go, UIEvent::OnSelect, true);
}

// Only the message is filtered here. Callers raise the signals themselves, so global listeners can
// hear of an inactive or null object.
void UICamera::Notify(rt::GameObject* go, std::string_view name, const std::any& arg) {
  if (!go || !go->IsAlive() || !go->ActiveInHierarchy()) return;
  go->SendMessage(name, arg);
}

namespace {
// Where the topmost widget a hit shows stands in the drawing: its panel's place among the panels,
// then the panel's own order (depth, draw source, then the order the widgets joined it; the
// panel's sort is stable, so this is the order it draws in). Larger draws later.
using DrawRank = std::array<int, 4>;
// Lower than any real rank, whose first element is a list index of at least 0.
constexpr DrawRank kNotDrawn{INT_MIN, INT_MIN, INT_MIN, INT_MIN};

// Arrays compare element by element: {2, 5, 0, 3} beats {2, 4, 9, 9}, because the panel places tie
// and depth 5 is above 4.
DrawRank RankOf(const UIWidget* w) {
  const UIPanel* p = w->panel();
  if (!p) return kNotDrawn;
  const auto& panels = UIPanel::list();
  const auto& widgets = p->widgets();
  const UIDrawSource* src = w->drawSource();
  return {static_cast<int>(std::find(panels.begin(), panels.end(), p) - panels.begin()), w->depth(),
          src ? src->SourceId() : 0, static_cast<int>(std::find(widgets.begin(), widgets.end(), w) - widgets.begin())};
}

// The test is made in the widget's own space, so its rotation and scale need no extra care; z is
// ignored and the edges count as inside. Corners (-50, -20) and (50, 20) accept local x 50 and
// reject 51.
bool DrawnAt(const UIWidget* w, rt::Vector3 world) {
  if (!w->isVisible() || !w->geometry().HasVertices()) return false;
  const rt::Vector3 local = w->GetTransform()->InverseTransformPoint(world);
  const auto c = w->localCorners();
  return local.x >= c[0].x && local.x <= c[2].x && local.y >= c[0].y && local.y <= c[2].y;
}

// For a collider without a widget of its own (a button whose sprites are its children): the
// topmost of the widgets below it that its panel draws at the point. Widgets of their own rank
// by their depth.
DrawRank DrawnOnTop(rt::GameObject* go, rt::Vector3 point) {
  if (go->GetComponent<UIWidget>()) return kNotDrawn;
  const UIPanel* p = UIPanel::Find(go->GetTransform());
  DrawRank best = kNotDrawn;
  // Widgets that belong to a nested panel are skipped. With no panel found, whatever matches still
  // ranks as kNotDrawn.
  for (const UIWidget* w : go->GetComponentsInChildren<UIWidget>(false))
    if (w->panel() == p && DrawnAt(w, point)) best = std::max(best, RankOf(w));
  return best;
}
}  // namespace

// Goes through the cameras from the highest depth down and stops at the first one with an accepted
// hit, so a lower camera is reached only where those above it have nothing to offer.
rt::GameObject* UICamera::Raycast(rt::Vector2 screenPos) {
  std::vector<UICamera*> cams;
  for (UICamera* c : rt::KindRegistry<UICamera>::Items())
    if (c->IsAlive() && c->IsActiveAndEnabled() && c->cachedCamera()) cams.push_back(c);
  std::stable_sort(cams.begin(), cams.end(), [](UICamera* a, UICamera* b) {
    return a->cachedCamera()->Depth() > b->cachedCamera()->Depth();
  });
  for (UICamera* uc : cams) {
    rt::Camera* cam = uc->cachedCamera();
    if (!cam->PixelRect().Contains(screenPos)) continue;
    const rt::Ray ray = cam->ScreenPointToRay({screenPos.x, screenPos.y, 0});
    const float dist = cam->FarClipPlane() - cam->NearClipPlane();
    // A layer must be in both masks. The default eventReceiverMask of -1 has every bit set, which
    // leaves the choice to the culling mask.
    const int mask = cam->CullingMask() & uc->eventReceiverMask;
    struct Candidate {
      rt::GameObject* go;
      int panelDepth, widgetDepth;
      float distance;
      rt::Vector3 point;
      DrawRank drawn;
    };
    std::vector<Candidate> found;
    for (const rt::RaycastHit& hit : rt::Physics::RaycastAll(ray, dist, mask)) {
      rt::GameObject* go = hit.GetGameObject();
      if (!go) continue;
      const UIWidget* w = go->GetComponent<UIWidget>();
      const UIPanel* p = w ? w->panel() : UIPanel::Find(go->GetTransform());
      // A hit on a part of the widget that its panel clips away does not count.
      if (p && !p->IsVisible(hit.point)) continue;
      if (w && (!w->isVisible() || !w->raycastTarget)) continue;
      // INT_MIN sorts hits without a panel or widget behind those that have one, even at a
      // negative depth.
      found.push_back({go, p ? p->depth() : INT_MIN, w ? w->depth() : INT_MIN, hit.distance, hit.point, {}});
    }
    if (found.empty()) continue;
    // Colliders without widgets of their own (all at the lowest depth) go to what is drawn on
    // top at the point, not to the collider tree's order.
    if (found.size() > 1)
      for (Candidate& c : found) c.drawn = DrawnOnTop(c.go, c.point);
    // At equal panel depth, a widget of depth 7 beats one of depth 4 even if it lies farther away;
    // distance decides only when both depths and the drawn rank tie.
    std::stable_sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
      if (a.panelDepth != b.panelDepth) return a.panelDepth > b.panelDepth;
      if (a.widgetDepth != b.widgetDepth) return a.widgetDepth > b.widgetDepth;
      if (a.drawn != b.drawn) return a.drawn > b.drawn;
      return a.distance < b.distance;
    });
    // Written only on a hit, so after a miss lastHit still holds the earlier point.
    lastHit = found.front().point;
    return found.front().go;
  }
  return nullptr;
}

void UICamera::ClearAllTouches() {
  // Taken out of the shared map before any message goes out, so a handler that clears touches
  // again finds an empty map instead of changing the one being looped over.
  auto touches = std::move(Touches());
  Touches().clear();
  for (auto& [id, t] : touches) {
    if (rt::GameObject* p = t.pressed.Get()) {
      currentTouch = &t;
      currentTouchID = id;
      // The drag ends before the release, as in ProcessTouch, but no OnDragOut, OnClick or OnDrop
      // is sent: the gesture is cancelled, not completed.
      if (t.dragStarted) {
        Notify(t.dragged.Get(), UIEvent::OnDragEnd);
        onDragEnd.Raise(t.dragged.Get());
      }
      Notify(p, UIEvent::OnPress, false);
      onPress.Raise(p, false);
    }
  }
  currentTouch = nullptr;
  currentTouchID = -100;
  isDragging = false;
  // Moving a std::map keeps its nodes in place, so a MouseOrTouch reference held by a running
  // ProcessTouch still points to its record.
  RetiredTouches().push_back(std::move(touches));
}

// Sends no release events, and drops the retired records too, so it must not be called from a
// handler while ProcessTouch still uses one. g_lastClickTime can stay, as it counts only together
// with g_lastClicked.
void UICamera::ResetAll() {
  Touches().clear();
  RetiredTouches().clear();
  currentTouch = nullptr;
  currentTouchID = -100;
  hoveredObject.Reset();
  selectedObject.Reset();
  fallThrough.Reset();
  g_hoverSent.Reset();
  g_lastClicked.Reset();
  g_mouseMoved = g_haveMouse = g_touchSeen = false;
  isDragging = false;
  onPress.DisconnectAll();
  onClick.DisconnectAll();
  onDragStart.DisconnectAll();
  onDrag.DisconnectAll();
  onDragEnd.DisconnectAll();
}
RT_GLOBAL_RESET(kResetStageUi, "UICamera::ResetAll", &UICamera::ResetAll)

void UICamera::OnDisable() {
  // If another camera can take over, touches go on in the shared records. With none left, nothing
  // would send their releases, so they are ended here.
  if (eventHandler() == nullptr) ClearAllTouches();
}

void UICamera::Update() {
  if (eventHandler() != this) return;
  const bool touching = rt::Input::TouchCount() > 0;
  // No event from the previous pass is still running at this point, so nothing refers to these
  // records any more.
  RetiredTouches().clear();
  if (useTouch) ProcessTouches();
  if (useMouse && !touching) {
    ProcessMouse();
  } else if (!touching) {
    // The wheel has no touch twin: it reaches what lies under the pointer even when the mouse
    // buttons are left to the touches they drive.
    ProcessScroll();
  }
  if (useKeyboard) ProcessKeys();
  currentTouch = nullptr;
  currentTouchID = -100;
}

void UICamera::ProcessTouches() {
  for (const rt::Touch& touch : rt::Input::Touches()) {
    g_touchSeen = true;
    const bool pressed = touch.phase == rt::TouchPhase::Began;
    const bool unpressed = touch.phase == rt::TouchPhase::Ended || touch.phase == rt::TouchPhase::Canceled;
    MouseOrTouch& t = TouchState(touch.fingerId);
    if (pressed) {
      // Starting from the touch's own position makes the first delta zero; otherwise the distance
      // from the record's older position would pass for movement.
      t.pos = touch.position;
      t.totalDelta = {};
    }
    t.lastPos = t.pos;
    t.delta = touch.position - t.pos;
    t.pos = touch.position;
    if (!pressed) t.totalDelta += t.delta;
    currentTouch = &t;
    currentTouchID = touch.fingerId;
    lastEventPosition = t.pos;
    rt::GameObject* hit = Raycast(t.pos);
    t.current = hit ? hit : fallThrough.Get();
    hoveredObject = t.current;
    ProcessTouch(t, pressed, unpressed, false);
    // Erased by id, because a handler may already have emptied the map. A finger id used again
    // then starts from a default record.
    if (unpressed) Touches().erase(touch.fingerId);
  }
}

rt::GameObject* UICamera::HoverShown() { return g_touchSeen ? nullptr : g_hoverSent.Get(); }

// One ray cast serves all three buttons, hover and the wheel. Each button has its own record, so a
// left drag and a right press can overlap.
void UICamera::ProcessMouse() {
  const rt::Vector3 mp = rt::Input::MousePosition();
  const rt::Vector2 pos{mp.x, mp.y};
  rt::GameObject* hit = Raycast(pos);
  rt::GameObject* over = hit ? hit : fallThrough.Get();
  lastEventPosition = pos;
  bool anyHeld = false;
  for (int button = 0; button < 3; ++button) {
    const bool pressed = rt::Input::GetMouseButtonDown(button);
    const bool unpressed = rt::Input::GetMouseButtonUp(button);
    const bool held = rt::Input::GetMouseButton(button);
    anyHeld = anyHeld || held || pressed;
    MouseOrTouch& t = TouchState(-1 - button);
    // An idle button only follows the pointer; a record that still holds a pressed object is
    // processed further.
    if (!pressed && !unpressed && !held && !t.pressed.Get()) {
      t.pos = pos;
      continue;
    }
    if (pressed) {
      t.pos = pos;
      t.totalDelta = {};
    }
    t.lastPos = t.pos;
    t.delta = pos - t.pos;
    t.pos = pos;
    if (!pressed) t.totalDelta += t.delta;
    t.current = over;
    currentTouch = &t;
    currentTouchID = t.id;
    ProcessTouch(t, pressed, unpressed, true);
  }
  // The first reading has nothing valid to compare with; without g_haveMouse a pointer that never
  // moved could start hover.
  if (g_haveMouse && !(pos == g_lastMouse)) g_mouseMoved = true;
  g_haveMouse = true;
  g_lastMouse = pos;
  // Hover follows the pointer while no button is held.
  if (g_mouseMoved && !g_touchSeen && !anyHeld && g_hoverSent.Get() != over) {
    if (rt::GameObject* old = g_hoverSent.Get()) Notify(old, UIEvent::OnHover, false);
    g_hoverSent = over;
    if (over) Notify(over, UIEvent::OnHover, true);
  }
  // Follows the pointer even while a button is held, unlike g_hoverSent, which waits until none
  // is.
  hoveredObject = over;
  const rt::Vector2 scroll = rt::Input::MouseScrollDelta();
  if (scroll.y != 0 && over) Notify(over, UIEvent::OnScroll, scroll.y);
}

// The wheel is checked before the ray cast, so frames without scrolling cost no cast.
void UICamera::ProcessScroll() {
  const rt::Vector2 scroll = rt::Input::MouseScrollDelta();
  if (scroll.y == 0) return;
  const rt::Vector3 mp = rt::Input::MousePosition();
  rt::GameObject* hit = Raycast({mp.x, mp.y});
  if (rt::GameObject* over = hit ? hit : fallThrough.Get()) Notify(over, UIEvent::OnScroll, scroll.y);
}

void UICamera::ProcessKeys() {
  rt::GameObject* sel = selectedObject.Get();
  if (!sel || !rt::Input::AnyKeyDown()) return;  // one look at the frame's input, not nine
  static constexpr rt::KeyCode kKeys[] = {rt::KeyCode::Return, rt::KeyCode::Escape, rt::KeyCode::Tab,
                                          rt::KeyCode::UpArrow, rt::KeyCode::DownArrow,
                                          rt::KeyCode::LeftArrow, rt::KeyCode::RightArrow,
                                          rt::KeyCode::Backspace, rt::KeyCode::Delete};
  // sel is read once, so all keys of this frame go to the same object even if a handler for the
  // first one changes the selection.
  for (rt::KeyCode k : kKeys)
    if (rt::Input::GetKeyDown(k)) Notify(sel, UIEvent::OnKey, k);
}

// Handles a press or a movement, then a release. The release is tested on its own, so a button
// that goes down and up within one frame gets both in one call, and movement in the release frame
// is handled before the drag ends.
void UICamera::ProcessTouch(MouseOrTouch& t, bool pressed, bool unpressed, bool isMouse) {
  const float dragThreshold = isMouse ? mouseDragThreshold : touchDragThreshold;
  const float clickThreshold = isMouse ? mouseClickThreshold : touchClickThreshold;
  if (pressed) {
    // The record still holds an object, so its release never came; sending it now keeps each
    // OnPress(true) paired with an OnPress(false).
    if (rt::GameObject* old = t.pressed.Get()) {
      Notify(old, UIEvent::OnPress, false);
      onPress.Raise(old, false);
    }
    t.pressed = t.current;
    t.dragged = t.current;
    t.last = t.current;
    // Set before OnPress goes out, so a handler can change it through currentTouch: Always keeps
    // the click however far the pointer moves, provided it is released over the pressed object,
    // and None cancels it.
    t.clickNotification = ClickNotification::BasedOnDelta;
    t.dragStarted = false;
    t.pressTime = rt::Time::UnscaledTime();
    if (rt::GameObject* p = t.pressed.Get()) {
      Notify(p, UIEvent::OnPress, true);
      onPress.Raise(p, true);
    }
    // A press selects what it hits (or clears the selection).
    if (t.id != -2 && t.id != -3) SetSelectedObject(t.pressed.Get());
  } else if (t.pressed.Get() && (t.delta.SqrMagnitude() > 0 || t.dragStarted)) {
    // Net distance from the press point, not path length: 30 pixels right and 30 back give 0.
    // Passing a threshold once is enough, as dragStarted and a cancelled click last for the rest
    // of the press.
    const float mag = t.totalDelta.Magnitude();
    if (!t.dragStarted && mag > dragThreshold) {
      t.dragStarted = true;
      isDragging = true;
      // With the mouse threshold of 4, two moves of 3 pixels start the drag at 6, and the first
      // OnDrag carries 6 rather than 3.
      t.delta = t.totalDelta;  // the first drag carries the whole movement so far
      Notify(t.dragged.Get(), UIEvent::OnDragStart);
      onDragStart.Raise(t.dragged.Get());
      // A flick can leave the pressed object before the drag starts: it is left, not hovered.
      if (t.last.Get() != t.current.Get()) Notify(t.last.Get(), UIEvent::OnDragOut, t.dragged.Get());
      Notify(t.current.Get(), UIEvent::OnDragOver, t.dragged.Get());
      t.last = t.current;
    } else if (t.dragStarted && t.last.Get() != t.current.Get()) {
      // last is the object that got the previous OnDragOver, so every change of object closes one
      // and opens the next. Notify drops the message where either side is null.
      Notify(t.last.Get(), UIEvent::OnDragOut, t.dragged.Get());
      Notify(t.current.Get(), UIEvent::OnDragOver, t.dragged.Get());
      t.last = t.current;
    }
    // A pointer at rest during a drag sends no OnDrag.
    if (t.dragStarted && t.delta.SqrMagnitude() > 0) {
      Notify(t.dragged.Get(), UIEvent::OnDrag, t.delta);
      onDrag.Raise(t.dragged.Get(), t.delta);
    }
    // A mouse press moved 6 pixels has started a drag (over 4) yet can still click (not over 10).
    // For touches both defaults are 40, so they are crossed together.
    if (t.clickNotification == ClickNotification::BasedOnDelta && mag > clickThreshold)
      t.clickNotification = ClickNotification::None;
  }
  if (unpressed) {
    if (rt::GameObject* p = t.pressed.Get()) {
      if (t.dragStarted) {
        // Closes the last OnDragOver before the drag itself ends.
        Notify(t.last.Get(), UIEvent::OnDragOut, t.dragged.Get());
        Notify(t.dragged.Get(), UIEvent::OnDragEnd);
        onDragEnd.Raise(t.dragged.Get());
      }
      Notify(p, UIEvent::OnPress, false);
      onPress.Raise(p, false);
      // Needs the release over the pressed object. A short drag that passes this test ends in a
      // click and sends no OnDrop.
      if (t.current.Get() == p && t.clickNotification != ClickNotification::None) {
        const float now = rt::Time::UnscaledTime();
        Notify(p, UIEvent::OnClick);
        onClick.Raise(p);
        // After a click at 10.0 s, one at 10.3 is a double click (10.35 > 10.3) and one at 10.4 is
        // not. The second click gets OnClick as well, before OnDoubleClick.
        if (g_lastClicked.Get() == p && g_lastClickTime + kDoubleClickTime > now) {
          Notify(p, UIEvent::OnDoubleClick);
          // Forgotten so that a third quick click starts a new pair instead of making a second
          // double click.
          g_lastClicked.Reset();
        } else {
          g_lastClicked = p;
          g_lastClickTime = now;
        }
        t.clickTime = now;
      } else if (t.dragStarted && t.current.Get()) {
        // The receiver can be the dragged object itself, when it was moved past the click
        // threshold and released over itself.
        Notify(t.current.Get(), UIEvent::OnDrop, t.dragged.Get());
      }
    }
    // Cleared only after the messages, so that handlers can still read pressed and dragged through
    // currentTouch.
    t.dragStarted = false;
    t.pressed.Reset();
    t.dragged.Reset();
    isDragging = false;
  }
}

// An event whose callback is set is consumed here; one whose callback is empty falls through to
// the base class.
bool UIEventListener::OnMessage(std::string_view name, const std::any& arg) {
  rt::GameObject* go = GetGameObject();
  // The cast needs the exact type: an empty or differently typed argument gives null, and the
  // callback then runs with the fallback value.
  auto as = [&arg]<class T>(T fallback) {
    const T* v = std::any_cast<T>(&arg);
    return v ? *v : fallback;
  };
  if (name == UIEvent::OnClick && onClick) onClick(go);
  else if (name == UIEvent::OnDoubleClick && onDoubleClick) onDoubleClick(go);
  else if (name == UIEvent::OnPress && onPress) onPress(go, as(false));
  else if (name == UIEvent::OnHover && onHover) onHover(go, as(false));
  else if (name == UIEvent::OnSelect && onSelect) onSelect(go, as(false));
  else if (name == UIEvent::OnDragStart && onDragStart) onDragStart(go);
  else if (name == UIEvent::OnDrag && onDrag) onDrag(go, as(rt::Vector2{}));
  else if (name == UIEvent::OnDragEnd && onDragEnd) onDragEnd(go);
  else if (name == UIEvent::OnDragOver && onDragOver) onDragOver(go, as(static_cast<rt::GameObject*>(nullptr)));
  else if (name == UIEvent::OnDragOut && onDragOut) onDragOut(go, as(static_cast<rt::GameObject*>(nullptr)));
  else if (name == UIEvent::OnDrop && onDrop) onDrop(go, as(static_cast<rt::GameObject*>(nullptr)));
  else if (name == UIEvent::OnScroll && onScroll) onScroll(go, as(0.0f));
  else if (name == UIEvent::OnKey && onKey) onKey(go, as(rt::KeyCode::None));
  else return rt::Component::OnMessage(name, arg);
  return true;
}

bool UIEventListener::HandlesMessage(std::string_view name) const {
  // Answers by name alone, whether or not a callback is set. A new event must be added both here
  // and in OnMessage.
  return name == UIEvent::OnClick || name == UIEvent::OnDoubleClick || name == UIEvent::OnPress || name == UIEvent::OnHover || name == UIEvent::OnSelect || name == UIEvent::OnDragStart || name == UIEvent::OnDrag || name == UIEvent::OnDragEnd || name == UIEvent::OnDragOver || name == UIEvent::OnDragOut || name == UIEvent::OnDrop || name == UIEvent::OnScroll || name == UIEvent::OnKey || rt::Component::HandlesMessage(name);
}

}  // namespace rt::ui

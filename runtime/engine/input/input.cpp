/*
 * Turns queued device events into one input state per frame and answers queries from it.
 * InputDevice calls go through Feed, which stamps each event with the current frame number and
 * queues it. State queries go through Current, which runs TakeFrame to catch up with the frame
 * counter, so the state advances on demand when it is read or fed. Both sides share the single
 * InputState behind S(), where held buttons, keys and touches last across frames while down, up
 * and delta values last for one.
 */
#include "runtime/engine/input/input.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "runtime/engine/log.h"
#include "runtime/engine/time.h"
#include "runtime/base/global_reset.h"

namespace rt {
namespace {

// The order matters: IsTouchEvent compares against TouchCancel, so the touch kinds must stay first
// and TouchCancel last among them.
enum class EventKind { TouchDown, TouchMove, TouchUp, TouchCancel, MouseMove, MouseDown,
                       MouseUp, Scroll, KeyDown, KeyUp };

struct Event {
  EventKind kind;
  int id;  // finger, button or key
  Vector2 value;
  int frame;  // the frame it was fed in; taken from the next one on
};

constexpr int kButtons = 3;

struct InputState {
  // Settings.
  bool multiTouch = true;
  bool simulateMouse = true;
  // The transparent comparator lets GetAxis look up a string_view without building a string.
  std::map<std::string, float, std::less<>> sensitivity = {
      {"Mouse X", 0.1f}, {"Mouse Y", 0.1f}, {"Mouse ScrollWheel", 0.1f}};
  // Names GetAxis has already logged, so that polling a wrong name each frame logs it once.
  std::set<std::string, std::less<>> unknownAxesReported;

  // Fed, not yet taken.
  std::vector<Event> pending;

  // The state of the last frame taken.
  int frame = 0;
  // In order of first contact; the front one drives the simulated mouse.
  std::vector<Touch> touches;
  bool button[kButtons] = {};
  bool buttonDown[kButtons] = {};
  bool buttonUp[kButtons] = {};
  Vector2 mouse;
  Vector2 mouseDelta;
  Vector2 scroll;
  std::set<int> keys;
  std::set<int> keysDown;
  std::set<int> keysUp;
  bool settled = true;  // a frame with nothing fed would change nothing more
};

InputState& S() {
  static InputState state;
  return state;
}

// The pointer goes stale once touches grows or shrinks, so use it before the next push_back or
// erase.
Touch* FindTouch(InputState& s, int id) {
  for (Touch& t : s.touches)
    if (t.fingerId == id) return &t;
  return nullptr;
}

bool IsTouchEvent(EventKind k) { return k <= EventKind::TouchCancel; }
bool IsButtonEvent(EventKind k) { return k == EventKind::MouseDown || k == EventKind::MouseUp; }
bool IsKeyEvent(EventKind k) { return k == EventKind::KeyDown || k == EventKind::KeyUp; }

// One frame: the state of frame `frame` from that of the frame before and the events fed
// before it.
void ClearFrameChanges(InputState& s) {
  // Held buttons, held keys and the mouse position stay as they are, which ResetInputAxes relies
  // on as well.
  std::fill(std::begin(s.buttonDown), std::end(s.buttonDown), false);
  std::fill(std::begin(s.buttonUp), std::end(s.buttonUp), false);
  s.keysDown.clear();
  s.keysUp.clear();
  s.mouseDelta = {};
  s.scroll = {};
}

void TakeFrame(InputState& s, int frame) {
  s.frame = frame;
  ClearFrameChanges(s);
  // Ended touches have been visible for one frame by now. Dropping them before the events are read
  // lets a new TouchDown reuse the same finger id.
  std::erase_if(s.touches, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  float dt = Time::UnscaledDeltaTime();
  for (Touch& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
    t.deltaTime = dt;
  }

  // Subjects whose state really changed in this frame. An event that changes nothing is not
  // entered here and so does not hold back later ones.
  std::set<int> changedTouches, changedButtons, changedKeys;
  bool mouseFed = false;
  size_t taken = 0;
  for (; taken < s.pending.size(); ++taken) {
    const Event& e = s.pending[taken];
    // An event fed in frame 10 is skipped by frame 10 and taken by frame 11. Stamps normally rise
    // along the queue, so the loop can stop at the first one that is too new.
    if (e.frame >= frame) break;
    // A second change of the same subject waits for the next frame, with everything after it.
    if ((IsTouchEvent(e.kind) && e.kind != EventKind::TouchMove && changedTouches.count(e.id)) ||
        (IsButtonEvent(e.kind) && changedButtons.count(e.id)) ||
        (IsKeyEvent(e.kind) && changedKeys.count(e.id)))
      break;
    switch (e.kind) {
      case EventKind::TouchDown:
        // A second down for a finger still listed is dropped; it does not restart the touch.
        if (!FindTouch(s, e.id)) {
          Touch t;
          t.fingerId = e.id;
          t.position = t.rawPosition = e.value;
          t.deltaTime = dt;
          t.phase = TouchPhase::Began;
          s.touches.push_back(t);
          changedTouches.insert(e.id);
        }
        break;
      case EventKind::TouchMove:
        // Moves add up: from x = 10, moves to 12 and then 15 give a delta of 2 + 3 = 5. A touch
        // that began in this frame keeps the phase Began even when it moves, so its start is not
        // hidden.
        if (Touch* t = FindTouch(s, e.id);
            t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled) {
          t->deltaPosition += e.value - t->position;
          t->position = e.value;
          if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
        }
        break;
      case EventKind::TouchUp:
      case EventKind::TouchCancel:
        if (Touch* t = FindTouch(s, e.id)) {
          t->phase = e.kind == EventKind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
          changedTouches.insert(e.id);
        }
        break;
      case EventKind::MouseMove:
        s.mouseDelta += e.value - s.mouse;
        s.mouse = e.value;
        mouseFed = true;
        break;
      case EventKind::MouseDown:
      case EventKind::MouseUp: {
        bool down = e.kind == EventKind::MouseDown;
        // A repeated press or release raises no down or up flag. For press, press, release fed
        // together, the first frame takes one press and stops; the next drops the second press and
        // takes the release.
        if (s.button[e.id] != down) {
          s.button[e.id] = down;
          (down ? s.buttonDown : s.buttonUp)[e.id] = true;
          changedButtons.insert(e.id);
        }
        mouseFed = true;
        break;
      }
      case EventKind::Scroll:
        s.scroll += e.value;
        break;
      case EventKind::KeyDown:
        if (s.keys.insert(e.id).second) {
          s.keysDown.insert(e.id);
          changedKeys.insert(e.id);
        }
        break;
      case EventKind::KeyUp:
        if (s.keys.erase(e.id)) {
          s.keysUp.insert(e.id);
          changedKeys.insert(e.id);
        }
        break;
    }
  }
  // Events left over keep their order and old stamps, so the next frame can take them at once.
  s.pending.erase(s.pending.begin(), s.pending.begin() + static_cast<std::ptrdiff_t>(taken));

  // Button events count as mouse input as well as moves, but scrolling does not. A touch in its
  // Ended frame is still listed, and that is what releases button 0 here.
  if (s.simulateMouse && !mouseFed && !s.touches.empty()) {
    const Touch& first = s.touches.front();
    s.mouseDelta = first.position - s.mouse;
    s.mouse = first.position;
    bool held = first.phase != TouchPhase::Ended && first.phase != TouchPhase::Canceled;
    if (held != s.button[0]) {
      s.button[0] = held;
      (held ? s.buttonDown : s.buttonUp)[0] = true;
    }
  }

  // Requiring that no event was taken makes a frame with a press or scroll unsettled, so its
  // one-frame flags are cleared by a further step before frames may be skipped.
  s.settled = taken == 0 && s.mouseDelta.SqrMagnitude() == 0 &&
              std::all_of(s.touches.begin(), s.touches.end(), [](const Touch& t) {
                return t.phase == TouchPhase::Stationary;
              });
}

// Brings the state up to the current frame (frames nobody read are taken one by one, so their
// presses and releases still happen in the right frames).
InputState& Current() {
  InputState& s = S();
  int now = Time::FrameCount();
  if (now < s.frame) s.frame = now;  // a new engine started counting again
  while (s.frame < now) {
    // With nothing queued or in motion, one step gives the same result as many, so a long idle gap
    // costs a single TakeFrame. Otherwise each frame is stepped: a tap fed in frame 5 and first
    // read in frame 8 goes down in 6, up in 7, and shows neither in 8.
    if (s.settled && s.pending.empty()) {
      s.frame = now;
      TakeFrame(s, now);  // clears the last frame's transitions
      break;
    }
    TakeFrame(s, s.frame + 1);
  }
  return s;
}

// Catches up before queueing. Clearing settled first would make an idle gap be stepped frame by
// frame.
void Feed(EventKind kind, int id, Vector2 value) {
  InputState& s = Current();
  s.pending.push_back({kind, id, value, Time::FrameCount()});
  s.settled = false;
}

// Guards the fixed-size button arrays. TakeFrame indexes them with the event id unchecked, so
// button events must pass this test before they are queued.
bool ValidButton(int button) { return button >= 0 && button < kButtons; }

}  // namespace

// With multi-touch off all touches are still tracked and only the reported count is cut to 1, so
// turning it on again shows the others at once.
int Input::TouchCount() {
  InputState& s = Current();
  int n = static_cast<int>(s.touches.size());
  return s.multiTouch ? n : std::min(n, 1);
}

Touch Input::GetTouch(int index) {
  InputState& s = Current();
  if (index < 0 || index >= TouchCount()) return {};
  return s.touches[static_cast<size_t>(index)];
}

std::vector<Touch> Input::Touches() {
  InputState& s = Current();
  std::vector<Touch> out(s.touches.begin(), s.touches.begin() + TouchCount());
  return out;
}

bool Input::MultiTouchEnabled() { return S().multiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { S().multiTouch = enabled; }
bool Input::SimulateMouseWithTouches() { return S().simulateMouse; }
// Consulted when a frame is taken, so a change does not alter the frame already taken.
void Input::SetSimulateMouseWithTouches(bool simulate) { S().simulateMouse = simulate; }

bool Input::GetMouseButton(int button) { return ValidButton(button) && Current().button[button]; }
bool Input::GetMouseButtonDown(int button) {
  return ValidButton(button) && Current().buttonDown[button];
}
bool Input::GetMouseButtonUp(int button) {
  return ValidButton(button) && Current().buttonUp[button];
}
Vector3 Input::MousePosition() {
  Vector2 m = Current().mouse;
  return {m.x, m.y, 0};
}
Vector2 Input::MouseScrollDelta() { return Current().scroll; }

bool Input::GetKey(KeyCode key) { return Current().keys.count(static_cast<int>(key)) > 0; }
bool Input::GetKeyDown(KeyCode key) { return Current().keysDown.count(static_cast<int>(key)) > 0; }
bool Input::GetKeyUp(KeyCode key) { return Current().keysUp.count(static_cast<int>(key)) > 0; }

bool Input::AnyKey() {
  InputState& s = Current();
  return !s.keys.empty() || s.button[0] || s.button[1] || s.button[2];
}

bool Input::AnyKeyDown() {
  InputState& s = Current();
  return !s.keysDown.empty() || s.buttonDown[0] || s.buttonDown[1] || s.buttonDown[2];
}

float Input::GetAxis(std::string_view name) {
  InputState& s = Current();
  auto it = s.sensitivity.find(name);
  if (it == s.sensitivity.end()) {
    // insert reports true only for a name not seen before.
    if (s.unknownAxesReported.insert(std::string(name)).second)
      Debug::LogError("Input axis " + std::string(name) + " is not set up");
    return 0;
  }
  if (name == "Mouse X") return s.mouseDelta.x * it->second;
  if (name == "Mouse Y") return s.mouseDelta.y * it->second;
  // Only the scroll wheel is left here, because SetAxisSensitivity cannot add names to the map. A
  // vertical scroll of 2 at the default 0.1 reads 0.2.
  return s.scroll.y * it->second;
}

void Input::SetAxisSensitivity(std::string_view name, float sensitivity) {
  auto it = S().sensitivity.find(name);
  if (it != S().sensitivity.end()) it->second = sensitivity;
}

// Catching up first makes the clearing last for the rest of this frame, since later reads find it
// already taken. Queued events are kept, and touches keep their phase.
void Input::ResetInputAxes() {
  InputState& s = Current();
  ClearFrameChanges(s);
  for (Touch& t : s.touches) t.deltaPosition = {};
}

void InputDevice::TouchDown(int fingerId, Vector2 position) {
  Feed(EventKind::TouchDown, fingerId, position);
}
void InputDevice::TouchMove(int fingerId, Vector2 position) {
  Feed(EventKind::TouchMove, fingerId, position);
}
void InputDevice::TouchUp(int fingerId) { Feed(EventKind::TouchUp, fingerId, {}); }
void InputDevice::TouchCancel(int fingerId) { Feed(EventKind::TouchCancel, fingerId, {}); }
void InputDevice::MouseMove(Vector2 position) { Feed(EventKind::MouseMove, 0, position); }
void InputDevice::MouseDown(int button) {
  if (ValidButton(button)) Feed(EventKind::MouseDown, button, {});
}
void InputDevice::MouseUp(int button) {
  if (ValidButton(button)) Feed(EventKind::MouseUp, button, {});
}
void InputDevice::Scroll(Vector2 delta) { Feed(EventKind::Scroll, 0, delta); }
void InputDevice::KeyDown(KeyCode key) { Feed(EventKind::KeyDown, static_cast<int>(key), {}); }
void InputDevice::KeyUp(KeyCode key) { Feed(EventKind::KeyUp, static_cast<int>(key), {}); }
// Both events are queued now; the limit of one change per key in TakeFrame spreads them over two
// frames.
void InputDevice::KeyTap(KeyCode key) {
  KeyDown(key);
  KeyUp(key);
}

// Reads the queue without catching up, so events that are already due still count until something
// reads or feeds the input.
int InputDevice::PendingEventCount() { return static_cast<int>(S().pending.size()); }

void InputDevice::Reset() {
  InputState& s = S();
  s = InputState{};
  // Marks the present frame as taken, so the fresh state has no earlier frames to catch up on.
  s.frame = Time::FrameCount();
}
RT_GLOBAL_RESET(rt::kResetStageEngine, "InputDevice::Reset", &InputDevice::Reset)

}  // namespace rt

#include "runtime/sdk/touch_keyboard.h"

#include "runtime/base/utf16.h"
#include "runtime/base/global_reset.h"

namespace rt::sdk {
namespace {

struct KeyboardState {
  TouchKeyboard::Status status = TouchKeyboard::Status::Hidden;
  std::u16string text;
  uint64_t version = 0;
  std::vector<KeyboardRequest> requests;
  int hides = 0;
};

KeyboardState& State() {
  static KeyboardState s;
  return s;
}

void Changed() { ++State().version; }

}  // namespace

void TouchKeyboard::Open(KeyboardRequest request) {
  KeyboardState& s = State();
  s.text = request.text;
  s.status = Status::Visible;
  s.requests.push_back(std::move(request));
  Changed();
}

void TouchKeyboard::Hide() {
  KeyboardState& s = State();
  ++s.hides;
  s.status = Status::Hidden;
}

TouchKeyboard::Status TouchKeyboard::status() { return State().status; }
const std::u16string& TouchKeyboard::text() { return State().text; }
uint64_t TouchKeyboard::textVersion() { return State().version; }

void TouchKeyboard::SetText(std::u16string text) {
  if (State().text == text) return;
  State().text = std::move(text);
  Changed();
}

void TouchKeyboard::Type(std::u16string_view units) {
  if (!visible()) return;
  State().text.append(units);
  Changed();
}

void TouchKeyboard::ReplaceText(std::u16string text) {
  if (visible()) SetText(std::move(text));
}

void TouchKeyboard::Backspace() {
  std::u16string& t = State().text;
  if (!visible() || t.empty()) return;
  const bool pair = t.size() >= 2 && rt::IsLowSurrogate(t.back()) && rt::IsHighSurrogate(t[t.size() - 2]);
  t.resize(t.size() - (pair ? 2 : 1));
  Changed();
}

void TouchKeyboard::PressDone() {
  if (visible()) State().status = Status::Done;
}

void TouchKeyboard::Cancel() {
  if (visible()) State().status = Status::Canceled;
}

const std::vector<KeyboardRequest>& TouchKeyboard::requests() { return State().requests; }
int TouchKeyboard::hideCount() { return State().hides; }
void TouchKeyboard::Reset() { State() = KeyboardState{}; }
RT_GLOBAL_RESET(rt::kResetStageBindingAndSdk, "TouchKeyboard::Reset", &TouchKeyboard::Reset)

}  // namespace rt::sdk

/*
 * Keeps the state of one text field in a single static struct, without a lock, for app calls and
 * driver calls to act on. Open, SetText and ReplaceSelection each raise the version, which a
 * reader can poll instead of comparing text. The selection is kept ordered and inside the text, so
 * edits can cut at it directly. Done, Cancel and Hide leave the text readable.
 */
#include "runtime/sdk/touch_keyboard.h"

#include <algorithm>

#include "runtime/base/utf16.h"
#include "runtime/base/global_reset.h"

namespace rt::sdk {
namespace {

struct KeyboardState {
  TouchKeyboard::Status status = TouchKeyboard::Status::Hidden;
  std::u16string text;
  size_t selStart = 0, selEnd = 0;  // selStart <= selEnd <= text.size()
  int limit = 0;
  uint64_t version = 0;
  std::vector<KeyboardRequest> requests;
  int hides = 0;
};

KeyboardState& State() {
  static KeyboardState s;
  return s;
}

void Changed() { ++State().version; }

// A place inside the text, kept off the middle of a surrogate pair; -1 is the end.
size_t Place(const std::u16string& t, int at) {
  // In a text of 5 units, -1 and 99 both give 5.
  size_t p = at < 0 ? t.size() : std::min(static_cast<size_t>(at), t.size());
  if (rt::SplitsPair(t, p)) --p;
  return p;
}

void Select(int start, int end) {
  KeyboardState& s = State();
  // Ends given in reverse are put in order: 5 and 2 select 2 to 5.
  const size_t a = Place(s.text, start), b = Place(s.text, end);
  s.selStart = std::min(a, b);
  s.selEnd = std::max(a, b);
}

// Puts `units` in place of the selection, leaving the caret after them.
void ReplaceSelection(std::u16string_view units) {
  KeyboardState& s = State();
  s.text.replace(s.selStart, s.selEnd - s.selStart, units);
  s.selStart = s.selEnd = s.selStart + units.size();
  Changed();
}

}  // namespace

void TouchKeyboard::Open(KeyboardRequest request) {
  KeyboardState& s = State();
  s.text = request.text;
  s.limit = request.characterLimit;
  // Must follow the text assignment, since the places are limited to the new text.
  Select(request.selectionStart, request.selectionEnd);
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
  KeyboardState& s = State();
  // Writing back the same text leaves the caret and the version alone.
  if (s.text == text) return;
  s.text = std::move(text);
  s.selStart = s.selEnd = s.text.size();
  Changed();
}

void TouchKeyboard::SetSelection(int start, int end) { Select(start, end); }
int TouchKeyboard::selectionStart() { return static_cast<int>(State().selStart); }
int TouchKeyboard::selectionEnd() { return static_cast<int>(State().selEnd); }

void TouchKeyboard::Type(std::u16string_view units) {
  if (!visible()) return;
  KeyboardState& s = State();
  // A field with a limit takes what fits in place of the selection, never half a pair.
  size_t take = units.size();
  if (s.limit > 0) {
    // With limit 5, 4 units of text and 1 selected, 3 are kept and 2 units fit.
    const size_t kept = s.text.size() - (s.selEnd - s.selStart);
    const size_t room = kept < static_cast<size_t>(s.limit) ? s.limit - kept : 0;
    take = std::min(take, room);
    if (rt::SplitsPair(units, take)) --take;
  }
  // When nothing fits, a selection is still removed; only a bare caret makes this a no-op.
  if (take == 0 && s.selStart == s.selEnd) return;
  ReplaceSelection(units.substr(0, take));
}

void TouchKeyboard::ReplaceText(std::u16string text) {
  if (visible()) SetText(std::move(text));
}

void TouchKeyboard::Backspace() {
  KeyboardState& s = State();
  if (!visible()) return;
  if (s.selStart == s.selEnd) {
    if (s.selStart == 0) return;
    const std::u16string& t = s.text;
    const size_t p = s.selStart;
    // If the place one unit back lies inside a pair, both units are selected for removal.
    const bool pair = rt::SplitsPair(t, p - 1);
    s.selStart -= pair ? 2 : 1;
  }
  ReplaceSelection({});
}

void TouchKeyboard::PressDone() {
  if (visible()) State().status = Status::Done;
}

void TouchKeyboard::Cancel() {
  if (visible()) State().status = Status::Canceled;
}

const std::vector<KeyboardRequest>& TouchKeyboard::requests() { return State().requests; }
int TouchKeyboard::hideCount() { return State().hides; }
// The version restarts at 0 as well, so versions from before and after must not be compared.
void TouchKeyboard::Reset() { State() = KeyboardState{}; }
RT_GLOBAL_RESET(rt::kResetStageBindingAndSdk, "TouchKeyboard::Reset", &TouchKeyboard::Reset)

}  // namespace rt::sdk

/*
 * Keeps a UTF-16 value with a caret and a selection, and sends edits from code, keys and the
 * on-screen keyboard through Replace, which stores the text, brings keyboard and label in line,
 * then runs the change list. Added characters pass Validated first; deletions do not. Selecting
 * goes through the event system to OnSelect, which opens or hides the keyboard, and Update polls
 * that keyboard while the input is selected. Two statics are shared by all inputs: `selection` is
 * the selected one, and `current` is the one whose list runs, which also keeps lists from nesting.
 */
#include "runtime/ui/controls/ui_input.h"

#include <algorithm>

#include "runtime/base/utf16.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/events/ui_event_names.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"

namespace rt::ui {

UIInput* UIInput::current = nullptr;
UIInput* UIInput::selection = nullptr;

namespace {
// These cover ASCII alone, so every built-in validation except None refuses accented letters.
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsLower(char16_t c) { return c >= u'a' && c <= u'z'; }
bool IsUpper(char16_t c) { return c >= u'A' && c <= u'Z'; }
char16_t ToLower(char16_t c) { return IsUpper(c) ? static_cast<char16_t>(c - u'A' + u'a') : c; }
char16_t ToUpper(char16_t c) { return IsLower(c) ? static_cast<char16_t>(c - u'a' + u'A') : c; }
}  // namespace

// Copies the settings and the value, but not the caret or the keyboard version. A copy starts
// unselected, with its caret at 0.
UIInput::UIInput(const UIInput& o)
    : rt::Cloneable<UIInput>(o),
      label(o.label),
      defaultText(o.defaultText),
      characterLimit(o.characterLimit),
      inputType(o.inputType),
      keyboardType(o.keyboardType),
      validation(o.validation),
      onReturnKey(o.onReturnKey),
      selectAllTextOnFocus(o.selectAllTextOnFocus),
      onValidate(o.onValidate),
      onSubmit(o.onSubmit),
      onChange(o.onChange),
      mValue(o.mValue) {}

std::string UIInput::value() const { return rt::ToUtf8(mValue); }

// The empty head and tail make the limit count the new text alone.
void UIInput::SetValue(std::string_view utf8) {
  Replace(Validated({}, {}, rt::ToUtf16(utf8)), -1);
}

void UIInput::Start() {
  if (defaultText.empty())
    if (UILabel* l = label.Get()) defaultText = l->text();
  // An input selected before its first frame set its label when it was selected, and its owner
  // may have written a hint there since: only an unselected one is brought in line here.
  if (!isSelected()) UpdateLabel();
}

// `text` is the value without the new character and `pos` the index it would take; 0 refuses it.
// With Float, adding 1.2.3 to an empty value gives 1.23, because the second point finds one
// already in `text`.
char16_t UIInput::ValidateBuiltIn(const std::u16string& text, int pos, char16_t ch) const {
  switch (validation) {
    case Validation::None: return ch;
    case Validation::Integer:
      if (IsDigit(ch)) return ch;
      return ch == u'-' && pos == 0 && text.find(u'-') == std::u16string::npos ? ch : 0;
    case Validation::Float:
      if (IsDigit(ch)) return ch;
      if (ch == u'-' && pos == 0 && text.find(u'-') == std::u16string::npos) return ch;
      return ch == u'.' && text.find(u'.') == std::u16string::npos ? ch : 0;
    case Validation::Alphanumeric: return IsDigit(ch) || IsLower(ch) || IsUpper(ch) ? ch : 0;
    case Validation::Username: return IsDigit(ch) || IsLower(ch) || IsUpper(ch) ? ToLower(ch) : 0;
    case Validation::Name: {
      // Letters, with a capital after a space or apostrophe; single spaces and apostrophes.
      const char16_t prev = pos > 0 ? text[pos - 1] : u' ';
      // Adding o'neil to an empty value gives O'Neil: the start counts as following a space, and
      // the n follows an apostrophe.
      if (IsLower(ch) || IsUpper(ch)) return prev == u' ' || prev == u'\'' ? ToUpper(ch) : ToLower(ch);
      if ((ch == u' ' || ch == u'\'') && pos > 0 && prev != u' ' && prev != u'\'') return ch;
      return 0;
    }
  }
  return 0;
}

// The text grows as characters pass, so each check sees those accepted before it. A refused
// character is skipped and the rest are still tried. With a limit of 5, text ab, tail c and add
// wxyz, w and x fit and the result is abwx; the caller puts the tail back.
std::u16string UIInput::Validated(std::u16string text, const std::u16string& tail, std::u16string_view add) const {
  auto check = [&](char16_t c) {
    return onValidate ? onValidate(text + tail, static_cast<int>(text.size()), c)
                      : ValidateBuiltIn(text + tail, static_cast<int>(text.size()), c);
  };
  auto fits = [&](size_t units) {
    return characterLimit <= 0 || text.size() + tail.size() + units <= static_cast<size_t>(characterLimit);
  };
  for (size_t i = 0; i < add.size(); ++i) {
    const char16_t u = add[i];
    if (rt::IsHighSurrogate(u) && i + 1 < add.size() && rt::IsLowSurrogate(add[i + 1])) {
      const char16_t low = add[++i];
      // A pair enters whole: both halves fit, and the validator keeps both as they are.
      if (!fits(2) || check(u) != u) continue;
      // The high half goes in before the low one is checked, so the validator gets the low half's
      // real index. It is taken out again if the low half is refused.
      text.push_back(u);
      if (check(low) == low) {
        text.push_back(low);
      } else {
        text.pop_back();
      }
      continue;
    }
    // A lone surrogate never enters, nor a surrogate a validator hands back.
    if (rt::IsSurrogate(u) || !fits(1)) continue;
    const char16_t c = check(u);
    if (c == 0 || rt::IsSurrogate(c)) continue;
    text.push_back(c);
  }
  return text;
}

// With the value hello, a selection from 1 to 3 and X to add, the head becomes hX and the tail is
// lo, giving hXlo with the caret at 2. The selected text goes even if nothing in `add` is
// accepted.
void UIInput::Insert(std::u16string_view add) {
  const int a = selectionStart(), b = selectionEnd();
  const std::u16string tail = mValue.substr(b);
  std::u16string head = Validated(mValue.substr(0, a), tail, add);
  const int caret = static_cast<int>(head.size());
  Replace(head + tail, caret);
}

// A caret of -1 goes to the end.
void UIInput::Replace(std::u16string v, int caret) {
  // Compared before the move, which leaves `v` unusable for it.
  const bool changed = v != mValue;
  mValue = std::move(v);
  const int n = static_cast<int>(mValue.size());
  mSelStart = mSelEnd = caret < 0 ? n : std::min(caret, n);
  // Reading the version back after the write keeps Update from taking this text for something
  // newly typed.
  if (isSelected() && rt::sdk::TouchKeyboard::visible()) {
    rt::sdk::TouchKeyboard::SetText(mValue);
    mKeyboardVersion = rt::sdk::TouchKeyboard::textVersion();
  }
  ShowSelectionOnKeyboard();
  UpdateLabel();
  // Runs last, when value, caret and label agree. While any input's submit or change list is
  // running, a callback that sets a value still stores it, but no change list runs for it.
  if (changed && !current) {
    current = this;
    EventDelegate::Execute(onChange);
    current = nullptr;
  }
}

// The start may lie after the end: the two are stored as given, and selectionStart and
// selectionEnd put them in order.
void UIInput::SetSelection(int start, int end) {
  const int n = static_cast<int>(mValue.size());
  mSelStart = Step(std::clamp(start, 0, n), 0);
  mSelEnd = Step(std::clamp(end, 0, n), 0);
  ShowSelectionOnKeyboard();
}

// The keyboard types where the input's caret is, so it holds the same selection.
void UIInput::ShowSelectionOnKeyboard() const {
  if (isSelected() && rt::sdk::TouchKeyboard::visible())
    rt::sdk::TouchKeyboard::SetSelection(selectionStart(), selectionEnd());
}

// Moves by one character (a surrogate pair is one); dir 0 only keeps off a pair's middle.
int UIInput::Step(int pos, int dir) const {
  const int n = static_cast<int>(mValue.size());
  auto insidePair = [&](int p) { return p >= 0 && rt::SplitsPair(mValue, static_cast<size_t>(p)); };
  if (dir == 0) return insidePair(pos) ? pos - 1 : pos;
  pos = std::clamp(pos + dir, 0, n);
  // A step that lands between two halves goes one further: with a value of one pair, a step
  // forward from 0 reaches 1 and then 2.
  if (insidePair(pos)) pos += dir;
  return pos;
}

// Without a selection, the empty range is widened by one character on the chosen side. At that
// edge of the text it stays empty and nothing changes.
void UIInput::DeleteRange(bool forward) {
  int a = selectionStart(), b = selectionEnd();
  if (a == b) {
    if (forward) {
      b = Step(b, 1);
    } else {
      a = Step(a, -1);
    }
  }
  if (a == b) return;
  Replace(mValue.substr(0, a) + mValue.substr(b), a);
}

// An explicit return key setting decides alone. By default the input needs a label that is not
// held to one line, and no built-in validation.
bool UIInput::IsMultiline() const {
  if (onReturnKey != OnReturnKey::Default) return onReturnKey == OnReturnKey::NewLine;
  const UILabel* l = label.Get();
  return l && l->maxLineCount() != 1 && validation == Validation::None;
}

void UIInput::OnKey(rt::KeyCode key) {
  switch (key) {
    case rt::KeyCode::Return:
      if (IsMultiline()) {
        Insert(u"\n");
      } else {
        // Submit comes before the deselect, so its callbacks start with this input still selected.
        Submit();
        SetSelected(false);
      }
      break;
    case rt::KeyCode::Backspace: DeleteRange(false); break;
    case rt::KeyCode::Delete: DeleteRange(true); break;
    // An arrow collapses a selection to its side, or moves the caret by one character.
    case rt::KeyCode::LeftArrow:
      mSelStart = mSelEnd = mSelStart != mSelEnd ? selectionStart() : Step(mSelEnd, -1);
      break;
    case rt::KeyCode::RightArrow:
      mSelStart = mSelEnd = mSelStart != mSelEnd ? selectionEnd() : Step(mSelEnd, 1);
      break;
    default: break;
  }
  ShowSelectionOnKeyboard();
}

void UIInput::Submit() {
  // `current` is shared, so a submit called from any input's change or submit callback is dropped.
  if (current) return;
  current = this;
  EventDelegate::Execute(onSubmit);
  current = nullptr;
}

void UIInput::SetSelected(bool selected) {
  if (selected == isSelected()) return;
  UICamera::SetSelectedObject(selected ? GetGameObject() : nullptr);
  // The event system tells OnSelect; an inactive input is not told, so set it here too.
  if (selected != isSelected()) OnSelect(selected);
}

void UIInput::OnSelect(bool selected) {
  if (selected) {
    if (!IsActiveAndEnabled()) return;
    // The previous input is let go first, so that its Hide comes before this input's Open and
    // cannot close the keyboard just asked for.
    if (selection && selection != this) selection->OnSelect(false);
    selection = this;
    const int n = static_cast<int>(mValue.size());
    mSelStart = selectAllTextOnFocus ? 0 : n;
    mSelEnd = n;
    rt::sdk::KeyboardRequest r;
    r.text = mValue;
    r.type = keyboardType;
    r.autocorrection = inputType == InputType::AutoCorrect;
    r.multiline = IsMultiline();
    r.secure = inputType == InputType::Password;
    r.placeholder = rt::ToUtf16(defaultText);
    r.characterLimit = characterLimit;
    r.selectionStart = mSelStart;
    r.selectionEnd = mSelEnd;
    rt::sdk::TouchKeyboard::Open(std::move(r));
    mKeyboardVersion = rt::sdk::TouchKeyboard::textVersion();
  } else if (selection == this) {
    // Cleared before UpdateLabel below, which shows the default text only on an input that is not
    // selected.
    selection = nullptr;
    if (rt::sdk::TouchKeyboard::status() != rt::sdk::TouchKeyboard::Status::Hidden) rt::sdk::TouchKeyboard::Hide();
    mSelStart = mSelEnd = static_cast<int>(mValue.size());
  }
  UpdateLabel();
}

void UIInput::Update() {
  if (!isSelected()) return;
  using rt::sdk::TouchKeyboard;
  if (TouchKeyboard::textVersion() != mKeyboardVersion) {
    mKeyboardVersion = TouchKeyboard::textVersion();
    // The keyboard holds the whole text: it replaces the value, through the validator, and
    // the caret stays after what the keyboard's caret follows.
    const std::u16string& typed = TouchKeyboard::text();
    // Validating the part before the keyboard's caret on its own tells how much of it survives.
    // With Integer, typed 1a2 and the caret after the a, that part becomes 1, so the caret is 1 in
    // the value 12.
    const std::u16string_view beforeCaret = std::u16string_view(typed).substr(0, TouchKeyboard::selectionEnd());
    const int caret = static_cast<int>(Validated({}, {}, beforeCaret).size());
    Replace(Validated({}, {}, typed), caret);
  }
  // The status is read after the text is taken in, so a Done that comes with the last characters
  // submits them too.
  const TouchKeyboard::Status s = TouchKeyboard::status();
  if (s == TouchKeyboard::Status::Done) {
    Submit();
    SetSelected(false);
  } else if (s == TouchKeyboard::Status::Canceled || s == TouchKeyboard::Status::Hidden) {
    SetSelected(false);
  }
}

// Keeps the static `selection` from pointing at a disabled input.
void UIInput::OnDisable() {
  if (isSelected()) SetSelected(false);
}

void UIInput::UpdateLabel() {
  UILabel* l = label.Get();
  if (!l) return;
  std::string shown;
  if (mValue.empty() && !isSelected()) {
    shown = defaultText;
  } else if (inputType == InputType::Password) {
    // One star per character, a surrogate pair being one.
    size_t stars = 0;
    for (size_t i = 0; i < mValue.size(); ++i, ++stars)
      if (rt::IsHighSurrogate(mValue[i]) && i + 1 < mValue.size() && rt::IsLowSurrogate(mValue[i + 1])) ++i;
    shown.assign(stars, '*');
  } else {
    // Typed text is never markup.
    shown = l->supportEncoding() ? UIText::EscapeSymbols(value()) : value();
  }
  if (l->text() != shown) l->SetText(std::move(shown));
}

// An argument of another type is ignored, and keys count only while selected. The base gets the
// message in either case.
bool UIInput::OnMessage(std::string_view name, const std::any& arg) {
  if (name == UIEvent::OnSelect) {
    if (const bool* b = std::any_cast<bool>(&arg)) OnSelect(*b);
  } else if (name == UIEvent::OnKey) {
    if (const rt::KeyCode* k = std::any_cast<rt::KeyCode>(&arg); k && isSelected()) OnKey(*k);
  }
  return rt::Component::OnMessage(name, arg);
}

bool UIInput::HandlesMessage(std::string_view name) const {
  return name == UIEvent::OnSelect || name == UIEvent::OnKey || rt::Component::HandlesMessage(name);
}

}  // namespace rt::ui

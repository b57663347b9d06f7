#pragma once
// A text input: a value shown on a label (the default text while empty and not selected, stars
// for passwords), typed through the on-screen keyboard (rt::sdk::TouchKeyboard) while selected,
// and edited by keys at a caret with a selection, which the keyboard holds too, so typing
// replaces the selection (after a focus that selects all, the whole text). The character limit
// counts UTF-16 units and never splits a surrogate pair. Every character that enters passes the
// validator (the custom one, else the built-in validation); lone surrogates never enter (a pair
// enters whole or not at all), so the value is always well-formed. Submit runs once per Done or
// Return and deselects.

#include <functional>
#include <string>
#include <vector>

#include "runtime/base/enum_names.h"
#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/input/input.h"
#include "runtime/sdk/touch_keyboard.h"
#include "runtime/ui/events/event_delegate.h"

namespace rt::ui {

class UILabel;

class UIInput : public rt::Cloneable<UIInput> {
 public:
  RT_DESCRIBED(UIInput);
  #define RT_UI_INPUT_TYPE(X) X(Standard) X(AutoCorrect) X(Password)
  RT_NESTED_ENUM(InputType, int32_t, RT_UI_INPUT_TYPE);
  #define RT_UI_INPUT_VALIDATION(X) X(None) X(Integer) X(Float) X(Alphanumeric) X(Username) X(Name)
  RT_NESTED_ENUM(Validation, int32_t, RT_UI_INPUT_VALIDATION);
  #define RT_UI_INPUT_ON_RETURN_KEY(X) X(Default) X(Submit) X(NewLine)
  RT_NESTED_ENUM(OnReturnKey, int32_t, RT_UI_INPUT_ON_RETURN_KEY);
  using KeyboardType = rt::sdk::TouchKeyboardType;
  // The character to add at `charIndex` of `text` (a replacement allowed), or 0 to refuse it.
  using Validator = std::function<char16_t(const std::u16string& text, int charIndex, char16_t addedChar)>;

  // The input whose submit or change list is running; the selected input.
  static UIInput* current;
  static UIInput* selection;

  rt::Ref<UILabel> label;
  std::string defaultText;  // the label's text at start when empty
  int characterLimit = 0;   // UTF-16 units; 0 for none
  InputType inputType = InputType::Standard;
  KeyboardType keyboardType = KeyboardType::Default;
  Validation validation = Validation::None;
  OnReturnKey onReturnKey = OnReturnKey::Default;
  bool selectAllTextOnFocus = true;
  Validator onValidate;
  std::vector<EventDelegate> onSubmit;
  std::vector<EventDelegate> onChange;

  UIInput() = default;
  UIInput(const UIInput& o);

  std::string value() const;
  const std::u16string& value16() const { return mValue; }
  // Replaces the value through the validator and the limit; the change list runs on a change.
  void SetValue(std::string_view utf8);
  void SetValueText(std::string utf8) { SetValue(utf8); }  // for the member descriptions

  bool isSelected() const { return selection == this; }
  void SetSelected(bool selected);
  void RemoveFocus() { SetSelected(false); }

  // Caret and selection, in UTF-16 units; the caret is the selection's end.
  int cursorPosition() const { return mSelEnd; }
  int selectionStart() const { return std::min(mSelStart, mSelEnd); }
  int selectionEnd() const { return std::max(mSelStart, mSelEnd); }
  void SetSelection(int start, int end);
  // Replaces the selection with the text, character by character through the validator.
  void Insert(std::u16string_view text);

  // Runs the submit list (not while it is running already).
  void Submit();

  bool OnMessage(std::string_view name, const std::any& arg) override;

  bool HandlesMessage(std::string_view name) const override;

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;
  virtual void OnSelect(bool selected);
  virtual void OnKey(rt::KeyCode key);
  // The built-in validation of one character.
  char16_t ValidateBuiltIn(const std::u16string& text, int pos, char16_t ch) const;

 private:
  bool IsMultiline() const;
  // `text` with the characters of `add` appended that pass the limit (counting `tail`, which
  // follows) and the validator.
  std::u16string Validated(std::u16string text, const std::u16string& tail, std::u16string_view add) const;
  void Replace(std::u16string value, int caret);
  void ShowSelectionOnKeyboard() const;
  void UpdateLabel();
  void DeleteRange(bool forward);
  int Step(int pos, int dir) const;

  std::u16string mValue;
  int mSelStart = 0;
  int mSelEnd = 0;
  uint64_t mKeyboardVersion = 0;
};

}  // namespace rt::ui

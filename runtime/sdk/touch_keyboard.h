#pragma once
// The phone's on-screen keyboard, as a stand-in that records what the app asked of it and that
// tests (and the desktop app) drive: typing, deleting, Done and Cancel. One keyboard exists;
// opening it again replaces the text and the request. Its text field has a selection, as a
// phone's has: typing replaces the selection (or goes in at the caret) within the character
// limit, and deleting removes the selection or the character before the caret. Text is UTF-16,
// as the platform delivers it: ill-formed text (lone surrogates) can arrive, and the receiver
// must cope. Main thread only.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rt::sdk {

enum class TouchKeyboardType {
  Default,
  ASCIICapable,
  NumbersAndPunctuation,
  URL,
  NumberPad,
  PhonePad,
  NamePhonePad,
  EmailAddress
};

struct KeyboardRequest {
  std::u16string text;
  TouchKeyboardType type = TouchKeyboardType::Default;
  bool autocorrection = true;
  bool multiline = false;
  bool secure = false;
  std::u16string placeholder;
  int characterLimit = 0;
  // The selection the field opens with, in UTF-16 units; -1 for the end of the text.
  int selectionStart = -1;
  int selectionEnd = -1;
};

class TouchKeyboard {
 public:
  enum class Status { Hidden, Visible, Done, Canceled };

  // App side.
  static void Open(KeyboardRequest request);
  static void Hide();
  static Status status();
  static bool visible() { return status() == Status::Visible; }
  static const std::u16string& text();
  // What the app writes back (its own view of the text after filtering, and its caret); a new
  // text puts the caret at its end until the app sets the selection.
  static void SetText(std::u16string text);
  static void SetSelection(int start, int end);
  static int selectionStart();
  static int selectionEnd();
  // Changes whenever the text changes by typing or SetText, so a reader sees new text cheaply.
  static uint64_t textVersion();

  // Driver side: act on a visible keyboard (nothing happens when it is not).
  static void Type(std::u16string_view units);  // what fits the limit, a pair whole or not at all
  static void ReplaceText(std::u16string text);  // the whole text, the caret at its end
  static void Backspace();  // the selection, or the character before the caret (a pair as one)
  static void PressDone();
  static void Cancel();

  // What was asked: every Open in order, and how many times the app hid the keyboard.
  static const std::vector<KeyboardRequest>& requests();
  static int hideCount();
  static void Reset();
};

}  // namespace rt::sdk

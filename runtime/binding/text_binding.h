#pragma once
// Bindings that turn the value into a bool or a text before applying it.
//
// BooleanBinding: the value as a bool (a bool as itself; a number or enum is true when not 0; a
// text when not none and not empty), or, with a reference set, whether the value compares to it
// as the comparison says; then inverted when Invert is set; ApplyNewValue(bool) gets the result.
// VisibilityBinding shows or hides its own object by it.
// TextBinding: the value formatted with LocalizedFormat() (Format, "{0}" by default) as the one
// argument ("{0:N0}" and the other composite formats apply); an enum gives its member name, none
// the empty text; ApplyNewValue(text) gets the result. SpriteBinding hands it on as a sprite name.

#include <memory>
#include <string>

#include "runtime/binding/binding.h"

namespace rt {
class Value;  // runtime/base/members_value.h, for callers of ToBool and ToText
}

namespace rt::binding {

class BooleanBinding : public PropertyBinding {
 public:
  enum class Comparison { Equal, NotEqual, Greater, Less, GreaterOrEqual, LessOrEqual };

  bool Invert() const { return invert_; }
  void SetInvert(bool invert) { invert_ = invert; }
  // Compares numbers as doubles, other kinds by equality (texts, bools, enums by name or number).
  void SetReference(Value reference, Comparison comparison = Comparison::Equal);
  void ClearReference();

  // The bool for a value, by the options above.
  bool ToBool(const Value& value) const;

 protected:
  void OnChange() override;
  virtual void ApplyNewValue(bool value) { (void)value; }

 private:
  bool invert_ = false;
  std::shared_ptr<const Value> reference_;  // a pointer, so the header needs no Value
  Comparison comparison_ = Comparison::Equal;
};

class VisibilityBinding : public BooleanBinding {
 protected:
  void ApplyNewValue(bool value) override;
};

class TextBinding : public PropertyBinding {
 public:
  const std::string& Format() const { return format_; }
  void SetFormat(std::string format) { format_ = std::move(format); }
  // The format in the current language; the base uses Format() as it is.
  virtual std::string LocalizedFormat() const { return format_; }
  // The text for a value.
  std::string ToText(const Value& value) const;

 protected:
  void OnChange() override;
  virtual void ApplyNewValue(const std::string& text) { (void)text; }

 private:
  std::string format_ = "{0}";
};

// A text binding whose text names a sprite: the formatted value goes to SetSpriteName (the
// widget toolkit's sprite bindings override it); PixelPerfect asks for the sprite's own size.
class SpriteBinding : public TextBinding {
 public:
  bool PixelPerfect() const { return pixelPerfect_; }
  void SetPixelPerfect(bool pixelPerfect) { pixelPerfect_ = pixelPerfect; }

 protected:
  void ApplyNewValue(const std::string& text) override { SetSpriteName(text); }
  virtual void SetSpriteName(const std::string& name) { (void)name; }

 private:
  bool pixelPerfect_ = false;
};

}  // namespace rt::binding

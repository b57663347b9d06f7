#pragma once
// The controls' receivers of data binding: a binding on a control's object that hands the bound
// value to the control. The toggle, slider and input ones also write the player's change back
// to the property when it holds the control's own type (bool, float or double, text), so the
// context follows the control; a bound value never comes back as a second change.

#include "runtime/base/members_decl.h"
#include "runtime/binding/text_binding.h"
#include "runtime/ui/events/event_delegate.h"

namespace rt::ui {

// A button enabled while the value reads as true.
class UIButtonEnabledBinding : public rt::binding::BooleanBinding {
 public:
  RT_DESCRIBED(UIButtonEnabledBinding);

 protected:
  void ApplyNewValue(bool value) override;
};

// A progress bar, slider or scroll bar showing a number (0..1).
class UIProgressValueBinding : public rt::binding::PropertyBinding {
 public:
  RT_DESCRIBED(UIProgressValueBinding);

 protected:
  void Bind() override;
  void Unbind() override;
  void OnChange() override;

 private:
  void WriteBack();
  EventDelegate mWriteBack;
};

// A toggle on while the value reads as true.
class UIToggleValueBinding : public rt::binding::BooleanBinding {
 public:
  RT_DESCRIBED(UIToggleValueBinding);

 protected:
  void Bind() override;
  void Unbind() override;
  void ApplyNewValue(bool value) override;

 private:
  void WriteBack();
  EventDelegate mWriteBack;
};

// A text input showing the formatted value.
class UIInputValueBinding : public rt::binding::TextBinding {
 public:
  RT_DESCRIBED(UIInputValueBinding);

 protected:
  void Bind() override;
  void Unbind() override;
  void ApplyNewValue(const std::string& text) override;

 private:
  void WriteBack();
  EventDelegate mWriteBack;
};

}  // namespace rt::ui

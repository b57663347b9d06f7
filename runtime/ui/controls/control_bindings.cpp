/*
 * Carries values between a bound property and the button, progress bar, toggle or text input on
 * the same object. A new value comes in through ApplyNewValue or OnChange and is handed to the
 * control. For all but the button, Bind also puts WriteBack on the control's onChange list, so a
 * change of the control goes out to the property, and Unbind takes that handler off again by the
 * delegate kept in mWriteBack. If the control is absent, these steps do nothing.
 */
#include "runtime/ui/controls/control_bindings.h"

#include "runtime/binding/property.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/controls/ui_input.h"
#include "runtime/ui/controls/ui_progress_bar.h"
#include "runtime/ui/controls/ui_toggle.h"

namespace rt::ui {

namespace {
// Adds a handler to a control's change list that calls `write` on the binding while it lives.
template <class B>
EventDelegate Follow(B* binding, std::vector<EventDelegate>& list, void (B::*write)()) {
  // The list belongs to the control and may outlive the binding, so the handler holds a Ref and
  // looks the binding up on each call; once it is gone the call does nothing.
  rt::Ref<B> self(binding);
  EventDelegate d([self, write] {
    if (B* b = self.Get()) (b->*write)();
  });
  // The list holds its own delegate; the one returned is what Unbind later passes to Remove to
  // take this entry out.
  EventDelegate::Add(list, d);
  return d;
}
}  // namespace

// SetIsEnabled switches the collider when the object has one and the button component otherwise,
// so a false value here may leave the component itself enabled.
void UIButtonEnabledBinding::ApplyNewValue(bool value) {
  if (UIButton* b = GetComponent<UIButton>()) b->SetIsEnabled(value);
}

void UIProgressValueBinding::Bind() {
  // The handler joins the list only after the base has bound, so a change of the bar during that
  // first call is not written back.
  PropertyBinding::Bind();
  if (UIProgressBar* bar = GetComponent<UIProgressBar>())
    mWriteBack = Follow(this, bar->onChange, &UIProgressValueBinding::WriteBack);
}

void UIProgressValueBinding::Unbind() {
  // Taken off before the base unbinds, so no change of the bar reaches WriteBack while the base
  // lets go of the property.
  if (UIProgressBar* bar = GetComponent<UIProgressBar>()) EventDelegate::Remove(bar->onChange, mWriteBack);
  PropertyBinding::Unbind();
}

void UIProgressValueBinding::OnChange() {
  rt::binding::PropertyBase* p = GetProperty();
  UIProgressBar* bar = GetComponent<UIProgressBar>();
  if (!p || !bar) return;
  // A value that does not read as a number leaves the bar where it was.
  if (std::optional<double> v = p->GetValueToObject().AsDouble()) bar->SetValue(static_cast<float>(*v));
}

void UIProgressValueBinding::WriteBack() {
  UIProgressBar* bar = GetComponent<UIProgressBar>();
  if (!bar) return;
  // The property's exact type decides: a float or a double one is written, while an int one fails
  // both casts and is only shown. With no property both casts give null and nothing is written.
  if (auto* f = dynamic_cast<rt::binding::Property<float>*>(GetProperty())) f->SetValue(bar->value());
  if (auto* d = dynamic_cast<rt::binding::Property<double>*>(GetProperty())) d->SetValue(bar->value());
}

void UIToggleValueBinding::Bind() {
  BooleanBinding::Bind();
  if (UIToggle* t = GetComponent<UIToggle>()) mWriteBack = Follow(this, t->onChange, &UIToggleValueBinding::WriteBack);
}

void UIToggleValueBinding::Unbind() {
  if (UIToggle* t = GetComponent<UIToggle>()) EventDelegate::Remove(t->onChange, mWriteBack);
  BooleanBinding::Unbind();
}

void UIToggleValueBinding::ApplyNewValue(bool value) {
  if (UIToggle* t = GetComponent<UIToggle>()) t->SetValue(value);
}

void UIToggleValueBinding::WriteBack() {
  UIToggle* t = GetComponent<UIToggle>();
  // Invert is applied on the way out too: with it, a toggle that is on stores false. A property
  // that is not a bool is left alone.
  if (auto* b = dynamic_cast<rt::binding::Property<bool>*>(GetProperty()); b && t)
    b->SetValue(Invert() ? !t->value() : t->value());
}

void UIInputValueBinding::Bind() {
  TextBinding::Bind();
  if (UIInput* in = GetComponent<UIInput>()) mWriteBack = Follow(this, in->onChange, &UIInputValueBinding::WriteBack);
}

void UIInputValueBinding::Unbind() {
  if (UIInput* in = GetComponent<UIInput>()) EventDelegate::Remove(in->onChange, mWriteBack);
  TextBinding::Unbind();
}

void UIInputValueBinding::ApplyNewValue(const std::string& text) {
  if (UIInput* in = GetComponent<UIInput>()) in->SetValue(text);
}

// Only the plain format gives the text back as it was: a formatted text is not written back.
void UIInputValueBinding::WriteBack() {
  UIInput* in = GetComponent<UIInput>();
  // With the format "{0} pts" a text property "5" shows as "5 pts"; storing that would make the
  // next showing "5 pts pts". The comparison is exact, so even one added space turns writing back
  // off.
  if (auto* s = dynamic_cast<rt::binding::Property<std::string>*>(GetProperty()); s && in && Format() == "{0}")
    s->SetValue(in->value());
}

// What a template can set on each binding, through the setters: the path and context type on all
// four, Invert on the two boolean ones, Format on the text one. The write-back delegate is left
// out, since Bind makes it at run time.
RT_ROOT_RECORD(UIButtonEnabledBinding, RT_PROPERTY(Path, SetPath), RT_PROPERTY(ContextTypeName, SetContextTypeName),
               RT_PROPERTY(Invert, SetInvert))
RT_COMPONENT(UIButtonEnabledBinding)
RT_ROOT_RECORD(UIProgressValueBinding, RT_PROPERTY(Path, SetPath),
               RT_PROPERTY(ContextTypeName, SetContextTypeName))
RT_COMPONENT(UIProgressValueBinding)
RT_ROOT_RECORD(UIToggleValueBinding, RT_PROPERTY(Path, SetPath), RT_PROPERTY(ContextTypeName, SetContextTypeName),
               RT_PROPERTY(Invert, SetInvert))
RT_COMPONENT(UIToggleValueBinding)
RT_ROOT_RECORD(UIInputValueBinding, RT_PROPERTY(Path, SetPath), RT_PROPERTY(ContextTypeName, SetContextTypeName),
               RT_PROPERTY(Format, SetFormat))
RT_COMPONENT(UIInputValueBinding)

// Referenced from the controls' descriptions, so the receivers link with them.
void LinkUIWidgetBindingTypes();
// Passes the reference on to the widgets' bindings, so the one call in LinkUIControlTypes reaches
// both sets.
void LinkUIControlBindingTypes() { LinkUIWidgetBindingTypes(); }

}  // namespace rt::ui

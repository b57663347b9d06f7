#include "runtime/ui/controls/ui_toggled_objects.h"

#include "runtime/engine/game_object.h"
#include "runtime/ui/controls/ui_toggle.h"

namespace rt::ui {

void UIToggledObjects::Setup() {
  UIToggle* t = GetComponent<UIToggle>();
  mToggle = t;
  if (!t) return;
  // The toggle may outlive this component: the handler checks that it is still there.
  rt::Ref<UIToggledObjects> self(this);
  EventDelegate::Add(t->onChange, EventDelegate([self] {
    if (UIToggledObjects* s = self.Get()) s->Toggle();
  }));
}

void UIToggledObjects::Toggle() {
  UIToggle* t = UIToggle::current ? UIToggle::current : mToggle.Get();
  if (t && Enabled()) SetActive(t->value(), false);
}

void UIToggledObjects::SetActive(bool active, bool instant) {
  for (const auto& go : activate) Set(go.Get(), active, instant);
  for (const auto& go : deactivate) Set(go.Get(), !active, instant);
}

void UIToggledObjects::Set(rt::GameObject* go, bool state, bool instant) {
  (void)instant;  // plain objects switch at once
  if (go) go->SetActive(state);
}

}  // namespace rt::ui

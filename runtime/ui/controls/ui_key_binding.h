#pragma once
// Binds a key to this object: pressing it acts as a press and click (a button's Escape/Back), as
// a selection, or both. Keys are ignored while a text input is selected (its own keys).

#include "runtime/base/enum_names.h"
#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/input/input.h"

namespace rt::ui {

class UIKeyBinding : public rt::Cloneable<UIKeyBinding> {
 public:
  RT_DESCRIBED(UIKeyBinding);
  #define RT_UI_KEY_BINDING_ACTION(X) X(PressAndClick) X(Select) X(All)
  RT_NESTED_ENUM(Action, int32_t, RT_UI_KEY_BINDING_ACTION);

  rt::KeyCode keyCode = rt::KeyCode::Escape;
  Action action = Action::PressAndClick;

 protected:
  void Update() override;

 private:
  bool mPressed = false;
};

}  // namespace rt::ui

#pragma once
// Sends a message by name to a target object when this object is clicked, pressed, released,
// hovered or double-clicked (for handlers that are not on the button).

#include <string>

#include "runtime/base/enum_names.h"
#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"

namespace rt::ui {

class UIButtonMessage : public rt::Cloneable<UIButtonMessage> {
 public:
  RT_DESCRIBED(UIButtonMessage);
  #define RT_UI_BUTTON_MESSAGE_TRIGGER(X) X(OnClick) X(OnMouseOver) X(OnMouseOut) X(OnPress) X(OnRelease) X(OnDoubleClick)
  RT_NESTED_ENUM(Trigger, int32_t, RT_UI_BUTTON_MESSAGE_TRIGGER);

  rt::Ref<rt::GameObject> target;  // this object when none
  std::string functionName;
  Trigger trigger = Trigger::OnClick;
  // Sends to the target's children too.
  bool includeChildren = false;

  bool OnMessage(std::string_view name, const std::any& arg) override;

  bool HandlesMessage(std::string_view name) const override;

 private:
  void Send();
};

}  // namespace rt::ui

#include "runtime/ui/controls/ui_popup_list_item.h"

#include "runtime/engine/game_object.h"
#include "runtime/ui/controls/ui_popup_list.h"
#include "runtime/ui/events/ui_event_names.h"

namespace rt::ui {

bool UIPopupListItem::OnMessage(std::string_view name, const std::any& arg) {
  UIPopupList* l = list.Get();
  if (l && name == UIEvent::OnClick) {
    l->OnItemChosen(index);
  } else if (l && name == UIEvent::OnDrop) {
    rt::GameObject* const* dragged = std::any_cast<rt::GameObject*>(&arg);
    l->OnItemDrop(index, dragged ? *dragged : nullptr);
  } else {
    return rt::Component::OnMessage(name, arg);
  }
  rt::Component::OnMessage(name, arg);
  return true;
}

bool UIPopupListItem::HandlesMessage(std::string_view name) const {
  return name == UIEvent::OnClick || name == UIEvent::OnDrop || rt::Component::HandlesMessage(name);
}

}  // namespace rt::ui

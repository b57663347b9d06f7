#include "runtime/ui/controls/ui_popup_list.h"

#include <algorithm>

#include "runtime/engine/game_object.h"
#include "runtime/ui/controls/ui_popup_list_item.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/events/ui_event_names.h"
#include "runtime/ui/widgets/ui_label.h"

namespace rt::ui {

UIPopupList* UIPopupList::current = nullptr;

UIPopupList::UIPopupList(const UIPopupList& o)
    : rt::Cloneable<UIPopupList>(o),
      items(o.items),
      itemData(o.itemData),
      itemTemplate(o.itemTemplate),
      itemHeight(o.itemHeight),
      openOn(o.openOn),
      onChange(o.onChange),
      mValue(o.mValue) {}

int UIPopupList::selectedIndex() const {
  auto it = std::find(items.begin(), items.end(), mValue);
  return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

std::any UIPopupList::data() const {
  const int i = selectedIndex();
  return i >= 0 && i < static_cast<int>(itemData.size()) ? itemData[i] : std::any{};
}

void UIPopupList::AddItem(std::string text, std::any data) {
  itemData.resize(items.size());
  items.push_back(std::move(text));
  itemData.push_back(std::move(data));
}

void UIPopupList::RemoveItem(std::string_view text) {
  auto it = std::find(items.begin(), items.end(), text);
  if (it == items.end()) return;
  const auto i = it - items.begin();
  items.erase(it);
  if (i < static_cast<std::ptrdiff_t>(itemData.size())) itemData.erase(itemData.begin() + i);
}

void UIPopupList::Clear() {
  items.clear();
  itemData.clear();
}

void UIPopupList::Show() {
  if (isOpen() || items.empty() || !itemTemplate.Get() || !IsActiveAndEnabled()) return;
  mOpenTouchId = UICamera::currentTouch ? UICamera::currentTouchID : 0;
  rt::GameObject* list = rt::GameObject::Create("List");
  list->SetLayer(GetGameObject()->Layer());
  list->GetTransform()->SetParent(GetGameObject()->GetTransform(), false);
  mList = list;
  for (size_t i = 0; i < items.size(); ++i) {
    rt::GameObject* copy = rt::GameObject::Instantiate(itemTemplate.Get(), list);
    if (!copy) continue;
    copy->SetName(items[i]);
    copy->GetTransform()->SetLocalPosition({0, -itemHeight * static_cast<float>(i + 1), 0});
    copy->SetActive(true);
    if (UILabel* label = copy->GetComponentInChildren<UILabel>(true)) label->SetText(items[i]);
    UIPopupListItem* item = copy->GetOrAddComponent<UIPopupListItem>();
    item->list = this;
    item->index = static_cast<int>(i);
  }
}

void UIPopupList::Close() {
  rt::GameObject* list = mList.Get();
  if (!list) return;
  mList.Reset();
  // Hidden at once so no touch reaches it; destroyed after the event that closed it.
  list->SetActive(false);
  rt::Object::Destroy(list);
}

void UIPopupList::Set(std::string v, bool notify) {
  if (v == mValue) return;
  mValue = std::move(v);
  if (notify) OnValueChange();
}

void UIPopupList::OnValueChange() {
  if (current) return;
  current = this;
  EventDelegate::Execute(onChange);
  current = nullptr;
}

void UIPopupList::OnItemChosen(int index) {
  if (index >= 0 && index < static_cast<int>(items.size())) Set(items[index], true);
  Close();
}

void UIPopupList::OnItemDrop(int index, rt::GameObject* dragged) {
  // Only the touch that opened the list chooses by being lifted over an item.
  if (dragged == GetGameObject() && UICamera::currentTouchID == mOpenTouchId) OnItemChosen(index);
}

void UIPopupList::OnDisable() { Close(); }

bool UIPopupList::OnMessage(std::string_view name, const std::any& arg) {
  const bool* flag = std::any_cast<bool>(&arg);
  if (name == UIEvent::OnPress && flag) {
    const bool byRight = UICamera::currentTouchID == -2;
    if (*flag && Enabled() &&
        ((openOn == OpenOn::ClickOrTap && !byRight) || (openOn == OpenOn::RightClick && byRight))) {
      if (isOpen())
        Close();
      else
        Show();
    }
  } else if (name == UIEvent::OnDoubleClick) {
    if (Enabled() && openOn == OpenOn::DoubleClick) Show();
  } else if (name == UIEvent::OnSelect && flag) {
    // A press elsewhere closes the list; a press on one of its items does not.
    rt::GameObject* pressed = UICamera::currentTouch ? UICamera::currentTouch->pressed.Get() : nullptr;
    UIPopupListItem* item = pressed ? pressed->GetComponent<UIPopupListItem>() : nullptr;
    if (!*flag && !(item && item->list.Get() == this)) Close();
  } else {
    return rt::Component::OnMessage(name, arg);
  }
  rt::Component::OnMessage(name, arg);
  return true;
}

bool UIPopupList::HandlesMessage(std::string_view name) const {
  return name == UIEvent::OnPress || name == UIEvent::OnDoubleClick || name == UIEvent::OnSelect || rt::Component::HandlesMessage(name);
}

}  // namespace rt::ui

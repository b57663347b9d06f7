#pragma once
// A popup list: a press on it opens a list of its items (one copy of `itemTemplate` per item,
// stacked downwards under this object, its label showing the item), another press on it, or a
// press elsewhere, closes it. An item is chosen by a click on it, or by the touch that opened the
// list dragged onto it and lifted there; choosing closes the list and sets the value, and a
// change of value runs the change list. Each item may carry data.
//
// The steps are virtual so subclasses replace them: Show, Close, Set (value changes) and
// OnValueChange (running the change list).

#include <any>
#include <string>
#include <vector>

#include "runtime/base/enum_names.h"
#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/ui/events/event_delegate.h"

namespace rt::ui {

class UIPopupList : public rt::Cloneable<UIPopupList> {
 public:
  RT_DESCRIBED(UIPopupList);
  #define RT_UI_POPUP_OPEN_ON(X) X(ClickOrTap, 0) X(RightClick, 1) X(DoubleClick, 2) X(Manual, 3)
  RT_NESTED_ENUM(OpenOn, int32_t, RT_UI_POPUP_OPEN_ON);

  // The popup list whose change list is running.
  static UIPopupList* current;

  std::vector<std::string> items;
  // The data of each item, parallel to `items` (shorter is allowed: missing data is empty).
  std::vector<std::any> itemData;
  // Copied once per item when the list opens; its UILabel (if any) shows the item.
  rt::Ref<rt::GameObject> itemTemplate;
  // Local distance between two items of the open list.
  float itemHeight = 40;
  OpenOn openOn = OpenOn::ClickOrTap;
  std::vector<EventDelegate> onChange;

  UIPopupList() = default;
  // A copy is closed, with the original's items and value.
  UIPopupList(const UIPopupList& o);

  const std::string& value() const { return mValue; }
  void SetValue(std::string v) { Set(std::move(v), true); }
  // The data of the chosen item (empty when none is chosen or it has none).
  std::any data() const;
  int selectedIndex() const;

  void AddItem(std::string text, std::any data = {});
  void RemoveItem(std::string_view text);
  void Clear();

  bool isOpen() const { return mList.Get() != nullptr; }
  // The object holding the items while open (null when closed).
  rt::GameObject* listObject() const { return mList.Get(); }
  // The touch that opened the list (0 when opened by code).
  int openTouchId() const { return mOpenTouchId; }

  virtual void Show();
  virtual void Close();
  // Sets the value; the change list runs when `notify` and the value changed.
  virtual void Set(std::string v, bool notify);
  // An item of the open list was chosen (by a touch or by code).
  virtual void OnItemChosen(int index);

  bool OnMessage(std::string_view name, const std::any& arg) override;

  bool HandlesMessage(std::string_view name) const override;

 protected:
  void OnDisable() override;
  virtual void OnValueChange();

 private:
  friend class UIPopupListItem;
  void OnItemDrop(int index, rt::GameObject* dragged);
  std::string mValue;
  rt::Ref<rt::GameObject> mList;
  int mOpenTouchId = 0;
};

}  // namespace rt::ui

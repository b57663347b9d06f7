#pragma once
// One item of an open popup list: tells its list when it is clicked, or when the touch that
// opened the list is lifted over it.

#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"

namespace rt::ui {

class UIPopupList;

class UIPopupListItem : public rt::Cloneable<UIPopupListItem> {
 public:
  RT_DESCRIBED(UIPopupListItem);
  rt::Ref<UIPopupList> list;
  int index = 0;

  bool OnMessage(std::string_view name, const std::any& arg) override;

  bool HandlesMessage(std::string_view name) const override;
};

}  // namespace rt::ui

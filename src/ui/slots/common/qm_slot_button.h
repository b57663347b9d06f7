#pragma once
// A tap on a row's widget, forwarded to a named handler of the row. Rows are pooled copies of
// their template, and a copy's button must call its own row: this component is copied through
// its description, so its row reference points into the copy (a toolkit button's event list
// would keep calling the template's row).

#include <string>

#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/object.h"

class QmUILayoutDrawItem;

class QmSlotButton : public rt::Component {
 public:
  RT_DESCRIBED(QmSlotButton);
  rt::Ref<QmUILayoutDrawItem> row;
  std::string method;

  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;
};

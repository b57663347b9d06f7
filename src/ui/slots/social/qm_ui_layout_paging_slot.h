#pragma once
// The empty row a paged list ends with, where its next page follows.

#include <memory>

#include "ui_base/kit/qm_ui_layout.h"
#include "ui_base/kit/qm_ui_layout_nodes.h"

class QmUILayoutPagingSlot : public QmUILayoutDrawItem {
 public:
  // Copied through its description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
  RT_DESCRIBED(QmUILayoutPagingSlot);
  class SlotData : public QmUILayoutItem::DrawData {};
};

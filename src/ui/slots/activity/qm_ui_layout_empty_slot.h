#pragma once
// A filler cell of a grid list: it draws nothing of its own.

#include <memory>

#include "ui_base/kit/qm_ui_layout.h"

class QmUILayoutEmptySlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutEmptySlot);
  // Copied by description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
};

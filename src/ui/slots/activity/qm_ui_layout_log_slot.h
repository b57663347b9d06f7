#pragma once
// One line of the debug console's log.

#include <memory>
#include <string>

#include "ui_base/kit/qm_ui_layout.h"

namespace rt::ui {
class UILabel;
}

class QmUILayoutLogSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutLogSlot);
  // Copied by description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class ItemSlotData : public QmUILayoutItem::DrawData {
   public:
    explicit ItemSlotData(std::string log) : mLog(std::move(log)) {}
    std::string mLog;
  };

  // The line's label; a row made by code without a template takes the first label below it.
  rt::Ref<rt::ui::UILabel> laLog;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* owner) override;
};

#pragma once
// One buff line (a title and its value) of the perfume-remove window and the profile tooltip.

#include <memory>
#include <string>

#include "ui_base/kit/qm_ui_layout.h"

namespace rt::ui {
class UILabel;
}

class QmUILayoutBuffSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutBuffSlot);
  // Copied by description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class ItemSlotData : public QmUILayoutItem::DrawData {
   public:
    ItemSlotData(std::string title, std::string value) : BuffTitle(std::move(title)), BuffValue(std::move(value)) {}
    void Clear() {
      BuffTitle.clear();
      BuffValue.clear();
    }
    std::string BuffTitle;
    std::string BuffValue;
  };

  rt::Ref<rt::ui::UILabel> m_BuffTitle;
  rt::Ref<rt::ui::UILabel> m_BuffValue;

  std::shared_ptr<ItemSlotData> MyItemSlotData() const;
  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* owner) override;
};

#pragma once
// One condition that unlocks a guide-book NPC, as text (a quest title or an item name).

#include <memory>
#include <string>

#include "ui_base/kit/qm_ui_layout.h"
#include "ui_base/kit/qm_ui_layout_nodes.h"

namespace rt::ui {
class UILabel;
}

class QmUILayoutGuideBookLockSlot : public QmUILayoutDrawItem {
 public:
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
  RT_DESCRIBED(QmUILayoutGuideBookLockSlot);

  class ItemSlotData : public QmUILayoutItem::DrawData {
   public:
    explicit ItemSlotData(std::string text) : info(std::move(text)) {}
    std::string info;
  };

  rt::Ref<rt::ui::UILabel> Label_Info;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void UpdateLayout(QmUILayoutItem* owner);
};

#pragma once
// One content a new level opened (an item, a farm, a zone) in the level-up result, with its name
// in a tooltip on tap.

#include <cstdint>
#include <memory>
#include <string>

#include "context/condition/qm_util_open.h"
#include "ui_base/kit/qm_ui_layout.h"

class QmUIItemIcon;

class QmUILayoutOpenContentsSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutOpenContentsSlot);
  // Copied by description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class ItemSlotData : public QmUILayoutItem::DrawData {
   public:
    explicit ItemSlotData(ContentInfo info) : contentInfo(info) {}
    ContentInfo contentInfo;
  };

  rt::Ref<QmUIItemIcon> OpenContentsIcon;
  rt::Ref<rt::GameObject> m_ToolTipStringTrans;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* owner) override;
  void OnDespawnedDrawItem() override;
  void OnButton_ShowItemNamePopup();
  static std::string GetItemName(int32_t id, Ref_OpenContentType type);

  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;
};

#pragma once
// One required item of the zone opening window: the item's picture and slot, and the material's
// bindable context, through which the template's widgets show how many the player has against
// how many are needed and whether that is enough. A tap opens the item's information.

#include <memory>

#include "ui_base/kit/qm_ui_layout.h"

namespace rt::ui {
class UISprite;
}
class CDItemMaterialSlot;
class QmUIBaseItemSlotInfo;

class QmUILayoutMaterialItemSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutMaterialItemSlot);
  // Copied through its description, so the copy\'s references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class ItemSlotData : public QmUILayoutItem::DrawData {
   public:
    explicit ItemSlotData(std::shared_ptr<CDItemMaterialSlot> material) : cdItemMaterialSlot(std::move(material)) {}
    std::shared_ptr<CDItemMaterialSlot> cdItemMaterialSlot;
  };

  rt::Ref<rt::Component> m_ObjectHandler;
  rt::Ref<rt::ui::UISprite> m_ItemIconSprite;
  rt::Ref<QmUIBaseItemSlotInfo> m_BaseItemInfo;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDespawnedDrawItem() override;
  void OnUpdateDrawItem(QmUILayoutItem*) override {}
  void OnClick() override;

 private:
  bool clipSet_ = false;
};

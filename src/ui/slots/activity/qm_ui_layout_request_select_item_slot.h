#pragma once
// An item-picker row for the item of a new own request: the item and the owned count; a tap
// opens the register window unless the item's owned limit is reached.

#include <memory>

#include "runtime/base/signal.h"
#include "ui_base/kit/qm_ui_layout.h"

namespace Quenmar::GameData {
class DBC_ItemData;
}
namespace rt::ui {
class UILabel;
class UISprite;
}  // namespace rt::ui

class QmUILayoutRequestSelectItemSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutRequestSelectItemSlot);
  // Copied by description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class RequestSelectSlotData : public QmUILayoutItem::DrawData {
   public:
    explicit RequestSelectSlotData(const Quenmar::GameData::DBC_ItemData* item) : m_ItemData(item) {}
    const Quenmar::GameData::DBC_ItemData* ItemData() const { return m_ItemData; }
    const Quenmar::GameData::DBC_ItemData* m_ItemData = nullptr;
  };

  rt::Ref<rt::Component> m_ObjectHandler;
  rt::Ref<rt::ui::UISprite> m_ItemIconSprite;
  rt::Ref<rt::ui::UISprite> m_SkinColorBGLayerA;
  rt::Ref<rt::ui::UISprite> m_SkinColorBGLayerB;
  rt::Ref<rt::ui::UILabel> m_RequestItemCountLabel;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* owner) override;
  void OnDespawnedDrawItem() override;
  void OnClick() override;
  void OnDrawItemClick();
  // An item picked for a new request (within its possession limit), told to the item choice
  // window that lists the row while it shows.
  static rt::Sink<void(const Quenmar::GameData::DBC_ItemData* item)> OnPickItem();

  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;
};

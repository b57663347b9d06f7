#pragma once
// The part row of the dress room's character-edit scene: one body type, body colour or face the
// edited avatar can change to, with its tag; a tap applies it in the dress room and names it.
// During the tutorial the rows take no touches.

#include <cstdint>

#include <memory>

#include "runtime/base/signal.h"
#include "ui_base/kit/qm_ui_layout.h"

namespace Quenmar::GameData {
class DBC_CharPartData;
}
namespace rt::ui {
class UILabel;
class UISprite;
class UIToggle;
}  // namespace rt::ui

class QmUILayoutCharacterChangeSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutCharacterChangeSlot);
  // Copied through its description, so the copy\'s references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
  using DBC_CharPartData = Quenmar::GameData::DBC_CharPartData;

  class ItemSlotData : public QmUILayoutItem::DrawData {
   public:
    explicit ItemSlotData(int32_t partId);
    const DBC_CharPartData* CharPartData() const { return m_CharPartData; }

   private:
    const DBC_CharPartData* m_CharPartData = nullptr;
  };

  rt::Ref<rt::ui::UISprite> m_ItemIconSprite, m_ItemSelectSprite, m_ItemSelectbgSprite, m_ItemTagSprite;
  rt::Ref<rt::ui::UILabel> m_Tag;
  rt::Ref<rt::ui::UIToggle> m_Toggle;
  rt::Ref<rt::Component> m_ObjectHandler;

  QmUILayoutCharacterChangeSlot();

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnUpdateDrawItem(QmUILayoutItem*) override {}
  void SetCahrPartDataSlot(const DBC_CharPartData* part);
  // The selection mark follows the part picked now (asked of the dress room).
  void ShowPicked();
  void EmptySlot() {}
  void OnDrawItemClick();
  // Asked of and told to the dress room's character window that lists the row while it shows:
  // the part picked now (0: none), and a part picked.
  static rt::Sink<int32_t()> OnAskPickedPart();
  static rt::Sink<void(const Quenmar::GameData::DBC_CharPartData* part)> OnPartPicked();

 private:
  void RegisterMessages();
};

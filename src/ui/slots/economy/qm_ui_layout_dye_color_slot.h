#pragma once
// A selectable colour swatch of the dye windows: one plain colour, or the first two colours of a
// custom colour set side by side. Picking it (or drawing the record marked selected) shows the
// colour's tooltip, switches the toggle on and tells the open dye windows the colour to try on.

#include <memory>

#include "runtime/base/signal.h"
#include "ui_base/kit/qm_ui_layout.h"

namespace Quenmar::GameData {
class DBC_ColorListData;
}
namespace rt::ui {
class UISprite;
class UILabel;
class UIToggle;
class UIWidget;
}  // namespace rt::ui

class QmUILayoutDyeColorSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutDyeColorSlot);
  // Copied through its description, so the copy\'s references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
  using DBC_ColorListData = Quenmar::GameData::DBC_ColorListData;

  class ItemSlotData : public QmUILayoutItem::DrawData {
   public:
    explicit ItemSlotData(const DBC_ColorListData* color) : m_ColorData(color) {}
    const DBC_ColorListData* ColorData() const { return m_ColorData; }
    bool SlotSelect() const { return bSlotSelect; }
    void SetSlotSelect(bool v) { bSlotSelect = v; }

   private:
    const DBC_ColorListData* m_ColorData = nullptr;
    bool bSlotSelect = false;
  };

  rt::Ref<rt::ui::UISprite> m_ColorSprite;
  rt::Ref<rt::ui::UIToggle> m_Toggle;
  rt::Ref<rt::ui::UIWidget> m_TwoColorWidget;
  rt::Ref<rt::ui::UISprite> m_ColorASprite, m_ColorBSprite;
  rt::Ref<rt::Transform> m_tootltipTransform;

  QmUILayoutDyeColorSlot();

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnUpdateDrawItem(QmUILayoutItem*) override {}
  void SetSlotInfo(const DBC_ColorListData* color, bool select);
  void ColorShowTooltip();
  // Told to the dye windows while they show: the colour's tooltip at the row (before the row's
  // toggle goes on), then the colour picked.
  static rt::Sink<void(const Quenmar::GameData::DBC_ColorListData* color, rt::Vector3 pos, rt::Transform* target)>
  OnColorTooltip();
  static rt::Sink<void(int32_t colorId)> OnColorPicked();
  void OnDrawItemClick() { ColorShowTooltip(); }

 private:
  void RegisterMessages();
};

// A colour with its name in the item info window's colour list; a tap opens the colour popup.
class QmUILayoutItemInfoDyeColorSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutItemInfoDyeColorSlot);
  // Copied through its description, so the copy\'s references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
  using DBC_ColorListData = Quenmar::GameData::DBC_ColorListData;

  class ItemSlotData : public QmUILayoutItem::DrawData {
   public:
    explicit ItemSlotData(const DBC_ColorListData* color) : m_ColorListData(color) {}
    const DBC_ColorListData* ColorListData() const { return m_ColorListData; }

   private:
    const DBC_ColorListData* m_ColorListData = nullptr;
  };

  rt::Ref<rt::ui::UIWidget> m_ColorSlotWidget;
  rt::Ref<rt::ui::UISprite> m_ColorSprite;
  rt::Ref<rt::ui::UILabel> m_ColorNameLabel;

  QmUILayoutItemInfoDyeColorSlot();

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDrawItemClick();
  // The colour's information popup at the row, told to the item information window that lists it.
  static rt::Sink<void(rt::Vector3 worldPos, int32_t colorId)> OnColorInfo();

 private:
  void RegisterMessages();
};

/*
 * Draws one dye colour per list row and passes taps on to the windows through signals. Drawing
 * runs the base spawn, reads the colour record from the row and paints the widgets; a tap reads
 * the record again and raises a signal. In the swatch, a tap and a record drawn as selected both
 * end in ColorShowTooltip. The signals live at file scope and are shared by the rows, so a
 * listener learns which colour and place are meant from the arguments alone.
 */
#include "ui/slots/economy/qm_ui_layout_dye_color_slot.h"

#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "context/util/qm_util_look.h"
#include "gamedata/items/colour_tables.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui/slots/common/qm_slot_record.h"

using Quenmar::GameData::DBC_ColorListData;

// Rows are copied through this description, so a reference field added to the class has to be
// listed here as well for the copy to get it.
RT_RECORD(QmUILayoutDyeColorSlot, QmUILayoutDrawItem, RT_FIELD(m_ColorSprite), RT_FIELD(m_Toggle),
          RT_FIELD(m_TwoColorWidget), RT_FIELD(m_ColorASprite), RT_FIELD(m_ColorBSprite), RT_FIELD(m_tootltipTransform))
RT_COMPONENT(QmUILayoutDyeColorSlot)
RT_RECORD(QmUILayoutItemInfoDyeColorSlot, QmUILayoutDrawItem, RT_FIELD(m_ColorSlotWidget), RT_FIELD(m_ColorSprite),
          RT_FIELD(m_ColorNameLabel))
RT_COMPONENT(QmUILayoutItemInfoDyeColorSlot)

#define QM_DYE_COLOR_SLOT_MESSAGES(X) X(OnDrawItemClick)
RT_MESSAGE_NAMES(QmUILayoutDyeColorSlotMessages, QM_DYE_COLOR_SLOT_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_DYE_COLOR_SLOT_MESSAGES)

namespace {

// Scales channels from 0..255 to 0..1: 255 gives 1.0 and 51 gives 0.2. The float divisor matters,
// as whole-number division would turn 51 into 0.
rt::Color PlainColor(const DBC_ColorListData& row) {
  return rt::Color(static_cast<float>(row.ColorR()) / 255.0f, static_cast<float>(row.ColorG()) / 255.0f,
                   static_cast<float>(row.ColorB()) / 255.0f, static_cast<float>(row.ColorA()) / 255.0f);
}

// A missing widget is skipped, and SetActive is called only when the object's own flag differs, so
// redrawing a row in the same state switches nothing.
void Show(rt::Component* c, bool on) {
  if (c && c->GetGameObject()->ActiveSelf() != on) c->GetGameObject()->SetActive(on);
}

}  // namespace

// ---- the swatch

QmUILayoutDyeColorSlot::QmUILayoutDyeColorSlot() { RegisterMessages(); }

void QmUILayoutDyeColorSlot::RegisterMessages() {
  RT_MESSAGE_METHODS(QmUILayoutDyeColorSlotMessages, QM_DYE_COLOR_SLOT_MESSAGES);
}

eQmLayoutSpawnResult QmUILayoutDyeColorSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  if (auto data = QmSlotRecord::Exact<ItemSlotData>(*this)) SetSlotInfo(data->ColorData(), data->SlotSelect());
  return result;
}

// More than one custom colour fills the two halves; none or one fills the plain sprite. A count of
// 3 paints indexes 0 and 1 and ignores the third. A null colour returns before any widget is
// touched.
void QmUILayoutDyeColorSlot::SetSlotInfo(const DBC_ColorListData* color, bool select) {
  if (!color) return;
  const int32_t count = color->CustomColorsCnt();
  if (count > 1) {
    for (int32_t i = 0; i < count && i < 2; ++i) {
      rt::Color c;
      // An index that yields no colour is skipped: that half keeps its tint and the other is still
      // tried.
      if (!QmUtil::SetCustomColorByIdx(color, i, c)) continue;
      rt::ui::UISprite* half = i == 0 ? m_ColorASprite.Get() : m_ColorBSprite.Get();
      if (half) half->SetColor(c);
    }
  } else if (m_ColorSprite) {
    m_ColorSprite->SetColor(PlainColor(*color));
  }
  Show(m_ColorSprite.Get(), count < 2);
  Show(m_TwoColorWidget.Get(), count > 1);
  // Drawing a selected record raises the same signals as a tap, so listeners can be called from
  // inside the spawn. ColorShowTooltip takes the colour from the row's record, not from this
  // method's argument.
  if (select)
    ColorShowTooltip();
  else if (m_Toggle)
    m_Toggle->Set(false, true);
}

namespace {
rt::Signal<void(const DBC_ColorListData*, rt::Vector3, rt::Transform*)> g_ColorTooltip;
rt::Signal<void(int32_t)> g_ColorPicked;
rt::Signal<void(rt::Vector3, int32_t)> g_ColorInfo;
}  // namespace

rt::Sink<void(const DBC_ColorListData*, rt::Vector3, rt::Transform*)> QmUILayoutDyeColorSlot::OnColorTooltip() {
  return g_ColorTooltip.GetSink();
}
rt::Sink<void(int32_t)> QmUILayoutDyeColorSlot::OnColorPicked() { return g_ColorPicked.GetSink(); }
rt::Sink<void(rt::Vector3, int32_t)> QmUILayoutItemInfoDyeColorSlot::OnColorInfo() { return g_ColorInfo.GetSink(); }

void QmUILayoutDyeColorSlot::ColorShowTooltip() {
  auto data = QmSlotRecord::Exact<ItemSlotData>(*this);
  if (!data || !data->ColorData()) return;
  const DBC_ColorListData* color = data->ColorData();
  // Without its own tooltip anchor the row's transform serves as both position and target.
  rt::Transform* at = m_tootltipTransform ? m_tootltipTransform.Get() : GetTransform();
  g_ColorTooltip.Raise(color, at->Position(), at);
  if (m_Toggle) m_Toggle->Set(true, true);
  g_ColorPicked.Raise(color->ColorId());
}

// ---- the item info colour

QmUILayoutItemInfoDyeColorSlot::QmUILayoutItemInfoDyeColorSlot() { RegisterMessages(); }

void QmUILayoutItemInfoDyeColorSlot::RegisterMessages() {
  RT_MESSAGE_METHODS(QmUILayoutDyeColorSlotMessages, QM_DYE_COLOR_SLOT_MESSAGES);
}

eQmLayoutSpawnResult QmUILayoutItemInfoDyeColorSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  auto data = QmSlotRecord::Exact<ItemSlotData>(*this);
  // A row without a colour returns here, before its widgets are touched and before
  // EventExecuteUpdateInfo runs.
  if (!data || !data->ColorListData()) return result;
  // Custom colour sets are shown by their plain colour here.
  if (m_ColorSprite) {
    Show(m_ColorSprite.Get(), true);
    m_ColorSprite->SetColor(PlainColor(*data->ColorListData()));
  }
  if (m_ColorNameLabel) m_ColorNameLabel->SetText(std::string(data->ColorListData()->Name()));
  EventExecuteUpdateInfo();
  return result;
}

void QmUILayoutItemInfoDyeColorSlot::OnDrawItemClick() {
  auto data = QmSlotRecord::Exact<ItemSlotData>(*this);
  if (!data || !data->ColorListData()) return;
  g_ColorInfo.Raise(GetTransform()->Position(), data->ColorListData()->ColorId());
}

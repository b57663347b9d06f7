/*
 * Fills a row's picture from an item row, either as a model or as an icon with dye layers, and
 * takes it down again. Show first gives the handler its clipping and draw order, then lets
 * SetTk2dSprite choose the form, and that result decides whether the dye layers are painted or
 * hidden.
 */
#include "ui/slots/common/qm_slot_item_picture.h"

#include "runtime/engine/game_object.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "context/util/qm_util_look.h"
#include "context/util/qm_util_widget_kit.h"
#include "gamedata/items/item_data.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui_base/shared/sorting/qm_ui_sorting_settings.h"

using Quenmar::GameData::DBC_ItemData;

namespace QmSlotItemPicture {

bool IsModelItem(const DBC_ItemData* item) { return QmUIDisplayUtil::IsModelItem(item); }

bool Show(const QmSlotItemPictureWidgets& w, const DBC_ItemData* item, int32_t colorA, int32_t colorB) {
  IQmUIObjectHandler* handler = IQmUIObjectHandler::Of(w.objectHandler);
  if (!item) {
    if (handler) handler->DespawnObject();
    QmUIDisplayUtil::Show(w.icon, false);
    QmUIDisplayUtil::Show(w.layerA, false);
    QmUIDisplayUtil::Show(w.layerB, false);
    return false;
  }
  if (handler && IsModelItem(item)) {
    // Set before the handler goes to SetTk2dSprite below, so the clip is in place by the time a
    // model can spawn.
    handler->SetClippingRectFirst(w.clip);
    // The icon hides while the model shows and then has no place in the draw order: the model
    // keeps the widget its template sorts it after.
    if (auto* sorting = w.objectHandler->GetGameObject()->GetComponent<QmUISortingOrderSetting>();
        sorting && w.sortAfter && w.sortAfter != w.icon)
      sorting->m_Widget = w.sortAfter;
  }
  const bool iconShown = QmUIDisplayUtil::SetTk2dSprite(handler, item, w.icon);
  if (iconShown && (w.layerA || w.layerB)) {
    QmUtil::SetIconSkinColorBGLayer(item, w.layerA, w.layerB, colorA, colorB);
  } else {
    // Also reached when a model took the icon's place: layers left on from an earlier item would
    // otherwise stay visible.
    QmUIDisplayUtil::Show(w.layerA, false);
    QmUIDisplayUtil::Show(w.layerB, false);
  }
  return iconShown;
}

void Remove(rt::Component* objectHandler) {
  if (IQmUIObjectHandler* handler = IQmUIObjectHandler::Of(objectHandler)) handler->DespawnObject();
}

rt::ui::UIPanel* ListClipRect(const QmUILayoutDrawItem& row) {
  // The panel is searched from the list's layout object, not from the row; a row bound to no
  // layout has no rectangle.
  QmUILayout* layout = row.mLayoutSystem();
  if (!layout) return nullptr;
  return layout->GetGameObject()->GetComponentInParent<rt::ui::UIPanel>(true);
}

}  // namespace QmSlotItemPicture

/*
 * Shows one item the player can choose for a request, with its picture and owned count, and
 * reports the choice. Spawning fills the row from its data and despawning gives back the item
 * object. The row's own click and the OnDrawItemClick message end in the same method, which either
 * raises the shared pick signal or tells the player that the item's limit is reached.
 */
#include "ui/slots/activity/qm_ui_layout_request_select_item_slot.h"

#include "context/client_data.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_look.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/items/item_data.h"
#include "runtime/base/members.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/geometry/ui_rect.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui/slots/common/qm_slot_item_picture.h"
#include "ui/slots/common/qm_slot_record.h"

using Quenmar::GameData::DBC_ItemData;

RT_RECORD(QmUILayoutRequestSelectItemSlot, QmUILayoutDrawItem, RT_FIELD(m_ObjectHandler), RT_FIELD(m_ItemIconSprite),
          RT_FIELD(m_SkinColorBGLayerA), RT_FIELD(m_SkinColorBGLayerB), RT_FIELD(m_RequestItemCountLabel))
RT_COMPONENT(QmUILayoutRequestSelectItemSlot)

#define QM_REQUEST_SELECT_SLOT_MESSAGES(X) X(OnDrawItemClick)
RT_MESSAGE_NAMES(QmRequestSelectSlotMessages, QM_REQUEST_SELECT_SLOT_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_REQUEST_SELECT_SLOT_MESSAGES)

namespace {
constexpr int32_t kMsgItemLimitReached = 7057;
}  // namespace

eQmLayoutSpawnResult QmUILayoutRequestSelectItemSlot::OnSpawnedDrawItem(QmUILayoutItem* owner) {
  QmUILayoutDrawItem::OnSpawnedDrawItem(owner);
  const auto data = QmSlotRecord::Exact<RequestSelectSlotData>(*this);
  // Data of another type leaves the row as it is; the spawn result is None in either case.
  if (!data) return eQmLayoutSpawnResult::None;
  if (m_RequestItemCountLabel) {
    const CDUser* user = ClientData::MyUser();
    m_RequestItemCountLabel->SetText(user ? user->GetItemCountText(data->ItemData(), 0) : std::string());
    // The anchors are updated after the text is set, so that rects placed around the label follow
    // its new size.
    for (rt::ui::UIRect* rect : m_RequestItemCountLabel->GetGameObject()->GetComponentsInChildren<rt::ui::UIRect>(true))
      rect->UpdateAnchors();
  }
  QmSlotItemPictureWidgets widgets;
  widgets.objectHandler = m_ObjectHandler.Get();
  widgets.icon = m_ItemIconSprite.Get();
  // The colour layers go in as a pair or not at all.
  if (m_SkinColorBGLayerA && m_SkinColorBGLayerB) {
    widgets.layerA = m_SkinColorBGLayerA.Get();
    widgets.layerB = m_SkinColorBGLayerB.Get();
  }
  widgets.clip = QmSlotItemPicture::ListClipRect(*this);
  if (widgets.icon) QmSlotItemPicture::Show(widgets, data->ItemData());
  return eQmLayoutSpawnResult::None;
}

// Despawns the object held by the handler, so a pooled row does not carry one item's model into
// its next use.
void QmUILayoutRequestSelectItemSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  if (IQmUIObjectHandler* handler = IQmUIObjectHandler::Of(m_ObjectHandler.Get())) handler->DespawnObject();
}

void QmUILayoutRequestSelectItemSlot::OnClick() {
  QmUILayoutDrawItem::OnClick();
  OnDrawItemClick();
}

namespace {
// One signal serves all rows, so a listener subscribes once and gets picks from any of them.
// Listeners are handed only the sink; the raise happens in OnDrawItemClick.
rt::Signal<void(const DBC_ItemData*)> g_PickItem;
}  // namespace

rt::Sink<void(const DBC_ItemData*)> QmUILayoutRequestSelectItemSlot::OnPickItem() { return g_PickItem.GetSink(); }

void QmUILayoutRequestSelectItemSlot::OnDrawItemClick() {
  const auto data = QmSlotRecord::Exact<RequestSelectSlotData>(*this);
  const DBC_ItemData* item = data ? data->ItemData() : nullptr;
  const CDUser* user = ClientData::MyUser();
  // Without an item or a loaded user the tap does nothing, and no message is shown.
  if (!item || !user) return;
  // Asks whether one more of this item still fits within the player's limit; only then is the pick
  // reported.
  if (user->IsEnoughLimitCount(item->ItemId(), 1)) {
    g_PickItem.Raise(item);
    return;
  }
  // The limit is looked up just for the message, from the item's paired level and count lists. A
  // limit of 5 is passed as the text "5".
  const int32_t limit = user->GetItemLimitCount(item->LimitCntLevelArray, item->LimitCntArray);
  QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, kMsgItemLimitReached, {}, {std::to_string(limit)});
}

bool QmUILayoutRequestSelectItemSlot::OnMessage(std::string_view name, const std::any& arg) {
  if (name == QmRequestSelectSlotMessages::OnDrawItemClick) {
    OnDrawItemClick();
    return true;
  }
  return QmUILayoutDrawItem::OnMessage(name, arg);
}

// Must accept the same names that OnMessage handles, so a message added to one has to be added to
// the other.
bool QmUILayoutRequestSelectItemSlot::HandlesMessage(std::string_view name) const {
  return name == QmRequestSelectSlotMessages::OnDrawItemClick || QmUILayoutDrawItem::HandlesMessage(name);
}

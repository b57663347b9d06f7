/*
 * Fills a pooled list row with one found item and decides what a tap on it does. The spawn reads
 * the row's ItemData record and draws the icon and name from it; the tap reads the record again
 * and branches on its SearchUIType. One branch asks for the item information popup, the other
 * checks the player's limit and raises a signal that all rows of this type share. The item row is
 * looked up once, when the record is built, and may be null, so later uses test it or hand it on.
 */
#include "ui/slots/economy/qm_ui_layout_search_item_slot.h"

#include <memory>
#include <string>

#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "context/client_data.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/user/cd_user.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui/slots/common/qm_slot_item_picture.h"
#include "ui/slots/common/qm_slot_record.h"
#include "context/itemslot/cd_item_info.h"

using namespace Quenmar::GameData;

// mItemId is not part of the description; a spawn with a record sets it before the tap needs it.
RT_RECORD(QmUILayoutSearchItemSlot, QmUILayoutDrawItem, RT_FIELD(m_ObjectHandler), RT_FIELD(m_BaseItemInfo),
          RT_FIELD(Label_Name), RT_FIELD(ParentRect))
RT_COMPONENT(QmUILayoutSearchItemSlot)

#define QM_SEARCH_ITEM_SLOT_MESSAGES(X) X(OnDrawItemClick)
RT_MESSAGE_NAMES(QmUILayoutSearchItemSlotMessages, QM_SEARCH_ITEM_SLOT_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_SEARCH_ITEM_SLOT_MESSAGES)

namespace {
// Shared by all rows, so a listener learns which item was picked from the argument and not which
// row raised it.
rt::Signal<void(const DBC_ItemData*)> g_RequestPick;
}  // namespace

rt::Sink<void(const DBC_ItemData*)> QmUILayoutSearchItemSlot::OnRequestPick() { return g_RequestPick.GetSink(); }

QmUILayoutSearchItemSlot::ItemData::ItemData(int32_t itemId, std::string name, rt::ui::UIPanel* rect)
    : ItemId(itemId), ItemName(std::move(name)), mRect(rect), dbcItemData(DBC_ItemData::GetData(itemId, false)) {}

// Leaves the name empty and the panel unset, so the spawn falls back to the item's own name and
// the list's clip.
QmUILayoutSearchItemSlot::ItemData::ItemData(int32_t itemId, eSearchUIType type)
    : ItemId(itemId), dbcItemData(DBC_ItemData::GetData(itemId, false)), SearchUIType(type) {}

QmUILayoutSearchItemSlot::QmUILayoutSearchItemSlot() { RegisterMessages(); }

void QmUILayoutSearchItemSlot::RegisterMessages() {
  RT_MESSAGE_METHODS(QmUILayoutSearchItemSlotMessages, QM_SEARCH_ITEM_SLOT_MESSAGES);
}

eQmLayoutSpawnResult QmUILayoutSearchItemSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  auto data = QmSlotRecord::Derived<ItemData>(*this);
  if (!data) return result;
  // A panel given by the record wins over the list's own clip; the same panel then clips both the
  // slot and the picture.
  ParentRect = data->mRect ? data->mRect.Get() : QmSlotItemPicture::ListClipRect(*this);
  mItemId = data->ItemId;
  if (m_BaseItemInfo) {
    m_BaseItemInfo->SetItemSlot(mItemId, 1, ParentRect.Get());
    IQmUIObjectHandler* handler = IQmUIObjectHandler::Of(m_ObjectHandler.Get());
    if (handler && m_BaseItemInfo->m_ItemIconSprite) {
      // The anchors and the clipping panel are set before the picture goes in, so keep this order.
      m_BaseItemInfo->m_ItemIconSprite->UpdateAnchors();
      handler->SetClippingRectFirst(ParentRect.Get());
      QmUIDisplayUtil::SetTk2dSprite(handler, data->dbcItemData, m_BaseItemInfo->m_ItemIconSprite.Get());
    }
  }
  if (Label_Name) {
    if (!data->ItemName.empty())
      Label_Name->SetText(data->ItemName);
    else if (data->dbcItemData)
      Label_Name->SetText(data->dbcItemData->Name());
  }
  EventExecuteUpdateInfo();
  return result;
}

void QmUILayoutSearchItemSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  QmSlotItemPicture::Remove(m_ObjectHandler.Get());
}

// RequestSelect and None are the handled cases; a record with another value, such as Max, ignores
// the tap.
void QmUILayoutSearchItemSlot::OnDrawItemClick() {
  auto data = QmSlotRecord::Derived<ItemData>(*this);
  if (!data) return;
  if (data->SearchUIType == eSearchUIType::RequestSelect) {
    OnClickRequestSelect();
  } else if (data->SearchUIType == eSearchUIType::None) {
    QmUIItemInfoRequest request;
    request.Item_ID = mItemId;
    request.Item_State = eItemState_IsGetItem;
    request.Item_Count = 1;
    request.showSellButton = true;
    request.showUseButton = true;
    request.showFoodButton = false;
    CDItemInfo::ShowAsk().Raise(request);
  }
}

// Reads the record afresh and needs both an item row and a user. The limit is tested for one more
// of the item: if it fits, the pick is raised, otherwise a message box names the limit for this
// item.
void QmUILayoutSearchItemSlot::OnClickRequestSelect() {
  auto data = QmSlotRecord::Derived<ItemData>(*this);
  const DBC_ItemData* item = data ? data->dbcItemData : nullptr;
  const CDUser* user = ClientData::MyUser();
  if (!item || !user) return;
  if (user->IsEnoughLimitCount(item->ItemId(), 1)) {
    g_RequestPick.Raise(item);
    return;
  }
  QmString::MsgBox(Ref_MessageBox::Request_Failed_Possession_Limit, {},
                   {user->GetItemLimitCount(item->LimitCntLevelArray, item->LimitCntArray)});
}

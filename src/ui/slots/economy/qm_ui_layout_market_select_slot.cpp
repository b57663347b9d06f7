/*
 * Shows one inventory item in a pooled row and passes that item on when the row is tapped. The
 * record holds the item and, if it is a unique one, a second pointer to it that gives the skin
 * colours. The spawn draws count and picture, the despawn takes the picture away again, and a tap
 * raises one signal shared by all rows, so a listener learns the item but not the row.
 */
#include "ui/slots/economy/qm_ui_layout_market_select_slot.h"

#include <string>
#include <utility>

#include "context/inventory/cd_inventory_item.h"
#include "gamedata/items/item_data.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui/slots/common/qm_slot_item_picture.h"
#include "ui/slots/common/qm_slot_record.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUILayoutMarketSelectSlot, QmUILayoutDrawItem, RT_FIELD(m_ObjectHandler), RT_FIELD(m_ItemIconSprite),
          RT_FIELD(m_SkinColorBGLayerA), RT_FIELD(m_SkinColorBGLayerB), RT_FIELD(m_ItemCountLabel))
RT_COMPONENT(QmUILayoutMarketSelectSlot)

#define QM_MARKET_SELECT_SLOT_MESSAGES(X) X(OnDrawItemClick)
RT_MESSAGE_NAMES(QmMarketSelectSlotMessages, QM_MARKET_SELECT_SLOT_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_MARKET_SELECT_SLOT_MESSAGES)

using Record = QmUILayoutMarketSelectSlot::MarketSelectSlotData;

// Members are initialised in the order the class declares them, so cdInventoryItem is already
// filled when the cast reads it; swapping the two fields in the header would cast an empty
// pointer. For an item that is not unique the cast gives null.
QmUILayoutMarketSelectSlot::MarketSelectSlotData::MarketSelectSlotData(std::shared_ptr<CDInventoryItem> item)
    : cdInventoryItem(std::move(item)), cdInventoryUniqItem(std::dynamic_pointer_cast<CDInventoryUniqItem>(cdInventoryItem)) {}

const DBC_ItemData* QmUILayoutMarketSelectSlot::MarketSelectSlotData::ItemData() const {
  return cdInventoryItem ? cdInventoryItem->ItemData() : nullptr;
}

eQmLayoutSpawnResult QmUILayoutMarketSelectSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  const std::shared_ptr<Record> data = QmSlotRecord::Exact<Record>(*this);
  if (data && data->cdInventoryItem) {
    if (m_ItemCountLabel) m_ItemCountLabel->SetText(std::to_string(data->cdInventoryItem->Item_Count()));
    const CDInventoryUniqItem* uniq = data->cdInventoryUniqItem.get();
    // Skin colours exist only on the unique view of the item; any other item passes 0 for both
    // layers. The icon sprite is given twice, as the icon and as the widget the picture is sorted
    // after.
    QmSlotItemPicture::Show({m_ObjectHandler.Get(), m_ItemIconSprite.Get(), m_SkinColorBGLayerA.Get(),
                             m_SkinColorBGLayerB.Get(), QmSlotItemPicture::ListClipRect(*this), m_ItemIconSprite.Get()},
                            data->ItemData(), uniq ? uniq->SkinColorIdA() : 0, uniq ? uniq->SkinColorIdB() : 0);
  }
  EventExecuteUpdateInfo();
  return result;
}

void QmUILayoutMarketSelectSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  // The row goes back to a pool, so its picture must not stay behind for the next item shown in
  // it.
  QmSlotItemPicture::Remove(m_ObjectHandler.Get());
}

namespace {
// Lives at file scope, so a subscription does not depend on any single row being spawned.
rt::Signal<void(const std::shared_ptr<CDInventoryItem>&)> g_ItemPicked;
}  // namespace

rt::Sink<void(const std::shared_ptr<CDInventoryItem>&)> QmUILayoutMarketSelectSlot::OnItemPicked() {
  return g_ItemPicked.GetSink();
}

void QmUILayoutMarketSelectSlot::OnDrawItemClick() {
  const std::shared_ptr<Record> data = QmSlotRecord::Exact<Record>(*this);
  // A row without an item raises nothing, so listeners get no null item from here.
  if (data && data->cdInventoryItem) g_ItemPicked.Raise(data->cdInventoryItem);
}

bool QmUILayoutMarketSelectSlot::OnMessage(std::string_view name, const std::any& arg) {
  if (name == QmMarketSelectSlotMessages::OnDrawItemClick) {
    OnDrawItemClick();
    return true;
  }
  return QmUILayoutDrawItem::OnMessage(name, arg);
}

bool QmUILayoutMarketSelectSlot::HandlesMessage(std::string_view name) const {
  return name == QmMarketSelectSlotMessages::OnDrawItemClick || QmUILayoutDrawItem::HandlesMessage(name);
}

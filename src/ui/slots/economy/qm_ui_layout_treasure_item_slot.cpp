/*
 * Fills the two treasure rows from their records and answers taps on them. On spawn a row reads
 * its ItemSlotData, settles the clip panel and hands its widgets to the shared ShowTreasureItem,
 * which picks between an NPC picture and an item slot, with a model for some items. Rows are
 * pooled, so a despawn removes the model. Taps arrive by name through OnMessage: the information
 * row raises a request, while the select row toggles its item through the record's callbacks and
 * then redraws its marks from isSelected.
 */
#include "ui/slots/economy/qm_ui_layout_treasure_item_slot.h"

#include <string>

#include "context/itemslot/cd_item_info.h"
#include "context/util/qm_util_widget_kit.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/ref_item_kinds.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui/slots/common/qm_slot_item_picture.h"
#include "ui/slots/common/qm_slot_record.h"

using namespace Quenmar::GameData;

// ParentRect and mItemId are left out of the described fields because they are working state, set
// from the record at spawn.
RT_RECORD(QmUILayoutTreasureItemSlot, QmUILayoutDrawItem, RT_FIELD(Group_NPC), RT_FIELD(m_BaseItemInfo),
          RT_FIELD(Label_Amount), RT_FIELD(Label_GF_Amount), RT_FIELD(m_ObjectHandler), RT_FIELD(Sprite_NPC))
RT_COMPONENT(QmUILayoutTreasureItemSlot)
RT_RECORD(QmUILayoutTreasureItemSelectSlot, QmUILayoutDrawItem, RT_FIELD(m_BaseItemInfo), RT_FIELD(Label_Amount),
          RT_FIELD(Label_ItemName), RT_FIELD(Label_ItemInfo), RT_FIELD(Label_GF_Amount), RT_FIELD(Select_On),
          RT_FIELD(Select_Off), RT_FIELD(GF_Group), RT_FIELD(Sprite_NPC), RT_FIELD(m_ObjectHandler))
RT_COMPONENT(QmUILayoutTreasureItemSelectSlot)

#define QM_TREASURE_SLOT_MESSAGES(X) X(OnDrawItemClick)
RT_MESSAGE_NAMES(QmTreasureSlotMessages, QM_TREASURE_SLOT_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_TREASURE_SLOT_MESSAGES)

namespace {

// Null is skipped, so a row laid out without some widget can still pass it here unchecked.
void SetActive(rt::GameObject* o, bool active) {
  if (o) o->SetActive(active);
}
void SetActive(rt::Component* c, bool active) {
  if (c) c->GetGameObject()->SetActive(active);
}

// A null item, from an id without data, counts as no affinity item and takes the plain item path.
bool IsAffinityItem(const DBC_ItemData* item) { return item && item->ItemType == Ref_ItemType::GETGFITEM; }

// What both rows draw: the NPC picture of an affinity item, or the item with its amount.
struct TreasureWidgets {
  rt::GameObject* npcGroup;
  QmUIBaseItemSlotInfo* itemInfo;
  rt::ui::UILabel* amount;
  rt::ui::UILabel* affinityAmount;
  rt::ui::UISprite* npcSprite;
  rt::Component* objectHandler;
  rt::ui::UIPanel* clip;
  // True for the information row only: its model is then sorted after the slot's outline sprite.
  bool sortWithOutline;
};

void ShowTreasureItem(const TreasureWidgets& w, const QmTreasureItemData& data) {
  const DBC_ItemData* item = data.dbcItemData;
  if (IsAffinityItem(item)) {
    SetActive(w.itemInfo, false);
    SetActive(w.npcGroup, true);
    SetActive(w.amount, false);
    // A pooled row may still hold the model of an earlier item, which would show beside the NPC
    // picture.
    QmSlotItemPicture::Remove(w.objectHandler);
    // The amount shows only above one: a count of 3 reads "+3", while 1 or 0 hides the label.
    SetActive(w.affinityAmount, data.Count > 1);
    if (w.affinityAmount && data.Count > 1) w.affinityAmount->SetText("+" + std::to_string(data.Count));
    if (w.npcSprite) QmUtil::SetSpriteInfo(w.npcSprite, item->AtlasType, std::string(item->IconId()));
    return;
  }
  SetActive(w.npcGroup, false);
  SetActive(w.itemInfo, true);
  // The slot gets a constant 1 whatever the count is; the row writes the real count into its own
  // amount label below.
  if (w.itemInfo) w.itemInfo->SetItemSlot(data.ItemId, 1, nullptr);
  if (QmSlotItemPicture::IsModelItem(item)) {
    QmSlotItemPictureWidgets picture;
    picture.objectHandler = w.objectHandler;
    picture.clip = w.clip;
    if (w.sortWithOutline && w.itemInfo) picture.sortAfter = w.itemInfo->m_ItemOutlineBGSprite.Get();
    // The slot's icon stands in when the model cannot be made.
    picture.icon = w.itemInfo ? w.itemInfo->m_ItemIconSprite.Get() : nullptr;
    QmSlotItemPicture::Show(picture, item);
  } else {
    // An item drawn by icon alone must also clear a model left from the row's earlier use.
    QmSlotItemPicture::Remove(w.objectHandler);
  }
  SetActive(w.amount, data.Count > 1);
  if (w.amount && data.Count > 1) w.amount->SetText(std::to_string(data.Count));
}

}  // namespace

// The item data is looked up once here and may be null for an unknown id, so readers of
// dbcItemData must check it.
QmTreasureItemData::QmTreasureItemData(int32_t itemId, int32_t count, rt::ui::UIPanel* rect)
    : ItemId(itemId), mRect(rect), dbcItemData(DBC_ItemData::GetData(itemId, false)), Count(count) {}

eQmLayoutSpawnResult QmUILayoutTreasureItemSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  // A record of another type leaves the row as the base class spawned it.
  const auto data = QmSlotRecord::Derived<ItemSlotData>(*this);
  if (!data) return result;
  // This must come before ShowTreasureItem, which takes ParentRect as the model's clip panel.
  ParentRect = data->mRect ? data->mRect.Get() : QmSlotItemPicture::ListClipRect(*this);
  mItemId = data->ItemId;
  // The braces fill TreasureWidgets by position, so their order must match the order of its
  // fields.
  ShowTreasureItem({Group_NPC.Get(), m_BaseItemInfo.Get(), Label_Amount.Get(), Label_GF_Amount.Get(), Sprite_NPC.Get(),
                    m_ObjectHandler.Get(), ParentRect.Get(), true},
                   *data);
  EventExecuteUpdateInfo();
  return result;
}

void QmUILayoutTreasureItemSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  QmSlotItemPicture::Remove(m_ObjectHandler.Get());
}

void QmUILayoutTreasureItemSlot::OnDrawItemClick() {
  // The record is read again at the tap, so the request carries its present id and count.
  const auto data = QmSlotRecord::Derived<ItemSlotData>(*this);
  if (!data) return;
  QmUIItemInfoRequest request;
  request.Item_ID = data->ItemId;
  request.Item_Count = data->Count;
  CDItemInfo::ShowAsk().Raise(request);
}

bool QmUILayoutTreasureItemSlot::OnMessage(std::string_view name, const std::any& arg) {
  if (name == QmTreasureSlotMessages::OnDrawItemClick) {
    OnDrawItemClick();
    return true;
  }
  return QmUILayoutDrawItem::OnMessage(name, arg);
}

// Must accept the same names that OnMessage acts on; a message added to one belongs in the other.
bool QmUILayoutTreasureItemSlot::HandlesMessage(std::string_view name) const {
  return name == QmTreasureSlotMessages::OnDrawItemClick || QmUILayoutDrawItem::HandlesMessage(name);
}

eQmLayoutSpawnResult QmUILayoutTreasureItemSelectSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  const auto data = QmSlotRecord::Derived<ItemSlotData>(*this);
  if (!data) return result;
  // A pooled row may still carry the mark of its earlier item, so it starts unselected;
  // CheckSelected settles the marks at the end.
  SetActive(Select_On.Get(), false);
  SetActive(Select_Off.Get(), true);
  ParentRect = data->mRect ? data->mRect.Get() : QmSlotItemPicture::ListClipRect(*this);
  // CheckSelected and the tap work from mItemId, so it has to be set before either runs.
  mItemId = data->ItemId;
  mCount = data->Count;
  // Unknown items get empty texts, so that the name of the row's earlier item does not stay.
  if (Label_ItemName) Label_ItemName->SetText(data->dbcItemData ? std::string(data->dbcItemData->Name()) : "");
  if (Label_ItemInfo) Label_ItemInfo->SetText(data->dbcItemData ? std::string(data->dbcItemData->Desc()) : "");
  ShowTreasureItem({GF_Group.Get(), m_BaseItemInfo.Get(), Label_Amount.Get(), Label_GF_Amount.Get(), Sprite_NPC.Get(),
                    m_ObjectHandler.Get(), ParentRect.Get(), false},
                   *data);
  EventExecuteUpdateInfo();
  CheckSelected();
  return result;
}

void QmUILayoutTreasureItemSelectSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  QmSlotItemPicture::Remove(m_ObjectHandler.Get());
}

void QmUILayoutTreasureItemSelectSlot::CheckSelected() {
  const auto data = QmSlotRecord::Derived<ItemSlotData>(*this);
  // Without a record or an isSelected callback the row counts as not selected.
  const bool selected = data && data->choice.isSelected && data->choice.isSelected(mItemId);
  SetActive(Select_On.Get(), selected);
  SetActive(Select_Off.Get(), !selected);
}

void QmUILayoutTreasureItemSelectSlot::OnDrawItemClick() {
  const auto data = QmSlotRecord::Derived<ItemSlotData>(*this);
  if (!data) return;
  const QmTreasureChoice& choice = data->choice;
  // The window's choice decides the direction, not the mark on screen: a chosen item is taken out,
  // another is offered with its full count, so a row of 5 passes 5 in one tap.
  if (choice.isSelected && choice.isSelected(mItemId)) {
    if (choice.deselect) choice.deselect(mItemId);
  } else {
    mSelectItem = SelectTreasureItem{mItemId, mCount};
    if (choice.select) choice.select(mSelectItem);
  }
  // The marks are asked for again, not assumed: if select did not take the item, the row stays
  // unmarked.
  CheckSelected();
}

bool QmUILayoutTreasureItemSelectSlot::OnMessage(std::string_view name, const std::any& arg) {
  if (name == QmTreasureSlotMessages::OnDrawItemClick) {
    OnDrawItemClick();
    return true;
  }
  return QmUILayoutDrawItem::OnMessage(name, arg);
}

bool QmUILayoutTreasureItemSelectSlot::HandlesMessage(std::string_view name) const {
  return name == QmTreasureSlotMessages::OnDrawItemClick || QmUILayoutDrawItem::HandlesMessage(name);
}

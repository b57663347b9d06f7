/*
 * Shows an inventory item in the dress room grid and carries it through press, tap and drag onto
 * the avatar. Spawning fills the slot from the record or empties it; a tap raises a signal for the
 * item info. A drag passes through IsCanDragDrop, OnDragDropClone, OnDragDropEvent and
 * OnDragDropRelease in turn, and a fitting drop raises g_DropEquip with an accessory slot. The
 * record's clone flag and refused_ carry state between these steps, so their order matters when
 * changing any of them.
 */
#include "ui/slots/economy/qm_ui_layout_dress_room_slot.h"

#include <string>

#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_drag_drop_item.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "context/character/cd_char.h"
#include "context/edit/cd_edit_mode.h"
#include "context/character/cd_dress_room.h"
#include "context/client_data.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_look.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/char_tables.h"
#include "gamedata/items/colour_tables.h"
#include "gamedata/items/item_data.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui_base/kit/displays/qm_ui_small_item_displays.h"
#include "ui_base/kit/qm_ui_drag_drop_item.h"
#include "ui_base/shared/qm_ui_tutorial.h"
#include "ui/slots/common/qm_slot_drag_copy.h"
#include "ui/slots/common/qm_slot_indicator.h"
#include "ui/slots/common/qm_slot_item_picture.h"
#include "ui/slots/common/qm_slot_record.h"
#include "ui/slots/common/qm_slot_tutorial.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUILayoutDressRoomSlot, QmUILayoutDrawItem, RT_FIELD(m_ItemSlotInfo), RT_FIELD(m_CustomColor),
          RT_FIELD(m_EmptySprite), RT_FIELD(m_DragDropCloneLocalScale))
RT_COMPONENT(QmUILayoutDressRoomSlot)

#define QM_DRESS_ROOM_SLOT_MESSAGES(X) X(OnDrawItemClick)
RT_MESSAGE_NAMES(QmUILayoutDressRoomSlotMessages, QM_DRESS_ROOM_SLOT_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_DRESS_ROOM_SLOT_MESSAGES)

namespace {

// The dress room's working look (none outside an edit).
CDEditModeCharacterEquip* EditLook() {
  CDEditMode* mode = CDEditMode::Get();
  return mode ? mode->EditCharactrEquip.get() : nullptr;
}

// The dress room's avatar: the drop never lands on the grid itself.
constexpr const char* kGridObjectName = "Dress_inven_LayoutItem";

// Switches the object only when its state differs, and accepts null for a sprite that is not set.
void Show(rt::Component* c, bool on) {
  if (c && c->GetGameObject()->ActiveSelf() != on) c->GetGameObject()->SetActive(on);
}

bool HasCustomColors(const DBC_ColorListData* row) { return row && row->CustomColorsCnt() > 0; }

// The names of the body types that may wear the item, joined by ", ".
std::string WearerNames(const DBC_ItemData& item) {
  // Unknown body types are skipped before the separator is added, so three entries with an unknown
  // one in the middle give two names and one comma. No list gives an empty string.
  std::string names;
  if (!item.ReqBodyTypeArray) return names;
  for (Ref_CharData body : *item.ReqBodyTypeArray) {
    const DBC_CharPartData* part = DBC_CharPartData::GetData(static_cast<int32_t>(body), false);
    if (!part) continue;
    if (!names.empty()) names += ", ";
    names += part->Name();
  }
  return names;
}

// An entry that is present but holds no item counts as free, as does a missing look.
bool IsSlotTaken(const CDChar* look, eEquip slot) {
  if (!look) return false;
  const auto it = look->EquipItems.find(slot);
  return it != look->EquipItems.end() && it->second;
}

}  // namespace

QmUILayoutDressRoomSlot::ItemSlotData::ItemSlotData(std::shared_ptr<CDInventoryUniqItem> item)
    : m_Item(std::move(item)) {
  // Without an item the other members keep their initial values.
  if (!m_Item) return;
  m_ItemData = m_Item->ItemData();
  m_ItemCount = m_Item->Item_Count();
  m_IsEmpty = m_Item->IsEmpty;
  const CDUser* user = ClientData::MyUser();
  const int32_t charId = user && user->Char ? user->Char->Char_ID() : 0;
  // The item can be dragged when its list holds the user's character id: for a list of 3 and 5 and
  // id 5 the flag turns true at the second entry and stays so. An item without a list leaves the
  // flag at its initial value.
  if (m_ItemData && m_ItemData->ReqBodyTypeArray)
    for (Ref_CharData body : *m_ItemData->ReqBodyTypeArray) m_IsDragDrop = m_IsDragDrop || static_cast<int32_t>(body) == charId;
}

QmUILayoutDressRoomSlot::QmUILayoutDressRoomSlot() { RegisterMessages(); }

void QmUILayoutDressRoomSlot::RegisterMessages() {
  RT_MESSAGE_METHODS(QmUILayoutDressRoomSlotMessages, QM_DRESS_ROOM_SLOT_MESSAGES);
}

eQmLayoutSpawnResult QmUILayoutDressRoomSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  auto data = QmSlotRecord::Exact<ItemSlotData>(*this);
  QmUIBaseItemSlotInfo* slot = m_ItemSlotInfo.Get();
  if (!data || !slot) return result;
  // Both branches set the empty sprite, the indicator and isShowIndicator, so nothing of an
  // earlier item remains when the row is filled again.
  if (data->IsEmpty()) {
    Show(m_EmptySprite.Get(), true);
    QmSlotIndicator::Clear(slot->m_ItemBGSprite.Get());
    isShowIndicator = false;
    slot->EmptySlot();
    if (m_CustomColor) m_CustomColor->SetCustomColor(nullptr, false);
    return result;
  }
  QmSlotIndicator::Show(slot->m_ItemBGSprite.Get(), data->IndicatorOption());
  isShowIndicator = true;
  Show(m_EmptySprite.Get(), false);
  if (const auto& item = data->Item()) {
    slot->SetItemSlot(item.get(), 1, QmSlotItemPicture::ListClipRect(*this), item->isShowNewItemMark());
    SetCustomColor(*data);
  }
  return result;
}

void QmUILayoutDressRoomSlot::SetCustomColor(const ItemSlotData& record) {
  const auto& item = record.Item();
  if (!m_CustomColor || !item || !record.ItemData()) return;
  const DBC_ItemData& row = *record.ItemData();
  if (row.SkinType == Type_ItemCharSkinType::EYE) {
    // Eyes: the item's colours, else the row's own; B's set first, then A's; lens colours when the
    // set has them.
    const int32_t a = item->SkinColorIdA() != 0 ? item->SkinColorIdA() : row.SkinColorAId();
    // Each side falls back by itself: item ids A 0 and B 7 with row ids A 4 and B 9 give a = 4 and
    // b = 7.
    const int32_t b = item->SkinColorIdB() != 0 ? item->SkinColorIdB() : row.SkinColorBId();
    const DBC_ColorListData* rowB = DBC_ColorListData::GetData(b, false);
    const DBC_ColorListData* rowA = DBC_ColorListData::GetData(a, false);
    // If B's set has no custom colours and A's has 3, A's is taken. A set without lens colours is
    // not used here and falls through to the common call below.
    const DBC_ColorListData* set = HasCustomColors(rowB) ? rowB : HasCustomColors(rowA) ? rowA : nullptr;
    if (set && set->LensCustomColorsCnt() > 0) {
      m_CustomColor->SetCustomColor(set, true);
      return;
    }
  }
  // Works from the item's own two ids; the row's fallback ids above apply to eyes alone.
  m_CustomColor->SetCustomColor(QmUtil::GetCustomColorRow(item->SkinColorIdA(), item->SkinColorIdB()), false);
}

void QmUILayoutDressRoomSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  isShowIndicator = false;
  if (m_ItemSlotInfo) QmSlotIndicator::Clear(m_ItemSlotInfo->m_ItemBGSprite.Get());
}

// A missing slot or record is passed on as null, and the result replaces the flag that
// OnDrawItemClick hands to the tap gate.
void QmUILayoutDressRoomSlot::UpdateIndicator() {
  auto data = GetDrawData<ItemSlotData>();
  isShowIndicator = QmSlotIndicator::Follow(m_ItemSlotInfo ? m_ItemSlotInfo->m_ItemBGSprite.Get() : nullptr,
                                            data ? &data->IndicatorOption() : nullptr);
}

void QmUILayoutDressRoomSlot::OnPress(bool pressed) {
  QmUILayoutDrawItem::OnPress(pressed);
  auto data = GetDrawData<ItemSlotData>();
  if (pressed) {
    // The name is shown while the row is held. On release it is left open if the record is marked
    // as cloned, because the drag copy is then showing it; OnDragDropRelease closes it.
    if (data && data->ItemData()) UIDisplayFrameworkSeam()->ShowStringTooltip(data->ItemData()->Name(), GetTransform());
  } else if (!data || !data->IsClone()) {
    UIDisplayFrameworkSeam()->CloseStringTooltip();
  }
}

namespace {
rt::Signal<void(const std::shared_ptr<CDInventoryUniqItem>&)> g_ShowItemInfo;
rt::Signal<void(const std::shared_ptr<CDInventoryUniqItem>&)> g_DragIndicator;
rt::Signal<void(const std::shared_ptr<CDInventoryUniqItem>&, int32_t)> g_DropEquip;
}  // namespace

rt::Sink<void(const std::shared_ptr<CDInventoryUniqItem>&)> QmUILayoutDressRoomSlot::OnShowItemInfo() {
  return g_ShowItemInfo.GetSink();
}
rt::Sink<void(const std::shared_ptr<CDInventoryUniqItem>&)> QmUILayoutDressRoomSlot::OnDragIndicator() {
  return g_DragIndicator.GetSink();
}
rt::Sink<void(const std::shared_ptr<CDInventoryUniqItem>&, int32_t)> QmUILayoutDressRoomSlot::OnDropEquip() {
  return g_DropEquip.GetSink();
}

void QmUILayoutDressRoomSlot::OnDrawItemClick() {
  if (!QmSlotTapGate::Passes(isShowIndicator, true)) return;
  auto data = QmSlotRecord::Exact<ItemSlotData>(*this);
  if (!data || data->IsEmpty() || !data->Item()) return;
  // Reset before the signal, so listeners already see the item with its state cleared.
  data->Item()->ItemState = eItemState_None;
  g_ShowItemInfo.Raise(data->Item());
  UIDisplayFrameworkSeam()->CloseStringTooltip();
}

bool QmUILayoutDressRoomSlot::IsCanDragDrop() {
  // During the tutorial, dragging is allowed in the cloth-dropping step and refused otherwise.
  if (QmSlotTapGate::IsStartTutorial() && !UITutorialSeam()->IsDropClothStep()) return false;
  auto data = GetDrawData<ItemSlotData>();
  if (!data || data->IsEmpty()) return false;
  // Clears the mark of an earlier drag; OnDragDropClone sets it again once a copy exists.
  data->SetIsClone(false);
  return true;
}

// Runs on the copy, so the tooltip is now placed by the copy's transform and the scale leaves the
// original row alone.
void QmUILayoutDressRoomSlot::OnDragDropClone(rt::GameObject* original) {
  QmUILayoutDrawItem::OnDragDropClone(original);
  auto data = GetDrawData<ItemSlotData>();
  if (data) {
    data->SetIsClone(true);
    if (data->ItemData()) UIDisplayFrameworkSeam()->ShowStringTooltip(data->ItemData()->Name(), GetTransform());
  }
  GetTransform()->SetLocalScale(m_DragDropCloneLocalScale);
  if (data && data->Item()) g_DragIndicator.Raise(data->Item());
}

// Fills the message with the item's name and the body types that can wear it; both are empty when
// the record has no item row.
void QmUILayoutDressRoomSlot::RefuseBodyType(const ItemSlotData& record) {
  const DBC_ItemData* row = record.ItemData();
  QmString::MsgBox(Ref_MessageBox::SkinItem_Change_Failed_BodyType_NG, {},
                   {row ? std::string(row->Name()) : std::string(), row ? WearerNames(*row) : std::string()});
}

void QmUILayoutDressRoomSlot::OnDragDropEvent(eDragDropEvent evt) {
  if (evt != eDragDropEvent::ClipRectOut) return;
  // All parts are shown first and then reduced to the icon, so the copy looks the same whatever
  // was hidden before it left the list.
  QmSlotDragCopy::ShowAllParts(*GetTransform());
  if (m_ItemSlotInfo) m_ItemSlotInfo->ShowIconOnly();
  auto data = GetDrawData<ItemSlotData>();
  if (data && !data->IsDragDrop()) {
    RefuseBodyType(*data);
    // The drag ends here, as a release over nothing (which says nothing more).
    data->SetIsClone(false);
    if (auto* drag = GetGameObject()->GetComponent<rt::ui::UIDragDropItem>(); drag && drag->isDragging()) {
      // Must be set before StopDragging, since ending the drag can lead to OnDragDropRelease,
      // which would otherwise show the refusal a second time.
      refused_ = true;
      drag->StopDragging();
    }
  }
}

void QmUILayoutDressRoomSlot::OnDragDropRelease(rt::GameObject* surface, bool cloneOnDrag) {
  // Taken before the base step, which may end the copy's life.
  const rt::Vector3 drop = GetTransform()->Position();
  QmUILayoutDrawItem::OnDragDropRelease(surface, cloneOnDrag);
  UIDisplayFrameworkSeam()->CloseStringTooltip();
  // Ends the indicator on the look before the early returns below, so a refused or missed drop
  // clears it too.
  if (CDEditModeCharacterEquip* look = EditLook()) look->IndicatorClose();
  auto data = GetDrawData<ItemSlotData>();
  if (!data) return;
  if (!data->IsDragDrop()) {
    // Covers an unfit item released without an earlier refusal. The flag is then reset, so the
    // next unfit drag is reported again.
    if (!refused_) RefuseBodyType(*data);
    refused_ = false;
    return;
  }
  // Matches part of the name, so a surface called Dress_inven_LayoutItem_2 counts as the grid as
  // well.
  if (!surface || surface->Name().find(kGridObjectName) != std::string::npos || !data->Item()) return;
  // The slot is worked out for whatever item is dropped; it is up to the listener whether to use
  // it.
  g_DropEquip.Raise(data->Item(), AccessorySlotAt(drop));
  QmSlotTapGate::ReportDrop(data->Item()->Item_ID());
}

// The sign of x picks a pair, 1 and 3 on the left, 2 and 4 from zero rightwards, and the first
// free slot of the pair wins. With 1 taken and 3 free, a drop at x -0.2 gives Accessory3. With
// both taken, y below zero replaces the first and otherwise the second. Without a look both count
// as free, so the first is returned.
int32_t QmUILayoutDressRoomSlot::AccessorySlotAt(rt::Vector3 drop) {
  const CDChar* look = EditLook();
  const bool left = drop.x < 0;
  const eEquip first = left ? eEquip::Accessory1 : eEquip::Accessory2;
  const eEquip second = left ? eEquip::Accessory3 : eEquip::Accessory4;
  if (!IsSlotTaken(look, first)) return static_cast<int32_t>(first);
  if (!IsSlotTaken(look, second)) return static_cast<int32_t>(second);
  return static_cast<int32_t>(drop.y < 0 ? first : second);
}

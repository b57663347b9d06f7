/*
 * Fills a pooled grid row from its record and runs the taps and drags on it. Spawning fills every
 * widget from the record, and despawning takes the picture and the indicator off again. A tap goes
 * to the handlers in the record or, while the dye window shows, to signals shared by all rows. A
 * drag out of the edit list takes the item out at most once: DropOut waits until the finger is
 * over the field, later moves pass on to the placed object, and the release resets the drag state.
 */
#include "ui/slots/economy/qm_ui_layout_inventory_slot.h"

#include <string>

#include "runtime/engine/game_object.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "context/character/cd_char.h"
#include "context/client_data.h"
#include "context/home/cd_field_object.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_look.h"
#include "field/camera/camera_ctrl.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_edit_area_ctrl.h"
#include "field/placement/qm_placement_object.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/derived/recipe_item.h"
#include "gamedata/items/box_data.h"
#include "gamedata/items/item_data.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui_base/kit/displays/qm_ui_small_item_displays.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/kit/qm_ui_swipe_toggle.h"
#include "ui/slots/common/qm_slot_drag_copy.h"
#include "ui/slots/common/qm_slot_favorite.h"
#include "ui/slots/common/qm_slot_indicator.h"
#include "ui/slots/common/qm_slot_item_picture.h"
#include "ui/slots/common/qm_slot_record.h"
#include "ui/slots/common/qm_slot_tutorial.h"
#include "ui/slots/ports/qm_slot_edit_windows_port.h"

using namespace Quenmar::GameData;

// Copies of the row are made through this description, so a new template field must be listed here
// to reach them. The drag and indicator state is left out and starts from its defaults.
RT_RECORD(QmUILayoutInventorySlot, QmUILayoutDrawItem, RT_FIELD(m_ItemSlotInfo), RT_FIELD(m_ObjectHandler),
          RT_FIELD(m_Toggle), RT_FIELD(m_ToggledObjects), RT_FIELD(m_CustomColor), RT_FIELD(DragDropInvisibleList),
          RT_FIELD(m_DragDropCloneLocalScale))
RT_COMPONENT(QmUILayoutInventorySlot)

#define QM_INVENTORY_SLOT_MESSAGES(X) X(OnDrawItemClick)
RT_MESSAGE_NAMES(QmUILayoutInventorySlotMessages, QM_INVENTORY_SLOT_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_INVENTORY_SLOT_MESSAGES)

const std::vector<std::string> QmUILayoutInventorySlot::skinSlotNames = {"Sprite_item_floor", "Sprite_item_wall",
                                                                          "btn_add_skin_floor", "btn_add_skin_wall"};

namespace {

bool IsShown(eQmWindowType type) { return UIDisplayFrameworkSeam()->IsShowWindow(type); }

// All three columns have to match; a use item of another kind is no box and opens the plain item
// window.
bool IsBoxItem(const DBC_ItemData& item) {
  return item.ItemType == Ref_ItemType::USEITEM && item.UseType == Type_ItemUseType::ALONE &&
         item.UseAloneType == Type_ItemUseAloneType::BOXITEM;
}

// The finger's (or the mouse's) last screen position, as the toolkit's camera saw it.
rt::Vector3 PointerScreenPosition() {
  const rt::Vector2 p = rt::ui::UICamera::lastEventPosition;
  return {p.x, p.y, 0};
}

// Keeps the toggle and the objects that go with it in the same state. Either may be unset in the
// template.
void SetToggle(rt::ui::UIToggle* toggle, QmUIToggledObjects* objects, bool on) {
  if (toggle) toggle->Set(on, true);
  if (objects) objects->SetActive(on, true);
}

}  // namespace

namespace {
// One set of signals serves all rows. The first two ask for a key and use the answer, and the
// other three only tell what was tapped.
rt::Signal<int64_t()> g_AskDyeKey;
rt::Signal<int64_t()> g_AskDyedItemKey;
rt::Signal<void(const std::shared_ptr<CDInventoryUniqItem>&)> g_DyeTarget;
rt::Signal<void(const std::shared_ptr<CDInventoryStackItem>&)> g_DyePicked;
rt::Signal<void(const DBC_ItemData*, rt::Vector3, rt::Transform*)> g_DyeTooltip;

// The dye window's choice: its potion by client key, its target by unique key.
bool IsDyeChoice(const QmUILayoutInventorySlot::ItemSlotData& d) {
  // An empty cell or a closed dye window ends the check before any key is asked for. A stack is
  // compared with the dye's key only and a dress item with the target's key only, so equal numbers
  // of the two kinds are not mixed up.
  if (d.IsEmpty() || !IsShown(eQmWindowType::Dye_Main)) return false;
  if (const auto& item = d.Item()) return g_AskDyeKey.Raise() == item->Item_ClientKey;
  if (const auto& uniq = d.UniqItem()) return g_AskDyedItemKey.Raise() == uniq->Item_UniqueKey;
  return false;
}

}  // namespace

rt::Sink<int64_t()> QmUILayoutInventorySlot::OnAskDyeKey() { return g_AskDyeKey.GetSink(); }
rt::Sink<int64_t()> QmUILayoutInventorySlot::OnAskDyedItemKey() { return g_AskDyedItemKey.GetSink(); }
rt::Sink<void(const std::shared_ptr<CDInventoryUniqItem>&)> QmUILayoutInventorySlot::OnDyeTarget() {
  return g_DyeTarget.GetSink();
}
rt::Sink<void(const std::shared_ptr<CDInventoryStackItem>&)> QmUILayoutInventorySlot::OnDyePicked() {
  return g_DyePicked.GetSink();
}
rt::Sink<void(const DBC_ItemData*, rt::Vector3, rt::Transform*)> QmUILayoutInventorySlot::OnDyeTooltip() {
  return g_DyeTooltip.GetSink();
}

// ---- the record

QmUILayoutInventorySlot::ItemSlotData::ItemSlotData(std::shared_ptr<CDInventoryStackItem> item, InvenType type,
                                                    bool isDefaultClick, eQmIndicatorOption option,
                                                    bool isForceHideFree)
    : invenType(type), m_Item(std::move(item)), m_IsDefaultClickProcess(isDefaultClick), m_IndicatorOption(option),
      m_IsForceHideFree(isForceHideFree) {
  // Reads m_Item, since the parameter was moved from. A null item leaves IsEmpty false with no
  // item data, so readers have to test the data as well.
  if (m_Item) {
    m_ItemData = m_Item->ItemData();
    m_ItemCount = m_Item->Item_Count();
    m_IsEmpty = m_Item->IsEmpty;
  }
}

QmUILayoutInventorySlot::ItemSlotData::ItemSlotData(std::shared_ptr<CDInventoryUniqItem> item, InvenType type,
                                                    bool isDefaultClick, eQmIndicatorOption option)
    : invenType(type), m_UniqItem(std::move(item)), m_IsDefaultClickProcess(isDefaultClick), m_IndicatorOption(option) {
  if (m_UniqItem) {
    m_ItemData = m_UniqItem->ItemData();
    m_ItemCount = m_UniqItem->Item_Count();
    m_IsEmpty = m_UniqItem->IsEmpty;
  }
}

// A placed object always counts as one and is not marked empty.
QmUILayoutInventorySlot::ItemSlotData::ItemSlotData(std::shared_ptr<CDFieldObject> fieldObject, InvenType type,
                                                    bool isDefaultClick, eQmIndicatorOption option)
    : invenType(type), m_FieldObject(std::move(fieldObject)), m_ItemCount(1), m_IsDefaultClickProcess(isDefaultClick),
      m_IndicatorOption(option) {
  if (m_FieldObject) m_ItemData = m_FieldObject->ItemData();
}

// Makes a record with no item of any kind, normally for an empty cell.
QmUILayoutInventorySlot::ItemSlotData::ItemSlotData(bool isEmpty, InvenType type, bool isDefaultClick,
                                                    eQmIndicatorOption option)
    : invenType(type), m_IsEmpty(isEmpty), m_IsDefaultClickProcess(isDefaultClick), m_IndicatorOption(option) {}

// ---- the row

QmUILayoutInventorySlot::QmUILayoutInventorySlot() { RegisterMessages(); }

void QmUILayoutInventorySlot::RegisterMessages() {
  RT_MESSAGE_METHODS(QmUILayoutInventorySlotMessages, QM_INVENTORY_SLOT_MESSAGES);
}

std::shared_ptr<QmUILayoutInventorySlot::ItemSlotData> QmUILayoutInventorySlot::MySlotData() const {
  return GetDrawData<ItemSlotData>();
}

// The base call comes first. The generation steps here and again on despawn, so each use of the
// pooled row by a record counts separately.
eQmLayoutSpawnResult QmUILayoutInventorySlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  SlotGeneration.Next();
  if (auto data = QmSlotRecord::Exact<ItemSlotData>(*this)) FillRow(*data);
  return result;
}

void QmUILayoutInventorySlot::FillRow(ItemSlotData& d) {
  QmUIBaseItemSlotInfo* slot = m_ItemSlotInfo.Get();
  rt::ui::UIPanel* clip = QmSlotItemPicture::ListClipRect(*this);
  const DBC_ItemData* row = d.ItemData();
  const bool dyeShown = IsShown(eQmWindowType::Dye_Main);
  if (slot) {
    // Every widget is set on every fill: a pooled row keeps nothing of its last record.
    slot->SetFavorite(false);
    // Hidden at the start of each fill; SetItemSize is called further down only for a record that
    // asks for it and has item data.
    QmUIDisplayUtil::Show(slot->m_SizeAlignWidget.Get(), false);
    if (slot->m_BadgeEquip) slot->m_BadgeEquip->SetActive(false);
    // An empty cell drops the model and the indicator of the last record as well as the slot's own
    // content.
    if (d.IsEmpty()) {
      QmSlotItemPicture::Remove(m_ObjectHandler.Get());
      QmSlotIndicator::Clear(slot->m_ItemBGSprite.Get());
      isShowIndicator = false;
      slot->EmptySlot();
    } else {
      QmSlotIndicator::Show(slot->m_ItemBGSprite.Get(), d.IndicatorOptionRef());
      isShowIndicator = true;
      // A record is built from one kind of item, so the first pointer that is set decides the
      // branch. Only a stack passes on its real count and only a dress item its two colours.
      if (const auto& item = d.Item()) {
        slot->SetItemSlot(row, d.ItemCount(), 0, 0, d.IsForceHideFree(), clip,
                          d.invenType == InvenType::Main_Inven && item->isShowNewMark(), false, nullptr, item->Item_ID());
        slot->SetFavorite(QmSlotFavorite::IsFavoriteItem(item->Item_ID()));
      } else if (const auto& uniq = d.UniqItem()) {
        const CDUser* user = ClientData::MyUser();
        // The badge marks clothes being worn, and only while the dye window shows. The checks run
        // left to right, so the character is not touched before there is a user.
        const bool worn = dyeShown && user && user->Char && user->Char->IsEquipItem(*uniq);
        if (slot->m_BadgeEquip) slot->m_BadgeEquip->SetActive(worn);
        slot->SetItemSlot(row, 1, uniq->SkinColorIdA(), uniq->SkinColorIdB(), d.IsForceHideFree(), clip,
                          d.invenType == InvenType::Main_Inven && uniq->isShowNewItemMark(), false, nullptr,
                          uniq->Item_ID());
        slot->SetFavorite(QmSlotFavorite::IsFavoriteItem(uniq->Item_ID()));
      } else if (const auto& placed = d.FieldObject()) {
        // A placed object gets no new mark, and its count is fixed at one.
        slot->SetItemSlot(row, 1, 0, 0, false, clip, false, false, nullptr, placed->Item_ID);
        slot->SetFavorite(QmSlotFavorite::IsFavoriteItem(placed->Item_ID));
      }
      // Furniture and producers as a model through the handler (the widget already hid their
      // icon); a row without a handler shows their icon instead.
      if (row && QmSlotItemPicture::IsModelItem(row)) {
        QmSlotItemPictureWidgets w;
        w.objectHandler = m_ObjectHandler.Get();
        w.icon = slot->m_ItemIconSprite.Get();
        w.clip = clip;
        w.sortAfter = slot->m_ItemOutlineBGSprite.Get();
        QmSlotItemPicture::Show(w, row);
      } else {
        // The row may have shown a model for its last record, so an item without one has to remove
        // it.
        QmSlotItemPicture::Remove(m_ObjectHandler.Get());
      }
      if (d.ShowSize && row) slot->SetItemSize(row->PlaceWidth(), row->PlaceHeight());
    }
  }
  // Runs for an empty cell too, which turns off a mark left by the row's last record.
  SetToggle(m_Toggle.Get(), m_ToggledObjects.Get(), IsDyeChoice(d));
  if (m_CustomColor) {
    const auto& uniq = d.UniqItem();
    // Called for every record, with null when there is no dress item, because the row's last
    // record may have had colours.
    m_CustomColor->SetCustomColor(uniq ? QmUtil::GetCustomColorRow(uniq->SkinColorIdA(), uniq->SkinColorIdB()) : nullptr,
                                  false);
  }
}

// Takes down what the fill put up outside the slot's own labels, so a row in the pool keeps
// neither a model nor an indicator.
void QmUILayoutInventorySlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  SlotGeneration.Next();
  QmSlotItemPicture::Remove(m_ObjectHandler.Get());
  isShowIndicator = false;
  if (m_ItemSlotInfo) QmSlotIndicator::Clear(m_ItemSlotInfo->m_ItemBGSprite.Get());
}

void QmUILayoutInventorySlot::UpdateIndicator() {
  auto data = MySlotData();
  // Passes the address of the record's own option, not of a copy, so a change made through it
  // stays with the record. Without a slot or a record the matching argument is null.
  isShowIndicator = QmSlotIndicator::Follow(m_ItemSlotInfo ? m_ItemSlotInfo->m_ItemBGSprite.Get() : nullptr,
                                            data ? &data->IndicatorOptionRef() : nullptr);
}

// Repeats the choice check instead of keeping a flag. When the choice goes from key 12 to key 15,
// row 12 turns its mark off and row 15 turns its own on in the same round of calls.
void QmUILayoutInventorySlot::UpdateDyeInfo(const DBC_ItemData* dyeItem, const DBC_ItemData* targetItem) {
  auto data = MySlotData();
  if (m_ItemSlotInfo) m_ItemSlotInfo->UpdateDyeInfo(dyeItem, targetItem, data ? data->ItemData() : nullptr);
  // Told after every choice: the mark moves with it.
  SetToggle(m_Toggle.Get(), m_ToggledObjects.Get(), data && IsDyeChoice(*data));
}

void QmUILayoutInventorySlot::OnDrawItemClick() {
  // The gate decides first, with the indicator state of this row; a refused tap has no effect at
  // all.
  if (!QmSlotTapGate::Passes(isShowIndicator, true)) return;
  auto data = QmSlotRecord::Exact<ItemSlotData>(*this);
  if (!data) return;
  const bool dyeShown = IsShown(eQmWindowType::Dye_Main);
  // This branch always returns, so a row with the default tap never picks a dye or moves the
  // camera below.
  if (data->IsDefaultClickProcess()) {
    const auto& item = data->Item();
    if (item && !data->IsEmpty() && data->ItemData()) {
      const DBC_ItemData& row = *data->ItemData();
      using eOpen = ItemSlotData::eOpen;
      // The recipe test comes first, so an item that passes both tests opens as a recipe. Whatever
      // passes neither opens the item window.
      const eOpen window = IsRecipeItemRow(row) ? eOpen::RecipeInfo : IsBoxItem(row) ? eOpen::TreasureBox : eOpen::ItemInfo;
      if (data->OnOpen) data->OnOpen(window, item);
    }
    if (data->UniqItem() && dyeShown) g_DyeTarget.Raise(data->UniqItem());
    return;
  }
  if (dyeShown && data->Item()) {
    // A second tap on the chosen dye takes it away. With key 12 chosen, a tap on 12 clears the
    // mark and raises null, while a tap on 15 sets the mark, raises the new dye and then its
    // tooltip.
    if (g_AskDyeKey.Raise() == data->Item()->Item_ClientKey) {
      SetToggle(m_Toggle.Get(), m_ToggledObjects.Get(), false);
      g_DyePicked.Raise(nullptr);
    } else {
      SetToggle(m_Toggle.Get(), m_ToggledObjects.Get(), true);
      g_DyePicked.Raise(data->Item());
      g_DyeTooltip.Raise(data->ItemData(), GetTransform()->Position(), GetTransform());
    }
    return;
  }
  if (IsShown(eQmWindowType::ZoneEdit_Bottom_List)) {
    ObjectManager* om = ObjectManager::instance();
    // The camera moves only while no object is attached to the finger, so a tap does not disturb a
    // placement in progress.
    if (data->FieldObject() && om && !om->attachObject()) {
      if (QmPlacementObject* placed = om->GetFurnitureByClientKey(data->FieldObject()->FieldObject_ClientKey)) {
        if (CameraCtrl* camera = CameraCtrl::instance()) camera->FocusTarget(placed->GetTransform());
        placed->OnReleaseObject(false);
      }
    }
    // Told even when no object was found or focused.
    if (data->OnZoneTap) data->OnZoneTap();
  }
}

// ---- dragging out of the edit bar

bool QmUILayoutInventorySlot::IsCanDragDrop() {
  // Only rows of the edit list can be dragged; those of the zone edit list (Edit_Inven_Zone)
  // cannot.
  auto data = MySlotData();
  return data && !data->IsEmpty() && data->invenType == InvenType::Edit_Inven;
}

void QmUILayoutInventorySlot::OnDragDropClone(rt::GameObject* original) {
  QmUILayoutDrawItem::OnDragDropClone(original);
  GetTransform()->SetLocalScale(m_DragDropCloneLocalScale);
  QmSlotDragCopy::HideParts(DragDropInvisibleList);
}

// Clears the take-out flags for a new drag. dropedObject is not touched here, as the release has
// already let it go.
void QmUILayoutInventorySlot::OnDragDropStart() {
  isDroped = false;
  dropOutPending = false;
  QmUILayoutDrawItem::OnDragDropStart();
}

// Called with true on every move of a drag, so the bar's handler must bear repeated calls with the
// same value.
void QmUILayoutInventorySlot::SetEditBarStopped(bool stopped) {
  auto data = MySlotData();
  if (data && data->EditBar.setStopped) data->EditBar.setStopped(stopped);
}

void QmUILayoutInventorySlot::OnDragDropMove(rt::Vector2 delta) {
  // An object this move makes already stands under the finger: the move is not applied twice.
  const bool heldBefore = dropedObject.Get() != nullptr;
  QmUILayoutDrawItem::OnDragDropMove(delta);
  SetEditBarStopped(true);
  auto data = MySlotData();
  if (data && data->OnItemSlotDragging) data->OnItemSlotDragging(this, data.get());
  // Tries a waiting take-out again on each move, until the finger reaches a tile or comes back
  // into the list.
  if (dropOutPending) DropOut();
  // Looked up after DropOut, which may just have attached a new object. On that move heldBefore is
  // false and the delta is skipped; a next move of (5, 0) is passed on as it is.
  ObjectManager* om = ObjectManager::instance();
  QmPlacementObject* attached = om ? om->attachObject() : nullptr;
  if (heldBefore && attached && dropedObject.Get() == attached && attached->dbcItemData() &&
      attached->dbcItemData()->PlaceType != Type_ItemPlaceType::SKINTYPE)
    om->OnDrag(delta.x, delta.y);
}

// Leaving the list tries at once and otherwise waits. Coming back only cancels the wait and does
// not undo a take-out already made.
void QmUILayoutInventorySlot::OnDragDropEvent(eDragDropEvent evt) {
  if (evt == eDragDropEvent::ClipRectOut) {
    dropOutPending = true;
    DropOut();
  } else if (evt == eDragDropEvent::ClipRectIn) {
    dropOutPending = false;
  }
}

// Without a tile manager the finger counts as off the field, so furniture is not taken out.
bool QmUILayoutInventorySlot::PointerOverField() const {
  QmFieldTileMgr* tiles = QmFieldTileMgr::Get();
  return tiles && tiles->GetTileInfo(tiles->GetTileCoordByScreenPos(PointerScreenPosition())) != nullptr;
}

void QmUILayoutInventorySlot::DropOut() {
  ObjectManager* om = ObjectManager::instance();
  // isDroped limits a drag to one take-out, however often the finger crosses the list's edge.
  if (isDroped || !om || !om->UseRoomEditMode()) return;
  auto data = MySlotData();
  // The list's edge often lies over no tile of the field; an object made at the camera's
  // centre there would stay that far from the finger for the whole drag.
  if (data && data->ItemData() && data->ItemData()->PlaceType != Type_ItemPlaceType::SKINTYPE && !PointerOverField())
    return;
  // Cleared before the checks that can still fail. If the held object stands on an impossible
  // spot, the message comes up once, not on every move.
  dropOutPending = false;
  const QmEditBarHandlers bar = data ? data->EditBar : QmEditBarHandlers{};
  // An object still attached from earlier is settled first: its position is saved, the bar is
  // told, and only then is it let go. The new item can then be attached.
  if (QmPlacementObject* attached = om->attachObject()) {
    if (EditAreaCtrl::isItemOnImpossible()) {
      QmString::MsgBox(Ref_MessageBox::Room_Edit_Failed);
      return;
    }
    if (const auto& record = attached->contextData()) {
      om->SaveEditPosition(false);
      if (bar.moved) bar.moved(record->FieldObject_ClientKey, record);
      om->ClearAttatchObject();
    }
  }
  // Goes on only when nothing is attached any more and the record holds a stack with item data; a
  // dress item or a placed object ends here.
  if (om->attachObject() || !data || !data->Item() || !data->ItemData()) return;
  const auto& item = data->Item();
  if (data->ItemData()->PlaceType != Type_ItemPlaceType::SKINTYPE) {
    QmFieldTileMgr* tiles = QmFieldTileMgr::Get();
    const TileCoord tile = tiles ? tiles->GetTileCoordByScreenPos(PointerScreenPosition()) : TileCoord(-1, -1);
    if (bar.startPlacing && bar.startPlacing(item->Item_ClientKey, tile)) {
      // Startplacing only answers yes or no, so the new object is fetched from the manager. It is
      // remembered so that later moves and the release can tell it from other objects.
      if (QmPlacementObject* created = om->attachObject()) {
        dropedObject = created;
        om->OnMouseDown();
        QmSlotTapGate::ReportDrop(item->Item_ID());
        // From now on only the object follows the finger.
        for (int i = 0; i < GetTransform()->ChildCount(); ++i) GetTransform()->GetChild(i)->GetGameObject()->SetActive(false);
      }
    }
  } else {
    // A skin gets no object under the finger. The edit begun here is settled on release, by the
    // skin slot or by ClearTempInvenItem.
    SlotSkinEditSeam()->OnEdit_InvenToSkinSlot(item->Item_ClientKey);
  }
  // Set even when startPlacing refused, so one drag asks only once and the refusal is not repeated
  // on each move.
  isDroped = true;
  SetEditBarStopped(true);
}

void QmUILayoutInventorySlot::OnDragDropRelease(rt::GameObject* surface, bool cloneOnDrag) {
  QmUILayoutDrawItem::OnDragDropRelease(surface, cloneOnDrag);
  UIDisplayFrameworkSeam()->CloseStringTooltip();
  bool onSkinSlot = false;
  // The surface has to carry one of the listed names exactly. Renaming those objects in a layout
  // would stop skins from landing on them.
  if (surface)
    for (const std::string& name : skinSlotNames) onSkinSlot = onSkinSlot || surface->Name() == name;
  auto data = MySlotData();
  // Without a handler from the bar, a release over a skin slot is treated like one elsewhere and
  // the temporary item is cleared.
  if (onSkinSlot && data && data->EditBar.skinByDrag)
    data->EditBar.skinByDrag(surface, data->Item());
  else
    SlotSkinEditSeam()->ClearTempInvenItem();
  // The finger has left the object taken out: it stays attached but is no longer dragged, as after
  // its own release, so a drag elsewhere moves the view again (the drag point is the take-out's).
  if (ObjectManager* om = ObjectManager::instance(); om && dropedObject && om->attachObject() == dropedObject.Get())
    om->selectedFurniture = false;
  // Reset only after the comparison above, which needs the object. A later drag must not take it
  // for its own.
  dropedObject = nullptr;
  isDroped = false;
  dropOutPending = false;
}

// Gives the bar its scrolling back, whether or not anything was taken out.
void QmUILayoutInventorySlot::OnDragDropEnd() {
  QmUILayoutDrawItem::OnDragDropEnd();
  SetEditBarStopped(false);
}

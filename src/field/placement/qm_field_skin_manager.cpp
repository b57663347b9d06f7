/*
 * Runs the editing of floor and wall skins: it floats one slot over each open zone that has a
 * wall, moves skins between the edit field and the edit inventory, and can undo it all. Each move
 * changes the edit copies at once and also leaves a record in one of four pending lists.
 * ConfirmSkinEdit hands those lists over as the final ones, while CancelSkinEdit walks them to
 * reverse the moves. The selected slot, area and skin are shared by the edit operations, so
 * initSelectArea has to come after the last step that needs them.
 */
#include "field/placement/qm_field_skin_manager.h"

#include <algorithm>

#include "context/client_data.h"
#include "context/edit/cd_edit_mode.h"
#include "context/edit/cd_edit_mode_field.h"
#include "context/edit/cd_edit_mode_inventory.h"
#include "context/home/cd_field.h"
#include "context/home/cd_home.h"
#include "context/user/cd_user.h"
#include "field/field_reset_stage.h"
#include "field/grid/qm_field_area.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/placement/qm_field_skin_slot.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_util_resources.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/price_reward_type.h"
#include "gamedata/tables/ref_message_box.h"
#include "gamedata/tables/ref_ui_string.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"

using Quenmar::GameData::DBC_ItemData;
using Quenmar::GameData::Ref_MessageBox;
using Quenmar::GameData::Ref_UIString;
using Quenmar::GameData::QmString;

RT_GLOBAL_RESET(kQmResetStageField, "QmFieldSkinManager", [] { QmFieldSkinManager::ForgetInstance(); })

namespace {
// An item without a row gives type 0, which is neither floor nor wall, so the helpers that check
// the type leave it alone.
int32_t SkinTypeOf(int32_t itemId) {
  const DBC_ItemData* row = DBC_ItemData::GetData(itemId, false);
  return row ? static_cast<int32_t>(row->PlaceSkinType) : 0;
}

// Works on the lists whose records can match a zone key and an item ID together; the same item in
// another zone is a different record.
template <class List>
bool Contains(const List& list, int32_t zoneKey, int32_t itemId) {
  return std::any_of(list.begin(), list.end(), [&](const auto& r) { return r.Matches(zoneKey, itemId); });
}

constexpr int32_t kFloorSkin = QmFieldSkinSlot::kFloorSkin;
constexpr int32_t kWallSkin = QmFieldSkinSlot::kWallSkin;

std::string ItemName(int32_t itemId) {
  const DBC_ItemData* row = DBC_ItemData::GetData(itemId, false);
  return row ? row->Name() : std::string();
}

std::string PartTitle(int32_t skinType) {
  if (skinType != kFloorSkin && skinType != kWallSkin) return {};
  return QmString::Get(skinType == kFloorSkin ? Ref_UIString::Title_floor : Ref_UIString::Title_wall).value_or("");
}

void Message(Ref_MessageBox id, std::vector<std::string> inserts = {}, QmMsgBoxCallback answer = {}) {
  QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, static_cast<int32_t>(id), std::move(answer), std::move(inserts));
}

// Returns the slot's own pointer by reference so that callers can replace it. Whatever is not the
// floor type gives the wall part, so the type has to be checked beforehand where it may be
// something else.
std::shared_ptr<CDSkinItem>& PartOf(QmFieldSkinSlot& slot, int32_t skinType) {
  return skinType == kFloorSkin ? slot.skinItem_Floor : slot.skinItem_Wall;
}

// Empties the skin object in place and keeps the pointer, so whoever shares that object sees it
// emptied too. A null slot, an unknown type or an absent part is ignored.
void ClearPart(QmFieldSkinSlot* slot, int32_t skinType) {
  if (!slot || (skinType != kFloorSkin && skinType != kWallSkin)) return;
  if (auto& part = PartOf(*slot, skinType)) part->Clear();
}

// A null area gives 0, which makes a following ClearPart do nothing.
int32_t SkinTypeOfArea(const QmFieldArea* area) {
  if (!area) return 0;
  if (area->Info.AreaKind == eQmFieldAreaKind::Floor) return kFloorSkin;
  if (area->Info.AreaKind == eQmFieldAreaKind::Wall) return kWallSkin;
  return 0;
}

template <class List>
void RemoveMatching(List& list, int32_t zoneKey, int32_t itemId) {
  list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& r) { return r.Matches(zoneKey, itemId); }),
             list.end());
}
}  // namespace

// Opposite moves cancel out. If item 300 was taken from zone 7 to the inventory and now goes back,
// the earlier record is dropped and none is added, so the lists show no change for it. A repeat of
// the same move is ignored.
void QmFieldSkinManager::AddInvenToZoneList(int64_t clientKey, int32_t zoneKey, int32_t itemId) {
  if (Contains(tempZoneToInvenSkins, zoneKey, itemId)) return RemoveZoneToInvenList(zoneKey, itemId);
  if (Contains(tempInvenToZoneSkins, zoneKey, itemId)) return;
  tempInvenToZoneSkins.emplace_back(zoneKey, itemId, clientKey, SkinTypeOf(itemId));
}

// The mirror of AddInvenToZoneList: storing a skin that was placed during this edit just drops its
// placing record.
void QmFieldSkinManager::AddZoneToInvenList(int64_t clientKey, int32_t zoneKey, int32_t itemId) {
  if (Contains(tempInvenToZoneSkins, zoneKey, itemId)) return RemoveInvenToZoneList(zoneKey, itemId);
  if (Contains(tempZoneToInvenSkins, zoneKey, itemId)) return;
  tempZoneToInvenSkins.emplace_back(zoneKey, itemId, clientKey, SkinTypeOf(itemId));
}

void QmFieldSkinManager::AddZoneToSellList(int64_t clientKey, int32_t zoneKey, int32_t itemId, int64_t price) {
  // A skin that came out of the inventory in this edit is sold as an inventory item.
  if (Contains(tempInvenToZoneSkins, zoneKey, itemId))
    AddInvenToSellList(clientKey, itemId, 1, price);
  else
    tempZoneToSellSkins.emplace_back(zoneKey, itemId, SkinTypeOf(itemId), price);
  // Has to come after the check above, which needs this record to tell where the skin came from.
  RemoveInvenToZoneList(zoneKey, itemId);
}

// Sales are not merged: each call adds its own record with its own count and price, and
// CancelSkinEdit goes through them one by one.
void QmFieldSkinManager::AddInvenToSellList(int64_t clientKey, int32_t itemId, int32_t count, int64_t price) {
  tempInvenToSellSkins.emplace_back(clientKey, itemId, count, price);
}

void QmFieldSkinManager::RemoveInvenToZoneList(int32_t zoneKey, int32_t itemId) {
  RemoveMatching(tempInvenToZoneSkins, zoneKey, itemId);
}

void QmFieldSkinManager::RemoveZoneToInvenList(int32_t zoneKey, int32_t itemId) {
  RemoveMatching(tempZoneToInvenSkins, zoneKey, itemId);
}

void QmFieldSkinManager::RemoveSkins(const CDSkinItem& skin) {
  RemoveInvenToZoneList(skin.Zone_UniqueKey, skin.Item_ID());
  RemoveZoneToInvenList(skin.Zone_UniqueKey, skin.Item_ID());
}

// Sales out of the inventory cannot be looked up here, as their records are made without a zone
// key.
bool QmFieldSkinManager::isContainItemTemps(SkinDataType list, int32_t zoneKey, int32_t itemId) const {
  switch (list) {
    case SkinDataType::INVENtoZONE: return Contains(tempInvenToZoneSkins, zoneKey, itemId);
    case SkinDataType::ZONEtoINVEN: return Contains(tempZoneToInvenSkins, zoneKey, itemId);
    case SkinDataType::ZONEtoSELL: return Contains(tempZoneToSellSkins, zoneKey, itemId);
  }
  return false;
}

bool QmFieldSkinManager::HasPendingMoves() const {
  return !tempInvenToZoneSkins.empty() || !tempZoneToInvenSkins.empty() || !tempZoneToSellSkins.empty() ||
         !tempInvenToSellSkins.empty();
}

// The data half of placing a skin: field, records, inventory and deco points, with no message and
// no change of selection. A skin with a client key below 1 is refused.
bool QmFieldSkinManager::OnEdit_InvenToSkinSlotSetup(const std::shared_ptr<CDSkinItem>& skin) {
  if (!skin || skin->Item_ClientKey < 1) return false;
  CDEditMode* edit = CDEditMode::Get();
  if (!edit || !edit->EditField) return false;
  // The field takes the skin first: a move that never happened leaves no record behind.
  if (!edit->EditField->AddSkinItem(skin)) return false;
  AddInvenToZoneList(skin->Item_ClientKey, skin->Zone_UniqueKey, skin->Item_ID());
  RemoveZoneToInvenList(skin->Zone_UniqueKey, skin->Item_ID());
  if (edit->EditInventory) edit->EditInventory->EditMode_RemoveItem(skin->Item_ClientKey);
  edit->EditMode_CalculateDecoPoint();
  return true;
}

// The confirmed lists are replaced, not added to. A moved-from container is only guaranteed to be
// valid, not empty, so the explicit clears are what make HasPendingMoves answer false afterwards.
void QmFieldSkinManager::ConfirmSkinEdit() {
  InvenToZoneSkins = std::move(tempInvenToZoneSkins);
  InvenToSellSkins = std::move(tempInvenToSellSkins);
  ZoneToInvenSkins = std::move(tempZoneToInvenSkins);
  ZoneToSellSkins = std::move(tempZoneToSellSkins);
  tempInvenToZoneSkins.clear();
  tempInvenToSellSkins.clear();
  tempZoneToInvenSkins.clear();
  tempZoneToSellSkins.clear();
}

// ---- The slots over the zones

bool QmFieldSkinManager::init(rt::GameObject* parent) {
  currentParent = parent;
  return true;
}

// Reading the wall map is enough: CreateSlots enters each slot there first, and the floor map only
// points at the same slots again.
std::vector<QmFieldSkinSlot*> QmFieldSkinManager::Slots() const {
  std::vector<QmFieldSkinSlot*> slots;
  for (const auto& [id, slot] : areasDic_Wall)
    if (slot) slots.push_back(slot.Get());
  return slots;
}

bool QmFieldSkinManager::CheckZoneCountAndShowSlots() {
  CDEditMode* edit = CDEditMode::Get();
  // Noted before the slots are rebuilt; without an edit profile it is 0.
  LastDisplayDecoPoint = edit && edit->EditProfile ? edit->EditProfile->DisplayDecoPoint() : 0;
  RemoveAllSlots();
  if (QmFieldTileMgr* tiles = QmFieldTileMgr::Get()) CreateSlots(tiles->GetOpenZoneIdList());
  return ShowAllSlots();
}

// Makes one hidden slot, from the set template if there is one and otherwise from the prefab.
// Returns null when nothing could be made or the object has no slot component; in the latter case
// the stray object is destroyed at once.
QmFieldSkinSlot* QmFieldSkinManager::AddSkinSlots() {
  rt::GameObject* go = nullptr;
  if (slotTemplate)
    go = rt::GameObject::Instantiate(slotTemplate.Get());
  else
    go = QmUtil::PrefabToGameObject(kSlotTemplateName, eBundleNameType::UI);
  if (!go) return nullptr;
  QmFieldSkinSlot* slot = go->GetComponent<QmFieldSkinSlot>();
  if (!slot) {
    rt::Object::DestroyImmediate(go);
    return nullptr;
  }
  // Under the edit window's object when known (so the UI cameras draw it), else under the manager.
  rt::GameObject* parent = currentParent ? currentParent.Get() : GetGameObject();
  go->GetTransform()->SetParent(parent->GetTransform(), false);
  // The template's parts carry no layer of their own: the UI cameras only see their taps and
  // drops on the layer of the window they float over.
  go->SetLayerRecursively(parent->Layer());
  // Stays hidden until ShowAllSlots turns the slots on together.
  go->SetActive(false);
  return slot;
}

// Works in two passes, because a floor area is attached to the slot its zone got from a wall. A
// zone without a wall area therefore gets no slot, and its floor is skipped. The maps are only
// cleared here, so existing slots must be destroyed first, as CheckZoneCountAndShowSlots does
// through RemoveAllSlots.
void QmFieldSkinManager::CreateSlots(const std::vector<int32_t>& zoneIds) {
  areasDic_Wall.clear();
  areasDic_Floor.clear();
  QmFieldTileMgr* tiles = QmFieldTileMgr::Get();
  CDUser* user = ClientData::MyUser();
  std::shared_ptr<CDField> home = user && user->Home ? user->Home->CurrentField() : nullptr;
  if (!tiles || !home) return;
  for (int32_t zoneId : zoneIds) {
    // A key of -1 means the current home has no such zone, so an open zone ID alone is not enough
    // for a slot.
    if (home->GetZoneUniqueKeyByID(zoneId) == -1) continue;
    const std::vector<QmFieldArea*>* areas = tiles->GetZoneAreaList(zoneId);
    if (!areas) continue;
    // One slot per zone, at its first wall area.
    for (QmFieldArea* area : *areas) {
      if (!area || area->Info.AreaKind != eQmFieldAreaKind::Wall) continue;
      QmFieldSkinSlot* slot = AddSkinSlots();
      if (!slot) return;
      // Slots on a left wall are mirrored by negating the x scale: 1 becomes -1, while y and z
      // stay as they were.
      if (area->Info.WallKind() == TileCoord::eWallKind::Left) {
        rt::Vector3 scale = slot->GetTransform()->LocalScale();
        scale.x = -scale.x;
        slot->GetTransform()->SetLocalScale(scale);
      }
      slot->SetArea(zoneId, area);
      areasDic_Wall[zoneId] = slot;
      break;
    }
  }
  for (int32_t zoneId : zoneIds) {
    auto found = areasDic_Wall.find(zoneId);
    const std::vector<QmFieldArea*>* areas = tiles->GetZoneAreaList(zoneId);
    if (found == areasDic_Wall.end() || !found->second || !areas) continue;
    for (QmFieldArea* area : *areas) {
      if (!area || area->Info.AreaKind != eQmFieldAreaKind::Floor) continue;
      found->second->SetArea(zoneId, area);
      // The same slot stands in both maps, so a lookup by floor or by wall area of a zone ends at
      // one object.
      areasDic_Floor[zoneId] = found->second;
    }
  }
}

// The flag makes a repeated call do nothing. The result is true either way.
bool QmFieldSkinManager::ShowAllSlots() {
  if (isShowSkinEdit) return true;
  isShowSkinEdit = true;
  for (QmFieldSkinSlot* slot : Slots()) slot->SetActive(true);
  return true;
}

void QmFieldSkinManager::HideAllSlots() {
  if (!isShowSkinEdit) return;
  isShowSkinEdit = false;
  for (QmFieldSkinSlot* slot : Slots()) slot->SetActive(false);
}

// Both maps can point at the same slot, so the second pass depends on a reference testing false
// once its object has been destroyed.
void QmFieldSkinManager::RemoveAllSlots() {
  for (auto* dic : {&areasDic_Wall, &areasDic_Floor}) {
    for (auto& [id, slot] : *dic)
      if (slot) rt::Object::DestroyImmediate(slot->GetGameObject());
    dic->clear();
  }
}

// Drops the slots but keeps the parent they are put under; the pending lists are not touched.
void QmFieldSkinManager::RollBack() {
  RemoveAllSlots();
  init(currentParent.Get());
}

// Types other than floor and wall are ignored, which covers the 0 that SetPickedInvenSkin passes
// for an item without a row.
void QmFieldSkinManager::ShowSlotIndicator(int32_t skinType) {
  if (skinType != kWallSkin && skinType != kFloorSkin) return;
  for (QmFieldSkinSlot* slot : Slots()) {
    if (skinType == kWallSkin)
      slot->SetActive_Indicator_Wall();
    else
      slot->SetActive_Indicator_Floor();
  }
}

// Waits 0.1 seconds before showing the indicators. The manager is passed as a reference by value,
// since it may be destroyed while the routine is suspended and has to be tested afterwards.
rt::Routine QmFieldSkinManager::ShowSlotIndicatorHandler(rt::Ref<QmFieldSkinManager> self, int32_t skinType) {
  rt::WaitForSeconds wait(0.1f);
  co_await wait;
  // The pick may have ended meanwhile (a drop, a cancel).
  if (self && self->tempInvenItem) self->ShowSlotIndicator(skinType);
}

void QmFieldSkinManager::CloseAllIndicator() {
  for (QmFieldSkinSlot* slot : Slots()) slot->SetDeActive_Indicators();
}

// Asks the slots for their areas instead of using the maps, and compares zone IDs, not the unique
// keys that the skins carry. SlotZoneIdOf turns one into the other.
QmFieldSkinSlot* QmFieldSkinManager::GetSkinSlot(eQmFieldAreaKind kind, int32_t zoneId) const {
  for (QmFieldSkinSlot* slot : Slots()) {
    QmFieldArea* area = slot->GetArea(kind);
    if (area && area->MyControlZoneID() == zoneId) return slot;
  }
  return nullptr;
}

// Looks the zone up in the map of the area's kind; areas that are neither floor nor wall have no
// slot.
QmFieldSkinSlot* QmFieldSkinManager::GetSkinSlot(const QmFieldArea* area) const {
  if (!area) return nullptr;
  const std::map<int32_t, rt::Ref<QmFieldSkinSlot>>* dic = nullptr;
  if (area->Info.AreaKind == eQmFieldAreaKind::Floor) dic = &areasDic_Floor;
  if (area->Info.AreaKind == eQmFieldAreaKind::Wall) dic = &areasDic_Wall;
  if (!dic) return nullptr;
  auto found = dic->find(area->MyControlZoneID());
  return found == dic->end() ? nullptr : found->second.Get();
}

// Remembers the picked item and starts the delayed indicators. An unknown key leaves no item
// picked and returns false.
bool QmFieldSkinManager::SetPickedInvenSkin(int64_t itemClientKey) {
  CDEditMode* edit = CDEditMode::Get();
  tempInvenItem = edit && edit->EditInventory ? edit->EditInventory->GetItem(itemClientKey) : nullptr;
  if (!tempInvenItem) return false;
  const DBC_ItemData* row = tempInvenItem->ItemData();
  indicatorStep_ = StartRoutine(ShowSlotIndicatorHandler(this, row ? static_cast<int32_t>(row->PlaceSkinType) : 0));
  return true;
}

// Dropping the item also stops indicators that are still waiting, because the handler checks for
// it when it wakes.
void QmFieldSkinManager::ClearTempInvenItem() {
  tempInvenItem.reset();
  CloseAllIndicator();
}

// Ends the selection. The selected skin is emptied in place, so values needed from that object
// must be read before this call.
void QmFieldSkinManager::initSelectArea() {
  CDEditMode* edit = CDEditMode::Get();
  if (edit && edit->EditField) edit->EditField->UpdateZoneData();
  selectedArea = nullptr;
  if (selectedSkinItem) selectedSkinItem->Clear();
  selectedSkinSlot = nullptr;
}

// The slot and the selection get separate clones. With a shared one, the Clear in initSelectArea
// would empty the skin the slot has just received. A null skin resets both.
void QmFieldSkinManager::SetSelectedPart(int32_t skinType, const std::shared_ptr<CDSkinItem>& skin) {
  QmFieldSkinSlot* slot = selectedSkinSlot.Get();
  if (!slot || (skinType != kFloorSkin && skinType != kWallSkin)) return;
  selectedArea = slot->GetArea(skinType == kFloorSkin ? eQmFieldAreaKind::Floor : eQmFieldAreaKind::Wall);
  PartOf(*slot, skinType) = skin ? skin->CloneSkin() : nullptr;
  selectedSkinItem = skin ? skin->CloneSkin() : nullptr;
}

void QmFieldSkinManager::RefreshEditSkinList() const {
  if (CDEditMode* edit = CDEditMode::Get()) edit->SkinListChanged();
}

// ---- Edit operations of the slots

bool QmFieldSkinManager::OnEdit_InvenToSkinSlotSetup(const std::shared_ptr<CDSkinItem>& skin, bool showMessage) {
  if (!OnEdit_InvenToSkinSlotSetup(skin)) return false;
  RefreshEditSkinList();
  ClearTempInvenItem();
  if (showMessage) {
    initSelectArea();
    Message(Ref_MessageBox::Item_Change_Success, {PartTitle(skin->GetItemPlaceSkinType()), ItemName(skin->Item_ID())});
  }
  // The edit mode needs no check here: the call at the top succeeds only when there is one.
  CDEditMode::Get()->SetIsCanEditComplete(true);
  return true;
}

// Swaps the skin of a zone: the old one leaves the field, the new one goes in, and then the old
// one is stored or, when the inventory has no room, offered for sale. It stops before any change
// if a skin or a part of the edit mode is missing.
void QmFieldSkinManager::OnEdit_ChangeSkinItem(const std::shared_ptr<CDSkinItem>& oldSkin,
                                              const std::shared_ptr<CDSkinItem>& newSkin) {
  CDEditMode* edit = CDEditMode::Get();
  if (!oldSkin || !newSkin || !edit || !edit->EditField || !edit->EditInventory) return;
  if (!edit->EditField->RemoveSkinItem(oldSkin)) return;
  const int32_t type = newSkin->GetItemPlaceSkinType();
  ClearPart(selectedSkinSlot.Get(), type);
  if (!OnEdit_InvenToSkinSlotSetup(newSkin, false)) {
    // The zone keeps the skin it had.
    edit->EditField->AddSkinItem(oldSkin);
    return;
  }
  SetSelectedPart(type, newSkin);
  const DBC_ItemData* oldRow = oldSkin->ItemData();
  // Asked only after the new skin has left the inventory, so the room it gave up can count for the
  // old one.
  if (!edit->EditInventory->IsCheck_InventorySlot(oldRow, 1, oldSkin->Item_ID())) {
    OfferSellByInvenFull(oldSkin, newSkin);
    return;
  }
  AddZoneToInvenList(oldSkin->Item_ClientKey, oldSkin->Zone_UniqueKey, oldSkin->Item_ID());
  if (!edit->EditInventory->EditMode_AddItem(oldRow, oldSkin->Item_UniqueKey, oldSkin->Item_ID())) return;
  edit->EditField->AddSkinItem(newSkin);
  RefreshEditSkinList();
  Message(Ref_MessageBox::Item_Change_Storage_Success,
          {PartTitle(type), ItemName(newSkin->Item_ID()), ItemName(oldSkin->Item_ID())});
  initSelectArea();
  edit->EditMode_CalculateDecoPoint();
}

// Opens the question and returns; the swap is finished by SellOldKeepNew or undone by
// ResetChangeSkin when the answer comes. Without a price row no box opens.
void QmFieldSkinManager::OfferSellByInvenFull(const std::shared_ptr<CDSkinItem>& oldSkin,
                                             const std::shared_ptr<CDSkinItem>& newSkin) {
  const DBC_ItemData* row = oldSkin->ItemData();
  const auto* price = row ? Quenmar::GameData::DBC_PriceType::GetData(row->SellPriceType, false) : nullptr;
  if (!price) return;
  // The answer may come after the manager is gone, so the callback holds a reference it can test
  // instead of a bare pointer. The two skins are captured as shared pointers and live as long as
  // the callback.
  rt::Ref<QmFieldSkinManager> self(this);
  Message(Ref_MessageBox::Item_Change_Failed_Inventory_IsFull,
          {row->Name(), std::to_string(row->SellPriceValue()), price->Name()},
          [self, oldSkin, newSkin](QmMsgBox&, QmMsgBoxAnswer answer) {
            if (!self) return;
            if (answer == QmMsgBoxAnswer::OkYes) self->SellOldKeepNew(oldSkin, newSkin);
            if (answer == QmMsgBoxAnswer::Cancel) self->ResetChangeSkin(oldSkin, newSkin);
          });
}

void QmFieldSkinManager::SellOldKeepNew(const std::shared_ptr<CDSkinItem>& oldSkin,
                                       const std::shared_ptr<CDSkinItem>& newSkin) {
  CDEditMode* edit = CDEditMode::Get();
  // Selling without updating the selection keeps the selected slot for the steps below. Success
  // also proves that the edit mode and its field exist, so they are used unchecked.
  if (!OnEdit_SkinSlotToSell(oldSkin, false)) return;
  AddInvenToZoneList(newSkin->Item_ClientKey, newSkin->Zone_UniqueKey, newSkin->Item_ID());
  if (edit->EditField->AddSkinItem(newSkin)) {
    if (QmFieldSkinSlot* slot = selectedSkinSlot.Get())
      PartOf(*slot, newSkin->GetItemPlaceSkinType() == kFloorSkin ? kFloorSkin : kWallSkin) = newSkin->CloneSkin();
    RefreshEditSkinList();
    ClearTempInvenItem();
    initSelectArea();
    edit->EditMode_CalculateDecoPoint();
    Message(Ref_MessageBox::Item_Change_Sell_Success,
            {PartTitle(newSkin->GetItemPlaceSkinType()), ItemName(newSkin->Item_ID()), ItemName(oldSkin->Item_ID())});
  }
  edit->SkinEditEntered();
  RemoveInvenToZoneList(oldSkin->Zone_UniqueKey, oldSkin->Item_ID());
}

// The Cancel answer: the new skin goes back to the inventory and the old one returns to the field
// and to its slot. The slot is looked up by zone and kind, not taken from the selection.
void QmFieldSkinManager::ResetChangeSkin(const std::shared_ptr<CDSkinItem>& oldSkin,
                                        const std::shared_ptr<CDSkinItem>& newSkin) {
  CDEditMode* edit = CDEditMode::Get();
  selectedSkinItem = newSkin->CloneSkin();
  // Skips the room check and the message, and a failure ends the undo here. Success means the edit
  // mode is there for the lines below.
  if (!OnEdit_SkinSlotToInven(newSkin, false, false)) return;
  RemoveInvenToZoneList(newSkin->Zone_UniqueKey, newSkin->Item_ID());
  if (!edit->EditField->AddSkinItem(oldSkin)) return;
  if (QmFieldSkinSlot* slot = GetSkinSlot(oldSkin->GetItemPlaceSkinType() == kFloorSkin ? eQmFieldAreaKind::Floor
                                                                                       : eQmFieldAreaKind::Wall,
                                          SlotZoneIdOf(oldSkin->Zone_UniqueKey)))
    PartOf(*slot, oldSkin->GetItemPlaceSkinType()) = oldSkin->CloneSkin();
  RefreshEditSkinList();
  initSelectArea();
  edit->EditMode_CalculateDecoPoint();
}

// Takes a zone's skin into the inventory. The argument only names the zone and the part; what gets
// stored is the skin the field holds there now. False means that nothing was there, that there was
// no room, or that the field refused.
bool QmFieldSkinManager::OnEdit_SkinSlotToInven(const std::shared_ptr<CDSkinItem>& skin, bool showMessage,
                                               bool checkSlot) {
  CDEditMode* edit = CDEditMode::Get();
  if (!skin || !edit || !edit->EditField || !edit->EditInventory) return false;
  edit->SkinEditEntered();
  // Read early because the argument may be the selected skin itself, which initSelectArea empties
  // further down.
  const int32_t type = skin->GetItemPlaceSkinType();
  std::shared_ptr<CDSkinItem> current;
  if (!edit->EditField->GetSkinItem(skin->Zone_UniqueKey, type, current) || !current || current->Item_ID() <= 0)
    return false;
  const DBC_ItemData* row = current->ItemData();
  if (checkSlot && !edit->EditInventory->IsCheck_InventorySlot(row, 1, current->Item_ID())) {
    Message(Ref_MessageBox::Item_Storage_Failed_Inventory_Is_Full);
    return false;
  }
  // A clone carries the data from here on, so clearing the slot or the selection cannot change
  // what is recorded and stored.
  auto stored = current->CloneSkin();
  stored->Zone_UniqueKey = skin->Zone_UniqueKey;
  if (!edit->EditField->RemoveSkinItem(stored)) return false;
  AddZoneToInvenList(stored->Item_ClientKey, stored->Zone_UniqueKey, stored->Item_ID());
  edit->EditInventory->EditMode_AddItem(row, stored->Item_UniqueKey, stored->Item_ID());
  ClearTempInvenItem();
  RefreshEditSkinList();
  ClearPart(selectedSkinSlot.Get(), type);
  if (showMessage) {
    Message(Ref_MessageBox::Item_Store_Success, {ItemName(stored->Item_ID())});
    initSelectArea();
  }
  // Matters only on the quiet path. After the message branch both slot and area are null, so this
  // call does nothing.
  ClearPart(selectedSkinSlot.Get(), SkinTypeOfArea(selectedArea.Get()));
  edit->SetIsCanEditComplete(true);
  edit->EditMode_CalculateDecoPoint();
  return true;
}

bool QmFieldSkinManager::OnEdit_SkinSlotToInven() { return OnEdit_SkinSlotToInven(selectedSkinItem, true, true); }

// Sells the skin the field holds in that zone and part, whatever item the argument names. The sale
// is recorded with the price of the item's row, or 0 without a row, so that CancelSkinEdit knows
// how much to take back.
bool QmFieldSkinManager::OnEdit_SkinSlotToSell(const std::shared_ptr<CDSkinItem>& skin, bool updateSelection) {
  CDEditMode* edit = CDEditMode::Get();
  if (!skin || !edit || !edit->EditField || !edit->EditProfile) return false;
  std::shared_ptr<CDSkinItem> current;
  if (!edit->EditField->GetSkinItem(skin->Zone_UniqueKey, skin->GetItemPlaceSkinType(), current) || !current ||
      current->Item_ID() <= 0)
    return false;
  auto sold = current->CloneSkin();
  sold->Zone_UniqueKey = skin->Zone_UniqueKey;
  const DBC_ItemData* row = sold->ItemData();
  AddZoneToSellList(sold->Item_ClientKey, sold->Zone_UniqueKey, sold->Item_ID(), row ? row->SellPriceValue() : 0);
  edit->EditField->EditMode_SellSkinItem(sold, *edit->EditProfile);
  edit->SetIsCanEditComplete(true);
  // Must come before initSelectArea, which forgets the slot and the area this line depends on.
  ClearPart(selectedSkinSlot.Get(), SkinTypeOfArea(selectedArea.Get()));
  if (updateSelection) initSelectArea();
  edit->EditMode_CalculateDecoPoint();
  return true;
}

// Skins and records name a zone by its unique key, slots by its zone ID. Returns -1 when the edit
// field or the zone is missing.
int32_t QmFieldSkinManager::SlotZoneIdOf(int32_t zoneUniqueKey) const {
  CDEditMode* edit = CDEditMode::Get();
  if (!edit || !edit->EditField) return -1;
  auto zone = edit->EditField->GetZoneByUniqueKey(zoneUniqueKey);
  return zone ? zone->Zone_ID : -1;
}

// Reverses the pending moves list by list, then clears the lists and the selection and takes back
// the sale money. Nothing happens unless field, inventory and profile are all present. Records
// whose zone no longer exists are passed over.
void QmFieldSkinManager::CancelSkinEdit() {
  CDEditMode* edit = CDEditMode::Get();
  if (!edit || !edit->EditField || !edit->EditInventory || !edit->EditProfile) return;
  int64_t soldTotal = 0;
  // Records hold only keys, so a skin is rebuilt from them for the field calls and the slots.
  auto skinOf = [](int32_t type, int32_t zoneKey, int32_t itemId, int64_t clientKey) {
    auto skin = std::make_shared<CDSkinItem>(type);
    skin->SetItem_ID(itemId);
    skin->Zone_UniqueKey = zoneKey;
    skin->Item_ClientKey = clientKey;
    return skin;
  };
  auto slotOf = [this](int32_t type, int32_t zoneKey) {
    return GetSkinSlot(type == kFloorSkin ? eQmFieldAreaKind::Floor : eQmFieldAreaKind::Wall, SlotZoneIdOf(zoneKey));
  };
  // Placed skins are taken out before stored ones are put back. After a swap both lists name the
  // same part of the same zone, and the other order would clear the slot's part just after the old
  // skin had returned to it.
  for (const auto& r : tempInvenToZoneSkins) {
    if (!edit->EditField->GetZoneByUniqueKey(r.SkinItem_ZoneUniqueKey)) continue;
    auto skin = skinOf(r.SkinType, r.SkinItem_ZoneUniqueKey, r.Item_ID, r.ClientKey);
    edit->EditField->RemoveSkinItem(skin);
    edit->EditInventory->EditMode_AddItem(skin->ItemData(), 0, r.Item_ID);
    ClearPart(slotOf(r.SkinType, r.SkinItem_ZoneUniqueKey), r.SkinType);
  }
  for (const auto& r : tempZoneToInvenSkins) {
    if (!edit->EditField->GetZoneByUniqueKey(r.SkinItem_ZoneUniqueKey)) continue;
    auto skin = skinOf(r.SkinType, r.SkinItem_ZoneUniqueKey, r.Item_ID, r.ClientKey);
    edit->EditField->AddSkinItem(skin);
    edit->EditInventory->EditMode_RemoveItemById(r.Item_ID);
    if (QmFieldSkinSlot* slot = slotOf(r.SkinType, r.SkinItem_ZoneUniqueKey)) PartOf(*slot, r.SkinType) = skin;
  }
  for (const auto& r : tempZoneToSellSkins) {
    if (!edit->EditField->GetZoneByUniqueKey(r.SkinItem_ZoneUniqueKey)) continue;
    // Counted after the zone check, so a skipped record adds nothing to the total.
    soldTotal += r.ItemPrice;
    auto skin = skinOf(r.SkinType, r.SkinItem_ZoneUniqueKey, r.Item_ID, r.ClientKey);
    edit->EditField->AddSkinItem(skin);
    if (QmFieldSkinSlot* slot = slotOf(r.SkinType, r.SkinItem_ZoneUniqueKey)) PartOf(*slot, r.SkinType) = skin;
  }
  for (const auto& r : tempInvenToSellSkins) {
    // Widened before multiplying, so a large count times the price is worked out in 64 bits. The
    // items come back one at a time, Count times.
    soldTotal += static_cast<int64_t>(r.Count) * r.ItemPrice;
    const DBC_ItemData* row = DBC_ItemData::GetData(r.Item_ID, false);
    for (int32_t i = 0; i < r.Count; ++i) edit->EditInventory->EditMode_AddItem(row, 0, r.Item_ID);
  }
  ClearTempInvenItem();
  tempInvenToZoneSkins.clear();
  tempZoneToInvenSkins.clear();
  tempZoneToSellSkins.clear();
  tempInvenToSellSkins.clear();
  selectedArea = nullptr;
  if (selectedSkinItem) selectedSkinItem->Clear();
  selectedSkinSlot = nullptr;
  edit->InventoryListChanged();
  edit->EditField->RollBackToOriginZoneDic();
  edit->EditMode_CalculateDecoPoint();
  // A zone skin sold for 200 and an inventory record of 3 at 50 each make 200 + 150 = 350, so 1350
  // gold goes down to 1000.
  edit->EditProfile->SetGold(edit->EditProfile->Gold() - soldTotal);
}

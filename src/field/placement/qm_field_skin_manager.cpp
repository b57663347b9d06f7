#include "field/placement/qm_field_skin_manager.h"

#include <algorithm>

#include "context/edit/cd_edit_mode.h"
#include "context/home/cd_field.h"
#include "field/field_reset_stage.h"
#include "gamedata/items/item_data.h"
#include "runtime/base/global_reset.h"

using Quenmar::GameData::DBC_ItemData;

RT_GLOBAL_RESET(kQmResetStageField, "QmFieldSkinManager", [] { QmFieldSkinManager::ForgetInstance(); })

namespace {
int32_t SkinTypeOf(int32_t itemId) {
  const DBC_ItemData* row = DBC_ItemData::GetData(itemId, false);
  return row ? static_cast<int32_t>(row->PlaceSkinType) : 0;
}

template <class List>
bool Contains(const List& list, int32_t zoneKey, int32_t itemId) {
  return std::any_of(list.begin(), list.end(), [&](const auto& r) { return r.Matches(zoneKey, itemId); });
}

template <class List>
void RemoveMatching(List& list, int32_t zoneKey, int32_t itemId) {
  list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& r) { return r.Matches(zoneKey, itemId); }),
             list.end());
}
}  // namespace

void QmFieldSkinManager::AddInvenToZoneList(int64_t clientKey, int32_t zoneKey, int32_t itemId) {
  if (Contains(tempZoneToInvenSkins, zoneKey, itemId)) return RemoveZoneToInvenList(zoneKey, itemId);
  if (Contains(tempInvenToZoneSkins, zoneKey, itemId)) return;
  tempInvenToZoneSkins.emplace_back(zoneKey, itemId, clientKey, SkinTypeOf(itemId));
}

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
  RemoveInvenToZoneList(zoneKey, itemId);
}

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

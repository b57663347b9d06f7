/*
 * Builds the "held/needed" material rows that the crafting screens bind to, and the rows telling
 * where a material comes from. The two static list builders drop the old rows and create new ones,
 * each filled through SetCraftingRecipeDetail, which hands over to FillCounts when the row has an
 * item and a widget. FillCounts takes the held amount from the current user once and stores it, so
 * later changes of the make count only rewrite the text. The source rows take name, level and icon
 * from a recipe or a minigame and evaluate its open conditions at construction.
 */
#include "context/crafting/cd_item_material_slot.h"

#include "context/client_data.h"
#include "context/user/cd_user.h"
#include "gamedata/items/crafting_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/world/minigame_data.h"
#include "gamedata/world/world_data.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"

using Quenmar::GameData::DBC_CraftingData;
using Quenmar::GameData::DBC_ItemData;
using Quenmar::GameData::DBC_MinigameData;
using Quenmar::GameData::DBC_WorldData;

RT_ENUM_NAMES(Type_EnoughMaterial, QM_ENUM_Type_EnoughMaterial)
RT_RECORD(CDItemMaterialSlot, rt::binding::Context, QM_BIND_FIELD(RequireCountText),
          QM_BIND_FIELD(ItemIconName), QM_BIND_FIELD(IsShowItemIcon), QM_BIND_FIELD(IsEmptyMaterialSlot),
          QM_BIND_FIELD(IsShowMaterialSlot), QM_BIND_FIELD(EnoughMaterialType))

RT_RECORD(CDGetMaterialSlot, rt::binding::Context, QM_BIND_FIELD(IsOpenGetPlace), QM_BIND_FIELD(GetPlaceName),
          QM_BIND_FIELD(GetPlaceLevel), QM_BIND_FIELD(GetPlaceIconName), QM_BIND_FIELD(IconAtlasType))

namespace {
// Every condition in order, stopping at the first that fails; a row without conditions is closed.
bool AllOpen(const std::vector<int32_t>& ids, const std::vector<int32_t>& values) {
  // Without a user the first condition already fails, so the answer is closed. A condition that
  // has no value at its index is asked with 0.
  const CDUser* user = ClientData::MyUser();
  bool open = false;
  for (size_t i = 0; i < ids.size(); ++i) {
    open = user && user->IsOpenCondition(ids[i], i < values.size() ? values[i] : 0);
    if (!open) break;
  }
  return open;
}
}  // namespace

// Keeps the address of the table row, not a copy, so the row has to outlive this slot. A recipe
// source is given the fixed level 1.
CDGetMaterialSlot::CDGetMaterialSlot(const DBC_CraftingData& recipe) : m_dbcCraftingData(&recipe) {
  SetIsOpenGetPlace(AllOpen(recipe.OpenDataIdArray, recipe.OpenValueArray));
  SetIconAtlasType(recipe.AtlasType);
  SetGetPlaceName(recipe.Name());
  SetGetPlaceLevel(1);
  SetGetPlaceIconName(recipe.IconId());
}

CDGetMaterialSlot::CDGetMaterialSlot(const DBC_MinigameData& minigame) : m_dbcMinigameData(&minigame) {
  SetIsOpenGetPlace(AllOpen(minigame.OpenDataIdArray, minigame.OpenValueArray));
  // The world row supplies only the atlas and the icon; name and level come from the minigame
  // itself.
  const DBC_WorldData* world = DBC_WorldData::GetData(minigame.WorldId(), false);
  if (!world) return;
  SetIconAtlasType(world->AtlasType);
  SetGetPlaceName(minigame.Name());
  SetGetPlaceLevel(minigame.MinigameLevel());
  SetGetPlaceIconName(world->IconId());
}

int32_t QmHeldMaterialCount(int32_t itemId) {
  CDUser* user = ClientData::MyUser();
  return user ? user->GetItemCurrentCount(itemId, true, true, false) : 0;
}

CDItemMaterialSlot::CDItemMaterialSlot(int32_t itemId, int32_t count) {
  SetIsShowMaterialSlot(true);
  itemId_ = itemId;
  if (ItemData()) FillCounts(count);
}

// Id 0 stands for no item and skips the table lookup.
const DBC_ItemData* CDItemMaterialSlot::ItemData() const {
  return itemId_ != 0 ? DBC_ItemData::GetData(itemId_, false) : nullptr;
}

// Holding exactly the needed amount is enough: 3 held of 3 needed gives "3/3" and EnoughMaterial,
// 2 of 3 gives "2/3" and LackMaterial.
void CDItemMaterialSlot::FillCounts(int32_t count) {
  const int32_t held = QmHeldMaterialCount(itemId_);
  ItemRequireCount = count;
  ItemHaveCount = held;
  SetRequireCountText(rt::Format("{0}/{1}", {held, count}));
  SetEnoughMaterialType(held < count ? Type_EnoughMaterial::LackMaterial : Type_EnoughMaterial::EnoughMaterial);
  if (const DBC_ItemData* row = ItemData()) SetItemIconName(row->IconId());
}

void CDItemMaterialSlot::SetCraftingRecipeDetail(bool hasWidget, bool isEmpty, int32_t itemId, int32_t count,
                                                 bool isActive) {
  SetIsShowMaterialSlot(isActive);
  // The id is stored before the check below, because ItemData() looks the row up by itemId_.
  itemId_ = itemId;
  SetIsEmptyMaterialSlot(isEmpty);
  if (isEmpty || !ItemData() || !hasWidget) return;
  FillCounts(count);
}

// With 5 held and 2 needed per make, a make count of 3 shows "5/6". The product is taken in 64
// bits so that a large make count can't overflow.
void CDItemMaterialSlot::UpdateSelectedCount(int32_t makeCount) {
  SetRequireCountText(rt::Format("{0}/{1}", {ItemHaveCount, static_cast<int64_t>(makeCount) * ItemRequireCount}));
}

// With 4 widgets and 2 materials the list gets 2 filled and 2 hidden rows. With 5 materials it
// gets 5 rows, the last one without counts, since no widget shows it.
void CDItemMaterialSlot::SetItemMaterialSlot(int32_t widgetCount, const std::vector<int32_t>& reqItemIds,
                                             const std::vector<int32_t>& reqItemValues, List* list) {
  if (!list || reqItemIds.size() != reqItemValues.size()) return;
  list->clear();
  for (size_t i = 0; i < reqItemIds.size(); ++i) {
    auto row = std::make_shared<CDItemMaterialSlot>();
    row->SetCraftingRecipeDetail(static_cast<int32_t>(i) < widgetCount, false, reqItemIds[i], reqItemValues[i], true);
    list->push_back(row);
  }
  for (int32_t i = static_cast<int32_t>(reqItemIds.size()); i < widgetCount; ++i) {
    auto row = std::make_shared<CDItemMaterialSlot>();
    row->SetCraftingRecipeDetail(true, true, 0, 0, false);
    list->push_back(row);
  }
}

void CDItemMaterialSlot::SetCraftingRareSlot(int32_t widgetCount, const DBC_CraftingData& recipe, List* list) {
  const auto& ids = recipe.RareItemIdArray;
  const auto& shown = recipe.RareItemUIShowArray;
  if (!list || ids.size() != shown.size()) return;
  list->clear();
  for (size_t j = 0; j < ids.size() && list->size() < 2; ++j) {
    if (!shown[j]) continue;
    auto row = std::make_shared<CDItemMaterialSlot>();
    // The list size before the push is the index of the widget this row will get, as extras that
    // aren't shown take no place. The need of 0 means a row that gets filled never reads as
    // lacking.
    row->SetCraftingRecipeDetail(static_cast<int32_t>(list->size()) < widgetCount, false, ids[j], 0, true);
    list->push_back(row);
  }
  // Fewer than two shown: the widgets left over are hidden (two shown leave the rest as they were).
  if (list->size() >= 2) return;
  for (int32_t i = static_cast<int32_t>(list->size()); i < widgetCount; ++i) {
    auto row = std::make_shared<CDItemMaterialSlot>();
    row->SetCraftingRecipeDetail(true, true, 0, 0, false);
    list->push_back(row);
  }
}

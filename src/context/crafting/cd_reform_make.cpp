/*
 * Drives the reform screen in two steps on top of the crafting make context. SetCraftingMakeWindow
 * lays out the material slots and sets the yield per make; UpdateContextData then stores the
 * chosen slot and hands over to ChangedCurrentSetMakeCount, which computes price, count and deco
 * point gain. The second step multiplies by the yield of the first, so the window has to be set up
 * before it is updated.
 */
#include "context/crafting/cd_reform_make.h"

#include <algorithm>

#include "context/client_data.h"
#include "context/context_singleton.h"
#include "context/crafting/cd_crafting_detail.h"
#include "context/inventory/cd_inventory.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "gamedata/items/crafting_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/reform_exchange_tables.h"
#include "gamedata/tables/price_reward_type.h"
#include "runtime/base/members.h"

using namespace Quenmar::GameData;

RT_RECORD(CDReformMake, CDCraftingMake)

namespace {
// Width of one grade's band of item ids: the id divided by this gives the grade, the remainder the
// item within it.
constexpr int64_t kGrade = 100000000;
}

CDReformMake* CDReformMake::Get() { return QmContextSingleton<CDReformMake>::Get(); }

void CDReformMake::SetCraftingMakeWindow(int32_t materialWidgets, int32_t rareWidgets,
                                         const std::shared_ptr<CDReformDetailSlot>& slot) {
  if (!slot || !slot->dbcReformData) return;
  const DBC_CraftingData* recipe = slot->dbcCraftingData;
  const DBC_ReformItemData* reform = slot->dbcReformData;
  SetIsShowDyeingColorWidget(false);
  CurrentMakeCount = 1;
  // Falls back to 1 without a recipe or yield, so the counts multiplied by it later do not drop to
  // zero.
  GetItemValuePerOnce = recipe && !recipe->GetItemValueArray.empty() ? recipe->GetItemValueArray.front() : 1;
  CDItemMaterialSlot::SetItemMaterialSlot(materialWidgets, reform->ReqItemIdArray, reform->ReqItemValueArray,
                                          &ItemMaterialSlotList);
  ShowRecipeSlots(reform->ReqItemIdArray.size(), rareWidgets, recipe);
}

void CDReformMake::UpdateContextData(const std::shared_ptr<CDReformDetailSlot>& slot, int32_t possible,
                                     int32_t makeCount) {
  if (!slot) return;
  SetIsMakePossibleUseMaterial(slot->IsCraftingMakePossible());
  CurrentMakeCount = makeCount;
  // A negative possible count is treated as none: 3 makes of 2 items give 6, and -1 gives 0.
  SetCraftingMaxMakeCount(std::max(0, possible) * GetItemValuePerOnce);
  if (slot->dbcReformData)
    if (const DBC_PriceType* price = DBC_PriceType::GetData(slot->dbcReformData->PriceType, false))
      SetSmallIconName(price->SmallIcon());
  // Both pointers have to be stored before the call below, which reads them and returns early if
  // either is null.
  m_CurrentReformData = slot;
  m_CurrentCraftingData = slot->dbcCraftingData;
  SetIsShowBuffCraftCount(false);
  ChangedCurrentSetMakeCount(makeCount);
}

void CDReformMake::ChangedCurrentSetMakeCount(int32_t n) {
  if (!m_CurrentCraftingData || !m_CurrentReformData || !m_CurrentReformData->dbcReformData) return;
  const DBC_ReformItemData& reform = *m_CurrentReformData->dbcReformData;
  // The price is flat: it is not multiplied by n, unlike the item count further down.
  SetTotalPriceValue(reform.PriceValue());
  const CDUser* user = ClientData::MyUser();
  SetEnoughPrice(user && user->Profile->PaymentPrice(reform.PriceType, reform.PriceValue(), true));
  SetIsShowReducePrice(false);
  SetCraftingSetMakeCount(n * GetItemValuePerOnce);
  // The gain over the present grade; without the row of that grade there is none.
  const int64_t t = reform.ItemId();
  if (t > kGrade && t < 2 * kGrade) {
    const DBC_ItemData* base = m_CurrentReformData->ReformData ? m_CurrentReformData->ReformData->ItemData() : nullptr;
    SetGetUserExpValue(reform.DecoPoint() - (base ? base->DecoPoint() : 0));
  } else if (t >= 2 * kGrade) {
    // Steps down one grade band and swaps the remainder for the original id. With t = 300000123
    // and original id 45, this is 300000123 - 100000000 - 123 + 45 = 200000045. The 64-bit sum
    // cannot overflow, and the range check comes before narrowing it for the lookup.
    const int64_t previousId = t - kGrade - (t % kGrade) + reform.OriginalId();
    const DBC_ReformItemData* previous =
        previousId <= INT32_MAX ? DBC_ReformItemData::GetData(static_cast<int32_t>(previousId), false) : nullptr;
    SetGetUserExpValue(previous ? reform.DecoPoint() - previous->DecoPoint() : 0);
  }
  SetIsShowBuffExp(false);
  SetIsReduceGetExp(false);
  SetIsMaxCount(false);
  SetIsMinCount(false);
  SetIsShowTooltipExp(false);
  SetIsShowTooltipDotLine(false);
  SetIsShowGetExp(true);
  CurrentMakeCount = n;
  // Relies on the flag UpdateContextData set from the slot; while materials are short, the rows
  // keep their selected counts.
  if (IsMakePossibleUseMaterial())
    for (auto& row : ItemMaterialSlotList)
      if (!row->IsEmptyMaterialSlot()) row->UpdateSelectedCount(n);
}

/*
 * Drives the make screen of one recipe, deriving price, buff saving, experience and limits from
 * the chosen count. SetCraftingMakeWindow prepares the rows and the items per craft, then
 * UpdateContextData stores the recipe and the limit and passes the count to
 * ChangedCurrentSetMakeCount, which also serves later count changes on its own. Internally counts
 * are crafts, while the bound maximum and chosen count are items. RequestMakeCount finally turns
 * the chosen count into one the request may carry.
 */
#include "context/crafting/cd_crafting_make.h"

#include <algorithm>

#include "context/client_data.h"
#include "context/context_singleton.h"
#include "context/crafting/cd_crafting_detail.h"
#include "context/level/cd_level_info.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "gamedata/items/crafting_rules.h"
#include "gamedata/items/crafting_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/price_reward_type.h"
#include "network/qm_network_etc_data.h"
#include "network/qm_server_constants.h"
#include "runtime/base/members.h"

using namespace Quenmar::GameData;

RT_RECORD(CDCraftingMake, rt::binding::Context, QM_BIND_FIELD(IsShowDyeingColorWidget),
          QM_BIND_FIELD(IsHaveDyeingColor), QM_BIND_FIELD(IsShowRareItemInfo), QM_BIND_FIELD(CraftingMaxMakeCount),
          QM_BIND_FIELD(CraftingSetMakeCount), QM_BIND_FIELD(TotalPriceValue), QM_BIND_FIELD(ReducePriceValue),
          QM_BIND_FIELD(IsShowReducePrice), QM_BIND_FIELD(EnoughPrice), QM_BIND_FIELD(SmallIconName),
          QM_BIND_FIELD(GetUserExpValue), QM_BIND_FIELD(GetUserBuffExpValue), QM_BIND_FIELD(IsShowGetExp),
          QM_BIND_FIELD(IsReduceGetExp), QM_BIND_FIELD(IsShowBuffExp), QM_BIND_FIELD(IsShowTooltipExp),
          QM_BIND_FIELD(IsShowTooltipDotLine), QM_BIND_FIELD(IsShowBuffCraftCount),
          QM_BIND_FIELD(IsMakePossibleUseMaterial), QM_BIND_FIELD(IsMinCount), QM_BIND_FIELD(IsMaxCount),
          QM_BIND_FIELD(IsShowLargeSlotBG), QM_BIND_FIELD(IsShowSmallSlotBG), QM_BIND_FIELD(CraftingObjectName),
          QM_BIND_FIELD(CraftingObjectLevel), QM_BIND_FIELD(IsRecipeCrafting),
          QM_BIND_FIELD(IsShowCraftingObjectTitle), QM_BIND_FIELD(IsShowCraftingSelectButton),
          QM_BIND_FIELD(IsFavoriteCrafting), QM_BIND_FIELD(IsShowRequestIcon), QM_BIND_FIELD(IsShowZoneOpenIcon),
          QM_BIND_FIELD(IsShowQuestIcon), QM_BIND_FIELD(IsShowUpgradeIcon),
          QM_BIND_FIELD(IsShowMainTargetCountInfo), QM_BIND_FIELD(MainCurrentTargetCount),
          QM_BIND_FIELD(MainRequireTargetCount), QM_BIND_FIELD(IsShowPrevCountInfo),
          QM_BIND_FIELD(PrevCurrentCount), QM_BIND_FIELD(PrevRequireCount), QM_BIND_FIELD(IsShowSubCountInfo),
          QM_BIND_FIELD(SubCurrentCount), QM_BIND_FIELD(SubRequireCount), QM_BIND_FIELD(SubEnoughMaterialType),
          QM_BIND_FIELD(IsShowPrevWidget), QM_BIND_FIELD(IsShowNextWidget))

namespace {
// Without a player each buff reads as 0, which reduces the formulas below to their unbuffed
// values.
int32_t Buff(Ref_BuffDesc kind) {
  const CDUser* user = ClientData::MyUser();
  return user ? user->GetBuffValue(kind) : 0;
}

// Saturates where a plain cast would wrap: 3000000000 becomes 2147483647, not a negative number.
int32_t ClampToInt32(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}
}  // namespace

CDCraftingMake* CDCraftingMake::Get() { return QmContextSingleton<CDCraftingMake>::Get(); }

void CDCraftingMake::SetIsRecipeCrafting(bool value) {
  // Writes the property itself, since calling the setter here would recurse. The object title and
  // select button always show the opposite of this flag, so it should be changed only through this
  // method.
  _privateIsRecipeCraftingProperty.SetValue(value);
  SetIsShowCraftingObjectTitle(!value);
  SetIsShowCraftingSelectButton(!value);
}

// Without a player the experience is worked out for level 0.
int32_t CDCraftingMake::GetUserExp(const DBC_CraftingData& recipe) {
  const CDUser* user = ClientData::MyUser();
  return QmCraftingRules::MakeExp(recipe, user ? user->LevelInfo->UserLevel() : 0);
}

// Has to run before UpdateContextData, which multiplies by the GetItemValuePerOnce set here. A
// null recipe leaves the window as it was.
void CDCraftingMake::SetCraftingMakeWindow(int32_t materialWidgets, int32_t rareWidgets, const DBC_CraftingData* recipe) {
  if (!recipe) return;
  SetIsShowDyeingColorWidget(false);
  CurrentMakeCount = 1;
  // A recipe that lists no amounts counts as one item per craft.
  GetItemValuePerOnce = recipe->GetItemValueArray.empty() ? 1 : recipe->GetItemValueArray.front();
  CDItemMaterialSlot::SetItemMaterialSlot(materialWidgets, recipe->ReqItemIdArray, recipe->ReqItemValueArray,
                                          &ItemMaterialSlotList);
  ShowRecipeSlots(recipe->ReqItemIdArray.size(), rareWidgets, recipe);
}

void CDCraftingMake::ShowRecipeSlots(size_t materials, int32_t rareWidgets, const DBC_CraftingData* recipe) {
  // One or two materials use the small background, three or more the large one, and none shows
  // neither. Both are set before the recipe check, so they are right even without a recipe.
  SetIsShowLargeSlotBG(materials > 2);
  SetIsShowSmallSlotBG(materials == 1 || materials == 2);
  if (!recipe) return;
  const auto& shown = recipe->RareItemUIShowArray;
  // Needs both a positive rare count and at least one entry marked for display.
  SetIsShowRareItemInfo(recipe->RareItemCnt() > 0 && std::any_of(shown.begin(), shown.end(), [](bool s) { return s; }));
  SetIsFavoriteCrafting(QmNetworkEtcData::IsInstancing() &&
                        QmNetworkEtcData::Get()->HasLoadedValue(eEtcDataType::FavoriteCraft,
                                                                std::to_string(recipe->CraftId())));
  CDItemMaterialSlot::SetCraftingRareSlot(rareWidgets, *recipe, &CraftingRareSlotList);
}

void CDCraftingMake::SetCraftingObjectInfo(const DBC_ItemData* row) {
  if (!row) return;
  SetCraftingObjectName(row->Name());
  SetCraftingObjectLevel(row->Grade());
}

// The limit and the recipe have to be stored before the final call, which compares against the one
// and reads the other. With a null recipe the limit still changes, but the price and experience
// values stay as they were.
void CDCraftingMake::UpdateContextData(const CDCraftingDetailSlot& slot, int32_t possible, int32_t makeCount,
                                       int32_t added) {
  const DBC_CraftingData* recipe = slot.dbcCraftingData;
  SetIsMakePossibleUseMaterial(slot.IsCraftingMakePossible());
  CurrentMakeCount = makeCount;
  possibleCrafts_ = std::max(0, possible);
  // The limit in items: 7 possible crafts of 3 items each give 21.
  SetCraftingMaxMakeCount(ClampToInt32(static_cast<int64_t>(possibleCrafts_) * GetItemValuePerOnce));
  if (recipe) {
    const auto* constants = QmServerConstants::Get();
    SetTotalPriceValue(ClampToInt32(QmCraftingRules::Price(
        *recipe, slot.IsCraftingMakePossible() ? makeCount : 1, constants->CRAFTING_PRICE_MULTIVALUE_COUNT(),
        constants->CRAFTING_PRICE_MULTIVALUE_RATE())));
    if (const DBC_PriceType* price = DBC_PriceType::GetData(recipe->CraftPriceType, false))
      SetSmallIconName(price->SmallIcon());
    SetIsShowBuffCraftCount(recipe->CraftMax() > 1 && added > 0);
  }
  m_CurrentCraftingData = recipe;
  ChangedCurrentSetMakeCount(makeCount);
}

void CDCraftingMake::ChangedCurrentSetMakeCount(int32_t n) {
  const DBC_CraftingData* recipe = m_CurrentCraftingData;
  if (!recipe) return;
  // The price and the plain experience use at least one craft, so a count of 0 still previews a
  // single one. The item count, the buffed experience and the limits use n as given.
  const int32_t m = n < 1 ? 1 : n;
  const auto* constants = QmServerConstants::Get();
  const int32_t total = ClampToInt32(QmCraftingRules::Price(*recipe, m, constants->CRAFTING_PRICE_MULTIVALUE_COUNT(),
                                                            constants->CRAFTING_PRICE_MULTIVALUE_RATE()));
  SetTotalPriceValue(total);
  const CDUser* user = ClientData::MyUser();
  SetEnoughPrice(user && user->Profile->PaymentPrice(recipe->CraftPriceType, total, true));
  // A free craft stays free; otherwise the flat buff first (never below 1), then the percentage.
  int64_t p = total;
  // With a total of 1000, a flat buff of 100 and 10 percent, p goes 900, then 810, and the saving
  // is 190. With a total of 50 and the same flat buff, p stops at 1, the percentage is skipped and
  // the saving is 49.
  if (total > 0) {
    p = std::max<int64_t>(1, static_cast<int64_t>(total) - Buff(Ref_BuffDesc::BN_CRAFTGOLD));
    if (p > 1) p -= p * Buff(Ref_BuffDesc::BN_CRAFTGOLD_PERCENTAGE) / 100;
    // A percentage above 100 would make p negative; the floor keeps the saving from exceeding the
    // total.
    p = std::max<int64_t>(0, p);
  }
  SetReducePriceValue(ClampToInt32(total - p));
  // The saving is shown whatever the wallet holds.
  SetIsShowReducePrice(ReducePriceValue() > 0);
  SetCraftingSetMakeCount(ClampToInt32(static_cast<int64_t>(n) * GetItemValuePerOnce));
  const int32_t e = GetUserExp(*recipe);
  SetGetUserExpValue(ClampToInt32(static_cast<int64_t>(m) * e));
  // Whole-number experience with the buff: e x (100 + buff) / 100, rounded down.
  const int64_t buffed = static_cast<int64_t>(e) * (100 + Buff(Ref_BuffDesc::BN_CRAFTEXP)) / 100;
  // Rounding happens per craft, before the multiplication: 15 experience with a 10 percent buff
  // gives 16, so three crafts show 48, not 49.
  SetGetUserBuffExpValue(ClampToInt32(static_cast<int64_t>(n) * buffed));
  SetIsShowBuffExp(GetUserBuffExpValue() > 0);
  SetIsShowGetExp(true);
  // Set when the player's level earns less than the experience the recipe lists.
  SetIsReduceGetExp(e < recipe->UserExp());
  // The maximum counts items: compare the items the crafts give.
  SetIsMaxCount(static_cast<int64_t>(n) * GetItemValuePerOnce >= CraftingMaxMakeCount());
  SetIsMinCount(n < 2);
  SetIsShowTooltipExp(IsReduceGetExp() || IsShowBuffExp());
  // The dividing line appears only when there is a part on each side of it.
  SetIsShowTooltipDotLine(IsReduceGetExp() && IsShowBuffExp());
  // Kept unclamped here; RequestMakeCount applies the limits when the count is sent.
  CurrentMakeCount = n;
  // While the materials do not cover a craft, the rows keep the amounts they already show. Unused
  // rows are skipped.
  if (IsMakePossibleUseMaterial())
    for (auto& row : ItemMaterialSlotList)
      if (!row->IsEmptyMaterialSlot()) row->UpdateSelectedCount(n);
}

// The first product stands for the whole recipe; 0 means there is no recipe or no product.
int32_t CDCraftingMake::GetCurrentItemId() const {
  if (!m_CurrentCraftingData || m_CurrentCraftingData->GetItemIdArray.empty()) return 0;
  return m_CurrentCraftingData->GetItemIdArray.front();
}

int32_t CDCraftingMake::RequestMakeCount() const {
  // This check also protects the clamp, whose lower bound must not exceed its upper one. With 5
  // crafts possible, a count of 12 is sent as 5 and a count of 0 as 1.
  if (possibleCrafts_ < 1) return 0;
  return std::clamp(CurrentMakeCount, 1, possibleCrafts_);
}

// The first argument is a master switch: when false, all three counts are hidden whatever the
// others say.
void CDCraftingMake::SetActiveTargetCount(bool setting, bool main, bool previous, bool sub) {
  SetIsShowMainTargetCountInfo(setting && main);
  SetIsShowPrevCountInfo(setting && previous);
  SetIsShowSubCountInfo(setting && sub);
}

void CDCraftingMake::SetMainTargetCount(int32_t current, int32_t required) {
  SetMainCurrentTargetCount(current);
  SetMainRequireTargetCount(required);
}

void CDCraftingMake::SetPrevTargetCount(int32_t current, int32_t required) {
  SetPrevCurrentCount(current);
  SetPrevRequireCount(required);
}

void CDCraftingMake::SetSubTargetCount(int32_t current, int32_t required) {
  SetSubCurrentCount(current);
  SetSubRequireCount(required);
  // Meeting the requirement exactly is enough: 5 of 5 passes, 4 of 5 is a lack. Only this goal
  // carries such a state; the main and previous ones hold bare numbers.
  SetSubEnoughMaterialType(current < required ? Type_EnoughMaterial::LackMaterial : Type_EnoughMaterial::EnoughMaterial);
}

void CDCraftingMake::SetActiveTargetMoveButton(bool previous, bool next) {
  SetIsShowPrevWidget(previous);
  SetIsShowNextWidget(next);
}

/*
 * Fills the progress pop-up shown while something is made and the result window that follows. Each
 * loading variant fills one shared header object, binds it to the widget and then resets the
 * progress. The two craft responses are first reduced to a common CraftOutcome, which
 * ApplyCraftOutcome draws, so both look the same. Reforms take their own path, because they report
 * a gain in deco points instead of experience. For the response that carries only an experience
 * total, SavePrevLevelInfo has to run before the player's level data changes.
 */
#include "context/crafting/cd_crafting_result.h"

#include <algorithm>

#include "context/client_data.h"
#include "context/context_singleton.h"
#include "context/crafting/cd_crafting_detail.h"
#include "context/level/cd_level_info.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_widget_kit.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/crafting_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/reform_exchange_tables.h"
#include "gamedata/tables/ref_game_string.h"
#include "gamedata/world/field_list.h"
#include "gamedata/world/zone_list.h"
#include "network/messages/field_messages.h"
#include "network/messages/guild_messages.h"
#include "offline/qm_local_craft_messages.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"

using namespace Quenmar::GameData;

RT_RECORD(CDCraftingLoading, rt::binding::Context, QM_BIND_FIELD(ItemIconName), QM_BIND_FIELD(ItemName),
          QM_BIND_FIELD(ItemProcessValue), QM_BIND_FIELD(ItemProgressBarValue), RT_FIELD(MainGetItemInfo))
RT_RECORD(CDCraftingResult, rt::binding::Context, QM_BIND_FIELD(CraftingID), QM_BIND_FIELD(ItemName),
          QM_BIND_FIELD(NoticeMessage), QM_BIND_FIELD(UserExp), QM_BIND_FIELD(UserBuffExp),
          QM_BIND_FIELD(IsReduceGetExp), QM_BIND_FIELD(IsShowBuffExp), QM_BIND_FIELD(IsShowBuffExpIcon),
          QM_BIND_FIELD(IsShowRareItemWindow), QM_BIND_FIELD(IsShowDecoIcon), QM_BIND_FIELD(GetMainItemBuffCount),
          QM_BIND_FIELD(IsShowGetMainItemBuffCount), QM_BIND_FIELD(IsBtnShare), RT_FIELD(MainGetItemInfo))

namespace {
// One grade step in an item id: 300001234 is grade 3 of base item 1234.
constexpr int32_t kReformGrade = 100000000;

// A null widget is skipped; the info object stays with its owner either way.
void Bind(IQmCommonItemInfoWidget* widget, const std::shared_ptr<CDCommonItemInfo>& info) {
  if (widget) widget->Bind(info);
}

// An empty list reads as 0, which stands for no item or no amount in the callers.
int32_t FirstOr0(const std::vector<int32_t>& list) { return list.empty() ? 0 : list.front(); }
}  // namespace

// ---- Loading

CDCraftingLoading* CDCraftingLoading::Get() { return QmContextSingleton<CDCraftingLoading>::Get(); }

// Created on first use and reused afterwards, so a widget bound earlier shares the object that
// later pop-ups refill.
CDCommonItemInfo& CDCraftingLoading::Header() {
  if (!MainGetItemInfo) MainGetItemInfo = std::make_shared<CDCommonItemInfo>();
  return *MainGetItemInfo;
}

// The bar value runs backwards: 1.0 belongs to 0 percent and 0.0 to 100 percent.
void CDCraftingLoading::Start() {
  SetItemProgressBarValue(1.0f);
  SetItemProcessValue(0);
}

void CDCraftingLoading::SetCraftingLoadingWindow(const DBC_CraftingData* recipe, Widget* widget) {
  // A recipe that makes nothing leaves the pop-up as it was.
  if (!recipe || (recipe->GetItemIdArray.empty() && recipe->RareItemIdArray.empty())) return;
  // Header has to come before Bind, because it creates MainGetItemInfo when there is none yet. The
  // other loading windows depend on the same order.
  Header().SetCraftingDataInfo(widget, recipe, 1);
  Bind(widget, MainGetItemInfo);
  SetItemIconName(recipe->IconId());
  SetItemName(recipe->Name());
  Start();
}

void CDCraftingLoading::SetZoneOpenLoadingWindow(const DBC_ZoneList* zone, Widget* widget) {
  if (!zone) return;
  Header().SetZoneListInfo(widget, zone);
  Bind(widget, MainGetItemInfo);
  SetItemIconName(zone->IconId());
  SetItemName(zone->Name());
  Start();
}

void CDCraftingLoading::SetDyeItemLoadingWindow(const DBC_ItemData* item, Widget* widget) {
  if (!item) return;
  Header().SetDyeItemInfo(widget, item);
  Bind(widget, MainGetItemInfo);
  // An icon missing from the item's atlas is replaced by the placeholder sprite name. The other
  // loading windows use their row's icon name unchecked.
  SetItemIconName(QmUtil::HasAtlasSprite(item->AtlasType, item->IconId()) ? item->IconId()
                                                                            : std::string(QmUtil::kMissingSpriteName));
  SetItemName(item->Name());
  Start();
}

void CDCraftingLoading::SetRoomUpgradeLoadingWindow(const DBC_FieldList* field, Widget* widget) {
  if (!field) return;
  Header().SetRoomUpgradeInfo(widget, field);
  Bind(widget, MainGetItemInfo);
  SetItemIconName(field->FieldIcon());
  SetItemName(field->Name());
  Start();
}

// Expects 0 to 100 and does not clamp: 25 gives a bar of 0.75 and the number 25. The number is
// cut, not rounded, so 99.9 shows as 99.
void CDCraftingLoading::SetPercentValue(float percent) {
  SetItemProgressBarValue(1.0f + percent * -0.01f);
  SetItemProcessValue(static_cast<int32_t>(percent));
}

// ---- Result

CDCraftingResult* CDCraftingResult::Get() { return QmContextSingleton<CDCraftingResult>::Get(); }

CDCommonItemInfo& CDCraftingResult::Header() {
  if (!MainGetItemInfo) MainGetItemInfo = std::make_shared<CDCommonItemInfo>();
  return *MainGetItemInfo;
}

// Takes the starting point for the next result. Without a player the values saved earlier remain.
void CDCraftingResult::SavePrevLevelInfo() {
  const CDUser* user = ClientData::MyUser();
  if (!user) return;
  PrevUserLevel = user->LevelInfo->UserLevel();
  PrevUserExp = user->LevelInfo->UserExp();
}

void CDCraftingResult::SetCraftingResultContext(const CraftItemRes& res, Widget* mainWidget,
                                                const std::vector<Widget*>& rareWidgets, int32_t makeCount) {
  const DBC_CraftingData* recipe = DBC_CraftingData::GetData(res.craftingId, false);
  if (!recipe) return;
  int64_t gain = 0;
  // The response holds the new experience total, so the gain is a difference: 1200 saved and 1350
  // received give 150. A saved value of 0 also means that nothing was saved.
  if (PrevUserExp != 0) {
    gain = std::max<int64_t>(0, res.userExp - PrevUserExp);
    // The snapshot serves one result only; left in place, the next craft would be measured from an
    // outdated start.
    PrevUserLevel = 0;
    PrevUserExp = 0;
  } else {
    const CDUser* user = ClientData::MyUser();
    // Without a snapshot the player's present total is the start, which shows the gain only while
    // the response has not yet been applied to the player. A lower total in the response gives 0,
    // not a negative gain.
    gain = std::max<int64_t>(0, res.userExp - (user ? user->LevelInfo->UserExp() : 0));
  }
  CraftOutcome outcome;
  outcome.notice = Ref_GameString::Item_Sent_Inventory_All;
  outcome.addExp = gain;
  outcome.buffExp = res.buffedExp;
  // An absent map leaves the rare list empty, which hides the rare item window.
  if (res.gachaRareItems)
    for (const auto& [itemId, count] : *res.gachaRareItems) outcome.rareItems.emplace_back(itemId, count);
  const int32_t mainItemId = FirstOr0(recipe->GetItemIdArray);
  // The bonus counts are keyed by item id, and only the entry of the recipe's first product is
  // shown.
  if (res.buffedItemInfo)
    if (auto it = res.buffedItemInfo->find(mainItemId); it != res.buffedItemInfo->end()) outcome.buffCount = it->second;
  ApplyCraftOutcome(*recipe, res.craftingId, outcome, mainWidget, rareWidgets, makeCount);
}

// This response carries the gains themselves, so the snapshot from SavePrevLevelInfo is neither
// used nor cleared.
void CDCraftingResult::SetCraftingResultContext(const RES_CRAFTING_MAKEITEM& res, Widget* mainWidget,
                                                const std::vector<Widget*>& rareWidgets, int32_t makeCount) {
  const DBC_CraftingData* recipe = DBC_CraftingData::GetData(res.CraftingID, false);
  if (!recipe) return;
  CraftOutcome outcome;
  outcome.notice = res.InventoryModifiedInfo.IsAddPost ? Ref_GameString::Item_Sent_MessageBox_Part
                                                       : Ref_GameString::Item_Sent_Inventory_All;
  outcome.addExp = res.AddUserExp;
  outcome.buffExp = res.AddUserBuffExp;
  for (const auto& [itemId, count] : res.GetRareItems) outcome.rareItems.emplace_back(itemId, count);
  // Only the first count is used, next to the recipe's first product in the header.
  if (!res.AddBaseItemCounts.empty()) outcome.buffCount = res.AddBaseItemCounts.front();
  ApplyCraftOutcome(*recipe, res.CraftingID, outcome, mainWidget, rareWidgets, makeCount);
}

// Sets every value of the window, including those a reform result may have left behind, such as
// the deco icon.
void CDCraftingResult::ApplyCraftOutcome(const DBC_CraftingData& recipe, int32_t craftingId,
                                         const CraftOutcome& outcome, Widget* mainWidget,
                                         const std::vector<Widget*>& rareWidgets, int32_t makeCount) {
  SetCraftingID(craftingId);
  SetNoticeMessage(QmString::Get(outcome.notice));
  GetCurrentAddExp = outcome.addExp;
  SetItemName(recipe.Name());
  SetUserExp(rt::Format("+{0}", {GetCurrentAddExp}));
  SetUserBuffExp(rt::Format("(+{0})", {outcome.buffExp}));
  SetIsReduceGetExp(GetCurrentAddExp < recipe.UserExp());
  SetIsShowBuffExp(outcome.buffExp > 0);
  SetIsShowBuffExpIcon(outcome.buffExp > 0);
  SetIsShowRareItemWindow(!outcome.rareItems.empty());
  SetIsShowDecoIcon(false);
  GetMainItemId = FirstOr0(recipe.GetItemIdArray);
  // Items, not crafts: 3 crafts of 5 give 15. Bonus items from the buff are left out and shown on
  // their own.
  GetMainItemCount = makeCount * FirstOr0(recipe.GetItemValueArray);
  SetGetMainItemBuffCount(outcome.buffCount);
  SetIsShowGetMainItemBuffCount(outcome.buffCount > 0);
  Header().SetItemDataInfo(mainWidget, DBC_ItemData::GetData(GetMainItemId, false), GetMainItemCount, 0, nullptr);
  Bind(mainWidget, MainGetItemInfo);

  RareGetItemInfoList.clear();
  size_t shown = 0;
  for (const auto& [itemId, count] : outcome.rareItems) {
    // Rare items beyond the available widgets are not shown: with 3 widgets and 5 items, the first
    // 3 appear.
    if (shown >= rareWidgets.size()) break;
    const DBC_ItemData* row = DBC_ItemData::GetData(itemId, false);
    if (!row) break;
    Widget* widget = rareWidgets[shown];
    // An earlier result may have hidden this widget, so it is switched on again before being
    // filled.
    if (widget) widget->SetVisible(true);
    auto info = std::make_shared<CDCommonItemInfo>();
    info->SetItemDataInfo(widget, row, count, 0, nullptr);
    Bind(widget, info);
    RareGetItemInfoList.push_back(std::move(info));
    ++shown;
  }
  // Hides the widgets this result did not fill, which could otherwise still show rare items of an
  // earlier craft.
  for (size_t i = shown; i < rareWidgets.size(); ++i)
    if (rareWidgets[i]) rareWidgets[i]->SetVisible(false);
}

// Needs a slot with its reform row, otherwise the window stays unchanged. The recipe may be
// missing, in which case the main item id and count become 0.
void CDCraftingResult::SetReformResultContext(const ReformItemRes& res, Widget* mainWidget,
                                              const std::vector<Widget*>& rareWidgets, int32_t makeCount,
                                              const CDReformDetailSlot* slot) {
  if (!slot || !slot->dbcReformData) return;
  const DBC_ReformItemData& reform = *slot->dbcReformData;
  SetNoticeMessage(QmString::Get(Ref_GameString::Item_Sent_Inventory_All));
  GetCurrentAddExp = 0;
  const int64_t t = res.newItemId;
  int64_t gain = 0;
  // From grade 2 up, the previous grade is itself a reform row, so the gain is the difference
  // between two such rows.
  if (t >= 2LL * kReformGrade) {
    // Drops one grade and swaps the base part for OriginalId: 300001234 with OriginalId 1234 gives
    // 200001234. If that row has 50 deco points and the new one 80, the gain is 30; without such a
    // row it is 0.
    const int64_t previousId = t - kReformGrade - (t % kReformGrade) + reform.OriginalId();
    const DBC_ReformItemData* previous =
        previousId <= INT32_MAX ? DBC_ReformItemData::GetData(static_cast<int32_t>(previousId), false) : nullptr;
    gain = previous ? reform.DecoPoint() - previous->DecoPoint() : 0;
  } else if (t > kReformGrade) {
    // Item lookups of a grade id return the base item's row.
    const DBC_ItemData* base = DBC_ItemData::GetData(static_cast<int32_t>(t), false);
    // At grade 1 the comparison is with the plain item, and a missing row counts as 0 points. Ids
    // at or below one grade step keep a gain of 0.
    gain = reform.DecoPoint() - (base ? base->DecoPoint() : 0);
  }
  SetItemName(reform.ItemName());
  // The experience text is reused for the deco points gained; the deco icon switched on below
  // tells the two apart.
  SetUserExp(rt::Format("+{0}", {gain}));
  SetUserBuffExp(rt::Format("(+{0})", {0}));
  const DBC_CraftingData* recipe = slot->dbcCraftingData;
  // A reform gives no experience, so a recipe that lists some counts as reduced.
  SetIsReduceGetExp(recipe && recipe->UserExp() > 0);
  SetIsShowBuffExp(false);
  SetIsShowBuffExpIcon(true);
  SetIsShowRareItemWindow(false);
  SetIsShowDecoIcon(true);
  GetMainItemId = recipe ? FirstOr0(recipe->GetItemIdArray) : 0;
  GetMainItemCount = makeCount * (recipe ? FirstOr0(recipe->GetItemValueArray) : 0);
  SetGetMainItemBuffCount(0);
  SetIsShowGetMainItemBuffCount(false);
  // The row is looked up by the recipe's product, while the reformed id goes in separately, capped
  // to the int32 range. Craft results pass 0 in that place.
  Header().SetItemDataInfo(mainWidget, DBC_ItemData::GetData(GetMainItemId, false), 1,
                           static_cast<int32_t>(std::min<int64_t>(t, INT32_MAX)), nullptr);
  Bind(mainWidget, MainGetItemInfo);
  // The rare rows are shared with craft results, so those of an earlier craft are cleared and
  // hidden here.
  RareGetItemInfoList.clear();
  for (Widget* widget : rareWidgets)
    if (widget) widget->SetVisible(false);
}

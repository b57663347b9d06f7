/*
 * Fills the upgrade screen for a placed object and the result screen that follows an upgrade.
 * SetItemUpgradeUI looks up the object's item row and the next grade in its item group, then shows
 * either the next grade's offer or the top-grade state. The next row is kept in nextItemData_,
 * from which UpdateUIByItemChange rebuilds the material rows when the inventory changes. Whether
 * an upgrade is possible is derived from that row, the deco point range and the material rows, so
 * those have to be set first. The result side lists the recipes whose open condition names the
 * grade just reached.
 */
#include "context/crafting/cd_item_upgrade.h"

#include <cstdlib>

#include "context/client_data.h"
#include "context/context_singleton.h"
#include "context/home/cd_home.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "foundation/util/qm_util_time.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/crafting_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/open_tables.h"
#include "gamedata/tables/price_reward_type.h"
#include "runtime/base/members.h"

using namespace Quenmar::GameData;

RT_RECORD(CDItemUpgrade, rt::binding::Context, QM_BIND_FIELD(ItemName), QM_BIND_FIELD(ItemDesc),
          QM_BIND_FIELD(ItemGrade), QM_BIND_FIELD(ItemNextGrade), QM_BIND_FIELD(ItemDecoPoint),
          QM_BIND_FIELD(ItemNextDecoPoint), QM_BIND_FIELD(ItemUpgradePrice), QM_BIND_FIELD(EnoughPrice),
          QM_BIND_FIELD(LargeIconName), QM_BIND_FIELD(MediumIconName), QM_BIND_FIELD(SmallIconName),
          QM_BIND_FIELD(IsRangeDecoPoint), QM_BIND_FIELD(RequireDecoPoint), QM_BIND_FIELD(GrowthTimeText),
          QM_BIND_FIELD(IsPossibleUpgrade), QM_BIND_FIELD(IsShowLargeSlotBG), QM_BIND_FIELD(IsShowSmallSlotBG),
          QM_BIND_FIELD(IsExistMaterial))
RT_RECORD(CDItemUpgradeResult, rt::binding::Context, QM_BIND_FIELD(ItemGrade),
          QM_BIND_FIELD(IsOpenCraftingByUpgrade), QM_BIND_FIELD(IsBtnShare))

namespace {
std::string Desc(const DBC_ItemData& row) { return QmString::GetWithFormat(row.Desc()); }
}  // namespace

CDItemUpgrade* CDItemUpgrade::Get() { return QmContextSingleton<CDItemUpgrade>::Get(); }

// A price type without a row leaves the three icon names as they were.
void CDItemUpgrade::SetBuyPriceIconName(Ref_PriceType priceType) {
  const DBC_PriceType* row = DBC_PriceType::GetData(priceType, false);
  if (!row) return;
  SetLargeIconName(row->LargeIcon());
  SetMediumIconName(row->MediumIcon());
  SetSmallIconName(row->SmallIcon());
}

// Three or more materials use the large background, one or two the small one. With none, both
// backgrounds and IsExistMaterial are off.
void CDItemUpgrade::SetMaterialLayout(const DBC_ItemData& row) {
  const size_t n = row.ReqItemIdArray.size();
  SetIsShowLargeSlotBG(n > 2);
  SetIsShowSmallSlotBG(n == 1 || n == 2);
  SetIsExistMaterial(n > 0);
}

void CDItemUpgrade::SetItemUpgradeUI(const std::shared_ptr<CDFieldObject>& object, int32_t materialWidgets) {
  CraftingObject = object;
  const DBC_ItemData* current = object ? DBC_ItemData::GetData(object->Item_ID, false) : nullptr;
  if (!current) return;
  const int32_t next = QmNetGameData::Get()->GetNextGradeItemID(current->ItemGroupId(), current->Grade() + 1);
  if (next == -1) return;
  // An id of 0 and an id without a table row both end in the top-grade branch below.
  const DBC_ItemData* nextRow = next != 0 ? DBC_ItemData::GetData(next, false) : nullptr;
  if (nextRow) {
    nextItemData_ = nextRow;
    SetItemNextGrade(std::to_string(nextRow->Grade()));
    SetItemNextDecoPoint(std::to_string(nextRow->DecoPoint()));
    SetItemName(nextRow->Name());
    SetItemDesc(Desc(*nextRow));
    SetRequireDecoPoint(0);
    // Only a next grade worth fewer deco points than the current one needs the range check;
    // otherwise the range counts as met and the required points stay 0.
    if (nextRow->DecoPoint() < current->DecoPoint()) {
      const CDUser* user = ClientData::MyUser();
      // The object's own key goes in as the one to ignore, while the next grade's id is passed as
      // the item to calculate with.
      const std::vector<int64_t> ignore{object->Item_UniqueKey};
      const int32_t total = user ? user->GetCalculateDecoPoint(next, nullptr, nullptr, &ignore) : 0;
      // The sign decides and the size is shown: a total of -30 puts the upgrade out of range with
      // 30 as the required points, a total of 12 is in range and shows 12. Without a user the
      // total is 0, which is in range.
      SetIsRangeDecoPoint(total >= 0);
      SetRequireDecoPoint(std::abs(total));
    } else {
      SetIsRangeDecoPoint(true);
    }
    SetGrowthTimeText(QmUtil::GetLabelTime(nextRow->GrowthTime(), false));
    SetBuyPriceIconName(nextRow->BuyPriceType);
    SetItemUpgradePrice(nextRow->BuyPriceValue());
    const CDUser* user = ClientData::MyUser();
    SetEnoughPrice(user && user->Profile->PaymentPrice(nextRow->BuyPriceType, nextRow->BuyPriceValue(), true));
    CDItemMaterialSlot::SetItemMaterialSlot(materialWidgets, nextRow->ReqItemIdArray, nextRow->ReqItemValueArray,
                                            &ItemMaterialSlotList);
    SetMaterialLayout(*nextRow);
    // Has to come after the deco range and the material rows are set, since it reads both.
    SetIsPossibleUpgrade();
  } else {
    // Top grade: nothing of a previous object's offer may remain to start an upgrade from.
    nextItemData_ = nullptr;
    SetItemNextGrade(std::string("MAX"));
    SetItemNextDecoPoint(std::string());
    SetItemName(current->Name());
    SetItemDesc(Desc(*current));
    SetItemUpgradePrice(0);
    SetEnoughPrice(false);
    SetRequireDecoPoint(0);
    SetIsRangeDecoPoint(false);
    SetGrowthTimeText(std::string());
    // With no next grade, the rows show the materials listed on the current grade's own row.
    CDItemMaterialSlot::SetItemMaterialSlot(materialWidgets, current->ReqItemIdArray, current->ReqItemValueArray,
                                            &ItemMaterialSlotList);
    SetMaterialLayout(*current);
    EnoughMaterial = false;
    // This is the property's setter, which takes the value directly, not the overload without
    // arguments that works it out from the rows.
    SetIsPossibleUpgrade(false);
  }
  SetItemGrade(std::to_string(current->Grade()));
  SetItemDecoPoint(std::to_string(current->DecoPoint()));
}

// Refreshes only the material rows and what depends on them; the deco range from the last
// SetItemUpgradeUI is used again. At top grade there is no next row, so nothing changes.
void CDItemUpgrade::UpdateUIByItemChange(int32_t materialWidgets) {
  if (!nextItemData_) return;
  CDItemMaterialSlot::SetItemMaterialSlot(materialWidgets, nextItemData_->ReqItemIdArray,
                                          nextItemData_->ReqItemValueArray, &ItemMaterialSlotList);
  SetIsPossibleUpgrade();
}

// Hidden filler rows are skipped, and an item that needs no materials counts as having enough. The
// price isn't part of the result: EnoughPrice is a separate property, so a player short of money
// can still see IsPossibleUpgrade true.
void CDItemUpgrade::SetIsPossibleUpgrade() {
  EnoughMaterial = true;
  for (const auto& row : ItemMaterialSlotList) {
    if (!row->IsEmptyMaterialSlot() && row->EnoughMaterialType() == Type_EnoughMaterial::LackMaterial) {
      EnoughMaterial = false;
      break;
    }
  }
  SetIsPossibleUpgrade(nextItemData_ != nullptr && IsRangeDecoPoint() && EnoughMaterial);
}

// ---- The result

CDItemUpgradeResult* CDItemUpgradeResult::Get() { return QmContextSingleton<CDItemUpgradeResult>::Get(); }

void CDItemUpgradeResult::SetItemUpgradeResultUI(const CDFieldObject* object, Ref_CraftType craftingType) {
  const DBC_ItemData* row = object ? DBC_ItemData::GetData(object->Item_ID, false) : nullptr;
  if (!row) return;
  // The grade must be set before the recipe list is built, because SetOpenCraftingDataList
  // compares condition values with ItemGrade().
  SetItemGrade(row->Grade());
  SetOpenCraftingDataList(craftingType, object->Item_ID);
  SetIsOpenCraftingByUpgrade(!OpenCraftingList.empty());
}

// Picks recipes with a HAVEITEMGRADE condition for their own crafting object group whose value
// equals the new grade. At grade 3 a condition value of 3 matches, while 2 and 4 don't, so recipes
// tied to earlier grades aren't listed again.
void CDItemUpgradeResult::SetOpenCraftingDataList(Ref_CraftType craftingType, int32_t craftObjItemId) {
  OpenCraftingList.clear();
  const QmNetGameData::CraftMap* recipes = QmNetGameData::Get()->GetCraftList(craftingType, craftObjItemId);
  if (!recipes) return;
  for (const auto& [id, recipe] : *recipes) {
    const auto& ids = recipe->OpenDataIdArray;
    const auto& values = recipe->OpenValueArray;
    for (size_t i = 0; i < ids.size(); ++i) {
      const DBC_OpenData* open = DBC_OpenData::GetData(ids[i], false);
      if (!open) return;
      if (open->OpenType() == Ref_OpenType::HAVEITEMGRADE && recipe->CraftObjGroupId() == open->ItemGroupId() &&
          i < values.size() && values[i] == ItemGrade()) {
        OpenCraftingList.push_back(std::make_shared<CDCraftingDetailSlot>(recipe));
        // One matching condition is enough; leaving the loop here keeps a recipe with two matches
        // from being listed twice.
        break;
      }
    }
  }
}

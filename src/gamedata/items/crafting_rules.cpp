#include "gamedata/items/crafting_rules.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <tuple>

#include "foundation/util/qm_checked_number.h"
#include "gamedata/framework/dbc_reader.h"
#include "gamedata/items/crafting_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/item_rules.h"
#include "gamedata/items/table_dates.h"
#include "runtime/base/random.h"

namespace Quenmar::GameData {

bool QmCraftingRules::IsAvailable(const DBC_CraftingData& recipe, bool testDataAllowed,
                                  rt::DateTime nowUtc) {
  return QmItemRules::IsListed(recipe.IsShow(), recipe.IsTestData(), testDataAllowed) &&
         QmTableDates::InPeriod(recipe.StartDate(), recipe.EndDate(), nowUtc);
}

std::vector<const DBC_CraftingData*> QmCraftingRules::RecipeList(
    const std::vector<const DBC_CraftingData*>& recipes, Ref_CraftType kind,
    const DBC_ItemData* station, bool testDataAllowed, rt::DateTime nowUtc) {
  const bool publicStation = station != nullptr && station->PublicCraftObj();
  std::vector<const DBC_CraftingData*> list;
  for (const DBC_CraftingData* r : recipes) {
    if (r == nullptr || r->CraftType != kind) continue;
    const bool offered =
        publicStation ? r->CraftObjItemId() == station->ItemId() : r->ShowItemInfoShotcut();
    if (offered && IsAvailable(*r, testDataAllowed, nowUtc)) list.push_back(r);
  }
  std::stable_sort(list.begin(), list.end(), [](const auto* a, const auto* b) {
    return std::make_tuple(a->SortIndex(), a->CraftId()) <
           std::make_tuple(b->SortIndex(), b->CraftId());
  });
  return list;
}

int32_t QmCraftingRules::MakesByMaterials(
    const DBC_CraftingData& recipe, const std::function<int32_t(int32_t itemId)>& ownedCount) {
  const auto& ids = recipe.ReqItemIdArray;
  const auto& values = recipe.ReqItemValueArray;
  if (values.size() < ids.size() || recipe.GetItemValueArray.size() < recipe.GetItemIdArray.size())
    return 0;
  int32_t makes = INT32_MAX;
  for (size_t i = 0; i < ids.size(); ++i) {
    if (values[i] <= 0) {
      DBC_Log("QmCraftingRules: recipe " + std::to_string(recipe.CraftId()) + " needs " +
              std::to_string(values[i]) + " of item " + std::to_string(ids[i]));
      continue;
    }
    makes = std::min(makes, std::max(ownedCount ? ownedCount(ids[i]) : 0, 0) / values[i]);
  }
  return makes;
}

int32_t QmCraftingRules::MaxMakes(const DBC_CraftingData& recipe,
                                  const std::function<int32_t(int32_t itemId)>& ownedCount,
                                  int32_t craftCountBuff) {
  int64_t most = recipe.CraftMax();
  if (most > 1) most += craftCountBuff;
  return static_cast<int32_t>(std::min<int64_t>(MakesByMaterials(recipe, ownedCount), most));
}

int32_t QmCraftingRules::MakeExp(const DBC_CraftingData& recipe, int32_t userLevel) {
  int32_t exp = recipe.UserExp();
  const auto& levels = recipe.UserExpLevelArray;
  const auto& limits = recipe.UserExpLimitArray;
  for (size_t i = 0; i < levels.size(); ++i) {
    if (levels[i] > userLevel) break;
    if (i >= limits.size()) {
      DBC_Log("QmCraftingRules: recipe " + std::to_string(recipe.CraftId()) +
              " has no UserExpLimit at " + std::to_string(i));
      break;
    }
    exp = limits[i];
  }
  return exp;
}

int64_t QmCraftingRules::Price(const DBC_CraftingData& recipe, int32_t makes,
                               double multiValueCount, double multiValueRate) {
  const double n = makes;
  const double p = recipe.CraftPriceValue();
  const double m = recipe.MultiValue();
  const int64_t plain = int64_t{makes} * recipe.CraftPriceValue();
  if (makes < recipe.MultiStart()) return plain;
  const double c = multiValueCount;
  const double span = (c - 1) * (c - 1);
  double price;
  if (n < c) {
    if (span == 0) return plain;  // n < c = 1 leaves no make to price
    price = n * (p + m * (n - 1) * (n - 1) / span);
  } else {
    if (span == 0 || multiValueRate == 0) {
      DBC_Log(
          "QmCraftingRules: the rising price needs a count other than 1 and a rate other "
          "than 0");
      return plain;
    }
    price = n * (p + m + m * (n - c) * (n - c) / (span * multiValueRate));
  }
  return QmUtil::CheckedToInt64(std::ceil(price), plain, "QmCraftingRules::Price");
}

QmCraftingRules::Animation QmCraftingRules::ResolveAnimation(const DBC_CraftingData& recipe,
                                                             const DBC_CraftingAnimData* station) {
  Animation a;
  const bool own = !recipe.AnimName().empty();
  if (own) {
    a.animName = recipe.AnimName();
    a.touchAnimNames = recipe.TouchAnimNamesArray;
  } else if (station != nullptr) {
    a.animName = station->AnimName();
    a.touchAnimNames = station->TouchAnimNamesArray;
  }
  if (!recipe.AnimAttachedSkin().empty())
    a.attachedSkin = recipe.AnimAttachedSkin();
  else if (station != nullptr)
    a.attachedSkin = station->AnimAttachedSkin();
  return a;
}

std::string QmCraftingRules::PickTouchAnimation(const std::vector<std::string>& names,
                                                rt::Random& random) {
  if (names.empty()) return {};
  return names[static_cast<size_t>(random.Next(static_cast<int32_t>(names.size())))];
}

}  // namespace Quenmar::GameData

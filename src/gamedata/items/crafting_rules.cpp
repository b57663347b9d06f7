/*
 * Decides which recipes a station offers, how many makes a request may have, and what they yield,
 * cost and show. RecipeList filters by kind and station and then through IsAvailable, and MaxMakes
 * caps the result of MakesByMaterials. The methods are stateless: time, owned counts, server
 * constants and the random source come in as arguments. Table rows with missing or unusable values
 * are mostly logged and given a fallback instead of stopping the caller.
 */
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
  // A null station counts as not public, so the list then falls back to recipes with
  // ShowItemInfoShotcut.
  const bool publicStation = station != nullptr && station->PublicCraftObj();
  std::vector<const DBC_CraftingData*> list;
  for (const DBC_CraftingData* r : recipes) {
    if (r == nullptr || r->CraftType != kind) continue;
    const bool offered =
        publicStation ? r->CraftObjItemId() == station->ItemId() : r->ShowItemInfoShotcut();
    if (offered && IsAvailable(*r, testDataAllowed, nowUtc)) list.push_back(r);
  }
  // CraftId breaks ties, which keeps the order independent of the table order when two recipes
  // share a SortIndex.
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
  // Checked before the loop because values is indexed by the position in ids. The output lists are
  // not used below, but a recipe whose outputs cannot be paired with amounts allows no makes
  // either.
  if (values.size() < ids.size() || recipe.GetItemValueArray.size() < recipe.GetItemIdArray.size())
    return 0;
  int32_t makes = INT32_MAX;
  for (size_t i = 0; i < ids.size(); ++i) {
    // Skipping the entry avoids a division by zero; such a material then sets no limit.
    if (values[i] <= 0) {
      DBC_Log("QmCraftingRules: recipe " + std::to_string(recipe.CraftId()) + " needs " +
              std::to_string(values[i]) + " of item " + std::to_string(ids[i]));
      continue;
    }
    // Integer division drops a partial set: 7 owned at 3 each gives 2 makes, and a second material
    // with 5 owned at 1 each leaves the minimum at 2. A missing callback or a negative count is
    // treated as 0 owned.
    makes = std::min(makes, std::max(ownedCount ? ownedCount(ids[i]) : 0, 0) / values[i]);
  }
  return makes;
}

int32_t QmCraftingRules::MaxMakes(const DBC_CraftingData& recipe,
                                  const std::function<int32_t(int32_t itemId)>& ownedCount,
                                  int32_t craftCountBuff) {
  // The sum is formed in 64 bits so that a large buff cannot overflow it. With CraftMax 10, a buff
  // of 5 and materials for 12 the answer is 12; a CraftMax of 1 stays 1 whatever the buff.
  int64_t most = recipe.CraftMax();
  if (most > 1) most += craftCountBuff;
  return static_cast<int32_t>(std::min<int64_t>(MakesByMaterials(recipe, ownedCount), most));
}

int32_t QmCraftingRules::MakeExp(const DBC_CraftingData& recipe, int32_t userLevel) {
  int32_t exp = recipe.UserExp();
  const auto& levels = recipe.UserExpLevelArray;
  const auto& limits = recipe.UserExpLimitArray;
  // A reached limit replaces the experience and is not added to it, and the break relies on
  // ascending levels. With UserExp 10, levels 10 and 20 and limits 8 and 5, a level 9 player gets
  // 10, level 15 gets 8 and level 20 gets 5.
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

namespace {
// A price held at the 32-bit limits; NaN (no price can be formed) gives the plain price.
int32_t HeldPrice(double price, int64_t plain) {
  // Has to come first: comparisons with NaN are false, so it would slip past the range check into
  // a cast that is undefined for it.
  if (std::isnan(price)) price = static_cast<double>(plain);
  if (price > static_cast<double>(INT32_MAX) || price < static_cast<double>(INT32_MIN)) {
    DBC_Log("QmCraftingRules: a crafting price outside 32 bits was held at the limit");
    return price > 0 ? INT32_MAX : INT32_MIN;
  }
  return static_cast<int32_t>(price);
}
}  // namespace

int32_t QmCraftingRules::Price(const DBC_CraftingData& recipe, int32_t makes,
                               float multiValueCount, float multiValueRate) {
  // Widened to 64 bits so that p + mv and makes * p do not wrap at 32 bits.
  const int64_t p = recipe.CraftPriceValue();
  const int64_t mv = recipe.MultiValue();
  const int64_t plain = int64_t{makes} * p;
  if (makes < recipe.MultiStart()) return HeldPrice(static_cast<double>(plain), plain);
  const float countLess1 = multiValueCount - 1.0f;
  const double span = static_cast<double>(countLess1) * static_cast<double>(countLess1);
  const double n = makes;
  double a;
  if (static_cast<float>(makes) < multiValueCount) {
    if (span == 0) return HeldPrice(static_cast<double>(plain), plain);  // n < C = 1: nothing to price
    // At n = 1 this equals mv, which cancels the surcharge, and it shrinks towards 0 as n nears C.
    // With P 100, MV 50, C 11 and n 6, a is 50 - 25 * 50 / 100 = 37.5, so the price is 6 * 150 - 6
    // * 37.5 = 675 against a plain 600.
    a = static_cast<double>(mv) - (n - 1) * (n - 1) * static_cast<double>(mv) / span;
  } else {
    if (span == 0 || multiValueRate == 0) {
      DBC_Log(
          "QmCraftingRules: the rising price needs a count other than 1 and a rate other "
          "than 0");
      return HeldPrice(static_cast<double>(plain), plain);
    }
    const double over = static_cast<float>(makes) - multiValueCount;
    // Negative from n = C onwards, so subtracting n * a raises the price. With P 100, MV 50, C 11,
    // R 2 and n 21, a is -50 * 100 / 200 = -25 and the price is 3150 + 525 = 3675. At n = C it is
    // 0, which joins the curve of the other branch.
    a = -static_cast<double>(mv) * over * over / (span * static_cast<double>(multiValueRate));
  }
  const double whole = static_cast<double>(int64_t{makes} * (p + mv));
  return HeldPrice(std::ceil(whole - n * a), plain);
}

QmCraftingRules::Animation QmCraftingRules::ResolveAnimation(const DBC_CraftingData& recipe,
                                                             const DBC_CraftingAnimData* station) {
  Animation a;
  // The name and the touch animations are taken from the same source, so a recipe with its own
  // name never borrows the station's touch list, even if its own is empty. The attached skin is
  // chosen separately and may come from the other source.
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

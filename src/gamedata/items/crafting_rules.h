#pragma once
// Rules over crafting recipes: availability, recipe lists, makes the materials allow, experience
// and price of a make, and the animations of the crafting loading window.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gamedata/items/ref_item_kinds.h"
#include "runtime/base/date_time.h"

namespace rt {
class Random;
}

namespace Quenmar::GameData {

class DBC_CraftingData;
class DBC_CraftingAnimData;
class DBC_ItemData;

class QmCraftingRules {
 public:
  // Listed (IsShow, test rows only when allowed) and inside its period: StartDate and EndDate
  // in Korea time, both included, and no period when either is empty.
  static bool IsAvailable(const DBC_CraftingData& recipe, bool testDataAllowed,
                          rt::DateTime nowUtc);

  // The recipes of a kind offered at a station, by SortIndex then CraftId: at a public station
  // (PublicCraftObj) those naming it as CraftObjItemId; elsewhere those with ShowItemInfoShotcut.
  static std::vector<const DBC_CraftingData*> RecipeList(
      const std::vector<const DBC_CraftingData*>& recipes, Ref_CraftType kind,
      const DBC_ItemData* station, bool testDataAllowed, rt::DateTime nowUtc);

  // Makes the owned materials allow: the smallest owned / ReqItemValue; none when ReqItemValue
  // or GetItemValue is shorter than its id list. INT32_MAX for a recipe without materials.
  static int32_t MakesByMaterials(const DBC_CraftingData& recipe,
                                  const std::function<int32_t(int32_t itemId)>& ownedCount);
  // The most makes of one request: the smaller of the materials' count and CraftMax, a
  // crafting-count buff added to CraftMax when it is above 1.
  static int32_t MaxMakes(const DBC_CraftingData& recipe,
                          const std::function<int32_t(int32_t itemId)>& ownedCount,
                          int32_t craftCountBuff);

  // Experience of one make at a player level: UserExp, then the UserExpLimit of every
  // UserExpLevel entry the level reaches, stopping at the first above it.
  static int32_t MakeExp(const DBC_CraftingData& recipe, int32_t userLevel);

  // The price of n makes with the server constants C (CRAFTING_PRICE_MULTIVALUE_COUNT) and R
  // (CRAFTING_PRICE_MULTIVALUE_RATE): n x P below MultiStart, else the rising price rounded up.
  // The one price rule of live and local crafting: C - 1 and n - C in single precision, the
  // rest in double, the result 32-bit (held at the 32-bit limits, never wrapped).
  static int32_t Price(const DBC_CraftingData& recipe, int32_t makes, float multiValueCount,
                       float multiValueRate);

  struct Animation {
    std::string animName;
    std::string attachedSkin;
    std::vector<std::string> touchAnimNames;
  };
  // The recipe's own animation, or the station's row where the recipe leaves it empty.
  static Animation ResolveAnimation(const DBC_CraftingData& recipe,
                                    const DBC_CraftingAnimData* station);
  // One of the touch animations, uniformly; empty when there is none.
  static std::string PickTouchAnimation(const std::vector<std::string>& names, rt::Random& random);
};

}  // namespace Quenmar::GameData

/*
 * Fills the recipe pop-up from three table rows: the recipe item gives the texts, the product
 * gives the name and slot, and the recipe gives the conditions for the use button. The conditions
 * are checked against the current user at the time of the call, so a later change in the user's
 * progress needs another SetRecipeInfo.
 */
#include "context/crafting/cd_recipe_info.h"

#include "context/client_data.h"
#include "context/context_singleton.h"
#include "context/itemslot/cd_out_game_item_slot.h"
#include "context/user/cd_user.h"
#include "gamedata/items/crafting_tables.h"
#include "gamedata/items/item_data.h"
#include "runtime/base/members.h"

using namespace Quenmar::GameData;

RT_RECORD(CDRecipeInfo, rt::binding::Context, QM_BIND_FIELD(IsShowUseButton), QM_BIND_FIELD(RecipeName),
          QM_BIND_FIELD(RecipeDsc), QM_BIND_FIELD(GetItemName), RT_FIELD(GetItemInfo))

CDRecipeInfo* CDRecipeInfo::Get() { return QmContextSingleton<CDRecipeInfo>::Get(); }
// The slot is created with the context because SetRecipeInfo uses it without a null check.
CDRecipeInfo::CDRecipeInfo() : GetItemInfo(std::make_shared<CDOutGameItemSlot>()) {}
CDRecipeInfo::~CDRecipeInfo() = default;

void CDRecipeInfo::SetRecipeInfo(const DBC_ItemData& recipeItem, const DBC_CraftingData& recipe,
                                 const DBC_ItemData& product) {
  GetItemInfo->InitItemSlot(&product, 1, 0, 0, nullptr, false);
  // Starting from true lets a recipe without conditions show the button even when there is no
  // user. With ids {7, 9} and values {3}, the pair (7, 3) is asked first, then 9 fails for lack of
  // a value.
  bool open = true;
  const CDUser* user = ClientData::MyUser();
  const auto& ids = recipe.OpenDataIdArray;
  const auto& values = recipe.OpenValueArray;
  // The lists pair by index; a condition without its value is not met.
  for (size_t i = 0; i < ids.size() && open; ++i)
    open = user && i < values.size() && user->IsOpenCondition(ids[i], values[i]);
  SetIsShowUseButton(open);
  SetRecipeName(recipeItem.Name());
  SetRecipeDsc(recipeItem.Desc());
  SetGetItemName(product.Name());
}

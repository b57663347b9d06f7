#pragma once
// Whether an item row is a recipe: a use item used alone whose use kind is RECIPE; its
// UseAloneValue names the crafting row the recipe stands for.

#include "gamedata/items/item_data.h"

namespace Quenmar::GameData {

inline bool IsRecipeItemRow(const DBC_ItemData& item) {
  return item.ItemType == Ref_ItemType::USEITEM && item.UseType == Type_ItemUseType::ALONE &&
         item.UseAloneType == Type_ItemUseAloneType::RECIPE;
}

}  // namespace Quenmar::GameData

#pragma once
// Favourite marks of items and recipes, kept by the server in the player's extra data under
// FavoriteItem and FavoriteCraft with the id written in decimal.

#include <cstdint>

namespace QmSlotFavorite {

bool IsFavoriteItem(int32_t itemId);
bool IsFavoriteCraft(int32_t craftId);

}  // namespace QmSlotFavorite

/*
 * Provides the names of the skin surface enumeration's members.
 */
#include "network/messages/game_data_enums.h"

namespace Quenmar::GameData {

RT_ENUM_NAMES(Type_ItemPlaceSkinType, TYPE_ITEM_PLACE_SKIN_TYPE_MEMBERS)

}  // namespace Quenmar::GameData

/*
 * Defines the two enums from the same value lists that declare them.
 */
#include "gamedata/pets_shops/game_feed_enums.h"

namespace Quenmar::GameData {

QM_DEFINE_ENUM(Ref_GameFeed, QM_ENUM_Ref_GameFeed)
QM_DEFINE_ENUM(Type_FriendScriptType, QM_ENUM_Type_FriendScriptType)

}  // namespace Quenmar::GameData

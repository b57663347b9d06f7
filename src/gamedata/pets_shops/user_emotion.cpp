/*
 * Defines the UserEmotion table from its column list, keyed by Value.
 */
#include "gamedata/pets_shops/user_emotion.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(UserEmotion, Value, QM_DBC_COLUMNS_UserEmotion)

}  // namespace Quenmar::GameData

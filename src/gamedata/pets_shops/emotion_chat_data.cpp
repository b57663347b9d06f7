/*
 * Defines the EmotionChatData table, keyed on EChatId, so matching a ChatWord means searching the
 * rows.
 */
#include "gamedata/pets_shops/emotion_chat_data.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(EmotionChatData, EChatId, QM_DBC_COLUMNS_EmotionChatData)

}  // namespace Quenmar::GameData

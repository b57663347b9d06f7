/*
 * Defines NgWord, keyed by NgWordId rather than by the word text.
 */
#include "gamedata/pets_shops/ng_word.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(NgWord, NgWordId, QM_DBC_COLUMNS_NgWord)

}  // namespace Quenmar::GameData

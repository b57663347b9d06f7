/*
 * Defines the enum Ref_GameString from the member list in its header.
 */
#include "gamedata/tables/ref_game_string.h"

namespace Quenmar::GameData {

QM_DEFINE_ENUM(Ref_GameString, QM_ENUM_Ref_GameString)

}  // namespace Quenmar::GameData

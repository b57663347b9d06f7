/*
 * Defines the plaza icon kinds from the value list in the header.
 */
#include "gamedata/pets_shops/emotion_enums.h"

namespace Quenmar::GameData {

QM_DEFINE_ENUM(Ref_SquareObjectIcon, QM_ENUM_Ref_SquareObjectIcon)

}  // namespace Quenmar::GameData

/*
 * Defines both lucky-box enums from the value lists that declare them.
 */
#include "gamedata/pets_shops/lucky_box_enums.h"

namespace Quenmar::GameData {

QM_DEFINE_ENUM(Type_LBBuyPriceType, QM_ENUM_Type_LBBuyPriceType)
QM_DEFINE_ENUM(Ref_LBCapsuleType, QM_ENUM_Ref_LBCapsuleType)

}  // namespace Quenmar::GameData

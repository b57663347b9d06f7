#include "gamedata/tables/ref_price_type.h"

namespace Quenmar::GameData {

QM_DEFINE_ENUM(Ref_PriceType, QM_ENUM_Ref_PriceType)

}  // namespace Quenmar::GameData

/*
 * Builds the name table of Ref_PriceType and looks names up in it through EnumName.
 */
#include "gamedata/tables/ref_price_type.h"

namespace Quenmar::GameData {

RT_ENUM_NAMES(Ref_PriceType, REF_PRICE_TYPE_MEMBERS)

const char* EnumName(Ref_PriceType value) { return rt::EnumName(value); }

}  // namespace Quenmar::GameData

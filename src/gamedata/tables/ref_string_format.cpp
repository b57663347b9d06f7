/*
 * Defines the enum Ref_StringFormat from the member list in its header.
 */
#include "gamedata/tables/ref_string_format.h"

namespace Quenmar::GameData {

QM_DEFINE_ENUM(Ref_StringFormat, QM_ENUM_Ref_StringFormat)

}  // namespace Quenmar::GameData

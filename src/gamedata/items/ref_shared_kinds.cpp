/*
 * Defines the icon tag and value format kinds, whose value lists arrive through the header's
 * includes.
 */
#include "gamedata/items/ref_shared_kinds.h"

namespace Quenmar::GameData {

QM_DEFINE_ENUM(Ref_IconTagType, QM_ENUM_Ref_IconTagType)
QM_DEFINE_ENUM(Ref_ValueFormatType, QM_ENUM_Ref_ValueFormatType)

}  // namespace Quenmar::GameData

/*
 * Defines the five kinds from the value lists in the header, so a new entry is written there and
 * not here.
 */
#include "gamedata/items/ref_item_kinds.h"

namespace Quenmar::GameData {

QM_DEFINE_ENUM(Ref_ItemType, QM_ENUM_Ref_ItemType)
QM_DEFINE_ENUM(Ref_BuffDesc, QM_ENUM_Ref_BuffDesc)
QM_DEFINE_ENUM(Ref_CharData, QM_ENUM_Ref_CharData)
QM_DEFINE_ENUM(Ref_AccPartType, QM_ENUM_Ref_AccPartType)
QM_DEFINE_ENUM(Ref_CraftType, QM_ENUM_Ref_CraftType)

}  // namespace Quenmar::GameData

/*
 * Generates the definitions of the animation enum and of both tables from the lists in the header.
 */
#include "gamedata/items/animation_tables.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DEFINE_ENUM(Ref_AnimationLists, QM_ENUM_Ref_AnimationLists)

QM_DBC_DEFINE_TABLE(AnimationLists, AnimName, QM_DBC_COLUMNS_AnimationLists)
QM_DBC_DEFINE_TABLE(AnimChangeList, ACId, QM_DBC_COLUMNS_AnimChangeList)

}  // namespace Quenmar::GameData

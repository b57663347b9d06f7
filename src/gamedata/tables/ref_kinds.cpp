/*
 * Defines the enums for open-condition tooltips, push, icon tags, value formats and loading tips
 * from the member lists in ref_kinds.h.
 */
#include "gamedata/tables/ref_kinds.h"

namespace Quenmar::GameData {

QM_DEFINE_ENUM(Ref_OpenTooltipType, QM_ENUM_Ref_OpenTooltipType)
QM_DEFINE_ENUM(Ref_PushData, QM_ENUM_Ref_PushData)
QM_DEFINE_ENUM(Ref_IconTagType, QM_ENUM_Ref_IconTagType)
QM_DEFINE_ENUM(Ref_ValueFormatType, QM_ENUM_Ref_ValueFormatType)
QM_DEFINE_ENUM(Type_LoadingType, QM_ENUM_Type_LoadingType)

}  // namespace Quenmar::GameData

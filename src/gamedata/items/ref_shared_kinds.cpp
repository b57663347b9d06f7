#include "gamedata/items/ref_shared_kinds.h"

namespace Quenmar::GameData {

QM_DEFINE_ENUM(Ref_PriceType, QM_ENUM_Ref_PriceType)
QM_DEFINE_ENUM(Type_AtlasType, QM_ENUM_Type_AtlasType)
QM_DEFINE_ENUM(Ref_IconTagType, QM_ENUM_Ref_IconTagType)
QM_DEFINE_ENUM(Ref_UiLinkType, QM_ENUM_Ref_UiLinkType)
QM_DEFINE_ENUM(Ref_ValueFormatType, QM_ENUM_Ref_ValueFormatType)

}  // namespace Quenmar::GameData

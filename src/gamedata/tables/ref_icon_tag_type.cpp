/*
 * Defines the enum Ref_IconTagType from the member list in its header.
 */
#include "gamedata/tables/ref_icon_tag_type.h"

namespace Quenmar::GameData {

QM_DEFINE_ENUM(Ref_IconTagType, QM_ENUM_Ref_IconTagType)

}  // namespace Quenmar::GameData

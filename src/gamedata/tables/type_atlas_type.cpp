/*
 * Defines the enum Type_AtlasType from the member list in its header.
 */
#include "gamedata/tables/type_atlas_type.h"

namespace Quenmar::GameData {

QM_DEFINE_ENUM(Type_AtlasType, QM_ENUM_Type_AtlasType)

}  // namespace Quenmar::GameData

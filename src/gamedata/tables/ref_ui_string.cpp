/*
 * Defines the enum Ref_UIString from the member list in its header.
 */
#include "gamedata/tables/ref_ui_string.h"

namespace Quenmar::GameData {

QM_DEFINE_ENUM(Ref_UIString, QM_ENUM_Ref_UIString)

}  // namespace Quenmar::GameData

/*
 * Defines the enum Ref_FreeBundleString from the member list in its header.
 */
#include "gamedata/tables/ref_free_bundle_string.h"

namespace Quenmar::GameData {

QM_DEFINE_ENUM(Ref_FreeBundleString, QM_ENUM_Ref_FreeBundleString)

}  // namespace Quenmar::GameData

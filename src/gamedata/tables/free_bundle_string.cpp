/*
 * Defines the FreeBundleString table from its column list, keyed by String_ID.
 */
#include "gamedata/tables/free_bundle_string.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(FreeBundleString, String_ID, QM_DBC_COLUMNS_FreeBundleString)

}  // namespace Quenmar::GameData

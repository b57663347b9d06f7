/*
 * Defines tables IconTagType and UiLinkType, both with Value as their key column.
 */
#include "gamedata/tables/icon_tag_ui_link.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(IconTagType, Value, QM_DBC_COLUMNS_IconTagType)
QM_DBC_DEFINE_TABLE(UiLinkType, Value, QM_DBC_COLUMNS_UiLinkType)

}  // namespace Quenmar::GameData

/*
 * Defines MemberPosition, keyed by Pos_Id; Req_DPoint is an ordinary column.
 */
#include "gamedata/pets_shops/member_position.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(MemberPosition, Pos_Id, QM_DBC_COLUMNS_MemberPosition)

}  // namespace Quenmar::GameData

/*
 * Defines the enums Ref_CmdResult and Type_CmdResultAction from their member lists.
 */
#include "gamedata/tables/ref_cmd_result.h"

namespace Quenmar::GameData {

QM_DEFINE_ENUM(Ref_CmdResult, QM_ENUM_Ref_CmdResult)
QM_DEFINE_ENUM(Type_CmdResultAction, QM_ENUM_Type_CmdResultAction)

}  // namespace Quenmar::GameData

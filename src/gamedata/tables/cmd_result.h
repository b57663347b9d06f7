#pragma once
// Table CmdResult: each result code's text and the client's reaction to it.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/tables/ref_cmd_result.h"

namespace Quenmar::GameData {

#define QM_DBC_COLUMNS_CmdResult(C)               \
  C(INT, Result_ID, _)                            \
  C(LOC, Name_Kor, Kor)                           \
  C(ENUM, ResultAction, Type_CmdResultAction)     \
  C(LOC, Name_Eng, Eng)                           \
  C(LOC, Name_Jpn, Jpn)                           \
  C(BOOL, IsTestData, _)
#define QM_DBC_GETTERS_CmdResult(G) G(LOC3, Name)

QM_DBC_DECLARE_TABLE(CmdResult, REF(Ref_CmdResult), QM_DBC_COLUMNS_CmdResult,
                     QM_DBC_GETTERS_CmdResult);

}  // namespace Quenmar::GameData

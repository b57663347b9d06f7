#pragma once
// Table GameString: running game texts, composite formats filled by the caller.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/tables/ref_game_string.h"

namespace Quenmar::GameData {

#define QM_DBC_COLUMNS_GameString(C) \
  C(INT, String_ID, _)       \
  C(LOC, Name_Kor, Kor)      \
  C(LOC, Name_Eng, Eng)      \
  C(LOC, Name_Jpn, Jpn)      \
  C(BOOL, IsTestData, _)
#define QM_DBC_GETTERS_GameString(G) G(LOC3, Name)

QM_DBC_DECLARE_TABLE(GameString, REF(Ref_GameString), QM_DBC_COLUMNS_GameString,
                     QM_DBC_GETTERS_GameString);

}  // namespace Quenmar::GameData

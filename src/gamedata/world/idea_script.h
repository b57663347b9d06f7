#pragma once
// Table IdeaScript: the thoughts that the player's character shows in the home.

#include "gamedata/framework/dbc_declare.h"


namespace Quenmar::GameData {

#define QM_DBC_COLUMNS_IdeaScript(C)  \
  C(INT, IdeaId, _)                   \
  C(LOC, Desc_Kor, Kor)               \
  C(LOC, Desc_Eng, Eng)               \
  C(LOC, Desc_Jpn, Jpn)               \
  C(INT, RemoveTime, _)               \
  C(BOOL, IsTestData, _)
#define QM_DBC_GETTERS_IdeaScript(G) G(LOC3, Desc)

QM_DBC_DECLARE_TABLE(IdeaScript, INT, QM_DBC_COLUMNS_IdeaScript, QM_DBC_GETTERS_IdeaScript);

}  // namespace Quenmar::GameData

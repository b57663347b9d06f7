/*
 * Declares the rows that ShopScriptApplies tests against a tab, a level and the stock.
 */
#pragma once
// Table ShopScriptData: the lines of the NPC shop keeper.

#include "gamedata/framework/dbc_declare.h"

namespace Quenmar::GameData {

// ShopScriptApplies reads TabID, the two level bounds and ItemId only, so callers must check
// NpcId, IsTestData and IsShow themselves.
#define QM_DBC_COLUMNS_ShopScriptData(C) \
  C(INT, ShopScriptID, _)     \
  C(INT, TabID, _)            \
  C(INT, NpcId, _)            \
  C(INT, NpcGFMinLv, _)       \
  C(INT, NpcGFMaxLv, _)       \
  C(INT, ItemId, _)           \
  C(LOC, NpcScript_Kor, Kor)  \
  C(LOC, NpcScript_Eng, Eng)  \
  C(LOC, NpcScript_Jpn, Jpn)  \
  C(LIST_TEXT, NpcAnim, _)    \
  C(BOOL, IsTestData, _)      \
  C(BOOL, IsShow, _)
#define QM_DBC_GETTERS_ShopScriptData(G) G(LOC3, NpcScript)

QM_DBC_DECLARE_TABLE(ShopScriptData, INT, QM_DBC_COLUMNS_ShopScriptData,
                     QM_DBC_GETTERS_ShopScriptData);

}  // namespace Quenmar::GameData

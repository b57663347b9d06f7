/*
 * Declares the speech line table from one column list, which the source file uses again to define
 * it.
 */
#pragma once
// Table FriendScript: lines of characters' speech balloons and the preset greetings.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/pets_shops/game_feed_enums.h"

namespace Quenmar::GameData {

// The key is FsId, so collecting the lines of one FsType means going through the rows.
#define QM_DBC_COLUMNS_FriendScript(C)    \
  C(INT, FsId, _)                         \
  C(ENUM, FsType, Type_FriendScriptType)  \
  C(LOC, FsDesc_Kor, Kor)                 \
  C(LOC, FsDesc_Eng, Eng)                 \
  C(LOC, FsDesc_Jpn, Jpn)                 \
  C(INT, FsRemoveTime, _)                 \
  C(BOOL, IsTestData, _)
// FsDesc is the stem of the three language columns above and has to change with them.
#define QM_DBC_GETTERS_FriendScript(G) G(LOC3, FsDesc)

QM_DBC_DECLARE_TABLE(FriendScript, INT, QM_DBC_COLUMNS_FriendScript, QM_DBC_GETTERS_FriendScript);

}  // namespace Quenmar::GameData

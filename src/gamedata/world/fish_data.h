/*
 * Declares the fish rows from a single column list that the source file's definition takes too.
 */
#pragma once
// Table FishData: the fish of the fishing minigame (loaded only).

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/world/world_enums.h"
#include "gamedata/world/world_neighbour_enums.h"

namespace Quenmar::GameData {

// ObjType and AtlasType name their enum types in the third argument, so those types must be
// visible through the includes above.
#define QM_DBC_COLUMNS_FishData(C)        \
  C(INT, FishId, _)                       \
  C(ENUM, ObjType, Type_MinigameObjType)  \
  C(TEXT, IconId, _)                      \
  C(ENUM, AtlasType, Type_AtlasType)      \
  C(LOC, Name_Kor, Kor)                   \
  C(LOC, Name_Eng, Eng)                   \
  C(LOC, Name_Jpn, Jpn)                   \
  C(INT, Score, _)                        \
  C(FLOAT, Speed, _)                      \
  C(INT, ZoneCount, _)                    \
  C(INT, ZoneSize, _)                     \
  C(LIST_INT, GroupValue, _)              \
  C(LIST_INT, GroupRate, _)
// Only Name is listed, as the fish have no localized description columns.
#define QM_DBC_GETTERS_FishData(G) G(LOC3, Name)

QM_DBC_DECLARE_TABLE(FishData, INT, QM_DBC_COLUMNS_FishData, QM_DBC_GETTERS_FishData);

}  // namespace Quenmar::GameData

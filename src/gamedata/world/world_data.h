/*
 * Describes a world by its kind, its icon, its texts in three languages and two lists for its open
 * conditions.
 */
#pragma once
// Table WorldData: the worlds of the game (content areas) with icon, name and open conditions.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/world/world_enums.h"
#include "gamedata/world/world_neighbour_enums.h"

namespace Quenmar::GameData {

// WorldType codes are not contiguous: they run from 0 to 6 and then jump to COMINGSOON at 100.
// OpenDataId and OpenValue are separate INT lists, so an edit to one may need the same edit in the
// other.
#define QM_DBC_COLUMNS_WorldData(C)   \
  C(INT, WorldId, _)                  \
  C(ENUM, WorldType, Type_WorldType)  \
  C(TEXT, IconId, _)                  \
  C(ENUM, AtlasType, Type_AtlasType)  \
  C(LOC, Name_Kor, Kor)               \
  C(LOC, Name_Eng, Eng)               \
  C(LOC, Name_Jpn, Jpn)               \
  C(LOC, Desc_Kor, Kor)               \
  C(LOC, Desc_Eng, Eng)               \
  C(LOC, Desc_Jpn, Jpn)               \
  C(LIST_INT, OpenDataId, _)          \
  C(LIST_INT, OpenValue, _)           \
  C(LIST_TEXT, AnimName, _)           \
  C(BOOL, IsSaveLevel, _)             \
  C(BOOL, IsShow, _)                  \
  C(INT, SortIndex, _)
#define QM_DBC_GETTERS_WorldData(G) G(LOC3, Name) G(LOC3, Desc)

QM_DBC_DECLARE_TABLE(WorldData, INT, QM_DBC_COLUMNS_WorldData, QM_DBC_GETTERS_WorldData);

}  // namespace Quenmar::GameData

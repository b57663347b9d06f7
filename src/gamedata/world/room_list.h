#pragma once
// Table RoomList: rooms with a name, template object and price (loaded, never queried).

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/world/world_neighbour_enums.h"

namespace Quenmar::GameData {

#define QM_DBC_COLUMNS_RoomList(C)      \
  C(INT, RoomId, _)                     \
  C(LOC, Name_Kor, Kor)                 \
  C(LOC, Name_Eng, Eng)                 \
  C(LOC, Name_Jpn, Jpn)                 \
  C(TEXT, PrefebName, _)                \
  C(ENUM, BuyPriceType, Ref_PriceType)  \
  C(INT, BuyPriceValue, _)
#define QM_DBC_GETTERS_RoomList(G) G(LOC3, Name)

QM_DBC_DECLARE_TABLE(RoomList, INT, QM_DBC_COLUMNS_RoomList, QM_DBC_GETTERS_RoomList);

}  // namespace Quenmar::GameData

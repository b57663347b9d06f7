/*
 * Declares the tab rows, keyed by the TabID that ShopGoods and ShopScriptData rows also carry.
 */
#pragma once
// Table ShopInfo: the shop tabs.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/pets_shops/shop_enums.h"

namespace Quenmar::GameData {

// ShopType and TapType use the enums of shop_enums.h, while TabIcon and QuestIconName are plain
// text without language variants.
#define QM_DBC_COLUMNS_ShopInfo(C)  \
  C(INT, TabID, _)                  \
  C(ENUM, ShopType, Type_ShopType)  \
  C(ENUM, TapType, Type_TapType)    \
  C(TEXT, TabIcon, _)               \
  C(LOC, TabName_Kor, Kor)          \
  C(LOC, TabName_Eng, Eng)          \
  C(LOC, TabName_Jpn, Jpn)          \
  C(INT, NpcId, _)                  \
  C(TEXT, QuestIconName, _)         \
  C(INT, SortIndex, _)              \
  C(BOOL, IsTestData, _)
#define QM_DBC_GETTERS_ShopInfo(G) G(LOC3, TabName)

QM_DBC_DECLARE_TABLE(ShopInfo, INT, QM_DBC_COLUMNS_ShopInfo, QM_DBC_GETTERS_ShopInfo);

}  // namespace Quenmar::GameData

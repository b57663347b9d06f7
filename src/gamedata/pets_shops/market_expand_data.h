/*
 * Declares the expansion steps, each with a price type, a price value and a localized label.
 */
#pragma once
// Table MarketExpandData: the expansion steps of the market stall.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/world/world_neighbour_enums.h"

namespace Quenmar::GameData {

#define QM_DBC_COLUMNS_MarketExpandData(C) \
  C(INT, MarketId, _)                   \
  C(INT, MaxCnt, _)                     \
  C(INT, AddCnt, _)                     \
  C(ENUM, BuyPriceType, Ref_PriceType)  \
  C(INT, BuyPriceValue, _)              \
  C(LOC, BuyLabel_Kor, Kor)             \
  C(LOC, BuyLabel_Eng, Eng)             \
  C(BOOL, IsTestData, _)
// BuyLabel has Korean and English columns but no Japanese one, hence LOC2 here where tables with
// all three languages use LOC3.
#define QM_DBC_GETTERS_MarketExpandData(G) G(LOC2, BuyLabel)

QM_DBC_DECLARE_TABLE(MarketExpandData, INT, QM_DBC_COLUMNS_MarketExpandData,
                     QM_DBC_GETTERS_MarketExpandData);

}  // namespace Quenmar::GameData

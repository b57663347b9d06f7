/*
 * Names the columns of a present-shop row and its localized getters in two macros, then declares
 * the row type from both.
 */
#pragma once
// Table PresentShopInfo: the present shop: goods bought as a present for another player.

#include "gamedata/framework/dbc_declare.h"

namespace Quenmar::GameData {

// BuyPriceType is a plain INT here, not an ENUM column, so code comparing it with a price type
// must convert. StartDate and EndDate are declared as text.
#define QM_DBC_COLUMNS_PresentShopInfo(C) \
  C(INT, PresentShopId, _)     \
  C(INT, TabId, _)             \
  C(INT, BuyPriceType, _)      \
  C(INT, SaleRate, _)          \
  C(INT, OriginalValue, _)     \
  C(INT, BuyPriceValue, _)     \
  C(TEXT, ProductId, _)        \
  C(LOC, Name_Kor, Kor)        \
  C(LOC, Name_Eng, Eng)        \
  C(LOC, Name_Jpn, Jpn)        \
  C(LOC, Desc_Kor, Kor)        \
  C(LOC, Desc_Eng, Eng)        \
  C(LOC, Desc_Jpn, Jpn)        \
  C(INT, PresentItemId, _)     \
  C(INT, PresentItemValue, _)  \
  C(INT, BonusItemId, _)       \
  C(INT, BonusItemValue, _)    \
  C(INT, IconTag, _)           \
  C(BOOL, ShowDetailPopUp, _)  \
  C(INT, SaleGroup, _)         \
  C(BOOL, IsTestData, _)       \
  C(BOOL, IsShow, _)           \
  C(INT, SortIndex, _)         \
  C(TEXT, StartDate, _)        \
  C(TEXT, EndDate, _)
// Name and Desc are the stems of the _Kor, _Eng and _Jpn columns above, so stems and columns must
// be renamed together.
#define QM_DBC_GETTERS_PresentShopInfo(G) G(LOC3, Name) G(LOC3, Desc)

QM_DBC_DECLARE_TABLE(PresentShopInfo, INT, QM_DBC_COLUMNS_PresentShopInfo,
                     QM_DBC_GETTERS_PresentShopInfo);

}  // namespace Quenmar::GameData

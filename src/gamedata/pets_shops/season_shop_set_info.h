/*
 * Declares the rows of the season-shop sets, keyed by SeasonSetId, the column that
 * SeasonShopSetItem rows also carry to name their set.
 */
#pragma once
// Table SeasonShopSetInfo: the season shop's sets of avatar or furniture items.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/items/ref_shared_kinds.h"
#include "gamedata/pets_shops/shop_enums.h"

namespace Quenmar::GameData {

// The third argument depends on the kind: the enum type for ENUM, the language for LOC, and _
// where nothing more is needed.
#define QM_DBC_COLUMNS_SeasonShopSetInfo(C) \
  C(INT, SeasonSetId, _)                  \
  C(ENUM, SetItemType, Type_SetItemType)  \
  C(TEXT, BannerResName, _)               \
  C(LOC, Name_Kor, Kor)                   \
  C(LOC, Name_Eng, Eng)                   \
  C(LOC, Name_Jpn, Jpn)                   \
  C(LOC, Desc_Kor, Kor)                   \
  C(LOC, Desc_Eng, Eng)                   \
  C(LOC, Desc_Jpn, Jpn)                   \
  C(INT, SaleRate, _)                     \
  C(ENUM, IconTag, Ref_IconTagType)       \
  C(BOOL, IsTestData, _)                  \
  C(BOOL, IsShow, _)                      \
  C(INT, SortIndex, _)
// Name and Desc are the stems shared by the _Kor, _Eng and _Jpn columns above.
#define QM_DBC_GETTERS_SeasonShopSetInfo(G) G(LOC3, Name) G(LOC3, Desc)

QM_DBC_DECLARE_TABLE(SeasonShopSetInfo, INT, QM_DBC_COLUMNS_SeasonShopSetInfo,
                     QM_DBC_GETTERS_SeasonShopSetInfo);

}  // namespace Quenmar::GameData

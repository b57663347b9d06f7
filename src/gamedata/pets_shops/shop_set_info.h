/*
 * Declares one row per shop set, holding its texts, price, display flags and sale dates.
 * ShopSetItem rows carry the same ShopSetId, so a set's contents are found through that column and
 * not in this row.
 */
#pragma once
// Table ShopSetInfo: sets of goods sold together.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/items/ref_shared_kinds.h"
#include "gamedata/pets_shops/shop_enums.h"
#include "gamedata/world/world_neighbour_enums.h"

namespace Quenmar::GameData {

// HasBonusItem is a flag but ShowBonusItem is an integer, so the two are not interchangeable.
// StartDate and EndDate are text and need parsing before they can be compared as times.
#define QM_DBC_COLUMNS_ShopSetInfo(C)     \
  C(INT, ShopSetId, _)                    \
  C(TEXT, BannerResName, _)               \
  C(TEXT, IconResName, _)                 \
  C(TEXT, PreviewResName, _)              \
  C(LOC, Name_Kor, Kor)                   \
  C(LOC, Name_Eng, Eng)                   \
  C(LOC, Name_Jpn, Jpn)                   \
  C(LOC, Desc_Kor, Kor)                   \
  C(LOC, Desc_Eng, Eng)                   \
  C(LOC, Desc_Jpn, Jpn)                   \
  C(ENUM, BuyPriceType, Ref_PriceType)    \
  C(INT, BuyPriceValue, _)                \
  C(INT, SaleRate, _)                     \
  C(ENUM, IconTag, Ref_IconTagType)       \
  C(BOOL, HasBonusItem, _)                \
  C(INT, ShowBonusItem, _)                \
  C(BOOL, IsKor, _)                       \
  C(BOOL, IsEng, _)                       \
  C(BOOL, IsJpn, _)                       \
  C(BOOL, IsTestData, _)                  \
  C(BOOL, IsShow, _)                      \
  C(INT, SortIndex, _)                    \
  C(ENUM, SetItemType, Type_SetItemType)  \
  C(TEXT, StartDate, _)                   \
  C(TEXT, EndDate, _)                     \
  C(BOOL, ShowAvatar, _)                  \
  C(INT, AvatarBodyType, _)               \
  C(INT, AvatarFaceType, _)               \
  C(INT, AvatarSkinColor, _)              \
  C(BOOL, ShowSalesDay, _)                \
  C(TEXT, SalesDayUpperRow, _)            \
  C(TEXT, SalesDayUnderRow, _)
// Only Name and Desc have language variants; the banner, icon and sales-day texts are single
// columns.
#define QM_DBC_GETTERS_ShopSetInfo(G) G(LOC3, Name) G(LOC3, Desc)

// The INT key type matches the ShopSetId column that the .cpp names as key.
QM_DBC_DECLARE_TABLE(ShopSetInfo, INT, QM_DBC_COLUMNS_ShopSetInfo, QM_DBC_GETTERS_ShopSetInfo);

}  // namespace Quenmar::GameData

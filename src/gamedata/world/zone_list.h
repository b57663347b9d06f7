/*
 * Declares the ZoneList row type from two macro lists, one of columns and one of getters. The
 * table definition expands the same column list, so a column is added or changed in one place.
 */
#pragma once
// Table ZoneList: the zone catalogue: every zone of every field, its price, open conditions and
// opening.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/world/world_neighbour_enums.h"

namespace Quenmar::GameData {

// Each entry gives a kind, a column name and the enum or language it needs, or _ for none.
// BuyPriceType and BuyPriceValue are parallel lists, paired by index when the price is totalled.
#define QM_DBC_COLUMNS_ZoneList(C)           \
  C(INT, ZoneId, _)                          \
  C(INT, FieldId, _)                         \
  C(INT, ItemId, _)                          \
  C(INT, ZoneGroupId, _)                     \
  C(LOC, Name_Kor, Kor)                      \
  C(LOC, Name_Eng, Eng)                      \
  C(LOC, Name_Jpn, Jpn)                      \
  C(LOC, Desc_Kor, Kor)                      \
  C(LOC, Desc_Eng, Eng)                      \
  C(LOC, Desc_Jpn, Jpn)                      \
  C(BOOL, IsPass, _)                         \
  C(LIST_ENUM, BuyPriceType, Ref_PriceType)  \
  C(LIST_INT, BuyPriceValue, _)              \
  C(INT, ZoneType, _)                        \
  C(TEXT, IconId, _)                         \
  C(ENUM, AtlasType, Type_AtlasType)         \
  C(LIST_INT, OpenDataId, _)                 \
  C(LIST_INT, OpenValue, _)                  \
  C(LIST_INT, ReqItemId, _)                  \
  C(LIST_INT, ReqItemValue, _)               \
  C(TEXT, AnimName, _)                       \
  C(TEXT, AnimAttachedSkin, _)               \
  C(INT, AnimTime, _)                        \
  C(INT, PlaceableTileCount, _)              \
  C(INT, SortIndex, _)                       \
  C(BOOL, IsTestData, _)
// Name and Desc each cover their three language columns.
#define QM_DBC_GETTERS_ZoneList(G) G(LOC3, Name) G(LOC3, Desc)

QM_DBC_DECLARE_TABLE(ZoneList, INT, QM_DBC_COLUMNS_ZoneList, QM_DBC_GETTERS_ZoneList);

}  // namespace Quenmar::GameData

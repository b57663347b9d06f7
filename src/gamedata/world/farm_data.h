/*
 * Describes a farm row through one column list and a list of localized getters, both handed to the
 * table declaration at the end. The rules in farm_rules read these rows through the generated
 * members: a plain INT column is called as a method, such as GrowthTime(), while a LIST_INT column
 * is read as a member with Array added to its name, such as GetItemIdArray. Renaming a column
 * therefore changes the names those rules use.
 */
#pragma once
// Table FarmData: every farm: kind, offering item, growth, prices, products and rare products.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/world/world_enums.h"
#include "gamedata/world/world_neighbour_enums.h"

namespace Quenmar::GameData {

// Several list columns belong together by position: GetItemId with GetItemValue, and RareItemId
// with RareItemValue and RareItemRate. An entry inserted into one list must go into its partners
// at the same position, or later products get the wrong amount or weight. RareItemRateMax is the
// range of the rare draw, not the sum of the weights, so whatever the weights leave uncovered is
// the chance of no rare item. The pass price divides remaining seconds by GrowthTime, so that
// column has to be in seconds.
#define QM_DBC_COLUMNS_FarmData(C)              \
  C(INT, FarmId, _)                             \
  C(ENUM, FarmType, Type_FarmType)              \
  C(ENUM, MakeType, Type_MakeType)              \
  C(ENUM, GatherFarmType, Type_GatherFarmType)  \
  C(ENUM, GatherUIType, Ref_GatherUIType)       \
  C(INT, GatherUIGroup, _)                      \
  C(INT, ItemId, _)                             \
  C(TEXT, ResId, _)                             \
  C(TEXT, IconId, _)                            \
  C(ENUM, AtlasType, Type_AtlasType)            \
  C(LOC, Name_Kor, Kor)                         \
  C(LOC, Name_Eng, Eng)                         \
  C(LOC, Name_Jpn, Jpn)                         \
  C(LOC, Desc_Kor, Kor)                         \
  C(LOC, Desc_Eng, Eng)                         \
  C(LOC, Desc_Jpn, Jpn)                         \
  C(INT, FarmCnt, _)                            \
  C(LIST_INT, OpenDataId, _)                    \
  C(LIST_INT, OpenValue, _)                     \
  C(INT, LifeCnt, _)                            \
  C(INT, UseItemId, _)                          \
  C(ENUM, BuyPriceType, Ref_PriceType)          \
  C(INT, BuyPriceValue, _)                      \
  C(LIST_TEXT, IsPass, _)                       \
  C(ENUM, PassPriceType, Ref_PriceType)         \
  C(INT, PassPriceValue, _)                     \
  C(INT, GrowthTime, _)                         \
  C(INT, GrowthDivideTime, _)                   \
  C(INT, UserExp, _)                            \
  C(LIST_INT, GetItemId, _)                     \
  C(LIST_INT, GetItemValue, _)                  \
  C(BOOL, GetRareItemEffect, _)                 \
  C(INT, RareItemCnt, _)                        \
  C(LIST_INT, RareItemId, _)                    \
  C(LIST_INT, RareItemValue, _)                 \
  C(LIST_INT, RareItemRate, _)                  \
  C(INT, RareItemRateMax, _)                    \
  C(BOOL, IsHeartBalloon, _)                    \
  C(FLOAT, HBRewHeartRate, _)                   \
  C(LIST_INT, HBRewHeartCntList, _)             \
  C(LIST_FLOAT, HBRewHeartCntRateList, _)       \
  C(LIST_INT, HBRewItemIdList, _)               \
  C(LIST_INT, HBRewItemCntList, _)              \
  C(LIST_FLOAT, HBRewItemRateList, _)           \
  C(LIST_INT, AmpouleItemId, _)                 \
  C(BOOL, IsTestData, _)                        \
  C(BOOL, IsShow, _)                            \
  C(INT, SortIndex, _)
// Name and Desc are the common stems of the _Kor, _Eng and _Jpn columns above and must keep
// matching them.
#define QM_DBC_GETTERS_FarmData(G) G(LOC3, Name) G(LOC3, Desc)

QM_DBC_DECLARE_TABLE(FarmData, INT, QM_DBC_COLUMNS_FarmData, QM_DBC_GETTERS_FarmData);

}  // namespace Quenmar::GameData

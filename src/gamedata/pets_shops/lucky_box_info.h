/*
 * Declares one wide, integer-keyed table from a column list that the source file expands again for
 * the definition. Its enum columns draw on the included enum headers, and its name and description
 * are held once per language, with a getter for each group.
 */
#pragma once
// Table LuckyBoxInfo: the lucky boxes: picture, texts, prices, free draws, ticket, sale and M-point
// settings.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/items/ref_shared_kinds.h"
#include "gamedata/pets_shops/lucky_box_enums.h"
#include "gamedata/world/world_neighbour_enums.h"

namespace Quenmar::GameData {

// LBBuyPriceType has gaps in its numbering: MPOINT is 5, DBADGE is 9 and REALCASH is 98. Its Max
// of 100 is therefore not a count of members, and a loop from 0 to Max would meet values without a
// name. The price and required-item columns come in two sets, with the suffixes _1 and _10, so a
// change to one set usually has a counterpart in the other. StartDate, EndDate, ResStartTime and
// ResEndTime are TEXT, with no date type given here.
#define QM_DBC_COLUMNS_LuckyBoxInfo(C)          \
  C(INT, LBId, _)                               \
  C(TEXT, LBIcon, _)                            \
  C(ENUM, LBIconAtlasType, Type_AtlasType)      \
  C(LOC, LBName_Kor, Kor)                       \
  C(LOC, LBName_Eng, Eng)                       \
  C(LOC, LBName_Jpn, Jpn)                       \
  C(LOC, LBDesc_Kor, Kor)                       \
  C(LOC, LBDesc_Eng, Eng)                       \
  C(LOC, LBDesc_Jpn, Jpn)                       \
  C(ENUM, LBBuyPriceType, Type_LBBuyPriceType)  \
  C(INT, LBBuyPriceValue_1, _)                  \
  C(INT, LBBuyPriceValue_10, _)                 \
  C(INT, LBFreeCnt, _)                          \
  C(INT, LBFreeCoolTime, _)                     \
  C(LIST_INT, LBReqItemId_1, _)                 \
  C(LIST_INT, LBReqItemIdValue_1, _)            \
  C(LIST_INT, LBReqItemId_10, _)                \
  C(LIST_INT, LBReqItemIdValue_10, _)           \
  C(INT, LBMustItemCnt, _)                      \
  C(INT, LBTicketItemId, _)                     \
  C(INT, LBTicketItemCnt, _)                    \
  C(ENUM, LBTicketAtlasType, Type_AtlasType)    \
  C(TEXT, LBTicketSmallIcon, _)                 \
  C(INT, LBItemCnt, _)                          \
  C(INT, SortIndex, _)                          \
  C(INT, SaleRate, _)                           \
  C(ENUM, IconTag, Ref_IconTagType)             \
  C(BOOL, IsTestData, _)                        \
  C(BOOL, IsShow, _)                            \
  C(BOOL, UseDate, _)                           \
  C(TEXT, StartDate, _)                         \
  C(TEXT, EndDate, _)                           \
  C(BOOL, ShowExchangeHelp, _)                  \
  C(BOOL, MPointUse, _)                         \
  C(LIST_INT, MPointGradeValue, _)              \
  C(INT, GetMPointValue_1, _)                   \
  C(INT, GetMPointValue, _)                     \
  C(INT, ReserveGroupId, _)                     \
  C(BOOL, IsBasicItem, _)                       \
  C(BOOL, UseReserve, _)                        \
  C(LIST_BOOL, ResWeekly, _)                    \
  C(TEXT, ResStartTime, _)                      \
  C(TEXT, ResEndTime, _)
// Each LOC3 getter takes the shared prefix of three columns: LBName covers LBName_Kor, LBName_Eng
// and LBName_Jpn. Renaming a column means keeping the prefix in step.
#define QM_DBC_GETTERS_LuckyBoxInfo(G) G(LOC3, LBName) G(LOC3, LBDesc)

QM_DBC_DECLARE_TABLE(LuckyBoxInfo, INT, QM_DBC_COLUMNS_LuckyBoxInfo, QM_DBC_GETTERS_LuckyBoxInfo);

}  // namespace Quenmar::GameData

/*
 * Describes a box row as seven random groups and one selectable set, each made of parallel lists
 * joined by position. Entry 2 of RanRew1ItemIdList belongs with entry 2 of RanRew1CntList and
 * RanRew1CntRateList, so an item added to one list needs its partners at the same place.
 * QmBoxRules reads a missing partner as 0.
 */
#pragma once
// Table BoxData: the random reward groups and the selectable rewards of box items.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/framework/dbc_enum.h"

namespace Quenmar::GameData {

// BoxType is stored as a plain INT and compared with the number of SELECT, so these values must
// stay in step with the table data: 2 is a select box, and any other number is treated as random.
#define QM_ENUM_Type_BoxItemType(X) \
  X(RANDOM, 1)                      \
  X(SELECT, 2)                      \
  X(Max, 3)

QM_DECLARE_ENUM(Type_BoxItemType, QM_ENUM_Type_BoxItemType)

#define QM_DBC_COLUMNS_BoxData(C)    \
  C(INT, BoxId, _)                   \
  C(INT, BoxType, _)                 \
  C(BOOL, IsPreview, _)              \
  C(LIST_INT, RanRew1ItemIdList, _)  \
  C(LIST_INT, RanRew1RateList, _)    \
  C(LIST_INT, RanRew1CntList, _)     \
  C(LIST_INT, RanRew1CntRateList, _) \
  C(LIST_INT, RanRew2ItemIdList, _)  \
  C(LIST_INT, RanRew2RateList, _)    \
  C(LIST_INT, RanRew2CntList, _)     \
  C(LIST_INT, RanRew2CntRateList, _) \
  C(LIST_INT, RanRew3ItemIdList, _)  \
  C(LIST_INT, RanRew3RateList, _)    \
  C(LIST_INT, RanRew3CntList, _)     \
  C(LIST_INT, RanRew3CntRateList, _) \
  C(LIST_INT, RanRew4ItemIdList, _)  \
  C(LIST_INT, RanRew4RateList, _)    \
  C(LIST_INT, RanRew4CntList, _)     \
  C(LIST_INT, RanRew4CntRateList, _) \
  C(LIST_INT, RanRew5ItemIdList, _)  \
  C(LIST_INT, RanRew5RateList, _)    \
  C(LIST_INT, RanRew5CntList, _)     \
  C(LIST_INT, RanRew5CntRateList, _) \
  C(LIST_INT, RanRew6ItemIdList, _)  \
  C(LIST_INT, RanRew6RateList, _)    \
  C(LIST_INT, RanRew6CntList, _)     \
  C(LIST_INT, RanRew6CntRateList, _) \
  C(LIST_INT, RanRew7ItemIdList, _)  \
  C(LIST_INT, RanRew7RateList, _)    \
  C(LIST_INT, RanRew7CntList, _)     \
  C(LIST_INT, RanRew7CntRateList, _) \
  C(INT, SelRewItemCnt, _)           \
  C(LIST_INT, SelRewItemIdList, _)   \
  C(LIST_INT, SelRewCntList, _)

QM_DBC_DECLARE_TABLE(BoxData, INT, QM_DBC_COLUMNS_BoxData, QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData

/*
 * Describes each table once, as a column list that both the declare macro here and the define
 * macro in the source file take, so a column is added or retyped in one place. UserExp of
 * LevelTable is INT64 while its other numbers are INT, so sums of experience need the wider type.
 */
#pragma once
// Tables LevelTable, RegularData and DefaultTodayMessage: the level curve, regular incomes and
// default today messages.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/framework/dbc_enum.h"

namespace Quenmar::GameData {

// Max is one past the last kind: a kind added after SEASONMONEY takes 3 and moves Max to 4.
#define QM_ENUM_Type_RegularType(X) \
  X(WEEKLYMONEY, 0)                 \
  X(MONTHLYMONEY, 1)                \
  X(SEASONMONEY, 2)                 \
  X(Max, 3)

QM_DECLARE_ENUM(Type_RegularType, QM_ENUM_Type_RegularType)

#define QM_DBC_COLUMNS_LevelTable(C) \
  C(INT, UserLevel, _)               \
  C(INT64, UserExp, _)               \
  C(INT, RewCashValue, _)            \
  C(INT, ActionPointMax, _)          \
  C(INT, RoomMax, _)                 \
  C(TEXT, TolloLvupFeed, _)          \
  C(BOOL, IsTestData, _)

QM_DBC_DECLARE_TABLE(LevelTable, INT, QM_DBC_COLUMNS_LevelTable, QM_DBC_NO_GETTERS);

// RegularType is a plain INT column, so its declaration does not hold it to the values 0 to 2 of
// Type_RegularType. GetItemId and GetItemValue are two separate lists, and nothing here makes
// their lengths equal.
#define QM_DBC_COLUMNS_RegularData(C) \
  C(INT, RegularIndex, _)             \
  C(INT, RegularType, _)              \
  C(INT, RegularDay, _)               \
  C(INT, GetGoldValue, _)             \
  C(INT, GetHeartValue, _)            \
  C(INT, GetPayCashValue, _)          \
  C(INT, GetFreeCashValue, _)         \
  C(LIST_INT, GetItemId, _)           \
  C(LIST_INT, GetItemValue, _)        \
  C(LOC, Desc_Kor, Kor)               \
  C(LOC, Desc_Eng, Eng)               \
  C(LOC, Desc_Jpn, Jpn)               \
  C(BOOL, IsTestData, _)
// Desc is the common stem of Desc_Kor, Desc_Eng and Desc_Jpn; keep it in step with those column
// names.
#define QM_DBC_GETTERS_RegularData(G) G(LOC3, Desc)

QM_DBC_DECLARE_TABLE(RegularData, INT, QM_DBC_COLUMNS_RegularData, QM_DBC_GETTERS_RegularData);

#define QM_DBC_COLUMNS_DefaultTodayMessage(C) \
  C(INT, Id, _)                               \
  C(LOC, Desc_Kor, Kor)                       \
  C(LOC, Desc_Eng, Eng)                       \
  C(LOC, Desc_Jpn, Jpn)                       \
  C(BOOL, IsTestData, _)
#define QM_DBC_GETTERS_DefaultTodayMessage(G) G(LOC3, Desc)

QM_DBC_DECLARE_TABLE(DefaultTodayMessage, INT, QM_DBC_COLUMNS_DefaultTodayMessage,
                     QM_DBC_GETTERS_DefaultTodayMessage);

}  // namespace Quenmar::GameData

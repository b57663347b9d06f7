/*
 * Describes two tables of the same column layout whose keys come from different enums,
 * Ref_PriceType and Ref_RewardType.
 */
#pragma once
// Tables PriceType and RewardType: the name and icons of every currency and reward kind.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/tables/ref_kinds.h"

namespace Quenmar::GameData {

#define QM_DBC_COLUMNS_PriceType(C) \
  C(INT, Value, _) \
  C(LOC, Name_Kor, Kor) \
  C(LOC, Name_Eng, Eng) \
  C(LOC, Name_Jpn, Jpn) \
  C(ENUM_PROP, AtlasType, Type_AtlasType) \
  C(TEXT, SmallIcon, _) \
  C(TEXT, MediumIcon, _) \
  C(TEXT, LargeIcon, _) \
  C(TEXT, XLargeIcon, _)
#define QM_DBC_GETTERS_PriceType(G) G(LOC3, Name)
QM_DBC_DECLARE_TABLE(PriceType, REF(Ref_PriceType), QM_DBC_COLUMNS_PriceType, QM_DBC_GETTERS_PriceType);

// The columns match those of PriceType, but the Value numbers do not carry over: GOLD is 0 in
// Ref_PriceType and 2 in Ref_RewardType, CASH is 1 there and 4 here. A key must go to the table of
// its own enum.
#define QM_DBC_COLUMNS_RewardType(C) \
  C(INT, Value, _) \
  C(LOC, Name_Kor, Kor) \
  C(LOC, Name_Eng, Eng) \
  C(LOC, Name_Jpn, Jpn) \
  C(ENUM_PROP, AtlasType, Type_AtlasType) \
  C(TEXT, SmallIcon, _) \
  C(TEXT, MediumIcon, _) \
  C(TEXT, LargeIcon, _) \
  C(TEXT, XLargeIcon, _)
#define QM_DBC_GETTERS_RewardType(G) G(LOC3, Name)
QM_DBC_DECLARE_TABLE(RewardType, REF(Ref_RewardType), QM_DBC_COLUMNS_RewardType, QM_DBC_GETTERS_RewardType);

}  // namespace Quenmar::GameData

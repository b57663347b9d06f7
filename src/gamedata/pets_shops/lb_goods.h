/*
 * Declares the goods table, whose rows carry both their own LBRewardId and the LBId of a box.
 */
#pragma once
// Table LBGoods: the goods that a lucky box can give.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/pets_shops/lucky_box_enums.h"

namespace Quenmar::GameData {

// LBItemGrade uses the enum that also keys LBCapsuleType, so a grade of 2 is SuperRareCapsule and
// matches the LBCapsuleType row whose Value is 2.
#define QM_DBC_COLUMNS_LBGoods(C)          \
  C(INT, LBRewardId, _)                    \
  C(INT, LBId, _)                          \
  C(INT, ItemId, _)                        \
  C(INT, ItemValue, _)                     \
  C(ENUM, LBItemGrade, Ref_LBCapsuleType)  \
  C(INT, LBItemRate, _)                    \
  C(INT, LBItemLimit, _)                   \
  C(LIST_INT, LBItemLimitTime, _)          \
  C(BOOL, LBMustItem, _)                   \
  C(INT, SortIndex, _)                     \
  C(BOOL, IsTestData, _)

QM_DBC_DECLARE_TABLE(LBGoods, INT, QM_DBC_COLUMNS_LBGoods, QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData

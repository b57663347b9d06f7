/*
 * Declares the promotion table from one column list, which the source file uses again to define
 * it.
 */
#pragma once
// Table CashPromotion: cash promotions.

#include "gamedata/framework/dbc_declare.h"

namespace Quenmar::GameData {

// CashPromotionType is a plain INT, and the header that holds Type_cashPromotionType is not
// included here, so code that compares the two has to include it itself. UserLevel stands beside
// UserLevelMin and UserLevelMax as a column of its own.
#define QM_DBC_COLUMNS_CashPromotion(C)   \
  C(INT, CashPromotionId, _)              \
  C(TEXT, CashPromotionResName, _)        \
  C(TEXT, CashPromotionBannerResName, _)  \
  C(INT, ShowType, _)                     \
  C(INT, CashPromotionType, _)            \
  C(INT, ItemId, _)                       \
  C(TEXT, PriceDescAos, _)                \
  C(TEXT, PriceDescIos, _)                \
  C(INT, ExpireTime, _)                   \
  C(INT, ShowRate, _)                     \
  C(INT, UserLevel, _)                    \
  C(INT, UserLevelMin, _)                 \
  C(INT, UserLevelMax, _)                 \
  C(INT, UserType, _)                     \
  C(INT, UserTypeValue, _)                \
  C(INT, BuyCnt, _)                       \
  C(INT, SortIndex, _)                    \
  C(BOOL, IsTestData, _)                  \
  C(BOOL, IsShow, _)

QM_DBC_DECLARE_TABLE(CashPromotion, INT, QM_DBC_COLUMNS_CashPromotion, QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData

/*
 * Declares the two tables that QmReformRules and QmExchangeRules read. A list column is read in
 * code under its name with Array added, as RewItemId is through RewItemIdArray. Ref_PriceType, the
 * type of both price kind columns, comes in through ref_shared_kinds.h.
 */
#pragma once
// Tables ReformItemData and ExchangeItemData: reformed items by level, and what the exchange
// machine and the guild donation office take in.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/items/ref_shared_kinds.h"

namespace Quenmar::GameData {

// NextReformRow compares OpenValue with the guild level and takes the first row that fits, so
// where an ItemId has several rows their order matters. DecoPoint is the row's total and not a
// gain; DecoPointGain subtracts the level below.
#define QM_DBC_COLUMNS_ReformItemData(C) \
  C(INT, ItemId, _)                      \
  C(INT, OriginalId, _)                  \
  C(TEXT, ItemName, _)                   \
  C(INT, ReformGrade, _)                 \
  C(INT, CraftType, _)                   \
  C(INT, OpenDataId, _)                  \
  C(INT, OpenValue, _)                   \
  C(INT, NextLevel, _)                   \
  C(LIST_INT, ReqItemId, _)              \
  C(LIST_INT, ReqItemValue, _)           \
  C(ENUM, PriceType, Ref_PriceType)      \
  C(INT, PriceValue, _)                  \
  C(INT, DecoPoint, _)                   \
  C(BOOL, IsSell, _)                     \
  C(BOOL, IsTrade, _)

QM_DBC_DECLARE_TABLE(ReformItemData, INT, QM_DBC_COLUMNS_ReformItemData, QM_DBC_NO_GETTERS);

// RewItemId and RewItemValue pair by index, with id 0 for an empty slot; a count list shorter than
// the ids is logged by HasReward when it gets that far. ExchangeType is a plain INT, and ShownAt
// gives meaning to 0 and 1 only.
#define QM_DBC_COLUMNS_ExchangeItemData(C)  \
  C(INT, ItemId, _)                         \
  C(INT, ExchangeType, _)                   \
  C(ENUM, ExchangePriceType, Ref_PriceType) \
  C(INT, ExchangePriceValue, _)             \
  C(LIST_INT, RewItemId, _)                 \
  C(LIST_INT, RewItemValue, _)              \
  C(INT, RareItemCnt, _)                    \
  C(LIST_INT, RareItemId, _)                \
  C(LIST_INT, RareItemValue, _)             \
  C(LIST_INT, RareItemRate, _)              \
  C(INT, RareItemRateMax, _)                \
  C(LIST_BOOL, RareItemUIShow, _)           \
  C(BOOL, IsTestData, _)                    \
  C(BOOL, IsShow, _)

QM_DBC_DECLARE_TABLE(ExchangeItemData, INT, QM_DBC_COLUMNS_ExchangeItemData, QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData

/*
 * Each table is written once as a column list that takes a macro as its argument. The declaration
 * here and the definition in the source file both receive that list, so a column is added or moved
 * in one place. Getters over language columns stand in a second list.
 */
#pragma once
// Tables InventoryExpandData, DressroomExpandData and AvatarInventoryExpandData: the steps by
// which the inventory, the dress room and the avatar slots grow.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/items/ref_shared_kinds.h"

namespace Quenmar::GameData {

// Each entry gives a column's kind, its name and one argument: the enum type for ENUM, the
// language for LOC, and _ where the kind needs none.
#define QM_DBC_COLUMNS_InventoryExpandData(C) \
  C(INT, InvenId, _)                          \
  C(INT, MaxCnt, _)                           \
  C(INT, AddCnt, _)                           \
  C(ENUM, BuyPriceType, Ref_PriceType)        \
  C(INT, BuyPriceValue, _)                    \
  C(LOC, BuyLabel_Kor, Kor)                   \
  C(LOC, BuyLabel_Eng, Eng)                   \
  C(BOOL, IsTestData, _)
// BuyLabel is the stem shared by BuyLabel_Kor and BuyLabel_Eng; LOC2 matches those two languages.
#define QM_DBC_GETTERS_InventoryExpandData(G) G(LOC2, BuyLabel)

QM_DBC_DECLARE_TABLE(InventoryExpandData, INT, QM_DBC_COLUMNS_InventoryExpandData,
                     QM_DBC_GETTERS_InventoryExpandData);

#define QM_DBC_COLUMNS_DressroomExpandData(C) \
  C(INT, DressroomId, _)                      \
  C(INT, MaxCnt, _)                           \
  C(INT, AddCnt, _)                           \
  C(ENUM, BuyPriceType, Ref_PriceType)        \
  C(INT, BuyPriceValue, _)                    \
  C(LOC, BuyLabel_Kor, Kor)                   \
  C(LOC, BuyLabel_Eng, Eng)                   \
  C(BOOL, IsTestData, _)
#define QM_DBC_GETTERS_DressroomExpandData(G) G(LOC2, BuyLabel)

QM_DBC_DECLARE_TABLE(DressroomExpandData, INT, QM_DBC_COLUMNS_DressroomExpandData,
                     QM_DBC_GETTERS_DressroomExpandData);

// Unlike the other two tables, this one has no AddCnt, so a row gives MaxCnt without a step size.
#define QM_DBC_COLUMNS_AvatarInventoryExpandData(C) \
  C(INT, AvatarId, _)                               \
  C(INT, MaxCnt, _)                                 \
  C(ENUM, BuyPriceType, Ref_PriceType)              \
  C(INT, BuyPriceValue, _)                          \
  C(TEXT, SlotDefaultName, _)                       \
  C(BOOL, IsTestData, _)                            \
  C(BOOL, IsShow, _)

// SlotDefaultName is plain TEXT with no language columns, hence no getter list.
QM_DBC_DECLARE_TABLE(AvatarInventoryExpandData, INT, QM_DBC_COLUMNS_AvatarInventoryExpandData,
                     QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData

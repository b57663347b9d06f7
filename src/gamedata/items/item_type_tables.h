/*
 * Declares the grade enum and three small tables from macro lists that the source file expands
 * again for the definitions. Two of them feed indexes: QmItemUpgradeChain reads GroupItemData to
 * find the next grade of an item, and QmShareGroups gathers LimitShareGroup rows by LsgId.
 */
#pragma once
// Tables ItemType, GroupItemData and LimitShareGroup: item kinds with their order, the grades of
// an item group, and the items that share one possession limit.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/framework/dbc_enum.h"
#include "gamedata/items/ref_item_kinds.h"

namespace Quenmar::GameData {

#define QM_ENUM_Type_ItemGradeType(X) \
  X(NONE, 0)                          \
  X(E, 1)                             \
  X(D, 2)                             \
  X(C, 3)                             \
  X(B, 4)                             \
  X(A, 5)                             \
  X(S, 6)                             \
  X(SS, 7)                            \
  X(Max, 8)

QM_DECLARE_ENUM(Type_ItemGradeType, QM_ENUM_Type_ItemGradeType)

#define QM_DBC_COLUMNS_ItemType(C) \
  C(INT, Value, _)                 \
  C(LOC, Name_Kor, Kor)            \
  C(LOC, Name_Eng, Eng)            \
  C(LOC, Name_Jpn, Jpn)            \
  C(TEXT, MediumIcon, _)           \
  C(INT, SortIndex, _)
#define QM_DBC_GETTERS_ItemType(G) G(LOC3, Name)

QM_DBC_DECLARE_TABLE(ItemType, REF(Ref_ItemType), QM_DBC_COLUMNS_ItemType, QM_DBC_GETTERS_ItemType);

// Rows with the same ItemGroupId form one upgrade chain. The next item is looked up at exactly
// Grade + 1, so with grades 1, 2 and 4 the chain stops at 2.
#define QM_DBC_COLUMNS_GroupItemData(C) \
  C(INT, ItemGroupId, _)                \
  C(INT, ItemId, _)                     \
  C(INT, Grade, _)                      \
  C(BOOL, IsTestData, _)

QM_DBC_DECLARE_TABLE(GroupItemData, INT, QM_DBC_COLUMNS_GroupItemData, QM_DBC_NO_GETTERS);

// LsgIndex is the row's own key, while LsgId names the group and repeats across its members.
// LsgLimitCnt is a weight per item: with 3, one unit uses up three of the shared limit.
#define QM_DBC_COLUMNS_LimitShareGroup(C) \
  C(INT, LsgIndex, _)                     \
  C(INT, LsgId, _)                        \
  C(INT, LsgItemId, _)                    \
  C(INT, LsgLimitCnt, _)                  \
  C(LOC, TooltipDesc_Kor, Kor)            \
  C(LOC, TooltipDesc_Eng, Eng)            \
  C(LOC, TooltipDesc_Jpn, Jpn)            \
  C(BOOL, IsShow, _)                      \
  C(BOOL, IsTestData, _)
#define QM_DBC_GETTERS_LimitShareGroup(G) G(LOC3, TooltipDesc)

QM_DBC_DECLARE_TABLE(LimitShareGroup, INT, QM_DBC_COLUMNS_LimitShareGroup,
                     QM_DBC_GETTERS_LimitShareGroup);

}  // namespace Quenmar::GameData

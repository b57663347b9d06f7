/*
 * Declares the crafting tables from column lists that the source file expands again.
 * QmCraftingRules reads recipes and animation rows through the accessors: a scalar column is
 * called as a function, such as CraftMax(), while a list column is read as a member with Array
 * added, such as ReqItemIdArray. Renaming a column therefore also means changing the code that
 * uses it.
 */
#pragma once
// Tables CraftingData, CraftingAnimData and CraftType: recipes, crafting animations and the
// balloon icons of the crafting kinds.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/items/ref_item_kinds.h"
#include "gamedata/items/ref_shared_kinds.h"

namespace Quenmar::GameData {

// Several lists are parallel and matched by position: ReqItemId with ReqItemValue, GetItemId with
// GetItemValue, UserExpLevel with UserExpLimit. If an amount list is shorter than its id list,
// MakesByMaterials returns 0. UserExpLevel has to ascend, because MakeExp stops at the first level
// above the player's.
#define QM_DBC_COLUMNS_CraftingData(C)   \
  C(INT, CraftId, _)                     \
  C(INT, CraftObjItemId, _)              \
  C(INT, CraftObjGroupId, _)             \
  C(ENUM, CraftType, Ref_CraftType)      \
  C(TEXT, IconId, _)                     \
  C(ENUM, AtlasType, Type_AtlasType)     \
  C(LOC, Name_Kor, Kor)                  \
  C(LOC, Name_Eng, Eng)                  \
  C(LOC, Name_Jpn, Jpn)                  \
  C(LOC, Desc_Kor, Kor)                  \
  C(LOC, Desc_Eng, Eng)                  \
  C(LOC, Desc_Jpn, Jpn)                  \
  C(INT, CraftCount, _)                  \
  C(LIST_INT, OpenDataId, _)             \
  C(LIST_INT, OpenValue, _)              \
  C(LIST_INT, ReqItemId, _)              \
  C(LIST_INT, ReqItemValue, _)           \
  C(LIST_INT, UserExpLevel, _)           \
  C(LIST_INT, UserExpLimit, _)           \
  C(INT, UserExp, _)                     \
  C(BOOL, DoRefrom, _)                   \
  C(LIST_INT, GetItemId, _)              \
  C(LIST_INT, GetItemValue, _)           \
  C(INT, RareItemCnt, _)                 \
  C(LIST_INT, RareItemId, _)             \
  C(LIST_INT, RareItemValue, _)          \
  C(LIST_INT, RareItemRate, _)           \
  C(LIST_BOOL, RareItemUIShow, _)        \
  C(INT, RareItemRateMax, _)             \
  C(ENUM, CraftPriceType, Ref_PriceType) \
  C(INT, CraftPriceValue, _)             \
  C(INT, CraftMax, _)                    \
  C(INT, MultiStart, _)                  \
  C(INT, MultiValue, _)                  \
  C(TEXT, AnimName, _)                   \
  C(TEXT, AnimAttachedSkin, _)           \
  C(LIST_TEXT, TouchAnimNames, _)        \
  C(INT, AnimTime, _)                    \
  C(BOOL, ShowItemInfoShotcut, _)        \
  C(BOOL, IsTestData, _)                 \
  C(BOOL, IsShow, _)                     \
  C(BOOL, IsReform, _)                   \
  C(INT, SortIndex, _)                   \
  C(TEXT, StartDate, _)                  \
  C(TEXT, EndDate, _)
#define QM_DBC_GETTERS_CraftingData(G) G(LOC3, Name) G(LOC3, Desc)

QM_DBC_DECLARE_TABLE(CraftingData, INT, QM_DBC_COLUMNS_CraftingData, QM_DBC_GETTERS_CraftingData);

// ResolveAnimation falls back to such a row when the recipe's own AnimName or AnimAttachedSkin is
// empty, which is why those columns repeat the recipe's names and types.
#define QM_DBC_COLUMNS_CraftingAnimData(C) \
  C(INT, ItemId, _)                        \
  C(TEXT, AnimName, _)                     \
  C(TEXT, AnimAttachedSkin, _)             \
  C(LIST_TEXT, TouchAnimNames, _)          \
  C(TEXT, NpcCheerAnimName, _)             \
  C(BOOL, IsTestData, _)

QM_DBC_DECLARE_TABLE(CraftingAnimData, INT, QM_DBC_COLUMNS_CraftingAnimData, QM_DBC_NO_GETTERS);

// Name is a single TEXT column without language variants, so the table needs no getters.
#define QM_DBC_COLUMNS_CraftType(C) \
  C(INT, Value, _)                  \
  C(TEXT, Name, _)                  \
  C(TEXT, BalloonIconName, _)

// Its key type, Ref_CraftType, is also the type of the CraftType column in CraftingData, so a
// recipe's kind can be used to look up its row.
QM_DBC_DECLARE_TABLE(CraftType, REF(Ref_CraftType), QM_DBC_COLUMNS_CraftType, QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData

/*
 * Describes the guide-book rows as column lists that the framework macros turn into table classes.
 * QmBookRules reads them: StartDate and EndDate stay text until it parses them, and BookType is a
 * plain number of which it singles out 0, the NPC page. The names and descriptions have one column
 * per language, with one LOC3 getter for each set of three.
 */
#pragma once
// Tables BookData and BookCollection: the pages of the guide book and the items of its
// collection pages.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/framework/dbc_enum.h"
#include "gamedata/items/ref_shared_kinds.h"

namespace Quenmar::GameData {

// Members start at 1, so 0 in a row is no collection type. Max is one past the last member and has
// to move when one is added.
#define QM_ENUM_Type_CollectionType(X) \
  X(CT_CRAFTING, 1)                    \
  X(CT_FARMING, 2)                     \
  X(CT_CASH, 3)                        \
  X(CT_SPECIAL, 4)                     \
  X(Max, 5)

QM_DECLARE_ENUM(Type_CollectionType, QM_ENUM_Type_CollectionType)

#define QM_DBC_COLUMNS_BookData(C)             \
  C(INT, BookId, _)                            \
  C(INT, BookType, _)                          \
  C(INT, NpcId, _)                             \
  C(ENUM, CollectionType, Type_CollectionType) \
  C(INT, CollectionItemId, _)                  \
  C(LOC, CollectionName_Kor, Kor)              \
  C(LOC, CollectionName_Eng, Eng)              \
  C(LOC, CollectionName_Jpn, Jpn)              \
  C(LOC, CollectionDesc_Kor, Kor)              \
  C(LOC, CollectionDesc_Eng, Eng)              \
  C(LOC, CollectionDesc_Jpn, Jpn)              \
  C(TEXT, StartDate, _)                        \
  C(TEXT, EndDate, _)                          \
  C(LIST_INT, AchieveIds, _)                   \
  C(ENUM, IconTag, Ref_IconTagType)            \
  C(INT, SortIndex, _)                         \
  C(BOOL, IsTestData, _)                       \
  C(BOOL, IsShow, _)                           \
  C(TEXT, RegDate, _)
#define QM_DBC_GETTERS_BookData(G) G(LOC3, CollectionName) G(LOC3, CollectionDesc)

QM_DBC_DECLARE_TABLE(BookData, INT, QM_DBC_COLUMNS_BookData, QM_DBC_GETTERS_BookData);

// SortIndex need not be unique, as SortCollections settles ties by ReqItemId.
#define QM_DBC_COLUMNS_BookCollection(C) \
  C(INT, BookCollectionId, _)            \
  C(INT, BookId, _)                      \
  C(INT, ReqItemId, _)                   \
  C(INT, SortIndex, _)                   \
  C(BOOL, IsTestData, _)                 \
  C(BOOL, IsShow, _)

QM_DBC_DECLARE_TABLE(BookCollection, INT, QM_DBC_COLUMNS_BookCollection, QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData

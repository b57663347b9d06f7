/*
 * Describes a field row by a column list and a getter list, which the declaration at the end
 * combines into the table's row type. Of these columns, field_rules uses FieldType, isFirstSquare
 * and FieldId to find the first square of a kind. The enum column is read there as a plain member,
 * FieldType, whereas the BOOL and INT columns are called as methods.
 */
#pragma once
// Table FieldList: the fields: homes, plazas, rooms and guild squares, with prices and upgrades.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/world/world_enums.h"
#include "gamedata/world/world_neighbour_enums.h"

namespace Quenmar::GameData {

// The third argument of an entry carries what its kind needs: the enum type for ENUM and
// LIST_ENUM, the language for LOC, and _ where nothing applies. Column names become member names
// as spelled, so the mixed case of isFirstSquare or Upgrademat1ItemCntList has to be repeated
// exactly wherever they are used. The buying price exists both as a single type and value and as a
// pair of lists, so code that reads one form does not see the other. If several rows of one
// FieldType set isFirstSquare, table order decides which one QmFirstSquareFieldId returns.
#define QM_DBC_COLUMNS_FieldList(C)                  \
  C(INT, FieldId, _)                                 \
  C(LOC, Name_Kor, Kor)                              \
  C(LOC, Desc_Kor, Kor)                              \
  C(LOC, Name_Eng, Eng)                              \
  C(LOC, Name_Jpn, Jpn)                              \
  C(LOC, Desc_Eng, Eng)                              \
  C(LOC, Desc_Jpn, Jpn)                              \
  C(TEXT, FieldIcon, _)                              \
  C(TEXT, FieldMinimapIcon, _)                       \
  C(ENUM, FieldAtlasType, Type_AtlasType)            \
  C(TEXT, FieldPrefabName, _)                        \
  C(ENUM, BuyPriceType, Ref_PriceType)               \
  C(INT, BuyPriceValue, _)                           \
  C(LIST_ENUM, BuyPriceTypeList, Ref_PriceType)      \
  C(LIST_INT, BuyPriceValueList, _)                  \
  C(INT, LimitCnt, _)                                \
  C(LIST_ENUM, OpenType, Ref_OpenType)               \
  C(LIST_INT, OpenValue, _)                          \
  C(INT, MaxLv, _)                                   \
  C(LIST_INT, MaxDecoPointEachLevelList, _)          \
  C(LIST_INT, UpgradeMat1ItemIdList, _)              \
  C(LIST_INT, Upgrademat1ItemCntList, _)             \
  C(LIST_INT, UpgradeMat2ItemIdList, _)              \
  C(LIST_INT, Upgrademat2ItemCntList, _)             \
  C(LIST_ENUM, UpgradePriceTypeList, Ref_PriceType)  \
  C(LIST_INT, UpgradePriceValue, _)                  \
  C(TEXT, AnimName, _)                               \
  C(TEXT, AnimAttachedSkin, _)                       \
  C(INT, AnimTime, _)                                \
  C(INT, StartX, _)                                  \
  C(INT, StartY, _)                                  \
  C(INT, EndX, _)                                    \
  C(INT, EndY, _)                                    \
  C(INT, XminusY_Min, _)                             \
  C(INT, XminusY_Max, _)                             \
  C(BOOL, SaveToServer, _)                           \
  C(ENUM, FieldType, Type_FieldType)                 \
  C(INT, ReqUserLv, _)                               \
  C(LIST_INT, ReqDovrelObjectIdList, _)              \
  C(LIST_INT, ReqDovrelObjectCntList, _)             \
  C(BOOL, isFirstSquare, _)                          \
  C(LIST_TEXT, AssetBundleName, _)                   \
  C(TEXT, BGMPrefabName, _)                          \
  C(INT, SortIndex, _)                               \
  C(BOOL, isShow, _)                                 \
  C(BOOL, IsTestData, _)
// These stems stand for the localized columns, whose entries above are not grouped by language;
// both stems need their _Kor, _Eng and _Jpn columns.
#define QM_DBC_GETTERS_FieldList(G) G(LOC3, Name) G(LOC3, Desc)

// The key type INT belongs to FieldId, the key column chosen in the definition.
QM_DBC_DECLARE_TABLE(FieldList, INT, QM_DBC_COLUMNS_FieldList, QM_DBC_GETTERS_FieldList);

}  // namespace Quenmar::GameData

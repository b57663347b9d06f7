/*
 * Declares the colour tables, all with integer keys, from column lists that the source file
 * expands a second time. The body, eye and hair presets share one layout and differ only in the
 * name of their key column. Each preset row carries its own RGBA channels and also a ColorId, the
 * name of the key column in ColorListData. FlatColorData stands apart, with enum columns
 * describing a kind of item and its placement.
 */
#pragma once
// Tables ColorListData, CharBodyColorSet, CharEyeColorSet, CharHairColorSet and FlatColorData:
// the dye colour catalogue, the console's colour presets and the room editor's flat colours.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/framework/dbc_enum.h"
#include "gamedata/items/item_enums.h"
#include "gamedata/items/ref_item_kinds.h"
#include "gamedata/items/ref_shared_kinds.h"

namespace Quenmar::GameData {

// The numbering jumps from 1 to 100, so Max (103) is an upper bound and not the number of entries,
// which is five. A loop from 0 to Max would pass through 98 numbers that have no name.
#define QM_ENUM_Type_FlatColorType(X) \
  X(FCSYSTEM, 0)                      \
  X(FCOBJECT, 1)                      \
  X(FCSYSTEMDEFAULT, 100)             \
  X(FCOBJECTDEFAULT, 101)             \
  X(FCFIELDTILE, 102)                 \
  X(Max, 103)

QM_DECLARE_ENUM(Type_FlatColorType, QM_ENUM_Type_FlatColorType)

#define QM_ENUM_Type_FlatColorSystemType(X) \
  X(CANPUT, 0)                              \
  X(CANNOTPUT, 1)                           \
  X(Max, 2)

QM_DECLARE_ENUM(Type_FlatColorSystemType, QM_ENUM_Type_FlatColorSystemType)

#define QM_DBC_COLUMNS_CharBodyColorSet(C) \
  C(INT, BodyColorID, _)                   \
  C(LOC, ColorName_Kor, Kor)               \
  C(LOC, ColorName_Eng, Eng)               \
  C(LOC, ColorName_Jpn, Jpn)               \
  C(INT, ColorId, _)                       \
  C(ENUM, IconTagType, Ref_IconTagType)    \
  C(INT, SortIndex, _)                     \
  C(INT, ColorR, _)                        \
  C(INT, ColorG, _)                        \
  C(INT, ColorB, _)                        \
  C(INT, ColorA, _)                        \
  C(BOOL, IsTestData, _)
#define QM_DBC_GETTERS_CharBodyColorSet(G) G(LOC3, ColorName)

QM_DBC_DECLARE_TABLE(CharBodyColorSet, INT, QM_DBC_COLUMNS_CharBodyColorSet,
                     QM_DBC_GETTERS_CharBodyColorSet);

// Same layout as CharBodyColorSet, apart from the key EyeColorID. The three preset tables are
// separate types, so a column meant for all of them has to be added to each list.
#define QM_DBC_COLUMNS_CharEyeColorSet(C) \
  C(INT, EyeColorID, _)                   \
  C(LOC, ColorName_Kor, Kor)              \
  C(LOC, ColorName_Eng, Eng)              \
  C(LOC, ColorName_Jpn, Jpn)              \
  C(INT, ColorId, _)                      \
  C(ENUM, IconTagType, Ref_IconTagType)   \
  C(INT, SortIndex, _)                    \
  C(INT, ColorR, _)                       \
  C(INT, ColorG, _)                       \
  C(INT, ColorB, _)                       \
  C(INT, ColorA, _)                       \
  C(BOOL, IsTestData, _)
// Expects ColorName_Kor, ColorName_Eng and ColorName_Jpn in the column list above; renaming one of
// them alone would break the shared prefix.
#define QM_DBC_GETTERS_CharEyeColorSet(G) G(LOC3, ColorName)

QM_DBC_DECLARE_TABLE(CharEyeColorSet, INT, QM_DBC_COLUMNS_CharEyeColorSet,
                     QM_DBC_GETTERS_CharEyeColorSet);

// HairColorID identifies the preset row, while ColorId is an ordinary column, so the two numbers
// must not be swapped in a lookup.
#define QM_DBC_COLUMNS_CharHairColorSet(C) \
  C(INT, HairColorID, _)                   \
  C(LOC, ColorName_Kor, Kor)               \
  C(LOC, ColorName_Eng, Eng)               \
  C(LOC, ColorName_Jpn, Jpn)               \
  C(INT, ColorId, _)                       \
  C(ENUM, IconTagType, Ref_IconTagType)    \
  C(INT, SortIndex, _)                     \
  C(INT, ColorR, _)                        \
  C(INT, ColorG, _)                        \
  C(INT, ColorB, _)                        \
  C(INT, ColorA, _)                        \
  C(BOOL, IsTestData, _)
#define QM_DBC_GETTERS_CharHairColorSet(G) G(LOC3, ColorName)

QM_DBC_DECLARE_TABLE(CharHairColorSet, INT, QM_DBC_COLUMNS_CharHairColorSet,
                     QM_DBC_GETTERS_CharHairColorSet);

// The custom colours and the lens colours are each spread over four lists, one per channel, with a
// count column beside them. One colour is put together from the same position in its R, G, B and A
// lists, so the four have to be kept at equal length. ColorR to ColorA hold a single colour
// outside these lists.
#define QM_DBC_COLUMNS_ColorListData(C) \
  C(INT, ColorId, _)                    \
  C(LOC, Name_Kor, Kor)                 \
  C(BOOL, IsTestData, _)                \
  C(LOC, Name_Eng, Eng)                 \
  C(LOC, Name_Jpn, Jpn)                 \
  C(INT, CustomColorId, _)              \
  C(INT, ColorR, _)                     \
  C(INT, ColorG, _)                     \
  C(INT, ColorB, _)                     \
  C(INT, ColorA, _)                     \
  C(INT, CustomColorsCnt, _)            \
  C(LIST_INT, CustomColorsRList, _)     \
  C(LIST_INT, CustomColorsGList, _)     \
  C(LIST_INT, CustomColorsBList, _)     \
  C(LIST_INT, CustomColorsAList, _)     \
  C(INT, LensCustomColorsCnt, _)        \
  C(LIST_INT, LensCustomColorsRList, _) \
  C(LIST_INT, LensCustomColorsGList, _) \
  C(LIST_INT, LensCustomColorsBList, _) \
  C(LIST_INT, LensCustomColorsAList, _)
// The three Name columns are not adjacent, as IsTestData stands between the Korean and the English
// one; the getter refers to them by their prefix.
#define QM_DBC_GETTERS_ColorListData(G) G(LOC3, Name)

QM_DBC_DECLARE_TABLE(ColorListData, INT, QM_DBC_COLUMNS_ColorListData,
                     QM_DBC_GETTERS_ColorListData);

// The fc_ prefix is part of the column names, and so of the key fc_Id passed to the define macro;
// IsTestData goes without it. Face and outline colours are stored as four INT channels each, not
// as a packed value or a ColorId.
#define QM_DBC_COLUMNS_FlatColorData(C)             \
  C(INT, fc_Id, _)                                  \
  C(ENUM, fc_Type, Type_FlatColorType)              \
  C(ENUM, fc_SystemType, Type_FlatColorSystemType)  \
  C(ENUM, fc_ItemType, Ref_ItemType)                \
  C(ENUM, fc_PlaceType, Type_ItemPlaceType)         \
  C(ENUM, fc_MakeType, Type_MakeType)               \
  C(ENUM, fc_PlaceLocate, Type_ItemPlaceLocateType) \
  C(ENUM, fc_FloorType, Type_ItemFloorType)         \
  C(ENUM, fc_WallType, Type_ItemWallType)           \
  C(INT, fc_FaceColorR, _)                          \
  C(INT, fc_FaceColorG, _)                          \
  C(INT, fc_FaceColorB, _)                          \
  C(INT, fc_FaceColorA, _)                          \
  C(INT, fc_OutlineColorR, _)                       \
  C(INT, fc_OutlineColorG, _)                       \
  C(INT, fc_OutlineColorB, _)                       \
  C(INT, fc_OutlineColorA, _)                       \
  C(BOOL, IsTestData, _)

// The rows hold numbers, enums and a flag but no text, so no language getters are requested.
QM_DBC_DECLARE_TABLE(FlatColorData, INT, QM_DBC_COLUMNS_FlatColorData, QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData

/*
 * Declares the character tables and the enums they need by passing value and column lists to the
 * shared macros. The lists are expanded again in the source file, so a column is added or renamed
 * in one place. CharPartData has a plain integer key, while the other three tables are looked up
 * by a Ref_ enum; of those enums only Ref_CharChangeData is spelled out here.
 */
#pragma once
// Tables CharData, CharPartData, CharChangeData and AccPartType: body types with their default
// look, the avatar's non-item parts, the prices of appearance changes and accessory positions.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/framework/dbc_enum.h"
#include "gamedata/items/item_enums.h"
#include "gamedata/items/ref_item_kinds.h"
#include "gamedata/items/ref_shared_kinds.h"

namespace Quenmar::GameData {

// Values run from 0 without a gap, so Max (7) is also the number of part types. Keep it last and
// one above the highest value when adding a type.
#define QM_ENUM_Type_CharPartType(X) \
  X(EYECOLOR, 0)                     \
  X(HAIRSKIN, 1)                     \
  X(HAIRCOLOR, 2)                    \
  X(CLOTHESSKIN, 3)                  \
  X(BODYCOLOR, 4)                    \
  X(FACESKIN, 5)                     \
  X(BODYTYPE, 6)                     \
  X(Max, 7)

QM_DECLARE_ENUM(Type_CharPartType, QM_ENUM_Type_CharPartType)

#define QM_ENUM_Type_CharChangeSetType(X) \
  X(CREATECHAR, 0)                        \
  X(CHANGECHAR, 1)                        \
  X(CHANGENICKNAME, 2)                    \
  X(Max, 3)

QM_DECLARE_ENUM(Type_CharChangeSetType, QM_ENUM_Type_CharChangeSetType)

#define QM_ENUM_Ref_CharChangeData(X) \
  X(CREATEUSER, 0)                    \
  X(DRESSROOM, 1)                     \
  X(CHANGENICKNAME, 2)                \
  X(Max, 3)

QM_DECLARE_ENUM(Ref_CharChangeData, QM_ENUM_Ref_CharChangeData)

#define QM_DBC_COLUMNS_CharData(C)  \
  C(INT, CharId, _)                 \
  C(TEXT, ENUMName, _)              \
  C(TEXT, ResName, _)               \
  C(LOC, BodyTypeName_Kor, Kor)     \
  C(LOC, BodyTypeName_Eng, Eng)     \
  C(LOC, BodyTypeName_Jpn, Jpn)     \
  C(INT, DefaultHairSkinPartId, _)  \
  C(INT, DefaultHairColorPartId, _) \
  C(INT, DefaultBodyColorPartId, _) \
  C(INT, DefaultFaceSkinPartId, _)  \
  C(INT, DefaultEyeColorPartId, _)  \
  C(INT, DefaultClothSkinPartId, _) \
  C(INT, CharGender, _)             \
  C(INT, SortIndex, _)              \
  C(BOOL, IsTestData, _)
#define QM_DBC_GETTERS_CharData(G) G(LOC3, BodyTypeName)

QM_DBC_DECLARE_TABLE(CharData, REF(Ref_CharData), QM_DBC_COLUMNS_CharData, QM_DBC_GETTERS_CharData);

// CharPartType tells which kind of part a row describes, and one column set serves all the kinds.
// The default skins for hair, clothes and face are TEXT while the default colours are integer ids,
// so the two are read as different types. For cloth colours A and B a Type_ColorKindType column
// stands beside the id, and the pair has to be read together.
#define QM_DBC_COLUMNS_CharPartData(C)                            \
  C(INT, CharPartId, _)                                           \
  C(ENUM, CharPartType, Type_CharPartType)                        \
  C(LOC, Name_Kor, Kor)                                           \
  C(LOC, Name_Eng, Eng)                                           \
  C(LOC, Name_Jpn, Jpn)                                           \
  C(TEXT, IconId, _)                                              \
  C(TEXT, IconId_ColorA, _)                                       \
  C(TEXT, IconId_ColorB, _)                                       \
  C(ENUM, ReqBodyType, Ref_CharData)                              \
  C(INT, DefaultCharId, _)                                        \
  C(INT, DefaultEyeColorId, _)                                    \
  C(TEXT, DefaultHairSkin, _)                                     \
  C(INT, DefaultHairColorId, _)                                   \
  C(TEXT, DefaultClothSkin, _)                                    \
  C(ENUM, DefaultClothSkinColorAMeterialType, Type_ColorKindType) \
  C(INT, DefaultClothSkinColorAId, _)                             \
  C(ENUM, DefaultClothSkinColorBMeterialType, Type_ColorKindType) \
  C(INT, DefaultClothSkinColorBId, _)                             \
  C(INT, DefaultBodyColorId, _)                                   \
  C(TEXT, DefaultFaceSkin, _)                                     \
  C(ENUM, IconTagType, Ref_IconTagType)                           \
  C(BOOL, IsCreate, _)                                            \
  C(BOOL, IsDressroom, _)                                         \
  C(INT, SortIndex, _)                                            \
  C(BOOL, IsTestData, _)
// Only Name comes in three languages here; the icon columns are plain TEXT and have no language
// variants.
#define QM_DBC_GETTERS_CharPartData(G) G(LOC3, Name)

// The integer key matches the INT type of the Default...PartId columns in CharData, such as
// DefaultHairSkinPartId.
QM_DBC_DECLARE_TABLE(CharPartData, INT, QM_DBC_COLUMNS_CharPartData, QM_DBC_GETTERS_CharPartData);

// ChangeSetType is an INT column although an enum named Type_CharChangeSetType exists; the table's
// key type is Ref_CharChangeData. The two enums share the numbers 0 to 2 but not all the names: 1
// is CHANGECHAR in one and DRESSROOM in the other.
#define QM_DBC_COLUMNS_CharChangeData(C) \
  C(INT, ChangeSetType, _)               \
  C(ENUM, BuyPriceType, Ref_PriceType)   \
  C(INT, BuyPriceValue, _)               \
  C(BOOL, IsSale, _)                     \
  C(INT, SaleValue, _)                   \
  C(BOOL, IsTestData, _)

// Without LOC columns there is no language getter to build, hence QM_DBC_NO_GETTERS.
QM_DBC_DECLARE_TABLE(CharChangeData, REF(Ref_CharChangeData), QM_DBC_COLUMNS_CharChangeData,
                     QM_DBC_NO_GETTERS);

// The smallest table here: a key and a name in three languages, with no IsTestData column to
// filter on.
#define QM_DBC_COLUMNS_AccPartType(C) \
  C(INT, Value, _)                    \
  C(LOC, Name_Kor, Kor)               \
  C(LOC, Name_Eng, Eng)               \
  C(LOC, Name_Jpn, Jpn)
#define QM_DBC_GETTERS_AccPartType(G) G(LOC3, Name)

// Looked up by Ref_AccPartType, although the Value column itself is declared INT.
QM_DBC_DECLARE_TABLE(AccPartType, REF(Ref_AccPartType), QM_DBC_COLUMNS_AccPartType,
                     QM_DBC_GETTERS_AccPartType);

}  // namespace Quenmar::GameData

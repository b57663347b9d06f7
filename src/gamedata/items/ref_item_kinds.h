/*
 * Numbers the kinds that table rows refer to, each as a value list that is expanded once to
 * declare the enum and once in the source file to define it. The numbers have to agree with the
 * table data: GetItemBuffValues casts an item's buff ids straight to Ref_BuffDesc, so an id of 5
 * is read as BN_FARMTIME, and renumbering an entry would give existing rows another meaning. Max
 * closes each list at one past its highest value. It equals the number of kinds only where the
 * values run from 0 without gaps, as in Ref_AccPartType; Ref_BuffDesc starts at 1 and
 * Ref_CraftType skips 8.
 */
#pragma once
// The item kinds, buff kinds, body types, accessory positions and crafting kinds: the types
// of item columns that also name the rows of other item tables.

#include "gamedata/framework/dbc_enum.h"

namespace Quenmar::GameData {

// The values have gaps: 4 is not used, and after MONEYITEM at 5 the GET kinds run from 100 to 106.
// Max is therefore a bound and not a count: counting from 0 up to Max passes 107 values, of which
// only 12 have a name. Code that walks the range or indexes an array by kind has to expect the
// holes.
#define QM_ENUM_Ref_ItemType(X) \
  X(MATERIALITEM, 0)            \
  X(USEITEM, 1)                 \
  X(PLACEITEM, 2)               \
  X(CLOTHITEM, 3)               \
  X(MONEYITEM, 5)               \
  X(GETGOLDITEM, 100)           \
  X(GETCASHITEM, 101)           \
  X(GETHEARTITEM, 102)          \
  X(GETEXPITEM, 103)            \
  X(GETGFITEM, 104)             \
  X(GETMPOINTITEM, 105)         \
  X(GETDBADGEITEM, 106)         \
  X(Max, 107)

// A kind added after GETDBADGEITEM would take 107, the value Max has now, so Max has to move to
// 108 in the same change; otherwise the two names share one value.
QM_DECLARE_ENUM(Ref_ItemType, QM_ENUM_Ref_ItemType)

#define QM_ENUM_Ref_BuffDesc(X)              \
  X(BN_FARMEXP, 1)                           \
  X(BN_CRAFTEXP, 2)                          \
  X(BN_FARMOUTPUT, 3)                        \
  X(BN_CRAFTOUTPUT, 4)                       \
  X(BN_FARMTIME, 5)                          \
  X(BN_CRAFTTIME, 6)                         \
  X(BN_RARERATE, 7)                          \
  X(BN_RAREOUTPUT, 8)                        \
  X(BN_DECOPENALTY, 9)                       \
  X(BN_FARMTIME_PERCENTAGE, 10)              \
  X(BN_QUESTEXP, 11)                         \
  X(BN_QUESTEXP_PERCENTAGE, 12)              \
  X(BN_QUESTGOLD, 13)                        \
  X(BN_QUESTGOLD_PERCENTAGE, 14)             \
  X(BN_NPCREQUESTEXP, 15)                    \
  X(BN_NPCREQUESTEXP_PERCENTAGE, 16)         \
  X(BN_NPCREQUESTGOLD, 17)                   \
  X(BN_NPCREQUESTGOLD_PERCENTAGE, 18)        \
  X(BN_CRAFTGOLD, 19)                        \
  X(BN_CRAFTGOLD_PERCENTAGE, 20)             \
  X(BN_CRAFTTOUCHBONUS, 21)                  \
  X(BN_CRAFTTOUCHBONUS_PERCENTAGE, 22)       \
  X(BN_CRAFTTOUCHMAX, 23)                    \
  X(BN_CRAFTTOUCHMAX_PERCENTAGE, 24)         \
  X(BN_FARMGETITEM005, 25)                   \
  X(BN_FARMGETITEM010, 26)                   \
  X(BN_FARMGETITEM015, 27)                   \
  X(BN_FARMGETITEM020, 28)                   \
  X(BN_FARMGETITEM025, 29)                   \
  X(BN_FARMGETITEM1_2, 30)                   \
  X(BN_FARMGETITEM1_3, 31)                   \
  X(BN_BONEEFFECT_MINEDUST_UF_UR, 32)        \
  X(BN_FARMGETITEM2_5, 33)                   \
  X(BN_FARMGETITEM3_7, 34)                   \
  X(BN_FARMGETITEM5_10, 35)                  \
  X(BN_FARMGETITEM0_2, 36)                   \
  X(BN_FARMGETITEM0_3, 37)                   \
  X(BN_FARMGETITEM0_5, 38)                   \
  X(BN_FARMEXPLIMIT_70, 39)                  \
  X(BN_FARMEXPLIMIT_140, 40)                 \
  X(BN_FARMEXPLIMIT_280, 41)                 \
  X(BN_FARMEXPLIMIT_560, 42)                 \
  X(BN_RAREOUTPUT_FORFISH, 43)               \
  X(BN_BONEEFFECT_SPROUT_UF_NUR, 44)         \
  X(BN_BONEEFFECT_CHERRYBLOSSOMS_UF_NUR, 45) \
  X(BN_FARMGETITEM4_4, 46)                   \
  X(BN_FARMGETITEM5_5, 47)                   \
  X(BN_FARMGETITEM8_8, 48)                   \
  X(BN_FARMGETITEM12_12, 49)                 \
  X(BN_FARMGETITEM20_20, 50)                 \
  X(BN_FARMGETITEM24_24, 51)                 \
  X(BN_FARMGETITEM36_36, 52)                 \
  X(BN_FARMGETITEM1_2_FORSTARTREE, 53)       \
  X(BN_CRAFTCOUNTMAX, 54)                    \
  X(BN_FARMGETITEM100, 55)                   \
  X(BN_FARMGETITEM101, 56)                   \
  X(BN_FARMGETITEM102, 57)                   \
  X(BN_FARMGETITEM103, 58)                   \
  X(BN_FARMGETITEM104, 59)                   \
  X(BN_FARMGETITEM105, 60)                   \
  X(BN_FARMGETITEM106, 61)                   \
  X(BN_FARMGETITEM107, 62)                   \
  X(BN_FARMGETITEM108, 63)                   \
  X(BN_FARMGETITEM109, 64)                   \
  X(BN_FARMGETITEM110, 65)                   \
  X(BN_FARMGETITEM111, 66)                   \
  X(BN_FARMGETITEM112, 67)                   \
  X(BN_FARMGETITEM113, 68)                   \
  X(Max, 69)

QM_DECLARE_ENUM(Ref_BuffDesc, QM_ENUM_Ref_BuffDesc)

#define QM_ENUM_Ref_CharData(X) \
  X(GIRL01, 100)                \
  X(BOY01, 200)                 \
  X(Max, 201)

QM_DECLARE_ENUM(Ref_CharData, QM_ENUM_Ref_CharData)

#define QM_ENUM_Ref_AccPartType(X) \
  X(EYE, 0)                        \
  X(EAR, 1)                        \
  X(FACE, 2)                       \
  X(MOLE, 3)                       \
  X(HEAD, 4)                       \
  X(BACK, 5)                       \
  X(ARM, 6)                        \
  X(TAIL, 7)                       \
  X(Max, 8)

QM_DECLARE_ENUM(Ref_AccPartType, QM_ENUM_Ref_AccPartType)

#define QM_ENUM_Ref_CraftType(X) \
  X(NONE, 0)                     \
  X(WOODENCRAFTING, 1)           \
  X(METALWORKING, 2)             \
  X(LEATHERCRAFTING, 3)          \
  X(SEWING, 4)                   \
  X(POTTERY, 5)                  \
  X(COOKING, 6)                  \
  X(ALCHEMY, 7)                  \
  X(ROBINCRAFTING, 9)            \
  X(MIMICRAFTING, 10)            \
  X(REFORM, 11)                  \
  X(Max, 12)

QM_DECLARE_ENUM(Ref_CraftType, QM_ENUM_Ref_CraftType)

}  // namespace Quenmar::GameData

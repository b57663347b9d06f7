/*
 * Describes each table once as a column-list macro, which the declare macro here and the define
 * macro in the source file both expand, so the two sides see the same columns. In a column entry
 * the first argument is the kind of data and the second the column name; the third is the enum
 * type of an ENUM, the language of a LOC, or a bare underscore. QmBuffRules reads BuffDesc rows to
 * decide how buffs combine.
 */
#pragma once
// Tables BuffDesc and BuffData: buff kinds with their effect group, texts, icon and value format.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/framework/dbc_enum.h"
#include "gamedata/items/item_type_tables.h"
#include "gamedata/items/ref_item_kinds.h"
#include "gamedata/items/ref_shared_kinds.h"

namespace Quenmar::GameData {

// Numbering starts at 1, so 0 names no kind, and Max stays one above the last entry.
// QmBuffRules::IsEffectItem compares with BONEEFFECT.
#define QM_ENUM_Type_BuffType(X)    \
  X(FARMEXP, 1)                     \
  X(CRAFTEXP, 2)                    \
  X(FARMOUTPUT, 3)                  \
  X(CRAFTOUTPUT, 4)                 \
  X(FARMTIME, 5)                    \
  X(CRAFTTIME, 6)                   \
  X(RARERATE, 7)                    \
  X(RAREOUTPUT, 8)                  \
  X(DECOPENALTY, 9)                 \
  X(FARMTIME_PERCENTAGE, 10)        \
  X(QUESTEXP, 11)                   \
  X(QUESTEXP_PERCENTAGE, 12)        \
  X(QUESTGOLD, 13)                  \
  X(QUESTGOLD_PERCENTAGE, 14)       \
  X(NPCREQUESTEXP, 15)              \
  X(NPCREQUESTEXP_PERCENTAGE, 16)   \
  X(NPCREQUESTGOLD, 17)             \
  X(NPCREQUESTGOLD_PERCENTAGE, 18)  \
  X(CRAFTGOLD, 19)                  \
  X(CRAFTGOLD_PERCENTAGE, 20)       \
  X(CRAFTTOUCHBONUS, 21)            \
  X(CRAFTTOUCHBONUS_PERCENTAGE, 22) \
  X(CRAFTTOUCHMAX, 23)              \
  X(CRAFTTOUCHMAX_PERCENTAGE, 24)   \
  X(FARMGETITEM, 25)                \
  X(BONEEFFECT, 26)                 \
  X(FARMEXPLIMIT, 27)               \
  X(CRAFTCOUNTMAX, 28)              \
  X(GUILDEXP_UP, 29)                \
  X(DPOINT_UP, 30)                  \
  X(Max, 31)

QM_DECLARE_ENUM(Type_BuffType, QM_ENUM_Type_BuffType)

#define QM_DBC_COLUMNS_BuffData(C) \
  C(INT, BuffID, _)                \
  C(ENUM, BuffType, Type_BuffType) \
  C(LOC, Desc_Kor, Kor)            \
  C(LOC, Desc_Eng, Eng)            \
  C(LOC, Desc_Jpn, Jpn)            \
  C(INT, CraftlistId, _)           \
  C(ENUM, ItemGrade, Type_ItemGradeType)
#define QM_DBC_GETTERS_BuffData(G) G(LOC3, Desc)

QM_DBC_DECLARE_TABLE(BuffData, INT, QM_DBC_COLUMNS_BuffData, QM_DBC_GETTERS_BuffData);

// IsAddRemoveType steers QmBuffRules::Merge: when true, the buff's value is compared as an
// identity and kept apart; when false, values of the same kind are summed. Setting it wrongly for
// an item-id kind would add ids together.
#define QM_DBC_COLUMNS_BuffDesc(C)           \
  C(INT, Value, _)                           \
  C(ENUM, BuffType, Type_BuffType)           \
  C(LOC, Desc_Kor, Kor)                      \
  C(LOC, Desc_Eng, Eng)                      \
  C(LOC, Desc_Jpn, Jpn)                      \
  C(LOC, ToolTipDesc_Kor, Kor)               \
  C(LOC, ToolTipDesc_Eng, Eng)               \
  C(LOC, ToolTipDesc_Jpn, Jpn)               \
  C(BOOL, UseCustomIconTooltip, _)           \
  C(LOC, IconToolTipDesc_Kor, Kor)           \
  C(LOC, IconToolTipDesc_Eng, Eng)           \
  C(LOC, IconToolTipDesc_Jpn, Jpn)           \
  C(INT, BuffFarmAddItemMinCnt, _)           \
  C(INT, BuffFarmAddItemMaxCnt, _)           \
  C(INT, BuffFarmAddItemRate, _)             \
  C(TEXT, BuffAddEffName, _)                 \
  C(INT, BuffAddEffUseFollow, _)             \
  C(INT, BuffAddEffUseRot, _)                \
  C(INT, BuffAddEffInterval, _)              \
  C(INT, BuffFarmExpLimitMax, _)             \
  C(ENUM, BuffIconAtlasType, Type_AtlasType) \
  C(TEXT, BuffIconSpriteName, _)             \
  C(BOOL, ValueInDesc, _)                    \
  C(ENUM, ValueFormat, Ref_ValueFormatType)  \
  C(BOOL, IsAddRemoveType, _)                \
  C(BOOL, IsTestData, _)                     \
  C(BOOL, IsShow, _)
// A LOC3 getter is named by the prefix its three language columns share, so Desc stands for
// Desc_Kor, Desc_Eng and Desc_Jpn.
#define QM_DBC_GETTERS_BuffDesc(G) G(LOC3, Desc) G(LOC3, ToolTipDesc) G(LOC3, IconToolTipDesc)

// Keyed by Ref_BuffDesc, so a buff's kind serves directly as the lookup key, while BuffData has a
// plain integer key.
QM_DBC_DECLARE_TABLE(BuffDesc, REF(Ref_BuffDesc), QM_DBC_COLUMNS_BuffDesc, QM_DBC_GETTERS_BuffDesc);

}  // namespace Quenmar::GameData

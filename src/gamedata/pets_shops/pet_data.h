/*
 * Declares the pet table from one column list shared with the source file. A row spreads the five
 * evolution steps over numbered columns instead of using a row per step, so code has to choose the
 * column by step.
 */
#pragma once
// Table PetData: each pet: its template object and skin per evolution step, name, grade, release
// rewards and buff effect.

#include "gamedata/framework/dbc_declare.h"

namespace Quenmar::GameData {

// Each step has a pair of columns: step 3 uses PetE3PrefabName and PetE3SkinId. A sixth step would
// need a new pair here, and matching columns in PetBuffInfo and PetEvolutionInfo. The reward item,
// value and rate lists are separate LIST_INT columns, and nothing in this declaration ties their
// lengths together.
#define QM_DBC_COLUMNS_PetData(C)          \
  C(INT, PetId, _)                         \
  C(TEXT, PetE1PrefabName, _)              \
  C(INT, PetE1SkinId, _)                   \
  C(TEXT, PetE2PrefabName, _)              \
  C(INT, PetE2SkinId, _)                   \
  C(TEXT, PetE3PrefabName, _)              \
  C(INT, PetE3SkinId, _)                   \
  C(TEXT, PetE4PrefabName, _)              \
  C(INT, PetE4SkinId, _)                   \
  C(TEXT, PetE5PrefabName, _)              \
  C(INT, PetE5SkinId, _)                   \
  C(LOC, PetName_Kor, Kor)                 \
  C(LOC, PetName_Eng, Eng)                 \
  C(LOC, PetName_Jpn, Jpn)                 \
  C(INT, PetGrade, _)                      \
  C(LIST_INT, PetSpawnFieldIdList, _)      \
  C(LIST_INT, PetRewItemIdList, _)         \
  C(LIST_INT, PetRewItemValueList, _)      \
  C(LIST_INT, PetRewRareItemIdList, _)     \
  C(LIST_INT, PetRewRareItemValueList, _)  \
  C(LIST_INT, PetRewRareItemRateList, _)   \
  C(INT, PetRewRareItemLoopCnt, _)         \
  C(INT, PetRewRareItemRateMax, _)         \
  C(BOOL, PetSpawnUseFood, _)              \
  C(INT, PetBuffDecide, _)                 \
  C(TEXT, PBPBuffTypeEffName, _)           \
  C(BOOL, IsTestData, _)                   \
  C(BOOL, IsShow, _)
#define QM_DBC_GETTERS_PetData(G) G(LOC3, PetName)

QM_DBC_DECLARE_TABLE(PetData, INT, QM_DBC_COLUMNS_PetData, QM_DBC_GETTERS_PetData);

}  // namespace Quenmar::GameData

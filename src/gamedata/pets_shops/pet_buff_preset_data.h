/*
 * Declares the buff presets from one column list, with a localized name and the settings of the
 * buff.
 */
#pragma once
// Table PetBuffPresetData: the buff presets that pets grant.

#include "gamedata/framework/dbc_declare.h"

namespace Quenmar::GameData {

// PBPBuffType is a plain INT although it holds Type_PetBuffType values, so 3 means
// GETITEMANDCRAFT. Renumbering that enum would change the meaning of stored rows without any type
// error here.
#define QM_DBC_COLUMNS_PetBuffPresetData(C) \
  C(INT, PBPId, _)                        \
  C(LOC, PBPName_Kor, Kor)                \
  C(LOC, PBPName_Eng, Eng)                \
  C(LOC, PBPName_Jpn, Jpn)                \
  C(INT, PBPBuffType, _)                  \
  C(LIST_INT, PBPBuffType1ItemIdList, _)  \
  C(LIST_INT, PBPBuffType1CntList, _)     \
  C(INT, PBPBuffType1TermTime, _)         \
  C(INT, PBPBuffType1TermStack, _)        \
  C(INT, AddCraftCount, _)                \
  C(INT, PBPBuffTypeValue, _)             \
  C(BOOL, IsTestData, _)                  \
  C(BOOL, IsShow, _)
#define QM_DBC_GETTERS_PetBuffPresetData(G) G(LOC3, PBPName)

QM_DBC_DECLARE_TABLE(PetBuffPresetData, INT, QM_DBC_COLUMNS_PetBuffPresetData,
                     QM_DBC_GETTERS_PetBuffPresetData);

}  // namespace Quenmar::GameData

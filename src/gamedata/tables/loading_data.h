#pragma once
// Table LoadingData: the tips of the loading screens and the prologue's waiting lines.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/tables/ref_kinds.h"

namespace Quenmar::GameData {

#define QM_DBC_COLUMNS_LoadingData(C) \
  C(INT, LoadingStringId, _) \
  C(LOC, Desc_Kor, Kor) \
  C(LOC, Desc_Eng, Eng) \
  C(LOC, Desc_Jpn, Jpn) \
  C(ENUM, LoadingType, Type_LoadingType) \
  C(INT, ProcessMax, _) \
  C(BOOL, IsTestData, _) \
  C(BOOL, IsShow, _)
#define QM_DBC_GETTERS_LoadingData(G) G(LOC3, Desc)
QM_DBC_DECLARE_TABLE(LoadingData, INT, QM_DBC_COLUMNS_LoadingData, QM_DBC_GETTERS_LoadingData);

}  // namespace Quenmar::GameData

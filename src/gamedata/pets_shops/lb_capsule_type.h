#pragma once
// Table LBCapsuleType: one row per capsule grade of the lucky-box goods.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/pets_shops/lucky_box_enums.h"

namespace Quenmar::GameData {

#define QM_DBC_COLUMNS_LBCapsuleType(C) \
  C(INT, Value, _)        \
  C(LOC, Name_Kor, Kor)   \
  C(LOC, Name_Eng, Eng)   \
  C(LOC, Name_Jpn, Jpn)   \
  C(TEXT, SmallIcon, _)   \
  C(TEXT, MediumIcon, _)  \
  C(TEXT, LargeIcon, _)   \
  C(TEXT, XLargeIcon, _)
#define QM_DBC_GETTERS_LBCapsuleType(G) G(LOC3, Name)

QM_DBC_DECLARE_TABLE(LBCapsuleType, REF(Ref_LBCapsuleType), QM_DBC_COLUMNS_LBCapsuleType,
                     QM_DBC_GETTERS_LBCapsuleType);

}  // namespace Quenmar::GameData

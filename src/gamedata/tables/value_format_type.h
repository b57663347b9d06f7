#pragma once
// Table ValueFormatType: how the value of a buff is written.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/tables/ref_kinds.h"

namespace Quenmar::GameData {

#define QM_DBC_COLUMNS_ValueFormatType(C) \
  C(INT, Value, _) \
  C(LOC, ValueFormat_Kor, Kor) \
  C(LOC, ValueFormat_Eng, Eng) \
  C(LOC, ValueFormat_Jpn, Jpn)
#define QM_DBC_GETTERS_ValueFormatType(G) G(LOC3, ValueFormat)
QM_DBC_DECLARE_TABLE(ValueFormatType, REF(Ref_ValueFormatType), QM_DBC_COLUMNS_ValueFormatType, QM_DBC_GETTERS_ValueFormatType);

}  // namespace Quenmar::GameData

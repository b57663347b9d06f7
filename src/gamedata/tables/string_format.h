#pragma once
// Table StringFormat: the format tags that table texts may use, keyed by the tag's text.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/tables/ref_string_format.h"

namespace Quenmar::GameData {

#define QM_DBC_COLUMNS_StringFormat(C)     \
  C(TEXT, Enum, _)                         \
  C(ENUM, String_ID, Ref_StringFormat)     \
  C(BOOL, IsJongCheck, _)                  \
  C(LOC, Param0_Kor, Kor)                  \
  C(LOC, Param1_Kor, Kor)                  \
  C(LOC, Param0_Eng, Eng)                  \
  C(LOC, Param1_Eng, Eng)                  \
  C(BOOL, IsTestData, _)
#define QM_DBC_GETTERS_StringFormat(G) G(LOC2, Param0) G(LOC2, Param1)

QM_DBC_DECLARE_TABLE(StringFormat, TEXT, QM_DBC_COLUMNS_StringFormat,
                     QM_DBC_GETTERS_StringFormat);

}  // namespace Quenmar::GameData

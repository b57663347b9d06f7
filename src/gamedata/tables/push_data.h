#pragma once
// Table PushData: every push kind, with the title and body of the notifications the client
// raises itself.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/tables/ref_kinds.h"

namespace Quenmar::GameData {

#define QM_DBC_COLUMNS_PushData(C) \
  C(INT, Value, _) \
  C(INT, PushPlace, _) \
  C(BOOL, Online, _) \
  C(BOOL, Offline, _) \
  C(LOC, PushTitle_Kor, Kor) \
  C(LOC, PushTitle_Eng, Eng) \
  C(LOC, PushTitle_Jpn, Jpn) \
  C(LOC, PushDesc_Kor, Kor) \
  C(LOC, PushDesc_Eng, Eng) \
  C(LOC, PushDesc_Jpn, Jpn) \
  C(BOOL, IsTestData, _)
#define QM_DBC_GETTERS_PushData(G) G(LOC3, PushTitle) G(LOC3, PushDesc)
QM_DBC_DECLARE_TABLE(PushData, REF(Ref_PushData), QM_DBC_COLUMNS_PushData, QM_DBC_GETTERS_PushData);

}  // namespace Quenmar::GameData

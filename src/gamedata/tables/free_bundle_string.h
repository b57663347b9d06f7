#pragma once
// Table FreeBundleString: texts and message boxes available before any download. It lives in
// an image of its own that ships with the client.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/tables/ref_free_bundle_string.h"

namespace Quenmar::GameData {

#define QM_DBC_COLUMNS_FreeBundleString(C) \
  C(INT, String_ID, _)                     \
  C(LOC, Name_Kor, Kor)                    \
  C(INT, MessageBoxType, _)                \
  C(BOOL, IsNotify, _)                     \
  C(BOOL, IgnoreBackButton, _)             \
  C(LOC, Name_Eng, Eng)                    \
  C(LOC, Name_Jpn, Jpn)                    \
  C(LOC, TextOkYes_Kor, Kor)               \
  C(LOC, TextNo_Kor, Kor)                  \
  C(LOC, TextCancel_Kor, Kor)              \
  C(LOC, TextOkYes_Eng, Eng)               \
  C(LOC, TextNo_Eng, Eng)                  \
  C(LOC, TextCancel_Eng, Eng)              \
  C(LOC, TextOkYes_Jpn, Jpn)               \
  C(LOC, TextNo_Jpn, Jpn)                  \
  C(LOC, TextCancel_Jpn, Jpn)              \
  C(BOOL, IsTestData, _)
#define QM_DBC_GETTERS_FreeBundleString(G) \
  G(LOC3, Name) G(LOC3, TextOkYes) G(LOC3, TextNo) G(LOC3, TextCancel)

QM_DBC_DECLARE_TABLE(FreeBundleString, REF(Ref_FreeBundleString),
                     QM_DBC_COLUMNS_FreeBundleString, QM_DBC_GETTERS_FreeBundleString);

}  // namespace Quenmar::GameData

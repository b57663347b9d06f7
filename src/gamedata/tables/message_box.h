/*
 * Describes a MessageBox row once, as a column list that both the declaration here and the
 * definition in message_box.cpp take.
 */
#pragma once
// Table MessageBox: the text, kind, back-key rule and captions of every box opened by key.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/tables/ref_message_box.h"

namespace Quenmar::GameData {

// The captions are grouped by language first, so the three columns of one caption, such as
// TextNo_Kor, TextNo_Eng and TextNo_Jpn, do not stand together.
#define QM_DBC_COLUMNS_MessageBox(C)                 \
  C(INT, String_ID, _)                               \
  C(LOC, Name_Kor, Kor)                              \
  C(LOC, Name_Eng, Eng)                              \
  C(LOC, Name_Jpn, Jpn)                              \
  C(ENUM_PROP, MessageBoxKind, Type_MessageBoxKind)  \
  C(BOOL, IgnoreBackButton, _)                       \
  C(LOC, TextOkYes_Kor, Kor)                         \
  C(LOC, TextNo_Kor, Kor)                            \
  C(LOC, TextCancel_Kor, Kor)                        \
  C(LOC, TextOkYes_Eng, Eng)                         \
  C(LOC, TextNo_Eng, Eng)                            \
  C(LOC, TextCancel_Eng, Eng)                        \
  C(LOC, TextOkYes_Jpn, Jpn)                         \
  C(LOC, TextNo_Jpn, Jpn)                            \
  C(LOC, TextCancel_Jpn, Jpn)                        \
  C(BOOL, IsTestData, _)
// Each name is the front part shared by a Kor, an Eng and a Jpn column above, so renaming a
// caption means changing both lists.
#define QM_DBC_GETTERS_MessageBox(G) \
  G(LOC3, Name) G(LOC3, TextOkYes) G(LOC3, TextNo) G(LOC3, TextCancel)

QM_DBC_DECLARE_TABLE(MessageBox, REF(Ref_MessageBox), QM_DBC_COLUMNS_MessageBox,
                     QM_DBC_GETTERS_MessageBox);

}  // namespace Quenmar::GameData

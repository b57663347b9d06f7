/*
 * Declares table UIString, whose rows are keyed by the members of Ref_UIString.
 */
#pragma once
// Table UIString: interface captions, read unformatted.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/tables/ref_ui_string.h"

namespace Quenmar::GameData {

// The columns are the same as those of GameString; only the key enum differs.
#define QM_DBC_COLUMNS_UIString(C) \
  C(INT, String_ID, _)       \
  C(LOC, Name_Kor, Kor)      \
  C(LOC, Name_Eng, Eng)      \
  C(LOC, Name_Jpn, Jpn)      \
  C(BOOL, IsTestData, _)
#define QM_DBC_GETTERS_UIString(G) G(LOC3, Name)

QM_DBC_DECLARE_TABLE(UIString, REF(Ref_UIString), QM_DBC_COLUMNS_UIString, QM_DBC_GETTERS_UIString);

}  // namespace Quenmar::GameData

/*
 * Describes a tutorial text as an id with one column per language.
 */
#pragma once
// Table TutorialString: the texts of the tutorials.

#include "gamedata/framework/dbc_declare.h"


namespace Quenmar::GameData {

#define QM_DBC_COLUMNS_TutorialString(C)  \
  C(INT, TutorialStringId, _)             \
  C(LOC, Name_Kor, Kor)                   \
  C(LOC, Name_Eng, Eng)                   \
  C(LOC, Name_Jpn, Jpn)                   \
  C(BOOL, IsTestData, _)
// Name stands for Name_Kor, Name_Eng and Name_Jpn, so the three columns and this base change
// together.
#define QM_DBC_GETTERS_TutorialString(G) G(LOC3, Name)

QM_DBC_DECLARE_TABLE(TutorialString, INT, QM_DBC_COLUMNS_TutorialString,
                     QM_DBC_GETTERS_TutorialString);

}  // namespace Quenmar::GameData

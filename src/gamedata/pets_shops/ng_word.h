#pragma once
// Table NgWord: A table of forbidden words.

#include "gamedata/framework/dbc_declare.h"

namespace Quenmar::GameData {

#define QM_DBC_COLUMNS_NgWord(C) \
  C(INT, NgWordId, _)     \
  C(TEXT, NgWordType, _)  \
  C(TEXT, NgWord, _)      \
  C(BOOL, IsNickname, _)  \
  C(BOOL, IsArticle, _)   \
  C(BOOL, IsTestData, _)

QM_DBC_DECLARE_TABLE(NgWord, INT, QM_DBC_COLUMNS_NgWord, QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData

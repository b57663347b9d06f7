#pragma once
// Table EmotionChatData: chat words that make the sender's avatar play an animation.

#include "gamedata/framework/dbc_declare.h"

namespace Quenmar::GameData {

#define QM_DBC_COLUMNS_EmotionChatData(C) \
  C(INT, EChatId, _)      \
  C(TEXT, ChatWord, _)    \
  C(TEXT, Animname, _)    \
  C(BOOL, isShow, _)      \
  C(BOOL, IsTestData, _)

QM_DBC_DECLARE_TABLE(EmotionChatData, INT, QM_DBC_COLUMNS_EmotionChatData, QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData

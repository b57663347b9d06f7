#pragma once
// Table UserEmotion: the emotions an avatar can show: animation, icon and chat-log lines. The
// twelve message columns come grouped by language, each getter picks its own message.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/world/world_neighbour_enums.h"

namespace Quenmar::GameData {

#define QM_DBC_COLUMNS_UserEmotion(C) \
  C(INT, Value, _)            \
  C(LOC, Name_Kor, Kor)       \
  C(LOC, Name_Eng, Eng)       \
  C(LOC, Name_Jpn, Jpn)       \
  C(TEXT, AnimName, _)        \
  C(TEXT, MediumIcon, _)      \
  C(INT, EmotionTarget, _)    \
  C(TEXT, ChatMsg, _)         \
  C(LOC, ChatMsg01_Kor, Kor)  \
  C(LOC, ChatMsg02_Kor, Kor)  \
  C(LOC, ChatMsg03_Kor, Kor)  \
  C(LOC, ChatMsg04_Kor, Kor)  \
  C(LOC, ChatMsg01_Eng, Eng)  \
  C(LOC, ChatMsg02_Eng, Eng)  \
  C(LOC, ChatMsg03_Eng, Eng)  \
  C(LOC, ChatMsg04_Eng, Eng)  \
  C(LOC, ChatMsg01_Jpn, Jpn)  \
  C(LOC, ChatMsg02_Jpn, Jpn)  \
  C(LOC, ChatMsg03_Jpn, Jpn)  \
  C(LOC, ChatMsg04_Jpn, Jpn)  \
  C(BOOL, IsTestData, _)      \
  C(BOOL, IsShow, _)
#define QM_DBC_GETTERS_UserEmotion(G) \
  G(LOC3, Name) \
  G(LOC3, ChatMsg01) \
  G(LOC3, ChatMsg02) \
  G(LOC3, ChatMsg03) \
  G(LOC3, ChatMsg04)

QM_DBC_DECLARE_TABLE(UserEmotion, REF(Ref_UserEmotion), QM_DBC_COLUMNS_UserEmotion,
                     QM_DBC_GETTERS_UserEmotion);

}  // namespace Quenmar::GameData

#pragma once
// Table MailBox: one row per kind of mail in the post box.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/pets_shops/mail_box_enums.h"

namespace Quenmar::GameData {

#define QM_DBC_COLUMNS_MailBox(C) \
  C(INT, Value, _)        \
  C(TEXT, Desc, _)        \
  C(LOC, Name_Kor, Kor)   \
  C(LOC, Name_Eng, Eng)   \
  C(LOC, Name_Jpn, Jpn)   \
  C(BOOL, IsExpire, _)    \
  C(INT, ExpireTime, _)   \
  C(INT, NpcId, _)        \
  C(BOOL, IsTestData, _)
#define QM_DBC_GETTERS_MailBox(G) G(LOC3, Name)

QM_DBC_DECLARE_TABLE(MailBox, REF(Ref_MailBox), QM_DBC_COLUMNS_MailBox, QM_DBC_GETTERS_MailBox);

}  // namespace Quenmar::GameData

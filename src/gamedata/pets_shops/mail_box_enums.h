#pragma once
// Enumerations of the mailbox table.

#include "gamedata/framework/dbc_enum.h"

namespace Quenmar::GameData {

// The kinds of mail; no member has a value below 3.
#define QM_ENUM_Ref_MailBox(X) \
  X(Mailbox_Request, 3) \
  X(Mailbox_Inven_Fail, 4) \
  X(Mailbox_Dressroom_Fail, 5) \
  X(Mailbox_Regular_Get, 6) \
  X(Mailbox_DailyReward, 7) \
  X(Mailbox_FriendInvite, 8) \
  X(Mailbox_dDay, 9) \
  X(Mailbox_FriendPresent_Get, 10) \
  X(Mailbox_FriendPresent_Bonus_Get, 11) \
  X(Mailbox_IapItem, 12) \
  X(Mailbox_LaunchingPromotion, 13) \
  X(Mailbox_Tollotalk, 14) \
  X(Mailbox_MonthlyReward, 15) \
  X(Mailbox_Square01_LuckyBoxReward, 16) \
  X(PetReward_DefaultItem, 17) \
  X(PetReward_RareItem, 18) \
  X(Box_Inven_Fail, 19) \
  X(Mailbox_WelcomeReward, 20) \
  X(Mailbox_AttendanceReward, 21) \
  X(Mailbox_RetentionReward, 22) \
  X(Max, 23) \

QM_DECLARE_ENUM(Ref_MailBox, QM_ENUM_Ref_MailBox)

}  // namespace Quenmar::GameData

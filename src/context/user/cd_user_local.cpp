// The player filled from the offline mode's local user record, in the order of the login fill
// for the parts whose local records exist.

#include "context/achievement/cd_achievement.h"
#include "context/affinity/cd_gf_info.h"
#include "context/home/cd_home.h"
#include "context/home/cd_invite_npc.h"
#include "context/level/cd_level_info.h"
#include "context/level/cd_level_up_result.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "offline/qm_db_level.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_db_user.h"

// Each optional part reaches its setter as a raw pointer, null when the record has none. LastGame
// is passed by reference instead, so it is skipped when absent and the player keeps its present
// value.
void CDUser::SetByDB(const QmDBUser& dbUser) {
  IsInit = true;
  Profile->SetByDB(dbUser.Profile.get());
  Home->SetByDB(dbUser.Home.get());
  LevelInfo->SetByDB(dbUser.LevelInfo.get());
  if (dbUser.LastGame) LastGame->SetByDB(*dbUser.LastGame);
  SetGFInfoByDB(dbUser.GFInfo.get());
  SetAchieveByDB(dbUser.Achievement.get());
  SetLevelUpResult();
  SetInviteNPCFoodByDB(dbUser.InviteNPCFood.get());
  // LateUpdateInfo already ran inside the affinity and achievement setters, but before the
  // level-up result, the invite NPC food and this buff update; the run that follows comes after
  // all of them.
  LateUpdateEffectBuff();
  LateUpdateInfo();
}

void CDUser::SetGFInfoByDB(const QmDBGFInfo* dbGFInfo) {
  GFInfo->SetByDB(dbGFInfo);
  LateUpdateInfo();
}

void CDUser::SetAchieveByDB(const QmDBAchievement* dbAchieve) {
  Achievement->SetByDB(dbAchieve);
  LateUpdateInfo();
}

// The food goes to the object behind CDInviteNPC::Get(), not to a member of this player.
void CDUser::SetInviteNPCFoodByDB(const QmDBInviteNPCFood* inviteNPCFood) {
  CDInviteNPC::Get()->SetByDB(inviteNPCFood);
}

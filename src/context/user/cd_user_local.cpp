// The player filled from the offline mode's local user record, in the order of the login fill
// for the parts whose local records exist.

#include "context/achievement/cd_achievement.h"
#include "context/affinity/cd_gf_info.h"
#include "context/level/cd_level_info.h"
#include "context/level/cd_level_up_result.h"
#include "context/pet/cd_pet_house.h"
#include "context/profile/cd_profile.h"
#include "context/quest/cd_quest.h"
#include "context/quest/cd_tutorial.h"
#include "context/user/cd_user.h"
#include "offline/qm_db_level.h"
#include "offline/qm_db_pet.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_db_quest.h"
#include "offline/qm_db_tutorial.h"
#include "offline/qm_db_user.h"

void CDUser::SetByDB(const QmDBUser& dbUser) {
  IsInit = true;
  Profile->SetByDB(dbUser.Profile.get());
  LevelInfo->SetByDB(dbUser.LevelInfo.get());
  if (dbUser.LastGame) LastGame->SetByDB(*dbUser.LastGame);
  Quest->SetByDB(dbUser.Quest.get());
  SetGFInfoByDB(dbUser.GFInfo.get());
  SetAchieveByDB(dbUser.Achievement.get());
  SetLevelUpResult();
  PetHouse->SetByDB(dbUser.PetHouse.get());
  Tutorial->SetByDB(dbUser.Tutorial.get());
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

// The player filled from the offline mode's local user record, in the order of the login fill
// for the parts whose local records exist.

#include "context/level/cd_level_info.h"
#include "context/level/cd_level_up_result.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "offline/qm_db_level.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_db_user.h"

void CDUser::SetByDB(const QmDBUser& dbUser) {
  IsInit = true;
  Profile->SetByDB(dbUser.Profile.get());
  LevelInfo->SetByDB(dbUser.LevelInfo.get());
  if (dbUser.LastGame) LastGame->SetByDB(*dbUser.LastGame);
  SetLevelUpResult();
  LateUpdateEffectBuff();
  LateUpdateInfo();
}

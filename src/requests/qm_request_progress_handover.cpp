/*
 * Hands the login reply's progress to its owners: daily missions are initialised only when the
 * reply carries them, while both season records are passed on unconditionally.
 */
#include "requests/qm_request.h"
#include "foundation/task/qm_task_group.h"

#include "context/expedition/cd_air_balloon.h"
#include "context/expedition/cd_voyage.h"
#include "context/mission/cd_daily_mission.h"
#include "network/messages/login_messages.h"
#include "network/messages/shared_records.h"

void QmRequest::TakeLoginProgress(const Login2Res& res) {
  if (res.userDailyMissionInfo) CDDailyMissionMain::Get()->DataInit(res.userDailyMissionInfo, true);
  CDAirBalloon::Get()->SetGMHabSeasonRecord(res.gmHabSeasonRecord);
  CDVoyage::Get()->SetGMVoySeasonRecord(res.gmVoySeasonRecord);
}

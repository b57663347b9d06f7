#include "context/progress/cd_progress.h"

#include "context/achievement/cd_achievement.h"
#include "context/affinity/cd_gf_info.h"
#include "context/expedition/cd_air_balloon.h"
#include "context/expedition/cd_voyage.h"
#include "context/home/cd_home.h"
#include "context/loginbonus/cd_login_bonus.h"
#include "context/mission/cd_daily_mission.h"
#include "context/pet/cd_pet_house.h"
#include "context/quest/cd_tutorial.h"
#include "context/social/cd_social.h"
#include "context/context_singleton.h"
#include "context/standin_calls.h"
#include "network/messages/home_records.h"
#include "network/messages/login_messages.h"
#include "network/messages/shared_records.h"
#include "runtime/base/members.h"

RT_RECORD(CDShop, rt::binding::Context)
RT_RECORD(CDMarket, rt::binding::Context)
RT_RECORD(CDRequest, rt::binding::Context)


void CDShop::SetShopItemInfoByLevelUp() { QmStandInCalls::Record("CDShop.SetShopItemInfoByLevelUp"); }
void CDMarket::CheckChangeAnimObject(const void*) { QmStandInCalls::Record("CDMarket.CheckChangeAnimObject"); }
void CDRequest::ChangeAnimObject() { QmStandInCalls::Record("CDRequest.ChangeAnimObject"); }


CDShop* CDShop::Get() { return QmContextSingleton<CDShop>::Get(); }
int32_t CDShop::GetDisCountByItemId(int32_t itemId) const {
  auto found = DiscountByItemId.find(itemId);
  return found != DiscountByItemId.end() ? found->second : 0;
}
CDMarket* CDMarket::Get() { return QmContextSingleton<CDMarket>::Get(); }
CDRequest* CDRequest::Get() { return QmContextSingleton<CDRequest>::Get(); }

void ResetContextSingletons() {
  QmContextSingleton<CDShop>::Reset();
  QmContextSingleton<CDMarket>::Reset();
  QmContextSingleton<CDRequest>::Reset();
  CDAirBalloon::ResetForTests();
  CDVoyage::ResetForTests();
  QmExpeditionNeighbours::Reset();
  ResetAchievementSingletons();
  ResetDailyMissionSingletons();
  QmLoginBonusNeighbours::Reset();
  QmGFInfoNeighbours::Reset();
  ResetHomeSingletons();
  ResetPetSingletons();
  ResetQuestSingletons();
  ResetSocialSingletons();
}

#include "context/progress/cd_progress.h"

#include "context/home/cd_home.h"
#include "context/pet/cd_pet_house.h"
#include "context/quest/cd_tutorial.h"
#include "context/social/cd_social.h"
#include "context/context_singleton.h"
#include "context/standin_calls.h"
#include "network/messages/home_records.h"
#include "network/messages/login_messages.h"
#include "network/messages/shared_records.h"
#include "runtime/base/members.h"

RT_RECORD(CDGFInfo, rt::binding::Context)
RT_RECORD(CDAchievement, rt::binding::Context)
RT_RECORD(CDLoginBonus, rt::binding::Context)
RT_RECORD(CDLoginBonusMonthly, rt::binding::Context)
RT_RECORD(CDLoginBonusRetention, rt::binding::Context)
RT_RECORD(CDWelcomeEventPromotion, rt::binding::Context)
RT_RECORD(CDShop, rt::binding::Context)
RT_RECORD(CDMarket, rt::binding::Context)
RT_RECORD(CDRequest, rt::binding::Context)
RT_RECORD(CDAirBalloon, rt::binding::Context)
RT_RECORD(CDVoyage, rt::binding::Context)

void CDGFInfo::SetByOrvik(const proto::Map<int32_t, proto::Obj<UserGFInfo>>& exps) {
  QmStandInCalls::Record("CDGFInfo.SetByOrvik");
  GFExp.clear();
  if (!exps) return;
  for (const auto& [npc, info] : *exps)
    if (info) GFExp[info->npcId] = info->gfExp;
}

int32_t CDGFInfo::GetGFLevelByNPCId(int32_t npcId) const {
  if (npcId == 0) return 0;
  auto steps = steps_.find(npcId);
  if (steps == steps_.end()) return 0;
  auto exp = GFExp.find(npcId);
  const int32_t have = exp == GFExp.end() ? 0 : exp->second;
  int32_t level = 0;
  for (int32_t need : steps->second)
    if (have >= need) ++level;
  return level;
}

std::vector<int32_t> CDAchievement::UpdateCollectionProgressAchievement(int32_t bookId,
                                                                        int32_t progressValue) {
  std::vector<int32_t> ready;
  for (CollectionGoal& goal : CollectionGoals) {
    if (goal.bookId != bookId) continue;
    goal.progress = progressValue;
    if (!goal.completable && goal.progress >= goal.reqCount) {
      goal.completable = true;
      ready.push_back(goal.achievementId);
    }
  }
  return ready;
}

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
CDAirBalloon* CDAirBalloon::Get() { return QmContextSingleton<CDAirBalloon>::Get(); }
CDVoyage* CDVoyage::Get() { return QmContextSingleton<CDVoyage>::Get(); }

void ResetContextSingletons() {
  QmContextSingleton<CDShop>::Reset();
  QmContextSingleton<CDMarket>::Reset();
  QmContextSingleton<CDRequest>::Reset();
  QmContextSingleton<CDAirBalloon>::Reset();
  QmContextSingleton<CDVoyage>::Reset();
  ResetHomeSingletons();
  ResetPetSingletons();
  ResetQuestSingletons();
  ResetSocialSingletons();
}

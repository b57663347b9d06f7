#include "context/progress/cd_progress.h"

#include "context/home/cd_home.h"
#include "context/shop/cd_shop.h"
#include "context/social/cd_social.h"
#include "context/trade/cd_market.h"
#include "context/context_singleton.h"
#include "context/standin_calls.h"
#include "network/messages/home_records.h"
#include "network/messages/login_messages.h"
#include "network/messages/shared_records.h"
#include "runtime/base/members.h"

RT_RECORD(CDQuest, rt::binding::Context)
RT_RECORD(CDGFInfo, rt::binding::Context)
RT_RECORD(CDAchievement, rt::binding::Context)
RT_RECORD(CDTutorial, rt::binding::Context)
RT_RECORD(CDLoginBonus, rt::binding::Context)
RT_RECORD(CDLoginBonusMonthly, rt::binding::Context)
RT_RECORD(CDLoginBonusRetention, rt::binding::Context)
RT_RECORD(CDWelcomeEventPromotion, rt::binding::Context)
RT_RECORD(CDAirBalloon, rt::binding::Context)
RT_RECORD(CDVoyage, rt::binding::Context)

void CDQuest::SetByDB(const proto::Map<int32_t, proto::Obj<UserQuest>>& quests) {
  QmStandInCalls::Record("CDQuest.SetByDB");
  QuestInfoDict.clear();
  if (!quests) return;
  for (const auto& [id, quest] : *quests)
    if (quest) QuestInfoDict[id] = quest;
}

void CDQuest::UpdateStepTypeGiveItem() { QmStandInCalls::Record("CDQuest.UpdateStepTypeGiveItem"); }

bool CDQuest::IsQuestCleared(int32_t questId) const {
  auto it = QuestInfoDict.find(questId);
  // STATE_COMPLETED 1 and every later state (rewarded, ended, group rewarded).
  return it != QuestInfoDict.end() && it->second && it->second->state >= 1;
}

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

void CDTutorial::SetByOrvik(const UserInfo* info) {
  QmStandInCalls::Record("CDTutorial.SetByOrvik");
  CompletedAllTutorial = info && info->gameData ? info->gameData->completedAllTutorial : 0;
  isCompletedAllTutorial = CompletedAllTutorial == 2;
  isTutorialComplete_MainRoom = CompletedAllTutorial >= 1;
}



CDAirBalloon* CDAirBalloon::Get() { return QmContextSingleton<CDAirBalloon>::Get(); }
CDVoyage* CDVoyage::Get() { return QmContextSingleton<CDVoyage>::Get(); }

void ResetContextSingletons() {
  QmContextSingleton<CDAirBalloon>::Reset();
  QmContextSingleton<CDVoyage>::Reset();
  ResetTradeSingletons();
  ResetShopSingletons();
  ResetHomeSingletons();
  ResetSocialSingletons();
}

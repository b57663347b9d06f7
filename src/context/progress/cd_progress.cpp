#include "context/progress/cd_progress.h"

#include "context/achievement/cd_achievement.h"
#include "context/affinity/cd_gf_info.h"
#include "context/expedition/cd_air_balloon.h"
#include "context/expedition/cd_voyage.h"
#include "context/home/cd_home.h"
#include "context/loginbonus/cd_login_bonus.h"
#include "context/mission/cd_daily_mission.h"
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
RT_RECORD(CDTutorial, rt::binding::Context)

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

void CDTutorial::SetByOrvik(const UserInfo* info) {
  QmStandInCalls::Record("CDTutorial.SetByOrvik");
  CompletedAllTutorial = info && info->gameData ? info->gameData->completedAllTutorial : 0;
  isCompletedAllTutorial = CompletedAllTutorial == 2;
  isTutorialComplete_MainRoom = CompletedAllTutorial >= 1;
}



void ResetContextSingletons() {
  CDAirBalloon::ResetForTests();
  CDVoyage::ResetForTests();
  QmExpeditionNeighbours::Reset();
  ResetAchievementSingletons();
  ResetDailyMissionSingletons();
  QmLoginBonusNeighbours::Reset();
  QmGFInfoNeighbours::Reset();
  ResetTradeSingletons();
  ResetShopSingletons();
  ResetHomeSingletons();
  ResetSocialSingletons();
}

#include "flow/qm_flow_progress.h"

#include "context/achievement/cd_achievement.h"
#include "context/client_data.h"
#include "context/mission/cd_daily_mission.h"
#include "context/quest/cd_quest.h"
#include "context/user/cd_user.h"
#include "network/messages/login_messages.h"
#include "network/messages/orvik_envelope.h"
#include "network/messages/shared_records.h"
#include "assets/qm_reset_stage.h"

namespace {

QmFlowProgressHooks Defaults() {
  QmFlowProgressHooks h;
  h.SetQuestInfo = [](const QmFlowProgressHooks::QuestMap& changed) {
    if (CDUser* user = ClientData::MyUser(); user && user->Quest) user->Quest->SetQuestInfo(changed);
  };
  h.SetAchievementInfo = [](const QmFlowProgressHooks::AchievementMap& changed, bool needAlarm) {
    if (CDUser* user = ClientData::MyUser(); user && user->Achievement)
      user->Achievement->SetAchievementInfo(changed, needAlarm);
  };
  h.DailyMissionDataInit = [](const proto::Obj<UserDailyMissionInfo>& info, bool isLogin) {
    if (CDDailyMissionMain* missions = CDDailyMissionMain::Get()) missions->DataInit(info, isLogin);
  };
  h.CheckMissionOpenLevel = [] {
    if (CDDailyMissionMain* missions = CDDailyMissionMain::Get()) missions->CheckMissionOpenLevel();
  };
  h.UpdateStepTypeGiveItem = [] {
    if (CDUser* user = ClientData::MyUser(); user && user->Quest) user->Quest->UpdateStepTypeGiveItem();
  };
  h.SetPeriodicQuests = [](const proto::List<proto::Obj<PeriodicEvent>>& quests) {
    if (CDUser* user = ClientData::MyUser(); user && user->Quest) user->Quest->SetByDB(quests);
  };
  h.SetAchievementLimitTimes = [](const proto::List<proto::Obj<PeriodicEvent>>& limits) {
    if (CDUser* user = ClientData::MyUser(); user && user->Achievement) user->Achievement->SetLimitTimes_Orvik(limits);
  };
  h.AchievementCount = []() -> size_t {
    CDUser* user = ClientData::MyUser();
    return user && user->Achievement ? user->Achievement->AchievementInfoDict().size() : 0;
  };
  return h;
}

}  // namespace

QmFlowProgressHooks& QmFlowProgressHooks::Get() {
  static QmFlowProgressHooks hooks = Defaults();
  return hooks;
}

void QmFlowProgressHooks::Reset() { Get() = Defaults(); }
RT_GLOBAL_RESET(kQmResetStageFlow, "QmFlowProgressHooks::Reset", &QmFlowProgressHooks::Reset)

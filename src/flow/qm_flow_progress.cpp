#include "flow/qm_flow_progress.h"

#include "context/client_data.h"
#include "context/progress/cd_progress.h"
#include "context/user/cd_user.h"
#include "network/messages/login_messages.h"
#include "network/messages/orvik_envelope.h"

namespace {

// Each default reaches the context's call when the context has it; the generic lambdas let
// this file build both before and after the contexts gain those members.
QmFlowProgressHooks Defaults() {
  QmFlowProgressHooks h;
  h.SetQuestInfo = [](const QmFlowProgressHooks::QuestMap& changed) {
    CDUser* user = ClientData::MyUser();
    if (!user || !user->Quest) return;
    [&](auto& quest) {
      if constexpr (requires { quest.SetQuestInfo(changed); }) quest.SetQuestInfo(changed);
    }(*user->Quest);
  };
  h.SetAchievementInfo = [](const QmFlowProgressHooks::AchievementMap& changed, bool needAlarm) {
    CDUser* user = ClientData::MyUser();
    if (!user || !user->Achievement) return;
    [&](auto& achievement) {
      if constexpr (requires { achievement.SetAchievementInfo(changed, needAlarm); })
        achievement.SetAchievementInfo(changed, needAlarm);
    }(*user->Achievement);
  };
  h.UpdateStepTypeGiveItem = [] {
    CDUser* user = ClientData::MyUser();
    if (user && user->Quest) user->Quest->UpdateStepTypeGiveItem();
  };
  h.SetPeriodicQuests = [](const proto::List<proto::Obj<PeriodicEvent>>& quests) {
    CDUser* user = ClientData::MyUser();
    if (!user || !user->Quest) return;
    [&](auto& quest) {
      if constexpr (requires { quest.SetByDB(quests); }) quest.SetByDB(quests);
    }(*user->Quest);
  };
  h.SetAchievementLimitTimes = [](const proto::List<proto::Obj<PeriodicEvent>>& limits) {
    CDUser* user = ClientData::MyUser();
    if (!user || !user->Achievement) return;
    [&](auto& achievement) {
      if constexpr (requires { achievement.SetLimitTimes_Orvik(limits); }) achievement.SetLimitTimes_Orvik(limits);
    }(*user->Achievement);
  };
  h.AchievementCount = []() -> size_t {
    CDUser* user = ClientData::MyUser();
    if (!user || !user->Achievement) return 0;
    return [&](auto& achievement) -> size_t {
      if constexpr (requires { achievement.AchievementInfoDict.size(); })
        return achievement.AchievementInfoDict.size();
      else
        return 0;
    }(*user->Achievement);
  };
  return h;
}

}  // namespace

QmFlowProgressHooks& QmFlowProgressHooks::Get() {
  static QmFlowProgressHooks hooks = Defaults();
  return hooks;
}

void QmFlowProgressHooks::Reset() { Get() = Defaults(); }

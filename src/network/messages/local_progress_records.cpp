/*
 * Describes the fields of the local quest and achievement records and works out quest completion
 * and the price of passing a step. Finishing a step marks it and then rechecks the whole quest,
 * which may move it from open to done.
 */
#include "network/messages/local_progress_records.h"

#include "gamedata/world/quest_rules.h"
#include "gamedata/world/quest_step_table.h"
#include "runtime/base/members.h"

using namespace Quenmar::GameData;

RT_ROOT_RECORD(QmDBVersion, RT_FIELD(_version))
RT_RECORD(QmDBQuestStepInfo, QmDBVersion, RT_FIELD(StepId), RT_FIELD(ProgressValue), RT_FIELD(IsComplete))
RT_RECORD(QmDBQuestRewardExtra, QmDBVersion, RT_FIELD(m_RewExtraGroupId), RT_FIELD(m_QuestId), RT_FIELD(m_State))
RT_RECORD(QmDBQuestInfo, QmDBVersion, RT_FIELD(StepInfoDict), RT_FIELD(m_QuestId), RT_FIELD(IsNew),
          RT_FIELD(IsEnableComplete), RT_FIELD(m_State), RT_FIELD(m_QuestRewardExtra))
RT_RECORD(QmDBAchieveStepInfo, QmDBVersion, RT_FIELD(AchieveId), RT_FIELD(ProgressValue),
          RT_FIELD(IsComplete))
RT_RECORD(QmDBAchievementInfo, QmDBVersion, RT_FIELD(m_AchievementId),
          RT_FIELD(alreadyShowObtainUI), RT_FIELD(IsEnableComplete), RT_FIELD(RewardComplete),
          RT_FIELD(CompleteValue), RT_FIELD(ProgressValue), RT_FIELD(StepInfo))

int32_t QmDBQuestStepInfo::GetPassPrice() const {
  // An id without a table row costs 0, so a caller cannot tell an unknown step from a free one.
  const auto* row = DBC_QuestStepTable::GetData(StepId);
  return row ? QmStepPassPrice(*row, ProgressValue) : 0;
}

// A null step counts as unfinished, and a quest without steps counts as complete. Only state 0
// moves to 1, so a quest already in state 2 stays there.
void QmDBQuestInfo::CheckEnableComplete() {
  bool all = true;
  for (const auto& [id, step] : StepInfoDict) all = all && step && step->IsComplete;
  IsEnableComplete = all;
  if (m_State == 0 && IsEnableComplete) m_State = 1;
}

// With steps 10 and 11 and only 10 done, StepComplete(11) makes every step complete and turns
// state 0 into 1. An unknown id marks nothing, but the check still runs. ProgressValue is not
// touched.
void QmDBQuestInfo::StepComplete(int32_t CompleteStepId) {
  auto step = StepInfoDict.find(CompleteStepId);
  if (step != StepInfoDict.end() && step->second) step->second->IsComplete = true;
  CheckEnableComplete();
}

// Gives 0 for an id that is not in this quest or has a null step.
int32_t QmDBQuestInfo::GetStepPassPrice(int32_t PassStepID) const {
  auto step = StepInfoDict.find(PassStepID);
  return step == StepInfoDict.end() || !step->second ? 0 : step->second->GetPassPrice();
}

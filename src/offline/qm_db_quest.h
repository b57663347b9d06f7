#pragma once
// The offline mode's quest log: the open and completed quests by quest id, each with its steps
// by step id and the extra-reward group it belongs to. The quest contexts read the fields that
// share their names; the maps keep the order in which quests and steps were added.

#include <cstdint>
#include <memory>

#include "network/messages/protocol_dictionary.h"
#include "offline/qm_db_version.h"

struct QmDBQuestStepInfo : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBQuestStepInfo);
  int32_t StepId = 0;
  int32_t ProgressValue = 0;
  bool IsComplete = false;
};

// m_State: 0 open, 2 the group's reward was granted.
struct QmDBQuestRewardExtra : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBQuestRewardExtra);
  int32_t m_RewExtraGroupId = 0;
  int32_t m_QuestId = 0;
  int32_t m_State = 0;
};

// m_State: 0 open, 1 all steps done, 2 completed while its group is still open.
struct QmDBQuestInfo : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBQuestInfo);
  using StepMap = proto::Dictionary<int32_t, std::shared_ptr<QmDBQuestStepInfo>>;
  StepMap StepInfoDict;
  int32_t m_QuestId = 0;
  bool IsNew = true;
  bool IsEnableComplete = false;
  int32_t m_State = 0;
  std::shared_ptr<QmDBQuestRewardExtra> m_QuestRewardExtra;  // none outside a group
};

struct QmDBQuest : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBQuest);
  using QuestMap = proto::Dictionary<int32_t, std::shared_ptr<QmDBQuestInfo>>;
  QuestMap QuestInfoCompleteDict;
  QuestMap QuestInfoProgressDict;  // open, done or waiting for their group
  // For each step type: step id -> quest id of the open quests' steps of that type.
  proto::Dictionary<int32_t, proto::Dictionary<int32_t, int32_t>> StepTypeIDDcit;
};

#pragma once
// The offline mode's quest and achievement records. They stand here because a local response
// lists the quests and achievements its command changed; the rules that make and advance them
// live with the offline mode.

#include <cstdint>
#include <memory>

#include "network/messages/local_record_version.h"
#include "network/messages/protocol_dictionary.h"

struct QmDBQuestStepInfo : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBQuestStepInfo);
  int32_t StepId = 0;
  int32_t ProgressValue = 0;
  bool IsComplete = false;

  // The price of skipping the step at its progress (the live rule).
  int32_t GetPassPrice() const;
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

  void CheckEnableComplete();
  void StepComplete(int32_t CompleteStepId);
  int32_t GetStepPassPrice(int32_t PassStepID) const;
};

struct QmDBAchieveStepInfo : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBAchieveStepInfo);
  int32_t AchieveId = 0;
  int32_t ProgressValue = 0;
  bool IsComplete = false;
};

struct QmDBAchievementInfo : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBAchievementInfo);
  int32_t m_AchievementId = 0;
  bool alreadyShowObtainUI = false;
  bool IsEnableComplete = false;
  bool RewardComplete = false;
  int32_t CompleteValue = 0;
  int32_t ProgressValue = 0;
  std::shared_ptr<QmDBAchieveStepInfo> StepInfo = std::make_shared<QmDBAchieveStepInfo>();

  void CheckEnableComplete() { IsEnableComplete = StepInfo && StepInfo->IsComplete; }
  void StepComplete(int32_t) {
    if (StepInfo) StepInfo->IsComplete = true;
    IsEnableComplete = true;
  }
};

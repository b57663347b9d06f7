#pragma once
// The local user's achievements: those on offer (complete or not) and those whose reward was
// claimed, by achievement id, each with its single step. The player's achievement context
// copies the members it shares with these by name.

#include <cstdint>
#include <map>
#include <memory>

#include "offline/qm_db_version.h"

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
};

struct QmDBAchievement : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBAchievement);
  using InfoMap = std::map<int32_t, std::shared_ptr<QmDBAchievementInfo>>;
  int32_t CurrentAchiveTitieID = 0;
  InfoMap AchieveInfoCompleteDict;  // reward claimed
  InfoMap AchieveInfoProgressDict;  // on offer, complete or not
};

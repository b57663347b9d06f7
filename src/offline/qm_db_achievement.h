#pragma once
// The local user's achievements: those on offer (complete or not) and those whose reward was
// claimed, by achievement id, each with its single step. The player's achievement context
// copies the members it shares with these by name.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "network/messages/local_progress_records.h"

struct QmDBUser;

// The step of an achievement; a step that counts the user's state is counted at once.
std::shared_ptr<QmDBAchieveStepInfo> QmNewAchieveStep(int32_t id, const QmDBUser& dbUser);
// Applies an action to a step (key 0: any thing); true when complete or the progress changed.
bool QmUpdateAchieveStep(QmDBAchieveStepInfo& step, int32_t key, int32_t Value, const QmDBUser& dbUser);
// An achievement on offer with a fresh step.
std::shared_ptr<QmDBAchievementInfo> QmNewAchievementInfo(int32_t AchieveId, const QmDBUser& dbUser);

struct QmDBAchievement : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBAchievement);
  using InfoMap = std::map<int32_t, std::shared_ptr<QmDBAchievementInfo>>;
  int32_t CurrentAchiveTitieID = 0;
  InfoMap AchieveInfoCompleteDict;  // reward claimed
  InfoMap AchieveInfoProgressDict;  // on offer, complete or not
  // For each step type, the ids of the achievements in progress, in order of addition.
  std::map<int32_t, std::vector<int32_t>> StepTypeIDDict;

  // A new user: every achievement eligible now is offered.
  void InitByServer(const QmDBUser& dbUser);
  // Offers every eligible achievement (prerequisite claimed, inside its date window) not yet
  // held; the offered ones go into the change map when one is given.
  void FindEnableAchievement(const QmDBUser& dbUser, InfoMap* ChangeAchievementDict = nullptr);
  // Offers one achievement with a fresh step; none without a table row.
  std::shared_ptr<QmDBAchievementInfo> AchievementAdd(int32_t AchievementID, const QmDBUser& dbUser);
  // Claims an achievement in progress (its reward is granted elsewhere); true in every case.
  bool AchievementComplete(int32_t CompleteID);
  void RemoveAchievementStep(int32_t StepType, int32_t achieveID);
  // The step of an achievement in progress whose step is not complete; none otherwise.
  std::shared_ptr<QmDBAchieveStepInfo> GetAchievementStepInfo(int32_t AchievementID) const;
  // The index list of a step type; none when missing or empty.
  const std::vector<int32_t>* GetStepTypeList(int32_t StepType) const;
  // Advances the achievements of the step types after an action (ID 0: any thing); changed
  // ones go into the change map.
  void CheckAchievement(int32_t ID, int32_t Value, InfoMap& ChangeAchievementDict, const QmDBUser& dbUser,
                        const std::vector<int32_t>& StepTypes);
};

#pragma once
// The offline mode's quest log: the open and completed quests by quest id, each with its steps
// by step id and the extra-reward group it belongs to (records in network/messages). The quest contexts read the fields that
// share their names; the maps keep the order in which quests and steps were added.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "network/messages/local_progress_records.h"
#include "network/messages/protocol_dictionary.h"

struct QmDBUser;

// A step with its first evaluation (the user's state, or a worn target piece).
std::shared_ptr<QmDBQuestStepInfo> QmNewQuestStep(int32_t id, const QmDBUser& dbUser);
// The thing a step counts: the gender variant for character 200 when the row asks.
int32_t QmQuestStepTarget(const QmDBQuestStepInfo& step, const QmDBUser& dbUser);
// Applies an action to a step (ID 0: any thing); true when done or the progress changed.
bool QmUpdateQuestStep(QmDBQuestStepInfo& step, int32_t ID, int32_t Value, const QmDBUser& dbUser);
// An open quest with the steps of its rows and its extra-reward group.
std::shared_ptr<QmDBQuestInfo> QmNewQuestInfo(int32_t questid, const QmDBUser& dbUser);

struct QmDBQuest : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBQuest);
  using QuestMap = proto::Dictionary<int32_t, std::shared_ptr<QmDBQuestInfo>>;
  QuestMap QuestInfoCompleteDict;
  QuestMap QuestInfoProgressDict;  // open, done or waiting for their group
  // For each step type: step id -> quest id of the open quests' steps of that type.
  proto::Dictionary<int32_t, proto::Dictionary<int32_t, int32_t>> StepTypeIDDcit;

  using ChangeMap = std::map<int32_t, std::shared_ptr<QmDBQuestInfo>>;

  void InitByServer() { StepTypeIDDcit = {}; }
  // Opens every quest whose prerequisite is completed and whose level, date and affinity
  // ranges hold; opened ones go into the change map when one is given.
  void FindEnableQuest(QmDBUser& dbUser, ChangeMap* ChangeQuestDict = nullptr);
  // Opens (or reopens) one quest with fresh steps; none without a table row.
  std::shared_ptr<QmDBQuestInfo> QuestAdd(int32_t QuestID, const QmDBUser& dbUser);
  // Completes an open quest: its hand-over items are taken first, and when they are not all
  // held nothing changes and the answer is false. In an open extra-reward group the quest waits
  // in state 2 for its group.
  bool QuestComplete(int32_t CompleteID, QmDBUser& dbUser);
  // Opens the other quests of the quest's extra-reward group.
  void QuestRewardExtraAdd(int32_t QuestID, const QmDBUser& dbUser);
  // Finishes the open quests of the list with their group's reward granted.
  bool QuestRewardExtraComplete(const std::vector<int32_t>* questIds, QmDBUser& dbUser);
  void RemoveQuestStep(int32_t StepType, int32_t StepID);
  // The step of an open quest that is not done yet; none otherwise.
  std::shared_ptr<QmDBQuestStepInfo> GetQuestStepInfo(int32_t QuestID, int32_t StepID) const;
  // The index of a step type (step id -> quest id); none when missing or empty.
  const proto::Dictionary<int32_t, int32_t>* GetStepTypeDict(int32_t StepType) const;
  // Advances the steps of the step types, and always the hand-over steps, after an action.
  void CheckQuest(int32_t ID, int32_t Value, ChangeMap& ChangeQuestDict, const QmDBUser& dbUser,
                  const std::vector<int32_t>& StepTypes);
  // Counts again the open steps whose target depends on the character.
  void UpdateProgressState(ChangeMap& ChangeQuestDict, const QmDBUser& dbUser);
  void QuestRemoveAll() {
    QuestInfoCompleteDict = {};
    QuestInfoProgressDict = {};
  }

 private:
  bool TakeHandOverItems(const QmDBQuestInfo& quest, QmDBUser& dbUser) const;
  void Unindex(const QmDBQuestInfo& quest);
};

// The local achievement rules: what is on offer, how actions advance the single step, claiming.

#include "offline/qm_db_achievement.h"

#include <algorithm>

#include "gamedata/world/achieve_info_table.h"
#include "offline/qm_local_step_rules.h"

using namespace Quenmar::GameData;

namespace {
QmLocalStepRow RowOf(const DBC_AchieveInfoTable& row) {
  return {static_cast<int32_t>(row.StepType), row.Value1(), row.Value1(), row.Value2()};
}
}  // namespace

std::shared_ptr<QmDBAchieveStepInfo> QmNewAchieveStep(int32_t id, const QmDBUser& dbUser) {
  auto step = std::make_shared<QmDBAchieveStepInfo>();
  step->AchieveId = id;
  const auto* row = DBC_AchieveInfoTable::GetData(id, false);
  // Key 0 and value 0 name no particular action: the count comes from the user's state, so an
  // achievement can be complete the moment it is offered. Other step types keep the fresh step's
  // defaults.
  if (row && QmLocalStepCountsState(QmLocalStepRules::Achievement, static_cast<int32_t>(row->StepType)))
    QmUpdateAchieveStep(*step, 0, 0, dbUser);
  return step;
}

bool QmUpdateAchieveStep(QmDBAchieveStepInfo& step, int32_t key, int32_t Value, const QmDBUser& dbUser) {
  const auto* row = DBC_AchieveInfoTable::GetData(step.AchieveId);
  if (!row) return false;
  return QmLocalUpdateStep(QmLocalStepRules::Achievement, RowOf(*row), key, Value, dbUser, step.ProgressValue,
                           step.IsComplete);
}

std::shared_ptr<QmDBAchievementInfo> QmNewAchievementInfo(int32_t AchieveId, const QmDBUser& dbUser) {
  auto info = std::make_shared<QmDBAchievementInfo>();
  info->m_AchievementId = AchieveId;
  info->StepInfo = QmNewAchieveStep(AchieveId, dbUser);
  // Runs once the step is in place, because a step that counts state may already be complete here.
  info->CheckEnableComplete();
  return info;
}

void QmDBAchievement::InitByServer(const QmDBUser& dbUser) {
  // Only the index is cleared. FindEnableAchievement skips ids held in either map and would not
  // index them again, so both maps are expected to be empty here, as they are for a new user.
  StepTypeIDDict.clear();
  FindEnableAchievement(dbUser);
}

void QmDBAchievement::FindEnableAchievement(const QmDBUser& dbUser, InfoMap* ChangeAchievementDict) {
  const auto* rows = DBC_AchieveInfoTable::GetAll();
  if (!rows) return;
  for (const DBC_AchieveInfoTable* row : *rows) {
    if (!row) continue;
    const int32_t id = row->AchieveId();
    if (AchieveInfoProgressDict.contains(id) || AchieveInfoCompleteDict.contains(id)) continue;
    // The prerequisite has to be claimed, not just complete; 0 means none. If 20 requires 10, then
    // 20 is skipped while 10 sits in the progress map and can be offered by a call made after
    // AchievementComplete(10).
    if (row->ReqAchieveId() != 0 && !AchieveInfoCompleteDict.contains(row->ReqAchieveId())) continue;
    if (!QmLocalTableWindowOpen(row->LimitTimeStart(), row->LimitTimeEnd())) continue;
    auto info = AchievementAdd(id, dbUser);
    if (info && ChangeAchievementDict) (*ChangeAchievementDict)[id] = info;
  }
}

std::shared_ptr<QmDBAchievementInfo> QmDBAchievement::AchievementAdd(int32_t AchievementID,
                                                                     const QmDBUser& dbUser) {
  const auto* row = DBC_AchieveInfoTable::GetData(AchievementID, false);
  if (!row) return nullptr;
  auto info = QmNewAchievementInfo(AchievementID, dbUser);
  // Erasing from both maps keeps an id in one of them at most, so adding a claimed achievement
  // again puts it back on offer with fresh progress.
  AchieveInfoCompleteDict.erase(AchievementID);
  AchieveInfoProgressDict.erase(AchievementID);
  auto& ids = StepTypeIDDict[static_cast<int32_t>(row->StepType)];
  // An id listed twice would have a single action counted twice by CheckAchievement.
  if (std::find(ids.begin(), ids.end(), AchievementID) == ids.end()) ids.push_back(AchievementID);
  AchieveInfoProgressDict[AchievementID] = info;
  return info;
}

bool QmDBAchievement::AchievementComplete(int32_t CompleteID) {
  auto held = AchieveInfoProgressDict.find(CompleteID);
  if (held == AchieveInfoProgressDict.end()) return true;
  auto info = held->second;
  AchieveInfoProgressDict.erase(held);
  if (!info) return true;
  info->IsEnableComplete = false;
  info->RewardComplete = true;
  AchieveInfoCompleteDict[CompleteID] = info;
  // The index is for achievements in progress. Without a row the id stays in its list, and
  // CheckAchievement passes over it because the progress map no longer has it.
  if (const auto* row = DBC_AchieveInfoTable::GetData(CompleteID, false))
    RemoveAchievementStep(static_cast<int32_t>(row->StepType), CompleteID);
  return true;
}

void QmDBAchievement::RemoveAchievementStep(int32_t StepType, int32_t achieveID) {
  auto list = StepTypeIDDict.find(StepType);
  if (list == StepTypeIDDict.end()) return;
  auto& ids = list->second;
  ids.erase(std::remove(ids.begin(), ids.end(), achieveID), ids.end());
}

std::shared_ptr<QmDBAchieveStepInfo> QmDBAchievement::GetAchievementStepInfo(int32_t AchievementID) const {
  auto held = AchieveInfoProgressDict.find(AchievementID);
  if (held == AchieveInfoProgressDict.end() || !held->second || !held->second->StepInfo) return nullptr;
  return held->second->StepInfo->IsComplete ? nullptr : held->second->StepInfo;
}

const std::vector<int32_t>* QmDBAchievement::GetStepTypeList(int32_t StepType) const {
  auto list = StepTypeIDDict.find(StepType);
  return list == StepTypeIDDict.end() || list->second.empty() ? nullptr : &list->second;
}

void QmDBAchievement::CheckAchievement(int32_t ID, int32_t Value, InfoMap& ChangeAchievementDict,
                                       const QmDBUser& dbUser, const std::vector<int32_t>& StepTypes) {
  for (int32_t type : StepTypes) {
    const auto* ids = GetStepTypeList(type);
    if (!ids) continue;
    // This walks the index list itself, so nothing in the loop may add or claim an achievement,
    // which would change the list under it.
    for (int32_t id : *ids) {
      auto held = AchieveInfoProgressDict.find(id);
      if (held == AchieveInfoProgressDict.end() || !held->second) continue;
      const auto& step = held->second->StepInfo;
      if (!step || step->IsComplete || !QmUpdateAchieveStep(*step, ID, Value, dbUser)) continue;
      // A change map kept over several actions may hold an older object for this id, from before
      // AchievementAdd replaced it; the entry is then pointed at the current one.
      if (auto [entry, added] = ChangeAchievementDict.try_emplace(id, held->second); !added && entry->second != held->second)
        entry->second = held->second;
    }
  }
}

/*
 * Keeps one info object per achievement id, fed by server replies or by local records, and derives
 * the menu badge and the countdown from them. Each batch goes through SetAchievementInfo, which
 * returns at once unless the network kind fits its record type, merges the records into the map
 * and then calls UpdateAchievementState. Time limits arrive separately: SetLimitTimes_Orvik parks
 * them and UpdateLimiTimes_Orvik copies them onto infos already in the map. The completion popup's
 * context stands apart, with its own cached table row and bindable reward fields.
 */
#include "context/achievement/cd_achievement.h"

#include <optional>

#include "context/context_neighbours.h"
#include "context/context_singleton.h"
#include "context/menu/cd_main_menu.h"
#include "foundation/util/qm_util_time.h"
#include "gamedata/world/achieve_info_table.h"
#include "network/messages/login_messages.h"
#include "network/messages/quest_messages.h"
#include "network/messages/shared_records.h"
#include "network/qm_network.h"
#include "network/qm_time_system.h"
#include "offline/qm_db_achievement.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"

RT_RECORD(CDAchievementInfo, rt::binding::Context)
RT_RECORD(CDAchievement, CDTimer)
RT_RECORD(CDAchieveResult, rt::binding::Context, QM_BIND_FIELD(AchieveTitle),
          QM_BIND_FIELD(GradeIconName), QM_BIND_FIELD(RewGold), QM_BIND_FIELD(RewCash),
          QM_BIND_FIELD(RewExp), QM_BIND_FIELD(RewHeart), QM_BIND_FIELD(RewItemId),
          QM_BIND_FIELD(RewItemCnt), QM_BIND_FIELD(RewItemIcon), QM_BIND_FIELD(RewItemIconA),
          QM_BIND_FIELD(RewItemIconB), QM_BIND_FIELD(IsBtnShare))

using Quenmar::GameData::DBC_AchieveInfoTable;
using Quenmar::GameData::Ref_StepType;

namespace {
constexpr int32_t kStateCompleted = 1;
constexpr int32_t kStateRewarded = 2;

// Refreshes the entry of one record (the server's or the local one) or adds it (a record the
// table does not know is passed over), and notes it when it can be completed now.
template <class Record>
void MergeAchievement(CDAchievement::InfoMap& dict, int32_t id, const Record& record,
                      std::vector<int32_t>& completable) {
  // A known entry is updated in place, so whoever holds its shared pointer sees the new values,
  // and its time limit survives because SetByDB does not touch those fields.
  std::shared_ptr<CDAchievementInfo> info;
  auto found = dict.find(id);
  if (found != dict.end() && found->second) {
    info = found->second;
    info->SetByDB(record);
  } else {
    info = std::make_shared<CDAchievementInfo>();
    // SetByDB has to run before the table check, because it sets the id that AchievementData looks
    // up.
    info->SetByDB(record);
    if (!info->AchievementData()) return;  // unknown to the table
    dict[id] = info;
  }
  if (info->IsEnableComplete) completable.push_back(info->m_AchievementId);
}
}  // namespace

// ---- One achievement

const DBC_AchieveInfoTable* CDAchievementInfo::AchievementData() {
  // A miss is not remembered: while the pointer is null, each call looks the id up again.
  if (!m_AchievementInfoData) m_AchievementInfoData = DBC_AchieveInfoTable::GetData(m_AchievementId, false);
  return m_AchievementInfoData;
}

void CDAchievementInfo::SetByDB(const UserAchievement& a) {
  // The cached row belongs to the old id; without this reset a reused object would measure its
  // progress against another achievement's target.
  if (m_AchievementId != a.achieveId) m_AchievementInfoData = nullptr;
  m_AchievementId = a.achieveId;
  ProgressValue = 0;
  CompleteValue = 0;
  StepInfo.StepId = a.progressId;
  StepInfo.ProgressValue = static_cast<float>(a.progressValue);
  IsEnableComplete = a.state == kStateCompleted;
  RewardComplete = a.state == kStateRewarded;
  StepInfo.IsComplete = a.state == kStateRewarded;
  ProgressValue = static_cast<float>(a.progressValue);
  if (const DBC_AchieveInfoTable* row = AchievementData()) {
    const int32_t target = row->Value2();
    // A table target of 0 becomes 1 until the reward is claimed, so that the ratio has a divisor.
    // With target 5 and progress 3, GetProgressValue gives 3 / 5 = 0.6; with target 0 and progress
    // 0 it gives 0 / 1 = 0. Without a table row CompleteValue stays 0 and the ratio reads 0.
    CompleteValue = static_cast<float>(StepInfo.IsComplete ? target : (target == 0 ? 1 : target));
  }
}

void CDAchievementInfo::SetByDB(const QmDBAchievementInfo& record) {
  if (m_AchievementId != record.m_AchievementId) m_AchievementInfoData = nullptr;
  m_AchievementId = record.m_AchievementId;
  alreadyShowObtainUI = record.alreadyShowObtainUI;
  RewardComplete = record.RewardComplete;
  CompleteValue = static_cast<float>(record.CompleteValue);
  ProgressValue = static_cast<float>(record.ProgressValue);
  const QmDBAchieveStepInfo* step = record.StepInfo.get();
  const bool stepComplete = step && step->IsComplete;
  // A claimed achievement keeps its completed step; it is not completable a second time.
  IsEnableComplete = (record.IsEnableComplete || stepComplete) && !RewardComplete;
  if (step) {
    StepInfo.ProgressValue = static_cast<float>(step->ProgressValue);
    StepInfo.IsComplete = step->IsComplete;
  }
  // The step's share is added on top of the record's own totals. From totals of 10 / 10 and a
  // target of 5, an open step at 3 gives 13 / 15, while a completed step counts in full and gives
  // 15 / 15, whatever its own progress value is. Without a row the record's totals stand alone.
  if (const DBC_AchieveInfoTable* row = AchievementData()) {
    const int32_t target = row->Value2();
    if (stepComplete) {
      ProgressValue += static_cast<float>(target);
      CompleteValue += static_cast<float>(target);
    } else {
      ProgressValue += StepInfo.ProgressValue;
      CompleteValue += static_cast<float>(target == 0 ? 1 : target);
    }
  }
}

std::string CDAchievementInfo::ToString() {
  const DBC_AchieveInfoTable* row = AchievementData();
  return rt::Format(
      "CDAchievementInfo : Name={0}, AchieveID ={1}, SortIndex = {6}, IsEnableComplete ={2}, "
      "RewardComplete={3}, CompleteValue={4}, ProgressValue={5}",
      {row ? row->AchieveName() : std::string(), m_AchievementId, IsEnableComplete, RewardComplete,
       CompleteValue, ProgressValue, row ? row->SortIndex() : 0});
}

// ---- The player's achievements

CDAchievement* CDAchievement::Get() { return QmContextSingleton<CDAchievement>::Get(); }
CDAchievementBanner* CDAchievementBanner::Get() { return QmContextSingleton<CDAchievementBanner>::Get(); }
QmWindowAsk<int32_t>& CDAchievementBanner::ShowAsk() {
  static QmWindowAsk<int32_t> ask(eQmWindowType::Achievement_obtain);
  return ask;
}

void CDAchievement::SetByOrvik(const GetAchievementRes& res) {
  const UserAchievementInfo* info = res.userAchievementInfo.get();
  if (!info) return;
  // The maps are merged in this order, so an id found in two of them ends with the state of the
  // later one. Entries the reply does not name stay as they were.
  SetAchievementInfo(info->processingUserAchievementMap, false);
  SetAchievementInfo(info->completedUserAchievementMap, false);
  SetAchievementInfo(info->rewardedUserAchievementMap, false);
  SetAchievementInfo(info->endedUserAchievementMap, false);
}

void CDAchievement::SetByOrvik(const UserAchievementInfo* info) {
  if (!info) return;
  SetAchievementInfo(info->processingUserAchievementMap, false);
  SetAchievementInfo(info->completedUserAchievementMap, false);
  SetAchievementInfo(info->rewardedUserAchievementMap, false);
  SetAchievementInfo(info->endedUserAchievementMap, false);
  // Limits go last because they can only be attached to infos that are already in the map.
  UpdateLimiTimes_Orvik();
}

void CDAchievement::SetAchievementInfo(
    const proto::Map<int32_t, proto::Obj<UserAchievement>>& achievements, bool needAlarm) {
  if (QmNetwork::Kind != eQmNetworkKind::Orvik) return;
  std::vector<int32_t> completable;
  // A null map merges nothing, yet the badge and the timer are still recomputed below.
  if (achievements) {
    for (const auto& [key, record] : *achievements) {
      if (record) MergeAchievement(m_AchievementInfoDict, record->achieveId, *record, completable);
    }
  }
  if (needAlarm && !completable.empty()) ShowObtainAlarm(completable);
  UpdateAchievementState();
}

void CDAchievement::SetByDB(const QmDBAchievement* record) {
  if (!record) return;
  m_AchievementInfoDict.clear();
  SetAchievementInfo(record->AchieveInfoProgressDict, false);
  SetAchievementInfo(record->AchieveInfoCompleteDict, false);
}

void CDAchievement::SetAchievementInfo(const LocalInfoMap& achievements, bool needAlarm) {
  if (QmNetwork::Kind != eQmNetworkKind::Client) return;
  std::vector<int32_t> completable;
  for (const auto& [key, record] : achievements) {
    if (record) MergeAchievement(m_AchievementInfoDict, record->m_AchievementId, *record, completable);
  }
  if (needAlarm && !completable.empty()) ShowObtainAlarm(completable);
  UpdateAchievementState();
}

void CDAchievement::SetLimitTimes_Orvik(const proto::List<proto::Obj<PeriodicEvent>>& events) {
  // The parked list is emptied first, so a reply without events leaves none to apply.
  periodicAchievementsTemp.clear();
  if (!events) return;
  for (const auto& event : *events)
    if (event) periodicAchievementsTemp.push_back(event);
}

void CDAchievement::UpdateLimiTimes_Orvik() {
  for (const auto& event : periodicAchievementsTemp) {
    auto found = m_AchievementInfoDict.find(event->id);
    if (found == m_AchievementInfoDict.end() || !found->second) continue;
    found->second->IsUseTimeLimit = true;
    found->second->mStartLimitTime = event->startTime;
    found->second->mEndLimitTime = event->endTime;
  }
}

void CDAchievement::UpdateAchievementState() {
  int32_t count = 0;
  const rt::DateTime now = QmNetwork::CalculateServerUtcNow();
  const bool live = QmNetwork::Kind == eQmNetworkKind::Orvik;
  // MinValue stands for "no end found yet", and InitTimer receives it unchanged when no
  // achievement has an end still ahead.
  rt::DateTime nearest = QmTimeSystem::MinValue;
  for (const auto& [id, info] : m_AchievementInfoDict) {
    if (!info) continue;
    if (info->IsEnableComplete) ++count;
    std::optional<rt::DateTime> end;
    if (live) {
      if (info->mEndLimitTime >= 1) end = QmUtil::UnixTimeStampToDateTime(info->mEndLimitTime);
    } else if (const DBC_AchieveInfoTable* row = info->AchievementData()) {
      if (!row->LimitTimeEnd().empty()) end = QmUtil::stringToDateTime(row->LimitTimeEnd());
    }
    // Ends already past are skipped, so the timer aims at the next one: at 10:00, with ends at
    // 09:00, 12:00 and 11:00, nearest becomes 11:00.
    if (!end || *end <= now) continue;
    if (nearest == QmTimeSystem::MinValue || *end < nearest) nearest = *end;
  }
  // The badge follows the count whether or not the alarm widget has been made yet.
  if (CDMainMenu* menu = CDMainMenu::Get()) menu->SetAchievementAlarmCount(count < 1 ? 0 : count);
  InitTimer(QmNetwork::PacketRecvServerTime, nearest);
}

std::vector<int32_t> CDAchievement::UpdateCollectionProgressAchievement(int32_t bookId,
                                                                        int32_t progressValue) {
  std::vector<int32_t> ready;
  for (const auto& [id, info] : m_AchievementInfoDict) {
    if (!info) continue;
    const DBC_AchieveInfoTable* row = info->AchievementData();
    if (!row || row->StepType != Ref_StepType::COLLECT_PROGRESS || row->Value1() != bookId) continue;
    info->ProgressValue = static_cast<float>(progressValue);
    // An id is returned only when its flag turns on: with a target of 10, progress 10 sets the
    // flag and lists the id, and a later call with 11 just stores the new value. Falling progress
    // does not clear the flag.
    if (progressValue >= row->Value2() && !info->IsEnableComplete && !info->RewardComplete) {
      info->IsEnableComplete = true;
      ready.push_back(row->AchieveId());
    }
  }
  UpdateAchievementState();
  return ready;
}

std::shared_ptr<CDAchievementInfo> CDAchievement::GetAchievementInfo(int32_t id) const {
  auto found = m_AchievementInfoDict.find(id);
  return found == m_AchievementInfoDict.end() ? nullptr : found->second;
}

// A claimed reward is what counts here; an achievement that is merely completable does not.
bool CDAchievement::IsHasTitle() const {
  for (const auto& [id, info] : m_AchievementInfoDict)
    if (info && info->RewardComplete) return true;
  return false;
}

void CDAchievement::ShowObtainAlarm(const std::vector<int32_t>& ids) {
  AchievementAlarmSeam()->ShowObtainAlarm(ids);
}

// ---- Completion popup

CDAchieveResult* CDAchieveResult::Get() { return QmContextSingleton<CDAchieveResult>::Get(); }

const DBC_AchieveInfoTable* CDAchieveResult::AchieveInfoTable() {
  // AchieveID is a public field that can change between calls, so the cached row is used only
  // while its id still matches. With no matching row, an id below 1 gives null without a lookup.
  if (row_ && row_->AchieveId() == AchieveID) return row_;
  row_ = AchieveID < 1 ? nullptr : DBC_AchieveInfoTable::GetData(AchieveID, false);
  return row_;
}

// Empties the texts and zeroes the rewards before the popup's next use; AchieveID, row_ and
// IsBtnShare keep their values.
void CDAchieveResult::init() {
  SetAchieveTitle(std::string());
  SetGradeIconName(std::string());
  SetRewItemIcon(std::string());
  SetRewItemIconA(std::string());
  SetRewItemIconB(std::string());
  SetRewGold(0);
  SetRewCash(0);
  SetRewExp(0);
  SetRewHeart(0);
  SetRewItemId(0);
  SetRewItemCnt(0);
}

// The banner singleton is not reset here, so its ObtainDelay is kept.
void ResetAchievementSingletons() {
  QmContextSingleton<CDAchievement>::Reset();
  QmContextSingleton<CDAchieveResult>::Reset();
}

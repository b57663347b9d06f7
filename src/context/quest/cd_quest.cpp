/*
 * Keeps the player's quests, their steps and the reward groups that tie quests together, and
 * derives the tags, counts and countdowns that are bound as properties. Server records and
 * local-mode records take parallel paths: UpsertQuestInfo refills or creates a quest, the quest is
 * filed under its reward groups, and UpdateQuestState then recomputes the derived values and ends
 * in UpdateRetentionQuestState. Quest objects are shared between the quest dictionary and the
 * groups, so a change made through one is seen in the other. The bound values do not follow a
 * changed quest until UpdateQuestState runs.
 */
#include "context/quest/cd_quest.h"

#include <functional>

#include <algorithm>
#include <cmath>
#include <limits>

#include "context/affinity/cd_gf_info.h"
#include "context/character/cd_char.h"
#include "context/client_data.h"
#include "context/quest/cd_tutorial.h"
#include "context/field/qm_field_ai.h"
#include "context/user/cd_user.h"
#include "foundation/util/qm_util_time.h"
#include "gamedata/world/quest_info_table.h"
#include "gamedata/world/quest_rules.h"
#include "gamedata/world/quest_step_table.h"
#include "gamedata/world/world_enums.h"
#include "network/messages/login_messages.h"
#include "network/messages/shared_records.h"
#include "network/qm_network.h"
#include "network/qm_server_constants.h"
#include "network/qm_time_system.h"
#include "offline/qm_db_quest.h"
#include "runtime/base/members.h"

using namespace Quenmar::GameData;

RT_ENUM_NAMES(QuestSortState, QM_ENUM_QuestSortState)
RT_RECORD(CDQuestStepInfo, rt::binding::Context)
RT_RECORD(CDQuestInfo, rt::binding::Context)
RT_RECORD(CDQuest, CDTimer, QM_BIND_FIELD(ProgressQuestCount), QM_BIND_FIELD(IsTagNew), QM_BIND_FIELD(IsTagClear),
          QM_BIND_FIELD(IsVisibleCount), QM_BIND_FIELD(RetentionQuestRewGroupId),
          QM_BIND_FIELD(IsRetentionTagClear), QM_BIND_FIELD(QuestRetentionIconShow))

namespace {

constexpr int32_t kBoyCharId = 200;

bool IsItemStep(Ref_StepType type) { return type == Ref_StepType::GIVE_ITEM || type == Ref_StepType::HAVE_ITEM; }
bool IsItemStep(int32_t type) { return IsItemStep(static_cast<Ref_StepType>(type)); }

int32_t AvatarCharId() {
  const CDUser* user = ClientData::MyUser();
  return user && user->Char ? user->Char->Char_ID() : 0;
}

int32_t HeldCount(int32_t itemId, bool checkColor) {
  const CDUser* user = ClientData::MyUser();
  return user ? user->GetItemCurrentCount(itemId, true, checkColor, false) : 0;
}

int64_t UnixMs(rt::DateTime utc) { return QmUtil::DateTimeToUnixTimeStamp(utc); }

}  // namespace

// Times outside the DateTime range are clamped to its ends before the conversion, since an int64
// can hold times that no DateTime can.
rt::DateTime QmQuestUnixMsToUtc(int64_t unixMs) {
  const int64_t maxMs = UnixMs(rt::DateTime::MaxValue);
  const int64_t minMs = UnixMs(rt::DateTime::MinValue);
  if (unixMs >= maxMs) return rt::DateTime(rt::DateTime::MaxValue.Ticks(), rt::DateTimeKind::Utc);
  if (unixMs <= minMs) return rt::DateTime(rt::DateTime::MinValue.Ticks(), rt::DateTimeKind::Utc);
  return QmUtil::UnixTimeStampToDateTime(unixMs);
}

// ---- CDQuestStepInfo

const DBC_QuestStepTable* CDQuestStepInfo::StepData() const {
  // The cached row is fetched again when StepId no longer matches, so a step object can be
  // refilled for another step. A missing row is not remembered and is looked up on each call.
  if (!m_StepData || m_StepData->StepId() != StepId) m_StepData = DBC_QuestStepTable::GetData(StepId);
  return m_StepData;
}

// StepId must be stored before StepData is called, because the lookup goes by it. For an
// unfinished GIVE_ITEM step the server's count gives way to what the player holds now, capped at
// the target: with a target of 5, holding 3 gives 3 and not complete, holding 8 gives 5 and
// complete. Other steps keep the server's value.
void CDQuestStepInfo::SetByDB(const UserQuestStep& r) {
  StepId = r.stepId;
  StepType = r.stepType;
  ProgressValue = static_cast<int32_t>(r.val);
  IsComplete = r.state == 1;
  const DBC_QuestStepTable* row = StepData();
  if (!row) return;
  if (row->StepType == Ref_StepType::GIVE_ITEM && !IsComplete) {
    const int32_t item = CDQuest::IsGenderGirl(*row, AvatarCharId()) ? row->Value1() : row->Value6();
    // The count leaves worn copies out already; a worn copy is not taken off a second time.
    ProgressValue = HeldCount(item, true);
    if (ProgressValue < row->Value2()) {
      IsGiveTypeComplete = false;
    } else {
      IsGiveTypeComplete = true;
      ProgressValue = row->Value2();
    }
  }
}

void CDQuestStepInfo::SetByDB(const QmDBQuestStepInfo& r) {
  StepId = r.StepId;
  ProgressValue = r.ProgressValue;
  IsComplete = r.IsComplete;
  const DBC_QuestStepTable* row = StepData();
  if (!row) return;
  // The local record carries no type: the row's is the one the server would report.
  StepType = static_cast<int32_t>(row->StepType);
  // Here the saved progress decides, not the items held now; UpdateStepTypeGiveItem can replace it
  // later with the held count.
  if (row->StepType == Ref_StepType::GIVE_ITEM && !IsComplete) IsGiveTypeComplete = ProgressValue >= row->Value2();
}

bool CDQuestStepInfo::IsPassOffered() const {
  const DBC_QuestStepTable* row = StepData();
  return row && row->IsPass() && (row->PassValueFixed() || row->Value2() > 0);
}

// A price that is not fixed shrinks with progress and is rounded up. With a target of 10, a full
// price of 25 and progress 7, the product is 3 times 25, or 75, and 75 / 10 = 7.5 becomes 8.
int32_t CDQuestStepInfo::GetPassPriceValue() const {
  const DBC_QuestStepTable* row = StepData();
  if (!row) return 0;
  if (row->PassValueFixed()) return row->PassPriceValue();
  const int32_t target = row->Value2();
  if (target <= 0) return 0;
  // The product wraps in 32 bits as it always did; the share is divided in single precision.
  const auto product = static_cast<int32_t>(static_cast<int64_t>(target - static_cast<int64_t>(ProgressValue)) *
                                            row->PassPriceValue());
  const float price = std::ceil(static_cast<float>(product) / static_cast<float>(target));
  if (!(price > 0)) return 0;
  // As a float the int32 maximum rounds up to 2147483648, which does not fit the cast below, so a
  // price that reaches it is capped.
  if (price >= static_cast<float>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(price);
}

int CDQuestStepInfo::SortQuestStepById(const CDQuestStepInfo* a, const CDQuestStepInfo* b) {
  if (!a || !b) return 0;
  return a->StepId < b->StepId ? -1 : a->StepId > b->StepId ? 1 : 0;
}

// ---- CDQuestInfo

const DBC_QuestInfoTable* CDQuestInfo::QuestData() const {
  if (m_QuestId == 0) return nullptr;  // no quest yet: nothing to look up (or to log as missing)
  if (!m_QuestInfoData || m_QuestInfoData->QuestId() != m_QuestId)
    m_QuestInfoData = DBC_QuestInfoTable::GetData(m_QuestId);
  return m_QuestInfoData;
}

// Refills the whole quest from a server record and returns false as soon as a step has no table
// row. Progress and targets are summed over the steps for GetProgressValue: a finished step with
// target 3 and an open one at 2 of 5 give 5 of 8, or 0.625.
bool CDQuestInfo::SetByDB(const UserQuest& r) {
  m_QuestId = r.questId;
  m_State = r.state;
  IsNew = r.readState == 0;
  CompleteValue = ProgressValue = 0;
  QuestStepInfoList.clear();
  endLimitTime = 0;
  const DBC_QuestInfoTable* row = QuestData();
  if (row) {
    // Without an end, endLimitTime stays 0, which IsExpired reads as no limit, so an endDateTime
    // from an earlier fill is ignored.
    if (std::optional<rt::DateTime> end = QmQuestLimitEnd(*row, QmNetwork::PacketRecvServerTime)) {
      endDateTime = *end;
      endLimitTime = UnixMs(*end);
    }
  }
  IsEnableComplete = true;
  if (r.userQuestSteps) {
    for (const auto& stepRecord : *r.userQuestSteps) {
      if (!stepRecord || stepRecord->stepId == 0) continue;
      auto step = std::make_shared<CDQuestStepInfo>();
      step->SetByDB(*stepRecord);
      const DBC_QuestStepTable* stepRow = step->StepData();
      if (!stepRow) return false;
      QuestStepInfoList.push_back(step);
      const bool itemStep = IsItemStep(stepRow->StepType);
      if (itemStep) {
        // In state 2 the item steps are shown as full whatever the player holds now, and the quest
        // can no longer be completed.
        if (m_State == 2) {
          IsEnableComplete = false;
          step->ProgressValue = stepRow->Value2();
          step->IsGiveTypeComplete = true;
        } else if (stepRecord->state != 1 && !step->IsGiveTypeComplete) {
          IsEnableComplete = false;
        }
      } else if (stepRecord->state != 1) {
        IsEnableComplete = false;
      }
      const int32_t target = stepRow->Value2();
      if (step->IsComplete || (itemStep && step->IsGiveTypeComplete)) {
        step->ProgressValue = target;
        ProgressValue += target;
        CompleteValue += target;
      } else {
        ProgressValue += step->ProgressValue;
        // An open step without a target weighs 1, so that it still counts in the total.
        CompleteValue += target == 0 ? 1 : target;
      }
    }
  }
  RewExtraGroupIds.clear();
  if (r.userQuestRewardExtras) {
    for (const auto& extra : *r.userQuestRewardExtras) {
      // Groups in any state but 0 are left out, and an id that comes twice is stored once.
      if (!extra || extra->state != 0) continue;
      if (std::find(RewExtraGroupIds.begin(), RewExtraGroupIds.end(), extra->rewExtraGroupId) == RewExtraGroupIds.end())
        RewExtraGroupIds.push_back(extra->rewExtraGroupId);
    }
  }
  SetQuestState();
  return true;
}

// Local-mode twin of the server fill. A step counts as done by its saved completion or its saved
// item progress, and there is at most one reward group instead of a list.
bool CDQuestInfo::SetByDB(const QmDBQuestInfo& r) {
  m_QuestId = r.m_QuestId;
  IsNew = r.IsNew;
  IsEnableComplete = r.IsEnableComplete;
  m_State = r.m_State;
  CompleteValue = ProgressValue = 0;
  QuestStepInfoList.clear();
  endLimitTime = 0;
  if (const DBC_QuestInfoTable* row = QuestData(); row && !row->LimitTimeStart().empty()) {
    // The table's end is taken as nine hours ahead of UTC, so 18:00 there is stored as 09:00 UTC.
    if (std::optional<rt::DateTime> kst = QmParseTableDateUtc(row->LimitTimeEnd())) {
      // A window at the first representable hours cannot move back by the zone offset.
      endDateTime = kst->TryAddSeconds(-9.0 * 3600).value_or(rt::DateTime::MinValue);
      endLimitTime = UnixMs(endDateTime);
    }
  }
  bool allDone = true;
  for (const auto& [stepId, stepRecord] : r.StepInfoDict) {
    if (!stepRecord) continue;
    auto step = std::make_shared<CDQuestStepInfo>();
    step->SetByDB(*stepRecord);
    const DBC_QuestStepTable* stepRow = step->StepData();
    if (!stepRow) return false;
    QuestStepInfoList.push_back(step);
    const bool done = step->IsComplete || step->IsGiveTypeComplete;
    if (!done) allDone = false;
    const int32_t target = stepRow->Value2();
    if (done) {
      step->ProgressValue = target;
      ProgressValue += target;
      CompleteValue += target;
    } else {
      ProgressValue += step->ProgressValue;
      CompleteValue += target == 0 ? 1 : target;
    }
  }
  IsEnableComplete = allDone;
  RewExtraGroupIds.clear();
  if (r.m_QuestRewardExtra && r.m_QuestRewardExtra->m_State == 0)
    RewExtraGroupIds.push_back(r.m_QuestRewardExtra->m_RewExtraGroupId);
  SetQuestState();
  return true;
}

// An event's end overrides the one from the table. endDateTime is clamped while endLimitTime keeps
// the raw number, so an end of 0 or less means no limit to IsExpired.
void CDQuestInfo::SetByDB(const PeriodicEvent& event) {
  endDateTime = QmQuestUnixMsToUtc(event.endTime);
  endLimitTime = event.endTime;
}

// The first matching rule wins: a main quest stays MainStory even when it is new or completable,
// and a new event quest that can be completed sorts as Complte. GetRoomQuestOrder sorts by this
// stored result, not by the flags themselves.
void CDQuestInfo::SetQuestState() {
  const DBC_QuestInfoTable* row = QuestData();
  if (!row)
    m_questSortState = QuestSortState::Normal;
  else if (row->QuestType == Type_QuestType::MAINQUEST)
    m_questSortState = QuestSortState::MainStory;
  else if (IsEnableComplete)
    m_questSortState = QuestSortState::Complte;
  else if (IsNew)
    m_questSortState = QuestSortState::New;
  else if (row->QuestType == Type_QuestType::EVENTQUEST)
    m_questSortState = QuestSortState::Event;
  else
    m_questSortState = QuestSortState::Normal;
}

bool CDQuestInfo::HasRewardExtraGroupId(int32_t id) const {
  return HasRewardExtra() && std::find(RewExtraGroupIds.begin(), RewExtraGroupIds.end(), id) != RewExtraGroupIds.end();
}

bool CDQuestInfo::RemoveExtraGroupId(int32_t id) {
  auto it = std::find(RewExtraGroupIds.begin(), RewExtraGroupIds.end(), id);
  if (it == RewExtraGroupIds.end()) return false;
  RewExtraGroupIds.erase(it);
  return true;
}

// Expiry is measured by the server's clock, unlike the retention countdown, which runs on the
// device's.
bool CDQuestInfo::IsExpired() const {
  return endLimitTime >= 1 && endDateTime < QmNetwork::CalculateServerUtcNow();
}

// A quest without steps, or with only finished steps of target 0, has a CompleteValue of 0 and
// reports 0 rather than dividing.
float CDQuestInfo::GetProgressValue() const {
  if (CompleteValue == 0) return 0.0f;
  return static_cast<float>(ProgressValue) / static_cast<float>(CompleteValue);
}

// ---- CDQuestRewardExtra

void CDQuestRewardExtra::SetByDB(const UserQuestRewardExtra* r, const std::shared_ptr<CDQuestInfo>& quest) {
  if (!r || r->rewExtraGroupId != m_RewExtraGroupId) return;
  m_State = r->state;
  AddQuest(quest);
}

void CDQuestRewardExtra::AddQuest(const std::shared_ptr<CDQuestInfo>& quest) {
  // Duplicates are told by object, not by id; this works because UpsertQuestInfo refills a known
  // quest in place instead of replacing it.
  if (!quest || std::find(QuestInfoList.begin(), QuestInfoList.end(), quest) != QuestInfoList.end()) return;
  QuestInfoList.push_back(quest);
  // Quests of no unfinished group first, then by the end of their time limit (the order of
  // SortQuestInfoByLimitTime, as a strict key so that the sort is well defined).
  auto key = [](const CDQuestInfo& q) {
    return q.HasRewardExtra() ? std::pair<int, int64_t>(1, q.endLimitTime) : std::pair<int, int64_t>(0, 0);
  };
  std::stable_sort(QuestInfoList.begin(), QuestInfoList.end(),
                   [&key](const std::shared_ptr<CDQuestInfo>& a, const std::shared_ptr<CDQuestInfo>& b) {
                     return key(*a) < key(*b);
                   });
}

void CDQuestRewardExtra::SetByDB(const QmDBQuestRewardExtra* r, const std::shared_ptr<CDQuestInfo>& quest) {
  if (!r || r->m_RewExtraGroupId != m_RewExtraGroupId) return;
  m_State = r->m_State;
  AddQuest(quest);
}

int CDQuestRewardExtra::SortQuestInfoByLimitTime(const CDQuestInfo* a, const CDQuestInfo* b) {
  if (!a || !b) return 0;
  if (!a->HasRewardExtra()) return -1;
  if (!b->HasRewardExtra()) return 1;
  return a->endLimitTime < b->endLimitTime ? -1 : a->endLimitTime > b->endLimitTime ? 1 : 0;
}

// ---- CDQuest

CDQuest::CDQuest() = default;

// A full reload: quests and groups missing from the new map are dropped, while mPeriodicQuests
// survives and is applied again by SetQuestInfo.
void CDQuest::SetByDB(const proto::Map<int32_t, proto::Obj<UserQuest>>& quests) {
  m_QuestInfoDict.Clear();
  m_QuestRewardExtraDict.Clear();
  SetQuestInfo(quests);
}

// End times are applied before UpdateQuestState because the choice of the retention group depends
// on them.
void CDQuest::SetByDB(const proto::List<proto::Obj<PeriodicEvent>>& periodicQuests) {
  mPeriodicQuests = periodicQuests;
  SetQuestTime();
  UpdateQuestState();
}

// Merges into the existing quests without clearing them. The records are filed one by one with
// animations on, and the derived values are computed once after the loop; an absent map still
// triggers that refresh.
void CDQuest::SetQuestInfo(const proto::Map<int32_t, proto::Obj<UserQuest>>& quests) {
  if (quests) {
    for (const auto& [id, record] : *quests) {
      SetQuestInfo(record.get(), true);
      const CDUser* user = ClientData::MyUser();
      if (record && user && user->GFInfo) user->GFInfo->CheckNewQuestNPC(record->questId);
    }
  }
  SetQuestTime();
  UpdateQuestState();
}

void CDQuest::SetQuestInfo(const UserQuest* record) {
  SetQuestInfo(record, false);
  SetQuestTime();
  UpdateQuestState();
}

// Common path of server and local records, which differ only in fill. A known quest is refilled in
// place, so groups holding it see the new values; a new one is entered only if fill succeeds. The
// animation flags are touched only with bUpdateAnim, and the quest's visitor can be spawned only
// on first entry, after fill has set the id and IsNew it depends on.
std::shared_ptr<CDQuestInfo> CDQuest::UpsertQuestInfo(int32_t questId, bool bUpdateAnim,
                                                      const std::function<bool(CDQuestInfo&)>& fill) {
  std::shared_ptr<CDQuestInfo> quest = GetQuestInfo(questId);
  if (quest) {
    fill(*quest);
    if (quest->IsEnableComplete && bUpdateAnim) quest->bClearAnim = true;
    return quest;
  }
  quest = std::make_shared<CDQuestInfo>();
  if (bUpdateAnim) {
    quest->bNewAnim = true;
    quest->bClearAnim = false;
  }
  if (!fill(*quest)) return nullptr;  // a step without its row: the quest is not entered
  m_QuestInfoDict.Set(questId, quest);
  SpawnNewQuestNpc(*quest);
  return quest;
}

void CDQuest::SetQuestInfo(const UserQuest* record, bool bUpdateAnim) {
  if (!record) return;
  std::shared_ptr<CDQuestInfo> quest =
      UpsertQuestInfo(record->questId, bUpdateAnim, [record](CDQuestInfo& q) { return q.SetByDB(*record); });
  if (!quest || !record->userQuestRewardExtras) return;
  for (const auto& extra : *record->userQuestRewardExtras)
    if (extra) GroupFor(extra->rewExtraGroupId).SetByDB(extra.get(), quest);
}

// No visitor is spawned before the main-room tutorial is complete, nor for a quest already read.
void CDQuest::SpawnNewQuestNpc(const CDQuestInfo& quest) {
  const CDUser* user = ClientData::MyUser();
  const bool mainRoomDone = user && user->Tutorial && user->Tutorial->isTutorialComplete_MainRoom;
  const DBC_QuestInfoTable* row = quest.QuestData();
  if (mainRoomDone && row && row->IsVisitNpc() && quest.IsNew)
    FieldAISeam().Get().SpwanQuestNPC(row->ReqNpcId(), quest.m_QuestId);
}

// Creates the group on first use and replaces a null entry. The reference points at the object the
// dictionary owns, so it holds only until the group is removed.
CDQuestRewardExtra& CDQuest::GroupFor(int32_t groupId) {
  std::shared_ptr<CDQuestRewardExtra>* group = m_QuestRewardExtraDict.Find(groupId);
  if (!group || !*group) {
    m_QuestRewardExtraDict.Set(groupId, std::make_shared<CDQuestRewardExtra>(groupId));
    group = m_QuestRewardExtraDict.Find(groupId);
  }
  return **group;
}

// ---- local mode

void CDQuest::SetByDB(const QmDBQuest* dbQuest) {
  if (!dbQuest) return;
  m_QuestInfoDict.Clear();
  m_QuestRewardExtraDict.Clear();
  SetQuestInfo(dbQuest->QuestInfoProgressDict);
}

void CDQuest::SetQuestInfo(const LocalQuestMap& quests) {
  for (const auto& [id, record] : quests) {
    SetQuestInfo(record.get(), true);
    const CDUser* user = ClientData::MyUser();
    if (record && user && user->GFInfo) user->GFInfo->CheckNewQuestNPC(record->m_QuestId);
  }
  UpdateQuestState();
}

void CDQuest::SetQuestInfo(const QmDBQuestInfo* record, bool bUpdateAnim) {
  if (!record) return;
  std::shared_ptr<CDQuestInfo> quest =
      UpsertQuestInfo(record->m_QuestId, bUpdateAnim, [record](CDQuestInfo& q) { return q.SetByDB(*record); });
  if (!quest) return;
  if (const QmDBQuestRewardExtra* extra = record->m_QuestRewardExtra.get())
    GroupFor(extra->m_RewExtraGroupId).SetByDB(extra, quest);
}

// Has to run after server quests are filled, because each fill resets endLimitTime to what the
// table gives. Events whose quest the player does not have are passed over.
void CDQuest::SetQuestTime() {
  if (!mPeriodicQuests) return;
  for (const auto& event : *mPeriodicQuests)
    if (event)
      if (std::shared_ptr<CDQuestInfo> quest = GetQuestInfo(event->id)) quest->SetByDB(*event);
}

// Recomputes the tags, the count and the next deadline from all quests. Quests tied to a reward
// group are left to UpdateRetentionQuestState: with 5 quests, 2 of them grouped, the count is 3.
void CDQuest::UpdateQuestState() {
  bool tagNew = false;
  bool tagClear = false;
  std::optional<rt::DateTime> comingEnd;
  int32_t grouped = 0;
  const rt::DateTime serverTime = QmNetwork::PacketRecvServerTime;
  for (const auto& [id, quest] : m_QuestInfoDict) {
    if (!quest) continue;
    if (quest->HasRewardExtra()) {
      ++grouped;
      continue;
    }
    if (quest->IsEnableComplete) tagClear = true;
    if (quest->IsNew) tagNew = true;
    const DBC_QuestInfoTable* row = quest->QuestData();
    if (row && !row->LimitTimeEnd().empty()) {
      std::optional<rt::DateTime> end = QmParseTableDateUtc(row->LimitTimeEnd());
      // Keeps the earliest end still ahead of the server time: of ends one hour ago, in 2 hours
      // and in 5 hours, the one in 2 hours is taken.
      if (end && *end > serverTime && (!comingEnd || *comingEnd > *end)) comingEnd = *end;
    }
  }
  // The clear tag outranks the new tag, and the count shows only without either, so exactly one of
  // the three is true.
  if (tagNew && tagClear) tagNew = false;
  SetIsTagNew(tagNew);
  SetIsTagClear(tagClear);
  SetIsVisibleCount(!tagNew && !tagClear);
  SetProgressQuestCount(m_QuestInfoDict.Count() - grouped);
  InitTimer(serverTime, comingEnd.value_or(rt::DateTime::MinValue));
  UpdateRetentionQuestState();
}

// Picks the one retention group to show, sets its tag and countdown, and raises the icon event. A
// group is passed over in state 2, or when one of its quests is of another type, lacks its row, or
// has expired without reaching state 2.
void CDQuest::UpdateRetentionQuestState() {
  SetRetentionQuestRewGroupId(0);
  int64_t limit = MaxRetentionQuestLimitTime();
  bool taken = false;
  for (const auto& [id, group] : m_QuestRewardExtraDict) {
    if (!group || group->m_State == 2) continue;
    bool qualifies = true;
    for (const auto& quest : group->QuestInfoList) {
      if (!quest) continue;
      const DBC_QuestInfoTable* row = quest->QuestData();
      if (!row || row->QuestType != Type_QuestType::RETENTIONQUEST || (quest->m_State != 2 && quest->IsExpired())) {
        qualifies = false;
        break;
      }
    }
    if (!qualifies) continue;
    const CDQuestInfo* first = group->QuestInfoList.empty() ? nullptr : group->QuestInfoList.front().get();
    const int64_t firstEnd = first ? first->endLimitTime : 0;
    // The first qualifying group is taken in any case; a later one replaces it only with a nonzero
    // end before the limit so far. With a server limit of 1000 and ends of 800, 900 and 600, the
    // limit drops to 800, 900 is skipped, and the group ending at 600 wins.
    if (taken && !(firstEnd != 0 && firstEnd < limit)) continue;
    taken = true;
    SetRetentionQuestRewGroupId(group->m_RewExtraGroupId);
    if (firstEnd > 0) limit = std::min(limit, firstEnd);
  }
  const rt::DateTime end = QmQuestUnixMsToUtc(limit);
  const rt::DateTime deviceNow = QmTimeSystem::UtcNow();
  // The limit may already lie in the past; then no group is shown, even if one qualified.
  if (!(end > deviceNow)) SetRetentionQuestRewGroupId(0);

  SetIsRetentionTagClear(false);
  std::shared_ptr<CDQuestRewardExtra> group;
  if (RetentionQuestRewGroupId() > 0) {
    group = GetQuestRewardExtra(RetentionQuestRewGroupId());
    if (!group) SetRetentionQuestRewGroupId(0);
  }
  if (group) {
    // The clear tag lights for a quest in state 1, for a completable quest with an item step, or
    // when every quest of the group is in state 2.
    bool clear = false;
    bool allRewarded = true;
    for (const auto& quest : group->QuestInfoList) {
      if (!quest) continue;
      if (quest->m_State == 1) {
        clear = true;
      } else if (quest->m_State != 2 && quest->IsEnableComplete) {
        for (const auto& step : quest->QuestStepInfoList) {
          const DBC_QuestStepTable* row = step ? step->StepData() : nullptr;
          if (row && IsItemStep(row->StepType)) clear = true;
        }
      }
      if (quest->m_State != 2) allRewarded = false;
      std::stable_sort(quest->QuestStepInfoList.begin(), quest->QuestStepInfoList.end(),
                       [](const auto& a, const auto& b) { return CDQuestStepInfo::SortQuestStepById(a.get(), b.get()) < 0; });
    }
    if (!clear && allRewarded) clear = true;
    SetIsRetentionTagClear(clear);
    const double seconds = static_cast<double>((end - deviceNow).Ticks()) / rt::TimeSpan::TicksPerSecond;
    m_RetentionQuestEndTimer.InitTimer(seconds, [this] { OnRetentionQuestEnd(); });
  } else {
    // No group is shown: an earlier countdown ends without removing anything.
    m_RetentionQuestEndTimer.InitTimer(0.0, [this] { OnRetentionQuestEnd(); });
  }
  const bool show = RetentionQuestRewGroupId() > 0;
  SetQuestRetentionIconShow(show);
  m_ShowRetentionQuestIcon.Raise(show);
}

// Recounts the item steps against what the player holds, and refreshes the derived values and
// quest windows only if an item step was rewritten. Each quest's progress is summed anew over its
// steps, finished ones with their stored value; CompleteValue is left alone because the targets do
// not move.
void CDQuest::UpdateStepTypeGiveItem() {
  bool refresh = false;
  const int32_t charId = AvatarCharId();
  for (const auto& [id, quest] : m_QuestInfoDict) {
    if (!quest) continue;
    quest->ProgressValue = 0;
    bool changed = false;
    for (const auto& step : quest->QuestStepInfoList) {
      if (!step) continue;
      const DBC_QuestStepTable* row = step->StepData();
      if (IsItemStep(step->StepType) && !step->IsComplete && row) {
        if (quest->m_State == 2) {
          quest->IsEnableComplete = false;
          step->ProgressValue = row->Value2();
          step->IsGiveTypeComplete = true;
          refresh = true;
        } else {
          const int32_t item = charId == kBoyCharId && row->IsGenderCheck() ? row->Value6() : row->Value1();
          const bool give = step->StepType == static_cast<int32_t>(Ref_StepType::GIVE_ITEM);
          // The color check applies to GIVE_ITEM steps only. Holding 7 for a target of 5 counts as
          // 5.
          const int32_t count = std::min(HeldCount(item, give), row->Value2());
          // The server's own count may already equal what is held; the step is done all the same.
          const bool done = count >= row->Value2();
          if (count != step->ProgressValue || done != step->IsGiveTypeComplete) {
            step->ProgressValue = count;
            step->IsGiveTypeComplete = done;
            changed = true;
          }
        }
      }
      quest->ProgressValue += step->ProgressValue;
    }
    if (changed) {
      // The quest is judged afresh: it can be completed when each open step is an item step with
      // enough items held. One open step of another kind, or without a row, is enough to deny it.
      quest->IsEnableComplete = true;
      for (const auto& step : quest->QuestStepInfoList) {
        if (!step || step->IsComplete) continue;
        const DBC_QuestStepTable* row = step->StepData();
        if (!row || !IsItemStep(row->StepType) || !step->IsGiveTypeComplete) quest->IsEnableComplete = false;
      }
      refresh = true;
    }
  }
  if (!refresh) return;
  UpdateQuestState();
  RefreshQuestWindows();
}

void CDQuest::RefreshQuestWindows() {
  m_UpdateQuestList.Raise();
  m_UpdateQuestInfo.Raise();
}

bool CDQuest::IsGenderGirl(const DBC_QuestStepTable& step, int32_t charId) {
  return !(step.IsGenderCheck() && charId == kBoyCharId);
}

// A quest tied to a reward group stays in the dictionary and is set to state 2, because its group
// still judges by its quests' states; others are erased. An unknown id returns false without a
// refresh.
bool CDQuest::RemoveQuest(int32_t questId) {
  std::shared_ptr<CDQuestInfo> quest = GetQuestInfo(questId);
  if (!quest) return false;
  if (quest->HasRewardExtra())
    quest->m_State = 2;
  else
    m_QuestInfoDict.Remove(questId);
  UpdateQuestState();
  return true;
}

std::shared_ptr<CDQuestInfo> CDQuest::GetQuestInfo(int32_t questId) const {
  const std::shared_ptr<CDQuestInfo>* quest = m_QuestInfoDict.Find(questId);
  return quest ? *quest : nullptr;
}

void CDQuest::ReadQuest(int32_t questId) {
  if (auto quest = GetQuestInfo(questId)) quest->IsNew = false;
}

void CDQuest::NewAnim(int32_t questId) {
  if (auto quest = GetQuestInfo(questId)) quest->bNewAnim = false;
}

void CDQuest::ClearAnim(int32_t questId) {
  if (auto quest = GetQuestInfo(questId)) quest->bClearAnim = false;
}

void CDQuest::SetShortCut(int32_t questId, int32_t stepIndex) {
  ShortCutQuestID = questId;
  ShortCutStepIndex = stepIndex;
}

// The index is checked at each call, since a refill can change the number of steps after
// SetShortCut.
std::shared_ptr<CDQuestStepInfo> CDQuest::GetShortCutInfo() const {
  std::shared_ptr<CDQuestInfo> quest = GetQuestInfo(ShortCutQuestID);
  if (!quest || ShortCutStepIndex < 0 || ShortCutStepIndex >= static_cast<int32_t>(quest->QuestStepInfoList.size()))
    return nullptr;
  return quest->QuestStepInfoList[static_cast<size_t>(ShortCutStepIndex)];
}

std::shared_ptr<CDQuestRewardExtra> CDQuest::GetQuestRewardExtra(int32_t groupId) const {
  const std::shared_ptr<CDQuestRewardExtra>* group = m_QuestRewardExtraDict.Find(groupId);
  return group ? *group : nullptr;
}

void CDQuest::RemoveQuestRewardExtra(int32_t groupId) {
  std::shared_ptr<CDQuestRewardExtra> group = GetQuestRewardExtra(groupId);
  if (!group) return;
  const std::vector<std::shared_ptr<CDQuestInfo>> quests = group->QuestInfoList;
  for (const auto& quest : quests) {
    if (!quest) continue;
    // The link to this group is cut first, so that RemoveQuest can erase a quest with no other
    // group instead of marking it state 2.
    quest->RemoveExtraGroupId(groupId);
    RemoveQuest(quest->m_QuestId);
  }
  m_QuestRewardExtraDict.Remove(groupId);
  // RemoveQuest ran this update while the group was still listed, so it runs again once the group
  // is gone.
  UpdateRetentionQuestState();
}

// Called when the countdown ends. With no group shown the id is 0 and nothing is removed, which
// the zero-length countdown relies on.
void CDQuest::OnRetentionQuestEnd() {
  if (RetentionQuestRewGroupId() > 0) RemoveQuestRewardExtra(RetentionQuestRewGroupId());
}

int64_t CDQuest::MaxRetentionQuestLimitTime() {
  return std::min(QmServerConstants::Get()->NEW_RETURN_USER_EVAL_END_TIME(), UnixMs(rt::DateTime::MaxValue));
}

// Sorts by state first and quest id second, so quests of equal state come in rising id. Quests
// whose row has IsRewExtra are left out; a quest without a row is kept.
std::vector<int32_t> CDQuest::GetRoomQuestOrder() const {
  std::vector<std::pair<QuestSortState, int32_t>> order;
  for (const auto& [id, quest] : m_QuestInfoDict) {
    if (!quest) continue;
    const DBC_QuestInfoTable* row = quest->QuestData();
    if (row && row->IsRewExtra()) continue;
    order.emplace_back(quest->questSortState(), quest->m_QuestId);
  }
  std::sort(order.begin(), order.end());
  std::vector<int32_t> ids;
  ids.reserve(order.size());
  for (const auto& entry : order) ids.push_back(entry.second);
  return ids;
}

// States 1 and 2 both count. A quest erased by RemoveQuest is no longer known and gives false.
bool CDQuest::IsQuestCleared(int32_t questId) const {
  std::shared_ptr<CDQuestInfo> quest = GetQuestInfo(questId);
  return quest && quest->m_State >= 1;
}

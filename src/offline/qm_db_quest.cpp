// The local quest rules: which quests open, how actions advance their steps, completion with the
// hand-over of items, and the extra-reward groups completed together.

#include "offline/qm_db_quest.h"

#include "gamedata/world/quest_info_table.h"
#include "gamedata/world/quest_reward_extra_table.h"
#include "gamedata/world/quest_rules.h"
#include "gamedata/world/quest_step_table.h"
#include "gamedata/world/world_enums.h"
#include "offline/qm_db_affinity.h"
#include "offline/qm_db_char.h"
#include "offline/qm_db_inventory.h"
#include "offline/qm_db_level.h"
#include "offline/qm_db_user.h"
#include "offline/qm_local_step_rules.h"

using namespace Quenmar::GameData;

namespace {

// Held as the integer TypeOf returns, so the hand-over check, the group wait and the step index
// compare plain numbers.
constexpr int32_t kGiveItem = static_cast<int32_t>(Ref_StepType::GIVE_ITEM);
constexpr int32_t kBoy = 200;
constexpr int32_t kGirl = 100;

int32_t TypeOf(const DBC_QuestStepTable& row) { return static_cast<int32_t>(row.StepType); }
// Also false when no character is loaded.
bool IsBoy(const QmDBUser& u) { return u.Char && u.Char->Char_ID == kBoy; }

// The worn piece a wear step waits for: the first equipped item matching the character's target.
int32_t WornTarget(const DBC_QuestStepTable& row, const QmDBUser& u) {
  if (!u.Char) return 0;
  // A wear row carries one target per character: id 100 reads Value1, id 200 reads Value6. For
  // another id the target is 0, which the next line treats as nothing to wait for.
  const int32_t wanted = u.Char->Char_ID == kGirl ? row.Value1() : u.Char->Char_ID == kBoy ? row.Value6() : 0;
  if (wanted == 0) return 0;
  for (const auto& [slot, worn] : u.Char->EquipItemDic)
    if (worn && worn->Item_ID == wanted) return wanted;
  return 0;
}

}  // namespace

// Evaluates the step once at creation, so that what the user already has counts at once. The step
// types not named here start without an evaluation and wait for CheckQuest. Without a table row
// only StepId is set.
QmDBQuestStepInfo::QmDBQuestStepInfo(int32_t id, const QmDBUser& dbUser) : StepId(id) {
  const auto* row = DBC_QuestStepTable::GetData(id, false);
  if (!row) return;
  const int32_t type = TypeOf(*row);
  if (QmLocalStepCountsState(QmLocalStepRules::Quest, type)) {
    UpdateStepInfo(0, 0, dbUser);
  } else if (row->StepType == Ref_StepType::UPGRADE_ITEM) {
    UpdateStepInfo(row->Value1(), 0, dbUser);
  } else if (row->StepType == Ref_StepType::WARE_ITEM) {
    // Reported as one wear action of the piece. A 0 from WornTarget must not reach UpdateStepInfo,
    // where ID 0 stands for any thing.
    if (int32_t worn = WornTarget(*row, dbUser)) UpdateStepInfo(worn, 1, dbUser);
  }
}

// Resolved from the row and the current character at each call, so the answer follows a change of
// character. 0 when the step has no row.
int32_t QmDBQuestStepInfo::TargetItemId(const QmDBUser& dbUser) const {
  const auto* row = DBC_QuestStepTable::GetData(StepId, false);
  return row ? QmStepTarget(*row, IsBoy(dbUser)) : 0;
}

// Packs the row for QmLocalUpdateStep, which holds the counting rule and works on this step's
// ProgressValue and IsComplete. The quest is not touched, so a caller has to run its
// CheckEnableComplete after a true answer.
bool QmDBQuestStepInfo::UpdateStepInfo(int32_t ID, int32_t Value, const QmDBUser& dbUser) {
  const auto* row = DBC_QuestStepTable::GetData(StepId);
  if (!row) return false;
  const QmLocalStepRow step{TypeOf(*row), row->Value1(), QmStepTarget(*row, IsBoy(dbUser)), row->Value2()};
  return QmLocalUpdateStep(QmLocalStepRules::Quest, step, ID, Value, dbUser, ProgressValue, IsComplete);
}

// The price depends on the progress reached so far, so it is worked out at each call and not
// stored.
int32_t QmDBQuestStepInfo::GetPassPrice() const {
  const auto* row = DBC_QuestStepTable::GetData(StepId);
  return row ? QmStepPassPrice(*row, ProgressValue) : 0;
}

QmDBQuestInfo::QmDBQuestInfo(int32_t questid, const QmDBUser& dbUser) : m_QuestId(questid) {
  for (int32_t i = 1; i <= 3; ++i) {
    // Step ids derive from the quest id: quest 41 owns 4101, 4102 and 4103. An id without a row is
    // skipped, so a quest can have fewer than three steps, or none.
    const int32_t stepId = questid * 100 + i;
    if (DBC_QuestStepTable::GetData(stepId, false))
      StepInfoDict[stepId] = std::make_shared<QmDBQuestStepInfo>(stepId, dbUser);
  }
  const auto* row = DBC_QuestInfoTable::GetData(questid, false);
  // The group is attached only when the quest row asks for one and the reward table knows it.
  // Otherwise the pointer stays empty and QuestComplete finishes the quest in a single call.
  if (row && row->IsRewExtra() && DBC_QuestRewardExtraTable::GetData(row->RewExtraGroupId(), false)) {
    m_QuestRewardExtra = std::make_shared<QmDBQuestRewardExtra>();
    m_QuestRewardExtra->m_RewExtraGroupId = row->RewExtraGroupId();
    m_QuestRewardExtra->m_QuestId = questid;
  }
  // Steps may be done from their first evaluation, and a quest without steps counts as done, so
  // the state is settled before the quest is handed out.
  CheckEnableComplete();
}

// IsEnableComplete is worked out anew from the steps, with a null step counting as not done.
// m_State only moves from 0 to 1 here, so a quest already waiting in state 2 keeps its state.
void QmDBQuestInfo::CheckEnableComplete() {
  bool all = true;
  for (const auto& [id, step] : StepInfoDict) all = all && step && step->IsComplete;
  IsEnableComplete = all;
  if (m_State == 0 && IsEnableComplete) m_State = 1;
}

// Marks the step done whatever its progress, and leaves ProgressValue as it is. The step stays in
// the type index, where CheckQuest passes over it because it is complete.
void QmDBQuestInfo::StepComplete(int32_t CompleteStepId) {
  auto step = StepInfoDict.find(CompleteStepId);
  if (step != StepInfoDict.end() && step->second) step->second->IsComplete = true;
  CheckEnableComplete();
}

int32_t QmDBQuestInfo::GetStepPassPrice(int32_t PassStepID) const {
  auto step = StepInfoDict.find(PassStepID);
  return step == StepInfoDict.end() || !step->second ? 0 : step->second->GetPassPrice();
}

// Prerequisites are looked up among the completed quests, while a quest opened here goes to the
// open ones, so a chain of quests opens one link at a time. Missing level or affinity data counts
// as 0.
void QmDBQuest::FindEnableQuest(QmDBUser& dbUser, ChangeMap* ChangeQuestDict) {
  const auto* rows = DBC_QuestInfoTable::GetAll();
  if (!rows) return;
  const int32_t level = dbUser.LevelInfo ? dbUser.LevelInfo->UserLevel : 0;
  for (const DBC_QuestInfoTable* row : *rows) {
    if (!row) continue;
    const int32_t id = row->QuestId();
    // QuestAdd replaces what it finds under an id with fresh steps, so skipping known ids is what
    // keeps their progress.
    if (QuestInfoProgressDict.contains(id) || QuestInfoCompleteDict.contains(id)) continue;
    if (row->ReqQuestId() != 0 && !QuestInfoCompleteDict.contains(row->ReqQuestId())) continue;
    if (!QmLocalTableWindowOpen(row->LimitTimeStart(), row->LimitTimeEnd())) continue;
    const int32_t affinity = dbUser.GFInfo ? dbUser.GFInfo->GetGFLevelByNPCId(row->ReqNpcId()) : 0;
    if (!QmQuestLevelsAllow(*row, level, affinity)) continue;
    auto quest = QuestAdd(id, dbUser);
    if (quest && ChangeQuestDict) (*ChangeQuestDict)[id] = quest;
  }
}

// Builds the new quest first, then clears the id from the index and both maps before filing it, so
// an id never sits in the open and the completed map at once.
std::shared_ptr<QmDBQuestInfo> QmDBQuest::QuestAdd(int32_t QuestID, const QmDBUser& dbUser) {
  if (!DBC_QuestInfoTable::GetData(QuestID, false)) return nullptr;
  auto quest = std::make_shared<QmDBQuestInfo>(QuestID, dbUser);
  if (auto old = QuestInfoProgressDict.find(QuestID); old != QuestInfoProgressDict.end() && old->second)
    Unindex(*old->second);  // a reopened quest's old steps leave the index
  QuestInfoCompleteDict.erase(QuestID);
  QuestInfoProgressDict.erase(QuestID);
  // Files each step under its type, for example 4102 -> 41. CheckQuest reaches steps only through
  // this index.
  for (const auto& [stepId, step] : quest->StepInfoDict)
    if (const auto* row = DBC_QuestStepTable::GetData(stepId, false))
      StepTypeIDDcit[TypeOf(*row)][stepId] = QuestID;
  QuestInfoProgressDict[QuestID] = quest;
  return quest;
}

// Answers true when there is nothing to hand over or all of it was taken. QuestComplete calls it
// before it changes the quest.
bool QmDBQuest::TakeHandOverItems(const QmDBQuestInfo& quest, QmDBUser& dbUser) const {
  std::map<int32_t, int64_t> wanted;
  for (const auto& [stepId, step] : quest.StepInfoDict) {
    const auto* row = DBC_QuestStepTable::GetData(stepId, false);
    // Steps asking for the same item are added up: counts of 3 and 4 become one demand of 7, where
    // separate checks would both pass with 5 held. The 64-bit sum cannot wrap before it is
    // compared with INT32_MAX.
    if (row && TypeOf(*row) == kGiveItem) wanted[row->Value1()] += row->Value2();
  }
  // Tested before the inventory, so a quest without hand-over steps completes for a user who has
  // none.
  if (wanted.empty()) return true;
  if (!dbUser.Inventory) return false;
  // Every item is checked before any is taken, so a short hand-over changes nothing.
  for (const auto& [item, count] : wanted)
    if (count > INT32_MAX || !dbUser.Inventory->IsEnoughItemCount(item, static_cast<int32_t>(count))) return false;
  for (const auto& [item, count] : wanted) dbUser.Inventory->SubtractItem(item, static_cast<int32_t>(count));
  return true;
}

// Looks the types up in the step table again, as QuestAdd did when filing, so it must run while
// the quest still holds its steps.
void QmDBQuest::Unindex(const QmDBQuestInfo& quest) {
  for (const auto& [stepId, step] : quest.StepInfoDict)
    if (const auto* row = DBC_QuestStepTable::GetData(stepId, false)) RemoveQuestStep(TypeOf(*row), stepId);
}

// A quest without a group finishes in one call. In a group, the first call takes the items and
// sets the quest's own m_State to 2; a later call finishes it once QuestRewardExtraComplete has
// set the group's m_State to 2. IsEnableComplete is not consulted, so the caller decides whether
// the steps allow completion.
bool QmDBQuest::QuestComplete(int32_t CompleteID, QmDBUser& dbUser) {
  auto held = QuestInfoProgressDict.find(CompleteID);
  if (held == QuestInfoProgressDict.end() || !held->second) return false;
  // This pointer keeps the quest alive after the erase below, which ends the map's hold on it;
  // group refers into the same quest.
  std::shared_ptr<QmDBQuestInfo> quest = held->second;
  const auto& group = quest->m_QuestRewardExtra;
  if (group && group->m_State == 2) {
    // The items were handed over when the quest joined its group's wait.
    Unindex(*quest);
    QuestInfoProgressDict.erase(CompleteID);
    QuestInfoCompleteDict[CompleteID] = quest;
    return true;
  }
  if (!TakeHandOverItems(*quest, dbUser)) return false;
  if (group) {
    quest->m_State = 2;
    // Hand-over steps are closed at their full count. CheckQuest skips complete steps, so later
    // inventory changes leave them alone while the quest waits.
    for (auto& [stepId, step] : quest->StepInfoDict) {
      const auto* row = DBC_QuestStepTable::GetData(stepId, false);
      if (!step || !row || TypeOf(*row) != kGiveItem || step->IsComplete) continue;
      step->ProgressValue = row->Value2();
      step->IsComplete = true;
    }
    return true;
  }
  Unindex(*quest);
  QuestInfoProgressDict.erase(CompleteID);
  QuestInfoCompleteDict[CompleteID] = quest;
  return true;
}

// Passes over open quests only: a completed member of the group is reopened with fresh steps.
// Level, date and prerequisite are not tested here.
void QmDBQuest::QuestRewardExtraAdd(int32_t QuestID, const QmDBUser& dbUser) {
  const auto* row = DBC_QuestInfoTable::GetData(QuestID, false);
  const auto* rows = DBC_QuestInfoTable::GetAll();
  if (!row || !row->IsRewExtra() || !rows) return;
  for (const DBC_QuestInfoTable* other : *rows)
    if (other && other->IsRewExtra() && other->RewExtraGroupId() == row->RewExtraGroupId() &&
        !QuestInfoProgressDict.contains(other->QuestId()))
      QuestAdd(other->QuestId(), dbUser);
}

// Ids that are not open are skipped and do not turn the answer false. Setting the group's state
// first sends QuestComplete down the branch that asks for no items.
bool QmDBQuest::QuestRewardExtraComplete(const std::vector<int32_t>* questIds, QmDBUser& dbUser) {
  if (!questIds) return true;
  bool all = true;
  for (int32_t id : *questIds) {
    auto held = QuestInfoProgressDict.find(id);
    if (held == QuestInfoProgressDict.end() || !held->second) continue;
    if (auto& group = held->second->m_QuestRewardExtra) group->m_State = 2;
    // QuestComplete stands left of the && so that it still runs for the remaining quests after one
    // has failed.
    all = QuestComplete(id, dbUser) && all;
  }
  return all;
}

// The type's inner map may stay behind empty, which GetStepTypeDict reports as none.
void QmDBQuest::RemoveQuestStep(int32_t StepType, int32_t StepID) {
  auto steps = StepTypeIDDcit.find(StepType);
  if (steps != StepTypeIDDcit.end()) steps->second.erase(StepID);
}

std::shared_ptr<QmDBQuestStepInfo> QmDBQuest::GetQuestStepInfo(int32_t QuestID, int32_t StepID) const {
  auto quest = QuestInfoProgressDict.find(QuestID);
  if (quest == QuestInfoProgressDict.end() || !quest->second) return nullptr;
  auto step = quest->second->StepInfoDict.find(StepID);
  if (step == quest->second->StepInfoDict.end() || !step->second || step->second->IsComplete) return nullptr;
  return step->second;
}

// The pointer leads into the index itself, so it must not be kept across QuestAdd or
// RemoveQuestStep.
const proto::Dictionary<int32_t, int32_t>* QmDBQuest::GetStepTypeDict(int32_t StepType) const {
  auto steps = StepTypeIDDcit.find(StepType);
  return steps == StepTypeIDDcit.end() || steps->second.empty() ? nullptr : &steps->second;
}

// Hands the same ID and Value to each open step of the types, and files a quest as changed only
// when UpdateStepInfo answers true. A type listed twice is applied twice, so StepTypes should not
// name the hand-over type.
void QmDBQuest::CheckQuest(int32_t ID, int32_t Value, ChangeMap& ChangeQuestDict, const QmDBUser& dbUser,
                           const std::vector<int32_t>& StepTypes) {
  std::vector<int32_t> types = StepTypes;
  types.push_back(kGiveItem);  // hand-over counts follow every action
  for (int32_t type : types) {
    const auto* steps = GetStepTypeDict(type);
    if (!steps) continue;
    // A quest's steps sit side by side in the index: one lookup of the quest (and one entry in
    // the change map) serves all of them, since a check walks every indexed step.
    std::shared_ptr<QmDBQuestInfo> quest;
    int32_t questOf = 0;
    // looked is needed because questOf starts at 0, which alone could not tell "no lookup yet"
    // from a quest id of 0. filed limits the change map to one access per run of steps.
    bool looked = false, filed = false;
    for (const auto& [stepId, questId] : *steps) {
      // Steps of one quest that lie apart cost only a further lookup: the quest order 41, 41, 57
      // needs two, 41, 57, 41 needs three.
      if (!looked || questId != questOf) {
        auto open = QuestInfoProgressDict.find(questId);
        quest = open == QuestInfoProgressDict.end() ? nullptr : open->second;
        questOf = questId;
        looked = true;
        filed = false;
      }
      if (!quest) continue;
      auto step = quest->StepInfoDict.find(stepId);
      if (step == quest->StepInfoDict.end() || !step->second || step->second->IsComplete) continue;
      if (!step->second->UpdateStepInfo(ID, Value, dbUser)) continue;
      quest->CheckEnableComplete();
      if (!filed) {
        // try_emplace leaves an existing entry alone, so one that still points to an earlier
        // instance of a reopened quest is replaced by the current one.
        if (auto [entry, added] = ChangeQuestDict.try_emplace(questId, quest); !added && entry->second != quest)
          entry->second = quest;
        filed = true;
      }
    }
  }
}

// Unlike CheckQuest, this reports a quest as soon as one of its steps was evaluated again, even if
// the progress stayed the same.
void QmDBQuest::UpdateProgressState(ChangeMap& ChangeQuestDict, const QmDBUser& dbUser) {
  for (auto& [questId, quest] : QuestInfoProgressDict) {
    if (!quest) continue;
    bool looked = false;
    for (auto& [stepId, step] : quest->StepInfoDict) {
      const auto* row = DBC_QuestStepTable::GetData(stepId, false);
      if (!step || step->IsComplete || !row || !row->IsGenderCheck()) continue;
      const bool counted = QmLocalStepCountsState(QmLocalStepRules::Quest, TypeOf(*row)) &&
                           row->StepType != Ref_StepType::TOTALDECOPOINT;
      if (counted) {
        step->UpdateStepInfo(0, 0, dbUser);
      } else if (row->StepType == Ref_StepType::UPGRADE_ITEM) {
        // TargetItemId gives the target of the character in use now, so the step is measured
        // against the right variant.
        step->UpdateStepInfo(step->TargetItemId(dbUser), 0, dbUser);
      } else {
        continue;
      }
      looked = true;
    }
    if (!looked) continue;
    quest->CheckEnableComplete();
    ChangeQuestDict[questId] = quest;
  }
}

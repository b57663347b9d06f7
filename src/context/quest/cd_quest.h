#pragma once
// The player's quest log as the server reports it: the open quests with the progress of their
// steps, the reward-extra groups that bundle retention quests under one extra reward, and the
// tags the home screen shows. The client counts only give-item and have-item steps itself (from
// the inventory) and times the end of the current retention group.

#include <functional>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "context/timer/cd_timer.h"
#include "network/messages/protocol_types.h"
#include "runtime/base/date_time.h"
#include "runtime/base/enum_names.h"
#include "runtime/base/ordered_map.h"
#include "runtime/base/signal.h"
#include "runtime/binding/context.h"

struct UserQuest;
struct UserQuestStep;
struct UserQuestRewardExtra;
struct PeriodicEvent;
struct QmDBQuest;
struct QmDBQuestInfo;
struct QmDBQuestStepInfo;
struct QmDBQuestRewardExtra;
namespace Quenmar::GameData {
class DBC_QuestInfoTable;
class DBC_QuestStepTable;
}  // namespace Quenmar::GameData

#define QM_ENUM_QuestSortState(X) X(MainStory, 0) X(Complte, 1) X(New, 2) X(Event, 3) X(Normal, 4) X(Max, 5)
RT_ENUM(QuestSortState, int32_t, QM_ENUM_QuestSortState);

class CDQuestStepInfo : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDQuestStepInfo);
  int32_t StepId = 0;
  int32_t StepType = 0;
  int32_t ProgressValue = 0;
  bool IsComplete = false;
  bool IsGiveTypeComplete = false;

  const Quenmar::GameData::DBC_QuestStepTable* StepData() const;
  void SetByDB(const UserQuestStep& record);
  // The local mode's step: its fields, the type from its row; an open give-item step counts as
  // done once its progress reaches the target.
  void SetByDB(const QmDBQuestStepInfo& record);
  // A step can be paid for when its row offers it and a price can be computed: a target of 0
  // (or below) has no share left to price unless the price is fixed.
  bool IsPassOffered() const;
  // The price of completing the step by paying; 0 when no pass is offered.
  int32_t GetPassPriceValue() const;
  static int SortQuestStepById(const CDQuestStepInfo* a, const CDQuestStepInfo* b);

 private:
  mutable const Quenmar::GameData::DBC_QuestStepTable* m_StepData = nullptr;
};

class CDQuestInfo : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDQuestInfo);
  std::vector<std::shared_ptr<CDQuestStepInfo>> QuestStepInfoList;
  int32_t m_QuestId = 0;
  bool IsNew = false;
  bool IsEnableComplete = false;
  int32_t CompleteValue = 0;
  int32_t ProgressValue = 0;
  rt::DateTime endDateTime;
  // End of the time limit as Unix milliseconds (UTC); 0 = no limit. Every source stores the
  // same unit, so retention groups can compare and time it.
  int64_t endLimitTime = 0;
  bool bNewAnim = false;
  bool bClearAnim = false;
  std::vector<int32_t> RewExtraGroupIds;
  int32_t m_State = 0;

  const Quenmar::GameData::DBC_QuestInfoTable* QuestData() const;
  QuestSortState questSortState() const { return m_questSortState; }

  bool SetByDB(const UserQuest& record);
  void SetByDB(const PeriodicEvent& event);
  // The local mode's quest; the limit comes from the row's window read in Korea standard time.
  bool SetByDB(const QmDBQuestInfo& record);
  void SetQuestState();
  bool HasRewardExtra() const { return !RewExtraGroupIds.empty(); }
  bool HasRewardExtraGroupId(int32_t id) const;
  bool RemoveExtraGroupId(int32_t id);
  bool HasLimitTime() const { return endLimitTime > 0; }
  bool IsExpired() const;
  float GetProgressValue() const;

 private:
  mutable const Quenmar::GameData::DBC_QuestInfoTable* m_QuestInfoData = nullptr;
  QuestSortState m_questSortState = QuestSortState::Max;
};

// One reward-extra group: its state and the quests it bundles (shared with the log).
class CDQuestRewardExtra {
 public:
  explicit CDQuestRewardExtra(int32_t groupId) : m_RewExtraGroupId(groupId) {}
  int32_t m_RewExtraGroupId = 0;
  int32_t m_State = 0;
  std::vector<std::shared_ptr<CDQuestInfo>> QuestInfoList;

  void SetByDB(const UserQuestRewardExtra* record, const std::shared_ptr<CDQuestInfo>& quest);
  void SetByDB(const QmDBQuestRewardExtra* record, const std::shared_ptr<CDQuestInfo>& quest);
  static int SortQuestInfoByLimitTime(const CDQuestInfo* a, const CDQuestInfo* b);

 private:
  // Adds a quest not yet listed and keeps the list in its limit order.
  void AddQuest(const std::shared_ptr<CDQuestInfo>& quest);
};

class CDQuest : public CDTimer {
 public:
  RT_DESCRIBED_VIRTUAL(CDQuest);
  using QuestMap = rt::OrderedMap<int32_t, std::shared_ptr<CDQuestInfo>>;
  using GroupMap = rt::OrderedMap<int32_t, std::shared_ptr<CDQuestRewardExtra>>;

  CDQuest();

  QM_BINDABLE(PropertyInt, int32_t, ProgressQuestCount)
  QM_BINDABLE(PropertyBool, bool, IsTagNew)
  QM_BINDABLE(PropertyBool, bool, IsTagClear)
  QM_BINDABLE(PropertyBool, bool, IsVisibleCount)
  QM_BINDABLE(PropertyInt, int32_t, RetentionQuestRewGroupId)
  QM_BINDABLE(PropertyBool, bool, IsRetentionTagClear)
  QM_BINDABLE(PropertyBool, bool, QuestRetentionIconShow)

  const QuestMap& QuestInfoDict() const { return m_QuestInfoDict; }
  const GroupMap& QuestRewardExtraDict() const { return m_QuestRewardExtraDict; }
  CDCompleteCallbackTimer& RetentionQuestEndTimer() { return m_RetentionQuestEndTimer; }
  int32_t ShortCutQuestID = 0;
  int32_t ShortCutStepIndex = 0;

  void SetByDB(const proto::Map<int32_t, proto::Obj<UserQuest>>& quests);
  void SetByDB(const proto::List<proto::Obj<PeriodicEvent>>& periodicQuests);
  // The local mode: the record's open quests replace the log (no periodic times apply).
  using LocalQuestMap = proto::Dictionary<int32_t, std::shared_ptr<QmDBQuestInfo>>;
  void SetByDB(const QmDBQuest* dbQuest);
  void SetQuestInfo(const LocalQuestMap& quests);
  void SetQuestInfo(const QmDBQuestInfo* record, bool bUpdateAnim);
  void SetQuestInfo(const proto::Map<int32_t, proto::Obj<UserQuest>>& quests);
  void SetQuestInfo(const UserQuest* record, bool bUpdateAnim);
  void SetQuestInfo(const UserQuest* record);
  void SetQuestTime();
  void UpdateQuestState();
  void UpdateRetentionQuestState();
  void UpdateStepTypeGiveItem();
  static bool IsGenderGirl(const Quenmar::GameData::DBC_QuestStepTable& step, int32_t charId);
  bool RemoveQuest(int32_t questId);
  std::shared_ptr<CDQuestInfo> GetQuestInfo(int32_t questId) const;
  std::shared_ptr<CDQuestInfo> GetProgressQuestInfo(int32_t questId) const { return GetQuestInfo(questId); }
  void ReadQuest(int32_t questId);
  void NewAnim(int32_t questId);
  void ClearAnim(int32_t questId);
  void SetShortCut(int32_t questId, int32_t stepIndex);
  std::shared_ptr<CDQuestStepInfo> GetShortCutInfo() const;
  std::shared_ptr<CDQuestRewardExtra> GetQuestRewardExtra(int32_t groupId) const;
  void RemoveQuestRewardExtra(int32_t groupId);
  void OnRetentionQuestEnd();
  static int64_t MaxRetentionQuestLimitTime();
  // The home-screen list's order: quests whose row is not an extra-reward one, by sort state
  // and then quest id.
  std::vector<int32_t> GetRoomQuestOrder() const;
  // The quest is in the log in the completed state or a later one.
  bool IsQuestCleared(int32_t questId) const;

  // The log changed where the quest windows show it: the home-screen list rebuilds
  // (OnUpdateQuestList), the quest window and the retention window redraw their quests
  // (OnUpdateQuestInfo), each while it shows. The step that changed the log raises them:
  // RefreshQuestWindows both, in that order; RefreshQuestInfo the second alone.
  rt::Sink<void()> OnUpdateQuestList() { return m_UpdateQuestList.GetSink(); }
  rt::Sink<void()> OnUpdateQuestInfo() { return m_UpdateQuestInfo.GetSink(); }
  void RefreshQuestWindows();
  void RefreshQuestInfo() { m_UpdateQuestInfo.Raise(); }
  // A quest left the home-screen list (its time ran out): the list alone rebuilds.
  void RefreshQuestList() { m_UpdateQuestList.Raise(); }
  // The retention icon's flag was set (QuestRetentionIconShow): the HUD group realigns.
  rt::Sink<void(bool)> OnShowRetentionQuestIcon() { return m_ShowRetentionQuestIcon.GetSink(); }

 private:
  // The quest of that id filled again, or a new one filled and entered (none when its fill
  // refuses: a step without its row).
  std::shared_ptr<CDQuestInfo> UpsertQuestInfo(int32_t questId, bool bUpdateAnim,
                                               const std::function<bool(CDQuestInfo&)>& fill);
  // A quest just entered in the log spawns its NPC once the home tutorial is done.
  static void SpawnNewQuestNpc(const CDQuestInfo& quest);
  CDQuestRewardExtra& GroupFor(int32_t groupId);

  QuestMap m_QuestInfoDict;
  GroupMap m_QuestRewardExtraDict;
  CDCompleteCallbackTimer m_RetentionQuestEndTimer;
  proto::List<proto::Obj<PeriodicEvent>> mPeriodicQuests;
  rt::Signal<void()> m_UpdateQuestList;
  rt::Signal<void()> m_UpdateQuestInfo;
  rt::Signal<void(bool)> m_ShowRetentionQuestIcon;
};

// Unix milliseconds as a UTC time, held within the representable dates.
rt::DateTime QmQuestUnixMsToUtc(int64_t unixMs);

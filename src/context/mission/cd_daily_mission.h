#pragma once
// The day's missions: the server's current mission record (merged with the changed records
// responses carry), the total reward of the mission level, the HUD counters of open and
// finished steps, and the rows the daily-mission window builds, one per step.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "context/timer/cd_timer.h"
#include "foundation/ui_services/qm_window_ask.h"
#include "gamedata/world/world_neighbour_enums.h"
#include "runtime/base/date_time.h"
#include "runtime/base/signal.h"
#include "runtime/binding/context.h"

struct Reward;
struct UserDailyMissionInfo;
struct UserDailyMissionStep;
struct ReceiveEachMissionRewardRes;
struct ReceiveCompleteMissionRewardRes;

class QmDailyMissionNeighbours {
 public:
  // Set when the HUD marks change; the daily-mission window reads and clears it.
  static inline bool DAILYMISSON_ISUPDATED = false;
  static void Reset() { DAILYMISSON_ISUPDATED = false; }
};

enum class DailyMissionState : int32_t {
  PROGRESSING = 0,
  COMPLETED = 1,
  REWARDED = 2,
  EXPIRED = 3,
  COMPLETEDEFFECT = 4,
};

class CDDailyMissionMain : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDDailyMissionMain);
  static CDDailyMissionMain* Get();

  QM_BINDABLE(PropertyBool, bool, IsEnableComplete)
  QM_BINDABLE(PropertyBool, bool, IsLimitTime)
  QM_BINDABLE(PropertyString, std::optional<std::string>, MissionRemainTime)

  std::shared_ptr<UserDailyMissionInfo> CurrentDailyMissionInfo;
  int64_t mainMissionTime = 0;
  rt::DateTime expireTime;
  int32_t missionOpenUserLevel = 0;
  std::vector<std::shared_ptr<Reward>> TotalRewards;

  // A login or mission-list record replaces the held one; a changed record merges into it,
  // its new steps included.
  void DataInit(const std::shared_ptr<UserDailyMissionInfo>& info, bool isLogin);
  void SetMissionEachReward(const ReceiveEachMissionRewardRes& data);
  void CheckMissionOpenLevel();
  static std::shared_ptr<Reward> GetReward(int32_t type, int32_t statusValue, int32_t itemId,
                                           int32_t itemCnt);

  // The left-top HUD's daily-mission icon shows or hides: the player's flag
  // (CDUser::DailyMissionIconShow) is set, then every call is told (the HUD realigns while it
  // shows and reads the flag when it shows).
  void ShowDailyMissionIcon(bool show);
  rt::Sink<void(bool)> OnShowDailyMissionIcon() { return m_ShowDailyMissionIcon.GetSink(); }

  // The day's list came again from the server: a shown board builds its rows anew.
  void ListRefreshed() { m_ListRefreshed.Raise(); }
  rt::Sink<void()> OnListRefreshed() { return m_ListRefreshed.GetSink(); }
  // One step's reward was taken (its record applied by SetMissionEachReward): the board, once
  // made, flies the rewards it held and marks the step's row.
  void EachRewardTaken(int32_t missionId) { m_EachRewardTaken.Raise(missionId); }
  rt::Sink<void(int32_t)> OnEachRewardTaken() { return m_EachRewardTaken.GetSink(); }
  // The total reward's reply is kept for the result window, which is made through the presenter
  // when needed and shows it.
  void TakeTotalReward(const ReceiveCompleteMissionRewardRes& res);
  rt::Sink<void()> OnTotalRewardTaken() { return m_TotalRewardTaken.OnAsked(); }
  std::shared_ptr<ReceiveCompleteMissionRewardRes> TotalRewardRes;

 private:
  rt::Signal<void(bool)> m_ShowDailyMissionIcon;
  rt::Signal<void()> m_ListRefreshed;
  rt::Signal<void(int32_t)> m_EachRewardTaken;
  QmWindowAsk<void()> m_TotalRewardTaken{eQmWindowType::Daily_Mission_Result};
};

class CDDailyMission : public CDTimer {
 public:
  RT_DESCRIBED_VIRTUAL(CDDailyMission);
  using Type_AtlasType = Quenmar::GameData::Type_AtlasType;

  int32_t missionId = 0;
  int32_t stepType = 0;
  int32_t boardId = 0;
  int64_t missionTime = 0;
  DailyMissionState CurrentState = DailyMissionState::PROGRESSING;
  float progressValue = 0;
  float targetValue = 0;
  int32_t reqLevel = 0;
  std::string mission_Title;
  std::string mission_Desc;
  int32_t mission_icon_itemId = 0;
  std::vector<std::shared_ptr<Reward>> givenRewards;
  int32_t shortCutType = 0;  // Type_ShortcutType
  std::string StepTypeIcon;
  int32_t StepTypeIconType = 0;
  int32_t StepValue1Type = 0;  // Type_QuestStepValue1Type
  std::string IconName;
  int32_t ItemData_ItemId = 0;
  Type_AtlasType mAtlasType = Type_AtlasType::ICONATLAS;

  void SetByDB(const UserDailyMissionStep& step);
  static std::shared_ptr<Reward> GetReward(int32_t type, int32_t statusValue, int32_t itemId,
                                           int32_t itemCnt) {
    return CDDailyMissionMain::GetReward(type, statusValue, itemId, itemCnt);
  }
};

void ResetDailyMissionSingletons();

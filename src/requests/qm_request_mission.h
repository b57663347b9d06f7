#pragma once
// The tutorial save and the daily missions (today's missions, the total and each reward, and
// the refresh at the daily reset). A save always ends: a saved or already-saved point completes
// it, a failure offers to send it again (no answer arrives as a failure after the watchdog), and
// giving up completes it too, so the tutorial's save step never waits for ever. The mission
// routines raise no packet-wait key. Main thread only.

#include <cstdint>
#include <memory>

#include "network/qm_network.h"
#include "runtime/engine/routine.h"

struct GetTodayMissionRes;
struct ReceiveCompleteMissionRewardRes;
struct ReceiveEachMissionRewardRes;
struct SaveTutorialRes;

class QmRequestMission {
 public:
  static constexpr int32_t kAlreadyCompletedTutorial = 308003;

  // False from a save's start until it ended (saved, already saved, or given up).
  static bool IsSaveComplete();
  // The last save ended without the server storing it (given up after a failure).
  static bool LastSaveFailed();

  static rt::Routine Req_TutorialSave(int32_t savePointId);
  static eCommonResponse OnRes_TutorialSave(Ref_CmdResult code, SaveTutorialRes& res, int32_t& savePointId);

  static void Do_RefreshDailyMission();
  static rt::Routine _GetDailyMission(bool isFirstCreate);
  static rt::Routine _GetDailyMission_TotalReward();
  static rt::Routine _GetDailyMission_EachReward(int32_t missionId, int64_t missionTime);
  static eCommonResponse OnResGetFirstDailyMission_Orvik(Ref_CmdResult code, GetTodayMissionRes& res);
  static eCommonResponse OnResGetDailyMission_Orvik(Ref_CmdResult code, GetTodayMissionRes& res);
  static eCommonResponse OnResGetDailyMissionTotalReward_Orvik(Ref_CmdResult code, ReceiveCompleteMissionRewardRes& res);
  static eCommonResponse OnResGetDailyMissionEachReward_Orvik(Ref_CmdResult code, ReceiveEachMissionRewardRes& res);

  static void ResetState();
};

#pragma once
// The air-balloon (pets) and voyage (avatars under a leader) expeditions: start, complete,
// the season's ranking, season rewards and the server's season record. The wallet changes only
// from a reply's money, and a complete reply clears its expedition whether or not a window
// shows it. The replies store into the expedition contexts, which tell the windows. Main thread
// only.

#include <cstdint>
#include <memory>
#include <vector>

#include "context/expedition/cd_expedition.h"
#include "network/qm_network.h"
#include "runtime/engine/routine.h"

struct CompleteHabExpeditionRes;
struct CompleteVoyExpeditionRes;
struct GetGmHabSeasonRecordRes;
struct GetGmVoySeasonRecordRes;
struct GetHabEPointRankRes;
struct GetVoyEPointRankRes;
struct GiveHabSeasonRewardRes;
struct GiveVoySeasonRewardRes;
struct GoHabExpeditionRes;
struct GoVoyExpeditionRes;

class QmRequestExpedition {
 public:
  // DisplayStateRewardType
  static constexpr int32_t kCount_Reward = 0, kDevelop_Reward = 1, kRanking_Reward = 2;

  static rt::Routine _GoHabExpedition(std::vector<int64_t> petUIds);
  static rt::Routine _CompleteHabExpedition(bool forced);
  static rt::Routine _GetHabEPointRank();
  static rt::Routine _ReceiveSeasonReward(int32_t criterialType);
  static rt::Routine _GetHabSeasonRecord();
  static rt::Routine _GoVoyExpedition(std::vector<int32_t> avataUIds, int32_t leader);
  static rt::Routine _CompleteVoyExpedition(bool forced);
  static rt::Routine _GetVoyEPointRank(bool useRank);
  static rt::Routine _ReceiveVoySeasonReward(int32_t criterialType);
  static rt::Routine _GetVoySeasonRecord();

  static eCommonResponse Res_GoHabExpedition(Ref_CmdResult code, GoHabExpeditionRes& res);
  static eCommonResponse Res_CompleteHabExpedition(Ref_CmdResult code, CompleteHabExpeditionRes& res);
  static eCommonResponse Res_GetHabEPointRank(Ref_CmdResult code, GetHabEPointRankRes& res);
  static eCommonResponse Res_ReceiveSeasonReward(Ref_CmdResult code, GiveHabSeasonRewardRes& res);
  static eCommonResponse Res_GetHabSeasonRecord(Ref_CmdResult code, GetGmHabSeasonRecordRes& res);
  static eCommonResponse OnRes_GoVoyExpedition_Orvik(Ref_CmdResult code, GoVoyExpeditionRes& res);
  static eCommonResponse Res_CompleteVoyExpedition_Orvik(Ref_CmdResult code, CompleteVoyExpeditionRes& res);
  static eCommonResponse Res_GetVoyEPointRank_Orvik(Ref_CmdResult code, GetVoyEPointRankRes& res);
  static eCommonResponse Res_ReceiveVoySeasonReward_Orvik(Ref_CmdResult code, GiveVoySeasonRewardRes& res);
  static eCommonResponse Res_GetVoySeasonRecord_Orvik(Ref_CmdResult code, GetGmVoySeasonRecordRes& res);
};

#pragma once
// The air-balloon (pets) and voyage (avatars under a leader) expeditions: start, complete,
// the season's ranking, season rewards and the server's season record. The wallet changes only
// from a reply's money, and a complete reply clears its expedition whether or not a window
// shows it. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "context/expedition/cd_expedition.h"
#include "network/qm_network.h"
#include "runtime/base/seam.h"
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
struct RankedUserInfo;
struct UserMoney;

// The expedition windows the replies refresh (main windows, result, ranking and count-reward
// popups). A window that is not there is skipped; until they land none is.
class IQmExpeditionReplyWindows {
 public:
  virtual ~IQmExpeditionReplyWindows() = default;
  virtual bool IsMainWindowCreated(eQmExpeditionKind) const { return false; }
  // The main window after a start or completion (its season figures, state and pet rows).
  virtual void RefreshMainWindow(eQmExpeditionKind) {}
  virtual void SelectPartyTab(eQmExpeditionKind) {}
  // The result popup shows the first reward item of the expedition that ended.
  virtual void CompleteExplore(eQmExpeditionKind, int32_t /*itemId*/, int32_t /*count*/) {}
  virtual void CompleteSeason(eQmExpeditionKind, int32_t /*rewardId*/, const UserMoney* /*adjust*/,
                              const std::shared_ptr<UserMoney>& /*money*/) {}
  virtual void CompletePioneer(eQmExpeditionKind, int32_t /*rewardId*/) {}
  // The ranking popup with the reply's ranked players.
  virtual void ShowRankingPopup(eQmExpeditionKind, const std::vector<std::shared_ptr<RankedUserInfo>>& /*rankers*/,
                                int32_t /*rewardId*/, int64_t /*myRank*/, int64_t /*total*/) {}
  virtual void SetRankingData(eQmExpeditionKind, int32_t /*rewardId*/, int64_t /*myRank*/, int64_t /*total*/) {}
  // The count-reward popup, when shown, takes the reward reply (it sets the wallet itself).
  virtual bool TakeCountReward(eQmExpeditionKind, const GiveHabSeasonRewardRes*, const GiveVoySeasonRewardRes*) {
    return false;
  }
  virtual void UpdateNotice(eQmExpeditionKind, int32_t /*displayStateRewardType*/) {}
};

rt::Seam<IQmExpeditionReplyWindows>& ExpeditionReplyWindowsSeam();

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

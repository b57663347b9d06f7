#pragma once
// The server requests of the game: every one is a routine queued on the main task group that
// raises its packet-wait hold, sends one live message through QmNetwork::RequestOrvik and
// lets its handler apply the answer. This header holds the shared anatomy (queueing, the
// standard send options, the handler-wrapper cache, the display-result queue, the in-flight
// guard, the start-of-session reset) and the account requests: login and the daily reset,
// nickname check, account creation, nickname change, messenger link, leaving, going to the
// background.
//
// Holds are tokens: a routine's hold lives in its frame, so every way out (success, failure,
// time-out, a stopped routine) lets go of it and two routines on one key never release each
// other. A handler returns PassThrough when it took the code and NextExecute to leave it to the
// default result handling. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/task/qm_task.h"
#include "network/qm_network.h"
#include "requests/qm_display_result_info.h"
#include "runtime/base/enum_names.h"
#include "runtime/base/seam.h"
#include "runtime/engine/routine.h"

struct Login2Res;
struct LoginExtraRes;
struct ResetDailyUserGameDataRes;
struct CheckNicknameRes;
struct CreateUserRes;
struct LeaveRes;
struct GoBackgroundRes;
struct ChangeNicknameRes;
struct LinkTolloAccountRes;
struct UpdateTolloAccountRes;
class IQmEtcDataLogin;
class CDDailyResetTimer;
class CDAccountCreate;

// What the login and the daily reset hand to parts of the game that live above the requests or
// are not built yet (promotions, lucky boxes, the request board, missions, season records, the
// visit bookkeeping). Each entry may be empty.
// What the login hands to the start-up promotions and the lucky boxes.
class IQmLoginPromotions {
 public:
  virtual ~IQmLoginPromotions() = default;
  virtual void PopupPromotions(const Login2Res& res) = 0;
  virtual void LuckyBoxes(const Login2Res& res) = 0;
};
// Without them the login's promotions and lucky boxes are not taken.
rt::Seam<IQmLoginPromotions>& LoginPromotionsSeam();

// The nickname-change window takes the answer (none: nothing shows it).
using QmNicknameChanged = std::function<void(const ChangeNicknameRes&)>;
rt::Seam<QmNicknameChanged>& NicknameChangedSeam();

// The farming sessions' stages: a harvest batch, a crop selection, an ampoule use on crops.
#define QM_FARMING_SESSION_STATE_MEMBERS(X) X(None, 0) X(Start, 1) X(End, 2)
RT_ENUM(eFarmingHarvestState, int32_t, QM_FARMING_SESSION_STATE_MEMBERS);
RT_ENUM(eFarmingSelectState, int32_t, QM_FARMING_SESSION_STATE_MEMBERS);
RT_ENUM(eUseAmpouleState, int32_t, QM_FARMING_SESSION_STATE_MEMBERS);

class QmRequest {
 public:
  // ---- Anatomy ----
  static constexpr float WaitExtraData_MaxDuration = 3.0f;
  // The standard send options: no start delay, retry on, no retry delay, watchdog on, wait for
  // a ready session.
  static QmRequestOptions StandardOptions() { return {}; }
  // Queues a routine on the main task group; false when refused as a duplicate.
  static bool Request(std::string name, rt::Routine routine, bool allowSameName = false,
                      std::string_view addName = {}, int myAmount = 100, int childAmount = 0);
  // Where routines outside the queue run: the game status manager, else a host of our own.
  static rt::Component* DirectHost();
  // What the request board, the market stall and the shops take of the login: the hot time,
  // today's market purchases left, the stall's expansion step and the NPC shop's daily-reset
  // flag (qm_request_trade.cpp).
  static void TakeLoginTrade(const Login2Res& res);
  // The daily reset's friend and NPC requests.
  static void TakeDailyRequests(const ResetDailyUserGameDataRes& res);
  // What they take of the login's etc-data: the keywords and the shops' tag records.
  static std::shared_ptr<IQmEtcDataLogin> MakeTradeEtcData();
  // The login's daily missions and season records (qm_request_progress_handover.cpp).
  static void TakeLoginProgress(const Login2Res& res);

  // ---- Shared helper state ----
  static inline std::map<int64_t, QmDisplayResultInfo> DisplayResultInfoDic;
  static inline std::vector<int64_t> RequestHeartNFoodUniqueKeyList;
  static inline int32_t Heart_Or_Food_Req_Count = 0;
  static inline bool User_Visit_Lock = false;
  static inline bool Harvest_Heart_Lock = false;
  static inline bool HarvestEntityListSet = false;  // the harvest list exists
  static inline eFarmingHarvestState FarmingHarvestState = eFarmingHarvestState::None;
  static inline eFarmingSelectState FarmingSelectState = eFarmingSelectState::None;
  static inline eUseAmpouleState UseAmpouleState = eUseAmpouleState::None;
  static void AddDisplayResultInfo(int64_t uniqueKey, QmDisplayResultInfo info);
  // The stored record for the key (it stays stored); none when there is none.
  static const QmDisplayResultInfo* PlayDisplayResultIno(int64_t uniqueKey);
  static void ClearDisplayResultInfo();
  static bool IsHaveRequestUniqueKey(int64_t uniqueKey);
  static bool AddRequestUniqueKey(int64_t uniqueKey);
  static void ClearRequestUniqueKey(int64_t uniqueKey);
  static void InitValue();
  static bool m_isAddInventoryEditMode() { return addInventoryEditMode_; }
  static void Set_m_isAddInventoryEditMode(bool value) { addInventoryEditMode_ = value; }

  // ---- Login and daily reset ----
  static inline bool IsGoCreateUser = false;
  static inline bool IsHaveLoginData = false;
  static inline std::shared_ptr<Login2Res> LoginRes_Orvik;
  static inline bool IsWaitExtraData = false;
  // Logins in a row whose reply could not be used, since the status last became
  // GameServerConnect; bounds the login's retry box.
  static inline int FailedLoginsInARow = 0;
  static void Do_Login(bool isShowPacketWaitWindow);
  static rt::Routine _Login(bool isShowPacketWaitWindow);
  static eCommonResponse OnRes_Login_Orvik(Ref_CmdResult code, Login2Res& res);
  static eCommonResponse OnRes_LoginExtra_Orvik(Ref_CmdResult code, LoginExtraRes& res);
  static void Do_ResetDailyGameData();
  static rt::Routine _ResetDailyGameData();
  static eCommonResponse OnRes_ResetDailyGameData(Ref_CmdResult code, ResetDailyUserGameDataRes& res);
  // Registers the daily reset handler as the network core's refresh handler.
  static void RegisterRefreshHandler();
  // The daily reset countdown (made on first use).
  static CDDailyResetTimer& DailyResetTimer();

  // ---- Account ----
  static inline bool msCreateUserSuccess = false;
  static void Do_CheckNickName(const std::string& nickname);
  static rt::Routine _CheckNickName(std::string nickname);
  static eCommonResponse OnRes_CheckNickName(Ref_CmdResult code, CheckNicknameRes& res);
  // The account-creation context the confirmation creates the account from (the creation
  // window sets it before the check).
  // The look, nickname and star tree the account-creation window composed (a context that
  // lives for the run).
  static inline CDAccountCreate* PendingAccountCreate = nullptr;
  static void Do_CreateUser(CDAccountCreate* accountCreate);
  static rt::Routine _CreateUser(CDAccountCreate* accountCreate);
  static eCommonResponse OnRes_CreateUser_Orvik(Ref_CmdResult code, CreateUserRes& res);
  static void Do_LinkTolloAccount();
  static void Do_UpdateTolloAccount();
  static void Do_Leave();
  static rt::Routine _Leave();
  static eCommonResponse OnRes_LeaveRes(Ref_CmdResult code, LeaveRes& res);
  static void Do_GoBackground();
  static rt::Routine _GoBackground();
  static rt::Routine _ChangeNickName(std::string nickname, int32_t cash);
  static eCommonResponse OnResChangeNickName_Orvik(Ref_CmdResult code, ChangeNicknameRes& res);

  // Message rows.
  static constexpr int32_t kOption_Deactivate_Success = 7001;  // free-bundle
  static constexpr int32_t kLogin_Conflict_CS = 8002;          // free-bundle
  static constexpr int32_t kLogin_Penalty = 8008;              // free-bundle
  static constexpr int32_t kMake_Account_Failed_Nick_Letter = 7096;
  static constexpr int32_t kMake_Account_Failed_Nick_Occupied = 7098;
  static constexpr int32_t kMake_Account_Failed_Nick_Equal = 7099;
  static constexpr int32_t kMake_Account_Failed_Nick_Included = 7100;
  static constexpr int32_t kMake_Account_Confirm_Nick = 7101;
  static constexpr int32_t kLeave_Failed = 2000;  // free-bundle OVGameServer_Error

  // Everything back to its start (tests).
  static void ResetForTests();

 private:
  static inline bool addInventoryEditMode_ = false;
};

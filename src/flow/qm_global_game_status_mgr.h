#pragma once
// QmGlobalGameStatusMgr: the one global component that owns the game status. Setting a status
// checks the change against the table of allowed transitions (a change outside it is reported
// and made all the same), tells the scene's start script and starts the status's work: scene
// loads, routines on this component and steps on the main task group. It also does the
// per-frame housekeeping (unused-asset unloading and collection on request, at most once per
// accumulated second of fixed steps; the back key and the quit box) and hosts the start-up and
// connect chains, the play start and the common result hooks of every game-server response.
//
// One facade, its concerns defined beside the flow parts they belong with: the instance and the
// status in qm_global_game_status_mgr.cpp; the start-up and connect chains in
// qm_flow_start.cpp; the play start in qm_flow_play_start.cpp; the housekeeping in
// qm_flow_housekeeping.cpp; the notices and the log hook in qm_flow_notices.cpp; the loading
// images in qm_flow_loading.cpp; the field templates in qm_flow_steps.cpp; the result hooks in
// qm_flow_progress.cpp.
//
// Lives for the whole run on the object "QmGlobalGameStatusMgr", kept across scenes; after the
// application has started quitting Get makes nothing.

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "flow/qm_game_status.h"
#include "gamedata/tables/ref_cmd_result.h"
#include "runtime/base/enum_names.h"
#include "runtime/base/signal.h"
#include "runtime/engine/component.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/routine.h"

class QmTask_Base;
class QmTask_ResourcesLoadAsync;
class QmProgressPrint;
class QmPatcher;
class QmGlobalUserMgr;
struct Res_Base;
struct SimpleNotice;
struct GetSimpleNoticeRes;
struct GetLoadingImageRes;
struct Res_OrvikSubInfo;
namespace rt {
class TypeInfo;
}

// The two kinds of short notice the notice bar shows, each remembered by its last sequence.
#define QM_ENUM_eSimpleNoticeType(X) X(Immediate, 0) X(Schedule, 1) X(Max, 2)
RT_ENUM(eSimpleNoticeType, int32_t, QM_ENUM_eSimpleNoticeType);

class QmGlobalGameStatusMgr : public rt::Component {
 public:
  static QmGlobalGameStatusMgr* Get();
  static bool IsInstancing() { return m_Instance != nullptr; }
  // Everything static back to its start, the instance destroyed (tests).
  static void ResetForTests();

  // ---- The status ----
  eQmGameStatus CurrentStatus() const { return m_currentStatus; }
  void SetCurrentStatus(eQmGameStatus status);
  bool CurrentStatusIsSplashAfter() const { return m_currentStatus > eQmGameStatus::LoadingLogin; }
  bool CurrentStatusIsAssetBundleAfter() const {
    return m_currentStatus > eQmGameStatus::VersionCheck;
  }
  bool CurrentStatusIsPlaying() const {
    return m_currentStatus == eQmGameStatus::PlayingTutorial ||
           m_currentStatus == eQmGameStatus::Playing;
  }
  // Raised after every change (previous, new), once the status's action has run.
  rt::Sink<void(eQmGameStatus, eQmGameStatus)> StatusChanged() { return statusChanged_.GetSink(); }

  // False (nothing changed) for a pair already registered.
  bool RegisterStatusAllow(eQmGameStatus from, eQmGameStatus to);
  bool IsStatusAllow(eQmGameStatus from, eQmGameStatus to) const;
  size_t StatusAllowCount() const;

  const std::string& dataVersion() const { return mDataVersion; }
  void SetDataVersion(std::string version) { mDataVersion = std::move(version); }

  // ---- Start-up and connect chains ----
  rt::Routine _Login();
  rt::Routine _VersionCheck();
  void AddGameServerConnectTask(QmPatcher* patcher);
  void AddGameServerReConnectTask();
  // Builds the game's global components once per login. False, with the failing step's label,
  // when a step failed: the chain then stops behind a retry-or-quit box.
  bool InitGameComponent();
  void ClearGameComponent();
  void ResetLocalDatas();
  void InitFreeBundleData();
  // A reconnect asked while the game server's part of the loading runs (GameServerConnect to
  // PlayingStart) restarts the connect chain instead of being dropped.
  void RequestReConnect();
  // Saves the local configuration, empties the options' last user and saves them.
  void SaveConfigAndForgetLastUser();

  // The character and UI sprite bundles loaded beside the connect chain (remote option
  // "UsePreLoading"); the prologue and play start wait for them.
  static bool UsePreLoading();
  const std::vector<std::shared_ptr<QmTask_ResourcesLoadAsync>>& PreLoadingAsyncList() const {
    return preLoadingAsyncList_;
  }

  // ---- Play start ----
  bool SettingPlayerInfo();
  // The local branch: the player is the stored local user of the network's user id, made new
  // (and stored) when the store has none, refreshed and stored again when that changed it.
  bool SettingLocalPlayerInfo(QmGlobalUserMgr& users);
#if QM_DEVELOPMENT_BUILD
  // Development builds: plays the stored local user `userId` (made when missing) without a
  // sign-in: the game data, the home scene, then the play start in the local kind.
  void BeginLocalPlay(const std::string& userId);
#endif
  rt::Routine _PlayingStart();
  static void SetAllowGift(int type);

  // ---- Notices, loading images, the log hook ----
  void SettingNoticeBarProcess(bool enable);
  // Shows a notice unless it is the last one shown of its kind.
  bool ShowNoticeBar(const SimpleNotice* notice, eSimpleNoticeType type);
  int32_t Res_GetSimpleNotice(Quenmar::GameData::Ref_CmdResult code, const GetSimpleNoticeRes& res);
  int32_t OnRes_GetLoadingImage(Quenmar::GameData::Ref_CmdResult code, const GetLoadingImageRes& res);
  // Any thread: an exception line goes to the platform's log upload, at most one per 3 s.
  void Write_ActionLog_Exception(const std::string& logString);
  int ForwardedExceptions() const { return forwardedExceptions_.load(); }
  int NoticeSequence(eSimpleNoticeType type) const { return m_NoticeSequences[static_cast<int>(type)]; }
  // The Android restart is not built on this platform: it logs and does nothing.
  void RestartAppForAOS();

  // ---- Field templates ----
  // The field whose scenery is shown (0: none), as the field world's tile manager would tell it.
  static inline int32_t ShownFieldId = 0;
  static constexpr int32_t kDestroyAllDespawned = 2048;
  // Replaces the shown field's scenery with that of `fieldId`: the old template and its bundle
  // go, memory is freed (with a paced wait on low-memory devices), the new template is made.
  rt::Routine _FieldPrefabLoading(int32_t fieldId, int32_t option, std::shared_ptr<QmProgressPrint> print);
  rt::GameObject* ShownField() const { return shownField_.Get(); }

  // ---- Common result hooks ----
  int32_t GameServer_PreCommonResult(const rt::TypeInfo& resType,
                                     Quenmar::GameData::Ref_CmdResult code);
  void GameServer_PostCommonResult(const rt::TypeInfo& resType,
                                   Quenmar::GameData::Ref_CmdResult code);
  void GameServer_BasePreCommonRes(const Res_Base* base, const Res_OrvikSubInfo* subInfo);
  void GameServer_BasePostCommonRes(const Res_Base* base, const Res_OrvikSubInfo* subInfo);

  // ---- Housekeeping requests of other components ----
  static inline bool Need_UnLoad = false;
  static inline bool Need_GC = false;
  static inline bool IsGC_TextureDestroy = false;
  static inline bool IsGC_RendererClippingByNGUI = false;
  static inline bool IsGC_Tk2dMaterialMgr = false;
  static inline bool IsGC_SkeletonDataMgr = false;
  static inline bool IsGC_RoomEdit = false;
  static inline bool IsGC_UIModeInit = false;
  static inline bool IsGC_ImageUrlLoadMgr = false;
  // Counted housekeeping runs, for tests and the log.
  int UnloadCount() const { return unloadCount_; }
  int CollectCount() const { return collectCount_; }

  // ---- State ----
  bool IsStartFromLogin = false;
  bool IsInitComponent = false;
  bool IsLogOut = false;
  bool IsLeave = false;
  bool IsPlayingStartEndTask = false;
  bool IsAllowSimpleNotice = true;
  bool m_InitNoticeBar = false;
  bool isBeginAssetBundleAll = false;
  int deviceMemTotal = 0;
  // The device memory class (eQmMemory of the foundation settings: None 0, Low 1, Mid 2, High 3).
  int32_t MemoryKind = 0;
  // Where the flow stopped on a failure box (empty while it runs): the box's key.
  const std::string& StoppedAt() const { return stoppedAt_; }

  float texture_GCElapsedSeconds = 0;
  float min_GCElapsedSeconds = 0;
  float min_UnLoadElapsedSeconds = 0;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

 private:
  void Init();
  void InitStatusAllow();
  void RunStatusAction(eQmGameStatus previous, eQmGameStatus status);
  void StopForReLogin(bool stopOwnRoutines);
  void HouseKeeping();
  void BackKey();
  rt::Routine _GameServerError(Quenmar::GameData::Ref_CmdResult code,
                               Quenmar::GameData::Type_CmdResultAction action);
  rt::Routine _ShaderLoading();
  rt::Routine _StartPreLoadingAsync();
  rt::Routine _WaitPreLoadingAsync();
  rt::Routine _NoticeBarProcess();
  rt::Routine _GetSimpleNotice();
  rt::Routine _PlatformReconnect();
  rt::Routine _InitGameStep();
  rt::Routine _SettingMyCharacter();
  rt::Routine _MainTutorialStart();
  rt::Routine _WaitMainTutorial();
  void RunLoading(eQmSceneType scene, int32_t options,
                  std::vector<std::shared_ptr<QmTask_Base>> before);
  void StopAt(const std::string& key);

  static inline QmGlobalGameStatusMgr* m_Instance = nullptr;
  static inline bool m_IsAllowMake = true;

  eQmGameStatus m_currentStatus = eQmGameStatus::None;
  std::map<eQmGameStatus, std::set<eQmGameStatus>> m_StatusAllowDic;
  std::string mDataVersion;
  std::string stoppedAt_;
  int unloadCount_ = 0;
  int collectCount_ = 0;
  rt::Signal<void(eQmGameStatus, eQmGameStatus)> statusChanged_;
  std::vector<rt::ScopedConnection> connections_;
  int uiModeInitListener_ = -1;
  std::shared_ptr<void> versionCheckHold_;
  bool hooksRegistered_ = false;
  int m_NoticeSequences[static_cast<int>(eSimpleNoticeType::Max)] = {0, 0};
  rt::RoutineHandle noticeRoutine_;
  // Written from any thread by the log hook.
  std::atomic<int64_t> lastSendTimeMs_{0};
  std::atomic<int> forwardedExceptions_{0};
  std::unique_ptr<rt::Debug::LogListener> logHook_;
  rt::Ref<rt::GameObject> shownField_;
  std::vector<std::shared_ptr<QmTask_ResourcesLoadAsync>> preLoadingAsyncList_;
};

#pragma once
// QmGlobalGameStatusMgr: the one global component that owns the game status. Setting a status
// checks the change against the table of allowed transitions (a change outside it is reported
// and made all the same), tells the scene's start script and starts the status's work: scene
// loads, routines on this component and steps on the main task group.
//
// The work of each purpose is a part of its own, owned here and reached through the host
// interface its parts see (flow/qm_game_status_host.h):
//   QmGameStatusTable        the allowed transitions              qm_game_status_table
//   QmStatusHousekeeping     unloading and collection on request,  qm_status_housekeeping
//                            the back key
//   QmStartUpChain           login, version check, connect and     qm_start_up_chain
//                            reconnect chains, InitGame's step
//   QmSpritePreLoading       the sprite bundles beside the chain   qm_sprite_pre_loading
//   QmGameComponents         the components a login builds/clears  qm_game_components
//   QmPlayStart              the player set up and the play start  qm_play_start
//   QmStatusNotices          the notice bar, the loading images    qm_status_notices
//   QmExceptionLogHook       exception lines to the log upload     qm_exception_log_hook
//   QmFieldTemplates         the shown field's scenery             qm_field_templates
//   QmGameServerResultHooks  the common hooks of every reply       qm_game_server_result_hooks
// The manager's own bodies:
//   qm_global_game_status_mgr.cpp         the instance, its hooks and life, each frame, the device
//   qm_global_game_status_mgr_status.cpp  the setter, each status's work, the re-login,
//                                         reconnect and failure-box stops
//   qm_global_game_status_mgr_parts.cpp   the parts made, and every method the game flow names
//                                         here handed to its part
// Only the last sees the parts' headers: this header, and the code below the manager that
// includes it, depend on no part.
//
// Lives for the whole run on the object "QmGlobalGameStatusMgr", kept across scenes; after the
// application has started quitting Get makes nothing.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "flow/qm_game_status.h"
#include "flow/qm_game_status_host.h"
#include "flow/qm_game_status_table.h"
#include "foundation/util/qm_singleton_instance.h"
#include "gamedata/tables/ref_cmd_result.h"
#include "runtime/base/signal.h"
#include "runtime/engine/component.h"
#include "runtime/engine/routine.h"

class QmTask_Base;
class QmTask_ResourcesLoadAsync;
class QmProgressPrint;
class QmPatcher;
class QmGlobalUserMgr;
class QmPlayStart;
class QmStatusHousekeeping;
class QmFieldTemplates;
struct Res_Base;
struct Res_OrvikSubInfo;
struct SimpleNotice;
struct GetSimpleNoticeRes;
struct GetLoadingImageRes;
enum class eSimpleNoticeType : int32_t;
namespace rt {
class TypeInfo;
}

class QmGlobalGameStatusMgr final : public rt::Component, public IQmGameStatusHost,
    public QmSingletonInstance<QmGlobalGameStatusMgr> {
 public:
  static QmGlobalGameStatusMgr* Get();
  // Everything static back to its start, the instance destroyed (tests).
  static void ResetForTests();

  // ---- The status ----
  eQmGameStatus CurrentStatus() const override { return m_currentStatus; }
  void SetCurrentStatus(eQmGameStatus status) override;
  bool CurrentStatusIsSplashAfter() const { return m_currentStatus > eQmGameStatus::LoadingLogin; }
  bool CurrentStatusIsAssetBundleAfter() const {
    return m_currentStatus > eQmGameStatus::VersionCheck;
  }
  bool CurrentStatusIsPlaying() const { return IsPlayingStatus(m_currentStatus); }
  // Raised after every change (previous, new), once the status's action has run.
  rt::Sink<void(eQmGameStatus, eQmGameStatus)> StatusChanged() { return statusChanged_.GetSink(); }
  // A reconnect asked while the game server's part of the loading runs (GameServerConnect to
  // PlayingStart) restarts the connect chain instead of being dropped.
  void RequestReConnect() override;
  // Where the flow stopped on a failure box (empty while it runs): the box's key.
  const std::string& StoppedAt() const override { return stoppedAt_; }
  void StopAt(const std::string& key) override;
  void ClearStoppedAt() override { stoppedAt_.clear(); }

  bool RegisterStatusAllow(eQmGameStatus from, eQmGameStatus to) { return statusAllow_.Register(from, to); }
  bool IsStatusAllow(eQmGameStatus from, eQmGameStatus to) const { return statusAllow_.IsAllowed(from, to); }
  size_t StatusAllowCount() const { return statusAllow_.Count(); }

  const std::string& dataVersion() const { return mDataVersion; }
  void SetDataVersion(std::string version) { mDataVersion = std::move(version); }
  // Saves the local configuration, empties the options' last user and saves them.
  void SaveConfigAndForgetLastUser();

  // ---- The device ----
  // Total memory in whole megabytes; the memory class (eQmMemory of the foundation settings:
  // None 0, Low 1, Mid 2, High 3), set from the remote options at the version check.
  int deviceMemTotal = 0;
  int32_t MemoryKind = 0;
  void SettingPlatformOption() override;
  // The Android restart is not built on this platform: it logs and does nothing.
  void RestartAppForAOS();

  // ---- The parts ----
  rt::Component& RoutineHost() override { return *this; }
  QmGameComponents& GameComponents() override;
  QmSpritePreLoading& PreLoading() override;
  QmStartUpChain& StartUp() override;
  QmStatusNotices& Notices() override;
  QmPlayStart& PlayStart();
  QmStatusHousekeeping& Housekeeping();
  QmFieldTemplates& FieldTemplates();

  // ---- What the game flow names here, handed to its part ----
  rt::Routine _Login();
  rt::Routine _VersionCheck();
  void AddGameServerConnectTask(QmPatcher* patcher);
  void AddGameServerReConnectTask();
  bool InitGameComponent();
  void ClearGameComponent();
  void ResetLocalDatas();
  void InitFreeBundleData();
  static bool UsePreLoading();
  rt::Routine _WaitPreLoadingAsync();
  const std::vector<std::shared_ptr<QmTask_ResourcesLoadAsync>>& PreLoadingAsyncList() const;

  bool SettingPlayerInfo();
  bool SettingLocalPlayerInfo(QmGlobalUserMgr& users);
#if QM_DEVELOPMENT_BUILD
  void BeginLocalPlay(const std::string& userId);
#endif
  rt::Routine _PlayingStart();
  static void SetAllowGift(int type);

  void SettingNoticeBarProcess(bool enable);
  bool ShowNoticeBar(const SimpleNotice* notice, eSimpleNoticeType type);
  int32_t Res_GetSimpleNotice(Quenmar::GameData::Ref_CmdResult code, const GetSimpleNoticeRes& res);
  int32_t OnRes_GetLoadingImage(Quenmar::GameData::Ref_CmdResult code, const GetLoadingImageRes& res);
  int NoticeSequence(eSimpleNoticeType type) const;
  // Any thread: an exception line goes to the platform's log upload, at most one per 3 s.
  void Write_ActionLog_Exception(const std::string& logString);
  int ForwardedExceptions() const;

  rt::Routine _FieldPrefabLoading(int32_t fieldId, int32_t option, std::shared_ptr<QmProgressPrint> print);

  int32_t GameServer_PreCommonResult(const rt::TypeInfo& resType, Quenmar::GameData::Ref_CmdResult code);
  void GameServer_PostCommonResult(const rt::TypeInfo& resType, Quenmar::GameData::Ref_CmdResult code);
  void GameServer_BasePreCommonRes(const Res_Base* base, const Res_OrvikSubInfo* subInfo);
  void GameServer_BasePostCommonRes(const Res_Base* base, const Res_OrvikSubInfo* subInfo);

  int UnloadCount() const;
  int CollectCount() const;

  QmGlobalGameStatusMgr();
  ~QmGlobalGameStatusMgr() override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

 private:
  void Init();
  // qm_global_game_status_mgr_parts.cpp: the parts' own steps of the life above.
  void AttachParts();
  void DetachParts();
  void UpdateParts();
  void ClearNoticeBarForLogin();
  // The next login routine's box: a logout or an account deletion just finished.
  void NoteLoginNotice(bool logOut, bool leave);
  static void ResetPartsStatics();
  void RunStatusAction(eQmGameStatus previous, eQmGameStatus status);
  void StopForReLogin(bool stopOwnRoutines);
  void RunLoading(eQmSceneType scene, int32_t options,
                  std::vector<std::shared_ptr<QmTask_Base>> before);


  eQmGameStatus m_currentStatus = eQmGameStatus::None;
  QmGameStatusTable statusAllow_;
  std::string mDataVersion;
  std::string stoppedAt_;
  rt::Signal<void(eQmGameStatus, eQmGameStatus)> statusChanged_;
  std::vector<rt::ScopedConnection> connections_;
  int uiModeInitListener_ = -1;
  std::shared_ptr<void> versionCheckHold_;
  bool hooksRegistered_ = false;

  struct Parts;
  std::unique_ptr<Parts> parts_;
};

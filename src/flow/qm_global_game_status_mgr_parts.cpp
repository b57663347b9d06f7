// The status manager's parts: made with it, their steps of its life, and every method the game
// flow names on the manager handed to the part that does the work. Only this file sees the
// parts' headers, so the manager's header and the code below it that includes it do not.

#include <utility>

#include "flow/qm_exception_log_hook.h"
#include "flow/qm_field_templates.h"
#include "flow/qm_game_components.h"
#include "flow/qm_game_server_result_hooks.h"
#include "flow/qm_global_game_status_mgr.h"
#include "flow/qm_play_start.h"
#include "flow/qm_sprite_pre_loading.h"
#include "flow/qm_start_up_chain.h"
#include "flow/qm_status_housekeeping.h"
#include "flow/qm_status_notices.h"

// The parts are built in the order written here and destroyed in the reverse. Five of them get the
// manager as their host; the other four take nothing when built and are handed what they need call
// by call, as housekeeping gets the status and the field templates get MemoryKind.
struct QmGlobalGameStatusMgr::Parts {
  explicit Parts(IQmGameStatusHost& host)
      : components(host), notices(host), startUp(host), playStart(host), resultHooks(host) {}

  QmStatusHousekeeping housekeeping;
  QmExceptionLogHook logHook;
  QmFieldTemplates fieldTemplates;
  QmSpritePreLoading preLoading;
  QmGameComponents components;
  QmStatusNotices notices;
  QmStartUpChain startUp;
  QmPlayStart playStart;
  QmGameServerResultHooks resultHooks;
};

// parts_ is the manager's last member, so the status, the table and the signal already exist when
// the parts receive *this. parts_ itself stays empty until make_unique returns: a part's
// constructor may keep the host reference but must not call GameComponents(), StartUp() or another
// accessor, which would go through a null pointer.
QmGlobalGameStatusMgr::QmGlobalGameStatusMgr() : parts_(std::make_unique<Parts>(*this)) {}
// Defaulted here and not in the header, because deleting what the unique_ptr holds needs the
// complete Parts type. As the last member, parts_ is destroyed first, while the status and the
// signal still exist.
QmGlobalGameStatusMgr::~QmGlobalGameStatusMgr() = default;

// These values are static and outlive a manager. ResetForTests calls this after the instance has
// been destroyed, so nothing here may reach for one.
void QmGlobalGameStatusMgr::ResetPartsStatics() {
  QmFieldTemplates::ShownFieldId = 0;
  QmStatusHousekeeping::ResetRequests();
}

// ---- The parts' steps of the manager's life

void QmGlobalGameStatusMgr::AttachParts() { parts_->logHook.Attach(); }
// Called from OnDestroy to undo the Attach made in Awake. The part itself lives on until the
// manager's destructor runs.
void QmGlobalGameStatusMgr::DetachParts() { parts_->logHook.Detach(); }
// Runs once a frame from Update. The status is passed in because housekeeping is built without a
// host it could ask.
void QmGlobalGameStatusMgr::UpdateParts() { parts_->housekeeping.Update(m_currentStatus); }
// StopForReLogin calls this, so the flag falls on a reconnect as well as on a re-login.
void QmGlobalGameStatusMgr::ClearNoticeBarForLogin() { parts_->notices.m_InitNoticeBar = false; }

// Only raises flags and never lowers one: (true, false) sets IsLogOut and leaves IsLeave as it
// was. Call it before the change to LoadingLogin, so that the flag is already up when the next
// login routine starts.
void QmGlobalGameStatusMgr::NoteLoginNotice(bool logOut, bool leave) {
  if (logOut) parts_->startUp.IsLogOut = true;
  if (leave) parts_->startUp.IsLeave = true;
}

// ---- The parts

QmGameComponents& QmGlobalGameStatusMgr::GameComponents() { return parts_->components; }
QmSpritePreLoading& QmGlobalGameStatusMgr::PreLoading() { return parts_->preLoading; }
QmStartUpChain& QmGlobalGameStatusMgr::StartUp() { return parts_->startUp; }
QmStatusNotices& QmGlobalGameStatusMgr::Notices() { return parts_->notices; }
QmPlayStart& QmGlobalGameStatusMgr::PlayStart() { return parts_->playStart; }
QmStatusHousekeeping& QmGlobalGameStatusMgr::Housekeeping() { return parts_->housekeeping; }
QmFieldTemplates& QmGlobalGameStatusMgr::FieldTemplates() { return parts_->fieldTemplates; }

// ---- Start-up chain, game components, preloading

rt::Routine QmGlobalGameStatusMgr::_Login() { return parts_->startUp._Login(); }
// The VersionCheck status starts this routine on the manager component itself, so StopAllRoutines
// on the manager ends it, as a re-login does.
rt::Routine QmGlobalGameStatusMgr::_VersionCheck() { return parts_->startUp._VersionCheck(); }
void QmGlobalGameStatusMgr::AddGameServerConnectTask(QmPatcher* patcher) {
  parts_->startUp.AddGameServerConnectTask(patcher);
}
void QmGlobalGameStatusMgr::AddGameServerReConnectTask() { parts_->startUp.AddGameServerReConnectTask(); }
bool QmGlobalGameStatusMgr::InitGameComponent() { return parts_->components.InitGameComponent(); }
void QmGlobalGameStatusMgr::ClearGameComponent() { parts_->components.ClearGameComponent(); }
void QmGlobalGameStatusMgr::ResetLocalDatas() { parts_->components.ResetLocalDatas(); }
void QmGlobalGameStatusMgr::InitFreeBundleData() { parts_->components.InitFreeBundleData(); }
bool QmGlobalGameStatusMgr::UsePreLoading() { return QmSpritePreLoading::UsePreLoading(); }
// Wrapped in a task step by both LoadingPrologue and PlayingStart, and there only when
// UsePreLoading() is true.
rt::Routine QmGlobalGameStatusMgr::_WaitPreLoadingAsync() { return parts_->preLoading._WaitPreLoadingAsync(); }
const std::vector<std::shared_ptr<QmTask_ResourcesLoadAsync>>& QmGlobalGameStatusMgr::PreLoadingAsyncList() const {
  return parts_->preLoading.PreLoadingAsyncList();
}

// ---- Play start

bool QmGlobalGameStatusMgr::SettingPlayerInfo() { return parts_->playStart.SettingPlayerInfo(); }
bool QmGlobalGameStatusMgr::SettingLocalPlayerInfo(QmGlobalUserMgr& users) {
  return parts_->playStart.SettingLocalPlayerInfo(users);
}
#if QM_DEVELOPMENT_BUILD
void QmGlobalGameStatusMgr::BeginLocalPlay(const std::string& userId) { parts_->playStart.BeginLocalPlay(userId); }
#endif
rt::Routine QmGlobalGameStatusMgr::_PlayingStart() { return parts_->playStart._PlayingStart(); }
void QmGlobalGameStatusMgr::SetAllowGift(int type) { QmPlayStart::SetAllowGift(type); }

// ---- Notices and the log hook

void QmGlobalGameStatusMgr::SettingNoticeBarProcess(bool enable) { parts_->notices.SettingNoticeBarProcess(enable); }
bool QmGlobalGameStatusMgr::ShowNoticeBar(const SimpleNotice* notice, eSimpleNoticeType type) {
  return parts_->notices.ShowNoticeBar(notice, type);
}
int32_t QmGlobalGameStatusMgr::Res_GetSimpleNotice(Quenmar::GameData::Ref_CmdResult code,
                                                   const GetSimpleNoticeRes& res) {
  return parts_->notices.Res_GetSimpleNotice(code, res);
}
int32_t QmGlobalGameStatusMgr::OnRes_GetLoadingImage(Quenmar::GameData::Ref_CmdResult code,
                                                     const GetLoadingImageRes& res) {
  return parts_->notices.OnRes_GetLoadingImage(code, res);
}
int QmGlobalGameStatusMgr::NoticeSequence(eSimpleNoticeType type) const { return parts_->notices.NoticeSequence(type); }
// May be called from any thread. parts_ is set in the constructor and not replaced afterwards, so
// reading it takes no lock here; the manager must outlive the call.
void QmGlobalGameStatusMgr::Write_ActionLog_Exception(const std::string& logString) {
  parts_->logHook.Write_ActionLog_Exception(logString);
}
int QmGlobalGameStatusMgr::ForwardedExceptions() const { return parts_->logHook.ForwardedExceptions(); }

// ---- Field templates, result hooks, housekeeping

rt::Routine QmGlobalGameStatusMgr::_FieldPrefabLoading(int32_t fieldId, int32_t option,
                                                      std::shared_ptr<QmProgressPrint> print) {
  // MemoryKind starts at 0 (None) and is filled by SettingPlatformOption, so a field loaded before
  // that call is given 0.
  return parts_->fieldTemplates._FieldPrefabLoading(fieldId, option, std::move(print), MemoryKind);
}

// Reached through the default hook that Start registers with the network core, which casts the
// number returned here to eCommonResponse. A value added in the part must therefore be one that
// enum knows.
int32_t QmGlobalGameStatusMgr::GameServer_PreCommonResult(const rt::TypeInfo& resType,
                                                          Quenmar::GameData::Ref_CmdResult code) {
  return parts_->resultHooks.GameServer_PreCommonResult(resType, code);
}
void QmGlobalGameStatusMgr::GameServer_PostCommonResult(const rt::TypeInfo& resType,
                                                        Quenmar::GameData::Ref_CmdResult code) {
  parts_->resultHooks.GameServer_PostCommonResult(resType, code);
}
// This and the post hook below come from signals connected in Awake, not from the default hooks of
// Start. They end with connections_, whereas the default hooks are set back to null in OnDestroy.
void QmGlobalGameStatusMgr::GameServer_BasePreCommonRes(const Res_Base* base, const Res_OrvikSubInfo* subInfo) {
  parts_->resultHooks.GameServer_BasePreCommonRes(base, subInfo);
}
void QmGlobalGameStatusMgr::GameServer_BasePostCommonRes(const Res_Base* base, const Res_OrvikSubInfo* subInfo) {
  parts_->resultHooks.GameServer_BasePostCommonRes(base, subInfo);
}

int QmGlobalGameStatusMgr::UnloadCount() const { return parts_->housekeeping.UnloadCount(); }
int QmGlobalGameStatusMgr::CollectCount() const { return parts_->housekeeping.CollectCount(); }

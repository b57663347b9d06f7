// The platform manager's remote options, pause handling, permissions and small hooks.

#include <climits>

#include "context/context_neighbours.h"
#include "integration/pyrel_support.h"
#include "integration/qm_game_flow_port.h"
#include "integration/qm_local_notification.h"
#include "integration/qm_platform_mgr.h"
#include "integration/zozaz_play_manager.h"
#include "network/qm_build_version.h"
#include "network/qm_network.h"
#include "platform/ov_application.h"
#include "platform/ov_configuration.h"
#include "platform/ov_infodesk.h"
#include "platform/ov_object.h"
#include "runtime/base/clock.h"
#include "runtime/engine/log.h"
#include "runtime/sdk/activity.h"
#include "runtime/sdk/permission_helper.h"

// Turns the info desk's remote options into a typed record, tracks pauses and returns, and asks
// for Android permissions. Option getters go through Options(), which builds the record on demand
// and builds it again when the current info desk changes, so callers need no set-up call. Pausing
// records a start time, and the matching return measures the absence against it, offering to quit
// after a long one. Permission questions are answered by callback, and the routines wait frame by
// frame on a shared answer until it arrives. The remaining hooks open web or support views, keep a
// friend wake-up target and pass level changes to analytics.
rt::Seam<QmGoBackgroundAction>& GoBackgroundSeam() {
  // A function-local static is built on the first call, so code that runs during static
  // initialisation can use the seam without depending on the order in which files are initialised.
  static rt::Seam<QmGoBackgroundAction> seam("QmGoBackgroundAction");
  return seam;
}

// ---- Remote options ----

struct QmPlatformMgr::QmInfoDeskOption {
  // False only in a record not yet filled. The test needs it beside source because a null info
  // desk is a valid source: without the flag, a fresh record with a null source would look up to
  // date and never be filled.
  bool built = false;
  std::shared_ptr<OVInfodesk> source;  // the info desk the record was built from
  std::string cdnAddr, imageServerAddr, gameServerAddr;
  std::string reviewAppVerAOS, reviewCdnAddrAOS, reviewImageServerAddrAOS;
  std::string reviewAppVerIOS, reviewCdnAddrIOS, reviewImageServerAddrIOS;
  std::string termsServiceUrl;
  // The defaults from here down are repeated as fallbacks in InitInfoDeskOption, and after a build
  // the fallback there is what a missing key yields. Change a default in both places or the two
  // will disagree.
  bool usePreLoading = false;
  int32_t maxImageLoadingCount = 3;
  bool destroyImmediate = true;
  float marketSuccessDelay = 1.0f;
  int32_t rawAsyncLoadingCount = 3;
  float rawRemoveLow = 4.0f, rawRemoveMid = 60.0f, rawRemoveHigh = -1.0f;
  int32_t systemMemoryLow = 2000, systemMemoryHigh = 3000;
  int32_t sleepTimeout = -1;
  int32_t fpsLow = 30, fpsHigh = 45, iosFpsLow = 15, iosFpsHigh = 30;
  float retryAllowSeconds = 10.0f;
  int32_t retryCount = 1;
  int32_t reLoginSeconds = 3600, reConnectSeconds = -1;
  bool memLowFps = false, memLowTex = false, memMidFps = false, memMidTex = false;
  bool memHighFps = true, memHighTex = true;
  bool iosMemLowFps = true, iosMemLowTex = false, iosMemMidFps = true, iosMemMidTex = false;
  bool iosMemHighFps = true, iosMemHighTex = true;
  bool useFabricLog = true, useFabricProtocol = false, useFabricException = true;
  float requestConnectionWaitSeconds = 60.0f;
  float fieldChangeWaitSeconds = 1.0f;
  bool allowDestroyAssetMaterial = false;
};

namespace {

// Reads through an optional so that a missing key and a key present without a string both end as
// an empty string. Callers therefore cannot tell the two apart.
std::string Text(const OVObject& o, const char* key) {
  return SKObjectExt::GetValueOrDefault<std::optional<std::string>>(o, key, std::string())
      .value_or("");
}
// Whole numbers arrive as 64-bit values from JSON; one that fits 32 bits is a 32-bit option.
int32_t Int(const OVObject& o, const char* key, int32_t fallback) {
  // The marker lies outside the 32-bit range, so it can never be mistaken for a usable option
  // value.
  constexpr int64_t kMissing = INT64_MIN;
  const int64_t wide = SKObjectExt::GetValueOrDefault<int64_t>(o, key, kMissing);
  // The range test comes before the cast, so a large number is not cut down to a wrong one. A
  // value of 45 is returned here, while 3000000000 is above INT32_MAX and goes on to the 32-bit
  // lookup with the caller's fallback.
  if (wide != kMissing && wide >= INT32_MIN && wide <= INT32_MAX) return static_cast<int32_t>(wide);
  return SKObjectExt::GetValueOrDefault<int32_t>(o, key, fallback);
}
bool Bool(const OVObject& o, const char* key, bool fallback) {
  return SKObjectExt::GetValueOrDefault<bool>(o, key, fallback);
}
// JSON numbers with a fraction arrive as doubles; a float option takes either.
float Float(const OVObject& o, const char* key, float fallback) {
  // Far below the lowest finite float (about -3.4e38), so no value that a float option could hold
  // is taken for a missing one.
  constexpr double kMissing = -1.0e300;
  const double wide = SKObjectExt::GetValueOrDefault<double>(o, key, kMissing);
  if (wide != kMissing) return static_cast<float>(wide);
  return SKObjectExt::GetValueOrDefault<float>(o, key, fallback);
}

// A server address from the remote options follows the platform client's transport rules:
// TLS, or plain only to the hosts the client's own settings allow. Others are dropped.
std::string Address(const OVObject& o, const char* key) {
  // An absent address leaves before the policy check, so leaving out an option does not log a
  // refusal.
  std::string url = Text(o, key);
  if (url.empty()) return url;
  // An empty reason means the address is accepted. A refused one becomes an empty string, the same
  // result as a missing key, so the address getters treat both alike. The warning names the key
  // and the reason but not the address itself.
  if (std::string reason = OVTransportPolicy::RefusalReason(url); !reason.empty()) {
    rt::Debug::LogWarning(std::string("remote option ") + key + " refused: " + reason);
    return {};
  }
  return url;
}

}  // namespace

// Fills the whole record in one pass from the current info desk's app options. Desks are compared
// by pointer, so values changed inside the same desk object are picked up only with forceUpdate.
// The record holds a shared pointer to its desk, which keeps that desk alive and stops a new one
// from reusing its address and passing for the old one.
void QmPlatformMgr::InitInfoDeskOption(bool forceUpdate) {
  std::shared_ptr<OVInfodesk> desk = OVInfodesk::currentInfodesk();
  if (!option_) option_ = std::make_unique<QmInfoDeskOption>();
  // A newly fetched info desk rebuilds the record, as a forced build does.
  if (option_->built && !forceUpdate && option_->source == desk) return;
  QmInfoDeskOption& o = *option_;
  // Assigns into the existing object rather than making a new one, so references handed out by
  // Options() still point at a live record after a rebuild. It also clears everything the previous
  // desk supplied, so no old value carries over.
  o = QmInfoDeskOption();
  o.built = true;
  o.source = desk;
  OVObject empty(nullptr);
  // Both arms are lvalues of the same class, so the reference binds to the desk's own options or
  // to the local object without a copy. The local desk pointer holds the info desk for the whole
  // pass.
  const OVObject& a = desk && desk->appOption() ? static_cast<const OVObject&>(*desk->appOption())
                                                : empty;
  o.cdnAddr = Address(a, "cdnAddr");
  o.imageServerAddr = Address(a, "imageServerAddr");
  o.gameServerAddr = Address(a, "gameServerAddr");
  // A version is plain text to be compared with the build, so it does not go through the address
  // rules.
  o.reviewAppVerAOS = Text(a, "ReviewAppVerAOS");
  o.reviewCdnAddrAOS = Address(a, "ReviewCdnAddrAOS");
  o.reviewImageServerAddrAOS = Address(a, "ReviewImageServerAddrAOS");
  o.termsServiceUrl = Text(a, "TermsServiceUrl");
  o.usePreLoading = Bool(a, "UsePreLoading", false);
  // For example, a remote value of 5 arrives as a 64-bit number, fits, and is stored as 5. Without
  // the key the result is 3.
  o.maxImageLoadingCount = Int(a, "MaxImageLoadingCount", 3);
  o.destroyImmediate = Bool(a, "DestroyImmediate", true);
  o.marketSuccessDelay = Float(a, "MarketSuccessDelay", 1.0f);
  o.rawAsyncLoadingCount = Int(a, "RawAsyncLoadingCount", 3);
  o.rawRemoveLow = Float(a, "RawRemoveSeconds_Low", 4.0f);
  o.rawRemoveMid = Float(a, "RawRemoveSeconds_Mid", 60.0f);
  o.rawRemoveHigh = Float(a, "RawRemoveSeconds_High", -1.0f);
  o.systemMemoryLow = Int(a, "SystemMemory_Low", 2000);
  o.systemMemoryHigh = Int(a, "SystemMemory_High", 3000);
  o.sleepTimeout = Int(a, "SleepTimeout", -1);
  o.fpsLow = Int(a, "AOSFpsLow", 30);
  o.fpsHigh = Int(a, "AOSFpsHigh", 45);
  o.retryAllowSeconds = Float(a, "RetryAllowSeconds", 10.0f);
  o.retryCount = Int(a, "RetryCount", 1);
  o.reLoginSeconds = Int(a, "ReLoginSeconds", 3600);
  o.reConnectSeconds = Int(a, "ReConnectSeconds", -1);
  o.memLowFps = Bool(a, "Default_AOS_MemLow_FpsHigh", false);
  o.memLowTex = Bool(a, "Default_AOS_MemLow_TexHigh", false);
  o.memMidFps = Bool(a, "Default_AOS_MemMid_FpsHigh", false);
  o.memMidTex = Bool(a, "Default_AOS_MemMid_TexHigh", false);
  o.memHighFps = Bool(a, "Default_AOS_MemHigh_FpsHigh", true);
  o.memHighTex = Bool(a, "Default_AOS_MemHigh_TexHigh", true);
  o.useFabricLog = Bool(a, "UseFabricLog", true);
  o.useFabricProtocol = Bool(a, "UseFabricProtocol", false);
  o.useFabricException = Bool(a, "UseFabricException", true);
  o.requestConnectionWaitSeconds = Float(a, "RequestConnectionWaitSeconds", 60.0f);
  o.fieldChangeWaitSeconds = Float(a, "FieldChangeWaitSeconds", 1.0f);
  o.allowDestroyAssetMaterial = Bool(a, "AllowDestroyAssetMaterial", false);
  o.reviewAppVerIOS = Text(a, "ReviewAppVerIOS");
  o.reviewCdnAddrIOS = Text(a, "ReviewCdnAddrIOS");
  o.reviewImageServerAddrIOS = Text(a, "ReviewImageServerAddrIOS");
  o.iosFpsLow = Int(a, "IOSFpsLow", 15);
  o.iosFpsHigh = Int(a, "IOSFpsHigh", 30);
  o.iosMemLowFps = Bool(a, "Default_IOS_MemLow_FpsHigh", true);
  o.iosMemLowTex = Bool(a, "Default_IOS_MemLow_TexHigh", false);
  o.iosMemMidFps = Bool(a, "Default_IOS_MemMid_FpsHigh", true);
  o.iosMemMidTex = Bool(a, "Default_IOS_MemMid_TexHigh", false);
  o.iosMemHighFps = Bool(a, "Default_IOS_MemHigh_FpsHigh", true);
  o.iosMemHighTex = Bool(a, "Default_IOS_MemHigh_TexHigh", true);
}

QmPlatformMgr::QmPlatformMgr() = default;
QmPlatformMgr::~QmPlatformMgr() { ForgetInstance(this); }

// Dropping the record makes the next getter build it again, even if the info desk is the same. It
// also ends the life of any reference obtained from Options(), so none may be held across this
// call. With Status back at None, pauses are still timed but trigger no background action or exit
// question.
void QmPlatformMgr::Init() {
  QmNetwork::Kind = eQmNetworkKind::None;
  option_.reset();
  Status = ePlatformStatus::None;
}

// The shared entry point for the getters that depend on remote options. InitInfoDeskOption creates
// the record when it is null, so the dereference is always valid. The reference shows current
// contents: a later call may rewrite the same object from a newer desk.
const QmPlatformMgr::QmInfoDeskOption& QmPlatformMgr::Options() {
  InitInfoDeskOption(false);
  return *option_;
}

// True only when the review version equals the build version character for character, so "1.2"
// does not match "1.2.0". A non-empty BuildVersion member takes precedence over the compiled-in
// version. A blank review option means no build is in review.
bool QmPlatformMgr::IsInReview() {
  const std::string& review = Options().reviewAppVerAOS;
  const std::string build = BuildVersion.empty()
                                ? std::string(Quenmar::Network::QmBuildVersion::BuildVersion())
                                : BuildVersion;
  return !review.empty() && review == build;
}
std::string QmPlatformMgr::CDNAddress() {
  const auto& o = Options();
  // A review build uses the review address only if there is one. If it is missing or was refused
  // by Address(), the normal address is used, so the review setting cannot blank out a configured
  // server. IsInReview() may rebuild the record in between, which is fine because o refers to the
  // object that is rewritten in place.
  return IsInReview() && !o.reviewCdnAddrAOS.empty() ? o.reviewCdnAddrAOS : o.cdnAddr;
}
std::string QmPlatformMgr::ImageServerAddress() {
  const auto& o = Options();
  return IsInReview() && !o.reviewImageServerAddrAOS.empty() ? o.reviewImageServerAddrAOS
                                                             : o.imageServerAddr;
}
// The review game-server address has no key and stays empty.
std::string QmPlatformMgr::GameServerAddr() { return Options().gameServerAddr; }
// This and the getters down to AllowDestroyAssetMaterial return copies, so a caller may keep the
// result, but it will not follow a later change of info desk. Call again to get the current value.
std::string QmPlatformMgr::TermsServiceUrl() { return Options().termsServiceUrl; }
bool QmPlatformMgr::UsePreLoading() { return Options().usePreLoading; }
int32_t QmPlatformMgr::MaxImageLoadingCount() { return Options().maxImageLoadingCount; }
bool QmPlatformMgr::IsDestroyImmediate() { return Options().destroyImmediate; }
float QmPlatformMgr::MarketSuccessDelay() { return Options().marketSuccessDelay; }
int32_t QmPlatformMgr::RawAsyncLoadingCount() { return Options().rawAsyncLoadingCount; }
float QmPlatformMgr::RawRemoveSeconds_Low() { return Options().rawRemoveLow; }
float QmPlatformMgr::RawRemoveSeconds_Mid() { return Options().rawRemoveMid; }
float QmPlatformMgr::RawRemoveSeconds_High() { return Options().rawRemoveHigh; }
int32_t QmPlatformMgr::SystemMemory_Low() { return Options().systemMemoryLow; }
int32_t QmPlatformMgr::SystemMemory_High() { return Options().systemMemoryHigh; }
int32_t QmPlatformMgr::SleepTimeout() { return Options().sleepTimeout; }
// The frame-rate and memory-tier getters read the AOS keys, whose fallbacks differ from the IOS
// ones: the low rate is 30 here against 15 there.
int32_t QmPlatformMgr::FpsLow() { return Options().fpsLow; }
int32_t QmPlatformMgr::FpsHigh() { return Options().fpsHigh; }
float QmPlatformMgr::RetryAllowSeconds() { return Options().retryAllowSeconds; }
int32_t QmPlatformMgr::RetryCount() { return Options().retryCount; }
int32_t QmPlatformMgr::ReLoginSeconds() { return Options().reLoginSeconds; }
int32_t QmPlatformMgr::ReConnectSeconds() { return Options().reConnectSeconds; }
bool QmPlatformMgr::Default_MemLow_FpsHigh() { return Options().memLowFps; }
bool QmPlatformMgr::Default_MemLow_TexHigh() { return Options().memLowTex; }
bool QmPlatformMgr::Default_MemMid_FpsHigh() { return Options().memMidFps; }
bool QmPlatformMgr::Default_MemMid_TexHigh() { return Options().memMidTex; }
bool QmPlatformMgr::Default_MemHigh_FpsHigh() { return Options().memHighFps; }
bool QmPlatformMgr::Default_MemHigh_TexHigh() { return Options().memHighTex; }
bool QmPlatformMgr::UseFabricLog() { return Options().useFabricLog; }
bool QmPlatformMgr::UseFabricProtocol() { return Options().useFabricProtocol; }
bool QmPlatformMgr::UseFabricException() { return Options().useFabricException; }
float QmPlatformMgr::RequestConnectionWaitSeconds() { return Options().requestConnectionWaitSeconds; }
float QmPlatformMgr::FieldChangeWaitSeconds() { return Options().fieldChangeWaitSeconds; }
bool QmPlatformMgr::AllowDestroyAssetMaterial() { return Options().allowDestroyAssetMaterial; }
// Six hours, compared with the length of a pause in OnApplicationPause. This getter and those down
// to UseShopPerfumeTab return fixed values, so no remote option changes them and calling them does
// not build the record.
int32_t QmPlatformMgr::ExitSeconds() { return 21600; }
bool QmPlatformMgr::UseSortingOrder() { return true; }
bool QmPlatformMgr::AssetBundleUnloadWithDestroy() { return true; }
bool QmPlatformMgr::AllowMaterialForceUnLoad() { return true; }
bool QmPlatformMgr::DestroyAllDespawned_Field() { return true; }
bool QmPlatformMgr::DestroyAllDespawned_UI() { return true; }
bool QmPlatformMgr::DestroyAllDespawned_Layout() { return true; }
bool QmPlatformMgr::DestroyAllDespawned_Balloon() { return true; }
bool QmPlatformMgr::UseNewProtocolParser() { return true; }
bool QmPlatformMgr::UseUIBundleUnLoad() { return true; }
bool QmPlatformMgr::UseLateUpdateLimit() { return true; }
float QmPlatformMgr::ZValueAutoSettingGap() { return -1.0f; }
std::string QmPlatformMgr::DebugProtocolName() { return {}; }
int32_t QmPlatformMgr::DebugProtocolError() { return 0; }
bool QmPlatformMgr::UseDestroyUIPrefab() { return true; }
bool QmPlatformMgr::UseShopPerfumeTab() { return false; }

// ---- Pause and resume ----

void QmPlatformMgr::OnApplicationPause(bool pauseStatus) {
  const eQmGameStatus status = GameFlowSeam().Get().CurrentStatus();
  // Placed before the repeat checks, so each pause call during play or the tutorial is counted,
  // even when the state does not change.
  if (pauseStatus && (status == eQmGameStatus::PlayingTutorial || status == eQmGameStatus::Playing))
    Write_SummaryLog(45 /* clienttest_pausecount */, "");
  // Repeated calls stop here and leave PauseStartTime alone. If a second pause arrives ten seconds
  // after the first, the absence is still measured from the first.
  if (!pauseStatus && PauseStatus == ePauseStatus::PauseFalse) return;
  if (pauseStatus && PauseStatus == ePauseStatus::PauseTrue) return;
  PauseStatus = pauseStatus ? ePauseStatus::PauseTrue : ePauseStatus::PauseFalse;
  // Reminders go out while the game is away and are taken back when it returns.
  if (QmLocalNotificationMgr::IsInstancing()) {
    if (pauseStatus) {
      QmLocalNotificationMgr::Get()->SetNotificationAll();
    } else {
      QmLocalNotificationMgr::Get()->RemoveNotificationAll();
    }
  }
  const rt::DateTime now = rt::Clock::Current()->UtcNow();
  double paused = 0;
  if (pauseStatus) {
    // The time is not cleared on return. That does no harm, because another return is ignored
    // until a new pause has replaced it.
    PauseStartTime = now;
  } else if (PauseStartTime) {
    // Only a recorded pause counts: a first return is not an absence.
    paused = (now - *PauseStartTime).TotalSeconds();
  }
  // Written on a pause as well, where it is 0, so it holds a length only between a return and the
  // next pause.
  lastPausedSeconds_ = paused;
  // Reminders and timing above run in any status. What follows needs a platform that has left
  // None.
  if (Status == ePlatformStatus::None) return;
  if (pauseStatus) {
    // The seam may hold an empty function, so it is tested before the call.
    if (const QmGoBackgroundAction& action = GoBackgroundSeam().Get()) action();
    if (IsPauseToReConnectCheck) reconnectCheck_ = true;
    return;
  }
  // A limit below 1 would switch the question off. With 21600, an absence of 21599 seconds passes
  // silently and one of 21600 brings up the box. The game quits only on the yes answer; any other
  // answer lets it continue.
  if (ExitSeconds() >= 1 && paused >= ExitSeconds()) {
    QmUiServices::MsgBox(QmMsgBoxSource::FreeBundleString, kLongTime_Game_Exit,
                         [](QmMsgBox&, QmMsgBoxAnswer answer) {
                           if (answer == QmMsgBoxAnswer::OkYes)
                             GameFlowSeam().Get().ApplicationQuit();
                         });
  }
}

// ---- Permissions ----

int32_t QmPlatformMgr::ApiLevel() {
  // A positive override replaces the level, which lets the permission paths run where there is no
  // Android system.
  if (ApiLevelOverride > 0) return ApiLevelOverride;
  return 0;  // a desktop has no runtime permissions
}

bool QmPlatformMgr::NeedCheckPermission() { return ApiLevel() >= API_LEVEL_23; }

namespace {
const std::vector<std::string>& StoragePermissions() {
  static const std::vector<std::string> list{"android.permission.READ_EXTERNAL_STORAGE",
                                             "android.permission.WRITE_EXTERNAL_STORAGE"};
  return list;
}

// One runtime-permission question, answered on a later frame.
struct PermissionAnswer {
  bool done = false;
  bool granted = false;
};

// Starts a check or a request and returns at once; the caller must wait for done before reading
// granted. The callback and the caller share ownership of the answer, so it stays valid whichever
// of them finishes first, and it does not matter whether the reply comes during the call or later.
std::shared_ptr<PermissionAnswer> Ask(const std::string& permission, bool request) {
  auto answer = std::make_shared<PermissionAnswer>();
  auto take = [answer](const OVResultOf<bool>& result) {
    // A failed query counts as not granted, and the content is read only after success.
    answer->granted = result.isSuccess() && result.content();
    // Set last, so whoever sees done finds granted already settled.
    answer->done = true;
  };
  if (request) {
    OVApplication::RequestPermission(permission, take);
  } else {
    OVApplication::CheckPermission(permission, take);
  }
  return answer;
}
}  // namespace

bool QmPlatformMgr::CheckPermissions(const std::vector<std::string>* permissions) {
  // A null list asks for nothing and passes, as does an empty one. Otherwise the first permission
  // not granted decides the result. Nothing is requested from the player here.
  if (!permissions) return true;
  const rt::sdk::Activity activity = rt::sdk::CurrentActivity::Get();
  for (const std::string& permission : *permissions)
    if (!rt::sdk::PermissionHelper::IsGranted(activity, permission)) return false;
  return true;
}

// First checks every storage permission without prompting, then requests only the missing ones,
// one at a time. If reading is already granted and writing is not, the player sees a single
// request. IsAndroidPermissionOk stays false while this runs and becomes true only when nothing is
// left ungranted.
rt::Routine QmPlatformMgr::_CheckAndroidPermission() {
  if (ApiLevel() < API_LEVEL_23) {
    IsAndroidPermissionOk = true;
    co_return;
  }
  IsAndroidPermissionOk = false;
  std::vector<std::string> missing;
  for (const std::string& permission : StoragePermissions()) {
    std::shared_ptr<PermissionAnswer> check = Ask(permission, false);
    rt::WaitUntil wait{[check] { return check->done; }};
    co_await wait;
    if (!check->granted) missing.push_back(permission);
  }
  if (missing.empty()) {
    IsAndroidPermissionOk = true;
    co_return;
  }
  for (const std::string& permission : missing) {
    std::shared_ptr<PermissionAnswer> asked = Ask(permission, true);
    rt::WaitUntil wait{[asked] { return asked->done; }};
    co_await wait;
    if (!asked->granted) {
      // Shared with the box's callback, so the flag outlives whichever of the routine and the box
      // ends first.
      auto closed = std::make_shared<bool>(false);
      QmUiServices::MsgBox(QmMsgBoxSource::FreeBundleString, kAOS_Permission,
                           [closed](QmMsgBox&, QmMsgBoxAnswer) { *closed = true; });
      rt::WaitUntil boxClosed{[closed] { return *closed; }};
      co_await boxClosed;
      // Quits only after the player has closed the explanation. The permission flag is still
      // false, so code that waits on it does not go ahead while the game is closing.
      GameFlowSeam().Get().ApplicationQuit();
      co_return;
    }
  }
  IsAndroidPermissionOk = true;
}

void QmPlatformMgr::CheckPermission(const std::string& permission,
                                    OnSuccessCheckPermissionEventHandler ReceiveCheckPermissionFunc,
                                    int32_t ReceiveFailedMessageBoxType) {
  // Stored before the routine starts, because the routine takes the callback from this member.
  // There is one slot, so a new call replaces a callback still waiting there.
  pendingPermission_ = std::move(ReceiveCheckPermissionFunc);
  StartRoutine(_CheckPermission(permission, ReceiveFailedMessageBoxType));
}

// The permission is taken by value: the routine runs on after CheckPermission has returned, when a
// reference to the caller's string might no longer be valid.
rt::Routine QmPlatformMgr::_CheckPermission(std::string permission, int32_t failedMessageBox) {
  if (ApiLevel() < API_LEVEL_23) {
    // No runtime question exists at this level, so it counts as granted. An empty callback is
    // skipped.
    if (auto callback = std::move(pendingPermission_)) callback();
    // A moved-from function object has an unspecified state, so the slot is emptied explicitly.
    pendingPermission_ = nullptr;
    rt::NextFrame frame;
    co_await frame;
    co_return;
  }
  std::shared_ptr<PermissionAnswer> asked;
  {
    // The hold lives only inside this block. It is gone before the callback runs or a message box
    // opens, so neither appears while the wait is still up.
    QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_CheckPermission);
    asked = Ask(permission, true);
    rt::WaitUntil wait{[asked] { return asked->done; }};
    co_await wait;
  }
  if (asked->granted) {
    if (auto callback = std::move(pendingPermission_)) callback();
    pendingPermission_ = nullptr;
  } else if (failedMessageBox != kMsgBoxMax) {
    QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, failedMessageBox);
  }
  rt::NextFrame frame;
  co_await frame;
}

// ---- Hooks ----

void QmPlatformMgr::ShowTermsWebPage() {
  const std::string url = TermsServiceUrl();
  // No configured page means nothing happens. Otherwise the address goes through the gate and is
  // not opened directly.
  if (!url.empty()) QmOpenUrlGate::Open(url);
}

// Only the number of calls is kept; the log type and the text are ignored.
void QmPlatformMgr::Write_SummaryLog(int32_t, const std::string&) { ++summaryLogs_; }

void QmPlatformMgr::ShowCSView() {
  // Without a support manager the call does nothing.
  if (PyrelHelpShiftManager* support = PyrelHelpShiftManager::Instance()) support->ShowConversation();
}

rt::Routine QmPlatformMgr::_WaitOneFrame() {
  rt::NextFrame frame;
  co_await frame;
}

void QmPlatformMgr::ShowNoticeView() { StartRoutine(_WaitOneFrame()); }
void QmPlatformMgr::ShowCouponPopup() { StartRoutine(_WaitOneFrame()); }

void QmPlatformMgr::OnTolloFriendWakeUp(const std::string& playerId, const std::string& uuid,
                                        const std::string& nickname) {
  // All three values are needed to identify the friend. If one is blank the player sees the
  // failure box and an earlier target stays as it was; a complete set replaces it.
  if (playerId.empty() || uuid.empty() || nickname.empty()) {
    QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, kItem_Use_Failed);
    return;
  }
  wakeUpTarget_ = WakeUpTarget{playerId, uuid, nickname};
}

void QmPlatformMgr::SetPlayerLevel(int32_t level) {
  // With no live manager the level is dropped, not kept for later, so callers may report it at any
  // time without checking first.
  if (QmPlatformMgr* mgr = IsInstancing() ? Get() : nullptr) mgr->SettingPlayerLevel(level);
}

void QmPlatformMgr::SettingPlayerLevel(int32_t level) {
  // The first level seen is only remembered, since there is nothing to compare it with. Starting
  // from 0, a level of 5 sends nothing, a following 6 reports 6 and 5, and a second 6 sends
  // nothing.
  if (previousLevel_ > 0 && previousLevel_ != level) {
    if (ZozazPlayManager* analytics = ZozazPlayManager::Find())
      analytics->TPStashMail_LevelUp(level, previousLevel_);
  }
  // Updated even when no analytics manager was found, so a manager that appears later is not sent
  // a change that happened before it existed.
  previousLevel_ = level;
}

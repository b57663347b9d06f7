#pragma once
// The persistent platform manager: after sign-in it opens the game-server connection of the
// platform session under the signed-in back-end user id with that sign-in's fresh ID token,
// registers the push listeners once, and moves the game to its version check; it logs out,
// reads the remote options of the info desk, reacts to pause and resume, asks for permissions
// and carries the small device and platform hooks that windows call.
// Main thread; its routines run on its own component.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/ui_services/qm_ui_services.h"
#include "integration/pyrel_sign_in.h"
#include "runtime/base/date_time.h"
#include "runtime/base/seam.h"
#include "runtime/engine/component.h"
#include "runtime/engine/routine.h"

class OVInfodesk;

enum class eSummaryLog : int32_t;
enum class eActionLog : int32_t {
  ResourcePath = 0, CharacterCreation = 1, NicknameSetting = 2, TutorialStart = 3,
  petFail = 4, petLevelUp = 5, opening = 6,
};

// What a pause sends (the wiring installs the request routines' go-background request).
using QmGoBackgroundAction = std::function<void()>;
rt::Seam<QmGoBackgroundAction>& GoBackgroundSeam();

class QmPlatformMgr : public rt::Component {
 public:
  enum class ePlatformStatus : int32_t { None = 0, Ready = 1 };
  enum class ePauseStatus : int32_t { None = 0, PauseTrue = 1, PauseFalse = 2 };
  using OnSuccessCheckPermissionEventHandler = std::function<void()>;

  static constexpr float NormalWaitSeconds = 0.5f;
  // How long the sign-in waits for the back-end and provider SDKs to report ready (unscaled).
  static inline float SdkReadyTimeoutSeconds = 30.0f;
  static constexpr int32_t API_LEVEL_23 = 23;
  // Free-bundle text rows.
  static constexpr int32_t kOVAuth_Login_Failed = 1001;
  static constexpr int32_t kOVGameServer_Error = 2000;
  static constexpr int32_t kOption_Logout_Success = 7000;
  static constexpr int32_t kAOS_Permission = 7002;
  static constexpr int32_t kLongTime_Game_Exit = 7012;
  // Message-box rows.
  static constexpr int32_t kItem_Use_Failed = 7227;
  static constexpr int32_t kMsgBoxMax = 7445;

  // ---- The instance ----
  static QmPlatformMgr* Get();
  static bool IsInstancing();
  // The instance destroyed and making allowed again (tests).
  static void ResetForTests();

  ePlatformStatus Status = ePlatformStatus::None;
  void Init();

  // ---- Sign-in and connection ----
  // The login scene's start: the platform scene objects, the back-end check, the platform
  // client's start, the login scene's step (AfterPlatformStartSeam), then a silent sign-in
  // with the cached provider or the login input.
  void StartSignIn();
  // A login button: log out, then sign in with the provider.
  void SignInNew(eLoginPlatform platform);
  void OnFirebaseLoginAppStartCallback();
  void DoPlatformStart(bool showSplash);
  void DoDirectPlay();
  void RegisterOnlinePushListener();
  void UnregisterOnlinePushListener();
  bool IsPushListenerRegistered() const { return pushListenersRegistered_; }
  // The code of the last game-server connection (0 while one is under way or before any).
  int32_t LastConnectCode() const { return lastConnectCode_; }
  int ConnectCount() const { return connectCount_; }
#if QM_DEVELOPMENT_BUILD
  // The developer login: a typed player id and no sign-in (a server that checks tokens
  // refuses it). Compiled out of release builds.
  void DoDeveloperLogin(const std::string& userId);
#endif

  static bool IsIdpTollo2() { return false; }
  static bool IsIdpDevice() { return false; }
  static bool IsGoogleGameLogin() { return false; }
  static int64_t TolloUserId() { return 0; }
  static int64_t TolloServiceUserId() { return 0; }
  static std::string TolloUUID() { return {}; }

  void DoLogout(bool failToExit);

  // ---- Remote options ----
  struct QmInfoDeskOption;
  void InitInfoDeskOption(bool forceUpdate);
  std::string CDNAddress();
  std::string ImageServerAddress();
  std::string GameServerAddr();
  std::string TermsServiceUrl();
  bool IsInReview();
  bool UsePreLoading();
  int32_t MaxImageLoadingCount();
  bool IsDestroyImmediate();
  float MarketSuccessDelay();
  int32_t RawAsyncLoadingCount();
  float RawRemoveSeconds_Low();
  float RawRemoveSeconds_Mid();
  float RawRemoveSeconds_High();
  int32_t SystemMemory_Low();
  int32_t SystemMemory_High();
  int32_t SleepTimeout();
  int32_t FpsLow();
  int32_t FpsHigh();
  float RetryAllowSeconds();
  int32_t RetryCount();
  int32_t ReLoginSeconds();
  int32_t ReConnectSeconds();
  bool Default_MemLow_FpsHigh();
  bool Default_MemLow_TexHigh();
  bool Default_MemMid_FpsHigh();
  bool Default_MemMid_TexHigh();
  bool Default_MemHigh_FpsHigh();
  bool Default_MemHigh_TexHigh();
  bool UseFabricLog();
  bool UseFabricProtocol();
  bool UseFabricException();
  float RequestConnectionWaitSeconds();
  float FieldChangeWaitSeconds();
  bool AllowDestroyAssetMaterial();
  int32_t ExitSeconds();
  bool UseSortingOrder();
  bool AssetBundleUnloadWithDestroy();
  bool AllowMaterialForceUnLoad();
  bool DestroyAllDespawned_Field();
  bool DestroyAllDespawned_UI();
  bool DestroyAllDespawned_Layout();
  bool DestroyAllDespawned_Balloon();
  bool UseNewProtocolParser();
  bool UseUIBundleUnLoad();
  bool UseLateUpdateLimit();
  float ZValueAutoSettingGap();
  std::string DebugProtocolName();
  int32_t DebugProtocolError();
  bool UseDestroyUIPrefab();
  bool UseShopPerfumeTab();
  // Review mode compares the build's version with its option; tests may set another (empty:
  // the build's own).
  static inline std::string BuildVersion;

  // ---- Pause and resume ----
  ePauseStatus PauseStatus = ePauseStatus::None;
  std::optional<rt::DateTime> PauseStartTime;  // none until a pause was recorded
  bool IsPauseToReConnectCheck = true;
  bool IsReconnectCheckMarked() const { return reconnectCheck_; }
  double LastPausedSeconds() const { return lastPausedSeconds_; }
  void OnApplicationPause(bool pauseStatus) override;

  // ---- Permissions and hooks ----
  // The OS API level (tests set it; 0 reads the runtime's).
  static inline int32_t ApiLevelOverride = 0;
  bool NeedCheckPermission();
  bool IsAndroidPermissionOk = false;
  rt::Routine _CheckAndroidPermission();
  static bool CheckPermissions(const std::vector<std::string>* permissions);
  void CheckPermission(const std::string& permission,
                       OnSuccessCheckPermissionEventHandler ReceiveCheckPermissionFunc,
                       int32_t ReceiveFailedMessageBoxType);
  void ShowTermsWebPage();
  void ShowWebPage(const std::string&) {}
  void Write_SummaryLog(int32_t kind, const std::string& label);
  void Write_ActionLog(eActionLog, const std::string&, const std::string&, const std::string&) {}
  void Write_ActionLog_TutorialComplete(int32_t) {}
  void HttpPutLog(const std::string&) {}
  void ShowCSView();
  void ShowNoticeView();
  void ShowCouponPopup();
  // The messenger wake-up of a friend: with any of the three empty, message Item_Use_Failed;
  // otherwise the three become the current wake-up target (nothing is sent).
  void OnTolloFriendWakeUp(const std::string& playerId, const std::string& uuid,
                           const std::string& nickname);
  struct WakeUpTarget {
    std::string playerId, uuid, nickname;
  };
  const std::optional<WakeUpTarget>& CurrentWakeUpTarget() const { return wakeUpTarget_; }
  static void SetPlayerLevel(int32_t level);
  void Google_Achivements_ShowPopup() {}
  void SetToLloFriendInfos() {}
  void CheckTolloUserID() {}
  int SummaryLogCount() const { return summaryLogs_; }

  QmPlatformMgr();
  void OnDestroy() override;
  void OnApplicationQuit() override;
  ~QmPlatformMgr() override;

 private:
  rt::Routine _SignInAtStart();
  rt::Routine _PlatformStart();
  rt::Routine _DoLogout();
  rt::Routine _CheckPermission(std::string permission, int32_t failedMessageBox);
  rt::Routine _WaitOneFrame();
  void OnConnected(int32_t code);
  void SettingPlayerLevel(int32_t level);
  int32_t ApiLevel();
  const QmInfoDeskOption& Options();
  static void ForgetInstance(QmPlatformMgr* mgr);

  std::unique_ptr<QmInfoDeskOption> option_;
  bool pushListenersRegistered_ = false;
  int32_t lastConnectCode_ = 0;
  int connectCount_ = 0;
  bool reconnectCheck_ = false;
  double lastPausedSeconds_ = 0;
  int32_t previousLevel_ = 0;
  std::optional<WakeUpTarget> wakeUpTarget_;
  int summaryLogs_ = 0;
  OnSuccessCheckPermissionEventHandler pendingPermission_;
  std::optional<QmPacketWaitHold> platformHold_;
};

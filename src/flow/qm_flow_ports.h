#pragma once
// What the game flow asks of the subsystems around it: the platform manager's sign-in and
// account operations and the request module's login (the defaults are QmPlatformMgr and
// QmRequest; tests install their own), and what is not built yet: the home field's set-up, the
// splash, the notice bar, the log upload and the analytics tracker, each with the least
// behaviour the flow needs.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "integration/qm_game_flow_port.h"
#include "runtime/engine/routine.h"

struct Login2Res;

// The platform manager's part of the flow.
class IQmFlowPlatform {
 public:
  virtual ~IQmFlowPlatform() = default;
  // The login status resets it: the network kind returns to None, remote options are read again.
  virtual void Init() = 0;
  // The login scene's sign-in. Success sets the network core's user id from the sign-in result,
  // readies the session and sets the status VersionCheck; failure shows its box.
  virtual void StartSignIn() = 0;
  // The game-server session again, after it was lost (the reconnect chain); done(success).
  virtual void Reconnect(std::function<void(bool)> done) = 0;
  virtual void LogOut(std::function<void()> done) = 0;
  virtual void DeleteUser(std::function<void()> done) = 0;
};

// The login data the play start reads (kept by the login handler).
struct QmFlowLoginData {
  bool IsHaveLoginData = false;
  bool IsWaitExtraData = false;
  std::shared_ptr<Login2Res> LoginRes_Orvik;
  void Drop() {
    IsHaveLoginData = false;
    IsWaitExtraData = false;
    LoginRes_Orvik.reset();
  }
};

// The login request and the data its response leaves for the play start.
class IQmFlowRequests {
 public:
  virtual ~IQmFlowRequests() = default;
  virtual void InitValue() = 0;
  // Sends the game-server login; its handler keeps the login data and sets LoadingPrologue or
  // LoadingHome.
  virtual void Do_Login() = 0;
  // The login data as the handler left it; Drop forgets it.
  virtual QmFlowLoginData LoginData() = 0;
  virtual void DropLoginData() = 0;
  virtual void SetWaitExtraData(bool wait) = 0;
};

// The home field's scene objects that windows covering the screen switch off and on (the field
// world, placed objects, field balloons and the panorama view are not built yet: each hook is
// empty until its subsystem installs it, and an empty hook reads as "not there").
struct QmFlowFieldScene {
  // The sprite material manager may let go of materials meanwhile.
  std::function<void(bool allow)> SetAllowUnRegisterMaterials;
  // The field tile manager's object (false: there is none).
  std::function<bool(bool active)> SetFieldTileActive;
  std::function<void()> SettingBackgroundDepth;
  // Every placed object (false: no object manager).
  std::function<bool(bool active)> SetObjectActiveAll;
  std::function<void(bool active)> SetFieldBalloonActive;
  // The field's depth recomputed (field and layer kinds).
  std::function<void()> SettingFieldDepth;
  // The object manager's wandering lock (eQmWanderingLock bit) set or cleared.
  std::function<void(int32_t lock, bool on)> SetWanderingLock;
  std::function<void()> PanoramaOff;

  static constexpr int32_t kWanderingLock_UIPerformance = 16;
  static constexpr int32_t kWanderingLock_LowSpec = 32;
  static QmFlowFieldScene& Get();
};

class QmFlowPorts {
 public:
  static IQmFlowPlatform& Platform();
  static void InstallPlatform(std::shared_ptr<IQmFlowPlatform> platform);  // none: the default
  static IQmFlowRequests& Requests();
  static void InstallRequests(std::shared_ptr<IQmFlowRequests> requests);

  // The home field's set-up step of the play start (field id); until the field world lands the
  // default logs that no field is drawn.
  static void SetFieldSetup(std::function<void(int32_t fieldId)> setup);
  static void SetupField(int32_t fieldId);

  // The splash screen (the window framework's) tells the login routine that it has finished;
  // the login routine closes it and then lets the login scene sign in.
  static bool IsSplashFinished();
  static void SetSplashFinished(bool finished);
  static void DestroySplash();
  static bool IsLoginReady();
  static void SetLoginReady(bool ready);

  // The notice bar window (text, end time, scheduled or immediate); the default logs it.
  static void SetNoticeBar(std::function<void(const std::string&, int64_t, bool)> bar);
  static void ShowNotice(const std::string& content, int64_t endTime, bool scheduled);
  // The platform's log upload (any thread); the default keeps nothing.
  static void SetLogUpload(std::function<void(const std::string&)> upload);
  static void UploadLog(const std::string& text);

  // The analytics tracker's level-up event (the platform integration's); the default logs it.
  static void SetLevelUpTracker(std::function<void(int32_t level)> tracker);
  static void TrackLevelUp(int32_t level);

  // The analytics offer service's start-of-play steps: fetch (false) and show (true) the
  // player's personalised offers. Without the service both end at once.
  static void SetOffers(std::function<rt::Routine(bool show)> offers);
  static rt::Routine OfferStep(bool show);

  // One line per sign-in step for a program's output ("platform start: 200 Success", ...).
  static void SetReport(std::function<void(const std::string&)> report);
  static void Report(const std::string& line);

  // The login scene's sub-state (the platform manager sets it; the login page shows it).
  static void SetLoginSubState(eQmLoginSubState state);
  static eQmLoginSubState LoginSubState();

  static void Reset();
};

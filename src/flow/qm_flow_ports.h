#pragma once
// What the game flow asks of the subsystems around it: the platform manager's sign-in and
// account operations and the request module's login (installed by the client's wiring; tests
// install their own), and what is not built yet: the home field's set-up and scene objects and
// the offer service, each with the least behaviour the flow needs.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "integration/qm_game_flow_port.h"
#include "runtime/base/seam.h"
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
// world, placed objects, field balloons and the panorama view are not built yet: until the field
// world installs its own, everything reads as "not there").
class IQmFlowFieldScene {
 public:
  static constexpr int32_t kWanderingLock_UIPerformance = 16;
  static constexpr int32_t kWanderingLock_LowSpec = 32;
  virtual ~IQmFlowFieldScene() = default;
  // The sprite material manager may let go of materials meanwhile.
  virtual void SetAllowUnRegisterMaterials(bool allow) = 0;
  // The field tile manager's object (false: there is none).
  virtual bool SetFieldTileActive(bool active) = 0;
  virtual void SettingBackgroundDepth() = 0;
  // Every placed object (false: no object manager).
  virtual bool SetObjectActiveAll(bool active) = 0;
  virtual void SetFieldBalloonActive(bool active) = 0;
  // The field's depth recomputed (field and layer kinds).
  virtual void SettingFieldDepth() = 0;
  // The object manager's wandering lock (eQmWanderingLock bit) set or cleared.
  virtual void SetWanderingLock(int32_t lock, bool on) = 0;
  virtual void PanoramaOff() = 0;
};

// No field world: nothing to switch.
class QmNoFlowFieldScene : public IQmFlowFieldScene, public rt::SeamFallback {
 public:
  void SetAllowUnRegisterMaterials(bool) override {}
  bool SetFieldTileActive(bool) override { return false; }
  void SettingBackgroundDepth() override {}
  bool SetObjectActiveAll(bool) override { return false; }
  void SetFieldBalloonActive(bool) override {}
  void SettingFieldDepth() override {}
  void SetWanderingLock(int32_t, bool) override {}
  void PanoramaOff() override {}
};

rt::Seam<IQmFlowFieldScene>& FlowFieldSceneSeam();

// The platform manager's and the request module's parts of the flow (the wiring installs
// QmPlatformMgr's and QmRequest's, flow/qm_flow_port_services.h; tests install their own).
rt::Seam<IQmFlowPlatform>& FlowPlatformSeam();
rt::Seam<IQmFlowRequests>& FlowRequestsSeam();

// The home field's set-up step of the play start (field id); until the field world lands it
// logs that no field is drawn.
using QmFlowFieldSetup = std::function<void(int32_t fieldId)>;
rt::Seam<QmFlowFieldSetup>& FlowFieldSetupSeam();

// The analytics offer service's start-of-play steps: fetch (false) and show (true) the
// player's personalised offers. Without the service both end at once.
using QmFlowOffers = std::function<rt::Routine(bool show)>;
rt::Seam<QmFlowOffers>& FlowOffersSeam();

// One line per sign-in step for a program's output ("platform start: 200 Success", ...).
using QmFlowReport = std::function<void(const std::string& line)>;
rt::Seam<QmFlowReport>& FlowReportSeam();

class QmFlowPorts {
 public:
  static IQmFlowPlatform& Platform() { return FlowPlatformSeam().Get(); }
  static IQmFlowRequests& Requests() { return FlowRequestsSeam().Get(); }

  static void SetupField(int32_t fieldId);

  // The splash screen (the window framework's) tells the login routine that it has finished;
  // the login routine closes it and then lets the login scene sign in.
  static bool IsSplashFinished();
  static void SetSplashFinished(bool finished);
  static void DestroySplash();
  static bool IsLoginReady();
  static void SetLoginReady(bool ready);

  // The common UI's notice bar window shows the text (end time: Unix seconds, used when
  // scheduled); without the window the notice is only logged.
  static void ShowNotice(const std::string& content, int64_t endTime, bool scheduled);
  // The platform manager's log upload (any thread).
  static void UploadLog(const std::string& text);
  // The analytics tracker's level-up event.
  static void TrackLevelUp(int32_t level);

  static rt::Routine OfferStep(bool show);

  // Logs the line and hands it to the installed report.
  static void Report(const std::string& line);

  // The login scene's sub-state (the platform manager sets it; the login page shows it).
  static void SetLoginSubState(eQmLoginSubState state);
  static eQmLoginSubState LoginSubState();

  // The splash, login and sub-state values back to their start.
  static void Reset();
};

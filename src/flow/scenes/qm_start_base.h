#pragma once
// Start-scene drivers: every scene carries one; when its objects are made it becomes the
// current start scene (held weakly), and when they start it moves the status machine into the
// scene's status. The logo scene ("MainLogo") shows the splash and loads "MainPatch", whose
// driver sets Splash and then LoadingLogin; "MainLogin" sets Login and, once the login routine
// is ready, signs in; "MainPrologue" sets Prologue; "MainRoom" sets PlayingStart (InitGame when
// nothing ran before it); "MainPlatform" only registers its driver.

#include <functional>

#include "flow/qm_game_status.h"
#include "runtime/engine/component.h"
#include "runtime/engine/routine.h"
#include "runtime/engine/object.h"

class QmStartBase : public rt::Component {
 public:
  static QmStartBase* CurrentStart();
  static void SetCurrentStart(QmStartBase* start);
  // Drivers made since the application started; only grows.
  static inline int QmStartAwakeCount = 0;
  static bool IsFirstStart() { return QmStartAwakeCount == 1; }

  virtual void OnStatusChanged(eQmGameStatus previous, eQmGameStatus next) {
    (void)previous, (void)next;
  }
  // The scene builders of the game's scenes, registered once.
  static void RegisterScenes();

 protected:
  void Awake() override;

 private:
  static inline rt::Ref<QmStartBase> mWeakCurrentStart;
};

// The splash: shows for `SplashSeconds` of game time, then LoadingLogin.
class QmStartPatch : public QmStartBase {
 public:
  static inline float SplashSeconds = 0.5f;

 protected:
  void Start() override;
  void Update() override;

 private:
  float elapsed_ = 0;
  bool done_ = false;
};

class QmStartLogin : public QmStartBase {
 public:
  static QmStartLogin* Get();
  bool IsSignInStarted() const { return signInStarted_; }
  // A notice or status box is open.
  bool NoticeShown() const { return noticeShowFlag_; }
  // Headless runs: at the login input the guest button is touched for the player (once per
  // scene). Off, somebody else must choose (a test's touch).
  static inline bool AutoChooseGuest = true;
  // The platform manager's step after its start (the wiring installs it): the info desk on the
  // login scene; without a login scene the sign-in goes on.
  static void AfterPlatformStart(std::function<void(bool goOn)> done);

 protected:
  void Start() override;
  void Update() override;

 private:
  // After the platform start: the info desk's due notices one by one, then its status box when
  // the service is not open or the app not the latest; `done` says whether the sign-in goes on.
  rt::Routine _Infodesk(std::function<void(bool)> done);

  bool signInStarted_ = false;
  bool guestPressed_ = false;
  bool noticeShowFlag_ = false;
};

class QmStartPrologue : public QmStartBase {
 protected:
  void Start() override;
};

class QmStartRoom : public QmStartBase {
 protected:
  void Start() override;
};

// The driver of the platform scene ("MainPlatform"): only the base behaviour.
class QmStartWorldMap : public QmStartBase {};

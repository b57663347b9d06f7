#pragma once
// What platform integration and the request routines ask of the game flow above them: the game
// status, the login scene's sub-state, the simple notice, the data version, the local options
// and quitting. The client's wiring installs the game status manager's; without it a
// recording stand-in keeps the status and counts the calls (tests read it).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/base/seam.h"

namespace rt {
class Component;
}

enum class eQmGameStatus : int32_t {
  None = 0,
  Splash = 1,
  LoadingLogin = 2,
  Login = 3,
  Login_Tollo = 4,
  Login_Device = 5,
  Login_Failed = 6,
  VersionCheck = 7,
  InitGame = 8,
  GameServerConnect = 9,
  LoadingPrologue = 10,
  Prologue = 11,
  Prologue_AfterCreateAccount = 12,
  LoadingHome = 13,
  PlayingStart = 14,
  PlayingTutorial = 15,
  Playing = 16,
  LogOut = 17,
  ReLogin = 18,
  ReConnect = 19,
  Leave = 20,
  LoadingPlatform = 21,
};

enum class eQmLoginSubState : int32_t { None = 0, Login_Logo = 1, Login_Tollo = 2, Login_Input = 3 };

class IQmGameFlow {
 public:
  virtual ~IQmGameFlow() = default;
  virtual eQmGameStatus CurrentStatus() const = 0;
  virtual void SetCurrentStatus(eQmGameStatus status) = 0;
  virtual void SetAllowSimpleNotice(bool allow) = 0;
  virtual void SetDataVersion(const std::string& version) = 0;
  // The login scene controller's sub-state, when the controller exists.
  virtual void SetLoginSubState(eQmLoginSubState state) = 0;
  // Saves the local configuration, empties the options' last user id and saves the options.
  virtual void SaveConfigAndForgetLastUser() = 0;
  virtual void ApplicationQuit() = 0;
  // The object that runs routines outside the request queue (the game status manager); none
  // lets the caller use its own host.
  virtual rt::Component* RoutineHost() = 0;
};

// The stand-in: keeps what it is told.
class QmRecordingGameFlow : public IQmGameFlow {
 public:
  eQmGameStatus CurrentStatus() const override { return status; }
  void SetCurrentStatus(eQmGameStatus value) override {
    status = value;
    statusLog.push_back(value);
  }
  void SetAllowSimpleNotice(bool allow) override { allowSimpleNotice = allow; }
  void SetDataVersion(const std::string& version) override { dataVersion = version; }
  void SetLoginSubState(eQmLoginSubState state) override { loginSubStates.push_back(state); }
  void SaveConfigAndForgetLastUser() override { ++savedConfigs; }
  void ApplicationQuit() override { ++quits; }
  rt::Component* RoutineHost() override { return nullptr; }

  eQmGameStatus status = eQmGameStatus::None;
  std::vector<eQmGameStatus> statusLog;
  bool allowSimpleNotice = false;
  std::string dataVersion;
  std::vector<eQmLoginSubState> loginSubStates;
  int savedConfigs = 0;
  int quits = 0;
};

// The game flow as platform integration and the request routines see it (the wiring installs
// the game status manager's; without it the recording stand-in answers).
rt::Seam<IQmGameFlow>& GameFlowSeam();
// The recording stand-in in use (installed or the fallback), or none when the game flow's own
// is installed.
QmRecordingGameFlow* RecordingGameFlow();

// The login scene's step between the platform start and the sign-in (its notices and status
// box): it answers goOn once, false to stop the sign-in (entry blocked or the game quits). The
// flow's answer runs it on the login scene while there is one; without it the sign-in goes on.
using QmAfterPlatformStart = std::function<void(std::function<void(bool goOn)>)>;
rt::Seam<QmAfterPlatformStart>& AfterPlatformStartSeam();

#pragma once
// QmStartUpChain: the road from the login scene to the game-server login. The login routine
// (status Login), the version check with the patcher (VersionCheck), the connect chain of steps
// on the loading screen (patch, shaders, the sprite preloading, InitGame as a step,
// GameServerConnect) and the shorter reconnect chain. Its routines run on the host's component
// (a re-login stops them; a reconnect leaves them).

#include <memory>
#include <vector>

#include "runtime/engine/routine.h"

class IQmGameStatusHost;
class QmPatcher;
class QmTask_Base;

class QmStartUpChain {
 public:
  explicit QmStartUpChain(IQmGameStatusHost& host) : host_(host) {}

  rt::Routine _Login();
  rt::Routine _VersionCheck();
  void AddGameServerConnectTask(QmPatcher* patcher);
  void AddGameServerReConnectTask();
  // InitGame as a step: the status, then the game components; a failure asks to retry or quit
  // and the chain does not go on until it succeeds.
  rt::Routine _InitGameStep();

  // A logout or an account deletion just finished: the next login routine shows its box once.
  bool IsLogOut = false;
  bool IsLeave = false;

 private:
  // Both chains end at GameServerConnect, on the main loading window.
  void RunToGameServerConnect(std::vector<std::shared_ptr<QmTask_Base>> steps);
  rt::Routine _PlatformReconnect();
  rt::Routine _ShaderLoading();

  IQmGameStatusHost& host_;
};

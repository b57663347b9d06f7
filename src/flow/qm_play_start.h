#pragma once
// QmPlayStart: the start of play (status PlayingStart). The player is filled from the login's
// reply (or the stored local user), the login's parked pushes run, the options are saved, the
// field's set-up and the main tutorial are queued on the main task group, and the start-of-play
// screens run on a group of their own that waits for the main group's end. Its routines run on
// the host's component.

#include <string>

#include "runtime/engine/routine.h"

class IQmGameStatusHost;
class QmGlobalUserMgr;

class QmPlayStart {
 public:
  explicit QmPlayStart(IQmGameStatusHost& host) : host_(host) {}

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

  // Play was entered from a live or local login.
  bool IsStartFromLogin = false;
  // The main task group reached the end of the play start.
  bool IsPlayingStartEndTask = false;

 private:
  rt::Routine _SettingMyCharacter();
  rt::Routine _MainTutorialStart();
  rt::Routine _WaitMainTutorial();

  IQmGameStatusHost& host_;
};

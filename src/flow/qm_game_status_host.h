#pragma once
// IQmGameStatusHost: the status manager as its parts see it. The parts (the start-up chain, the
// play start, the notices, the result hooks, ...) read and set the status through it, reach the
// siblings they hand work to, and run their routines on its component, so that a re-login stops
// them with the manager's own.

#include <string>

#include "flow/qm_game_status.h"

namespace rt {
class Component;
}
class QmGameComponents;
class QmSpritePreLoading;
class QmStartUpChain;
class QmStatusNotices;

class IQmGameStatusHost {
 public:
  virtual eQmGameStatus CurrentStatus() const = 0;
  // Runs the new status's work (a change outside the table is reported and made).
  virtual void SetCurrentStatus(eQmGameStatus status) = 0;
  virtual void RequestReConnect() = 0;
  // Where the flow stopped on a failure box (empty while it runs).
  virtual void StopAt(const std::string& key) = 0;
  virtual const std::string& StoppedAt() const = 0;
  virtual void ClearStoppedAt() = 0;
  // The remote platform options and the device's memory class, applied at the version check.
  virtual void SettingPlatformOption() = 0;

  virtual rt::Component& RoutineHost() = 0;
  virtual QmGameComponents& GameComponents() = 0;
  virtual QmSpritePreLoading& PreLoading() = 0;
  virtual QmStartUpChain& StartUp() = 0;
  virtual QmStatusNotices& Notices() = 0;

 protected:
  ~IQmGameStatusHost() = default;
};

inline bool IsPlayingStatus(eQmGameStatus status) {
  return status == eQmGameStatus::PlayingTutorial || status == eQmGameStatus::Playing;
}

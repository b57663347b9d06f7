#pragma once
// What the foundation services read of the game flow and of the network core before those
// subsystems exist: each is a value or a hook with the documented default, which the owning
// subsystem sets once it is built (and tests set to stage a case).

#include <functional>
#include <string>

class QmNeighbourServices {
 public:
  // The process-wide flag that the game status manager records once, at its creation, from
  // whether the application is playing; critical reports are dropped until it is true.
  static void RecordApplicationPlaying(bool playing);
  static bool IsApplicationPlayingRecorded();

  // The names of the requests waiting for their responses ("request is zero" when none, else
  // the type names joined by ", "). The network core installs the source.
  static std::string CurrentRequestNames();
  static void SetCurrentRequestNamesSource(std::function<std::string()> source);

  // Every value back to its default.
  static void Reset();
};

#pragma once
// How the room edit bar opens the zone edit list (window type ZoneEdit_Bottom_List): the zone
// list the bar reaches (the last one made, else the window manager's) folds its inventory and
// fills its objects. The zone list hears the ask for its life.

#include "runtime/base/signal.h"

class CDZoneEditAsks {
 public:
  static CDZoneEditAsks& Get() {
    static CDZoneEditAsks asks;
    return asks;
  }
  // Whether a zone list answered.
  bool OpenZoneEdit() {
    bool heard = false;
    openZoneEdit_.Raise(heard);
    return heard;
  }
  rt::Sink<void(bool& heard)> OnOpenZoneEdit() { return openZoneEdit_.GetSink(); }

 private:
  rt::Signal<void(bool&)> openZoneEdit_;
};

#pragma once
// How the profile windows reach one another: a row of the player's own visitors tells the friend
// profile popup, before it opens, that it comes from those visitors. The popup hears the ask for
// its life.

#include "foundation/ui_services/qm_window_ask.h"

class CDProfileWindowAsks {
 public:
  static CDProfileWindowAsks& Get() {
    static CDProfileWindowAsks asks;
    return asks;
  }
  QmWindowAsk<void()> FromMyVisitors{eQmWindowType::Profile_Friend};
};

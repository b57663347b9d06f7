#pragma once
// How the pet windows open one another: the catch game starts in the pet action window when the
// ready window hears it started. The window asked hears the ask for its life.

#include <cstdint>

#include "foundation/ui_services/qm_window_ask.h"

class CDPetWindowAsks {
 public:
  static CDPetWindowAsks& Get() {
    static CDPetWindowAsks asks;
    return asks;
  }
  // The food thrown, whether the catch succeeds, the pet and its buff.
  QmWindowAsk<void(int32_t, bool, int32_t, int32_t)> ShowPetAction{eQmWindowType::Pet_Action};
};

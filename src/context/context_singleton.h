#pragma once
// The single instance of a window or feature context: made on first use, kept for the run, and
// put back to a new one by Reset (the game's own reset at login, and tests).

#include <memory>
#include <typeinfo>

#include "assets/qm_reset_stage.h"

template <class T>
class QmContextSingleton {
 public:
  static T* Get() {
    if (!Slot()) {
      rt::RegisterGlobalReset(kQmResetStageContext, typeid(T).name(), &Reset);
      Slot() = std::make_unique<T>();
    }
    return Slot().get();
  }
  static void Reset() { Slot().reset(); }

 private:
  static std::unique_ptr<T>& Slot() {
    static std::unique_ptr<T> instance;
    return instance;
  }
};

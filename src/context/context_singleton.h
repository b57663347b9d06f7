#pragma once
// The single instance of a window or feature context: made on first use, kept for the run, and
// put back to a new one by Reset (the game's own reset at login, and tests).

#include <memory>

template <class T>
class QmContextSingleton {
 public:
  static T* Get() {
    if (!Slot()) Slot() = std::make_unique<T>();
    return Slot().get();
  }
  static void Reset() { Slot().reset(); }

 private:
  static std::unique_ptr<T>& Slot() {
    static std::unique_ptr<T> instance;
    return instance;
  }
};

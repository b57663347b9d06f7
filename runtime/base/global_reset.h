#pragma once
// One reset for all global state. Singletons, static hooks and caches register how they go
// back to their starting state where they are defined; ResetGlobalState puts all of it back
// in one call (the game's own reset, and test isolation: every test starts from the state a
// fresh process has).
//
// Stages order the walk: higher stages reset first, so state of a higher folder (which may
// reach into lower ones while it goes) is gone before what it reaches. Within one stage the
// order is the order of registration, which must not matter.
//
//   RT_GLOBAL_RESET(kResetStageEngine, "rt::Screen", [] { rt::Screen::Reset(); })

#include <string>
#include <vector>

namespace rt {

// The runtime's stages; the client's folders use the stages above these.
inline constexpr int kResetStageBase = 0;
inline constexpr int kResetStageEngine = 10;
inline constexpr int kResetStageBindingAndSdk = 20;
inline constexpr int kResetStageUi = 30;

using GlobalResetFn = void (*)();

// Registering a name again does nothing (so state made on first use may register on each use).
void RegisterGlobalReset(int stage, const char* name, GlobalResetFn reset);
// Runs every registered reset, highest stage first, then empties every seam (runtime/base/seam.h).
// Resets registered while it runs wait for
// the next call.
void ResetGlobalState();
// "stage name" for each registration, in the order of the walk (for tests and diagnostics).
std::vector<std::string> GlobalResetNames();

}  // namespace rt

#define RT_GLOBAL_RESET_CAT2_(a, b) a##b
#define RT_GLOBAL_RESET_CAT_(a, b) RT_GLOBAL_RESET_CAT2_(a, b)
#define RT_GLOBAL_RESET(stage, name, fn)                                                      \
  [[maybe_unused]] static const bool RT_GLOBAL_RESET_CAT_(rtGlobalReset_, __COUNTER__) = \
      (::rt::RegisterGlobalReset((stage), (name), (fn)), true);

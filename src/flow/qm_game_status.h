#pragma once
// The game status, declared once with its name table (enum_names.h).

#include <cstdint>

#include "foundation/debug/qm_scene_hooks.h"
#include "runtime/base/enum_names.h"

#define QM_GAME_STATUS_MEMBERS(X)                                                        \
  X(None, 0) X(Splash, 1) X(LoadingLogin, 2) X(Login, 3) X(Login_Tollo, 4)               \
  X(Login_Device, 5) X(Login_Failed, 6) X(VersionCheck, 7) X(InitGame, 8)                \
  X(GameServerConnect, 9) X(LoadingPrologue, 10) X(Prologue, 11)                         \
  X(Prologue_AfterCreateAccount, 12) X(LoadingHome, 13) X(PlayingStart, 14)              \
  X(PlayingTutorial, 15) X(Playing, 16) X(LogOut, 17) X(ReLogin, 18) X(ReConnect, 19)    \
  X(Leave, 20) X(LoadingPlatform, 21)
RT_ENUM(eQmGameStatus, int32_t, QM_GAME_STATUS_MEMBERS);

// Scene types and loading options are the foundation's (foundation/debug/qm_scene_hooks.h).

// The scene a status loads is named by its scene type ("MainLogin", ...); the logo scene loads
// "MainPatch".
inline constexpr const char* kQmPatchSceneName = "MainPatch";

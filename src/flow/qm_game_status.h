#pragma once
// The game status is the platform integration's seam type (integration/qm_game_flow_port.h);
// its name table, for the log lines and the status change reports, lives here.

#include <cstdint>

#include "foundation/debug/qm_scene_hooks.h"
#include "integration/qm_game_flow_port.h"
#include "runtime/base/enum_names.h"

const rt::EnumInfo& RtEnumInfo(eQmGameStatus);

// Scene types and loading options are the foundation's (foundation/debug/qm_scene_hooks.h).

// The scene a status loads is named by its scene type ("MainLogin", ...); the logo scene loads
// "MainPatch".
inline constexpr const char* kQmPatchSceneName = "MainPatch";

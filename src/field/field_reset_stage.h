#pragma once
// The field world's state resets after the flow's and before the windows' framework.
#include "assets/qm_reset_stage.h"

inline constexpr int kQmResetStageField = kQmResetStageUi + 5;

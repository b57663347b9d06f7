#include "flow/qm_game_status.h"

RT_ENUM_NAMES(eQmGameStatus, QM_GAME_STATUS_MEMBERS)

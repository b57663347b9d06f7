/*
 * Defines the names of the sign-in outcomes from the header's list.
 */
#include "offline/qm_login_result.h"

RT_ENUM_NAMES(eQmNetLoginResult, QM_ENUM_eQmNetLoginResult)

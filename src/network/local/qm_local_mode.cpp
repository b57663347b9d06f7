#include "network/local/qm_local_mode.h"

#include "runtime/base/members.h"

RT_ROOT_RECORD(Req_Base, RT_FIELD(userId))
RT_ROOT_RECORD(Res_Base, RT_FIELD(utcNow), RT_FIELD(retCode))

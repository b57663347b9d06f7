#include "network/messages/orvik_envelope.h"

#include "runtime/base/members.h"

RT_ROOT_RECORD(Req_Orvik, RT_FIELD(requestTime))
RT_ROOT_RECORD(Res_Orvik)
RT_RECORD_AS(Quenmar::Network::Gsm_Orvik, "Gsm_Orvik", void)

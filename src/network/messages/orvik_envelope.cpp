#include "network/messages/orvik_envelope.h"

#include "network/messages/shared_records.h"
#include "runtime/base/members.h"

RT_ROOT_RECORD(Req_Orvik, RT_FIELD(requestTime))
RT_ROOT_RECORD(Res_Orvik)
RT_RECORD_AS(Quenmar::Network::Gsm_Orvik, "Gsm_Orvik", void)
RT_ROOT_RECORD(Res_OrvikSubInfo, RT_FIELD(changeQuest), RT_FIELD(changeAchieve),
               RT_FIELD(changeDailyMissionInfo), RT_FIELD(levelUpInfos))

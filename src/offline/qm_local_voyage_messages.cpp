// Descriptions of the voyage replies.

#include "offline/qm_local_voyage_messages.h"

#include "network/json/json_date_time.h"
#include "network/messages/quest_messages.h"
#include "network/messages/shared_records.h"
#include "runtime/base/members.h"

// Binds the voyage replies to Res_Base and lists the members each adds, so that reflection can
// reach them. The header forward-declares the money, expedition, season and item records, and the
// message headers included above complete them. A new member needs an entry here as well.
RT_RECORD(RES_GO_VOY_EXPEDITION, Res_Base, RT_FIELD(money), RT_FIELD(expedition))
RT_RECORD(RES_COMPLETE_VOY_EXPEDITION, Res_Base, RT_FIELD(forced), RT_FIELD(money), RT_FIELD(developPoint),
          RT_FIELD(userVoySeasonRecord), RT_FIELD(members), RT_FIELD(stackItemInventory),
          RT_FIELD(dressroomItemInventory))
RT_RECORD(RES_GET_VOY_EPOINTRANK, Res_Base, RT_FIELD(myRank), RT_FIELD(total), RT_FIELD(voySeasonRewardId),
          RT_FIELD(useRank), RT_FIELD(rankers))
RT_RECORD(RES_GIVE_VOY_SEASON_REWARD, Res_Base, RT_FIELD(userVoySeasonRecord), RT_FIELD(money),
          RT_FIELD(voySeasonRewardId), RT_FIELD(stackItemInventory), RT_FIELD(dressroomItemInventory))
RT_RECORD(RES_GET_GM_VOY_SEASON_RECORD, Res_Base, RT_FIELD(gmVoySeasonRecord))

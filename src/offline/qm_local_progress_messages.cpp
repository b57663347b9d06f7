// Descriptions of the quest and achievement replies.

#include "offline/qm_local_progress_messages.h"

#include "network/json/json_date_time.h"
#include "runtime/base/members.h"

// Describes each quest and achievement reply by naming its base and then its own fields, so a
// chain such as RES_ACHIEVEMENT_COMPLETE, RES_QUEST_COMPLETE, RES_QUEST_INFO, Res_Base needs each
// field listed once. A field added to a struct needs its RT_FIELD entry here to be described.
RT_RECORD(RES_QUEST_INFO, Res_Base)
RT_RECORD(RES_QUEST_STEP_COMPLETE, RES_QUEST_INFO, RT_FIELD(PriceValue), RT_FIELD(PriceType),
          RT_FIELD(InventoryModifiedInfo))
RT_RECORD(RES_QUEST_COMPLETE, RES_QUEST_INFO, RT_FIELD(InventoryModifiedInfo), RT_FIELD(RewardInfo), RT_FIELD(Profile),
          RT_FIELD(LevelInfo), RT_FIELD(UnLockedFieldObjects), RT_FIELD(CompleteID))
RT_RECORD(RES_COMPLETE_QUEST_REWARD_EXTRA, RES_QUEST_INFO, RT_FIELD(userExp), RT_FIELD(userLevel),
          RT_FIELD(givenRewards), RT_FIELD(InventoryModifiedInfo))
RT_RECORD(RES_ACHIEVEMENT_CHECK, Res_Base)
RT_RECORD(RES_ACHIEVEMENT_COMPLETE, RES_QUEST_COMPLETE)
RT_RECORD(RES_ACHIEVEMENT_USETITLE, Res_Base, RT_FIELD(Achive_ID), RT_FIELD(Text_Title))

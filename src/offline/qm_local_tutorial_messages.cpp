// Descriptions of the tutorial replies.

#include "offline/qm_local_tutorial_messages.h"

#include "network/json/json_date_time.h"
#include "runtime/base/members.h"

// Binds the tutorial replies to Res_Base and lists their own members for the runtime's reflection;
// a member added in the header must be listed here too.
RT_RECORD(RES_TutorialStartCheck, Res_Base, RT_FIELD(TutorialBaseID))
RT_RECORD(RES_TutorialInfo, Res_Base, RT_FIELD(Tutorial_Base_Id), RT_FIELD(Saved_SavePointID), RT_FIELD(isTutorialFinish),
          RT_FIELD(Tutorial))
RT_RECORD(RES_Tutorial_RequestItem, Res_Base, RT_FIELD(Reward_Cash), RT_FIELD(Reward_Heart), RT_FIELD(Reward_Gold),
          RT_FIELD(Reward_Items), RT_FIELD(Profile), RT_FIELD(Inventory))

// Descriptions of the placed food, plate, NPC invitation and affinity replies.

#include "offline/qm_local_food_messages.h"

#include "network/json/json_date_time.h"
#include "offline/qm_db_home.h"
#include "offline/qm_db_profile.h"
#include "runtime/base/members.h"

// The header only forward-declares the profile and the field object, so their full types are
// included above before the fields that point to them are described. Each list repeats its
// struct's data fields by name; a field added in the header needs an entry here too, while
// constants such as kHeartRewardKey have none.
RT_RECORD(RES_EATFOOD, Res_Base, RT_FIELD(Result), RT_FIELD(RemainCount), RT_FIELD(Profile),
          RT_FIELD(InventoryModifiedInfo), RT_FIELD(RewardDic))
RT_RECORD(RES_PUTAWAYPLATE, Res_Base, RT_FIELD(Result), RT_FIELD(FieldUniqueKey), RT_FIELD(Profile),
          RT_FIELD(InventoryModifiedInfo), RT_FIELD(FieldModifiedInfo))
RT_RECORD(RES_INVITENPCFOOD, Res_Base, RT_FIELD(m_npcID), RT_FIELD(m_gfExp), RT_FIELD(m_remainCount),
          RT_FIELD(m_releaseTime), RT_FIELD(m_modifiedInfo))
RT_RECORD(RES_SETFOODPASSWORD, Res_Base, RT_FIELD(m_foodObjects))
RT_RECORD(RES_RELEASEFOODPASSWORD, Res_Base, RT_FIELD(m_foodObjects))
RT_RECORD(RES_GFInfo, Res_Base, RT_FIELD(NpcId), RT_FIELD(GFExp), RT_FIELD(GFLevel))

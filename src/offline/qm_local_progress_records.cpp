// Descriptions of the local achievement and affinity records and of the login-bonus answers
// (the JSON forms name these fields).

#include "offline/qm_db_achievement.h"
#include "offline/qm_db_affinity.h"
#include "offline/qm_db_postbox.h"
#include "offline/qm_local_login_bonus.h"
#include "network/json/json_date_time.h"
#include "runtime/base/members.h"

RT_RECORD(QmDBAchievement, QmDBVersion, RT_FIELD(CurrentAchiveTitieID),
          RT_FIELD(AchieveInfoCompleteDict), RT_FIELD(AchieveInfoProgressDict), RT_FIELD(StepTypeIDDict))
RT_RECORD(QmDBGFInfo, QmDBVersion, RT_FIELD(baseEXP), RT_FIELD(GF_Dic))
RT_RECORD(RES_LOGINBONUS, Res_Base, RT_FIELD(m_HasReward), RT_FIELD(m_Day), RT_FIELD(m_ItemID),
          RT_FIELD(m_ItemAmount), RT_FIELD(m_NpcID), RT_FIELD(PostDict))
RT_RECORD(RES_LOGINBONUSMONTHLY, Res_Base, RT_FIELD(m_HasReward), RT_FIELD(m_Day), RT_FIELD(m_type),
          RT_FIELD(m_ItemID), RT_FIELD(m_ItemAmount), RT_FIELD(m_NpcID))

// The one open-condition rule, which reads every part of the player it names (level, home,
// bag, deco points, affinity, quests); it stands above them all.

#include "context/condition/context_utills.h"

#include "context/affinity/cd_gf_info.h"
#include "context/home/cd_home.h"
#include "context/level/cd_level_info.h"
#include "context/profile/cd_profile.h"
#include "context/quest/cd_quest.h"
#include "context/user/cd_user.h"
#include "gamedata/tables/open_tables.h"

using namespace Quenmar::GameData;

bool ContextUtills::IsOpenConditionMet(const CDUser& user, const DBC_OpenData* row, int32_t v,
                                       bool isopenLevel) {
  if (!row) return true;
  switch (row->OpenType()) {
    case Ref_OpenType::USERLEVEL: return user.LevelInfo->UserLevel() >= v;
    case Ref_OpenType::HAVEROOM: return user.Home->FieldCount() >= v;
    case Ref_OpenType::HAVEITEM: return user.GetItemCurrentCount(row->ItemId(), false, false, false) >= v;
    case Ref_OpenType::HAVEITEMGRADE: return isopenLevel || user.Home->IsCheckPlacementObject(row->ItemGroupId(), v);
    case Ref_OpenType::ZONEOPEN: return user.Home->IsCheckZoneOpen(row->ZoneId());
    // The deco points the player sees (after the wrong-position penalty), for check and display alike.
    case Ref_OpenType::TOTALDECO: return user.Profile->DisplayDecoPoint() >= v;
    case Ref_OpenType::NPCGFLEVEL: return user.GFInfo->GetGFLevelByNPCId(row->NpcId()) >= v;
    case Ref_OpenType::QUESTCLEAR: return user.Quest->IsQuestCleared(v);
    default: return false;
  }
}

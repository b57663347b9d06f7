/*
 * Gathers the descriptions of this table group into one list, so that a caller can go through the
 * tables without naming their classes. QM_DBC_DECLARE_TABLE in each table's header goes with a
 * class named with the DBC_ prefix, and that class's TableInfo() supplies the entry. A table left
 * out of the array is not reached through DBC_WorldTables(), even if its class compiles. Includes
 * and entries follow the same order, which makes a gap between them easy to spot.
 */
#include "gamedata/tables/dbc_table_list.h"

#include "gamedata/framework/dbc_column.h"
#include "gamedata/world/world_data.h"
#include "gamedata/world/zone_list.h"
#include "gamedata/world/zone_area_info.h"
#include "gamedata/world/zone_icon_type.h"
#include "gamedata/world/room_list.h"
#include "gamedata/world/balloon_icon_type.h"
#include "gamedata/world/minigame_data.h"
#include "gamedata/world/minigame_level_table.h"
#include "gamedata/world/minigame_result_grade.h"
#include "gamedata/world/quest_info_table.h"
#include "gamedata/world/quest_step_table.h"
#include "gamedata/world/quest_reward_extra_table.h"
#include "gamedata/world/step_type.h"
#include "gamedata/world/quest_cut_scene_table.h"
#include "gamedata/world/idea_script.h"
#include "gamedata/world/achieve_info_table.h"
#include "gamedata/world/request_data.h"
#include "gamedata/world/npc_data.h"
#include "gamedata/world/summon_npc_script.h"
#include "gamedata/world/npc_script_data.h"
#include "gamedata/world/npc_invite_rew_table.h"
#include "gamedata/world/npc_invite_script_table.h"
#include "gamedata/world/npc_ai_data.h"
#include "gamedata/world/npc_ai_data_group.h"
#include "gamedata/world/tutorial_data.h"
#include "gamedata/world/tutorial_save_point.h"
#include "gamedata/world/tutorial_string.h"
#include "gamedata/world/tutorial_reward.h"
#include "gamedata/world/daily_mission_info_table.h"
#include "gamedata/world/daily_mission_reward_table.h"
#include "gamedata/world/daily_mission_board.h"
#include "gamedata/world/deco_bonus.h"
#include "gamedata/world/deco_penalty.h"
#include "gamedata/world/farm_data.h"
#include "gamedata/world/farm_slot_data.h"
#include "gamedata/world/event_farm_data.h"
#include "gamedata/world/gather_ui_type.h"
#include "gamedata/world/field_list.h"
#include "gamedata/world/field_preset.h"
#include "gamedata/world/field_spawn_tile_coord.h"
#include "gamedata/world/field_collect_data.h"
#include "gamedata/world/fish_data.h"
#include "gamedata/world/fishing_data.h"
#include "gamedata/world/gf_table.h"
#include "gamedata/world/google_achieve_table.h"

namespace Quenmar::GameData {

// The world, NPC, quest and tutorial tables, in the order of their descriptions.
std::span<const DBC_TableInfo* const> DBC_WorldTables() {
  // The array is static because the returned span only points at it; an ordinary local array would
  // be gone when the function returns. It is filled on the first call, which is when these
  // TableInfo() calls run, and later calls reuse it. C++ lets only one thread do that filling
  // while others wait. The entries are addresses, so the object behind each TableInfo() has to
  // live as long as the list is in use. A new table needs its include above and one entry here.
  static const DBC_TableInfo* const tables[] = {
      &DBC_WorldData::TableInfo(),
      &DBC_ZoneList::TableInfo(),
      &DBC_ZoneAreaInfo::TableInfo(),
      &DBC_ZoneIconType::TableInfo(),
      &DBC_RoomList::TableInfo(),
      &DBC_BalloonIconType::TableInfo(),
      &DBC_MinigameData::TableInfo(),
      &DBC_MinigameLevelTable::TableInfo(),
      &DBC_MinigameResultGrade::TableInfo(),
      &DBC_QuestInfoTable::TableInfo(),
      &DBC_QuestStepTable::TableInfo(),
      &DBC_QuestRewardExtraTable::TableInfo(),
      &DBC_StepType::TableInfo(),
      &DBC_QuestCutSceneTable::TableInfo(),
      &DBC_IdeaScript::TableInfo(),
      &DBC_AchieveInfoTable::TableInfo(),
      &DBC_RequestData::TableInfo(),
      &DBC_NpcData::TableInfo(),
      &DBC_SummonNpcScript::TableInfo(),
      &DBC_NpcScriptData::TableInfo(),
      &DBC_NpcInviteRewTable::TableInfo(),
      &DBC_NpcInviteScriptTable::TableInfo(),
      &DBC_NPCAIData::TableInfo(),
      &DBC_NPCAIDataGroup::TableInfo(),
      &DBC_TutorialData::TableInfo(),
      &DBC_TutorialSavePoint::TableInfo(),
      &DBC_TutorialString::TableInfo(),
      &DBC_TutorialReward::TableInfo(),
      &DBC_DailyMissionInfoTable::TableInfo(),
      &DBC_DailyMissionRewardTable::TableInfo(),
      &DBC_DailyMissionBoard::TableInfo(),
      &DBC_DecoBonus::TableInfo(),
      &DBC_DecoPenalty::TableInfo(),
      &DBC_FarmData::TableInfo(),
      &DBC_FarmSlotData::TableInfo(),
      &DBC_EventFarmData::TableInfo(),
      &DBC_GatherUIType::TableInfo(),
      &DBC_FieldList::TableInfo(),
      &DBC_FieldPreset::TableInfo(),
      &DBC_FieldSpawnTileCoord::TableInfo(),
      &DBC_FieldCollectData::TableInfo(),
      &DBC_FishData::TableInfo(),
      &DBC_FishingData::TableInfo(),
      &DBC_GFTable::TableInfo(),
      &DBC_GoogleAchieveTable::TableInfo(),
  };
  // The span takes its length from the array, so there is no separate count to update when an
  // entry is added. Callers can change neither the entries nor the descriptions through it.
  return tables;
}

}  // namespace Quenmar::GameData

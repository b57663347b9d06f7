/*
 * Gathers the world tables' headers and names the tables once, in QM_WORLD_TABLES, so that code
 * can be generated for each of them from a single list. ClearWorldTables expands that list into
 * one Clear() call per table, which the image tests use to start and end with empty tables. The
 * includes have to come along because each expansion needs the table's class to be declared.
 */
#pragma once
// Every table of the world group, for the tests that walk them all.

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

// X is the name of a macro that takes one table name without its DBC_ prefix, and it is applied to
// the entries in the order written. A table that is included above but not listed here is skipped
// by whatever walks the list, so its rows would survive ClearWorldTables. A misspelt name does not
// compile once the list is expanded into class names.
#define QM_WORLD_TABLES(X) \
  X(WorldData) \
  X(ZoneList) \
  X(ZoneAreaInfo) \
  X(ZoneIconType) \
  X(RoomList) \
  X(BalloonIconType) \
  X(MinigameData) \
  X(MinigameLevelTable) \
  X(MinigameResultGrade) \
  X(QuestInfoTable) \
  X(QuestStepTable) \
  X(QuestRewardExtraTable) \
  X(StepType) \
  X(QuestCutSceneTable) \
  X(IdeaScript) \
  X(AchieveInfoTable) \
  X(RequestData) \
  X(NpcData) \
  X(SummonNpcScript) \
  X(NpcScriptData) \
  X(NpcInviteRewTable) \
  X(NpcInviteScriptTable) \
  X(NPCAIData) \
  X(NPCAIDataGroup) \
  X(TutorialData) \
  X(TutorialSavePoint) \
  X(TutorialString) \
  X(TutorialReward) \
  X(DailyMissionInfoTable) \
  X(DailyMissionRewardTable) \
  X(DailyMissionBoard) \
  X(DecoBonus) \
  X(DecoPenalty) \
  X(FarmData) \
  X(FarmSlotData) \
  X(EventFarmData) \
  X(GatherUIType) \
  X(FieldList) \
  X(FieldPreset) \
  X(FieldSpawnTileCoord) \
  X(FieldCollectData) \
  X(FishData) \
  X(FishingData) \
  X(GFTable) \
  X(GoogleAchieveTable)

namespace world_test {

// Clears static rows only; the database manager's own state is reset separately by the test
// fixture.
inline void ClearWorldTables() {
// The ## joins the prefix to the name, so FarmData becomes
// ::Quenmar::GameData::DBC_FarmData::Clear(); with its semicolon included. The leading :: keeps
// the lookup independent of the namespace the function is in.
#define QM_WORLD_CLEAR_(T) ::Quenmar::GameData::DBC_##T::Clear();
  QM_WORLD_TABLES(QM_WORLD_CLEAR_)
#undef QM_WORLD_CLEAR_
}

}  // namespace world_test

/*
 * Hands the lowest layers their answers from the flow managers, game data, network and widget kit,
 * so that the asking code need not include those higher folders. Some answers are objects made
 * during this call; others are function pointers or a lambda, which run only when the seam is
 * asked.
 */
#include "flow/wiring/qm_client_wiring.h"

#include "flow/managers/qm_client_friend_rules.h"
#include "flow/managers/qm_game_option_sounds.h"
#include "foundation/debug/qm_debug_mgr.h"
#include "foundation/debug/qm_debug_overlay.h"
#include "foundation/neighbour_services.h"
#include "foundation/sound/qm_sound_mgr.h"
#include "foundation/util/qm_util_destroy.h"
#include "foundation/util/qm_util_friends.h"
#include "gamedata/access/qm_game_data_mgr.h"
#include "gamedata/access/qm_game_string_source.h"
#include "gamedata/framework/qm_skeleton_late_update_limit.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "network/qm_network.h"
#include "network/qm_server_constants.h"
#include "ui_base/kit/qm_live_destroy_rules.h"

// The foundation's seams and the game data's registration.
void QmWireFoundation() {
  Quenmar::GameData::QmGameDataMgr::RegisterTemplate();
  Quenmar::GameData::DataLogSeam().Install(Quenmar::GameData::QmGameDataMgr::MakeDataLog());
  SoundOptionsSeam().Install(MakeQmGameOptionSounds());
  DestroyRulesSeam().Install(MakeQmLiveDestroyRules());
  FriendRulesSeam().Install(MakeQmClientFriendRules());
  // Passed as a function, not a result: this runs before the first scene, so a list taken now
  // would miss everything loaded later.
  ObjectsInMemorySeam().Install(QmObjectsInMemory(&QmDebugMgr::LoadedSceneObjects));
  LateUpdateLimitSeam().Install(MakeQmSkeletonLateUpdateLimit());
  // Also left uncalled, so the names are those current at the moment of asking.
  RequestNamesSeam().Install(QmRequestNamesSource(&QmNetwork::CurrentRequestNames));
  // The login response's copy of the server constants (5 until then).
  DailyResetHourSeam().Install(QmDailyResetHourSource([] { return QmServerConstants::Get()->DAILY_RESET_TIME(); }));
  GameStringSeam().Install(MakeQmGameStringSource());
}

/*
 * Answers the sound manager's questions about effects and music by asking the local store's
 * options on each call, so a changed switch counts from the next question on.
 */
#include "flow/managers/qm_game_option_sounds.h"

#include "context/option/cd_game_option.h"
#include "flow/managers/qm_global_local_db_mgr.h"
#include "foundation/sound/qm_sound_mgr.h"

namespace {

// The player's sound switches, read anew at every play.
class GameOptionSounds : public IQmSoundOptions {
 public:
  // The store is created on demand by Get, so it can be reached whenever it is asked for.
  bool LocalDataMgrExists() override { return true; }
  bool Sound_FX_ON() override { return QmGlobalLocalDBMgr::Get().Option().Sound_FX_ON(); }
  bool Sound_BGM_ON() override { return QmGlobalLocalDBMgr::Get().Option().Sound_BGM_ON(); }
};

}  // namespace

std::shared_ptr<IQmSoundOptions> MakeQmGameOptionSounds() { return std::make_shared<GameOptionSounds>(); }

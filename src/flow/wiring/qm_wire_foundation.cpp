#include "flow/wiring/qm_client_wiring.h"

#include <memory>

#include "context/option/cd_game_option.h"
#include "flow/managers/qm_global_local_db_mgr.h"
#include "foundation/neighbour_services.h"
#include "foundation/sound/qm_sound_mgr.h"
#include "gamedata/access/qm_game_data_mgr.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/tables/ref_game_string.h"
#include "network/qm_network.h"
#include "network/qm_server_constants.h"

namespace {

// The player's sound switches, read anew at every play.
class GameOptionSounds : public IQmSoundOptions {
 public:
  bool LocalDataMgrExists() override { return true; }
  bool Sound_FX_ON() override { return QmGlobalLocalDBMgr::Get().Option().Sound_FX_ON(); }
  bool Sound_BGM_ON() override { return QmGlobalLocalDBMgr::Get().Option().Sound_BGM_ON(); }
};

}  // namespace

// The foundation's seams and the game data's registration.
void QmWireFoundation() {
  Quenmar::GameData::QmGameDataMgr::RegisterTemplate();
  SoundOptionsSeam().Install(std::make_shared<GameOptionSounds>());
  RequestNamesSeam().Install(QmRequestNamesSource(&QmNetwork::CurrentRequestNames));
  // The login response's copy of the server constants (5 until then).
  DailyResetHourSeam().Install(QmDailyResetHourSource([] { return QmServerConstants::Get()->DAILY_RESET_TIME(); }));
  GameStringSeam().Install(QmGameStringSource([](int row) {
    return Quenmar::GameData::QmString::Get(static_cast<Quenmar::GameData::Ref_GameString>(row)).value_or("");
  }));
}

#pragma once
// A player fixture for the offline mode's rules: tables opened from rows, a current player for
// the rules that read it, a local user store handed to the rules, and a manual clock.

#include <memory>
#include <string>

#include "context/session/cd_user_local_view.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "network/qm_net_random.h"
#include "offline/qm_local_player_view.h"
#include "offline/qm_local_user_store.h"
#include "offline/qm_net_function_local.h"
#include "runtime/base/clock.h"
#include "src/player_fixture.h"

namespace offline_test {

class LocalTest : public player_test::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    LocalPlayerViewSeam().Install(MakeLocalPlayerView());
    QmNetFunction::SetLocalUserStore(&store_);
    Quenmar::Network::QmNetRandom::Seed(7);
  }
  void TearDown() override {
    QmNetFunction::SetLocalUserStore(nullptr);
    Quenmar::GameData::QmNetGameData::Clear();
    PlayerTest::TearDown();
  }
  // Every table, with these rows; the derived data is built again from them.
  void Tables(const std::string& rows) {
    OpenAllTables(rows);
    Quenmar::GameData::QmNetGameData::Clear();
  }

  QmLocalUserStore store_;
  std::shared_ptr<rt::ManualClock> clock_ =
      std::make_shared<rt::ManualClock>(rt::DateTime(2026, 3, 1, 12, 0, 0, rt::DateTimeKind::Utc));
  rt::ScopedClock scopedClock_{clock_};
};

}  // namespace offline_test

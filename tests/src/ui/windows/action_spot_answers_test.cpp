// The field's action spots as the client answers them: each mode a home object's spot names
// (the pet house, the wardrobe, the mailbox, the request board, the market stall, a friend's
// stall and the NPC's shop stand) begins that mode, so a tap on the object opens its windows.

#include <gtest/gtest.h>

#include "../../framework_fixture.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "ui/windows/qm_action_spot_answers.h"

namespace framework_test {
namespace {

struct SpotModeCase {
  const char* spotMode;
  eQmUIMode mode;
};

const SpotModeCase kSpotModes[] = {
    {"Pet", eQmUIMode::Pet},          {"Room_Dress", eQmUIMode::Room_Dress},       {"Post_main", eQmUIMode::Post_main},
    {"Request", eQmUIMode::Request},  {"Market", eQmUIMode::Market},               {"Market_Friend", eQmUIMode::Market_Friend},
    {"Shop_NPC", eQmUIMode::Shop_NPC},
};

class ActionSpotAnswersTest : public FrameworkTest {
 protected:
  ActionSpotAnswersTest() {
    std::vector<QmUIModeData> modes = {Mode(eQmUIMode::Room, {})};
    for (const SpotModeCase& c : kSpotModes) modes.push_back(Mode(c.mode, {}));
    UseModes(std::move(modes));
    ActionSpotWorldSeam().Install(MakeQmActionSpotAnswers());
  }
};

TEST_F(ActionSpotAnswersTest, EachHomeObjectsSpotModeBeginsItsMode) {
  for (const SpotModeCase& c : kSpotModes) {
    SCOPED_TRACE(c.spotMode);
    QmUIMode::Begin(eQmUIMode::Room, QmUIMode::useWindowTask);
    RunBatches();
    ASSERT_EQ(QmUIMode::Current(), eQmUIMode::Room);
    ActionSpotWorldSeam()->BeginUIMode(c.spotMode);
    RunBatches();
    EXPECT_EQ(QmUIMode::Current(), c.mode);
  }
}

}  // namespace
}  // namespace framework_test

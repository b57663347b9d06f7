// What the field's action spots reach beyond the field: each mode a home object's spot names
// (the pet house, the wardrobe, the mailbox, the request board, the market stall, a friend's
// stall and the NPC's shop stand) begins that mode, so a tap on the object opens its windows;
// the spots read the shown field and the visited home; a shared seat checks in with the space.

#include <gtest/gtest.h>

#include "../../framework_fixture.h"
#include "context/chat/qm_shared_spaces.h"
#include "context/client_data.h"
#include "context/home/cd_field.h"
#include "context/home/cd_home.h"
#include "context/visit/cd_friend_home.h"
#include "field/build/qm_field_world_adapter.h"
#include "field/placement/object_manager.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "field/spots/qm_spot_world.h"
#include "field/tasks/qm_field_tasks.h"
#include "runtime/engine/game_object.h"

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

class SpotWorldTest : public FrameworkTest {
 protected:
  SpotWorldTest() {
    std::vector<QmUIModeData> modes = {Mode(eQmUIMode::Room, {})};
    for (const SpotModeCase& c : kSpotModes) modes.push_back(Mode(c.mode, {}));
    UseModes(std::move(modes));
    FieldWorldSeam().Install(std::make_shared<QmFieldWorldAdapter>());
  }
};

struct CheckInRecorder final : QmNoSharedSpaces {
  void SendActionCheck(FieldType space, int32_t spotIndex, bool checkIn) override {
    sent.push_back({space, spotIndex, checkIn});
  }
  struct Sent {
    FieldType space;
    int32_t spot;
    bool checkIn;
    bool operator==(const Sent&) const = default;
  };
  std::vector<Sent> sent;
};

struct SummonRecorder final : QmNoFieldTaskNpcs {
  void SetRandomSummonNPCAction(int32_t action, float delay) override { actions.push_back({action, delay}); }
  std::vector<std::pair<int32_t, float>> actions;
};

TEST_F(SpotWorldTest, EachHomeObjectsSpotModeBeginsItsMode) {
  for (const SpotModeCase& c : kSpotModes) {
    SCOPED_TRACE(c.spotMode);
    QmUIMode::Begin(eQmUIMode::Room, QmUIMode::useWindowTask);
    RunBatches();
    ASSERT_EQ(QmUIMode::Current(), eQmUIMode::Room);
    QmSpotWorld::BeginMode(c.spotMode);
    RunBatches();
    EXPECT_EQ(QmUIMode::Current(), c.mode);
  }
}

// The spots follow the shown field: a friend's stall opens the friend's market, and the
// friend-home rules read whether the friend's home is loaded.
TEST_F(SpotWorldTest, TheSpotsReadTheShownFieldAndTheVisitedHome) {
  ClientData::SetCurrent(std::make_shared<ClientData>());
  EXPECT_EQ(QmSpotWorld::ShownField(), FieldType::None) << "no field loaded";
  EXPECT_FALSE(QmSpotWorld::IsFriendDataLoaded());
  auto* scene = rt::GameObject::Create("Objects");
  ObjectManager* registry = scene->AddComponent<ObjectManager>();
  for (FieldType type : {FieldType::Dovrel, FieldType::FriendHome, FieldType::Square}) {
    registry->SetCurFieldType(type);
    EXPECT_EQ(QmSpotWorld::ShownField(), type);
  }

  auto friendHome = std::make_shared<CDFriendHome>();
  ClientData::Current()->FriendData = friendHome;
  EXPECT_FALSE(QmSpotWorld::IsFriendDataLoaded()) << "the visit has not loaded the home yet";
  friendHome->Home->SetCurrentField(std::make_shared<CDField>());
  EXPECT_TRUE(QmSpotWorld::IsFriendDataLoaded());

  auto* stall = rt::GameObject::Create("Stall");
  auto* spot = stall->AddComponent<QmFieldActionCtrl>();
  spot->ActionType = QmFieldActionCtrl::eActionType::UI_BeginMode;
  spot->UIMode = "Market";
  registry->SetCurFieldType(FieldType::FriendHome);
  QmUIMode::Begin(eQmUIMode::Room, QmUIMode::useWindowTask);
  RunBatches();
  spot->DoAction(nullptr);
  RunBatches();
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Market_Friend) << "the friend's market, not the player's";
  rt::Object::DestroyImmediate(stall);
  rt::Object::DestroyImmediate(scene);
  ClientData::SetCurrent(nullptr);
}

// A seat of the plaza or the guild square asks the space for its check-in (the avatar sits when
// it comes back); a chair in the own home lets a summoned NPC sit at once.
TEST_F(SpotWorldTest, ASharedSeatChecksInWithItsSpaceAndAHomeChairSeatsASummonedNpc) {
  auto spaces = std::make_shared<CheckInRecorder>();
  SharedSpacesSeam().Install(spaces);
  auto npcs = std::make_shared<SummonRecorder>();
  FieldTaskNpcsSeam().Install(npcs);
  auto* scene = rt::GameObject::Create("Objects");
  ObjectManager* registry = scene->AddComponent<ObjectManager>();
  registry->SetCurFieldType(FieldType::Square);
  QmSpotWorld::SendCheckIn(4);
  registry->SetCurFieldType(FieldType::Association);
  QmSpotWorld::SendCheckIn(2);
  EXPECT_EQ(spaces->sent, (std::vector<CheckInRecorder::Sent>{{FieldType::Square, 4, true},
                                                               {FieldType::Association, 2, true}}));

  QmSpotWorld::GiveSummonedNpcAction(8);
  EXPECT_EQ(npcs->actions, (std::vector<std::pair<int32_t, float>>{{8, 0.0f}}));
  rt::Object::DestroyImmediate(scene);
}

// A spot begins and ends any mode by its name; a name that is no mode changes nothing.
TEST_F(SpotWorldTest, ASpotEndsTheModeItNamesAndIgnoresUnknownNames) {
  QmUIMode::Begin(eQmUIMode::Room, QmUIMode::useWindowTask);
  RunBatches();
  QmSpotWorld::BeginMode("Room_Dress");
  RunBatches();
  ASSERT_EQ(QmUIMode::Current(), eQmUIMode::Room_Dress);
  QmSpotWorld::BeginMode("NoSuchMode");
  RunBatches();
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Room_Dress);
  QmSpotWorld::EndMode("Room_Dress");
  RunBatches();
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Room);
}

}  // namespace
}  // namespace framework_test

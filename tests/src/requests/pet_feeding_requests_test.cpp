// Feeding pets over the wire: the follower's animation and the capped-level boxes follow the
// levels before and after the server's records, the multi-pet boxes count every record, and a
// refusal leaves the pets and the windows alone.

#include <string>
#include <vector>

#include "../gamedata_support.h"
#include "context/pet/cd_pet.h"
#include "context/pet/cd_pet_care.h"
#include "context/pet/cd_pet_house.h"
#include "gamedata/framework/dbc_column.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/tables/dbc_table_list.h"
#include "integration/zozaz_play_manager.h"
#include "network/messages/home_records.h"
#include "network/messages/pet_messages.h"
#include "requests/qm_request_pet_feeding.h"
#include "../social_requests_fixture.h"

namespace {

// Feeds pets with scripted replies on top of a small game database, and compares what the
// follower, the pet windows and the message boxes were told. The tables matter because the
// animation and the boxes depend on levels worked out from experience before and after the reply.
// A test puts pets in the house, scripts a reply from whole pet records, queues a feeding routine,
// waits until the queue is idle and the packet wait is released, and then reads the recorders.
// Failing replies and too few items have to leave those recorders empty.
constexpr const char* kGiveFood = "dovrel_game://v1/pet/giveFood";
constexpr const char* kGiveFoods = "dovrel_game://v1/pet/giveFoods";
constexpr const char* kDefaultAction = "dovrel_game://v1/pet/doDefaultAction";

// Grade 1, first evolution step: level 2 from 20 experience, the top level 3 from 30.
constexpr const char* kTables =
    "INSERT INTO PetLvTable (PetLv, PetG1E1to2Exp) VALUES (1, 10), (2, 20), (3, 30);"
    "INSERT INTO ItemData (ItemId, ItemGroupId, Grade, ItemType, Name_Kor, Name_Eng, Name_Jpn)"
    " VALUES (40, 1, 1, 1, 'Kibble', 'Kibble', 'Kibble');"
    "INSERT INTO MessageBox (String_ID, MessageBoxKind, IgnoreBackButton, IsTestData, Name_Kor, Name_Eng, Name_Jpn)"
    " VALUES (7119, 0, 0, 0, 'Not enough.', 'Not enough.', 'Not enough.');";

// Takes the place of the pet that walks with the player. Exists answers from a flag that stays
// true in these tests, so an empty call list means no animation was asked for, not that there was
// no follower.
struct RecordingFollower : IQmPetFollower {
  bool exists = true;
  std::vector<std::string> calls;
  bool Exists() const override { return exists; }
  void PlayAnimation(int32_t animation) override { calls.push_back("Play:" + std::to_string(animation)); }
  void LevelUpAnimation() override { calls.push_back("LevelUp"); }
};

// What the feeding replies tell the pet windows through CDPetCare, in order (made after the
// contexts' reset).
struct RecordingPetWindows {
  // Declared before the connections, so it outlives the handlers that write to it. "Pet" and
  // "Care" entries come from two different signals about the same pet.
  std::vector<std::string> calls;
  // Uses the uid because every pet here has petId 1, which could not tell them apart.
  static std::string Uid(const std::shared_ptr<CDPet>& pet) { return std::to_string(pet->PetUid); }
  CDPetCare* care = CDPetCare::Get();
  rt::ScopedConnection changed =
      care->OnPetChanged().Connect([this](const std::shared_ptr<CDPet>& pet) { calls.push_back("Pet:" + Uid(pet)); });
  rt::ScopedConnection list =
      care->OnCareListChanged().Connect([this](const std::shared_ptr<CDPet>& pet) { calls.push_back("Care:" + Uid(pet)); });
  rt::ScopedConnection cancel = care->OnFeedingSelectionEnded().Connect([this] { calls.push_back("Cancel"); });
  rt::ScopedConnection endDefault = care->OnEndDefaultAction().Connect([this] { calls.push_back("EndDefault"); });
};

// Builds one JSON pet record for a reply. The petId is fixed at 1, so every record is measured on
// the same level table column.
std::string Pet(int64_t uid, int32_t exp, int32_t step, bool equip) {
  return "{\"petUid\": " + std::to_string(uid) + ", \"petId\": 1, \"petExp\": " + std::to_string(exp) +
         ", \"evolutionStep\": " + std::to_string(step) + ", \"isEquip\": " + (equip ? "true" : "false") + "}";
}

}  // namespace

// Gives each test three pets at step 1 with no experience, of which only 9001 is equipped and so
// shown by the follower.
class PetFeedingRequestsTest : public SocialRequestsTest {
 protected:
  void SetUp() override {
    SocialRequestsTest::SetUp();
    using namespace Quenmar::GameData;
    // Creates every known table, not only the three that get rows, and then adds the rows in the
    // same script, so a lookup in any other table finds it empty and not missing.
    std::string script;
    for (const DBC_TableInfo* info : DBC_AllTables()) script += DBC_CreateTableSql(*info);
    // The table infos are shared between tests, so they are cleared before the new database goes
    // in, and once more in TearDown for whatever runs next.
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
    // A failed ASSERT here keeps the test body from running, so no test goes on without its level
    // table.
    ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, gamedata_test::MakeImage(script + kTables)));
    PetFollowerSeam().Install(follower_);
    // Made after the base SetUp, because constructing it connects to the pet care context that the
    // base resets.
    windows_ = std::make_shared<RecordingPetWindows>();
    AddPet(9001, 0, 1, true);
    AddPet(9002, 0, 1, false);
    AddPet(9003, 0, 1, false);
    ClientData::MyUser()->PetHouse->ChangePetByList({});
  }
  void TearDown() override {
    SocialRequestsTest::TearDown();
    for (const Quenmar::GameData::DBC_TableInfo* info : Quenmar::GameData::DBC_AllTables()) info->clear();
  }
  static void AddPet(int64_t uid, int32_t exp, int32_t step, bool equip) {
    UserPetInfo pet;
    pet.petUid = uid;
    pet.petId = 1;
    pet.petExp = exp;
    pet.evolutionStep = step;
    pet.isEquip = equip;
    ClientData::MyUser()->PetHouse->AddPet(pet);
  }
  static std::shared_ptr<CDPet> PetOf(int64_t uid) { return ClientData::MyUser()->PetHouse->GetPet(uid); }
  // Idle queue first, then the release of the wait key. If the queue does not run dry the result
  // is false at once, without pumping for the key.
  bool Fed() { return QueueIdle() && Pump([] { return !QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce); }); }
  // Counts over every box since the test began, each comparison adding 0 or 1, so callers that
  // repeat a feeding subtract an earlier count.
  size_t Count(int32_t messageId) {
    size_t n = 0;
    for (int32_t id : MessageIds()) n += id == messageId;
    return n;
  }

  std::shared_ptr<RecordingFollower> follower_ = std::make_shared<RecordingFollower>();
  std::shared_ptr<RecordingPetWindows> windows_;
};

TEST_F(PetFeedingRequestsTest, OnePetsFeedingShowsOnTheFollowerOnlyForTheEquippedPet) {
  struct Case {
    const char* name;
    int64_t uid;
    int32_t exp;
    int32_t step;
    std::vector<std::string> follower;
    size_t cappedBoxes;
  };
  // From 0 experience, 5 stays at level 1 and plays the plain animation, 20 reaches level 2, and
  // 30 the top level 3 with the capped box. The box does not depend on the pet being equipped, the
  // animation does. At step 5, the last evolution, the top level shows no box.
  const std::vector<Case> cases = {
      {"equipped, no level-up", 9001, 5, 1, {"Play:114"}, 0},
      {"equipped, level-up", 9001, 20, 1, {"LevelUp"}, 0},
      {"equipped, top level before the last evolution", 9001, 30, 1, {"LevelUp"}, 1},
      {"not equipped, top level", 9002, 30, 1, {}, 1},
      {"not equipped, last evolution", 9003, 99, 5, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AddPet(9001, 0, 1, true);  // the same uid is filled again
    // Without this the experience stored by one case would be the starting level of the next, and
    // a pet already at 30 could not level up again.
    PetOf(9001)->SetPetExp(0);
    PetOf(9002)->SetPetExp(0);
    PetOf(9003)->SetPetExp(0);
    follower_->calls.clear();
    windows_->calls.clear();
    const size_t capped = Count(QmRequestPetFeeding::kPet_Levelup_Max);
    // The equip flag in the record follows the uid, so a reply never puts 9001 away or takes
    // another pet along by accident.
    Replies(std::string(R"({"replies": {")") + kGiveFood + R"(": {"data": {"foodItemId": 40, "changedUserPetInfo": )" +
            Pet(c.uid, c.exp, c.step, c.uid == 9001) + "}}}}");
    ASSERT_TRUE(QmRequest::Request("QmRequest._GiveFood", QmRequestPetFeeding::_GiveFood(c.uid, 40, 7)));
    ASSERT_TRUE(Fed());
    auto sent = Bodies(kGiveFood).back();
    EXPECT_EQ(Int64(sent, "petUid"), c.uid);
    EXPECT_EQ(Int64(sent, "foodItemId"), 40);
    EXPECT_EQ(Int64(sent, "foodItemCliCnt"), 7);
    EXPECT_EQ(follower_->calls, c.follower);
    EXPECT_EQ(Count(QmRequestPetFeeding::kPet_Levelup_Max) - capped, c.cappedBoxes);
    const std::string uid = std::to_string(c.uid);
    // The windows are told of the pet first and of the care list second, whether or not the pet is
    // the equipped one.
    EXPECT_EQ(windows_->calls, (std::vector<std::string>{"Pet:" + uid, "Care:" + uid}));
    // Looked up without creating it: where no manager exists there is nothing to check.
    if (ZozazPlayManager* analytics = ZozazPlayManager::Find()) {
      EXPECT_FALSE(analytics->GetZozazDictionary<GiveFoodReq>(false)) << "taken out with the reply";
    }
  }
}

TEST_F(PetFeedingRequestsTest, SeveralPetsFedCountEveryRecordAndTellTheCappedOnesFirst) {
  // 9002 and 9003 reach the top level; 9999 is not known here and still counts.
  Replies(std::string(R"({"replies": {")") + kGiveFoods + R"(": {"data": {"foodItemId": 40, "changedUserPetInfo": [)" +
          Pet(9001, 20, 1, true) + ", " + Pet(9002, 30, 1, false) + ", " + Pet(9999, 30, 1, false) + ", " +
          Pet(9003, 35, 1, false) + "]}}}}");
  // The pets are passed in an order that differs both from their uids and from the reply, so
  // neither sorting nor reply order can pass for the caller's order.
  ASSERT_TRUE(QmRequest::Request("QmRequest._GiveFoods",
                                 QmRequestPetFeeding::_GiveFoods({PetOf(9003), PetOf(9001), PetOf(9002)}, 40, 3)));
  ASSERT_TRUE(Fed());
  auto sent = Bodies(kGiveFoods).back();
  const OVValue* uids = sent->Find("petUids");
  ASSERT_TRUE(uids && uids->AsList());
  std::vector<int64_t> order;
  // A number may be held as 64 or 32 bits, so both are tried; -1 stands for neither and fails the
  // comparison.
  for (const OVValue& v : *uids->AsList()) order.push_back(v.AsInt64() ? *v.AsInt64() : v.AsInt32() ? *v.AsInt32() : -1);
  EXPECT_EQ(order, (std::vector<int64_t>{9003, 9001, 9002})) << "the caller's order";
  EXPECT_EQ(Int64(sent, "foodItemCliCnt"), 3);
  // The selection ends once, before any pet is refreshed. The pets then follow in reply order, and
  // 9999, which the house does not hold, gives no entry.
  EXPECT_EQ(windows_->calls, (std::vector<std::string>{"Cancel", "Pet:9001", "Pet:9002", "Pet:9003"}));
  EXPECT_TRUE(follower_->calls.empty()) << "no animation after feeding several";
  EXPECT_EQ(PetOf(9002)->PetExp(), 30);
  ASSERT_EQ(MessageIds().back(), QmRequestPetFeeding::kPet_Multi_Levelup_Max);
  // Two capped pets, 9002 at 30 and 9003 at 35. The unknown 9999 also has 30 but has no level
  // before the reply to compare, so it is left out.
  EXPECT_EQ(LastInserts(), (std::vector<std::string>{"2"}));
  // The success box comes only after the capped one is closed, so the test has to answer it first.
  Ui().Shown().back()->Close(QmMsgBoxAnswer::Cancel);
  ASSERT_EQ(MessageIds().back(), QmRequestPetFeeding::kPet_Multi_Feeding_Success);
  // The name comes from the row of item 40, equal in all three languages so that the language in
  // use does not matter. The 4 counts every record, 9999 included.
  EXPECT_EQ(LastInserts(), (std::vector<std::string>{"Kibble", "4"}));
}

// The record in the reply brings only affinity and no experience, so neither a level-up animation
// nor a capped box is expected.
TEST_F(PetFeedingRequestsTest, TheDefaultActionRefreshesThePetAndPlaysLoveOnTheFollower) {
  Replies(std::string(R"({"replies": {")") + kDefaultAction +
          R"(": {"data": {"changedUserPetInfo": {"petUid": 9001, "petId": 1, "petGFPoint": 55, "evolutionStep": 1, "isEquip": true}}}}})");
  ASSERT_TRUE(QmRequest::Request("QmRequest._DoDefaultAction", QmRequestPetFeeding::_DoDefaultAction(9001, 6)));
  ASSERT_TRUE(Fed());
  auto sent = Bodies(kDefaultAction).back();
  EXPECT_EQ(Int64(sent, "petUid"), 9001);
  EXPECT_EQ(Int64(sent, "foodPresetId"), 6);
  EXPECT_EQ(PetOf(9001)->PetGFPoint(), 55);
  // A pat ends with its own signal alone; the "Pet" and "Care" entries seen after feeding do not
  // appear.
  EXPECT_EQ(windows_->calls, (std::vector<std::string>{"EndDefault"}));
  EXPECT_EQ(follower_->calls, (std::vector<std::string>{"Play:120"}));
}

// Every failure code reaches the frame's post-result hook: no pet, window or follower changes.
TEST_F(PetFeedingRequestsTest, ARefusedFeedingChangesNothing) {
  struct Case {
    const char* uri;
    std::function<rt::Routine()> routine;
  };
  const std::vector<Case> cases = {
      {kDefaultAction, [] { return QmRequestPetFeeding::_DoDefaultAction(9001, 6); }},
      {kGiveFood, [] { return QmRequestPetFeeding::_GiveFood(9001, 40, 7); }},
      {kGiveFoods, [] { return QmRequestPetFeeding::_GiveFoods({PetOf(9001), PetOf(9002)}, 40, 7); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.uri);
    // The failing result comes with full data that would lift 9001 to the top level. If the
    // handler read the data before the result, the experience, the recorders and the boxes would
    // all show it.
    Replies(std::string(R"({"replies": {")") + c.uri + R"(": {"result": 600003, "data": {"foodItemId": 40, "changedUserPetInfo": )" +
            (std::string(c.uri) == kGiveFoods ? "[" + Pet(9001, 30, 1, true) + "]" : Pet(9001, 30, 1, true)) + "}}}}");
    // A failure may show a box of its own, so the count is not held fixed; only the two feeding
    // boxes are ruled out among those added from here on.
    const size_t boxes = MessageIds().size();
    ASSERT_TRUE(QmRequest::Request("QmRequest.Feed", c.routine()));
    ASSERT_TRUE(Fed());
    EXPECT_FALSE(Bodies(c.uri).empty());
    EXPECT_EQ(PetOf(9001)->PetExp(), 0);
    EXPECT_TRUE(windows_->calls.empty());
    EXPECT_TRUE(follower_->calls.empty());
    for (size_t i = boxes; i < MessageIds().size(); ++i) {
      EXPECT_NE(MessageIds()[i], QmRequestPetFeeding::kPet_Levelup_Max);
      EXPECT_NE(MessageIds()[i], QmRequestPetFeeding::kPet_Multi_Feeding_Success);
    }
  }
}

// Each pet needs one item, so three pets with two items are turned down by the client itself, and
// three items are the smallest number that passes.
TEST_F(PetFeedingRequestsTest, SeveralPetsWithFewerItemsThanPetsAreRefusedBeforeAnyRequest) {
  EXPECT_FALSE(QmRequestPetFeeding::Do_GiveFoods({PetOf(9001), PetOf(9002), PetOf(9003)}, 40, 2));
  ASSERT_FALSE(Ui().Shown().empty());
  // The text comes from the message row 7119 inserted with the tables, so the box is found by its
  // wording and not by its id.
  EXPECT_EQ(Ui().Shown().back()->Spec().text, "Not enough.");
  // Gives a request queued by mistake the frames it needs to go out before the bodies are counted.
  Frames(5);
  EXPECT_TRUE(Bodies(kGiveFoods).empty());
  // As many items as pets is enough.
  ASSERT_TRUE(QmRequestPetFeeding::Do_GiveFoods({PetOf(9001), PetOf(9002), PetOf(9003)}, 40, 3));
  ASSERT_TRUE(Fed());
  // Counts over the whole test, so the one body also confirms that the refused call sent nothing
  // later.
  EXPECT_EQ(Bodies(kGiveFoods).size(), 1u);
}

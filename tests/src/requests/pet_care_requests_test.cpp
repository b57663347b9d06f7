// Pet care and the pet house over the wire: every request answered by the sample replies, the
// refusals that change no pet, the evolution shown from the step held before the reply, and the
// caught pet kept or released with the field and the plaza told only what changed for them.

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "context/field/qm_field_world.h"
#include "context/extend/cd_popup_extend.h"
#include "context/pet/cd_pet.h"
#include "context/pet/cd_pet_care.h"
#include "context/pet/cd_pet_evolution.h"
#include "context/pet/cd_pet_house.h"
#include "network/messages/home_records.h"
#include "requests/qm_request_pet.h"
#include "requests/qm_request_pet_care.h"
#include "requests/qm_request_pet_feeding.h"
#include "scripted_uris.h"
#include "../social_requests_fixture.h"

namespace {

// Sends pet care, taming and pet house requests through the social fixture against scripted
// replies, then compares the bodies sent, the pets left in the user's pet house and what the
// contexts told their listeners. Recorders turn each call or signal into a short string in arrival
// order, so comparing one vector checks both content and order. A test scripts its own replies
// where the default ones do not fit, starts a routine, runs the queue dry and only then looks at
// the recorders. State carries over within a test, so recorders are cleared and records put back
// wherever a later step needs a clean start.
struct RecordingPetField : IQmPetField {
  std::vector<std::string> calls;
  void DespawnMyPet() override { calls.push_back("Despawn"); }
  void SpawnMyPet() override { calls.push_back("Spawn"); }
  void RemovePetBuffBalloons() override { calls.push_back("Balloons"); }
  // The pet windows hear the pet house change (connected after the contexts' reset).
  rt::ScopedConnection lists;
  // Shares the vector with the field calls, so a test can tell that the pet was despawned before
  // the pet windows heard of the change. The handler captures this, and the connection is a member
  // so that it goes when the recorder goes.
  void Listen() { lists = CDPetCare::Get()->OnPetHouseChanged().Connect([this] { calls.push_back("Lists"); }); }
};

// What the pet replies tell the pet windows through the pet contexts, in order (made after the
// contexts' reset).
struct RecordingPetHouseWindows {
  // Stays the first member: members are built in order and destroyed in reverse, so the handlers
  // below are connected after the vector exists and dropped before it is gone.
  std::vector<std::string> calls;
  static std::string Num(int32_t n) { return std::to_string(n); }
  // Both context pointers must be declared before the connections, whose initialisers already
  // dereference them.
  CDPetCare* care = CDPetCare::Get();
  CDPetTaming* taming = CDPetTaming::Get();
  // Written as pet id, then the step shown: "Evolution 1@0" is pet 1 shown from step 0. The id is
  // the petId, not the petUid.
  rt::ScopedConnection evolution = CDPetEvolution::Get()->OnShowResult().Connect(
      [this](int32_t petId, int32_t step) { calls.push_back("Evolution " + Num(petId) + "@" + Num(step)); });
  // A pet's name is optional; one without a name is recorded as "Renamed " with nothing after it.
  rt::ScopedConnection renamed = care->OnPetRenamed().Connect(
      [this](const std::shared_ptr<CDPet>& pet) { calls.push_back("Renamed " + pet->PetName().value_or("")); });
  rt::ScopedConnection house = care->OnPetHouseChanged().Connect([this] { calls.push_back("PetHouse"); });
  rt::ScopedConnection food = taming->OnTamingFoodReset().Connect([this] { calls.push_back("ResetFood"); });
  // The number after the slash is the grade here, but the buff id in the catch game entry, so
  // "2/1" means different things in the two.
  rt::ScopedConnection came = taming->OnTamingPetCame().Connect(
      [this](int32_t petId, int32_t grade) { calls.push_back("TamingPet " + Num(petId) + "/" + Num(grade)); });
  // The first argument is not recorded; the tests compare only the pet, the buff and whether the
  // catch hit.
  rt::ScopedConnection game =
      taming->OnCatchGameStarted().Connect([this](int32_t, bool isSuccess, int32_t petId, int32_t buffId) {
        calls.push_back("CatchGame " + Num(petId) + "/" + Num(buffId) + (isSuccess ? " hit" : " miss"));
      });
  rt::ScopedConnection caught = taming->OnPetCaught().Connect([this] { calls.push_back("Caught"); });
  // The result context also serves expansions that are not of the pet house, so the handler asks
  // it at the moment of showing which one this is.
  rt::ScopedConnection expanded = CDInvenExpandResult::Get()->OnShown().Connect([this] {
    calls.push_back(CDInvenExpandResult::Get()->IsPetHouse() ? "Expanded pet house" : "Expanded other");
  });
  rt::ScopedConnection reward =
      care->OnExploreRewarded().Connect([this](const ConfirmExplorePetRes&) { calls.push_back("ExploreReward"); });
};

// Lets a test move the player to another field midway by setting kind. It starts at Dovrel, so
// plaza behaviour is reached only after a test sets Square.
struct FieldOfKind : QmNoFieldWorld {
  FieldType kind = FieldType::Dovrel;
  FieldType CurFieldType() const override { return kind; }
};

}  // namespace

// Starts each test with one pet in the house, Momo (uid 9001, petId 1), taken along and at
// evolution step 0. The field, window and plaza recorders are separate, so a test can require
// silence from one while another has entries.
class PetCareRequestsTest : public SocialRequestsTest {
 protected:
  // The base SetUp must run first because it resets the contexts; Listen and the window recorder
  // connect to them, and a connection made earlier would not survive the reset.
  void SetUp() override {
    SocialRequestsTest::SetUp();
    PetFieldSeam().Install(field_);
    field_->Listen();
    windows_ = std::make_shared<RecordingPetHouseWindows>();
    FieldWorldSeam().Install(world_);
    // Records petId, step and the equip flag, so "2/2 equipped" is pet 2 at step 2 taken along,
    // and "0/0 none" is no pet at all.
    PlazaPetChangeSeam().Install(QmPlazaPetChange([this](int32_t petId, int32_t step, bool equip) {
      plaza_.push_back(std::to_string(petId) + "/" + std::to_string(step) + (equip ? " equipped" : " none"));
    }));
    UserPetInfo pet;
    pet.petUid = 9001;
    pet.petId = 1;
    pet.petName = "Momo";
    pet.isEquip = true;
    House().AddPet(pet);
    House().ChangePetByList({});
  }
  static CDPetHouse& House() { return *ClientData::MyUser()->PetHouse; }
  // Queues the routine and runs the queue dry.
  void Run(const char* name, rt::Routine routine) {
    // A failed ASSERT leaves only this helper; the calling test goes on with its own checks. The
    // first one also fails when the queue refuses the routine.
    ASSERT_TRUE(QmRequest::Request(name, std::move(routine)));
    ASSERT_TRUE(QueueIdle());
  }
  // Leaves the caught pet as the house's TempPet. The catch reply in force must carry a pet, so
  // the tests call this before they replace the sample replies.
  void Catch() {
    ASSERT_TRUE(QmRequestPetCare::_CatchPet(2, 1, 7));
    ASSERT_TRUE(QueueIdle());
    ASSERT_NE(House().TempPet(), nullptr);
  }

  std::shared_ptr<RecordingPetField> field_ = std::make_shared<RecordingPetField>();
  // Made in SetUp rather than here, since its member initialisers connect to the contexts as soon
  // as it is constructed.
  std::shared_ptr<RecordingPetHouseWindows> windows_;
  std::shared_ptr<FieldOfKind> world_ = std::make_shared<FieldOfKind>();
  std::vector<std::string> plaza_;
};

// The cases share one fixture and run in table order, each starting from what the ones before it
// left: the lock comes before the unlock, and the catch before the keep and the release.
TEST_F(PetCareRequestsTest, EveryPetRequestIsAnsweredByTheSampleRepliesAndLetsGoOfItsKey) {
  using R = QmRequestPetCare;
  struct Case {
    const char* uri;
    // Returns bool because the requests start in two ways: some return a routine that must be
    // handed to QmRequest::Request, others queue themselves and report whether they did.
    std::function<bool()> start;
    const char* field;  // a number the body must carry
    int64_t value;
  };
  const std::vector<Case> cases = {
      {"dovrel_game://v1/pet/passFoodCoolTime", [] { return QmRequest::Request("a", R::_PassPetFoodCoolTime(9001)); }, "petUid", 9001},
      {"dovrel_game://v1/pet/evolve", [] { return QmRequest::Request("b", R::_EvolvePet(9001, 1)); }, "nextEvId", 1},
      {"dovrel_game://v1/pet/changeName", [] { return QmRequest::Request("c", R::_ChangePetName(9001, true, "Mochi")); }, "petUid", 9001},
      {"dovrel_game://v1/pet/lock", [] { return QmRequest::Request("d", R::_LockPet(9001)); }, "petUid", 9001},
      {"dovrel_game://v1/pet/unlock", [] { return QmRequest::Request("e", R::_UnLockPet(9001)); }, "petUid", 9001},
      {"dovrel_game://v1/pet/putfood", [] { return R::_PutPetFood(31, 4); }, "foodItemCliCnt", 4},
      {"dovrel_game://v1/pet/catch", [] { return R::_CatchPet(2, 1, 7); }, "channelNumber", 7},
      {"dovrel_game://v1/pet/expendPetHouse", [] { return QmRequest::Request("f", R::_ExpendPetHouse()); }, "nextPetHouseId", 1},
      {"dovrel_game://v1/pet/confirmExplore", [] { return QmRequest::Request("g", R::_ConfirmExplorePet(9001)); }, "petUid", 9001},
      {"dovrel_game://v1/pet/keep", [] { return R::_SendToPetInventory(9002, false); }, "petUid", 9002},
      {"dovrel_game://v1/pet/release", [] { return R::_SendToStarPetCenter(9002); }, "petUid", 9002},
  };
  // Checked against the sample file up front, so a request without a scripted reply fails with
  // that reason and not with an obscure one later.
  const std::set<std::string> scripted = ScriptedUris({"homelife_replies.json"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.uri);
    EXPECT_TRUE(scripted.count(c.uri)) << "no reply in the embedded default's scripts";
    ASSERT_TRUE(c.start());
    ASSERT_TRUE(QueueIdle());
    ASSERT_FALSE(Bodies(c.uri).empty()) << "sent";
    EXPECT_EQ(Int64(Bodies(c.uri).back(), c.field), c.value);
    // Checked after every case and not once at the end, so the trace names the routine that left
    // the key raised.
    EXPECT_EQ(QmUiServices::HoldCount(), 0) << "no routine left a key raised";
  }
  // Holds the boxes of the whole run. Only the presence of the two lock boxes is required; other
  // cases may show boxes of their own.
  const std::vector<int32_t> boxes = MessageIds();
  EXPECT_NE(std::find(boxes.begin(), boxes.end(), QmRequestPetCare::kPet_House_LockOn), boxes.end());
  EXPECT_NE(std::find(boxes.begin(), boxes.end(), QmRequestPetCare::kPet_House_LockOff), boxes.end());
}

// The sample care replies answer the pet the request names, with the name asked for: feeding,
// patting, renaming or locking a pet of the house changes that pet, never the one taken along.
TEST_F(PetCareRequestsTest, TheSampleCareRepliesChangeThePetTheRequestNames) {
  // Starts with experience and affinity above zero, so that growth from 10 and 30 can be told from
  // a record that was merely filled with fresh values.
  UserPetInfo biscuit;
  biscuit.petUid = 9003;
  biscuit.petId = 3;
  biscuit.petName = "Biscuit";
  biscuit.petExp = 10;
  biscuit.petGFPoint = 30;
  House().AddPet(biscuit);
  House().ChangePetByList({});
  ReplyFile("homelife_replies.json");
  using R = QmRequestPetCare;
  struct Case {
    const char* name;
    std::function<rt::Routine()> start;
    std::function<void(const CDPet&)> check;
  };
  // Order matters: the unlock case proves something only because the lock case just before it left
  // the pet locked.
  const Case cases[] = {
      {"QmRequest._GiveFood", [] { return QmRequestPetFeeding::_GiveFood(9003, 15, 5); },
       [](const CDPet& pet) {
         EXPECT_GT(pet.PetExp(), 10);
         EXPECT_GT(pet.PetGFPoint(), 30);
       }},
      {"QmRequest._DoDefaultAction", [] { return QmRequestPetFeeding::_DoDefaultAction(9003, 1); },
       [](const CDPet& pet) { EXPECT_GT(pet.PetGFPoint(), 30); }},
      {"QmRequest._ChangePetName", [] { return R::_ChangePetName(9003, true, "Fluffy"); },
       [](const CDPet& pet) { EXPECT_EQ(pet.PetName(), std::optional<std::string>("Fluffy")); }},
      {"QmRequest._LockPet", [] { return R::_LockPet(9003); }, [](const CDPet& pet) { EXPECT_TRUE(pet.IsLocked()); }},
      {"QmRequest._UnLockPet", [] { return R::_UnLockPet(9003); }, [](const CDPet& pet) { EXPECT_FALSE(pet.IsLocked()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Run(c.name, c.start());
    // Looked up again after each reply, so the check holds whether the house updates the pet
    // object or puts a new one in its place.
    ASSERT_NE(House().GetPet(9003), nullptr);
    c.check(*House().GetPet(9003));
    // The pet taken along is the one a reply would hit if it ignored the uid in the request, so
    // its name, lock and experience are checked after every case.
    const std::shared_ptr<CDPet> momo = House().GetPet(9001);
    ASSERT_NE(momo, nullptr);
    EXPECT_EQ(momo->PetName(), std::optional<std::string>("Momo")) << "the pet taken along is left as it was";
    EXPECT_FALSE(momo->IsLocked());
    EXPECT_EQ(momo->PetExp(), 0);
  }
  // The one taken along is renamed to the name asked for too.
  Run("QmRequest._ChangePetName", R::_ChangePetName(9001, false, "Pudding"));
  // Done after the loop, whose checks need the name Momo to stay.
  EXPECT_EQ(House().GetPet(9001)->PetName(), std::optional<std::string>("Pudding"));
  // A pat of the one taken along is followed by its wait: the next pat waits out its time.
  EXPECT_FALSE(House().GetPet(9001)->IsCoolTimeDefaultAct());
  // The wait was seen to be off just before, so its being on afterwards can only come from this
  // pat.
  Run("QmRequest._DoDefaultAction", QmRequestPetFeeding::_DoDefaultAction(9001, 1));
  EXPECT_TRUE(House().GetPet(9001)->IsCoolTimeDefaultAct());
}

// The refusal runs first, on the untouched pet, so the empty recorders and step 0 also give the
// accepted evolution a known start.
TEST_F(PetCareRequestsTest, AnEvolutionShowsThePetFromItsOldStepAndARefusedOneChangesNothing) {
  Replies(R"({"replies": {"dovrel_game://v1/pet/evolve": {"result": 600003}}})");
  Run("QmRequest._EvolvePet", QmRequestPetCare::_EvolvePet(9001, 1));
  EXPECT_TRUE(windows_->calls.empty());
  EXPECT_TRUE(field_->calls.empty());
  EXPECT_EQ(House().GetPet(9001)->PetEvolutionStep(), 0);

  // The reply answers with step 3 although step 1 was asked for, which shows that the stored step
  // comes from the record in the reply and not from the request.
  Replies(R"({"replies": {"dovrel_game://v1/pet/evolve": {"data": {"changedUserPetInfo":
      {"petUid": 9001, "petId": 1, "petName": "Momo", "isEquip": true, "evolutionStep": 3},
      "stackItemInventory": {"updated": {}, "removed": []}}}}})");
  Run("QmRequest._EvolvePet", QmRequestPetCare::_EvolvePet(9001, 1));
  // The step is 0, not 3: the old step has to be read before the reply's record is stored, or the
  // evolution would be shown from its end.
  EXPECT_EQ(windows_->calls, std::vector<std::string>{"Evolution 1@0"});
  EXPECT_EQ(House().GetPet(9001)->PetEvolutionStep(), 3);
  // The pet taken along is removed and spawned again so that the field shows its new step; the
  // despawn has to come first.
  EXPECT_EQ(field_->calls, (std::vector<std::string>{"Despawn", "Spawn"}));
}

// These replies succeed as a whole and carry the refusal as an errorCode within their data, so the
// rename handler itself has to notice it.
TEST_F(PetCareRequestsTest, ARenameRefusedInsideTheReplyShowsItsBoxAndKeepsTheName) {
  struct Case {
    int32_t errorCode;
    std::vector<int32_t> boxes;
  };
  // Two codes have a box of their own, 100011 showing 7100 and 100012 showing 7099; code 5 stands
  // for one without a box, which must still keep the old name.
  for (const Case& c : {Case{100011, {7100}}, Case{100012, {7099}}, Case{5, {}}}) {
    SCOPED_TRACE(c.errorCode);
    // Message ids pile up over the test, so only the tail added by this case is compared. In the
    // second pass the 7100 of the first lies before this mark, which leaves just 7099.
    const size_t before = MessageIds().size();
    // The refusal also carries a pet record with the refused name; storing it regardless of the
    // code would turn Momo into "bad one".
    Replies(R"({"replies": {"dovrel_game://v1/pet/changeName": {"data": {"errorCode": )" +
            std::to_string(c.errorCode) + R"(, "bannedWord": "bad",
        "changedUserPetInfo": {"petUid": 9001, "petId": 1, "petName": "bad one", "isEquip": true}}}}})");
    Run("QmRequest._ChangePetName", QmRequestPetCare::_ChangePetName(9001, true, "bad one"));
    const std::vector<int32_t> all = MessageIds();
    EXPECT_EQ(std::vector<int32_t>(all.begin() + static_cast<long>(before), all.end()), c.boxes);
    // With code 5 no box is shown, and the last inserts would still be those of an earlier case.
    if (!c.boxes.empty()) {
      EXPECT_EQ(LastInserts(), std::vector<std::string>{"bad"});
    }
    EXPECT_EQ(House().GetPet(9001)->PetName(), std::optional<std::string>("Momo"));
    EXPECT_TRUE(windows_->calls.empty()) << "the name window stays open";
  }
  // An accepted rename on the same fixture shows that the silence above came from the error codes
  // and not from a recorder that hears nothing.
  ReplyFile("homelife_replies.json");
  Run("QmRequest._ChangePetName", QmRequestPetCare::_ChangePetName(9001, true, "Mochi"));
  EXPECT_EQ(House().GetPet(9001)->PetName(), std::optional<std::string>("Mochi"));
  EXPECT_EQ(windows_->calls, std::vector<std::string>{"Renamed Mochi"});
}

// Three outcomes in a row on one fixture, with the window recorder cleared between them so that
// each comparison sees only its own replies.
TEST_F(PetCareRequestsTest, AFailedPutHidesTheFoodAndASuccessfulOneStartsTheCatchGame) {
  Replies(R"({"replies": {"dovrel_game://v1/pet/putfood": {"result": 600003}}})");
  ASSERT_TRUE(QmRequestPetCare::_PutPetFood(31, 4));
  ASSERT_TRUE(QueueIdle());
  EXPECT_EQ(windows_->calls, std::vector<std::string>{"ResetFood"});
  ReplyFile("homelife_replies.json");
  windows_->calls.clear();
  ASSERT_TRUE(QmRequestPetCare::_PutPetFood(31, 4));
  ASSERT_TRUE(QueueIdle());
  // The taming pet has to come before the game starts on it. The first entry is pet 2 of grade 1,
  // the second pet 2 with buff 1.
  EXPECT_EQ(windows_->calls, (std::vector<std::string>{"TamingPet 2/1", "CatchGame 2/1 hit"}));
  // A catch answered without a pet leaves the catch game open.
  Replies(R"({"replies": {"dovrel_game://v1/pet/catch": {"data": {}}}})");
  windows_->calls.clear();
  ASSERT_TRUE(QmRequestPetCare::_CatchPet(2, 1, 7));
  ASSERT_TRUE(QueueIdle());
  EXPECT_TRUE(windows_->calls.empty());
  EXPECT_EQ(House().TempPet(), nullptr);
}

// Keeping the caught pet in store spawns nothing and tells the plaza nothing; taking it along
// in the plaza spawns it and tells the plaza.
TEST_F(PetCareRequestsTest, TheCaughtPetIsKeptStoredOrTakenAlong) {
  // Uses the sample catch reply, which hands out pet 9002. The first half then runs outside the
  // plaza, the second in it.
  Catch();
  EXPECT_EQ(House().TempPet()->PetUid, 9002);
  EXPECT_EQ(windows_->calls, std::vector<std::string>{"Caught"});
  ASSERT_TRUE(QmRequestPetCare::_SendToPetInventory(9002, false));
  ASSERT_TRUE(QueueIdle());
  // Keeping moves the pet: the temporary slot is emptied and the same uid appears in the house.
  EXPECT_EQ(House().TempPet(), nullptr);
  ASSERT_NE(House().GetPet(9002), nullptr);
  // The field recorder also hears pet house changes, so an empty list means that keeping a pet in
  // store raised no such signal either.
  EXPECT_TRUE(field_->calls.empty());
  EXPECT_TRUE(plaza_.empty());
  EXPECT_FALSE(Flag(Bodies("dovrel_game://v1/pet/keep").back(), "isEquip"));

  world_->kind = FieldType::Square;
  // The map is keyed by uid and carries both pets, because taking 9002 along also puts 9001 away;
  // the equipped uid has to move in the same reply.
  Replies(R"({"replies": {"dovrel_game://v1/pet/keep": {"data": {"changedUserPetInfoMap": {
      "9001": {"petUid": 9001, "petId": 1, "petName": "Momo", "isEquip": false},
      "9002": {"petUid": 9002, "petId": 2, "petName": "Pip", "isEquip": true, "evolutionStep": 2}}}}}})");
  ASSERT_TRUE(QmRequestPetCare::_SendToPetInventory(9002, true));
  ASSERT_TRUE(QueueIdle());
  EXPECT_EQ(House().EquipPetUid(), 9002);
  EXPECT_EQ(field_->calls, std::vector<std::string>{"Spawn"});
  // Pet id 2 and step 2 both come from the reply's record for 9002, not from its uid or the step
  // it was caught at.
  EXPECT_EQ(plaza_, std::vector<std::string>{"2/2 equipped"});
  EXPECT_TRUE(Flag(Bodies("dovrel_game://v1/pet/keep").back(), "isEquip"));
}

// A pet reply carries the whole pet and the client stores it as it comes: a sample reply that
// named only what it changed dropped the pet's step, experience, affinity and buff, so a pet
// locked, renamed or fed turned "MAX" at step 0, and a caught pet was kept as "MAX".
// Taking a pet along puts the one walking with the player away, and putting that one away leaves
// none along: the sample answers for the pet and the choice the request names.
TEST_F(PetCareRequestsTest, TheSampleTakeAlongRepliesEquipThePetAskedForAndNoOther) {
  // None of these is equipped, so Momo is still the pet along when the steps begin. The pet ids
  // follow from the uids: 9003 gives 3.
  for (int64_t uid : {9003, 9004, 9005}) {
    UserPetInfo pet;
    pet.petUid = uid;
    pet.petId = static_cast<int32_t>(uid - 9000);
    pet.petName = "pet" + std::to_string(uid);
    House().AddPet(pet);
  }
  House().ChangePetByList({});
  ReplyFile("homelife_replies.json");
  struct Step {
    int64_t petUid;
    bool along;
    int64_t equipped;  // 0 for none
  };
  // Covers each kind of change: 9003 takes over from Momo, 9004 from 9003, 9001 comes back,
  // putting it away leaves none, and 9005 is then taken along from none and put away.
  const Step steps[] = {{9003, true, 9003}, {9004, true, 9004}, {9001, true, 9001}, {9001, false, 0}, {9005, true, 9005},
                        {9005, false, 0}};
  for (const Step& step : steps) {
    SCOPED_TRACE(std::to_string(step.petUid) + (step.along ? " along" : " away"));
    Run("QmRequest._EquipPet", QmRequestPet::_EquipPet(step.petUid, step.along));
    // Collected from each pet's own flag and then compared with the house's answer below. A pet
    // left flagged after another took over would appear here as a second entry.
    std::vector<int64_t> equipped;
    for (int64_t uid : {9001, 9003, 9004, 9005})
      if (House().GetPet(uid) && House().GetPet(uid)->IsEquip()) equipped.push_back(uid);
    EXPECT_EQ(equipped, step.equipped ? std::vector<int64_t>{step.equipped} : std::vector<int64_t>{});
    const std::shared_ptr<CDPet> along = House().GetEquipPet();
    EXPECT_EQ(along ? along->PetUid : 0, step.equipped);
  }
}

TEST_F(PetCareRequestsTest, TheSamplePetRepliesKeepEveryPetWhole) {
  UserPetInfo momo;  // as the sample login holds it
  momo.petUid = 9001;
  momo.petId = 1;
  momo.petExp = 40;
  momo.evolutionStep = 1;
  momo.petGFPoint = 60;
  momo.buffId = 1;
  momo.petName = "Momo";
  momo.isEquip = true;
  using R = QmRequestPetCare;
  struct Case {
    const char* what;
    std::function<rt::Routine()> routine;
  };
  const std::vector<Case> cases = {
      {"lock", [] { return R::_LockPet(9001); }},
      {"unlock", [] { return R::_UnLockPet(9001); }},
      {"rename", [] { return R::_ChangePetName(9001, true, "Mochi"); }},
      {"food cool time paid", [] { return R::_PassPetFoodCoolTime(9001); }},
      {"evolution", [] { return R::_EvolvePet(9001, 1); }},
      {"explore confirmed", [] { return R::_ConfirmExplorePet(9001); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Puts the full record back before each case, so a value dropped by one reply cannot carry
    // into the next.
    ASSERT_TRUE(House().ChangePet(&momo));
    Run("QmRequest.PetCare", c.routine());
    const std::shared_ptr<CDPet> pet = House().GetPet(9001);
    ASSERT_NE(pet, nullptr);
    // At least 1 and not exactly 1, because the table includes an evolution, which may raise the
    // step; the others have to keep the 1 they started with.
    EXPECT_GE(pet->PetEvolutionStep(), 1);
    EXPECT_EQ(pet->PetBuffId, 1);
    EXPECT_EQ(pet->PetGFPoint(), 60);
    EXPECT_FALSE(pet->IsMaxLv());
    EXPECT_TRUE(pet->IsEquip());
  }

  // A caught pet enters by another path, the catch reply followed by the keep reply, so its step
  // and level are checked on their own.
  Catch();
  ASSERT_TRUE(QmRequestPetCare::_SendToPetInventory(9002, false));
  ASSERT_TRUE(QueueIdle());
  const std::shared_ptr<CDPet> kept = House().GetPet(9002);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->PetEvolutionStep(), 1);
  EXPECT_EQ(kept->PetRealLv(), 1);
  EXPECT_FALSE(kept->IsMaxLv());
}

TEST_F(PetCareRequestsTest, ReleasingTheCaughtPetTouchesOnlyItAndReleasingTheEquippedOneInThePlazaClearsIt) {
  Catch();
  world_->kind = FieldType::Square;
  // Drops whatever the catch recorded, so the list below holds only what the release caused.
  field_->calls.clear();
  ASSERT_TRUE(QmRequestPetCare::_SendToStarPetCenter(9002));  // the sample reply removes 9002
  ASSERT_TRUE(QueueIdle());
  EXPECT_EQ(House().TempPet(), nullptr);
  ASSERT_NE(House().GetPet(9001), nullptr);
  // No "Despawn": the released pet was not the one walking with the player, so only the pet
  // windows hear of it. The plaza stays silent too, although the player is in it.
  EXPECT_EQ(field_->calls, std::vector<std::string>{"Lists"});
  EXPECT_TRUE(plaza_.empty());
  EXPECT_EQ(Ui().Shown().back()->Spec().source, QmMsgBoxSource::Literal) << "the mail notice";

  struct Case {
    bool exploreDone;
    std::vector<std::string> field;
  };
  // A pet that has finished exploring also has its balloons removed, after the despawn and before
  // the windows hear of the change.
  for (const Case& c : {Case{false, {"Despawn", "Lists"}}, Case{true, {"Despawn", "Balloons", "Lists"}}}) {
    SCOPED_TRACE(c.exploreDone);
    UserPetInfo pet;
    pet.petUid = 9001;
    pet.petId = 1;
    pet.isEquip = true;
    // In the first pass Momo is still there from SetUp; the release in that pass removes it, so
    // the second pass has to add it again.
    if (!House().GetPet(9001)) House().AddPet(pet);
    House().ChangePetByList({});
    House().GetPet(9001)->SetisCompleteExplore(c.exploreDone);
    // Cleared only after the pet is set up, so that nothing recorded by the preparation counts as
    // part of the release.
    field_->calls.clear();
    plaza_.clear();
    Replies(R"({"replies": {"dovrel_game://v1/pet/release": {"data": {"removedPetUid": 9001, "removedPetId": 1}}}})");
    ASSERT_TRUE(QmRequestPetCare::_SendToStarPetCenter(9001));
    ASSERT_TRUE(QueueIdle());
    EXPECT_EQ(House().GetPet(9001), nullptr);
    EXPECT_EQ(field_->calls, c.field);
    // Releasing the pet taken along tells the plaza that none is left: id 0, step 0 and not
    // equipped.
    EXPECT_EQ(plaza_, std::vector<std::string>{"0/0 none"});
  }
}

TEST_F(PetCareRequestsTest, ASecondExpansionCarriesTheStepTheFirstOneReached) {
  // A list under one address is answered in turn, the first request getting the first entry.
  Replies(R"({"replies": {"dovrel_game://v1/pet/expendPetHouse": [
      {"data": {"beforePetHouseId": 1, "afterPetHouseId": 2}},
      {"data": {"beforePetHouseId": 2, "afterPetHouseId": 3}}]}})");
  House().SetpetHouseId(1);
  ASSERT_TRUE(QmRequest::Request("QmRequest._ExpendPetHouse", QmRequestPetCare::_ExpendPetHouse()));
  EXPECT_FALSE(QmRequest::Request("QmRequest._ExpendPetHouse", QmRequestPetCare::_ExpendPetHouse()))
      << "refused while the first is queued";
  ASSERT_TRUE(QueueIdle());
  Run("QmRequest._ExpendPetHouse", QmRequestPetCare::_ExpendPetHouse());
  const auto sent = Bodies("dovrel_game://v1/pet/expendPetHouse");
  // Two bodies for three attempts: the one refused while the first was queued sent nothing.
  ASSERT_EQ(sent.size(), 2u);
  // Each request asks for the house after the one held. From 1 it sends 2, the reply stores 2, and
  // the next request sends 3; a stale id would send 2 again.
  EXPECT_EQ(Int64(sent[0], "nextPetHouseId"), 2);
  EXPECT_EQ(Int64(sent[1], "nextPetHouseId"), 3);
  EXPECT_EQ(House().petHouseId(), 3);
  // The pet windows redraw the larger house before its result shows.
  EXPECT_EQ(windows_->calls,
            (std::vector<std::string>{"PetHouse", "Expanded pet house", "PetHouse", "Expanded pet house"}));
}

// Storing a pet over the wire: the pet leaves the field only on the server's word.

#include "context/pet/cd_pet_care.h"
#include "context/pet/cd_pet_house.h"
#include "network/messages/home_records.h"
#include "requests/qm_request_pet.h"
#include "../social_requests_fixture.h"

namespace {
// The field calls and the window signal go into one list, so a test can check their order against
// each other and not just that each happened.
struct RecordingPets : IQmPetField {
  std::vector<std::string> calls;
  void DespawnMyPet() override { calls.push_back("Despawn"); }
  void SpawnMyPet() override { calls.push_back("Spawn"); }
  void RemovePetBuffBalloons() override { calls.push_back("Balloons"); }
  // The pet windows hear the pet house change (connected after the contexts' reset).
  rt::ScopedConnection windows;
  void Listen() { windows = CDPetCare::Get()->OnPetHouseChanged().Connect([this] { calls.push_back("Windows"); }); }
};
}  // namespace

class PetRequestsTest : public SocialRequestsTest {
 protected:
  void SetUp() override {
    SocialRequestsTest::SetUp();
    PetFieldSeam().Install(pets_);
    pets_->Listen();
    UserPetInfo pet;
    pet.petUid = 9001;
    pet.petId = 1;
    pet.isEquip = true;
    // The pet is added after Listen has connected, so the later check for an empty call list also
    // demands that this seeding announces no pet house change.
    ClientData::MyUser()->PetHouse->AddPet(pet);
    ClientData::MyUser()->PetHouse->ChangePetByList({});
  }
  std::shared_ptr<RecordingPets> pets_ = std::make_shared<RecordingPets>();
};

TEST_F(PetRequestsTest, ARefusedUnequipKeepsThePetAndAnAcceptedOneStoresIt) {
  Replies(R"({"replies": {"dovrel_game://v1/pet/equip": {"result": 600003}}})");
  ASSERT_TRUE(QmRequest::Request("QmRequest._EquipPet", QmRequestPet::_EquipPet(9001, false)));
  ASSERT_TRUE(Pump([&] { return !Bodies("dovrel_game://v1/pet/equip").empty(); }));
  ASSERT_TRUE(QueueIdle());
  // The reply has already been handled here; the extra frames give a wrongly queued despawn time
  // to show up in the list.
  Frames(5);
  EXPECT_TRUE(pets_->calls.empty()) << "the equipped pet stays on the field";
  EXPECT_EQ(ClientData::MyUser()->PetHouse->EquipPetUid(), 9001);
  // A refusal has to release the packet wait as well, or the next request would start with the
  // lock still held.
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));

  ReplyFile("homelife_replies.json");
  ASSERT_TRUE(QmRequest::Request("QmRequest._EquipPet", QmRequestPet::_EquipPet(9001, false)));
  ASSERT_TRUE(Pump([&] { return !pets_->calls.empty(); }));
  ASSERT_TRUE(QueueIdle());
  auto sent = Bodies("dovrel_game://v1/pet/equip").back();
  EXPECT_EQ(Int64(sent, "petUid"), 9001);
  EXPECT_FALSE(Flag(sent, "isEquip"));
  // The model changes first and its windows hear of it, and only then does the field despawn,
  // spawn again and drop the buff balloons. Swapping these steps fails the comparison.
  EXPECT_EQ(pets_->calls, (std::vector<std::string>{"Windows", "Despawn", "Spawn", "Balloons"}));
  EXPECT_FALSE(ClientData::MyUser()->PetHouse->IsEquipPet());
}

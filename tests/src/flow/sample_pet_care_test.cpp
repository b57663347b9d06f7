// The sample pet's care as the player meets it: Play shows what a pat adds to her pet's affinity,
// and the pat adds that (the sample answered twice what the button promised).

#include <memory>

#include "context/client_data.h"
#include "context/pet/cd_pet.h"
#include "context/pet/cd_pet_care.h"
#include "context/pet/cd_pet_house.h"
#include "context/user/cd_user.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "../flow_windows_support.h"

namespace sample_pet_care {
namespace {

using flow_windows::Shown;

class SamplePetCareTest : public flow_windows::SampleHomeFlowTest {};

TEST_F(SamplePetCareTest, APatAddsTheAffinityItsButtonShows) {
  ASSERT_NO_FATAL_FAILURE(BeginPlaying());
  CDUser* me = ClientData::MyUser();
  ASSERT_TRUE(me && me->PetHouse);
  const std::shared_ptr<CDPet> pet = me->PetHouse->GetEquipPet();
  ASSERT_NE(pet, nullptr) << "the pet she walks with";
  ASSERT_TRUE(QmUIMode::Begin(eQmUIMode::Pet_Care, QmUIMode::useWindowTask));
  ASSERT_TRUE(RunUntil([] { return Shown(eQmWindowType::Pet_Care) && RequestsSettled(); }));
  RunFrames(10);
  CDPetCare* care = CDPetCare::Get();
  ASSERT_EQ(care->Pet(), pet);
  ASSERT_FALSE(care->IsCoolTimeDefaultAct()) << "a pat is offered";
  const int32_t shown = care->DefaultActGFPoint();
  ASSERT_GT(shown, 0) << "the affinity Play shows";
  const int32_t before = pet->PetGFPoint();

  ASSERT_TRUE(Press(eQmWindowType::Pet_Care, "Buttons/Btn_Play"));
  ASSERT_TRUE(RunUntil([&] { return care->IsCoolTimeDefaultAct() && RequestsSettled(); }, 3000)) << "the pat's wait";
  EXPECT_EQ(pet->PetGFPoint(), before + shown) << "the pat adds what Play showed";
}

}  // namespace
}  // namespace sample_pet_care

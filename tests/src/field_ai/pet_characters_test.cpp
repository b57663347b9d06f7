// The pets as the characters answer them: a visited friend's pet shows its buff effect on its
// owner, waiting for the owner's body when it has none yet.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "characters/handler/qm_object_handler.h"
#include "characters/titles/qm_character_titles.h"
#include "engine_harness.h"
#include "field_ai/qm_pet_neighbours.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "field_ai/qm_pet_characters.h"

namespace {

TEST(PetCharactersTest, AFriendsPetShowsItsBuffOnItsOwnerOnceTheOwnerHasABody) {
  rt::ResetGlobalState();
  {
    testing_support::EngineHarness harness;
    rt::GameObject* go = rt::GameObject::Create("friend");
    auto* owner = go->AddComponent<QmObjectHandler>();
    owner->SpawnAtActive = false;
    MakeQmCharacterPets()->ShowPetBuffEffect(*owner, 7);
    EXPECT_EQ(owner->Titles().SpawnEffectPetIDList(), std::vector<int32_t>{7});
    EXPECT_TRUE(owner->Titles().SpawnEffectBuffItemIDList().empty()) << "a pet's buff asks for no item buff";
    rt::Object::DestroyImmediate(go);
  }
  rt::ResetGlobalState();
}

}  // namespace

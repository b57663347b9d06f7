// The voyage ship's character: the handler among the ship's children shows the leader's look in
// its start animation and is emptied again; a ship without one carries nobody.

#include <gtest/gtest.h>

#include <memory>

#include "../../character_field_fixture.h"
#include "characters/handler/qm_ship_characters.h"
#include "context/character/cd_char.h"
#include "runtime/engine/transform.h"

namespace ship_characters_test {
namespace {

using character_field::CharacterFieldTest;

// Keeps the created objects as members so TearDown can destroy them even when an ASSERT ends the
// test early.
class ShipCharactersTest : public CharacterFieldTest {
 protected:
  void SetUp() override {
    CharacterFieldTest::SetUp();
    Field({"....", "...."});
  }
  void TearDown() override {
    // Destroys the objects before the base fixture is torn down. Either pointer is still null if
    // the test stopped before creating it, hence the check.
    for (rt::GameObject* go : {ship_, bare_})
      if (go) rt::Object::DestroyImmediate(go);
    CharacterFieldTest::TearDown();
  }
  rt::GameObject* ship_ = nullptr;
  rt::GameObject* bare_ = nullptr;
};

TEST_F(ShipCharactersTest, TheLeaderStandsOnTheShipInItsLookAndLeavesIt) {
  ship_ = rt::GameObject::Create("voyage ship");
  rt::GameObject* seat = rt::GameObject::Create("captain");
  // The seat stays inactive while the handler is added and given its DisplayType, so it is already
  // set up when SetActive(true) switches it on.
  seat->SetActive(false);
  seat->GetTransform()->SetParent(ship_->GetTransform());
  auto* captain = seat->AddComponent<QmObjectHandler>();
  captain->DisplayType = QmObjectHandler::eDisplay::CustomCharWithID;
  seat->SetActive(true);
  bare_ = rt::GameObject::Create("ship without a seat");

  QmShipCharacters ships;
  EXPECT_TRUE(ships.HasShipCharacter(ship_));
  EXPECT_FALSE(ships.HasShipCharacter(bare_));
  auto look = std::make_shared<CDChar>();
  look->SetChar_ID(33);
  ships.ShowShipCharacter(ship_, look, "hi01");
  ASSERT_NE(captain->CharObj(), nullptr);
  EXPECT_EQ(captain->CharObj()->StartAniState, "hi01");
  // Only the shown character goes: the handler stays on the seat, and its CharObj is null again.
  ships.DespawnShipCharacter(ship_);
  EXPECT_EQ(captain->CharObj(), nullptr);
  EXPECT_FALSE(ships.HasAvatar(12345)) << "no preset of that id";
}

}  // namespace
}  // namespace ship_characters_test

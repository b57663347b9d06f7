// A handler's start animation registers its attached skin for that state, so the body wears the
// skin while the state plays and takes it off with the next state that has none.

#include <gtest/gtest.h>

#include "src/character_field_fixture.h"

namespace attached_skin_test {
namespace {

using Display = QmObjectHandler::eDisplay;

class AttachedSkinTest : public character_field::CharacterFieldTest {};

TEST_F(AttachedSkinTest, EachStartAnimationRegistersItsSkinForItsStateOnlyAndAnEmptySkinTakesItOff) {
  Field({"....", "...."});
  QmObjectHandler* h = Character({1, 1}, Display::CustomCharWithID);
  QmSkelAnimControl* control = h->CharObj()->GetSkelAnimControl();
  ASSERT_NE(control, nullptr);

  h->SettingStartAnimInfo("sitchairstart01", "cushion", 3, true, "");
  EXPECT_EQ(control->AniStateToAttachedSkin.at("sitchairstart01"), "cushion");
  EXPECT_EQ(control->CurrentAttachedSkin, "cushion");

  h->SettingStartAnimInfo("walk01", "", 3, true, "");
  EXPECT_EQ(control->AniStateToAttachedSkin.count("walk01"), 0u);
  EXPECT_EQ(control->CurrentAttachedSkin, "");
  EXPECT_EQ(control->AniStateToAttachedSkin.at("sitchairstart01"), "cushion");  // other states keep theirs

  // Asked again with no skin, the state's entry goes.
  h->SettingStartAnimInfo("sitchairstart01", "", 3, true, "");
  EXPECT_EQ(control->AniStateToAttachedSkin.count("sitchairstart01"), 0u);
  EXPECT_EQ(control->CurrentAttachedSkin, "");
}

TEST_F(AttachedSkinTest, ASpawnedBodyStartsTheHandlersStateWithItsSkinAndAParkedOneWaitsForTheBody) {
  Field({"....", "...."});
  rt::GameObject* go = rt::GameObject::Create("handler");
  go->SetActive(false);
  auto* h = go->AddComponent<QmObjectHandler>();
  h->DisplayType = Display::CustomCharWithID;
  h->CustomCharLook = std::make_shared<QmCharLookDefault>(eQmCharKind::Player, 33);
  h->StartAniState = "sitchairstand01";
  h->StartAttachedSkin = "cushion";
  go->SetActive(true);
  ASSERT_NE(h->CharObj(), nullptr);
  QmSkelAnimControl* control = h->CharObj()->GetSkelAnimControl();
  EXPECT_EQ(control->AniStateToAttachedSkin.at("sitchairstand01"), "cushion");
  EXPECT_EQ(control->CurrentAttachedSkin, "cushion");

  // Asked before a body exists, the animation and its skin wait for the next spawn.
  h->DespawnObject(true);
  h->SettingStartAnimInfo("sitchairstart01", "stool", 3, true, "");
  h->SpawnObject();
  ASSERT_NE(h->CharObj(), nullptr);
  control = h->CharObj()->GetSkelAnimControl();
  EXPECT_EQ(control->AniStateToAttachedSkin.at("sitchairstart01"), "stool");
  EXPECT_EQ(control->CurrentAttachedSkin, "stool");
  EXPECT_EQ(control->CurrentAniStateName(), "sitchairstart01");
}

}  // namespace
}  // namespace attached_skin_test

namespace player_look_test {
namespace {

class PlayerLookTest : public character_field::CharacterFieldTest {};

// The room's own avatar shows the player's own look: the worn items' skins and the dye parts,
// both flags on (not only the body id).
TEST_F(PlayerLookTest, TheOwnAvatarsLookIsThePlayersRecordWithItsPartSkinsAndDyes) {
  auto hair = std::make_shared<CDEquipItem>();
  hair->SkinName = "hair_worn";
  ClientData::MyUser()->Char->AddEquip(eEquip::Hair, hair);
  Field({"....", "...."});
  QmObjectHandler* mine = Character({1, 1}, QmObjectHandler::eDisplay::MyChar, true);
  const ICharLook* look = mine->ObjectLook();
  ASSERT_NE(look, nullptr);
  EXPECT_EQ(look->GetCharKind(), eQmCharKind::Player);
  EXPECT_EQ(look->GetCharID(), 21);
  EXPECT_TRUE(look->UsePartsSkin());
  EXPECT_TRUE(look->UseDyeingColor());
  ASSERT_NE(look->GetSkinName(eSkinPart::hair), nullptr);
  EXPECT_EQ(*look->GetSkinName(eSkinPart::hair), "hair_worn");
  // Dressed again, the next look reads the record as it is now.
  hair->SkinName = "hair_other";
  EXPECT_EQ(*mine->ObjectLook()->GetSkinName(eSkinPart::hair), "hair_other");
}

}  // namespace
}  // namespace player_look_test

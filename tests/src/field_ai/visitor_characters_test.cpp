// The guest-book writers as characters in the own home: the writer's look under the name
// "VisitChar_{nickname}", the name line from the server's profile, a wandering body of the
// guest-book kind on the chosen tile, the balloon tap handed on, and a look that does not parse
// making nobody.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../character_field_fixture.h"
#include "characters/movement/qm_skel_anim_wander_info.h"
#include "characters/titles/qm_character_titles.h"
#include "context/character/game_feed_avatar.h"
#include "field_ai/qm_visitor_characters.h"
#include "network/json/qm_net_function.h"

namespace visitor_characters_test {
namespace {

using character_field::CharacterFieldTest;
using eDisplay = QmObjectHandler::eDisplay;

// Checks that a guest-book writer is spawned as a wandering character on a small tile field and
// leaves it again. The fixture lays out the field, turns an avatar look into JSON and gives the
// cast two callbacks bound to its own members: one reads the option, the other counts the openings
// of the guest book. The tests then drive a visitor through the returned interface and look at the
// result from the other side, through the handlers listed under the VisitChar display kind.
class VisitorCharactersTest : public CharacterFieldTest {
 protected:
  void SetUp() override {
    CharacterFieldTest::SetUp();
    Field({"......", "......", "......", "......"});
  }
  static std::string Look() {
    GameFeed_Avatar look;
    look.CI = 33;
    return Quenmar::Network::QmNetFunction::ToJson(look).value_or("");
  }
  int opened_ = 0;
  bool highSpec_ = false;
  // Declared after the two members its callbacks use, so they are initialised before it and
  // destroyed after it.
  QmVisitorCharacters cast_{[this] { return highSpec_; }, [this] { ++opened_; }};
};

TEST_F(VisitorCharactersTest, AWriterVisitsInTheirLookUnderTheServersNameAndLeaves) {
  QmVisitorIdentity who;
  who.userId = "u7";
  who.nickname = "Mira";
  who.profileUrl = "https://img.example/mira.png";
  int clicks = 0;
  std::shared_ptr<IQmVisitorCharacter> visitor = cast_.SpawnVisitor(who, Look(), {3, 2}, [&] { ++clicks; });
  ASSERT_NE(visitor, nullptr);
  const auto handlers = QmObjectHandler::GetHandlers(eDisplay::VisitChar);
  ASSERT_EQ(handlers.size(), 1u);
  QmObjectHandler* handler = handlers[0];
  EXPECT_EQ(handler->GetGameObject()->Name(), "VisitChar_Mira");
  EXPECT_EQ(handler->Titles().CustomChar_NickName, "Mira");
  EXPECT_EQ(handler->Titles().CustomChar_ProfileUrl, "https://img.example/mira.png");
  ASSERT_NE(handler->CharObj(), nullptr);
  EXPECT_EQ(handler->CharObj()->MyCoord(), TileCoord(3, 2));
  auto* wander = handler->CharObj()->GetGameObject()->GetComponent<QmSkelAnimWanderInfo>();
  ASSERT_NE(wander, nullptr);
  EXPECT_EQ(wander->MoveKind, QmSkelAnimWanderInfo::eMoveKind::GuestbookUser);
  EXPECT_TRUE(visitor->SetWandering(true));
  visitor->SetBalloon("Hello there");
  visitor->SetActive(false);
  EXPECT_FALSE(handler->GetGameObject()->ActiveSelf());
  visitor->SetActive(true);

  visitor->Despawn();
  // The handler list is read one frame after Despawn, which leaves the removal a frame to finish.
  Frames(1);
  EXPECT_TRUE(QmObjectHandler::GetHandlers(eDisplay::VisitChar).empty());
  // The test still holds the visitor, so the interface object outlives its character and has to
  // answer without a body to move.
  EXPECT_FALSE(visitor->SetWandering(true)) << "a visitor who left wanders no more";
}

TEST_F(VisitorCharactersTest, ALookThatDoesNotParseMakesNobodyAndTheOptionAndGuestBookComeFromAbove) {
  QmVisitorIdentity who;
  who.nickname = "Juno";
  EXPECT_EQ(cast_.SpawnVisitor(who, "not a look", {1, 1}, {}), nullptr);
  Frames(1);
  EXPECT_TRUE(QmObjectHandler::GetHandlers(eDisplay::VisitChar).empty());
  EXPECT_FALSE(cast_.IsHighSpec());
  // Changed after the cast was built: the option is asked for at each call and not copied at
  // construction.
  highSpec_ = true;
  EXPECT_TRUE(cast_.IsHighSpec());
  cast_.OpenGuestBook();
  EXPECT_EQ(opened_, 1);
}

}  // namespace
}  // namespace visitor_characters_test

// Guest-book visitors: who visits comes from the server's record, not the entry's body; the
// balloon text is cut and escaped; at most three visit; the tutorial only collects entries; the
// guest book closing in the own home sends everybody away after a wave.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "context/field/qm_field_world.h"
#include "context/social/cd_guest_book.h"
#include "engine_harness.h"
#include "field/grid/constants.h"
#include "field/grid/qm_field_area.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/objects/qm_friend_avatar_manager.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "field/build/qm_task_setting_field.h"
#include "flow/managers/qm_global_user_mgr.h"
#include "network/messages/social_records.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"

namespace {

// Stands in for a character on the field and writes down what the manager tells it. The log keeps
// the order of calls, so its last entry is what the visitor is doing now.
struct Visitor : IQmVisitorCharacter {
  std::vector<std::string> log;
  std::string balloon;
  bool despawned = false;
  void SetActive(bool active) override { log.push_back(active ? "shown" : "hidden"); }
  void StopRoutines() override { log.push_back("stop"); }
  bool SetWandering(bool on) override {
    log.push_back(on ? "wander" : "still");
    return true;
  }
  void PlayAnimation(const std::string& animation) override { log.push_back(animation); }
  void SetBalloon(const std::string& text) override { balloon = text; }
  void Despawn() override { despawned = true; }
};

// Stands in for the spawner. The four lists grow together, so index i in who, looks, clicks and
// visitors means the same spawn. Sharing ownership of the visitors lets a test inspect one after
// the manager has let it go.
struct Cast : IQmVisitorCast {
  std::vector<QmVisitorIdentity> who;
  std::vector<std::string> looks;
  std::vector<std::shared_ptr<Visitor>> visitors;
  std::vector<std::function<void()>> clicks;
  int opened = 0;
  std::shared_ptr<IQmVisitorCharacter> SpawnVisitor(const QmVisitorIdentity& w, const std::string& look, TileCoord,
                                                    std::function<void()> click) override {
    who.push_back(w);
    looks.push_back(look);
    // The click handler is kept and not run, so a test can tap a visitor whenever it likes.
    clicks.push_back(std::move(click));
    visitors.push_back(std::make_shared<Visitor>());
    return visitors.back();
  }
  bool IsHighSpec() const override { return true; }
  void OpenGuestBook() override { ++opened; }
};

// One flag drives both the field type and IsFriendHome, so the two answers cannot contradict each
// other when a test switches homes in mid-run.
struct OwnHome : QmNoFieldWorld {
  bool friendHome = false;
  bool HasObjectManager() const override { return true; }
  FieldType CurFieldType() const override { return friendHome ? FieldType::FriendHome : FieldType::Dovrel; }
  bool IsFriendHome() const override { return friendHome; }
};

// An entry as the server sends it: the writer's id and profile in the record, a body the writer
// composed (which may claim anything).
proto::Obj<GuestBook> Entry(const std::string& guestId, const std::string& text, const std::string& look = "{\"a\":1}",
                            const std::string& claimedId = "someone_else") {
  auto book = std::make_shared<GuestBook>();
  book->guestId = guestId;
  book->playerId = guestId;
  // The "server-" prefix makes the source visible: a name without it must have come from the body.
  book->nickname = "server-" + guestId;
  book->profileUrl = std::string("http://evil.example/") + guestId + ".png";
  book->level = 12;
  GuestBookJson body;
  // By default the body claims another id than the record, so code that trusted the body would
  // show "someone_else" as the visitor.
  body.userId = claimedId;
  body.nickName = "[FF0000]Admin[-]";
  body.profileUrl = std::string("https://elsewhere.example/x.png");
  body.avatarJson = look;
  body.content = text;
  book->content = body.ToJsonText();
  return book;
}

class FieldVisitorsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cast_ = std::make_shared<Cast>();
    // The cast and the world are installed before the manager is fetched and any entry arrives,
    // since spawning asks the one for characters and the other which home this is.
    VisitorCastSeam().Install(cast_);
    world_ = std::make_shared<OwnHome>();
    FieldWorldSeam().Install(world_);
    root_ = rt::GameObject::Create("Field");
    // The field stays inactive while it is put together, so its components have their tile data
    // and area in place when they become active.
    root_->SetActive(false);
    auto* mgr = root_->AddComponent<QmFieldTileMgr>();
    mgr->RealStartCoord = {0, 0};
    mgr->RealEndCoord = {10, 10};
    // One entry for each tile of the 10 x 10 range between the start and end coordinates set
    // above.
    mgr->TileInfos.resize(100);
    auto* area = rt::GameObject::Create("Area");
    area->GetTransform()->SetParent(root_->GetTransform());
    area->AddComponent<QmFieldArea>()->Info.Init(eQmFieldAreaKind::Floor, {1, 1}, {4, 4});
    root_->SetActive(true);
    // The tile states come from the areas, so this runs after the floor area is attached and
    // active.
    mgr->CalculateStatusByArea(false);
    manager_ = QmFriendAvatarManager::GET();
    ASSERT_NE(manager_, nullptr);
  }
  void TearDown() override {
    // The field is destroyed while the installed cast and world still stand; the global reset
    // comes after it.
    rt::Object::DestroyImmediate(root_);
    rt::ResetGlobalState();
  }
  void Arrive(const proto::Obj<GuestBook>& book) {
    manager_->SpawnGuestBookAvatar(book);
    // A few frames let the spawn finish, so the tests do not depend on it being done when the call
    // returns.
    harness_.Step(3);
  }

  testing_support::EngineHarness harness_;
  std::shared_ptr<Cast> cast_;
  std::shared_ptr<OwnHome> world_;
  rt::GameObject* root_ = nullptr;
  QmFriendAvatarManager* manager_ = nullptr;
};

TEST_F(FieldVisitorsTest, AVisitorIsTheServersWriterWithTheBodysTextCutAndEscaped) {
  Arrive(Entry("p100", "[00FF00]free gold for all of you, tap here"));
  ASSERT_EQ(cast_->who.size(), 1u);
  const QmVisitorIdentity& who = cast_->who[0];
  EXPECT_EQ(who.userId, "p100") << "the server's guest id, not the body's claim";
  EXPECT_EQ(who.nickname, "server-p100");
  EXPECT_EQ(who.level, 12);
  EXPECT_EQ(who.profileUrl, "") << "a plain-http picture from another host is refused by the gate";
  EXPECT_EQ(cast_->looks[0], "{\"a\":1}");
  ASSERT_EQ(manager_->AvatarList().count("p100"), 1u);
  const std::string balloon = cast_->visitors[0]->balloon;
  // The text has 42 characters, far above the 20 that a balloon shows whole, so it must end in
  // dots.
  EXPECT_EQ(balloon.substr(balloon.size() - 3), "...");
  EXPECT_EQ(balloon.find("[00FF00]"), std::string::npos) << "markup the writer typed is escaped: " << balloon;
  EXPECT_EQ(CDGuestBook::Get()->recentGuestBooks.size(), 1u);

  // The same writer again: a new balloon, no second visitor.
  Arrive(Entry("p100", "hi"));
  EXPECT_EQ(cast_->who.size(), 1u);
  EXPECT_EQ(cast_->visitors[0]->balloon, "hi");
}

TEST_F(FieldVisitorsTest, NpcIdsEntriesWithoutALookAndAFourthWriterAreNotSpawned) {
  Arrive(Entry("npc.7", "hello"));
  Arrive(Entry("p1", "no look", ""));
  Arrive(Entry("p2", "claims npc", "{\"a\":1}", "npc.9"));
  // "npc.7" fails on the server's id and "p1" on its empty look. "p2" passes although its body
  // claims "npc.9", because the body's id has no say.
  EXPECT_EQ(cast_->who.size(), 1u) << "only the writer whose server id is a player's";
  EXPECT_EQ(cast_->who[0].userId, "p2");
  Arrive(Entry("p3", "three"));
  Arrive(Entry("p4", "four"));
  Arrive(Entry("p5", "five"));
  // p2, p3 and p4 fill the three places, so p5 is turned away and nobody already there is
  // replaced.
  EXPECT_EQ(manager_->AvatarList().size(), 3u);
  EXPECT_EQ(manager_->AvatarList().count("p5"), 0u);
}

TEST_F(FieldVisitorsTest, TheTutorialKeepsFourEntriesAndAFriendsHomeOrTheEditModeSpawnsNobody) {
  Constants::IsStartTutorial = true;
  for (int i = 0; i < 6; ++i) Arrive(Entry("t" + std::to_string(i), "x"));
  EXPECT_EQ(CDGuestBook::Get()->recentGuestBooks.size(), 4u);
  // Of t0 to t5 the two oldest are dropped, which leaves t2 at the front and t5 at the end.
  EXPECT_EQ(*CDGuestBook::Get()->recentGuestBooks.front()->guestId, "t2");
  EXPECT_TRUE(cast_->who.empty());
  Constants::IsStartTutorial = false;
  world_->friendHome = true;
  Arrive(Entry("f1", "x"));
  EXPECT_TRUE(cast_->who.empty());
  // The list held t2 to t5; f1 pushes out t2, so the size stays at 4. An entry is recorded even
  // where it spawns nobody.
  EXPECT_EQ(CDGuestBook::Get()->recentGuestBooks.size(), 4u) << "the oldest dropped, the new one kept";
}

TEST_F(FieldVisitorsTest, ClosingTheGuestBookAtHomeSendsVisitorsAwayAfterAWave) {
  Arrive(Entry("p1", "a"));
  Arrive(Entry("p2", "b"));
  ASSERT_EQ(manager_->AvatarList().size(), 2u);
  // Tapping a visitor opens the guest book and empties the recent entries, but the visitors
  // themselves stay until the book is closed.
  cast_->clicks[0]();
  EXPECT_EQ(cast_->opened, 1);
  EXPECT_TRUE(CDGuestBook::Get()->recentGuestBooks.empty());

  world_->friendHome = true;
  manager_->OnGuestBookHidden();
  EXPECT_EQ(manager_->AvatarList().size(), 2u) << "in a friend's home nothing changes";
  world_->friendHome = false;
  manager_->OnGuestBookHidden();
  // The manager forgets the visitors at once, while the characters live on to finish their wave.
  // An empty list therefore does not mean that they are gone from the field.
  EXPECT_TRUE(manager_->AvatarList().empty());
  harness_.Step(60, 1.0 / 60);  // one second: still waving
  EXPECT_FALSE(cast_->visitors[0]->despawned);
  EXPECT_EQ(cast_->visitors[0]->log.back(), "hi01");
  // 100 frames in all, about 1.67 s, so the wave ends somewhere between one second and this point.
  harness_.Step(40, 1.0 / 60);
  EXPECT_TRUE(cast_->visitors[0]->despawned);
  EXPECT_TRUE(cast_->visitors[1]->despawned);
}

// The home's visitors stay for the home's own builds; a visit to another home or the plaza
// sends them away at once, before the new field is built (they were left standing in the
// friend's home, their names over nobody).
TEST_F(FieldVisitorsTest, LeavingTheHomeForAnotherSendsTheVisitorsAwayAtOnce) {
  Arrive(Entry("p1", "a"));
  Arrive(Entry("p2", "b"));
  ASSERT_EQ(manager_->AvatarList().size(), 2u);
  using Opt = eQmSettingFieldOption;
  // Joins the options into the one integer of flags that SettingRoomCharHide takes.
  const auto bits = [](std::initializer_list<Opt> options) {
    int32_t out = 0;
    for (Opt o : options) out |= static_cast<int32_t>(o);
    return out;
  };
  QmGlobalUserMgr::SettingRoomCharHide(bits({Opt::CharIsShow}));
  EXPECT_EQ(manager_->AvatarList().size(), 2u) << "the home's own build keeps them";

  for (Opt leaving : {Opt::FriendVisit, Opt::SquareVisit}) {
    SCOPED_TRACE(static_cast<int32_t>(leaving));
    QmGlobalUserMgr::SettingRoomCharHide(bits({Opt::CharIsShow, leaving}));
    EXPECT_TRUE(manager_->AvatarList().empty());
    // No frame runs between the call and this check, so a despawn delayed by a wave would fail
    // here. The list holds every visitor spawned so far, including those sent away in an earlier
    // round.
    for (const auto& visitor : cast_->visitors) EXPECT_TRUE(visitor->despawned) << "at once, with no wave";
    // Brings in a new visitor, so the second option also has somebody to send away.
    Arrive(Entry("p3", "c"));
  }
}

// Texts of up to 20 characters stay whole. Longer ones keep 17 and get three dots, which makes 20
// again. The last case has 21 characters of three bytes each in UTF-8, so it is just over the
// limit, and it shows that characters are counted and not bytes: a cut after 17 bytes would fall
// inside the sixth character.
TEST(VisitorBalloonTest, LongTextsShowSeventeenCharactersAndDots) {
  struct Case {
    std::string text, shown;
  };
  for (const Case& c : {Case{"short", "short"}, Case{std::string(20, 'a'), std::string(20, 'a')},
                        Case{std::string(25, 'b'), std::string(17, 'b') + "..."},
                        Case{"\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88\xE3\x81\x8A\xE3\x81\x8B\xE3\x81\x8D"
                             "\xE3\x81\x8F\xE3\x81\x91\xE3\x81\x93\xE3\x81\x95\xE3\x81\x97\xE3\x81\x99\xE3\x81\x9B"
                             "\xE3\x81\x9D\xE3\x81\x9F\xE3\x81\xA1\xE3\x81\xA4\xE3\x81\xA6\xE3\x81\xA8\xE3\x81\xAA",
                             "\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88\xE3\x81\x8A\xE3\x81\x8B\xE3\x81\x8D"
                             "\xE3\x81\x8F\xE3\x81\x91\xE3\x81\x93\xE3\x81\x95\xE3\x81\x97\xE3\x81\x99\xE3\x81\x9B"
                             "\xE3\x81\x9D\xE3\x81\x9F\xE3\x81\xA1..."}})
    EXPECT_EQ(QmFriendAvatarManager::CutBalloonText(c.text), c.shown) << c.text;
}

}  // namespace

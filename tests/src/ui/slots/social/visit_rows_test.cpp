// The friend-home top bar, the channel member rows and the visitor rows.

#include <gtest/gtest.h>

#include "context/field/qm_field_world.h"
#include "context/visit/cd_friend_home.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "ui/slots/social/qm_ui_layout_friend_visit_slot.h"
#include "ui/slots/social/qm_ui_layout_guild_visit_slot.h"
#include "ui/slots/social/qm_ui_layout_profile_visit_slot.h"
#include "src/ui/slots/social/social_rows_fixture.h"

namespace social_rows_test {
namespace {

// Tells whether a request of that name is waiting. Without a task object or a request group the
// answer is false, so a negative check also holds when nothing has been set up yet.
bool Queued(const char* name) {
  QmTaskGroup* group = QmTask::Get() ? QmTask::Get()->RequestTaskGroup() : nullptr;
  return group && group->IsHaveSameRequestName(name);
}
bool On(const rt::Ref<rt::GameObject>& o) { return o && o->ActiveSelf(); }

// A friend whose nickname is derived from the id: "host" becomes "F-host", which lets a label show
// whose record the row holds.
std::shared_ptr<OrvikFriendInfo> Friend(const std::string& id) {
  auto brief = std::make_shared<UserBriefProfile>();
  brief->playerId = id;
  brief->nickname = "F-" + id;
  brief->level = 12;
  return std::make_shared<OrvikFriendInfo>(brief, false, OrvikSocialEntity::RelationType::FRIEND, true);
}

// A field world that differs from the default in one answer: the player is inside a friend's home.
struct InFriendHome : QmNoFieldWorld {
  bool IsFriendHome() const override { return true; }
};

class VisitRowsTest : public SocialRowsTest {};

TEST_F(VisitRowsTest, ATapInAFriendsHomeMovesTheVisitExceptOnTheFriendShownAndOpensProfilesElsewhere) {
  using Slot = QmUILayoutFriendVisitSlot;
  MakeList<Slot>("FriendVisitSlot.template");
  // Set before the rows are filled, because a row compares its friend with the visited one to
  // decide whether LateVisit shows.
  CDVisitInfo::Get()->VisitUserOrvik = Friend("host");
  const auto show = [&](const std::string& id) {
    Fill<Slot>(std::vector<std::shared_ptr<Slot::FriendSlotData>>{std::make_shared<Slot::FriendSlotData>(Friend(id))});
    return Rows<Slot>().front();
  };
  Slot* row = show("host");
  EXPECT_TRUE(On(row->LateVisit));
  EXPECT_FALSE(On(row->SquareShield));
  EXPECT_EQ(row->NickName->text(), "F-host");
  FieldWorldSeam().Install(std::make_shared<InFriendHome>());
  // Tapping the friend whose home is already shown must not ask for a profile.
  row->OnClick();
  EXPECT_FALSE(Queued("_GetUserProfile"));
  row = show("other");
  EXPECT_FALSE(On(row->LateVisit));
  row->OnClick();
  EXPECT_FALSE(Queued("_GetUserProfile")) << "inside a friend's home the tap visits";
  // The same row is tapped again without being refilled. The result changes, so the place is
  // looked up at the moment of the tap and not when the row is filled.
  FieldWorldSeam().Install(std::make_shared<QmNoFieldWorld>());
  row->OnClick();
  EXPECT_TRUE(Queued("_GetUserProfile"));
}

TEST_F(VisitRowsTest, ChannelMembersShowTheChannelMarkAndOnlyWhatTheirDataGives) {
  using Slot = QmUILayoutGuildVisitSlot;
  MakeList<Slot>("GuildVisitSlot.template");
  struct Case {
    int32_t master;
    bool data;
    bool masterMark;
  };
  // Master value 1 shows the mark and 2 does not, although both have data. The third case has no
  // PlayerData at all: the row must still show the name and no mark, and its level is not checked.
  for (const Case& c : {Case{1, true, true}, Case{2, true, false}, Case{0, false, false}}) {
    SCOPED_TRACE(c.master);
    QmChannelPlayerView<Guild_PlayerData> p;
    p.playerId = "g7";
    p.nickname = "Gus";
    if (c.data) {
      p.PlayerData = std::make_shared<Guild_PlayerData>();
      p.PlayerData->level = 44;
      p.PlayerData->GuildMaster = c.master;
    }
    Fill<Slot>(std::vector<std::shared_ptr<Slot::GuildSlotData>>{std::make_shared<Slot::GuildSlotData>(p)});
    Slot* row = Rows<Slot>().front();
    EXPECT_TRUE(On(row->SquareShield));
    EXPECT_EQ(row->NickName->text(), "Gus");
    EXPECT_EQ(On(row->m_GuildMaster), c.masterMark);
    EXPECT_FALSE(On(row->Heart));
    if (c.data) {
      EXPECT_EQ(row->Level->text(), "44");
    }
  }
}

TEST_F(VisitRowsTest, AVisitorOpensTheirProfileButTheOwnVisitDoesNothing) {
  using Slot = QmUILayoutProfileVisitSlot;
  MakeList<Slot>("ProfileVisitSlot.template");
  // The own visit goes first. A request queued by "v1" could still be waiting afterwards and would
  // spoil the check that "me" queues nothing.
  for (const char* id : {"me", "v1"}) {
    auto v = std::make_shared<UserVisitHistoryEx>();
    v->playerId = id;
    auto data = std::make_shared<Slot::FriendSlotData>(v);
    // Starts as true so that the last check depends on the handler overwriting it. For "v1" the
    // handler runs once and finds nothing queued, giving false && 1. For "me" it stays true, but
    // told is 0, so the check passes there too.
    bool queuedBefore = true;
    int told = 0;
    // Captures the loop's locals by reference, so it must not run after this iteration; the tap
    // happens within it.
    data->beforeOpen = [&] {
      ++told;
      queuedBefore = Queued("_GetUserProfile");
    };
    Fill<Slot>(std::vector<std::shared_ptr<Slot::FriendSlotData>>{data});
    Rows<Slot>().front()->OnClick();
    EXPECT_EQ(Queued("_GetUserProfile"), std::string(id) == "v1") << id;
    EXPECT_EQ(told, std::string(id) == "v1" ? 1 : 0) << "the list's handler, only for another player";
    EXPECT_FALSE(queuedBefore && told) << "the handler runs before the profile is asked for";
  }
}

}  // namespace
}  // namespace social_rows_test

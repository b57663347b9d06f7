// The guild contexts: member list with visit days and sorts, the office's experience bar and
// lists, the join window, position board, attendance and ranking pop-ups.

#include <gtest/gtest.h>

#include "context/social/qm_social_neighbours.h"
#include "context/guild/cd_guild.h"
#include "foundation/neighbour_services.h"
#include "context/guild/cd_guild_office.h"
#include "context/guild/cd_guild_popups.h"
#include "context/profile/cd_profile.h"
#include "gamedata/framework/dbc_column.h"
#include "gamedata/tables/dbc_table_list.h"
#include "gamedata/tables/ref_ui_string.h"
#include "network/messages/guild_messages.h"
#include "../../player_fixture.h"
#include "runtime/binding/property_path.h"

namespace player_test {
namespace {

// This text is a printf format: its %d receives the id of the fallback position name, and a
// literal percent sign added here would have to be doubled. GuildExp is cumulative, so level 2
// spans 100 to 250, and Member is the number of places at that level.
constexpr const char* kGuildRows =
    "INSERT INTO GuildLevelTable (GuildLevel, GuildExp, GuildBenefit, Member) VALUES"
    " (1, 0, 'b1', 10), (2, 100, 'b2', 15), (3, 250, 'b3', 20), (4, 500, 'b4', 25);"
    "INSERT INTO MemberPosition (Pos_Id, Req_DPoint, Position_Name, Value1, Value2, Desc1, Desc2, Icon) VALUES"
    " (1, 0, 'newbie', 1, 2, 'd1', 'd2', 'i1'), (2, 50, 'regular', 3, 4, 'e1', 'e2', 'i2');"
    "INSERT INTO LeaderPosition (Pos_Id, GuildLevel, Position_Name, Value1, Value2, Desc1, Desc2, Icon) VALUES"
    " (10, 1, 'master', 9, 8, 'm1', 'm2', 'im');"
    "INSERT INTO UIString (String_ID, Name_Jpn) VALUES (%d, 'no position');"
    "INSERT INTO GameString (String_ID, Name_Jpn) VALUES (1209, 'today'), (1210, 'days ago'), (1212, 'long ago');"
    "INSERT INTO GuildReward (RewardId, RewardType, Condition, GetItemId, GetItemValue) VALUES"
    " (1, 0, 5, 700, 2), (2, 0, 10, 701, 3);"
    "INSERT INTO GameString (String_ID, Name_Jpn) VALUES (1227, '{0} got {1}Pt');";

// Opens the tables and logs in the player "me". That id matters, because the contexts treat the
// member with the player's own id differently in several lists and sorts.
class GuildTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    char rows[2048];
    // snprintf cuts the text at the buffer size without failing, so the buffer has to grow
    // together with the rows.
    std::snprintf(rows, sizeof rows, kGuildRows, static_cast<int>(Ref_UIString::Title_No_Guild_Position_Member));
    OpenAllTables(rows);
    user_ = &NewLogin();
    user_->Profile->SetUserID(std::string("me"));
  }
  void TearDown() override {
    // The tables are shared by the whole process, so rows left behind would reach the next test.
    // They are emptied before the base class takes its own state down.
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
    PlayerTest::TearDown();
  }
  // Type 1 makes the member the guild's leader. Without a profile the entry keeps its player id
  // but has no nickname or other profile data, the case that many lists here treat specially.
  static proto::Obj<GuildMember> Member(const std::string& id, bool withProfile, int32_t type = 0,
                                        int32_t position = 1) {
    auto m = std::make_shared<GuildMember>();
    m->playerId = id;
    m->type = type;
    m->position = position;
    if (withProfile) {
      m->profile = std::make_shared<UserBriefProfile>();
      m->profile->playerId = id;
      m->profile->nickname = id + "-nick";
    }
    return m;
  }
  // Server now at the given Korea-standard time on 2026-03-10.
  static void SetKstNow(int hour) {
    // Korea is nine hours ahead of UTC, so hour 7 on the 10th becomes 22:00 UTC on the 9th.
    const rt::DateTime nowUtc = rt::DateTime(2026, 3, 10, hour, 0, 0, rt::DateTimeKind::Utc).AddHours(-9);
    // The current server time already contains the old offset, so that offset is added back. With
    // local clock R, old offset O and wanted time W, W - (R + O) + O leaves W - R, and repeated
    // calls replace the offset instead of piling up.
    QmNeighbourServices::SetServerTimeOffset(nowUtc - QmNeighbourServices::CalculateServerUtcNow() +
                                             QmNeighbourServices::ServerTimeOffset());
  }
  static int64_t KstMillis(int day, int hour) {
    const rt::DateTime utc = rt::DateTime(2026, 3, day, hour, 0, 0, rt::DateTimeKind::Utc).AddHours(-9);
    // Ticks since 1970 divided by the ticks of a millisecond give the Unix milliseconds in which
    // visit times are stored.
    return (utc - rt::DateTime(1970, 1, 1, 0, 0, 0, rt::DateTimeKind::Utc)).Ticks() / rt::TimeSpan::TicksPerMillisecond;
  }
  CDUser* user_ = nullptr;
};

TEST_F(GuildTest, VisitDaysCountGameDaysFromTheResetHour) {
  DailyResetHourSeam().Install(QmDailyResetHourSource([] { return 6; }));
  struct Case {
    int visitDay, visitHour, nowHour, days;
  };
  // A game day starts at 6, and now is on the 10th. A visit on the 9th at 5 belongs to the 8th, so
  // at 7 it is two days old. A visit on the 9th at 7 is zero days old while the clock shows 5 and
  // one day old at 7. A visit at exactly 6 already belongs to the new day.
  const Case cases[] = {{9, 5, 7, 2}, {9, 7, 5, 0}, {9, 7, 7, 1}, {10, 6, 7, 0}};
  for (const Case& c : cases) {
    SetKstNow(c.nowHour);
    auto m = Member("a", true);
    m->lastVisitTime = KstMillis(c.visitDay, c.visitHour);
    OrvikGuildInfo info(*m);
    EXPECT_EQ(info.LastVisitDovrelDate(), c.days) << c.visitDay << " " << c.visitHour << " " << c.nowHour;
  }
  // The visit time keeps its default here; the relative time is then hidden, yet the text still
  // reads as today.
  OrvikGuildInfo never(*Member("b", true));
  EXPECT_FALSE(never.IsShowLastVisitDovrelTime());
  EXPECT_EQ(never.LastVisitDovrelString(), "today");
}

TEST_F(GuildTest, MemberListCountsPositionsAndCapacity) {
  CDGuild& guild = *CDGuild::Get();
  user_->Profile->SetGuildLevel(2);
  // Position 99 is in neither position table, which leads to the fallback name from the UIString
  // row.
  auto master = Member("m", true, 1, 99);  // a leader position missing from the table
  master->isTodayAttend = true;
  guild.SetGuildInfo(std::vector<proto::Obj<GuildMember>>{Member("me", true, 0, 2), master, Member("x", false)});
  // The entry without a profile is counted as a member, although the lookup by id further down
  // does not find it.
  EXPECT_EQ(guild.CurGuildCount(), 3);
  EXPECT_EQ(guild.GuildAttendCount(), 1);
  EXPECT_EQ(guild.MaxGuildCount(), 15);
  EXPECT_EQ(guild.GetOrvikGuildInfo("me")->GuildPositionName(), "regular");
  EXPECT_EQ(guild.GetOrvikGuildInfo("m")->GuildPositionName(), "no position");
  EXPECT_TRUE(guild.IsOrvikGuild("m"));
  // Membership is matched through the profile, so the id on the entry itself is not enough.
  EXPECT_FALSE(guild.IsOrvikGuild("x"));  // no profile never matches
  EXPECT_FALSE(guild.IsBlockOrvikGuild("m"));

  // The member push replaces the list and counts but not the capacity.
  guild.SetOrvikGuild(std::vector<proto::Obj<GuildMember>>{Member("solo", true)});
  EXPECT_EQ(guild.CurGuildCount(), 1);
  EXPECT_EQ(guild.GuildAttendCount(), 0);
  EXPECT_EQ(guild.MaxGuildCount(), 15);
  // A guild level without a row gives nine places; a first entry without a profile changes nothing.
  user_->Profile->SetGuildLevel(40);
  // Level 40 is already set, but the first entry has no profile, so the capacity of 15 from level
  // 2 stays. The next call, with a profile in front, falls to nine.
  guild.SetGuildInfo(std::vector<proto::Obj<GuildMember>>{Member("x", false), Member("me", true)});
  EXPECT_EQ(guild.MaxGuildCount(), 15);
  guild.SetGuildInfo(std::vector<proto::Obj<GuildMember>>{Member("me", true)});
  EXPECT_EQ(guild.MaxGuildCount(), 9);
  EXPECT_TRUE(guild.RemoveOrvikGuild("me"));
  // The first removal took the entry out, so the same id is no longer found and the result is
  // false.
  EXPECT_FALSE(guild.RemoveOrvikGuild("me"));
}

TEST_F(GuildTest, MemberSortsPutTheGreatestLast) {
  CDGuild& guild = *CDGuild::Get();
  auto a = Member("a", true);
  a->lastVisitTime = 500;
  auto b = Member("b", true);
  b->isTodayAttend = true;
  auto c = Member("c", true);
  c->lastVisitTime = 900;
  // Given in an order that differs from the expected one at every place, so an unsorted list
  // cannot pass.
  guild.SetOrvikGuild(std::vector<proto::Obj<GuildMember>>{b, Member("x", false), c, a});
  guild.SetSortingByVisitGuildMember();
  std::vector<std::string> order;
  for (const auto& e : guild.OrvikGuild) order.push_back(*e->playerId);
  // The entry without a profile sorts lowest, then visits rise from 500 to 900. Attending today
  // outranks both, although b carries no visit time.
  EXPECT_EQ(order, (std::vector<std::string>{"x", "a", "c", "b"}));

  guild.SetOrvikGuild(std::vector<proto::Obj<GuildMember>>{Member("me", true), Member("m", true, 1), Member("x", false),
                                                           Member("a", true)});
  guild.SetSortingByGuildPositionMember();
  order.clear();
  for (const auto& e : guild.OrvikGuild) order.push_back(*e->playerId);
  // The player's own entry ranks above even the leader, and both rank above an ordinary member.
  EXPECT_EQ(order, (std::vector<std::string>{"x", "a", "m", "me"}));
}

TEST_F(GuildTest, ExperienceBarKeepsTheServersLevel) {
  CDGuildOffince& office = *CDGuildOffince::Get();
  GuildProfile guild;
  guild.level = 2;
  guild.name = std::string("g");
  guild.masterNickName = std::string("boss");
  office.SetGuildOfficeInfo(guild);
  EXPECT_EQ(office.MaxGuildCount(), 15);
  GuildGameData data;
  // Level 2 begins at 100 and level 3 at 250, so 140 shows as 40 of 150 with 110 still to go.
  data.exp = 140;
  data.id = std::string("G7");
  // Before the lounge gave the level count, a level with a next row is not the highest.
  office.SetGuildGameData(data);
  EXPECT_FALSE(office.IsGuildLevelUp());
  EXPECT_EQ(office.GuildExp_DisplayCur(), 40);

  // Counts the level rows, here 4. The game data is set again afterwards so that the bar is worked
  // out with this count known.
  CDGuild::Get()->SetMaxGuildLevel();
  EXPECT_EQ(CDGuild::Get()->MaxCountGuild(), 4);
  office.SetGuildGameData(data);
  EXPECT_EQ(office.GuildLevel(), 2);
  EXPECT_EQ(office.GuildExp_DisplayCur(), 40);
  EXPECT_EQ(office.GuildExp_DisplayMax(), 150);
  EXPECT_EQ(office.GuildMaxExp(), 250);
  EXPECT_EQ(office.GuildRemainExp(), 110);
  EXPECT_FALSE(office.IsGuildLevelUp());

  data.exp = 900;  // past several thresholds: the bar is full, the level stays the server's
  office.SetGuildGameData(data);
  EXPECT_EQ(office.GuildLevel(), 2);
  // The bar is capped at the width of the level, 250 - 100, instead of running on to 800.
  EXPECT_EQ(office.GuildExp_DisplayCur(), 150);
  EXPECT_EQ(office.GuildRemainExp(), 0);

  guild.level = 4;
  // The level has to be set before the game data, because the bar is computed from the level held
  // at that moment.
  office.SetGuildOfficeInfo(guild);
  office.SetGuildGameData(data);
  EXPECT_EQ(office.GuildExp_DisplayCur(), 0);
  EXPECT_EQ(office.GuildExp_DisplayMax(), 0);
  EXPECT_EQ(office.GuildRemainExp(), 0);
  // At the last level there is no next row, so the bar values are zero and this flag is true; at
  // level 2 it stayed false even with the bar full.
  EXPECT_TRUE(office.IsGuildLevelUp());

  // The guild id binds under its own name.
  auto bound = std::make_shared<CDGuildOffince>();
  bound->SetGuildID(std::string("G7"));
  const rt::binding::ResolvedPath path = rt::binding::ResolvePath(bound, "GuildID", rt::binding::PathTarget::Property);
  ASSERT_NE(path.property, nullptr);
  // Compares addresses, which proves that the path leads to the id's own property and not to
  // another one holding an equal value.
  EXPECT_EQ(path.property, &bound->GuildIDProperty());
  EXPECT_EQ(office.GuildID(), "G7");
}

TEST_F(GuildTest, OfficeBuffsListsAndBadge) {
  CDGuildOffince& office = *CDGuildOffince::Get();
  // Type 1 makes the player a leader, so position 10 is looked up among the leader positions.
  user_->Profile->SetGuildType(1);
  office.SetMemberGuildBuffData(10);
  EXPECT_EQ(office.GuildPositionName(), "master");
  EXPECT_EQ(office.BuffValue1(), 9);
  office.SetMemberGuildBuffData(55);  // in neither table: the previous values stay
  EXPECT_EQ(office.GuildPositionName(), "master");
  EXPECT_EQ(office.UserPositionMark(), "im");

  // An applicant without a profile is left out of the list, and an empty list raises no mark on
  // the profile.
  office.SetGuildRequestJoinList(std::vector<proto::Obj<GuildMember>>{Member("p", false)});
  EXPECT_TRUE(office.RequestJoinGuildMeberList.empty());
  EXPECT_FALSE(user_->Profile->IsGuildOfficMark());
  office.SetGuildRequestJoinList(std::vector<proto::Obj<GuildMember>>{Member("p", true), Member("q", true)});
  EXPECT_TRUE(user_->Profile->IsGuildOfficMark());
  // Removes the applicant once handled, leaving q.
  office.UpdateRequestJoinList("p");
  ASSERT_EQ(office.RequestJoinGuildMeberList.size(), 1u);

  office.SetGuildMemberList(std::vector<proto::Obj<GuildMember>>{Member("me", true)});
  // The player's own entry is not listed, but it is counted: one member here, three with low and
  // high added.
  EXPECT_TRUE(office.GuildMeberList.empty());
  EXPECT_EQ(office.CurrentGuildCount(), 1);
  auto low = Member("low", true);
  low->userContribution = 5;
  auto high = Member("high", true);
  high->userContribution = 50;
  office.SetGuildMemberList(std::vector<proto::Obj<GuildMember>>{Member("me", true), low, high});
  EXPECT_EQ(office.CurrentGuildCount(), 3);
  office.ResortingByContribution();
  // Contribution sorts downwards, so 50 stands before 5.
  EXPECT_EQ(*office.GuildMeberList[0]->playerId, "high");
  office.UpdateKickoutGuildList("low");
  // Kicking a member out lowers the count as well as shortening the list, from 3 to 2.
  EXPECT_EQ(office.CurrentGuildCount(), 2);
}

TEST_F(GuildTest, JoinWindowRecommendationsAndSearch) {
  auto guild = [](const std::string& id) {
    auto g = std::make_shared<GuildProfile>();
    g->id = id;
    return g;
  };
  CDGuildJoin& join = *CDGuildJoin::Get();
  user_->Profile->SetGuildState(1);
  user_->Profile->SetGuildID(std::string("G1"));
  // G1 is the player's own guild and comes twice; the result holds it once and keeps the order in
  // which the ids first appear.
  join.SetRecommendGuildList(std::vector<proto::Obj<GuildProfile>>{guild("G1"), guild("G2"), guild("G1"), guild("G3")});
  std::vector<std::string> ids;
  for (const auto& g : join.GetGuildList()) ids.push_back(*g->id);
  EXPECT_EQ(ids, (std::vector<std::string>{"G1", "G2", "G3"}));

  struct GuildRequests : QmNoSocialRequests {
    std::vector<std::string> searched;
    void QueueSearchGuild(const std::string& text) override { searched.push_back(text); }
  };
  auto requests = std::make_shared<GuildRequests>();
  SocialRequestsSeam().Install(requests);
  std::vector<std::string>& searched = requests->searched;
  // The searched text is remembered besides being queued, because the message for an empty result
  // inserts it later.
  join._GetSearchGuild("xy");
  EXPECT_EQ(searched, (std::vector<std::string>{"xy"}));
  // Called for its effect alone: the presenter has to exist before the empty result puts up its
  // message, and presenter_ is read right after.
  Presenter();
  join.SetBySearchGuildList(std::vector<proto::Obj<GuildProfile>>{});
  EXPECT_EQ(join.GetGuildList().size(), 3u);  // the list shown before stays
  ASSERT_FALSE(presenter_->Shown().empty());
  EXPECT_EQ(presenter_->Shown().back()->Spec().textId, 7396);
  EXPECT_EQ(presenter_->Shown().back()->Spec().inserts, (std::vector<std::string>{"xy"}));
  join.SetBySearchGuildList(std::vector<proto::Obj<GuildProfile>>{guild("G9")});
  EXPECT_EQ(join.GetGuildList().size(), 1u);
}

TEST_F(GuildTest, BoardsRewardsRankingAndLevels) {
  CDGuildPositionBoard& board = *CDGuildPositionBoard::Get();
  board.SetGuildPostionInfo();
  ASSERT_EQ(board.GuildPositionBoard.size(), 2u);
  EXPECT_EQ(board.GuildPositionBoard[1].UserDPoint(), 50);
  ASSERT_EQ(board.MasterPositionBoard.size(), 1u);
  EXPECT_EQ(board.MasterPositionBoard[0].UserDPoint(), 1);  // a leader row names its guild level

  CDGuildAttendResult& attend = *CDGuildAttendResult::Get();
  attend.SetAttendReward(2);
  EXPECT_EQ(attend.RewardID(), 701);
  EXPECT_EQ(attend.RewardCount(), 3);
  // No reward row has id 77, so the reward shown before stays.
  attend.SetAttendReward(77);
  EXPECT_EQ(attend.RewardID(), 701);
  // Each received id is shown, whichever it is.
  attend.SetAttendRewards({1});
  EXPECT_EQ(attend.RewardID(), 700);
  attend.SetAttendRewards({2, 1});
  // The first id of the list becomes the reward on display, while ReceivedRewards keeps all of
  // them in the given order as item and count.
  EXPECT_EQ(attend.RewardID(), 701);
  ASSERT_EQ(attend.ReceivedRewards.size(), 2u);
  EXPECT_EQ(attend.ReceivedRewards[1], (std::pair<int32_t, int32_t>{700, 2}));
  CDGuildAttentionReward::Get()->SetAttentionReward();
  EXPECT_EQ(CDGuildAttentionReward::Get()->AttentionReward.size(), 2u);

  GetGuildMembersRes res;
  auto a = Member("a", true);
  a->todayGuildContribution = 10;
  auto b = Member("b", true);
  b->todayGuildContribution = 30;
  auto master = Member("m", false, 1);
  // Neither the player nor the leader comes first in the input, so their places in the result are
  // the work of the sort.
  res.guildMemberList = std::vector<proto::Obj<GuildMember>>{a, master, Member("me", true), b};
  CDGuildDonationPopup& ranking = *CDGuildDonationPopup::Get();
  ranking.SetGuildDonationData(&res);
  std::vector<std::string> order;
  for (const auto& e : ranking.OrvikGuildInfo) order.push_back(e.PlayerID);
  // The player leads, then the leader, although both have contributed nothing; the others follow
  // by today's contribution, 30 before 10.
  EXPECT_EQ(order, (std::vector<std::string>{"me", "m", "b", "a"}));
  EXPECT_EQ(ranking.OrvikGuildInfo[1].GuildUserLevel, 0);
  // Without a profile the nickname is empty, so the sentence begins with the blank that follows
  // the placeholder.
  EXPECT_EQ(ranking.OrvikGuildInfo[1].LabelSentence, " got 0Pt");
  EXPECT_EQ(ranking.OrvikGuildInfo[2].LabelSentence, "b-nick got 30Pt");
  // A nickname cannot bring its own colours into the label.
  CDGuildDonationPopupInfo forged(*Member("[FF0000]x", true));
  EXPECT_EQ(forged.LabelSentence.find("[FF0000]"), std::string::npos);

  CDGuildLevelPopup::Get()->SetLevelTableData();
  // The second call is deliberate: the list has to be rebuilt, not appended to, so four rows are
  // expected and not eight.
  CDGuildLevelPopup::Get()->SetLevelTableData();
  ASSERT_EQ(CDGuildLevelPopup::Get()->BenfitsGuildInfo.size(), 4u);
  EXPECT_EQ(CDGuildLevelPopup::Get()->BenfitsGuildInfo[3].LevelBenefits, "b4");
}

}  // namespace
}  // namespace player_test

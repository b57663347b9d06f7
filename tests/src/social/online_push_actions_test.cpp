// The platform's online notifications by kind: the counters of the guest book, the timeline and
// the main menu's badges; being blocked, unblocked, followed and unfollowed; the guild's answers;
// a post that could not be stored; a food of the home eaten up.

#include <memory>
#include <string>
#include <vector>

#include "../framework_fixture.h"
#include "context/client_data.h"
#include "context/home/cd_field.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "context/menu/cd_main_menu.h"
#include "context/profile/cd_profile.h"
#include "context/social/cd_friend.h"
#include "context/social/cd_guest_book.h"
#include "context/timeline/cd_timeline.h"
#include "context/user/cd_user.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/push_data.h"
#include "gamedata/tables/ui_string.h"
#include "network/messages/social_records.h"
#include "network/qm_net_orvik_msg_post.h"
#include "network/qm_online_push.h"
#include "platform/ov_json.h"
#include "runtime/engine/routine.h"
#include "social/qm_online_push_actions.h"
#include "ui_base/framework/common/qm_ui_message_box.h"

namespace framework_test {
namespace {

// A post box that remembers only the new-post mark. It reports itself as not empty whatever
// happens, and closing it has no effect.
struct PostFlags final : IQmPostBoxState {
  bool isNew = false;
  bool IsNewPost() override { return isNew; }
  bool IsEmpty() override { return false; }
  void SetNewPostState(bool value) override { isNew = value; }
  void SetPostBoxStateClose(bool) override {}
};

class OnlinePushActionsTest : public FrameworkTest {
 protected:
  // Sets up in the order the notices need: the text tables, the client data made current, the post
  // box, the push handlers, and last a routine that keeps the request queue busy.
  OnlinePushActionsTest() {
    std::string kinds;
    // Gives every kind from 5 to 31 a row marked online with the same text. The {0} is where the
    // food's name goes, so item 70 turns it into "Your pie is all eaten."
    for (int kind = 5; kind <= 31; ++kind)
      kinds += (kinds.empty() ? "" : ", ") + std::string("(") + std::to_string(kind) + ", 1, 'Your {0} is all eaten.')";
    gamedata_test::UseTextImage(
        {DBC_CreateTableSql(DBC_PushData::TableInfo()), DBC_CreateTableSql(DBC_MessageBox::TableInfo()),
         DBC_CreateTableSql(DBC_UIString::TableInfo()), DBC_CreateTableSql(DBC_ItemData::TableInfo()),
         "INSERT INTO PushData (Value, Online, PushDesc_Jpn) VALUES " + kinds + ";"
         "INSERT INTO MessageBox (String_ID, MessageBoxKind, IgnoreBackButton, IsTestData, Name_Kor, Name_Eng,"
         " Name_Jpn, TextOkYes_Jpn, TextNo_Jpn, TextCancel_Jpn) VALUES"
         " (7054, 1, 0, 0, 'k', 'e', 'The post could not be kept.', '', '', '');"
         "INSERT INTO UIString (String_ID, Name_Jpn) VALUES (2091, 'Welcome to the guild'), (2092, 'The guild said no');"
         "INSERT INTO ItemData (ItemId, Name_Jpn, Eatable, EatableCnt) VALUES (70, 'pie', 1, 2);"});
    data_ = std::make_shared<ClientData>();
    data_->Init();
    ClientData::SetCurrent(data_);
    PostBoxStateSeam().Install(post_);
    QmInstallOnlinePushActions();
    // The request queue is held, so that what the notices ask stays listed.
    EXPECT_NE(Mgr(), nullptr);
    // While this routine waits, later requests stay in the queue, where QueuedRequestCount can
    // find them by name. The step after it lets the routine start before a test pushes anything.
    QmTask::Get()->Request(QmNamedRoutine{"Test.Hold", HoldUntil(release_)}, false, {}, 100, 0);
    h.Step();
  }
  ~OnlinePushActionsTest() override {
    *release_ = true;
    QmUIGlobalCommon::Reset();
    ClientData::SetCurrent(nullptr);
  }
  // Wraps the data as {"pushDataId": 19, "pushData": {...}}. The text is pasted in without quotes,
  // so it has to be a JSON object itself; the default is an empty one.
  static void Push(int kind, const std::string& data = "{}") {
    QmOnlinePush::RecvBody("", OVJson::JsonToDictionary(R"({"pushDataId": )" + std::to_string(kind) +
                                                        R"(, "pushData": )" + data + "}"));
  }
  // The texts of the message boxes now open, in the order the common UI lists them. An empty
  // result means no box was shown.
  std::vector<std::string> Boxes() {
    std::vector<std::string> out;
    for (QmUIMessageBox* box : Common()->GetMsgBox()) out.push_back(box->MessageText());
    return out;
  }
  CDProfile& Profile() { return *ClientData::MyUser()->Profile; }

  // The flag is taken by value, so the routine's frame holds its own share of it and can still
  // read it if it outlives the fixture's member.
  static rt::Routine HoldUntil(std::shared_ptr<bool> release) {
    while (!*release) {
      // Gives up the rest of the frame, so the flag is looked at again once in each frame until
      // the destructor sets it.
      rt::NextFrame frame;
      co_await frame;
    }
  }

  std::shared_ptr<bool> release_ = std::make_shared<bool>(false);
  std::shared_ptr<ClientData> data_;
  std::shared_ptr<PostFlags> post_ = std::make_shared<PostFlags>();
};

TEST_F(OnlinePushActionsTest, EachNoticeCountsWhereItIsShown) {
  // Eight counters compared in one go, so each case also proves that the counters it does not name
  // stayed at 0.
  struct Counts {
    int gbUnread, gbNotice, gbUnreadSum, guildBoard, tlNew, tlNotice, menuTimeline, menuSocial;
    bool operator==(const Counts&) const = default;
  };
  auto read = [] {
    CDGuestBook& b = *CDGuestBook::Get();
    CDTimeline& t = *CDTimeline::Get();
    CDMainMenu& m = *CDMainMenu::Get();
    // The values must stand in the order of the fields above. All are ints, so two swapped calls
    // would compile and only the results would be wrong.
    return Counts{b.UnreadArticleCount(), b.NoticeCount(),     b.UnreadCount(),         b.GuildUnreadCount(),
                  t.NewArticleCount(),    t.NoticeCount(),     m.TimelineAlarmCount(), m.SocialAlarmCount()};
  };
  struct Case {
    int kind;
    Counts after;
  };
  // Kind 8 is one unread guest book article: unread 1, notices 0, sum 1, and the social badge 1.
  // Kind 14 is a timeline notice and raises both menu badges, while kind 13, a new article, raises
  // only the timeline badge. Kind 31 counts on the guild board without a badge, and kind 9 counts
  // nowhere.
  const Case cases[] = {
      {8, {1, 0, 1, 0, 0, 0, 0, 1}},  {10, {0, 1, 1, 0, 0, 0, 0, 1}}, {12, {0, 1, 1, 0, 0, 0, 0, 1}},
      {13, {0, 0, 0, 0, 1, 0, 1, 0}}, {14, {0, 0, 0, 0, 0, 1, 1, 1}}, {15, {0, 0, 0, 0, 0, 1, 1, 1}},
      {16, {0, 0, 0, 0, 0, 1, 1, 1}}, {31, {0, 0, 0, 1, 0, 0, 0, 0}}, {24, {0, 1, 1, 0, 0, 0, 0, 1}},
      {25, {0, 1, 1, 0, 0, 0, 0, 1}}, {26, {0, 1, 1, 0, 0, 0, 0, 1}}, {27, {0, 1, 1, 0, 0, 0, 0, 1}},
      {29, {0, 1, 1, 0, 0, 0, 0, 1}}, {30, {0, 1, 1, 0, 0, 0, 0, 1}}, {9, {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // The counters are shared and would add up from case to case. Kind 31 leaves the guild board
    // at 1 and the next case expects 0, so that count has to go back as well.
    CDGuestBook::Get()->OnTimelineInfo(0, 0, 0);
    CDTimeline::Get()->OnTimelineInfo(0, 0);
    CDMainMenu::Get()->SetTimelineAlarmCount(0);
    CDMainMenu::Get()->SetSocialAlarmCount(0);
    Push(c.kind);
    EXPECT_TRUE(read() == c.after);
  }
}

TEST_F(OnlinePushActionsTest, TheGuildsAnswersSetThePlayersStandingAndMarks) {
  // The pushes build on one another, as the profile is not reset between them. Each of the first
  // three overwrites the guild state: 3, then 2, then 4.
  Push(24);
  EXPECT_EQ(Profile().GuildState(), 3);
  Push(25);
  EXPECT_EQ(Profile().GuildState(), 2);
  Push(26);
  EXPECT_EQ(Profile().GuildState(), 4);
  EXPECT_FALSE(Profile().IsChangeMaster());
  Push(29);
  EXPECT_TRUE(Profile().IsChangeMaster());
  EXPECT_TRUE(Profile().IsGuildOfficMark());
  // Checked before kind 30 arrives, to show that the change of master does not raise the mark for
  // member requests as well.
  EXPECT_FALSE(Profile().IsMemberRequest());
  Push(30);
  EXPECT_TRUE(Profile().IsMemberRequest());
}

TEST_F(OnlinePushActionsTest, BeingBlockedOrFollowedChangesTheFriendsAndAsksTheServerOnce) {
  auto brief = std::make_shared<UserBriefProfile>();
  brief->playerId = std::string("p7");
  // The player follows p7 without being followed back; the later notices move this entry to FRIEND
  // and back again.
  auto entry = std::make_shared<OrvikFriendInfo>(brief, false, OrvikSocialEntity::RelationType::FOLLOW, false);
  // The social info comes from the entry's constructor and is read through this pointer below, so
  // the test stops here if it is missing.
  ASSERT_TRUE(entry->socialInfo);
  CDFriend& friends = *CDFriend::Get();
  friends.OrvikFriends.push_back(entry);
  std::vector<std::string> told;
  // Declared after the list it writes to, so it is destroyed first and cannot write into a list
  // that is gone.
  rt::ScopedConnection heard = friends.OnBlockedByPush().Connect([&](const std::string& id) { told.push_back(id); });

  Push(19, R"({"byPlayerId": "p9"})");
  // The same notice twice: the listeners are told both times, but the report to the server carries
  // the player's id in its name and is queued once while the first one waits.
  Push(19, R"({"byPlayerId": "p9"})");
  EXPECT_TRUE(friends.IsBlockerOrvikFriend("p9"));
  EXPECT_EQ(told, (std::vector<std::string>{"p9", "p9"})) << "the shown windows hear each notice";
  EXPECT_EQ(QueuedRequestCount("QmRequest._BlockedFriendByPushp9"), 1u) << "one report while it waits";
  Push(20, R"({"byPlayerId": "p9"})");
  EXPECT_FALSE(friends.IsBlockerOrvikFriend("p9"));
  EXPECT_EQ(QueuedRequestCount("QmRequest._UnBlockedFriendByPushp9"), 1u);

  // Being followed by someone the player already follows makes the two friends; the unfollow after
  // it takes the entry back to FOLLOW.
  Push(21, R"({"byPlayerId": "p7"})");
  EXPECT_EQ(entry->socialInfo->relationType, OrvikSocialEntity::RelationType::FRIEND);
  Push(22, R"({"byPlayerId": "p7"})");
  EXPECT_EQ(entry->socialInfo->relationType, OrvikSocialEntity::RelationType::FOLLOW);
  // Both relation changes ask for the same refresh, whose name holds no player id, so one waiting
  // request serves the two.
  EXPECT_EQ(QueuedRequestCount("QmRequest._RefreshRelation"), 1u);
  Push(19, "{}");
  EXPECT_EQ(told.size(), 2u) << "a notice without its player changes nothing";
}

TEST_F(OnlinePushActionsTest, APostMarksTheBoxAndOneThatCouldNotBeKeptSaysSo) {
  Push(7, R"({"mailboxSendingType": "1"})");
  h.Step(2);
  EXPECT_TRUE(post_->isNew);
  EXPECT_TRUE(Boxes().empty());
  // Cleared by hand, so that the mark seen after the second notice must come from that notice.
  post_->isNew = false;
  // This sending type marks the box like the first one, but also opens message 7054, whose text is
  // in the fixture's table.
  Push(7, R"({"mailboxSendingType": "4"})");
  h.Step(2);
  EXPECT_TRUE(post_->isNew);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"The post could not be kept."});
}

TEST_F(OnlinePushActionsTest, AFoodOfTheHomeTakesItsEaterAndEatenUpTellsThePlayer) {
  auto field = std::make_shared<CDField>();
  // The pie stands in slot 11, but the notices name it by its unique key 901. Its item id 70 leads
  // to the name 'pie' used in the message.
  auto pie = std::make_shared<CDFieldObject>(11);
  pie->Item_ID = 70;
  pie->FieldObject_UniqueKey = 901;
  pie->RemainCount = 2;
  field->FieldObjectDic.Set(11, pie);
  ClientData::MyUser()->Home->FieldDic.Set(1, field);

  // The remaining count is taken from the notice, which brings the pie from 2 to 1, and the eater
  // is added to the pie's list.
  Push(5, R"({"userFieldObjectId": 901, "eaterId": "p3", "eaterNickname": "Ren", "remainedCount": 1})");
  h.Step(2);
  EXPECT_EQ(pie->RemainCount, 1);
  ASSERT_EQ(pie->EatingUserSlotList.size(), 1u);
  EXPECT_EQ(pie->EatingUserSlotList[0].PlayerNickName, "Ren");
  EXPECT_TRUE(Boxes().empty()) << "some is left";
  Push(18, R"({"userFieldObjectId": 901, "eaterId": "p4", "eaterNickname": "Ada", "remainedCount": 0})");
  h.Step(2);
  EXPECT_EQ(pie->RemainCount, 0);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Your pie is all eaten."});
  // The count of 0 would announce an eaten food if the key were known. No object has key 555, so
  // the one box from before stays the only one.
  Push(5, R"({"userFieldObjectId": 555, "eaterId": "p5", "remainedCount": 0})");
  h.Step(2);
  EXPECT_EQ(Boxes().size(), 1u) << "not a food of this home";
}

}  // namespace
}  // namespace framework_test

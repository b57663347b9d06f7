// The chat line, guest-book entry and guild board rows in real lists: fills from their records,
// reuse, foreign records, who is shown as a guest-book writer, and the guild taps.

#include <gtest/gtest.h>

#include <cmath>

#include "context/social/cd_friend.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui/slots/social/qm_ui_layout_chat_slot.h"
#include "ui/slots/social/qm_ui_layout_guest_book_slot.h"
#include "ui/slots/social/qm_ui_layout_guild_timeline_article_slot.h"
#include "ui/slots/social/qm_ui_layout_guild_timeline_comment_slot.h"
#include "src/label_captions.h"
#include "src/ui/slots/social/social_rows_fixture.h"

namespace social_rows_test {
namespace {

// Looks in the current request group for a request by name, which shows that a tap got as far as
// asking the server. A missing task object or group reads as "not queued", so a positive check
// also proves that the group exists. The name says nothing about whose data was asked for.
bool Queued(const char* name) {
  QmTaskGroup* group = QmTask::Get() ? QmTask::Get()->RequestTaskGroup() : nullptr;
  return group && group->IsHaveSameRequestName(name);
}
std::string Text(const rt::ui::UILabel* l) { return l ? l->text() : "<none>"; }
// Reads the object's own active flag, not that of its parents, so an object under a hidden group
// can still count as on. Null counts as off, so an EXPECT_FALSE on it also passes when the row has
// no such object.
bool On(const rt::GameObject* o) { return o && o->ActiveSelf(); }
bool On(const rt::Component* c) { return c && c->GetGameObject()->ActiveSelf(); }

// A record that belongs to no row type. Handing it to a list under a real row's type makes that
// row face data it cannot read.
struct OtherRecord : QmUILayoutItem::DrawData {};

// ---- Chat lines

class ChatSlotTest : public SocialRowsTest {
 protected:
  // MakeList returns the inactive template row, which is ignored here: the tests must work on the
  // copies the list makes, and they get those from Rows after a Fill.
  ChatSlotTest() { MakeList<QmUILayoutChatSlot>("ChatSlot.template"); }
  // Refills the list with one line and returns the row drawn for it. A null info is allowed and
  // gives a record without a line. The pointer belongs to the list, so fetch it again after each
  // refill.
  QmUILayoutChatSlot* Line(std::shared_ptr<ChatInfo> info) {
    Fill<QmUILayoutChatSlot>(std::vector<std::shared_ptr<QmUILayoutChatSlot::ChatSlotData>>{
        std::make_shared<QmUILayoutChatSlot::ChatSlotData>(std::move(info))});
    return Rows<QmUILayoutChatSlot>().front();
  }
};

TEST_F(ChatSlotTest, OnlyAnotherPlayersMessageOrEmotionOpensTheirProfile) {
  struct Case {
    const char* sender;
    SendMessageType kind;
    bool opens;
  };
  // The cases separate the two conditions. "you" with a Notice fails on the kind, "me" with a
  // Message fails on the sender, because "me" is the own player's id from the fixture, and "you"
  // with an Emotion meets both. The opening case comes last, so its request cannot be what the two
  // refusals before it see.
  for (const Case& c : {Case{"you", SendMessageType::Notice, false}, Case{"me", SendMessageType::Message, false},
                        Case{"you", SendMessageType::Emotion, true}}) {
    SCOPED_TRACE(std::string(c.sender) + ":" + std::to_string(static_cast<int>(c.kind)));
    QmTask::Get()->RequestTaskGroup();
    auto info = std::make_shared<ChatInfo>();
    info->senderId = c.sender;
    info->MsgType = c.kind;
    // A chat line carries its own colour markup, and the label must get it unchanged. Guest-book
    // bodies differ: their opening brackets are escaped.
    info->message = "[C7FF2B]You:[-] hi";
    QmUILayoutChatSlot* row = Line(info);
    EXPECT_EQ(Text(row->labelChat.Get()), "[C7FF2B]You:[-] hi");
    row->OnClick();
    EXPECT_EQ(Queued("_GetUserProfile"), c.opens);
  }
}

TEST_F(ChatSlotTest, ARecordWithoutALineOrOfAnotherKindLeavesTheLabel) {
  QmUILayoutChatSlot* row = Line(std::make_shared<ChatInfo>(ChatInfo{"1", "you", "first", "You", "", SendMessageType::Message}));
  EXPECT_EQ(Text(row->labelChat.Get()), "first");
  // The record exists but its ChatInfo is null. The label still reads "first" because the pooled
  // row comes back and the fill leaves its text alone.
  row = Line(nullptr);
  EXPECT_EQ(Text(row->labelChat.Get()), "first");
  Fill<QmUILayoutChatSlot>(std::vector<std::shared_ptr<QmUILayoutItem::DrawData>>{std::make_shared<OtherRecord>()});
  row = Rows<QmUILayoutChatSlot>().front();
  // The row last showed a message from "you", whose profile a click would open. No request may
  // follow here, so the click must not work from that earlier line.
  row->OnClick();
  EXPECT_FALSE(Queued("_GetUserProfile"));
}

// ---- Guest book

const char* kNpcs = R"(
INSERT INTO NpcData (NpcId, NpcIcon, AtlasType, NpcName_Kor, NpcName_Eng, NpcName_Jpn) VALUES (12, 'coin', 1, 'Baker', 'Baker', 'Baker');
)";

class GuestBookSlotTest : public SocialRowsTest {
 protected:
  using Slot = QmUILayoutGuestBookSlot;
  // The tables open before a row is filled, since an entry by an NPC looks its writer up in
  // NpcData. A failed ASSERT inside OpenTables leaves only that function, so the list is still
  // built, but gtest then skips the test body.
  GuestBookSlotTest() {
    OpenTables(kNpcs);
    MakeList<Slot>("GuestBookSlot.template");
  }
  // The entry as the server holds it. The two stamps differ on purpose: regTime is 2 hours old and
  // modTime 3 hours, so a row taking the later one reads "2h ago" and a row taking modTime would
  // read "3h ago".
  static std::shared_ptr<GuestBook> Entry(const std::string& guest, const std::string& host) {
    auto g = std::make_shared<GuestBook>();
    g->guestBookId = "g1";
    g->guestId = guest;
    g->hostId = host;
    g->nickname = "Server Name";
    g->level = 9;
    g->regTime = kNowMs - 2 * 3600 * 1000;
    g->modTime = kNowMs - 3 * 3600 * 1000;
    return g;
  }
  // The entry's body carries an id, a name and a level of its own beside the text. Tests give it
  // values unlike those of Entry, so a row that reads the writer from the wrong place shows it.
  static GuestBookJson Body(const std::string& userId, const std::string& nick, int level, const std::string& text) {
    GuestBookJson b;
    b.userId = userId;
    b.nickName = nick;
    b.level = level;
    b.content = text;
    return b;
  }
  // Without a reply argument the entry has no reply body. The handlers from Book() read
  // myGuestBook and activityShown when they are called, so a test sets those flags before Show if
  // the fill is to depend on them.
  Slot* Show(std::shared_ptr<GuestBook> g, std::optional<GuestBookJson> body, std::optional<GuestBookJson> reply = {}) {
    Fill<Slot>(std::vector<std::shared_ptr<Slot::GuestBookSlotData>>{
        std::make_shared<Slot::GuestBookSlotData>(std::move(g), false, false, std::move(body), std::move(reply), list,
                                                  timeline->Book())});
    return Rows<Slot>().front();
  }
};

TEST_F(GuestBookSlotTest, TheWriterIsTheServersGuestNotTheNameTheBodyClaims) {
  Slot* row = Show(Entry("you", "me"), Body("admin", "Admin [ff0000]", 99, "hi [b]x"));
  EXPECT_EQ(Text(row->Label_UserName_Top.Get()), "Server Name");
  EXPECT_EQ(Text(row->Label_Level_Top.Get()), "9") << "the body's level is no claim either";
  // An opening bracket becomes "[[]", which the label prints as a plain bracket. "[b]" therefore
  // turns into "[[]b]" and the player's text cannot start markup.
  EXPECT_EQ(Text(row->Label_Contents_Top.Get()), "hi [[]b]x");
  EXPECT_EQ(Text(row->Label_Time_Top.Get()), "2h ago") << "the later of the two stamps";
  row->ShowProfile();
  EXPECT_TRUE(Queued("_GetUserProfile")) << "the profile asked for is the server's guest";
  // The queued request shows that a profile was asked for but not whose, so the writer's id is
  // checked on the function that picks it.
  const auto writer = Slot::EntryWriter(*Entry("you", "me"), Body("admin", "Admin", 99, ""));
  EXPECT_EQ(writer.id, "you");
}

TEST_F(GuestBookSlotTest, NpcEntriesComeFromTheServerIdAndHideTheSettingButton) {
  struct Case {
    const char* guest;
    bool npc;
    int32_t npcId;
  };
  // Only the exact prefix "npc." at the start makes an NPC, and the number after it is the id:
  // "npc.12" gives 12. "npcfake" lacks the dot and "xnpc.12" has the prefix in the wrong place, so
  // both stay players with npcId 0.
  for (const Case& c : {Case{"npc.12", true, 12}, Case{"npcfake", false, 0}, Case{"xnpc.12", false, 0}}) {
    SCOPED_TRACE(c.guest);
    // No body is passed, so the answer rests on the server's guestId alone.
    const auto w = Slot::EntryWriter(*Entry(c.guest, "me"), std::nullopt);
    EXPECT_EQ(w.npc, c.npc);
    EXPECT_EQ(w.npcId, c.npcId);
    Slot* row = Show(Entry(c.guest, "me"), Body(c.guest, "x", 1, "t"));
    EXPECT_EQ(On(row->Btn_Setting_Top.Get()), !c.npc);
  }
}

TEST_F(GuestBookSlotTest, RepliesColourAndButtonsFollowTheEntryAndAReusedRowForgetsThem) {
  // A reply is possible only in the own book. With the flag on, the hidden reply button checked
  // below must come from the entry itself and not from whose book it is.
  timeline->myGuestBook = true;
  auto secret = Entry("you", "me");
  secret->type = GuestBook::Type::PRIVATE;
  secret->comment = "thanks";
  secret->commentTime = kNowMs - 30 * 1000;
  // The reply body names "someone" called "Forged", while the entry's hostId is "me". The lower
  // half must take its name from the host, which gives the own nickname "Me".
  Slot* row = Show(secret, Body("you", "x", 1, "psst"), Body("someone", "Forged", 50, "thanks"));
  EXPECT_TRUE(On(row->Icon_Secret_Top.Get()));
  EXPECT_TRUE(On(row->Icon_Secret_Bottom.Get()));
  EXPECT_EQ(row->BG_Top->color(), timeline->SecretColor());
  EXPECT_EQ(row->BG_Bottom->color(), timeline->SecretColor());
  EXPECT_EQ(Text(row->Label_UserName_Bottom.Get()), "Me") << "the host is the own player, whatever the reply says";
  EXPECT_FALSE(On(row->Btn_Reply_Top.Get()));
  EXPECT_TRUE(On(row->Widget_Text_Bottom.Get()));
  Slot* again = Show(Entry("you", "me"), Body("you", "x", 1, "hello"));
  // The checks that follow are about leftovers, so they mean something only if the pool returned
  // the very row that showed the secret entry. With a fresh row they would pass without testing
  // anything.
  ASSERT_EQ(again, row);
  EXPECT_EQ(row->BG_Top->color(), timeline->NormalColor());
  EXPECT_FALSE(On(row->Icon_Secret_Top.Get()));
  EXPECT_FALSE(On(row->Widget_Text_Bottom.Get()));
  EXPECT_TRUE(On(row->Btn_Reply_Top.Get())) << "the own book offers a reply";
  // A notice offers no reply even in the own book, where the normal entry just before it did.
  auto notice = Entry("you", "me");
  notice->type = GuestBook::Type::NOTICE;
  EXPECT_FALSE(On(Show(notice, Body("you", "x", 1, "n"))->Btn_Reply_Top.Get()));
  // The entry is again a normal one without a reply, so the book's owner is the one thing that now
  // hides the button.
  timeline->myGuestBook = false;
  EXPECT_FALSE(On(Show(Entry("you", "me"), Body("you", "x", 1, "n"))->Btn_Reply_Top.Get()));
}

TEST_F(GuestBookSlotTest, SettingMenusOfferByOwnershipAndWhereTheyOpen) {
  struct Case {
    const char* name;
    bool myBook, fromActivity;
    const char* guest;
    bool report, remove, edit;
  };
  // The expected flags follow simple rules. Edit needs the own entry, and remove needs the own
  // book or the own entry. Report needs someone else's entry and is not offered from the activity
  // window. In the own book, an entry by "you" thus gives report and remove but no edit.
  const Case cases[] = {
      {"activity", true, true, "you", false, true, false},
      {"own book, other's entry", true, false, "you", true, true, false},
      {"own book, own entry", true, false, "me", false, true, true},
      {"friend's book, other's entry", false, false, "you", true, false, false},
      {"friend's book, own entry", false, false, "me", false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    timeline->myGuestBook = c.myBook;
    timeline->activityShown = c.fromActivity;
    // The recorder keeps what earlier cases asked for. Without this, the size check would fail
    // from the second case on and index 0 would still be the first case's menu.
    timeline->settings.clear();
    // The host is "me" even in the friend's-book cases, so the menu must go by the window's
    // isMyBook handler and not by the entry's hostId.
    Slot* row = Show(Entry(c.guest, "me"), Body(c.guest, "x", 1, "t"));
    row->OnClick_Setting();
    ASSERT_EQ(timeline->settings.size(), 1u);
    EXPECT_EQ(timeline->settings[0].report, c.report);
    EXPECT_EQ(timeline->settings[0].remove, c.remove);
    EXPECT_EQ(timeline->settings[0].edit, c.edit);
    EXPECT_EQ(timeline->settings[0].type, GuestBookSettingType::Normal);
  }
}

// ---- Guild board

// What a guild window hands its article rows, recording what they reach.
struct RecordingGuild {
  // Holds the calls in the order they came, as a verb and the id it was for, so one comparison
  // checks which handlers ran, their order and that nothing else ran.
  std::vector<std::string> calls;
  // Each call makes a new handler set, and all of them write to this recorder. The lambdas hold a
  // plain pointer to it, so they may run only while the recorder lives.
  std::shared_ptr<const QmUILayoutGuildTimeLineArticleSlot::Owner> Owner() {
    auto owner = std::make_shared<QmUILayoutGuildTimeLineArticleSlot::Owner>();
    owner->dropAuthor = [this](const std::string& id) { calls.push_back("Block:" + id); };
    owner->mirrorLove = [this](const GuildBoard& b) {
      calls.push_back("MainLove:" + b.guildBoardId.value_or("") + ":" + std::to_string(b.loveCount));
    };
    owner->openPost = [this](const std::shared_ptr<GuildBoard>& b) { calls.push_back("OpenPost:" + b->guildBoardId.value_or("")); };
    owner->openSetting = [this](const std::shared_ptr<GuildBoard>& b, eQmWindowType) {
      calls.push_back("Setting:" + b->guildBoardId.value_or(""));
    };
    return owner;
  }
};

class GuildRowsTest : public SocialRowsTest {
 protected:
  // The post starts with two loves and none from the own player. The first like therefore gives 3
  // and the next one takes it back to 2, which the article test relies on.
  static std::shared_ptr<GuildBoard> Post() {
    auto b = std::make_shared<GuildBoard>();
    b->guildBoardId = "gb7";
    b->authorId = "you";
    b->nickname = "You";
    b->content = "meet at 9";
    b->loveCount = 2;
    b->commentCount = 1;
    b->regTime = kNowMs - 5 * 60 * 1000;
    return b;
  }
  std::shared_ptr<RecordingGuild> guild = std::make_shared<RecordingGuild>();
};

TEST_F(GuildRowsTest, APostShowsItsTextAndButtonsAndItsTapsFollowTheGuildWindows) {
  using Slot = QmUILayoutGuildTimeLineArticleSlot;
  MakeList<Slot>("GuildTimeLineArticleSlot.template");
  auto post = Post();
  Fill<Slot>(std::vector<std::shared_ptr<Slot::ArticleSlotData>>{
      std::make_shared<Slot::ArticleSlotData>(post, list, eQmWindowType::Guild_Timeline_Main, guild->Owner())});
  Slot* row = Rows<Slot>().front();
  EXPECT_EQ(Text(row->ShareText.Get()), "meet at 9");
  EXPECT_EQ(Text(row->WriteDate.Get()), "5m ago");
  EXPECT_TRUE(On(row->CommentObj.Get()));
  EXPECT_TRUE(On(row->LoveToggle.Get()));
  EXPECT_FALSE(On(row->npcIcon.Get()));
  // In the board main window: the post opens, a love is not mirrored into the list it is in.
  row->OnClickPostOpen();
  // In the board's main window the comment button opens the post, just as a tap on the post does,
  // which is why "OpenPost:gb7" is expected twice below.
  row->OnClickCommentAdd();
  row->OnClickLike();
  row->OnCkickSetting();
  EXPECT_EQ(post->loveCount, 3);
  EXPECT_TRUE(Queued("_Guild_Timeline_PreferArticle"));
  // The like in between changed the count and queued its request but left no "MainLove" entry
  // here: the list already shows this same post object.
  EXPECT_EQ(guild->calls, (std::vector<std::string>{"OpenPost:gb7", "OpenPost:gb7", "Setting:gb7"}));
  // In the guild article window: the comment button does not reopen it, a love is mirrored.
  guild->calls.clear();
  Fill<Slot>(std::vector<std::shared_ptr<Slot::ArticleSlotData>>{
      std::make_shared<Slot::ArticleSlotData>(post, list, eQmWindowType::Guild_Timeline_Post, guild->Owner())});
  row = Rows<Slot>().front();
  // These two buttons lead to the window the row is already in, so neither may call openPost.
  row->OnClickCommentAdd();
  row->OnClickPostOpen();
  // The post still carries the love from the first part, so this like takes it back: 3 becomes 2,
  // and the mirror call reports the new count, "MainLove:gb7:2".
  row->OnClickLike();
  EXPECT_EQ(guild->calls, (std::vector<std::string>{"MainLove:gb7:2"}));

  // A blocking author: the box, and the window's board drops their posts.
  guild->calls.clear();
  // The block list sits in a shared object and is read at the time of the tap, so the row needs no
  // refill. It is emptied again below before the next part uses the same author.
  CDFriend::Get()->BlockerOrvikPlayerIds = {"you"};
  row->OnClickLike();
  EXPECT_EQ(guild->calls, (std::vector<std::string>{"Block:you"}));
  EXPECT_EQ(post->loveCount, 2) << "no love for a blocking author";

  // A row no window gave its handlers reaches nothing.
  guild->calls.clear();
  CDFriend::Get()->BlockerOrvikPlayerIds.clear();
  // The last argument is left out, so the record has no handlers. The row has to check for them
  // before each call, also when it is the pooled row that had them a moment ago.
  Fill<Slot>(std::vector<std::shared_ptr<Slot::ArticleSlotData>>{
      std::make_shared<Slot::ArticleSlotData>(post, list, eQmWindowType::Guild_Timeline_Main)});
  row = Rows<Slot>().front();
  row->OnClickPostOpen();
  row->OnCkickSetting();
  EXPECT_TRUE(guild->calls.empty());
}

TEST_F(GuildRowsTest, LovingACommentSendsNothingAndLeavesThePostAlone) {
  using Slot = QmUILayoutGuildTimelineCommentSlot;
  MakeList<Slot>("GuildTimelineCommentSlot.template");
  auto comment = std::make_shared<Comment>();
  comment->articleId = "gb7";
  comment->commentNo = 3;
  comment->playerId = "you";
  comment->nickname = "You";
  comment->content = "ok [ff0000]";
  comment->loveCount = 4;
  Fill<Slot>(std::vector<std::shared_ptr<Slot::CommentSlotData>>{std::make_shared<Slot::CommentSlotData>(comment, list)});
  Slot* row = Rows<Slot>().front();
  EXPECT_EQ(Text(row->Content.Get()), "ok [[]ff0000]");
  EXPECT_EQ(Text(row->LikeCount.Get()), "4");
  EXPECT_FALSE(On(row->ToggleLike.Get())) << "no love is offered for a guild comment";
  // Sends the click by its message name, the way a template's button reaches the row. The toggle
  // is hidden, so this checks that even an arriving click changes no count and queues nothing.
  row->OnMessage("OnClickLike", {});
  EXPECT_FALSE(Queued("_Guild_Timeline_PreferArticle"));
  EXPECT_EQ(comment->loveCount, 4);
  EXPECT_TRUE(guild->calls.empty());
}

TEST_F(GuildRowsTest, ACommentsSettingButtonOpensTheMenuItsArticleWindowGave) {
  using Slot = QmUILayoutGuildTimelineCommentSlot;
  MakeList<Slot>("GuildTimelineCommentSlot.template");
  auto comment = std::make_shared<Comment>();
  comment->commentNo = 3;
  // The handler captures this vector by reference, so the row may be clicked only while the test
  // body runs.
  std::vector<int32_t> opened;
  Fill<Slot>(std::vector<std::shared_ptr<Slot::CommentSlotData>>{std::make_shared<Slot::CommentSlotData>(
      comment, list, [&opened](const std::shared_ptr<Comment>& c) { opened.push_back(c->commentNo); })});
  Rows<Slot>().front()->OnCkickSetting();
  EXPECT_EQ(opened, (std::vector<int32_t>{3}));
  // The refill gives no menu handler. A size that stays at 1 shows that the reused row did not
  // keep the handler of the previous comment.
  Fill<Slot>(std::vector<std::shared_ptr<Slot::CommentSlotData>>{std::make_shared<Slot::CommentSlotData>(comment, list)});
  Rows<Slot>().front()->OnCkickSetting();
  EXPECT_EQ(opened.size(), 1u) << "without a menu the button does nothing";
}

}  // namespace
}  // namespace social_rows_test

#include "ui/slots/social/qm_ui_layout_guest_book_notice_slot.h"

namespace social_rows_test {
namespace {

class GuestBookNoticeSlotTest : public SocialRowsTest {
 protected:
  using Slot = QmUILayoutGuestBookNoticeSlot;
  GuestBookNoticeSlotTest() {
    // Creates the tables without any rows, so the lookup for "npc.4" finds no NPC instead of
    // failing on a missing table.
    OpenTables("");
    MakeList<Slot>("GuestBookNoticeSlot.template");
  }
  // The entry says "Host" at level 30 and the body says "Someone Else" at 99, so the shown name
  // and level reveal which one the row read. The stamp is exactly 60 seconds old and reads "1m
  // ago".
  Slot* Show(const std::string& guest, GuestBook::State state) {
    auto g = std::make_shared<GuestBook>();
    g->guestId = guest;
    g->nickname = "Host";
    g->level = 30;
    g->state = state;
    g->regTime = kNowMs - 60 * 1000;
    GuestBookJson body;
    body.nickName = "Someone Else";
    body.level = 99;
    body.content = "Welcome!";
    Fill<Slot>(std::vector<std::shared_ptr<Slot::GuestBookNoticeData>>{std::make_shared<Slot::GuestBookNoticeData>(g, body, list, timeline->Book())});
    return Rows<Slot>().front();
  }
};

TEST_F(GuestBookNoticeSlotTest, TheNoticeShowsTheServersWriterAndADeletedOneNothing) {
  Slot* row = Show("me", GuestBook::State::NORMAL);
  EXPECT_TRUE(row->Widget_Text_Top->ActiveSelf());
  EXPECT_EQ(row->Label_UserName_Top->text(), "Host");
  EXPECT_EQ(row->Label_Level_Top->text(), "30");
  EXPECT_EQ(row->Label_Contents_Top->text(), "Welcome!");
  EXPECT_EQ(row->Label_Time_Top->text(), "1m ago");
  EXPECT_TRUE(row->Btn_Setting_Top->ActiveSelf());
  // No NPC row exists for id 4, so the setting button is hidden by the form of the guest id alone.
  EXPECT_FALSE(Show("npc.4", GuestBook::State::NORMAL)->Btn_Setting_Top->ActiveSelf());
  // The deleted notice still comes with the body "Welcome!", so the text must be hidden because of
  // its state and not because there is nothing to show.
  EXPECT_FALSE(Show("me", GuestBook::State::DELETED)->Widget_Text_Top->ActiveSelf()) << "the pooled row keeps no text";
  timeline->myGuestBook = true;
  // In the own book a notice by "you" offers report, remove and edit together. A normal entry by
  // another player in the own book offers no edit.
  Show("you", GuestBook::State::NORMAL)->OnClick_Setting();
  ASSERT_EQ(timeline->settings.size(), 1u);
  EXPECT_EQ(timeline->settings[0].type, GuestBookSettingType::Notice);
  EXPECT_TRUE(timeline->settings[0].report && timeline->settings[0].remove && timeline->settings[0].edit);
}

// ---- Captions of the social rows' numbers
// Every number of these rows says what it counts: a level reads "Lv. 7", never a bare "7", an
// invite reward "x10" for its amount and "Invites 5" for the invites it needs. The caption is a
// label on the number's line (beside it, or on the number itself so that it hides with it),
// ending just before the number begins.
TEST_F(SocialRowsTest, EveryNumberOfTheSocialRowsHasItsCaptionBeforeIt) {
  struct Case {
    const char* file;
    const char* number;
    const char* caption;
  };
  // The paths start at the template's root object, and a slash steps into a child. A new number in
  // one of these templates needs its own line here to be checked.
  const Case cases[] = {{"TimelineArticleSlot.template", "Stack/Head/UserLevel", "Lv."},
                        {"TimelineArticleSlot.template", "Stack/ShareInfo/ShareLevel", "Lv."},
                        {"TimelineCommentSlot.template", "UserLevel", "Lv."},
                        {"GuildTimeLineArticleSlot.template", "Head/UserLevel", "Lv."},
                        {"GuildTimelineCommentSlot.template", "UserLevel", "Lv."},
                        {"FriendVisitSlot.template", "Level", "Lv."},
                        {"InviteRewardSlot.template", "Count", "x"},
                        {"InviteRewardSlot.template", "Invites", "Invites"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.number);
    const auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/slots/social/" + c.file);
    ASSERT_TRUE(text);
    std::string error;
    auto compiled = rt::TemplateData::Compile(c.file, *text, nullptr, &error);
    ASSERT_TRUE(compiled) << error;
    templates.push_back(compiled);
    // The captions are part of the template, so a bare copy is enough: no list, record or table is
    // needed.
    rt::GameObject* row = compiled->Instantiate(rootObject);
    rt::GameObject* numberObject = row->FindChild(c.number);
    ASSERT_TRUE(numberObject);
    auto* number = numberObject->GetComponent<rt::ui::UILabel>();
    ASSERT_TRUE(number);
    // Gives the label a known one-digit text first, because where a number begins can depend on
    // what the label holds.
    number->SetText("7");
    EXPECT_TRUE(CaptionedBefore(number, c.caption));
  }
}

}  // namespace
}  // namespace social_rows_test

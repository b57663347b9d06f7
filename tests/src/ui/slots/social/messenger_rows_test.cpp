// The messenger controls of the friend, friend-add and guild member rows. No player is a messenger
// friend in this client, so the records here are made to answer yes: the wake-up controls by
// promotion, absence, wait and whether the friend takes messages; the wake-up button reaching the
// messenger's hook or refusing; a messenger friend's follow, invitation and wake-up offers with
// every refusal reason; and the redraws after the windows' results.

#include <gtest/gtest.h>

#include <tuple>

#include "context/social/cd_friend_add.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "network/messages/social_records.h"
#include "network/qm_server_constants.h"
#include "integration/qm_platform_mgr.h"
#include "ui/slots/social/qm_ui_layout_friend_add_slot.h"
#include "ui/slots/social/qm_ui_layout_friend_slot.h"
#include "ui/slots/social/qm_ui_layout_friend_visit_slot.h"
#include "ui/slots/social/qm_ui_layout_guild_slot.h"
#include "src/ui/slots/social/social_rows_fixture.h"

namespace social_rows_test {
namespace {

constexpr int64_t kDayMs = 24LL * 3600 * 1000;

bool Queued(const char* name) {
  QmTaskGroup* group = QmTask::Get() ? QmTask::Get()->RequestTaskGroup() : nullptr;
  return group && group->IsHaveSameRequestName(name);
}

using WakeCall = std::tuple<std::string, std::string, std::string>;

class MessengerRowsTest : public SocialRowsTest {
 protected:
  MessengerRowsTest() { QmPlatformMgr::ResetForTests(); }
  ~MessengerRowsTest() override {
    QmServerConstants::Get()->SetWAKEUP_PROMOTION(false);
    CDFriendAdd::Get()->TodayInviteCount = 0;
  }
  static void Promotion(bool on) { QmServerConstants::Get()->SetWAKEUP_PROMOTION(on); }
  static std::shared_ptr<UserBriefProfile> Brief(const char* id, const char* nick, int64_t daysAway) {
    auto b = std::make_shared<UserBriefProfile>();
    b->playerId = id;
    b->nickname = nick;
    b->level = 12;
    b->lastLoginTime = kNowMs - daysAway * kDayMs;
    return b;
  }
  // The wake-ups the platform manager took since the last look, added to `wakeUps` (the target
  // it keeps is the last one only: each tap is looked at on its own).
  std::vector<WakeCall>& WakeUps() {
    const QmPlatformMgr* mgr = QmPlatformMgr::IsInstancing() ? QmPlatformMgr::Get() : nullptr;
    if (mgr && mgr->CurrentWakeUpTarget()) {
      const QmPlatformMgr::WakeUpTarget& t = *mgr->CurrentWakeUpTarget();
      wakeUps.emplace_back(t.playerId, t.uuid, t.nickname);
      QmPlatformMgr::ResetForTests();
    }
    return wakeUps;
  }
  std::vector<WakeCall> wakeUps;
};

bool On(rt::GameObject* o) { return o && o->ActiveSelf(); }
bool On(rt::Component* c) { return c && c->GetGameObject()->ActiveSelf(); }

// One row of the wake-up table and what the four controls and today's message show.
struct WakeCase {
  const char* name;
  bool promotion, messenger;
  int64_t daysAway;  // 7 days is the server's sleeping time
  bool canWakeUp, allowMsg;
  bool visitLately, icon, button, disabled, today;
};

const WakeCase kWakeCases[] = {
    {"promotion off", false, true, 20, true, true, true, false, false, false, true},
    {"no messenger friend", true, false, 20, true, true, true, false, false, false, true},
    {"seen lately", true, true, 2, true, true, false, false, false, false, true},
    {"may be woken", true, true, 20, true, true, true, false, true, false, false},
    {"takes no messages", true, true, 20, true, false, true, false, false, true, false},
    {"woken lately", true, true, 20, false, true, false, true, false, false, true},
};

template <class Row>
void ExpectWake(Row* row, const WakeCase& c) {
  EXPECT_EQ(On(row->m_VisitLatelyWidget.Get()), c.visitLately);
  EXPECT_EQ(On(row->m_WakeUpIconWidget.Get()), c.icon);
  EXPECT_EQ(On(row->m_WakeUpButtonWidget.Get()), c.button);
  EXPECT_EQ(On(row->m_WakeUpDisableButtonWidget.Get()), c.disabled);
  EXPECT_EQ(On(static_cast<rt::Component*>(row->m_TodayMessageLabel.Get())), c.today);
}

std::shared_ptr<OrvikFriendInfo> MessengerFriend(std::shared_ptr<UserBriefProfile> b, const WakeCase& c) {
  auto f = std::make_shared<OrvikFriendInfo>(b, false, OrvikSocialEntity::RelationType{}, false);
  f->IsToLloFriend = c.messenger;
  f->IsCheckWakeUpTime = c.canWakeUp;
  f->IsAllowMsg = c.allowMsg;
  f->uuid = "u-" + *b->playerId;
  return f;
}

std::shared_ptr<OrvikGuildInfo> MessengerMember(std::shared_ptr<UserBriefProfile> b, const WakeCase& c) {
  GuildMember g;
  g.playerId = b->playerId;
  g.profile = b;
  auto m = std::make_shared<OrvikGuildInfo>(g);
  m->m_isTolloFriends = c.messenger;
  m->SetIsCheckWakeUpTime(c.canWakeUp);
  m->SetIsAllowMsg(c.allowMsg);
  m->uuid = "u-" + *b->playerId;
  return m;
}

TEST_F(MessengerRowsTest, FriendAndMemberRowsShowTheWakeUpControlsByTheirState) {
  using Friend = QmUILayoutFriendSlot;
  using Member = QmUILayoutGuildSlot;
  MakeList<Friend>("FriendSlot.template");
  AddTemplate<Member>("GuildSlot.template");
  // One pooled row of each kind goes through every case in turn, so nothing stays from before.
  for (const WakeCase& c : kWakeCases) {
    SCOPED_TRACE(c.name);
    Promotion(c.promotion);
    auto b = Brief("f1", "Fen", c.daysAway);
    sv->BeginLayoutScroll(eQmLayoutDir::Vertical, true);
    sv->BeginVertical("rows");
    sv->AddItem(&typeid(Friend), std::make_shared<Friend::FriendSlotData>(MessengerFriend(b, c)));
    sv->AddItem(&typeid(Member), std::make_shared<Member::GuildSlotData>(MessengerMember(b, c)));
    sv->EndVertical();
    sv->EndLayoutScroll();
    sv->RefreshScrollView(true, false);
    h.Step();
    ASSERT_EQ(Rows<Friend>().size(), 1u);
    ASSERT_EQ(Rows<Member>().size(), 1u);
    {
      SCOPED_TRACE("friend row");
      ExpectWake(Rows<Friend>().front(), c);
    }
    {
      SCOPED_TRACE("member row");
      ExpectWake(Rows<Member>().front(), c);
    }
  }
}

TEST_F(MessengerRowsTest, TheWakeUpButtonCallsTheHookOrRefusesAndTheRowFollowsTheResult) {
  using Friend = QmUILayoutFriendSlot;
  using Member = QmUILayoutGuildSlot;
  MakeList<Friend>("FriendSlot.template");
  AddTemplate<Member>("GuildSlot.template");
  Promotion(true);
  const WakeCase& wakeable = kWakeCases[3];
  auto friendRec = MessengerFriend(Brief("f1", "Fen", 20), wakeable);
  auto memberRec = MessengerMember(Brief("g1", "[b]Gus", 20), wakeable);
  sv->BeginLayoutScroll(eQmLayoutDir::Vertical, true);
  sv->BeginVertical("rows");
  sv->AddItem(&typeid(Friend), std::make_shared<Friend::FriendSlotData>(friendRec));
  sv->AddItem(&typeid(Member), std::make_shared<Member::GuildSlotData>(memberRec));
  sv->EndVertical();
  sv->EndLayoutScroll();
  sv->RefreshScrollView(true, false);
  h.Step();
  Friend* f = Rows<Friend>().front();
  Member* m = Rows<Member>().front();

  // A real tap on each shown button reaches the hook with id, messenger id and nickname.
  TapOn(f->m_WakeUpButtonWidget->GetComponent<rt::ui::UISprite>());
  WakeUps();
  TapOn(m->m_WakeUpButtonWidget->GetComponent<rt::ui::UISprite>());
  EXPECT_EQ(WakeUps(), (std::vector<WakeCall>{{"f1", "u-f1", "Fen"}, {"g1", "u-g1", "[b]Gus"}}));
  EXPECT_TRUE(screen->boxes.empty());

  // A friend who takes no messages is told so, with the nickname as plain text; no hook call.
  friendRec->IsAllowMsg = false;
  memberRec->SetIsAllowMsg(false);
  f->OnButton_WakeUpFriend();
  m->OnButton_WakeUpFriend();
  EXPECT_EQ(screen->Ids(), (std::vector<int32_t>{7238, 7238}));
  EXPECT_EQ(screen->boxes[0]->Spec().inserts, (std::vector<std::string>{"Fen"}));
  EXPECT_EQ(screen->boxes[1]->Spec().inserts, (std::vector<std::string>{rt::ui::UIText::EscapeSymbols("[b]Gus")}));
  EXPECT_EQ(WakeUps().size(), 2u);

  // Without a messenger id the button does nothing at all.
  friendRec->uuid.clear();
  memberRec->uuid.clear();
  friendRec->IsAllowMsg = true;
  memberRec->SetIsAllowMsg(true);
  f->OnButton_WakeUpFriend();
  m->OnButton_WakeUpFriend();
  EXPECT_EQ(WakeUps().size(), 2u);
  EXPECT_EQ(screen->boxes.size(), 2u);

  // The window cleared the wait after the messenger's answer: the rows show the waiting icon.
  friendRec->IsCheckWakeUpTime = false;
  memberRec->SetIsCheckWakeUpTime(false);
  f->UpdateSlotAfterWakeUp(0);
  m->UpdateSlotAfterMessage();
  EXPECT_TRUE(On(f->m_WakeUpIconWidget.Get()));
  EXPECT_FALSE(On(f->m_WakeUpButtonWidget.Get()));
  EXPECT_TRUE(On(m->m_WakeUpIconWidget.Get()));
  EXPECT_FALSE(On(m->m_WakeUpButtonWidget.Get()));
}

// ---- The friend-add row of a messenger friend

struct MessengerCase {
  const char* name;
  bool registered, followed, allowMsg, invitable, inviteWait, wakeWait;
  int64_t daysAway;
  int32_t code;
  bool promotion;
  // what shows: 0 follow disabled, 1 invite disabled, 2 invite, 3 follow, 4 none of them
  int buttons;
  bool wakeButton;
  // the tap: a message box (0 for none) with its insert, or a request / hook call
  int32_t box;
  const char* insert;
  bool follows, wakes;
};

const MessengerCase kMessengerCases[] = {
    {"plays, not followed", true, false, true, true, true, true, 1, 0, false, 3, false, 0, "", true, false},
    {"plays, followed", true, true, true, true, true, true, 1, 0, false, 0, false, 0, "", false, false},
    {"plays, asleep", true, true, true, true, true, true, 20, 0, true, 4, true, 0, "", false, true},
    {"plays, asleep, no messages", true, true, false, true, true, true, 20, 0, true, 4, false, 7238, "Nia", false, false},
    {"plays, asleep, promotion off", true, false, true, true, true, true, 20, 0, false, 3, false, 0, "", true, false},
    {"invitable", false, false, true, true, true, true, 1, 0, false, 2, false, 7156, "Kay", false, false},
    {"device not supported", false, false, true, true, true, true, 1, -504, false, 1, false, 7184, nullptr, false, false},
    {"takes no messages", false, false, false, true, true, true, 1, 0, false, 1, false, 7157, "Kay", false, false},
    {"not invitable", false, false, true, false, true, true, 1, 0, false, 1, false, 7157, "Kay", false, false},
    {"invitations used up", false, false, true, true, true, true, 1, -532, false, 1, false, 7151, nullptr, false, false},
    {"invited lately", false, false, true, true, false, true, 1, 0, false, 1, false, 7132, "31", false, false},
};

std::shared_ptr<SocialFriendInfo> MessengerEntry(const MessengerCase& c) {
  std::shared_ptr<UserBriefProfile> brief;
  if (c.registered) {
    brief = std::make_shared<UserBriefProfile>();
    brief->playerId = "p7";
    brief->nickname = "Nia";
    brief->level = 33;
    brief->lastLoginTime = SocialRowsTest::kNowMs - c.daysAway * kDayMs;
    brief->profileUrl = "https://img.example/p7.png";
  }
  auto f = std::make_shared<SocialFriendInfo>(1, "uu7", c.allowMsg, c.registered, "Kay", 0, "https://pic.example/k.png",
                                              "p7", brief, "android", c.followed);
  f->IsInvite = c.invitable;
  f->SetIsCheckInviteTime(c.inviteWait);
  f->SetIsCheckWakeUpTime(c.wakeWait);
  f->code = c.code;
  return f;
}

class MessengerAddRowTest : public MessengerRowsTest {
 protected:
  using Slot = QmUILayoutFriendAddSlot;
  MessengerAddRowTest() { MakeList<Slot>("FriendAddSlot.template"); }
  Slot* Show(const std::shared_ptr<SocialFriendInfo>& f) {
    Fill<Slot>(std::vector<std::shared_ptr<Slot::FriendSlotData>>{std::make_shared<Slot::FriendSlotData>(f)});
    return Rows<Slot>().front();
  }
};

TEST_F(MessengerAddRowTest, AMessengerFriendOffersByItsStateAndATapActsOrGivesTheFirstReason) {
  for (const MessengerCase& c : kMessengerCases) {
    SCOPED_TRACE(c.name);
    Promotion(c.promotion);
    screen->boxes.clear();
    wakeUps.clear();
    if (QmTaskGroup* group = QmTask::Get() ? QmTask::Get()->RequestTaskGroup() : nullptr) group->Clear();
    Slot* row = Show(MessengerEntry(c));
    rt::GameObject* buttons[] = {row->m_FollowDisableWidget.Get(), row->m_InviteDisableWidget.Get(),
                                 row->m_InviteFriendWidget.Get(), row->m_AddFriendWidget.Get()};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(On(buttons[i]), c.buttons == i) << "button " << i;
    EXPECT_FALSE(On(row->m_RemoveFriendWidget.Get()));
    EXPECT_TRUE(On(row->m_ToLloFriendWidget.Get()));
    EXPECT_EQ(On(row->m_WakeUpButtonWidget.Get()), c.wakeButton);
    EXPECT_EQ(On(static_cast<rt::Component*>(row->m_FriendLevelLabel.Get())), c.registered);
    if (c.registered) {
      EXPECT_EQ(row->m_FriendLevelLabel->text(), "33");
    }
    EXPECT_EQ(row->m_FriendNickNameLabel->text(), c.registered ? "Kay(Nia)" : "Kay");

    row->OnClick();
    if (c.box) {
      ASSERT_EQ(screen->Ids(), std::vector<int32_t>{c.box});
      const std::vector<std::string> inserts =
          c.insert ? std::vector<std::string>{c.insert} : std::vector<std::string>{};
      EXPECT_EQ(screen->boxes[0]->Spec().inserts, inserts);
    } else {
      EXPECT_TRUE(screen->boxes.empty());
    }
    EXPECT_EQ(Queued("QmRequest._FollowSocilFriend"), c.follows);
    const std::vector<WakeCall> expected = c.wakes ? std::vector<WakeCall>{{"p7", "uu7", "Nia"}} : std::vector<WakeCall>{};
    EXPECT_EQ(WakeUps(), expected);
  }
}

TEST_F(MessengerAddRowTest, AnInvitationPastTodaysLimitIsRefusedAndTheQuestionSendsNothing) {
  auto f = MessengerEntry(kMessengerCases[5]);
  Slot* row = Show(f);
  row->OnClick();
  ASSERT_EQ(screen->Ids(), std::vector<int32_t>{7156});
  screen->boxes[0]->Close(QmMsgBoxAnswer::OkYes);
  EXPECT_FALSE(Queued("QmRequest._FollowSocilFriend"));
  EXPECT_TRUE(WakeUps().empty());
  CDFriendAdd::Get()->TodayInviteCount = QmServerConstants::Get()->TOLLO_INVITE_DAY_MAX();
  row->OnClick();
  EXPECT_EQ(screen->Ids(), (std::vector<int32_t>{7156, 7151}));
}

TEST_F(MessengerAddRowTest, TheFollowReplyAndAMessengerResultRedrawTheRow) {
  // Followed: the follow offer turns into its disabled form.
  auto playing = MessengerEntry(kMessengerCases[0]);
  Slot* row = Show(playing);
  ASSERT_TRUE(On(row->m_AddFriendWidget.Get()));
  row->UpdateSlotAfterFollow();
  EXPECT_TRUE(playing->IsFollow());
  EXPECT_FALSE(On(row->m_AddFriendWidget.Get()));
  EXPECT_TRUE(On(row->m_FollowDisableWidget.Get()));

  // A sent wake-up (code 0) ends the offer: the waiting icon shows instead of the button.
  Promotion(true);
  auto asleep = MessengerEntry(kMessengerCases[2]);
  row = Show(asleep);
  ASSERT_TRUE(On(row->m_WakeUpButtonWidget.Get()));
  row->UpdateSlotAfterMessage(0);
  EXPECT_EQ(asleep->code, 0);
  EXPECT_FALSE(asleep->IsCheckWakeUpTime());
  EXPECT_FALSE(On(row->m_WakeUpButtonWidget.Get()));
  EXPECT_TRUE(On(row->m_WakeUpIconWidget.Get()));
  EXPECT_TRUE(On(row->m_FollowDisableWidget.Get()));

  // A sent invitation (code 0) ends the invitation offer; a refusal code is kept.
  auto invitable = MessengerEntry(kMessengerCases[5]);
  row = Show(invitable);
  ASSERT_TRUE(On(row->m_InviteFriendWidget.Get()));
  row->UpdateSlotAfterMessage(-530);
  EXPECT_EQ(invitable->code, -530);
  EXPECT_FALSE(invitable->IsAllowMsg());
  EXPECT_TRUE(On(row->m_InviteDisableWidget.Get()));
  invitable->code = 0;
  row->UpdateSlotAfterMessage(0);
  EXPECT_FALSE(invitable->IsCheckInviteTime());
  EXPECT_TRUE(On(row->m_InviteDisableWidget.Get()));
  EXPECT_FALSE(On(row->m_InviteFriendWidget.Get()));
}

TEST_F(MessengerAddRowTest, AFoundPlayerInARowThatShowedAMessengerFriendKeepsNoneOfItsMarks) {
  Promotion(true);
  Slot* row = Show(MessengerEntry(kMessengerCases[3]));  // asleep, takes no messages
  ASSERT_TRUE(On(row->m_VisitLatelyWidget.Get()));
  ASSERT_TRUE(On(row->m_WakeUpDisableButtonWidget.Get()));
  auto p = std::make_shared<UserProfile>();
  p->playerId = "p9";
  p->nickname = "Pia";
  p->level = 4;
  Fill<Slot>(std::vector<std::shared_ptr<Slot::FriendSlotData>>{std::make_shared<Slot::FriendSlotData>(p, false, false)});
  ASSERT_EQ(Rows<Slot>().front(), row);
  for (rt::GameObject* o : {row->m_VisitLatelyWidget.Get(), row->m_WakeUpDisableButtonWidget.Get(),
                            row->m_ToLloFriendWidget.Get(), row->m_FollowDisableWidget.Get()})
    EXPECT_FALSE(On(o)) << o->Name();
  EXPECT_TRUE(On(row->m_AddFriendWidget.Get()));
  EXPECT_EQ(row->m_FriendNickNameLabel->text(), "Pia");
}

TEST_F(MessengerAddRowTest, TheProfileButtonOpensOnlyAPlayingFriendsProfile) {
  Slot* row = Show(MessengerEntry(kMessengerCases[5]));
  row->OnButton_ShowProfilePopup();
  EXPECT_FALSE(Queued("_GetUserProfile"));
  row = Show(MessengerEntry(kMessengerCases[0]));
  row->OnButton_ShowProfilePopup();
  EXPECT_TRUE(Queued("_GetUserProfile"));
}

// ---- The local offline mode's records: constructors only; the rows draw and do nothing with them.

TEST_F(MessengerRowsTest, RowsHandedALocalFriendRecordDrawNothingAndIgnoreTaps) {
  using Friend = QmUILayoutFriendSlot;
  MakeList<Friend>("FriendSlot.template");
  // A live friend first, so the pooled row has something it could keep showing.
  auto live = MessengerFriend(Brief("f1", "Fen", 1), kWakeCases[0]);
  Fill<Friend>(std::vector<std::shared_ptr<Friend::FriendSlotData>>{std::make_shared<Friend::FriendSlotData>(live)});
  Friend* row = Rows<Friend>().front();
  ASSERT_EQ(row->m_FriendNickNameLabel->text(), "Fen");
  auto local = std::make_shared<Friend::FriendSlotData>(std::shared_ptr<QmFriendInfo>());
  EXPECT_EQ(local->orvikfriendInfo, nullptr);
  Fill<Friend>(std::vector<std::shared_ptr<Friend::FriendSlotData>>{local});
  row = Rows<Friend>().front();
  row->OnClick();
  row->OnButton_WakeUpFriend();
  EXPECT_FALSE(Queued("_GetUserProfile"));
  EXPECT_TRUE(WakeUps().empty());

  // A visit row handed one is no channel player: its tap opens nothing either.
  EXPECT_FALSE(QmUILayoutFriendVisitSlot::FriendSlotData(std::shared_ptr<QmFriendInfo>()).bSquarePlayer);
}

}  // namespace
}  // namespace social_rows_test

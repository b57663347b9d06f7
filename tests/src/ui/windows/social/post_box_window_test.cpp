// The post box from its template: the load's check (the slot limit in load order, expired mails
// in either box, mails with something left to claim never cut), the list and counts, receive-all
// and single claims that take every attachment before a mail leaves, what a claim writes to the
// player, and the report of each mail's own gain.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../../../windows_pictures.h"
#include "context/inventory/cd_inventory.h"
#include "context/postbox/cd_post_box.h"
#include "../../../gamedata_support.h"
#include "gamedata/framework/dbc_column.h"
#include "gamedata/tables/dbc_table_list.h"
#include "integration/zozaz_play_manager.h"
#include "network/messages/shared_records.h"
#include "network/messages/shop_messages.h"
#include "network/qm_net_orvik_msg_post.h"
#include "platform/ov_json.h"
#include "requests/qm_request_benefits.h"
#include "runtime/engine/game_object.h"
#include "runtime/sdk/player_analytics.h"
#include "runtime/ui/widgets/ui_label.h"
#include "network/qm_server_constants.h"
#include "../social_windows_fixture.h"
#include "../../../foundation_fixture.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/social/qm_ui_layout_post_slot.h"
#include "ui/windows/item/qm_ui_window_item_info.h"
#include "ui/windows/social/qm_post_box_benefits.h"
#include "ui/windows/social/qm_ui_window_post_box.h"

namespace social_windows_test {
namespace {

using Box = QmUIWindowPostBox;

// 2026-06-01 00:00:00 UTC in the platform's milliseconds.
constexpr int64_t kNowMs = 1780272000000;
constexpr int64_t kDayMs = 86400000;

// 1 wool, 100 a gold sack, 102 a heart pouch, 103 an experience note; mail kind 3 a request reward.
const char* kRows = R"(
INSERT INTO ItemData (ItemId, Name_Kor, Name_Eng, Name_Jpn, ItemType, IconId, AtlasType) VALUES
  (1, 'Wool', 'Wool', 'Wool', 0, 'apple', 1), (100, 'Gold sack', 'Gold sack', 'Gold sack', 100, 'coin', 1),
  (102, 'Hearts', 'Hearts', 'Hearts', 102, 'coin', 1), (103, 'Notes', 'Notes', 'Notes', 103, 'coin', 1);
INSERT INTO PriceType (Value, Name_Kor, Name_Eng, Name_Jpn) VALUES (0, 'Gold', 'Gold', 'Gold'),
  (1, 'Cash', 'Cash', 'Cash'), (2, 'Heart', 'Heart', 'Heart');
INSERT INTO NpcData (NpcId, NpcIcon, AtlasType, NpcName_Kor, NpcName_Eng, NpcName_Jpn) VALUES
  (3, 'gem', 1, 'Postman', 'Postman', 'Postman');
INSERT INTO MailBox (Value, Name_Kor, Name_Eng, Name_Jpn, NpcId) VALUES (3, 'Reward', 'Reward', 'Reward', 3);
INSERT INTO ItemType (Value, SortIndex) VALUES (0, 0);
)";

// A mail: its box, attachments as (item, quantity), expiry offset from now, unread, sending kind.
OVMessage Mail(const std::string& id, bool system, std::vector<std::pair<int, int>> items = {},
               int64_t expiresInMs = kDayMs, bool unread = false, int kind = 0) {
  std::string list;
  for (const auto& [item, quantity] : items)
    list += std::string(list.empty() ? "" : ",") + R"({"itemCode":")" + std::to_string(item) + R"(","quantity":)" +
            std::to_string(quantity) + "}";
  const std::string map = kind ? R"({"mailboxSendingType":)" + std::to_string(kind) + "}" : "{}";
  const std::string json = R"({"messageId":")" + id + R"(","messageBoxId":")" + (system ? "systemMailBox" : "adminMailBox") +
                           R"(","state":")" + (unread ? "unread" : "read") + R"(","expiredTime":)" +
                           std::to_string(kNowMs + expiresInMs) + R"(,"items":[)" + list + R"(],"resourceMap":)" + map + "}";
  OVDictionaryPtr d = OVJson::JsonToDictionary(json);
  EXPECT_TRUE(d) << json;
  return OVMessage(d);
}

std::vector<std::string> Ids(const std::vector<OVMessage>& mails) {
  std::vector<std::string> ids;
  for (const OVMessage& m : mails) ids.push_back(m.messageId().value_or(""));
  return ids;
}

std::shared_ptr<AttachedBenefit> Benefit(const std::string& mail, int item, int amount, int64_t goldDelta = 0,
                                         bool withKeys = true) {
  auto b = std::make_shared<AttachedBenefit>();
  b->messageId = mail;
  b->itemId = item;
  b->itemAmount = amount;
  b->state = AttachedBenefit::State::success;
  b->addingUserItemResult = std::make_shared<AddingUserItemResult>();
  b->addingUserItemResult->itemId = item;
  b->addingUserItemResult->itemCnt = amount;
  if (withKeys) b->addingUserItemResult->ids = std::vector<int64_t>{1};
  b->addingUserItemResult->resourceResult = std::make_shared<ResourceResult>();
  if (goldDelta) {
    auto change = std::make_shared<ChangingMoneyInfo>();
    change->priceType = Quenmar::GameData::Ref_PriceType::GOLD;
    change->delta = goldDelta;
    b->addingUserItemResult->resourceResult->changingMoneyInfoMap.emplace();
    b->addingUserItemResult->resourceResult->changingMoneyInfoMap->try_emplace(Quenmar::GameData::Ref_PriceType::GOLD, change);
  }
  return b;
}

class PostBoxWindowTest : public SocialWindowsTest {
 protected:
  PostBoxWindowTest() {
    device_clock::Install(rt::DateTime(2026, 6, 1, 0, 0, 0, rt::DateTimeKind::Utc));
    std::string script;
    for (const Quenmar::GameData::DBC_TableInfo* info : Quenmar::GameData::DBC_AllTables()) {
      script += Quenmar::GameData::DBC_CreateTableSql(*info);
      info->clear();
    }
    gamedata_test::UseTextImage({script + kRows});
    ClientData::SetCurrent(std::make_shared<ClientData>());
    rt::sdk::PlayerAnalytics::Reset();
  }
  ~PostBoxWindowTest() override {
    ClientData::SetCurrent(nullptr);
    device_clock::Uninstall();
  }
  static CDUser& Me() { return *ClientData::MyUser(); }
  // The mails the post box lists, as its context holds them.
  static const std::vector<OVMessage>& Listed() { return Me().PostBox->Mails(); }
  Box* Open(const std::vector<OVMessage>& mails) {
    Box* w = Box::Get();
    EXPECT_NE(w, nullptr) << rt::TemplateData::LastError();
    if (!w) return nullptr;
    if (w->IsShowWindow()) {  // a fresh opening
      QmUIWindow::ForceCloseWindow(w);
      RunBatches();
      h.Step(3);
    }
    QmUIWindow::ShowWindow(w);
    RunBatches();
    h.Step(5);
    QmNetOrvikMsg_Post::PageLoaded(mails);
    QmNetOrvikMsg_Post::BoxLoaded(QmNetOrvikMsg_Post::SystemMessageBoxId, true);
    h.Step(2);
    return w;
  }
  static void ClearQueue() {
    if (QmTaskGroup* group = QmTask::Get() ? QmTask::Get()->RequestTaskGroup() : nullptr) group->Clear();
  }
  // Each recorded currency gain as "slug quantity".
  static std::vector<std::string> CurrencyGains() {
    std::vector<std::string> seen;
    std::vector<rt::sdk::AnalyticsEvent> all = rt::sdk::PlayerAnalytics::Sent();
    for (auto& e : rt::sdk::PlayerAnalytics::Recorded()) all.push_back(e);
    for (const auto& e : all) {
      const std::string* slug = e.Find("currency_slug");
      const std::string* quantity = e.Find("currency_quantity");
      if (slug && quantity) seen.push_back(*slug + " " + *quantity);
    }
    return seen;
  }
};

TEST(PostBoxStateCheck, TheLimitCutsOnlySystemMailsWithNothingToClaimAndExpiredMailsGoFromEitherBox) {
  const rt::DateTime now(2026, 6, 1, 0, 0, 0, rt::DateTimeKind::Utc);
  struct Case {
    const char* name;
    std::vector<OVMessage> mails;
    std::vector<std::string> kept, dropped, unread;
    int32_t systemKept;
  };
  const std::vector<Case> cases = {
      {"admin mails never count",
       {Mail("a1", false), Mail("s1", true), Mail("a2", false), Mail("s2", true), Mail("s3", true)},
       {"a1", "s1", "a2", "s2"}, {"s3"}, {}, 2},
      {"a mail past the limit keeps its attachment",
       {Mail("s1", true), Mail("s2", true), Mail("s3", true, {{1, 2}}), Mail("s4", true)},
       {"s1", "s2", "s3"}, {"s4"}, {}, 3},
      {"expired in either box, attachment or not",
       {Mail("a1", false, {{1, 1}}, -1), Mail("s1", true, {}, -kDayMs), Mail("s2", true, {}, 1)},
       {"s2"}, {"a1", "s1"}, {}, 1},
      {"only kept unread mails are marked read",
       {Mail("s1", true, {}, kDayMs, true), Mail("s2", true, {}, kDayMs, false), Mail("s3", true, {}, kDayMs, true),
        Mail("a1", false, {}, -1, true)},
       {"s1", "s2"}, {"s3", "a1"}, {"s1"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Box::StateCheck check = Box::CheckStates(c.mails, 2, now);
    EXPECT_EQ(Ids(check.kept), c.kept);
    EXPECT_EQ(Ids(check.dropped), c.dropped);
    EXPECT_EQ(Ids(check.unread), c.unread);
    EXPECT_EQ(check.systemKept, c.systemKept);
  }
  // 120 system mails at the limit of 100: the first 100 in load order stay.
  std::vector<OVMessage> many;
  for (int i = 0; i < 120; ++i) many.push_back(Mail("s" + std::to_string(i), true));
  many.push_back(Mail("admin", false));
  const Box::StateCheck check = Box::CheckStates(many, 100, now);
  ASSERT_EQ(check.kept.size(), 101u);
  EXPECT_EQ(check.kept[99].messageId().value_or(""), "s99");
  EXPECT_EQ(check.kept[100].messageId().value_or(""), "admin");
  EXPECT_EQ(check.dropped.size(), 20u);
  EXPECT_EQ(check.dropped.front().messageId().value_or(""), "s100");
}

TEST_F(PostBoxWindowTest, ALoadListsTheCheckedMailsAndAFailedLoadChangesNothing) {
  Box* w = Open({Mail("a1", false, {{1, 1}}), Mail("s1", true, {{100, 50}}), Mail("s2", true, {}, -1)});
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Me().PostBox->PostMaxCount(), 100);
  EXPECT_EQ(Ids(Listed()), (std::vector<std::string>{"a1", "s1"}));
  EXPECT_EQ(w->m_ItemDatas.size(), 2u);
  EXPECT_EQ(Me().PostBox->PostCurCount(), 1) << "admin mails are not counted";
  EXPECT_EQ(w->PostSlotLayout->FindDrawItems<QmUILayoutPostSlot>(true, false).size(), 2u);

  // A refresh whose system box fails keeps the rows drawn; the admin box's end builds nothing.
  w->OnClickRefresh();
  QmNetOrvikMsg_Post::PageLoaded({Mail("x", true)});
  QmNetOrvikMsg_Post::BoxLoaded(QmNetOrvikMsg_Post::AdminMessageBoxId, true);
  QmNetOrvikMsg_Post::BoxLoaded(QmNetOrvikMsg_Post::SystemMessageBoxId, false);
  EXPECT_EQ(w->m_ItemDatas.size(), 2u);
}

// The title row counts the system mails against the box's limit and an empty box says so: both
// follow the list as it loads, as one mail is taken and as receive-all empties it.
TEST_F(PostBoxWindowTest, TheCountAgainstTheLimitAndTheEmptyLineFollowTheList) {
  QmServerConstants::Get()->SetPOSTBOX_SLOT_MAX(30);
  Box* w = Open({Mail("a1", false, {{1, 1}}), Mail("s1", true, {{1, 2}}), Mail("s2", true), Mail("s3", true)});
  ASSERT_NE(w, nullptr);
  rt::GameObject* root = w->GetGameObject();
  rt::GameObject* count = root->FindChild("Bg/Count");
  rt::GameObject* max = root->FindChild("Bg/Count/Max");
  rt::GameObject* empty = root->FindChild("Bg/Empty");
  ASSERT_TRUE(count && max && empty) << "no count or empty line on the window";
  const auto label = [](rt::GameObject* o) { return o->GetComponent<rt::ui::UILabel>(); };
  ASSERT_TRUE(label(count) && label(max) && label(empty));
  struct Seen {
    std::string count, max;
    bool emptyShown;
    bool operator==(const Seen&) const = default;
  };
  const auto seen = [&] {
    h.Step(2);
    return Seen{label(count)->text(), label(max)->text(), label(empty)->Enabled() && empty->ActiveInHierarchy()};
  };
  const auto show = [](const Seen& s) { return s.count + " " + s.max + (s.emptyShown ? " empty" : ""); };
  const auto expect = [&](const char* step, const Seen& want) {
    const Seen got = seen();
    EXPECT_TRUE(got == want) << step << ": " << show(got) << ", not " << show(want);
  };
  expect("opened with mails", {"Slots 3", "/ 30", false});

  GetAttachedBenefitRes one;
  one.attachedBenefit = Benefit("s1", 1, 2);
  QmRequestBenefits::ApplyAttachedBenefit(one);
  expect("one mail taken", {"Slots 2", "/ 30", false});

  ClearQueue();
  w->OnClickAllReceive();
  expect("the item-less mails gone, the admin mail's claim on its way", {"Slots 0", "/ 30", false});
  GetAttachedBenefitsRes all;
  all.attachedBenefits = std::vector<std::shared_ptr<AttachedBenefit>>{Benefit("a1", 1, 1)};
  QmRequestBenefits::ApplyAttachedBenefits(all);
  ASSERT_TRUE(Listed().empty());
  expect("after receive all", {"Slots 0", "/ 30", true});

  ASSERT_EQ(Open({Mail("s4", true, {{1, 1}})}), w);
  expect("opened again with a mail", {"Slots 1", "/ 30", false});
}

// The boxes' pages reach the post box while it shows; a hidden one hears nothing.
TEST_F(PostBoxWindowTest, LoadedPagesReachThePostBoxOnlyWhileItShows) {
  Box* w = Open({Mail("s1", true)});
  ASSERT_NE(w, nullptr);
  QmNetOrvikMsg_Post::PageLoaded({Mail("s2", true)});
  EXPECT_EQ(Ids(Listed()), (std::vector<std::string>{"s1", "s2"}));
  QmUIWindow::CloseWindow(w);
  RunBatches();
  h.Step(30);
  ASSERT_FALSE(w->IsShowWindow());
  const std::vector<std::string> before = Ids(Listed());
  QmNetOrvikMsg_Post::PageLoaded({Mail("s3", true)});
  QmNetOrvikMsg_Post::BoxLoaded(QmNetOrvikMsg_Post::SystemMessageBoxId, true);
  EXPECT_EQ(Ids(Listed()), before) << "a hidden post box hears nothing";
}

// The post box opens by its mode (the mailbox's spot, its balloon, a quest's shortcut): its close
// ends that mode, so the home's own mode and HUD come back; shown on its own, it just closes.
TEST_F(PostBoxWindowTest, TheCloseEndsThePostBoxsModeAndTheHomeComesBack) {
  UseModes({Mode(eQmUIMode::Room, {eQmWindowType::Room_Hud_Menu}), Mode(eQmUIMode::Post_main, {eQmWindowType::Postbox_main})});
  QmUIMode::Begin(eQmUIMode::Room, QmUIMode::useWindowTask);
  RunBatches();
  QmUIMode::Begin(eQmUIMode::Post_main, QmUIMode::useWindowTask);
  RunBatches();
  h.Step(10);
  Box* w = Box::Get();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(QmUIMode::Current(), eQmUIMode::Post_main);
  ASSERT_TRUE(Shown(eQmWindowType::Postbox_main));
  w->OnClickClose();
  RunBatches();
  h.Step(30);
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Room);
  EXPECT_FALSE(Shown(eQmWindowType::Postbox_main));
  EXPECT_TRUE(Shown(eQmWindowType::Room_Hud_Menu));

  ASSERT_NE(Open({}), nullptr);
  w->OnClickClose();
  RunBatches();
  h.Step(30);
  EXPECT_FALSE(w->IsShowWindow());
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Room);
}

TEST_F(PostBoxWindowTest, ReceiveAllAsksForEveryAttachmentAndDeletesItemlessMails) {
  Box* w = Open({Mail("m1", true, {{1, 3}}), Mail("m2", true, {{100, 10}, {1, 4}}), Mail("n1", true)});
  ASSERT_NE(w, nullptr);
  const Box::Claims claims = w->ReceiveAllClaims();
  EXPECT_EQ(claims.messageIds, (std::vector<std::string>{"m1", "m2", "m2"}));
  EXPECT_EQ(claims.itemIds, (std::vector<int32_t>{1, 100, 1}));
  EXPECT_EQ(claims.amounts, (std::vector<int32_t>{3, 10, 4}));
  EXPECT_EQ(Ids(claims.itemless), (std::vector<std::string>{"n1"}));
  w->OnClickAllReceive();
  EXPECT_EQ(Ids(Listed()), (std::vector<std::string>{"m1", "m2"}));
  // An attachment claimed from its row is not asked for again.
  GetAttachedBenefitRes first;
  first.attachedBenefit = Benefit("m2", 100, 10);
  QmRequestBenefits::ApplyAttachedBenefit(first);
  const Box::Claims rest = w->ReceiveAllClaims();
  EXPECT_EQ(rest.messageIds, (std::vector<std::string>{"m1", "m2"}));
  EXPECT_EQ(rest.itemIds, (std::vector<int32_t>{1, 1}));

  // Only item-less mails: nothing to ask for, and the mails go.
  Box* again = Open({Mail("n2", true), Mail("n3", false)});
  const Box::Claims none = again->ReceiveAllClaims();
  EXPECT_TRUE(none.messageIds.empty() && none.itemIds.empty() && none.amounts.empty());
  again->OnClickAllReceive();
  EXPECT_TRUE(Listed().empty());
}

// The row claims the first attachment; the mail stays until the second is claimed too.
TEST_F(PostBoxWindowTest, ASingleClaimTakesEveryAttachmentBeforeTheMailLeaves) {
  Box* w = Open({Mail("m2", true, {{100, 10}, {1, 4}}), Mail("m3", true, {{1, 1}})});
  ASSERT_NE(w, nullptr);
  UserMoney wallet;
  wallet.gold = 500;
  Me().Profile->SetByDB(&wallet);
  GetAttachedBenefitRes first;
  first.attachedBenefit = Benefit("m2", 100, 10);
  first.userMoney = std::make_shared<UserMoney>();
  first.userMoney->gold = 510;
  ClearQueue();
  QmRequestBenefits::ApplyAttachedBenefit(first);
  EXPECT_EQ(Me().Profile->Gold(), 510) << "the server's wallet";
  EXPECT_EQ(Ids(Listed()), (std::vector<std::string>{"m2", "m3"}));
  EXPECT_EQ(w->ClaimedCount("m2"), 1);
  EXPECT_TRUE(Queued("_GetAttachedBenefitReq")) << "the second attachment is claimed next";

  GetAttachedBenefitRes second;
  second.attachedBenefit = Benefit("m2", 1, 4);
  QmRequestBenefits::ApplyAttachedBenefit(second);
  EXPECT_EQ(Ids(Listed()), (std::vector<std::string>{"m3"}));
  EXPECT_EQ(w->ClaimedCount("m2"), 0);
  EXPECT_EQ(Me().Inventory->GetStackItemCount(1), 4) << "the wool is in the inventory";

}

// The claim of a mail's next attachment starts from the reply to the claim before it, while that
// claim's request still runs under the same name: it must be queued all the same, or the mail
// keeps its row and the attachment is never taken.
TEST_F(PostBoxWindowTest, TheNextAttachmentIsClaimedWhileTheFirstClaimsRequestStillRuns) {
  Box* w = Open({Mail("m2", true, {{100, 10}, {1, 4}})});
  ASSERT_NE(w, nullptr);
  ClearQueue();
  auto release = std::make_shared<bool>(false);
  auto holdUntil = [](std::shared_ptr<bool> r) -> rt::Routine {
    while (!*r) {
      rt::NextFrame frame;
      co_await frame;
    }
  };
  ASSERT_TRUE(QmTask::Get()->Request(QmNamedRoutine{"_GetAttachedBenefitReq", holdUntil(release)}, false, {}, 100, 0));
  h.Step();
  auto claims = [] {
    QmTaskGroup* group = QmTask::Get()->RequestTaskGroup();
    int n = 0;
    if (!group) return n;
    for (const auto& info : group->AddTaskList())
      if (info && info->mTask && info->mTask->RequestString() == "_GetAttachedBenefitReq") ++n;
    const auto& current = group->CurrentTaskInfo();
    if (current && current->mTask && current->mTask->RequestString() == "_GetAttachedBenefitReq") ++n;
    return n;
  };
  ASSERT_EQ(claims(), 1) << "the first claim's request, still running";
  GetAttachedBenefitRes first;
  first.attachedBenefit = Benefit("m2", 100, 10);
  QmRequestBenefits::ApplyAttachedBenefit(first);
  EXPECT_EQ(claims(), 2) << "the second attachment's claim waits behind the first";
  EXPECT_EQ(w->ClaimedCount("m2"), 1);
  *release = true;
  ClearQueue();
}

// A claim is applied by its request, once, whether or not a post box is there to play it: the
// wool lands in the inventory either way, and a post box, shown or hidden, takes the mail off its
// list without granting it again.
TEST_F(PostBoxWindowTest, AClaimIsAppliedOnceWithThePostBoxShownOrWithNone) {
  struct Case {
    const char* name;
    bool all;  // a receive-all, else a single claim
  };
  const std::vector<Case> cases = {{"one attachment", false}, {"receive-all", true}};
  const auto claim = [](const Case& c, const std::string& mail) {
    std::shared_ptr<AttachedBenefit> benefit = Benefit(mail, 1, 4);
    benefit->addingUserItemResult->itemCnt = 4;
    if (!c.all) {
      GetAttachedBenefitRes res;
      res.attachedBenefit = benefit;
      QmRequestBenefits::ApplyAttachedBenefit(res);
      return;
    }
    GetAttachedBenefitsRes res;
    res.attachedBenefits = std::vector<std::shared_ptr<AttachedBenefit>>{benefit};
    QmRequestBenefits::ApplyAttachedBenefits(res);
  };
  const auto wool = [] { return Me().Inventory->GetStackItemCount(1); };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("no post box: ") + c.name);
    const int64_t before = wool();
    claim(c, "m1");
    EXPECT_EQ(wool() - before, 4);
    EXPECT_FALSE(Mgr()->IsHaveWindow(eQmWindowType::Postbox_main)) << "nothing made a post box";
  }
  ASSERT_NE(Me().PostBox->LastClaim(), nullptr);
  EXPECT_EQ(Me().PostBox->LastClaim()->reply->attachedBenefit->messageId.value_or(""), "m1") << "stored whole";
  ASSERT_NE(Me().PostBox->LastClaimAll(), nullptr);

  Box* w = Open({Mail("m1", true, {{1, 4}}), Mail("m2", true, {{1, 4}})});
  ASSERT_NE(w, nullptr);
  ClearQueue();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("shown: ") + c.name);
    const std::string mail = c.all ? "m2" : "m1";
    const int64_t before = wool();
    claim(c, mail);
    EXPECT_EQ(wool() - before, 4) << "granted once";
    const std::vector<std::string> left = Ids(Listed());
    EXPECT_EQ(std::count(left.begin(), left.end(), mail), 0) << "its mail left the list";
  }

  // A post box hidden while the claim was on its way keeps its list: the mail still leaves it.
  ASSERT_EQ(Open({Mail("m3", true, {{1, 4}}), Mail("m4", true)}), w);
  QmUIWindow::CloseWindow(w);
  RunBatches();
  h.Step(30);
  ASSERT_FALSE(w->IsShowWindow());
  const int64_t before = wool();
  claim(cases[0], "m3");
  EXPECT_EQ(wool() - before, 4);
  EXPECT_EQ(Ids(Listed()), (std::vector<std::string>{"m4"}));
}

// The rows tell the box that lists them: an item-less mail's receive button takes it off the
// box, a tap on an attachment shows its item.
TEST_F(PostBoxWindowTest, TheRowsReachTheBoxThatListsThem) {
  Box* w = Open({Mail("n1", true), Mail("n2", true), Mail("i1", true, {{1, 2}})});
  ASSERT_NE(w, nullptr);
  const auto row = [&](const std::string& id) -> QmUILayoutPostSlot* {
    for (QmUILayoutPostSlot* r : w->PostSlotLayout->FindDrawItems<QmUILayoutPostSlot>(true, false))
      if (auto d = r->GetDrawData<QmUILayoutPostSlot::ItemSlotData>(); d && d->OVPost() && d->OVPost()->messageId() == id)
        return r;
    return nullptr;
  };
  ASSERT_TRUE(row("n1") && row("n2") && row("i1"));
  row("n1")->OnReceivePostClick();
  EXPECT_EQ(Ids(Listed()), (std::vector<std::string>{"n2", "i1"}));
  QmUIWindowItemInfo* info = QmUIMode::WindowItemInfo();
  ASSERT_NE(info, nullptr);
  EXPECT_FALSE(info->IsShowWindow());
  row("i1")->OnClick();
  RunBatches();
  EXPECT_TRUE(info->IsShowWindow()) << "the attachment's item information";
}

// Two request-reward gold mails of 100 each in one receive-all: each reports its own 100, not
// the wallet's whole change of 200.
TEST_F(PostBoxWindowTest, AReceiveAllReportsEachMailsOwnGain) {
  rt::GameObject::Create("ZozazPlayManager")->AddComponent<ZozazPlayManager>();
  h.Step(2);
  Box* w = Open({Mail("g1", true, {{100, 100}}, kDayMs, false, 3), Mail("g2", true, {{100, 100}}, kDayMs, false, 3),
                 Mail("g3", true, {{100, 5}}, kDayMs, false, 3)});
  ASSERT_NE(w, nullptr);
  GetAttachedBenefitsRes res;
  res.attachedBenefits = std::vector<std::shared_ptr<AttachedBenefit>>{Benefit("g1", 100, 100, 100), Benefit("g2", 100, 100, 100),
                                                                        Benefit("g3", 100, 5, 5, false)};
  res.userMoney = std::make_shared<UserMoney>();
  res.userMoney->gold = 200;
  rt::sdk::PlayerAnalytics::Reset();
  QmRequestBenefits::ApplyAttachedBenefits(res);
  EXPECT_EQ(Me().Profile->Gold(), 200);
  EXPECT_EQ(CurrencyGains(), (std::vector<std::string>{"Gold 100", "Gold 100"}));
  EXPECT_EQ(presenter->Ids(), (std::vector<int32_t>{QmRequestBenefits::kMailBox_ConfirmAll_Failed}))
      << "a served benefit without item keys is a partial failure";
}

// A claim's report reads its mail where the post box keeps its mails, the context: mails stored
// there are reported under their sending kind by a post box made but never loaded, and leave it.
TEST_F(PostBoxWindowTest, AClaimIsReportedFromTheMailsOfThePostBoxContext) {
  rt::GameObject::Create("ZozazPlayManager")->AddComponent<ZozazPlayManager>();
  h.Step(2);
  Box* w = Box::Get();
  ASSERT_NE(w, nullptr);
  ASSERT_FALSE(w->IsShowWindow());
  struct Case {
    const char* name;
    bool all;
  };
  for (const Case& c : {Case{"one attachment", false}, Case{"receive-all", true}}) {
    SCOPED_TRACE(c.name);
    Me().PostBox->SetMails({Mail("g1", true, {{100, 100}}, kDayMs, false, 3), Mail("w1", true, {{1, 2}})});
    UserMoney wallet;
    wallet.gold = 500;
    Me().Profile->SetByDB(&wallet);
    rt::sdk::PlayerAnalytics::Reset();
    if (c.all) {
      GetAttachedBenefitsRes res;
      res.attachedBenefits = std::vector<std::shared_ptr<AttachedBenefit>>{Benefit("g1", 100, 100, 100)};
      res.userMoney = std::make_shared<UserMoney>();
      res.userMoney->gold = 600;
      QmRequestBenefits::ApplyAttachedBenefits(res);
    } else {
      GetAttachedBenefitRes res;
      res.attachedBenefit = Benefit("g1", 100, 100);
      res.userMoney = std::make_shared<UserMoney>();
      res.userMoney->gold = 600;
      QmRequestBenefits::ApplyAttachedBenefit(res);
    }
    EXPECT_EQ(CurrencyGains(), (std::vector<std::string>{"Gold 100"}));
    EXPECT_EQ(Ids(Listed()), (std::vector<std::string>{"w1"})) << "the claimed mail left the context's list";
  }
}

TEST_F(PostBoxWindowTest, ASingleClaimReportsTheWalletsChange) {
  const OVMessage hearts = Mail("h", true, {{102, 30}});
  const OVItem& attachment = hearts.items()[0];
  UserMoney before;
  before.heart = 10;
  UserMoney now;
  now.heart = 25;  // the cap let 15 through
  Me().Profile->SetByDB(&now);
  EXPECT_EQ(QmPostBoxBenefits::ReportedAmount(attachment, nullptr, &before, false), 15);
  const OVMessage gold = Mail("g", true, {{100, 30}});
  before.gold = Me().Profile->Gold();
  EXPECT_EQ(QmPostBoxBenefits::ReportedAmount(gold.items()[0], nullptr, &before, false), 0) << "gold unchanged";
  const OVMessage wool = Mail("w", true, {{1, 7}});
  EXPECT_EQ(QmPostBoxBenefits::ReportedAmount(wool.items()[0], nullptr, &before, false), 7) << "items report their count";
}

TEST_F(PostBoxWindowTest, APictureOfThePostBox) {
  Box* w = Open({Mail("a1", false, {{1, 3}}), Mail("s1", true, {{100, 50}}), Mail("s2", true)});
  ASSERT_NE(w, nullptr);
  h.Step(3);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, 0, -255), 0.95f, 0.7f, 0.2f)) << "the receive-all button";
  windows_test::KeepPicture("QM_POST_BOX_PNG");
}

}  // namespace
}  // namespace social_windows_test

// The reward window from its template: the rows of each source, the fly-outs closing plans,
// the treasure box applied to the player, the HUD counters released however it closes, the
// guide cheering every five seconds, and the tutorial manager's save reward (the gain only, then
// the server's totals).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../../framework_fixture.h"
#include "cheer_check.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_characters.h"
#include "engine_log_capture.h"
#include "src/ui/slots/counted_bodies.h"
#include "context/hud/cd_hud_display.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/item_type_tables.h"
#include "gamedata/items/level_tables.h"
#include "gamedata/tables/game_string.h"
#include "gamedata/tables/ui_string.h"
#include "context/affinity/cd_gf_info.h"
#include "context/client_data.h"
#include "context/inventory/cd_inventory.h"
#include "context/level/cd_level_info.h"
#include "context/pet/cd_pet_care.h"
#include "context/profile/cd_profile.h"
#include "context/timeline/cd_timeline_lists.h"
#include "context/user/cd_user.h"
#include "network/messages/account_messages.h"
#include "network/messages/pet_messages.h"
#include "network/messages/shared_records.h"
#include "network/messages/field_messages.h"
#include "requests/qm_request_lucky_box.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/qm_ui_button.h"
#include "ui/slots/activity/qm_ui_layout_reward_slot.h"
#include "ui/windows/luckybox/qm_lucky_box_answers.h"
#include "ui/windows/quest/qm_ui_window_tutorial_reward.h"
#include "tutorial/qm_tutorial_manager.h"

namespace framework_test {
namespace {

using Quenmar::GameData::DBC_CreateTableSql;
using Quenmar::GameData::DBC_GameString;
using Quenmar::GameData::DBC_ItemData;
using Quenmar::GameData::DBC_ItemType;
using Quenmar::GameData::DBC_LevelTable;
using Quenmar::GameData::DBC_UIString;
using Quenmar::GameData::Ref_RewardType;
using RowData = QmUILayoutRewardSlot::ItemSlotData;

// Builds the money record of a reply. The code under test decides how to read it: the window tests
// pass amounts gained, while the tutorial manager test passes the server's totals. Free and paid
// cash stay apart here because the window gives each its own row.
std::shared_ptr<UserMoney> Money(int64_t gold, int32_t heart, int32_t cashFree, int32_t cashPay) {
  auto m = std::make_shared<UserMoney>();
  m->gold = gold;
  m->heart = heart;
  m->cashFree = cashFree;
  m->cashPay = cashPay;
  return m;
}
// One stack under its item id. The same shape seeds the player's inventory and fills the replies,
// where the count of an updated stack is the new total and not the gain.
std::shared_ptr<UserStackItem> Stack(int32_t id, int32_t count) {
  auto s = std::make_shared<UserStackItem>();
  s->itemId = id;
  s->count = count;
  return s;
}
// Builds one reward of a box. The value goes into statusValue whatever the type, and the buff
// stays beside it unadded: value 10 with buffed 5 is expected to come out as 15. A friendship
// reward repeats its value in gfValue for character 7; other types leave both of those fields at
// 0.
std::shared_ptr<GivenReward> Given(Ref_RewardType type, int32_t value, int32_t itemId = 0, int32_t count = 0,
                                   int32_t buffed = 0) {
  auto g = std::make_shared<GivenReward>();
  g->reward = std::make_shared<Reward>();
  g->reward->rewardType = static_cast<int32_t>(type);
  g->reward->statusValue = value;
  g->reward->itemId = itemId;
  g->reward->itemCnt = count;
  g->reward->buffedValue = buffed;
  g->reward->gfNpcId = type == Ref_RewardType::GOODFEELING ? 7 : 0;
  g->reward->gfValue = type == Ref_RewardType::GOODFEELING ? value : 0;
  // Only an item reward carries the adding result, with the same id and count as the reward
  // itself. The other types leave that pointer unset.
  if (type == Ref_RewardType::ITEM) {
    g->addingUserItemResult = std::make_shared<AddingUserItemResult>();
    g->addingUserItemResult->itemId = itemId;
    g->addingUserItemResult->itemCnt = count;
  }
  return g;
}

// The part of a planned fly-out that can be compared by value. The defaulted equality covers kind,
// item id and amount, so the object a fly-out starts from is left out and has to be checked on its
// own.
struct Fly {
  Ref_RewardType kind;
  int32_t itemId;
  int32_t amount;
  bool operator==(const Fly&) const = default;
};
// Turns the window's plan into comparable values and keeps its grouping. An empty group is copied
// as an empty group, so a reward that plans no fly-out still holds its place in the expected list.
std::vector<std::vector<Fly>> Flies(const QmUIWindowTutorialReward& w) {
  std::vector<std::vector<Fly>> out;
  for (const auto& group : w.PlanFlyOuts()) {
    auto& g = out.emplace_back();
    for (const RewardActionInfo& f : group) g.push_back({f.rewardType, f.itemid, f.itemAmount});
  }
  return out;
}

class TutorialRewardWindowTest : public FrameworkTest {
 protected:
  TutorialRewardWindowTest() {
    // The packed UI bundle: the window's row template travels beside it.
    EXPECT_TRUE(UseSampleBundleFiles());
    // Each test gets its own client data, so gold, experience and inventory set by one test don't
    // carry into the next. It has to be current before User() is called.
    ClientData::SetCurrent(std::make_shared<ClientData>());
    // The texts and items the tests expect come from these rows. Items 40 and 41 stack up to 99,
    // while item 99 is left out of ItemData on purpose: the treasure box test needs an id the
    // table lacks. Level 2 starts at 100 experience, so the 15 gained there stays within level 1.
    gamedata_test::UseTextImage({DBC_CreateTableSql(DBC_UIString::TableInfo()),
                                 DBC_CreateTableSql(DBC_GameString::TableInfo()),
                                 DBC_CreateTableSql(DBC_ItemData::TableInfo()),
                                 DBC_CreateTableSql(DBC_ItemType::TableInfo()),
                                 DBC_CreateTableSql(DBC_LevelTable::TableInfo()),
                                 "INSERT INTO UIString (String_ID, Name_Jpn) VALUES (1316, 'Tutorial reward'), (1115, 'You got');"
                                 "INSERT INTO GameString (String_ID, Name_Jpn) VALUES (1185, 'Back from exploring'),"
                                 " (1186, 'It brought'), (1205, 'The box held');"
                                 "INSERT INTO ItemData (ItemId, ItemType, IsUnique, MaxStack) VALUES (40, 0, 0, 99), (41, 0, 0, 99), (30, 3, 1, 1);"
                                 "INSERT INTO ItemType (Value, SortIndex) VALUES (0, 0), (3, 3);"
                                 "INSERT INTO LevelTable (UserLevel, UserExp) VALUES (1, 0), (2, 100), (3, 300);"});
    UseModes({Mode(eQmUIMode::Room, {})});
  }
  ~TutorialRewardWindowTest() override {
    // The windows go before the client data. In the other order they would be torn down with no
    // current client data behind them.
    QmUIGlobalWindowMgr::Reset();
    ClientData::SetCurrent(nullptr);
    ForgetBuildInfo();
  }
  CDUser& User() { return *ClientData::MyUser(); }
  // Fetches the window and reports the template's load error when there is none. EXPECT doesn't
  // stop the test, so a caller has to assert the pointer again before using it.
  QmUIWindowTutorialReward* Window() {
    QmUIWindowTutorialReward* w = QmUIWindowTutorialReward::Get();
    EXPECT_NE(w, nullptr) << rt::TemplateData::LastError();
    return w;
  }
  // The kinds of the rows shown, in order.
  static std::vector<std::string> Rows(const QmUIWindowTutorialReward& w) {
    std::vector<std::string> out;
    for (const auto& item : w.LayoutItems) {
      auto d = item ? item->GetDrawData<RowData>() : nullptr;
      // Entries without an item or without draw data of this type are skipped, so the result can
      // be shorter than LayoutItems.
      if (!d) continue;
      // The first field that is set names the row, so a row gives one string at most. Free and
      // paid cash both read as "cash", and a row with nothing set adds no string.
      if (d->gold > 0) out.push_back("gold " + std::to_string(static_cast<int>(d->gold)));
      else if (d->heart > 0) out.push_back("heart " + std::to_string(d->heart));
      else if (d->cash > 0) out.push_back("cash " + std::to_string(d->cash));
      else if (d->exp > 0) out.push_back("exp " + std::to_string(d->exp));
      else if (d->item) out.push_back("item " + std::to_string(d->item->itemId) + "x" + std::to_string(d->item->count));
      else if (d->dressroomItem) out.push_back("dress " + std::to_string(d->dressroomItem->id));
      else if (d->npcId != 0) out.push_back("npc " + std::to_string(d->npcId) + " +" + std::to_string(d->gfPoint));
    }
    return out;
  }
  // Calls the button's handler directly, then runs the batches and steps the harness, so a test
  // that checks the window right after this sees it once the closing has played out.
  void Close(QmUIWindowTutorialReward* w) {
    w->OnButton_TutorialRewardWindow();
    RunBatches();
    h.Step(30);
  }
};

TEST_F(TutorialRewardWindowTest, ATutorialRewardListsEachGainAndFliesOneCashCounter) {
  QmUIWindowTutorialReward* w = Window();
  ASSERT_NE(w, nullptr);
  SaveTutorialRes res;
  res.money = Money(0, 0, 5, 3);
  res.stackItemInventory = std::make_shared<ModifiedInfo<int32_t, UserStackItem>>();
  // The added map is optional and starts empty, so it must be emplaced before it is dereferenced
  // to put an entry in.
  res.stackItemInventory->added.emplace();
  (*res.stackItemInventory->added)[40] = Stack(40, 2);
  w->ShowTutorialRewardWindow(res);
  RunBatches();
  h.Step(10);
  EXPECT_TRUE(Shown(eQmWindowType::Tutorial_Result));
  EXPECT_EQ(w->Label_Title->text(), "Tutorial reward");
  EXPECT_EQ(w->Label_Reward->text(), "You got");
  EXPECT_FALSE(w->Button_Share->GetGameObject()->ActiveSelf()) << "only a treasure box is shared";
  EXPECT_EQ(Rows(*w), (std::vector<std::string>{"cash 5", "cash 3", "item 40x2"})) << "free and paid cash, a row each";
  // A tutorial reward plans a single group. The cash rows of 5 and 3 become one fly-out of 8, and
  // the item flies in the same group.
  EXPECT_EQ(Flies(*w), (std::vector<std::vector<Fly>>{{{Ref_RewardType::CASH, 0, 8}, {Ref_RewardType::ITEM, 40, 2}}}))
      << "the paid cash flies too, with the free cash to their one counter";

  // Gold only.
  SaveTutorialRes gold;
  gold.money = Money(250, 0, 0, 0);
  // Shown again without closing first, so the three earlier rows and their fly-outs must be
  // replaced and not added to.
  w->ShowTutorialRewardWindow(gold);
  EXPECT_EQ(Rows(*w), (std::vector<std::string>{"gold 250"}));
  EXPECT_EQ(Flies(*w), (std::vector<std::vector<Fly>>{{{Ref_RewardType::GOLD, 0, 250}}}));
  // Guards the next line, which takes the first fly-out of the first group; front() on an empty
  // vector is undefined.
  ASSERT_FALSE(w->PlanFlyOuts().front().empty());
  EXPECT_NE(w->PlanFlyOuts().front().front().Obj_position.Get(), nullptr) << "it flies from its row";
  Close(w);
  EXPECT_FALSE(Shown(eQmWindowType::Tutorial_Result));
  EXPECT_TRUE(w->LayoutItems.empty());
}

TEST_F(TutorialRewardWindowTest, ATreasureBoxIsAppliedAndFliesOnlyItsOwnRewards) {
  QmUIWindowTutorialReward* w = Window();
  ASSERT_NE(w, nullptr);
  // A tutorial reward of 100 gold goes first through the same window. If the window kept it, it
  // would turn up among the box's fly-outs below.
  SaveTutorialRes earlier;
  earlier.money = Money(100, 0, 0, 0);
  w->ShowTutorialRewardWindow(earlier);
  Close(w);

  // Experience starts from 0 so the total can be checked as a plain 15, which is 10 plus the buff
  // of 5. Gold is compared with what the player held before.
  User().LevelInfo->SetUserExp(0);
  const int64_t gold = User().Profile->Gold();
  w->ShowTreasureBoxReward({Given(Ref_RewardType::EXP, 10, 0, 0, 5), Given(Ref_RewardType::GOLD, 30),
                            Given(Ref_RewardType::GOODFEELING, 4), Given(Ref_RewardType::ITEM, 0, 40, 3),
                            Given(Ref_RewardType::ITEM, 0, 99, 1)},
                           nullptr, nullptr, false);
  RunBatches();
  h.Step(10);
  EXPECT_TRUE(Shown(eQmWindowType::Tutorial_Result));
  EXPECT_EQ(w->Label_Reward->text(), "The box held");
  EXPECT_TRUE(w->Button_Share->GetGameObject()->ActiveSelf());
  EXPECT_EQ(User().LevelInfo->UserExp(), 15) << "the buff is credited";
  EXPECT_EQ(User().Profile->Gold(), gold + 30);
  EXPECT_EQ(Rows(*w), (std::vector<std::string>{"exp 15", "gold 30", "npc 7 +4", "item 40x3"}))
      << "an item the table lacks gets no row";
  // Here each reward has a group of its own, in the order given. Five rewards make four rows but
  // five groups: friendship has a row and an empty group, while item 99 has no row and still
  // flies.
  EXPECT_EQ(Flies(*w), (std::vector<std::vector<Fly>>{{{Ref_RewardType::EXP, 0, 15}},
                                                      {{Ref_RewardType::GOLD, 0, 30}},
                                                      {},
                                                      {{Ref_RewardType::ITEM, 40, 3}},
                                                      {{Ref_RewardType::ITEM, 99, 1}}}))
      << "no tutorial gold from before, no friendship fly-out";
  Close(w);
}

TEST_F(TutorialRewardWindowTest, AnExpeditionCountsOnlyWhatExceedsTheInventory) {
  QmUIWindowTutorialReward* w = Window();
  ASSERT_NE(w, nullptr);
  // The player already holds 5 of item 40 before the reply arrives, and none of item 41.
  User().Inventory->SetByModifiedInfo(Stack(40, 5).get());
  ConfirmExplorePetRes res;
  res.stackItemInventory = std::make_shared<ModifiedInfo<int32_t, UserStackItem>>();
  res.stackItemInventory->added.emplace();
  (*res.stackItemInventory->added)[41] = Stack(41, 2);
  res.stackItemInventory->updated.emplace();
  (*res.stackItemInventory->updated)[40] = Stack(40, 5);  // not more than the player holds
  // The rows follow this list of what the pet brought, while the fly-outs follow the change in the
  // inventory, so the two can differ.
  res.rewardItemInfo.emplace();
  (*res.rewardItemInfo)[40] = 1;
  (*res.rewardItemInfo)[41] = 2;
  w->ShowPetExploreResult(res);
  RunBatches();
  EXPECT_EQ(w->Label_Title->text(), "Back from exploring");
  EXPECT_EQ(Rows(*w), (std::vector<std::string>{"item 40x1", "item 41x2"}));
  // Item 41 goes from 0 to 2 and flies as 2. Item 40 goes from 5 to 5, a gain of 0, so it has a
  // row but no fly-out.
  EXPECT_EQ(Flies(*w), (std::vector<std::vector<Fly>>{{{Ref_RewardType::ITEM, 41, 2}}}));
  Close(w);
}

// The replies reach the window themselves: a box opened on the server and a pet's confirmed
// expedition each make the reward window when it is not made yet, and it applies and lists them;
// the box's share, once written, takes the share button away.
TEST_F(TutorialRewardWindowTest, AnOpenedBoxAndAConfirmedExpeditionReachTheRewardWindowFromTheirReplies) {
  // Connects the box's replies to the window. It has to come before the reply is handed over
  // below.
  QmInstallLuckyBoxAnswers();
  // Nothing before this may call Window(), since the test has to show that the reply makes the
  // window by itself.
  ASSERT_FALSE(Mgr()->IsHaveWindow(eQmWindowType::Tutorial_Result));
  User().Inventory->SetByModifiedInfo(Stack(40, 5).get());
  const int64_t gold = User().Profile->Gold();
  OpenRandomBoxRes opened;
  opened.givenRewards = std::vector<std::shared_ptr<GivenReward>>{Given(Ref_RewardType::GOLD, 30),
                                                                 Given(Ref_RewardType::ITEM, 0, 40, 2)};
  opened.modifiedStackItems = std::make_shared<ModifiedInfo<int32_t, UserStackItem>>();
  // The stack's new total: 5 held plus the 2 from the box. The check for 7 further down would fail
  // with 9 if the reward were also added on top of this total.
  opened.modifiedStackItems->updated.emplace();
  (*opened.modifiedStackItems->updated)[40] = Stack(40, 7);
  EXPECT_EQ(QmRequestLuckyBox::OnRes_OpenRandomBox_Orvik(Quenmar::GameData::Ref_CmdResult::SUCCESS, opened),
            eCommonResponse::PassThrough);
  RunBatches();
  h.Step(10);
  ASSERT_TRUE(Shown(eQmWindowType::Tutorial_Result)) << "the box's reward is shown";
  QmUIWindowTutorialReward* w = Window();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Label_Reward->text(), "The box held");
  EXPECT_EQ(Rows(*w), (std::vector<std::string>{"gold 30", "item 40x2"}));
  EXPECT_EQ(User().Profile->Gold(), gold + 30);
  EXPECT_EQ(User().Inventory->GetStackItemCount(40), 7);
  // Sharing the box: once the article is written, the share button goes.
  ASSERT_TRUE(w->Button_Share->GetGameObject()->ActiveSelf());
  CDTimelineLists::Get()->TutorialRewardShared();
  EXPECT_FALSE(w->Button_Share->GetGameObject()->ActiveSelf());
  Close(w);
  ASSERT_FALSE(Shown(eQmWindowType::Tutorial_Result));

  ConfirmExplorePetRes explored;
  explored.rewardItemInfo.emplace();
  (*explored.rewardItemInfo)[41] = 2;
  // This reply carries no inventory change, so the row comes from the reward list alone. The
  // pointer from the box's reward is used again afterwards, as the window is closed between the
  // two and not made anew.
  CDPetCare::ExploreRewarded(explored);
  RunBatches();
  h.Step(10);
  EXPECT_TRUE(Shown(eQmWindowType::Tutorial_Result)) << "what the pet brought is shown";
  EXPECT_EQ(w->Label_Title->text(), "Back from exploring");
  EXPECT_EQ(Rows(*w), (std::vector<std::string>{"item 41x2"}));
  Close(w);
}

// The guide cheers as the window opens and again every five seconds of play while it stays,
// for a tutorial reward as for an expedition, with nothing logged about a routine that could not
// start.
TEST_F(TutorialRewardWindowTest, TheGuideCheersAtOnceAndAgainEveryFiveSeconds) {
  // Installed before the window is fetched, so the guide inside it gets a body that the cheers can
  // be checked on.
  CharacterBodiesSeam().Install(std::make_shared<slots_test::CountedBodies>());
  // Captures from before the window is made and across both cases. The count is not reset between
  // them, so an error in the first case fails the second one too.
  testing_support::EngineLogCapture log;
  QmUIWindowTutorialReward* w = Window();
  ASSERT_NE(w, nullptr);
  QmObjectHandler* guide = w->m_ObjectHandler.Get();
  ASSERT_NE(guide, nullptr);
  ConfirmExplorePetRes explored;
  explored.rewardItemInfo.emplace();
  (*explored.rewardItemInfo)[41] = 2;
  SaveTutorialRes reward;
  reward.money = Money(250, 0, 0, 0);
  // Both ways of showing the window run through the same checks. The lambdas hold references to
  // the window pointer and the two replies, which are declared outside the loop and outlive it.
  struct Case {
    const char* name;
    std::function<void()> show;
  } cases[] = {
      {"a tutorial reward", [&] { w->ShowTutorialRewardWindow(reward); }},
      {"an expedition", [&] { w->ShowPetExploreResult(explored); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set anew for each case, so a cheer left over from the case before can't pass for a new one.
    guide->SettingStartAnimInfo("stand01");  // what the guide would play without the cheer
    c.show();
    RunBatches();
    ASSERT_TRUE(Shown(eQmWindowType::Tutorial_Result));
    // The body is asked for only once the window is shown, and again in each case, while the
    // handler is fetched once.
    QmObjectChar* body = guide->CharObj();
    ASSERT_NE(body, nullptr) << "the guide stands in the window";
    ExpectCheersAtOnceAndEveryFiveSeconds(*guide, *body, h);
    EXPECT_EQ(log.Count(rt::LogType::Error, "routine could not be started"), 0);
    Close(w);
  }
}

TEST_F(TutorialRewardWindowTest, ClosingReleasesTheFrozenCountersWithoutAFlyOutManager) {
  auto hud = CDHudDisplay::Make(User().Profile, User().LevelInfo, User().Inventory);
  QmUIWindowTutorialReward* w = Window();
  ASSERT_NE(w, nullptr);
  CDHudDisplay::SettingBegin(*Money(20, 0, 0, 0), false);
  // Confirms that the gold counter really is held back. Without this the check after closing could
  // pass on a counter that was never frozen.
  ASSERT_NE(hud->Gold->Status(), eQmHudStatus::ForceUpdate);
  SaveTutorialRes res;
  res.money = Money(20, 0, 0, 0);
  w->ShowTutorialRewardWindow(res);
  RunBatches();
  // No fly-out manager is set up in this test, so no arriving fly-out can release the counter and
  // closing has to do it.
  Close(w);
  EXPECT_EQ(hud->Gold->Status(), eQmHudStatus::ForceUpdate) << "released on closing";
}

TEST_F(TutorialRewardWindowTest, TheSaveRewardShowsTheGainThenTakesTheServersTotals) {
  // The starting totals the gain is measured against: 1000 gold and 10 hearts.
  User().Profile->SetByDB(Money(1000, 10, 0, 0).get());
  QmTutorialManager* m = [] {
    rt::GameObject* go = rt::GameObject::Create(QmTutorialManager::kTemplateName);
    return go->AddComponent<QmTutorialManager>();
  }();
  SaveTutorialRes res;
  res.popUp = true;
  res.money = Money(1200, 5, 0, 0);  // hearts went down: no heart row
  // The gain has to be taken before the totals are written: 1200 less 1000 gives the row of 200,
  // while the other order would give 0. Hearts go from 10 to 5, which makes no row, yet the
  // profile must still end at 5.
  m->Onres_RewaraItem_Orvik(res);
  RunBatches();
  QmUIWindowTutorialReward* w = Window();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(Shown(eQmWindowType::Tutorial_Result));
  EXPECT_EQ(Rows(*w), (std::vector<std::string>{"gold 200"}));
  EXPECT_EQ(User().Profile->Gold(), 1200);
  EXPECT_EQ(User().Profile->Heart(), 5);
  EXPECT_TRUE(m->IsSaveComplete);
  Close(w);

  // Cleared by hand so that the second reply has to set it again. The window was closed just above
  // for the same reason: if it is shown now, this reply opened it.
  m->IsSaveComplete = false;
  res.popUp = false;
  res.money = Money(1300, 5, 0, 0);
  m->Onres_RewaraItem_Orvik(res);
  RunBatches();
  EXPECT_FALSE(Shown(eQmWindowType::Tutorial_Result)) << "no popup asked";
  // The totals are taken and the save is marked complete even when no window is asked for.
  EXPECT_EQ(User().Profile->Gold(), 1300);
  EXPECT_TRUE(m->IsSaveComplete);
}

}  // namespace
}  // namespace framework_test

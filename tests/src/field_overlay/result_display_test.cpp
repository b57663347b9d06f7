// The result display record: deltas against the player model before the reply is applied, the
// items that really grow, one cash display for both kinds, the fixed order gold, hearts, cash,
// items, and HUD counters that are never left waiting for a fly-out that does not come.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../gamedata_support.h"
#include "build_paths.h"
#include "context/client_data.h"
#include "context/hud/cd_hud_display.h"
#include "context/inventory/cd_inventory.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "engine_harness.h"
#include "fly_out_stage.h"
#include "field_overlay/qm_ui_panel_result_obj_mgr.h"
#include "gamedata/framework/dbc_column.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/dbc_table_list.h"
#include "network/messages/field_messages.h"
#include "network/messages/orvik_envelope.h"
#include "network/messages/shared_records.h"
#include "requests/qm_display_result_info.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/core/ui_root.h"
#include "runtime/ui/panels/ui_panel.h"
#include "ui_base/framework/util/qm_util_tween_players.h"
#include "field_overlay/qm_result_display_player.h"

namespace result_display_test {
namespace {

using R = QmRewardType;
using S = eQmHudStatus;

// Items 21 and 22 have icons; 23 has none.
class ResultDisplayTest : public ::testing::Test {
 protected:
  // Creates the tables and fills ItemData with three rows, then sets the state that the expected
  // numbers are measured from: 1000 gold, 10 hearts, 5 free and 1 paid cash, and 4 of item 21 in
  // the bag. Changing one of these shifts the expected deltas below.
  void SetUp() override {
    rt::Debug::SetEcho(false);
    std::string script;
    for (const Quenmar::GameData::DBC_TableInfo* info : Quenmar::GameData::DBC_AllTables()) {
      script += Quenmar::GameData::DBC_CreateTableSql(*info);
      info->clear();
    }
    gamedata_test::UseTextImage({script + R"(
INSERT INTO ItemData (ItemId, Name_Kor, Name_Eng, Name_Jpn, IconId) VALUES
  (21, 'Chair', 'Chair', 'Chair', 'icon_chair'), (22, 'Lamp', 'Lamp', 'Lamp', 'icon_lamp'),
  (23, 'Dust', 'Dust', 'Dust', '');
)"});
    auto data = std::make_shared<ClientData>();
    data->Init();
    ClientData::SetCurrent(data);
    UserMoney money;
    money.gold = 1000;
    money.heart = 10;
    money.cashFree = 5;
    money.cashPay = 1;
    ClientData::MyUser()->Profile->SetByDB(&money);
    Own(21, 4);
    CDHudDisplay::SetGet(hud);
    ResultDisplayPlayerSeam().Install(std::make_shared<QmResultDisplayPlayer>());
  }
  // Camera, screen and log echo are process-wide and outlive the fixture, so they are put back for
  // the next test.
  void TearDown() override {
    QmUtil::FieldCamera = nullptr;
    rt::Screen::Reset();
    rt::Debug::SetEcho(true);
  }

  // The HUD's fly-out panel from its template, with one target for every kind.
  void MakeFlyOutPanel() {
    // A fatal assertion compiles only in a function returning void, so callers get the panel
    // through stage and mgr. This stays out of SetUp because a record filled without a panel has
    // to leave the counters unheld.
    stage = std::make_unique<FlyOutStage>();
    mgr = stage->mgr;
    ASSERT_NE(mgr, nullptr) << stage->error;
    rt::GameObject* target = stage->target;
    // The target must have been active once; before that nothing spawns and no counter is held.
    target->SetActive(true);
    h.Step();
  }

  static void Own(int32_t itemId, int32_t count) {
    ClientData::MyUser()->Inventory->StackItemList.push_back(std::make_shared<CDInventoryStackItem>(itemId, count));
  }
  // Takes totals as a reply carries them, not gains: Wallet(1010, 11, 8, 3) against the starting
  // wallet means 10 gold, 1 heart, 3 free and 2 paid cash.
  static std::shared_ptr<UserMoney> Wallet(int64_t gold, int32_t heart, int32_t cashFree, int32_t cashPay) {
    auto money = std::make_shared<UserMoney>();
    money->gold = gold;
    money->heart = heart;
    money->cashFree = cashFree;
    money->cashPay = cashPay;
    return money;
  }
  static std::shared_ptr<UserStackItem> Stack(int32_t itemId, int32_t count) {
    auto item = std::make_shared<UserStackItem>();
    item->itemId = itemId;
    item->count = count;
    return item;
  }
  using Stacks = std::vector<std::shared_ptr<UserStackItem>>;
  static std::shared_ptr<ModifiedInfo<int32_t, UserStackItem>> Changes(const Stacks& added, const Stacks& updated) {
    auto info = std::make_shared<ModifiedInfo<int32_t, UserStackItem>>();
    // Both maps have to exist before the loops write through them; an empty list leaves an
    // existing, empty map.
    info->added.emplace();
    info->updated.emplace();
    // Keys run on from added to updated and are not item ids: 2 of item 21 added and 9 updated get
    // keys 1 and 2. Only the itemId field ties such entries together.
    int32_t key = 1;
    for (const auto& item : added) (*info->added)[key++] = item;
    for (const auto& item : updated) (*info->updated)[key++] = item;
    return info;
  }
  // The markers in flight, as "KIND value" in spawn order.
  std::vector<std::string> Markers() const {
    std::vector<std::string> out;
    for (QmFarmingResultExp* marker : mgr->mObjPool.GetUsedItems<QmFarmingResultExp>()) {
      const char* kind = marker->RewardType == R::GOLD    ? "GOLD"
                         : marker->RewardType == R::HEART ? "HEART"
                         : marker->RewardType == R::CASH  ? "CASH"
                         : marker->RewardType == R::ITEM  ? "ITEM"
                                                          : "OTHER";
      out.push_back(std::string(kind) + " " + std::to_string(marker->RewardValue));
    }
    std::sort(out.begin(), out.end());  // the pool lists them by kind; the order is the plan's
    return out;
  }

  // Members are destroyed in reverse order, so the stage goes before the HUD and the engine
  // harness. Keep h first.
  testing_support::EngineHarness h;
  std::shared_ptr<CDHudDisplay> hud = std::make_shared<CDHudDisplay>();
  QmUIPanelResultObjMgr* mgr = nullptr;
  std::unique_ptr<FlyOutStage> stage;
};

// The cases share one starting model, which works only because SetReward leaves it alone: had the
// first case's 900 gold been applied, the second case's 1000 would read as a gain of 100 instead
// of 0.
TEST_F(ResultDisplayTest, DeltasComeFromTheModelBeforeTheReplyIsApplied) {
  struct Case {
    const char* name;
    std::shared_ptr<UserMoney> money;
    Stacks added, updated;
    int64_t gold;
    int32_t heart, cashFree, cashPay;
    std::vector<std::pair<int32_t, int32_t>> items;
  };
  // An updated stack carries a new total, an added one a gain. With 4 of item 21 in the bag, an
  // update to 9 gives 5 and the added 2 make it 7; an update to 4 gives 0 and leaves no entry at
  // all.
  const std::vector<Case> cases = {
      {"a price paid and two items", Wallet(900, 10, 5, 1), {Stack(22, 1), Stack(23, 2)}, {}, -100, 0, 0, 0,
       {{22, 1}, {23, 2}}},
      {"an update at or below the bag's total adds nothing", Wallet(1000, 10, 5, 1), {}, {Stack(21, 4)}, 0, 0, 0, 0,
       {}},
      {"an update 5 above the total adds 5, also on top of an added entry", nullptr, {Stack(21, 2)}, {Stack(21, 9)}, 0,
       0, 0, 0, {{21, 7}}},
      {"every kind of money gains", Wallet(1010, 11, 8, 3), {}, {}, 10, 1, 3, 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EatFoodRes res;
    res.money = c.money;
    res.modifiedInventoryStackItems = Changes(c.added, c.updated);
    QmDisplayResultInfo info;
    info.TotalGold = 77;
    info.SetReward(res);
    EXPECT_EQ(info.Gold, c.gold);
    EXPECT_EQ(info.Heart, c.heart);
    EXPECT_EQ(info.Cash_Free, c.cashFree);
    EXPECT_EQ(info.Cash_Pay, c.cashPay);
    EXPECT_EQ(info.TotalGold, c.money ? c.money->gold : 77) << "no wallet: the totals stay";
    std::vector<std::pair<int32_t, int32_t>> items;
    for (const auto& [id, count] : info.ItemDic) items.emplace_back(id, count);
    EXPECT_EQ(items, c.items);
  }
}

TEST_F(ResultDisplayTest, FlyOutsPlayGoldHeartsCashThenItemsInTheirOrder) {
  MakeFlyOutPanel();
  struct Case {
    const char* name;
    bool field;
    std::shared_ptr<UserMoney> money;
    Stacks added;
    // The plan has one entry per kind of money or item, and markers lists what spawns from it.
    // They differ only in the field case, where ITEM 3 becomes three markers of 1.
    std::vector<std::string> plan;
    std::vector<std::string> markers;
  };
  // The cash case adds both gains, 8 - 5 free and 3 - 1 paid, into CASH 5. Items keep the reply's
  // order, so 22 comes before 21. The last case gains exactly 2147483647 gold, the largest
  // int32_t, and even that value is left out.
  const std::vector<Case> cases = {
      {"a UI point: one marker a kind", false, Wallet(1010, 11, 5, 1), {Stack(22, 3), Stack(21, 1)},
       {"GOLD 10", "HEART 1", "ITEM 3", "ITEM 1"}, {"GOLD 10", "HEART 1", "ITEM 3", "ITEM 1"}},
      {"a field point: items under 10 fly one by one", true, Wallet(1010, 11, 5, 1), {Stack(22, 3), Stack(21, 1)},
       {"GOLD 10", "HEART 1", "ITEM 3", "ITEM 1"}, {"GOLD 10", "HEART 1", "ITEM 1", "ITEM 1", "ITEM 1", "ITEM 1"}},
      {"free and paid cash fly as one, after hearts", false, Wallet(1000, 12, 8, 3), {},
       {"HEART 2", "CASH 5"}, {"HEART 2", "CASH 5"}},
      {"a price paid shows only the items; an item without an icon is left out", false, Wallet(900, 10, 5, 1),
       {Stack(23, 1), Stack(22, 2)}, {"ITEM 2"}, {"ITEM 2"}},
      {"a gold gain beyond what a fly-out shows is not played", false, Wallet(1000 + 2147483647LL, 10, 5, 1), {}, {},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HarvestHeartRes res;
    res.money = c.money;
    res.stackItemInventory = Changes(c.added, {});
    QmDisplayResultInfo info;
    info.SetReward(res);
    std::vector<std::string> plan;
    for (const QmResultFlyOut& fly : QmResultDisplayPlayer::Plan(info)) {
      const char* kind = fly.kind == QmResultFlyOut::Kind::Gold    ? "GOLD"
                         : fly.kind == QmResultFlyOut::Kind::Heart ? "HEART"
                         : fly.kind == QmResultFlyOut::Kind::Cash  ? "CASH"
                                                                   : "ITEM";
      plan.push_back(std::string(kind) + " " + std::to_string(fly.value));
    }
    EXPECT_EQ(plan, c.plan) << "gold, hearts, cash, then items in their order";
    info.Play(c.field, {0, 0, 0});
    std::vector<std::string> expected = c.markers;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Markers(), expected);
    // 300 frames are five seconds at 60 a second, enough for hop, pause and flight. Markers still
    // in flight would be counted again in the next case.
    h.Step(300);
    EXPECT_TRUE(Markers().empty());
    // One status is excluded rather than one expected, because a counter without a gain was never
    // held and need not end like a released one.
    for (CDHudValue* counter : {hud->Gold.get(), hud->Heart.get(), hud->Cash.get()})
      EXPECT_NE(counter->Status(), S::HaveResultObj) << "every counter given back once the markers landed";
  }
  // Playing twice plays twice: the record is not cleared.
  PutAwayRemainedFoodRes res;
  res.money = Wallet(1010, 10, 5, 1);
  QmDisplayResultInfo info;
  info.SetReward(res);
  info.Play(false, {});
  // No frame passes between the two calls, so both markers are still in flight when counted.
  info.Play(false, {});
  EXPECT_EQ(Markers(), (std::vector<std::string>{"GOLD 10", "GOLD 10"}));
}

// One reply serves both halves: 10 gold and 2 hearts gained, cash unchanged. The half without a
// panel has to run first, since the panel then stays for the rest of the test.
TEST_F(ResultDisplayTest, CountersHeldAtFillAreGivenBackWhenNothingFlies) {
  PutAwayEmptyPlateRes res;
  res.money = Wallet(1010, 12, 5, 1);
  {
    SCOPED_TRACE("without a fly-out panel nothing would release a mark: none is made");
    QmDisplayResultInfo info;
    info.SetReward(res);
    EXPECT_EQ(hud->Gold->Status(), S::ForceUpdate);
    EXPECT_EQ(hud->Heart->Status(), S::ForceUpdate);
    info.Play(false, {});
  }
  MakeFlyOutPanel();
  QmDisplayResultInfo info;
  // The gains are the same as in the first half, as the model's wallet has not changed. Holding
  // starts with this call, before any Play.
  info.SetReward(res);
  EXPECT_EQ(hud->Gold->Status(), S::HaveResultObj);
  EXPECT_EQ(hud->Heart->Status(), S::HaveResultObj);
  EXPECT_EQ(hud->Cash->Status(), S::ForceUpdate) << "no cash gained";
  // The record is dropped (a visit loads elsewhere) and never played.
  h.Step(2);
  // The record is still in scope, so the passing frames give the counters back, not its
  // destructor. ZeroResultObj instead of ForceUpdate shows that they were held and then released.
  EXPECT_EQ(hud->Gold->Status(), S::ZeroResultObj);
  EXPECT_EQ(hud->Heart->Status(), S::ZeroResultObj);
}

}  // namespace
}  // namespace result_display_test

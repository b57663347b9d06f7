/*
 * Tests the counters of the HUD display: when they follow the player's data at once, when they
 * hold their old number, and how they catch up. SettingBegin freezes chosen counters, the model
 * changes underneath, and SettingEnd or the last arriving fly-out lets them move again. The
 * fixture logs a player in and advances engine time by hand, so the count-up can be checked at
 * exact moments. The later tests cover the inventory gauge, the experience bar and the friend
 * home's heart flag.
 */
#include "../context_hooks.h"
#include "context/inventory/cd_inventory.h"
#include "context/level/cd_level_info.h"
#include "context/profile/cd_profile.h"
#include "context/visit/cd_friend_home.h"
#include "engine_harness.h"
#include "gamedata/world/world_neighbour_enums.h"
#include "network/messages/shared_records.h"
#include "../../player_fixture.h"
#include "runtime/engine/time.h"

namespace player_test {
namespace {

class HudTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    // UserExp is the total at which a level starts: level 2 runs from 100 to 250, and level 3 is
    // the last row.
    OpenTables("INSERT INTO LevelTable (UserLevel, UserExp) VALUES (1, 0), (2, 100), (3, 250);");
    user_ = &NewLogin();
    hud_ = Root().MyHudDisplay.get();
  }
  // A frame of the engine, then the user manager's per-frame HUD update.
  void Frame(double dt) {
    // Time has to move before Update, because the count-up is worked out from the time reached in
    // this frame.
    h_.Step(1, dt);
    hud_->Update();
  }
  testing_support::EngineHarness h_;
  CDUser* user_ = nullptr;
  CDHudDisplay* hud_ = nullptr;
};

TEST_F(HudTest, FollowsAtOnceUntilFrozenThenJumpsOnRelease) {
  CDHudValue& gold = *hud_->Gold;
  EXPECT_TRUE(gold.SetValue(500));
  EXPECT_EQ(gold.DisplayValue(), 500);
  // A counter that is not frozen refuses a target, so TargetValue stays at the 500 set directly.
  EXPECT_FALSE(gold.SetTargetValue(700));
  EXPECT_EQ(gold.TargetValue, 500);

  user_->Profile->SetGold(100);
  CDHudDisplay::SettingBegin(false, true, false, false, false);
  user_->Profile->SetGold(250);
  EXPECT_EQ(gold.DisplayValue(), 100);
  // A passing frame does not release the freeze; the counter still shows 100 although the model
  // holds 250.
  Frame(0.1);
  EXPECT_EQ(gold.DisplayValue(), 100);
  CDHudDisplay::SettingEnd();
  EXPECT_EQ(gold.DisplayValue(), 250);
  EXPECT_EQ(gold.Status(), eQmHudStatus::ForceUpdate);
}

TEST_F(HudTest, CountsUpInHalfASecondOfGameTimeAfterTheLastFlyOut) {
  CDHudValue& gold = *hud_->Gold;
  user_->Profile->SetGold(100);
  CDHudDisplay::SettingBegin(2);  // gold
  user_->Profile->SetGold(250);
  // Set by hand in place of real fly-outs, so that SettingEnd leaves the counter waiting.
  gold.SetStatus(eQmHudStatus::HaveResultObj);
  CDHudDisplay::SettingEnd();  // fly-outs spawned: only their arrival releases the counter
  EXPECT_EQ(gold.Status(), eQmHudStatus::HaveResultObj);
  gold.OnResultObjectIsZero();
  EXPECT_EQ(gold.Status(), eQmHudStatus::ZeroResultObj);
  Frame(0.05);  // sets the target from the model
  EXPECT_EQ(gold.TargetValue, 250);
  Frame(0.1);
  // 0.1 s of the 0.5 s count-up is a fifth of the way: 100 + 150 * 0.2 = 130. The earlier 0.05 s
  // frame set the target and does not count.
  EXPECT_EQ(gold.DisplayValue(), 130);
  // Frozen game time holds the count-up.
  rt::Time::SetTimeScale(0);
  Frame(0.2);
  EXPECT_EQ(gold.DisplayValue(), 130);
  rt::Time::SetTimeScale(1);
  // Together with the 0.1 s already counted this makes 0.6 s, past the half second, so the counter
  // ends on 250 exactly.
  for (int i = 0; i < 5; ++i) Frame(0.1);
  EXPECT_EQ(gold.DisplayValue(), 250);
  EXPECT_EQ(gold.Status(), eQmHudStatus::ForceUpdate);
}

TEST_F(HudTest, CountUpRoundsDownBothWays) {
  struct Case {
    int64_t from, to;
    double after;
    int64_t shown;
  };
  // From 10 to 0, 0.01 s is 2% of the way: 9.8 shows as 9. From 0 to 10, 0.04 s gives 0.8, shown
  // as 0, and 0.06 s gives 1.2, shown as 1.
  const Case cases[] = {{10, 0, 0.01, 9}, {0, 10, 0.04, 0}, {0, 10, 0.06, 1}};
  for (const Case& c : cases) {
    CDHudValue value;
    value.SetValue(c.from);
    // Without the freeze SetTargetValue would be refused and there would be no count-up to
    // measure.
    value.SettingBegin();
    value.SetTargetValue(c.to);
    h_.Step(1, c.after);
    EXPECT_TRUE(value.UpdateValue());
    EXPECT_EQ(value.DisplayValue(), c.shown) << c.from << " -> " << c.to;
  }
}

TEST_F(HudTest, FreezesChosenByRewardAndMoneyDifferences) {
  CDHudDisplay::SettingBegin(Quenmar::GameData::Ref_RewardType::GOODFEELING);
  EXPECT_EQ(hud_->LevelInfo->Status(), eQmHudStatus::ForceUpdate);
  EXPECT_EQ(hud_->Gold->Status(), eQmHudStatus::ForceUpdate);
  hud_->InventoryGageInfo->IsActionSubState = false;
  CDHudDisplay::SettingBegin(Quenmar::GameData::Ref_RewardType::ITEM);
  // Beginning twice for the same reward must leave the gauge waiting, just as one call does.
  CDHudDisplay::SettingBegin(Quenmar::GameData::Ref_RewardType::ITEM);
  EXPECT_EQ(hud_->InventoryGageInfo->Status(), eQmHudStatus::WaitResultObj);
  EXPECT_TRUE(hud_->InventoryGageInfo->IsActionSubState);
  UserMoney adjust;
  // The cash fields differ from zero and gold does not, so Cash freezes while Gold keeps
  // following.
  adjust.cashFree = -5;
  adjust.cashPay = 10;
  CDHudDisplay::SettingBegin(adjust, false);
  EXPECT_EQ(hud_->Cash->Status(), eQmHudStatus::WaitResultObj);
  EXPECT_EQ(hud_->Gold->Status(), eQmHudStatus::ForceUpdate);
}

TEST_F(HudTest, InventoryGaugeAndExperienceBar) {
  bool tooltipShown = false;
  // The handler writes to a local, so the connection is scoped: it is declared after tooltipShown
  // and disconnects before that variable goes away.
  rt::ScopedConnection menu = hud_->InventoryGageInfo->OnInventoryTooltip().Connect([&](bool show) { tooltipShown = show; });
  // With 100 slots the used count equals the percentage. The shortage begins between 94 used (6
  // free, enough) and 95 used (5 free, lacking).
  user_->Inventory->SetInventorySlotCount(100);
  auto& gauge = *hud_->InventoryGageInfo;
  gauge.IsActionSubState = true;
  gauge.SetValue(95);
  EXPECT_EQ(gauge.CurrentInventorySlotPercent(), 95);
  EXPECT_EQ(gauge.RemainInventorySlotCount, 5);
  EXPECT_EQ(gauge.EnoughtInventoryType(), Type_EnoughInventory::LackInventory);
  EXPECT_TRUE(tooltipShown);
  gauge.SetValue(94);
  EXPECT_EQ(gauge.EnoughtInventoryType(), Type_EnoughInventory::EnoughInventory);
  // No capacity yet: an empty gauge, not a division by zero.
  user_->Inventory->SetInventorySlotCount(0);
  gauge.SetValue(3);
  EXPECT_EQ(gauge.CurrentInventorySlotPercent(), 0);

  auto& level = *hud_->LevelInfo;
  // Exactly on a threshold the new level has begun: 0 gained out of 250 - 100 = 150.
  level.SetValue(100);
  EXPECT_EQ(level.DisplayLevel(), 2);
  EXPECT_EQ(level.DisplayCurExp(), 0);
  EXPECT_EQ(level.DisplayMaxExp(), 150);
  // Experience beyond the last row keeps level 3 and shows 0 progress, not the 150 in excess.
  level.SetValue(400);
  EXPECT_EQ(level.DisplayLevel(), 3);
  EXPECT_EQ(level.DisplayCurExp(), 0);
  EXPECT_TRUE(level.IsMaxLevel());
}

TEST_F(HudTest, HeartFlagOfTheFriendHomeFollowsOnlyWhileItsTopBarIsShown) {
  // The presenter answers whether the visited home's top bar shows.
  struct TopBar : TestPresenter {
    bool shown = false;
    int token = 0;
    bool IsHaveWindow(eQmWindowType type) override { return type == eQmWindowType::Friend_home_main; }
    rt::Component* GetWindow(eQmWindowType type) override {
      // The address of token serves as a non-null window handle. It is compared with null here and
      // must not be dereferenced as a component.
      return IsHaveWindow(type) ? reinterpret_cast<rt::Component*>(&token) : nullptr;
    }
    bool IsShowWindow(const rt::Component* window) override { return shown && window != nullptr; }
  };
  auto presenter = std::make_shared<TopBar>();
  UiPresenterSeam().Install(presenter);
  bool& shown = presenter->shown;
  // With the top bar hidden, freezing the heart counter must leave the flag down. The same call
  // after shown turns true raises it, and SettingEnd lowers it again.
  hud_->Heart->SettingBegin();
  EXPECT_FALSE(CDVisitInfo::Get()->IsShowHeartCount());
  hud_->Heart->SettingEnd();
  shown = true;
  hud_->Heart->SettingBegin();
  EXPECT_TRUE(CDVisitInfo::Get()->IsShowHeartCount());
  hud_->Heart->SettingEnd();
  EXPECT_FALSE(CDVisitInfo::Get()->IsShowHeartCount());
}

}  // namespace
}  // namespace player_test

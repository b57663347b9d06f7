/*
 * Drives the air balloon and voyage contexts through a season and checks explore state, rewards,
 * badges, animations and the calls made to their windows. Each test feeds in server records, timed
 * relative to now where time matters, and reads the reaction from the contexts or from recording
 * fakes installed for the field and the ship's crew. Table rows for the seasons, grades and items
 * come from the fixture. Placement, window visibility and listeners have to be in place before the
 * record under test, because the reactions run inside the setter. Later moments are reached by
 * moving the calendar and then the timers by the same span.
 */
#include "context/character/cd_char.h"
#include "context/expedition/cd_air_balloon.h"
#include "context/expedition/cd_voyage.h"
#include "context/field/qm_field_world.h"
#include "context/inventory/cd_inventory.h"
#include "engine_harness.h"
#include "gamedata/pets_shops/hab_season_info.h"
#include "gamedata/pets_shops/hab_season_reward.h"
#include "gamedata/pets_shops/voy_grade_desc.h"
#include "gamedata/pets_shops/voy_season_info.h"
#include "gamedata/pets_shops/voy_season_reward.h"
#include "network/messages/shared_records.h"
#include "../progression_fixture.h"
#include "runtime/engine/game_object.h"

namespace player_test {
namespace {

// Season 7: count rewards at 5, 10 and 20 runs, a develop reward at 1000 points, clear rewards
// by points; season 8 has a clear reward over the same points. Pet 31 is special in season 7.
constexpr const char* kSeasonRows =
    "INSERT INTO HabSeasonReward (Id, SeasonId, CriteriaType, CriteriaValue1, CriteriaValue2, GetItemIds,"
    " GetItemCount) VALUES (80, 8, 0, 0, 100, '900', '1'), (3, 7, 1, 20, 0, '1', '1'), (1, 7, 1, 5, 0, '1', '1'),"
    " (2, 7, 1, 10, 0, '1', '1'), (4, 7, 2, 1000, 0, '700', '4'), (5, 7, 0, 0, 100, '500', '1'),"
    " (6, 7, 3, 1, 10, '1', '1'), (7, 7, 4, 0, 10, '1', '1');"
    "INSERT INTO HabSeasonInfo (SeasonId, SpecialPetList) VALUES (7, '30|31');"
    "INSERT INTO VoyGradeDesc (GradeId, CriteriaType, CriteriaValue1, CriteriaValue2) VALUES"
    " (3, 1, 0, 10), (1, 0, 1, 4), (2, 0, 4, 10);"
    "INSERT INTO VoySeasonInfo (SeasonId, SpecialClothesList) VALUES (7, '60');";

// The shown field (1 the own home, 2 a friend's) with the objects' animations, and the main
// window with the calls it was given.
struct ExpeditionScreens : QmNoFieldWorld {
  int32_t field = 1;
  bool windowShown = false;
  std::vector<std::string> anims;
  std::vector<eQmExpeditionWindowCall> calls;
  // Keeps the subscriptions of HearCalls, whose callbacks capture this object. Being declared
  // last, it is destroyed before the vector those callbacks write to.
  std::vector<rt::ScopedConnection> heard;
  FieldType CurFieldType() const override { return static_cast<FieldType>(field); }
  // Says yes for whatever object is asked about, so a bare GameObject without a skeleton still
  // gets its animations set and recorded.
  bool HasSkelAnimControl(rt::Object*) const override { return true; }
  // Drops the object and keeps the name, so a test reads one list in the order of the calls and
  // should have a single animated object in play.
  void SetAniState(rt::Object*, const std::string& anim) override { anims.push_back(anim); }
  // The main windows of both kinds show with `windowShown`.
  void Listen(TestPresenter& ui) {
    // Answers for both main windows from one flag and says no for other window types. The callback
    // reads the flag at the time of the question, so a test can flip it after SetUp.
    ui.shownWindow = [this](eQmWindowType type) {
      return windowShown && (type == eQmWindowType::AirBalloon_main || type == eQmWindowType::Voyage_main);
    };
  }
  // The calls the contexts tell their shown main windows (this makes both contexts).
  void HearCalls() {
    // Calls made before this point are not in the list, so a test subscribes before the step it
    // wants to observe, or clears the list after its preparation.
    for (CDExpeditionBase* kind : {static_cast<CDExpeditionBase*>(CDAirBalloon::Get()), static_cast<CDExpeditionBase*>(CDVoyage::Get())})
      heard.emplace_back(kind->OnWindowCall().Connect([this](eQmExpeditionWindowCall c) { calls.push_back(c); }));
  }
};

// The ship's character and the avatar presets (preset 5 exists).
struct ShipCrew : QmNoShipCharacters {
  // Holds the look of the latest show and is not reset by a despawn. A test that wants to see the
  // character leave has to read the despawn counter instead.
  std::shared_ptr<CDChar> shown;
  std::string start;
  int despawns = 0;
  bool HasShipCharacter(rt::Object*) const override { return true; }
  // Preset 5 is the one the voyage test uses as leader; its second member, 6, has no preset here.
  bool HasAvatar(int32_t id) const override { return id == 5; }
  void ShowShipCharacter(rt::Object*, std::shared_ptr<CDChar> look, const std::string& a) override {
    shown = std::move(look);
    start = a;
  }
  void DespawnShipCharacter(rt::Object*) override { ++despawns; }
};

// Prepares a logged-in player with the season tables open and the fake field installed. The
// helpers build season 7 records whose times are seconds from now, negative for the past:
// Season(-86400, 86400, 2 * 86400) began a day ago, ends in a day and pays rewards for one more
// day.
class ExpeditionTest : public ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    // The extra items serve the voyage test. Items 70315 and 61 share accessory part type 4 and so
    // compete for the same place on the body, while 62 has part type 0 and can be worn beside
    // either.
    OpenWith<DBC_HabSeasonReward, DBC_HabSeasonInfo, DBC_VoySeasonReward, DBC_VoySeasonInfo, DBC_VoyGradeDesc>(
        std::string(kSeasonRows) +
        "INSERT INTO ItemData (ItemId, UseSlot, IsUnique, AccPartType, SkinType) VALUES"
        " (70315, 1, 1, 4, 0), (61, 1, 1, 4, 0), (62, 1, 1, 0, 0);");
    user_ = &NewLogin();
    FieldWorldSeam().Install(screens_);
    screens_->Listen(Presenter());
  }
  std::shared_ptr<GmHabSeasonRecord> Season(double startIn, double endIn, double rewardEndIn, int64_t develop = 0) {
    auto s = std::make_shared<GmHabSeasonRecord>();
    s->seasonId = 7;
    s->startTime = NowMs(startIn);
    s->endTime = NowMs(endIn);
    s->rewardEndTime = NowMs(rewardEndIn);
    s->developPoint = develop;
    return s;
  }
  // The first two numbers are separate counters: runs over the season and runs today. The third is
  // the highest count threshold already rewarded, 0 when none was taken.
  std::shared_ptr<UserHabSeasonRecord> Player(int32_t ecount, int32_t today = 0, int32_t countReward = 0,
                                              int64_t epoint = 0) {
    auto p = std::make_shared<UserHabSeasonRecord>();
    p->ecount = ecount;
    p->todayECount = today;
    p->countRewardPoint = countReward;
    p->epoint = epoint;
    return p;
  }
  std::shared_ptr<UserHabExpedition> Expedition(double endIn) {
    auto e = std::make_shared<UserHabExpedition>();
    e->endTime = NowMs(endIn);
    // Two items but a single count: the tests expect item 55 with count 2, the first entry of each
    // list, so the second item needs no count.
    e->rewardItemIdList = std::vector<int32_t>{55, 56};
    e->rewardItemCountList = std::vector<int32_t>{2};
    return e;
  }
  // Fetches the instance on each use, because some tests call ResetForTests inside a loop and a
  // reference kept from before the reset must not be used after it.
  CDAirBalloon& Balloon() { return *CDAirBalloon::Get(); }

  testing_support::EngineHarness harness_;
  CDUser* user_ = nullptr;
  // Has to stay above the reference members below: members are initialised in declaration order,
  // and those references bind to fields of this object.
  std::shared_ptr<ExpeditionScreens> screens_ = std::make_shared<ExpeditionScreens>();
  int32_t& field_ = screens_->field;
  bool& windowShown_ = screens_->windowShown;
  std::vector<std::string>& anims_ = screens_->anims;
  std::vector<eQmExpeditionWindowCall>& calls_ = screens_->calls;
};

using State = CDAirBalloon::eHABExploreState;

TEST_F(ExpeditionTest, ASeasonNotYetStartedRunsNoSeasonTimerButLetsThePlayerExplore) {
  // Has to come before the first Balloon() call, since that call makes the instance and the same
  // question then answers true.
  EXPECT_FALSE(CDAirBalloon::IsCDAirBalloonExist());
  Balloon().SetGMHabSeasonRecord(Season(3600, 10 * 86400, 20 * 86400, 500));
  EXPECT_TRUE(CDAirBalloon::IsCDAirBalloonExist());
  EXPECT_FALSE(Balloon().isRemainSeasonTime());
  EXPECT_EQ(Balloon().habSeasonDevelopPoint(), 500);
  EXPECT_EQ(Balloon().GetCurrentExploreState(), State::FreeExplorable);
  // The season total is 4 in both records, so today's count alone decides: two runs today leave a
  // free one, three make the next run cost cash.
  Balloon().SetHabSeasonRecord(Player(4, 2));
  EXPECT_EQ(Balloon().GetCurrentExploreState(), State::FreeExplorable);
  Balloon().SetHabSeasonRecord(Player(4, 3));
  EXPECT_EQ(Balloon().GetCurrentExploreState(), State::CashExplorable);
  Balloon().SetGMHabSeasonRecord(Season(-3600, 3600, 86400));
  EXPECT_TRUE(Balloon().isRemainSeasonTime());
  EXPECT_NEAR(Balloon().seasonTimer()->RealRemainSeconds(), 3600, 1e-6);
  Balloon().SetGMHabSeasonRecord(nullptr);  // the timers keep their state
  EXPECT_TRUE(Balloon().isRemainSeasonTime());
  EXPECT_EQ(Balloon().seasonId(), 0);
}

TEST_F(ExpeditionTest, AnExpeditionOverWhileAwayCompletesInsideTheSet) {
  rt::GameObject* balloon = rt::GameObject::Create("balloon");
  Balloon().SetGMHabSeasonRecord(Season(-86400, 86400, 2 * 86400));
  // Placed before the expedition is set, so that the completion finds an object to animate; the
  // first stand01 in the expected list precedes the two completion animations.
  Balloon().SetAirBalloonPlacement(balloon);
  windowShown_ = true;
  screens_->HearCalls();
  // The end time is ten seconds in the past, so no timer has to run out: badge, animations and
  // window calls all follow from this one call.
  Balloon().SetHabExpedition(Expedition(-10));
  EXPECT_TRUE(CDMainMenu::Get()->IsNewAirBalloon());
  EXPECT_EQ(anims_, (std::vector<std::string>{"hab_obj_stand01", "hab_obj_start02", "hab_obj_stand02"}));
  EXPECT_EQ(calls_, (std::vector<eQmExpeditionWindowCall>{eQmExpeditionWindowCall::CloseInstantCompleteMsgBox,
                                                           eQmExpeditionWindowCall::UpdateExpeditionState}));
  EXPECT_EQ(Balloon().GetCurrentExploreState(), State::Complete);
  EXPECT_EQ(Balloon().rewardItemId(), 55);
  EXPECT_EQ(Balloon().rewardItemCount(), 2);

  anims_.clear();
  // Replacing the finished expedition with one that has an hour left plays a single end01 and puts
  // the balloon back into exploring.
  Balloon().SetHabExpedition(Expedition(3600));
  EXPECT_TRUE(Balloon().isExploring());
  EXPECT_EQ(anims_, std::vector<std::string>{"hab_obj_end01"});
  Balloon().PlayAirBalloonTouch();  // nothing while it explores
  EXPECT_EQ(anims_.size(), 1u);
  Balloon().SetHabExpedition(nullptr);
  EXPECT_FALSE(Balloon().isExploring());
  Balloon().PlayAirBalloonTouch();
  EXPECT_EQ(anims_.back(), "hab_obj_idle01");

  field_ = 2;  // a friend's balloon only ever stands
  Balloon().PlayAirBalloonGo();
  Balloon().UpdateAirBalloonAnim(false, true);
  EXPECT_EQ(anims_.back(), "hab_obj_stand01");
  // The last entry comes from UpdateAirBalloonAnim and the one before it from PlayAirBalloonGo;
  // both fall back to standing on field 2.
  EXPECT_EQ(anims_[anims_.size() - 2], "hab_obj_stand01");
  rt::Object::DestroyImmediate(balloon);
  Balloon().PlayAirBalloonGo();  // the object went with its field
  EXPECT_EQ(Balloon().GetAirBalloonPlacement(), nullptr);
}

// The reward period ends just a minute after the season, so it has already passed in both cases.
// With the season 30 minutes over the expedition is still Complete, with 61 minutes it is
// SeasonEnd, which shows that the limit is the hour after the season end and not the reward end.
TEST_F(ExpeditionTest, AFinishedExpeditionCanBeCollectedUntilAnHourAfterTheSeasonEnds) {
  struct Case {
    double endedAgo;
    State state;
    bool notice;
  };
  for (const Case& c : {Case{30 * 60, State::Complete, true}, Case{61 * 60, State::SeasonEnd, false}}) {
    CDAirBalloon::ResetForTests();
    Balloon().SetGMHabSeasonRecord(Season(-86400, -c.endedAgo, -c.endedAgo + 60));
    // Ended a minute before the season did, so the run itself was finished in time in both cases.
    Balloon().SetHabExpedition(Expedition(-c.endedAgo - 60));
    EXPECT_EQ(Balloon().GetCurrentExploreState(), c.state) << c.endedAgo;
    EXPECT_EQ(Balloon().isShowNoticeMainMenu(), c.notice) << c.endedAgo;
  }
}

TEST_F(ExpeditionTest, CountRewardsAreTakenOneThresholdAfterAnother) {
  Balloon().SetGMHabSeasonRecord(Season(-86400, 86400, 2 * 86400));
  // With a season but no player record there is nothing to take.
  EXPECT_FALSE(Balloon().isAbleTakeCountReward());
  struct Case {
    int32_t taken, ecount;
    bool able;
  };
  // The next threshold after the taken one must be reached. With 5 taken the next is 10, so 9 runs
  // fail and 10 pass. After 20 no row is left, and 7 is no threshold of the table, so even 99 runs
  // give nothing.
  for (const Case& c : {Case{0, 5, true}, Case{0, 4, false}, Case{5, 9, false}, Case{5, 10, true},
                        Case{10, 20, true}, Case{20, 99, false}, Case{7, 99, false}}) {
    Balloon().SetHabSeasonRecord(Player(c.ecount, 0, c.taken));
    EXPECT_EQ(Balloon().isAbleTakeCountReward(), c.able) << c.taken << " " << c.ecount;
  }
}

TEST_F(ExpeditionTest, RankingRewardsWaitForTheWaitingHourAndEndWithTheRewardPeriod) {
  struct Case {
    double endIn, rewardEndIn;
    int64_t epoint;
    bool takenAlready, able;
  };
  // The first case is the good one: season over for two hours, reward period open, points above
  // zero, nothing taken. Each other case breaks one of these conditions, 1800 seconds being still
  // inside the waiting hour.
  for (const Case& c : {Case{-7200, 86400, 5, false, true}, Case{-7200, 86400, 0, false, false},
                        Case{-1800, 86400, 5, false, false}, Case{-7200, -60, 5, false, false},
                        Case{3600, 86400, 5, false, false}, Case{-7200, 86400, 5, true, false}}) {
    CDAirBalloon::ResetForTests();
    Balloon().SetGMHabSeasonRecord(Season(-10 * 86400, c.endIn, c.rewardEndIn));
    auto player = Player(1, 0, 0, c.epoint);
    player->isTakeRankReward = c.takenAlready;
    Balloon().SetHabSeasonRecord(player);
    EXPECT_EQ(Balloon().isAbleTakeRankingReward(), c.able) << c.endIn << " " << c.epoint;
    // The exact comparison of doubles works because the value is the literal from the case table,
    // untouched by arithmetic.
    EXPECT_EQ(Balloon().isWaitingRewardTime(), c.endIn == -1800);
  }
}

TEST_F(ExpeditionTest, RewardLookupsReadOnlyTheHeldSeason) {
  EXPECT_EQ(Balloon().GetSeasonRewardByPoint(50), nullptr);  // no season held
  Balloon().SetGMHabSeasonRecord(Season(-86400, 86400, 2 * 86400, 1200));
  ASSERT_TRUE(Balloon().GetSeasonRewardByPoint(50));
  EXPECT_EQ(Balloon().GetSeasonRewardByPoint(50)->Id(), 5);  // not season 8's row above it
  EXPECT_EQ(Balloon().GetSeasonRewardByPoint(101), nullptr);
  auto counts = Balloon().GetSeasonRewardListByType(CDAirBalloon::SeasonRewardType::Expedition_Count_Reward, 7);
  // The rows were inserted with thresholds 20, 5, 10, so ids 1 to 3 in rising order show that the
  // list is sorted by threshold.
  ASSERT_EQ(counts.size(), 3u);
  EXPECT_EQ(counts[0]->Id(), 1);
  EXPECT_EQ(counts[2]->Id(), 3);
  EXPECT_EQ(Balloon().GetRankingRewardList().size(), 2u);
  EXPECT_EQ(Balloon().GetSeasonDevelopPoint(7), 1000);
  // Starting at -1 makes an untouched output visible: season 9 has no develop row and must leave
  // both values as they were.
  int32_t item = -1, count = -1;
  Balloon().GetDevelopRewardItem(9, item, count);
  EXPECT_EQ(item, -1);
  Balloon().GetDevelopRewardItem(7, item, count);
  EXPECT_EQ(item, 700);
  EXPECT_EQ(count, 4);
  EXPECT_TRUE(Balloon().IsSpecialPet(7, 31));
  // Season 8 has a reward row but no season info row, so there is no special pet list to match.
  EXPECT_FALSE(Balloon().IsSpecialPet(8, 31));

  EXPECT_FALSE(Balloon().isAbleTakeDevelopReward());  // never went on an expedition
  Balloon().SetHabSeasonRecord(Player(1));
  EXPECT_TRUE(Balloon().isAbleTakeDevelopReward());
  EXPECT_TRUE(Balloon().isShowNoticeEStateTab());
  auto taken = Player(1);
  // Equal to the develop threshold of season 7, which marks that reward as taken although the
  // season's 1200 points still cover it.
  taken->developRewardPoint = 1000;
  Balloon().SetHabSeasonRecord(taken);
  EXPECT_TRUE(Balloon().isTakeDevelopReward());
  EXPECT_FALSE(Balloon().isAbleTakeDevelopReward());
}

TEST_F(ExpeditionTest, TheSeasonEndRefreshesTheWindowAndTheBadgeOutsideTheExpeditionMode) {
  Balloon().SetGMHabSeasonRecord(Season(-86400, 10, 7200));
  Balloon().SetHabExpedition(Expedition(-5));  // finished, waiting to be collected
  // Setting a finished expedition raises the badge, so it is lowered here; otherwise the later
  // checks could not tell an old badge from a new one.
  CDMainMenu::Get()->SetIsNewAirBalloon(false);
  windowShown_ = true;
  screens_->HearCalls();
  Presenter().mode = eQmUIMode::HotAirBalloon_Main;
  calls_.clear();
  // The calendar moves first, so that handlers fired by AdjustTimers already see the later time.
  // Moving one without the other would leave the timers and the clock in disagreement.
  calendar_->Advance(rt::TimeSpan::FromSeconds(10));
  CDTimer::AdjustTimers(10.0);
  EXPECT_EQ(calls_, (std::vector<eQmExpeditionWindowCall>{eQmExpeditionWindowCall::CloseInstantGoBox,
                                                           eQmExpeditionWindowCall::UpdateExpeditionState}));
  EXPECT_FALSE(CDMainMenu::Get()->IsNewAirBalloon());  // the player is looking at it

  Presenter().mode = eQmUIMode::Room;
  calls_.clear();
  // Together with the ten seconds before, this lands exactly one hour after the season end, while
  // the reward period, 7200 seconds from the start, is still open.
  calendar_->Advance(rt::TimeSpan::FromSeconds(3600));
  CDTimer::AdjustTimers(3600.0);  // the waiting hour ends
  EXPECT_EQ(calls_, (std::vector<eQmExpeditionWindowCall>{eQmExpeditionWindowCall::UpdateNoticeRanking,
                                                           eQmExpeditionWindowCall::UpdateExpeditionState}));
  EXPECT_FALSE(Balloon().isRemainWaitingReward());
  EXPECT_FALSE(CDMainMenu::Get()->IsNewAirBalloon());  // the hour to collect it is over too
}

// ---- Voyage

TEST_F(ExpeditionTest, VoyageGradesByRankOrPercentLeaveTheSharedRowsInTableOrder) {
  CDVoyage& voyage = *CDVoyage::Get();
  ASSERT_TRUE(voyage.GetVoyGradeDesc(5, 200));
  EXPECT_EQ(voyage.GetVoyGradeDesc(5, 200)->GradeId(), 2);  // rank 5 is in the rank row 4..10
  EXPECT_EQ(voyage.GetVoyGradeDesc(4, 200)->GradeId(), 2);  // rank row 1..4 excludes 4
  EXPECT_EQ(voyage.GetVoyGradeDesc(3, 200)->GradeId(), 1);
  // Rank 15 lies in neither rank row, so the percent row decides: 15 of 200 is 7.5, cut to 7,
  // inside 0 to 10. Rank 190 is 95 percent and finds no row.
  EXPECT_EQ(voyage.GetVoyGradeDesc(15, 200)->GradeId(), 3);  // 7 percent
  EXPECT_EQ(voyage.GetVoyGradeDesc(0, 200), nullptr);
  // Without participants there is no grade, even though rank 5 alone would fit the row from 4 to
  // 10.
  EXPECT_EQ(voyage.GetVoyGradeDesc(5, 0), nullptr);
  EXPECT_EQ(voyage.GetVoyGradeDesc(190, 200), nullptr);
  const auto* rows = DBC_VoyGradeDesc::GetAll();
  ASSERT_TRUE(rows);
  // Grade 3 was inserted first and must still be first after the lookups, because the rows are
  // shared and sorting them in place would change them for other readers.
  EXPECT_EQ((*rows)[0]->GradeId(), 3);
  EXPECT_FALSE(voyage.IsSpecialCloth(0, 60));
  EXPECT_TRUE(voyage.IsSpecialCloth(7, 60));
}

TEST_F(ExpeditionTest, TheLeaderStandsOnTheShipInTheCaptainsHatUntilTheVoyageIsCollected) {
  for (auto [key, item] : {std::pair<int64_t, int32_t>{901, 61}, {902, 62}}) {
    ASSERT_TRUE(user_->Inventory->AddUniqItem(key, item));
    user_->Inventory->GetUniqItemByUniqueKey(key)->AvatarId = 5;
  }
  auto crew = std::make_shared<ShipCrew>();
  // Installed before the ship is placed, since placing it without a voyage already despawns once
  // and that call is counted.
  ShipCharactersSeam().Install(crew);
  std::shared_ptr<CDChar>& shown = crew->shown;
  std::string& start = crew->start;
  int& despawns = crew->despawns;
  rt::GameObject* ship = rt::GameObject::Create("ship");
  CDVoyage& voyage = *CDVoyage::Get();
  voyage.SetVoyagePlacement(ship);
  EXPECT_EQ(despawns, 1);

  auto voy = std::make_shared<UserVoyExpedition>();
  voy->leader = 5;
  voy->memberList = std::vector<int32_t>{5, 6};
  voy->endTime = NowMs(3600);
  voyage.SetVoyExpedition(voy);
  ASSERT_TRUE(shown);
  EXPECT_EQ(start, "happy01");
  EXPECT_TRUE(shown->IsEquipItemId(62));
  EXPECT_FALSE(shown->IsEquipItemId(61));  // the head piece gives way to the hat
  ASSERT_TRUE(shown->EquipItems.count(eEquip::Accessory1));
  EXPECT_EQ(shown->EquipItems.at(eEquip::Accessory1)->Item_ID(), CDVoyage::VOYAGE_CAPTAIN_HAT);
  EXPECT_TRUE(voyage.isUsingAvatar(6));
  EXPECT_EQ(voyage.GetExpeditionMemberList(), (std::vector<int32_t>{5, 6}));
  EXPECT_EQ(anims_.back(), "voy_obj_stand01");

  // Clearing the voyage and updating the avatar add one despawn between them, taking the counter
  // from 1 to 2.
  voyage.SetVoyExpedition(nullptr);
  voyage.UpdateVoyageAvatar();
  EXPECT_EQ(despawns, 2);
  EXPECT_FALSE(voyage.isUsingAvatar(5));
  EXPECT_FALSE(voyage.GetExpeditionMemberList());
  field_ = 2;
  voyage.UpdateVoyageAnim(false, true);
  EXPECT_EQ(anims_.back(), "voy_obj_stand01");
  rt::Object::DestroyImmediate(ship);
}

}  // namespace
}  // namespace player_test

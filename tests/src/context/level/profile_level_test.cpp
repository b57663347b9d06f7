/*
 * Checks the player's wallet, profile, level and level-up window, and how server and offline
 * records fill them. Money and deco figures are tested on a bare CDProfile, while the level tests
 * add a small level table and record what is reported to the platform. Server records and local
 * records go through overloads of the same calls but with different effects, such as which of them
 * change the player. Several contexts, the network kind and the server constants are shared by the
 * whole process, so tests that change them put them back.
 */
#include "../context_hooks.h"
#include "context/level/cd_level_info.h"
#include "context/level/cd_level_up_result.h"
#include "context/user/cd_user.h"
#include "context/profile/cd_profile.h"
#include "context/social/cd_social.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "engine_harness.h"
#include "gamedata/world/world_neighbour_enums.h"
#include "network/messages/home_records.h"
#include "network/messages/shared_records.h"
#include "network/messages/social_records.h"
#include "offline/qm_db_level.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_db_trade.h"
#include "offline/qm_db_user.h"
#include "context/shop/cd_shop_npc.h"
#include "context/trade/cd_market.h"
#include "offline/qm_test_server.h"
#include "../../player_fixture.h"

namespace player_test {
namespace {

using Quenmar::GameData::Ref_PriceType;

// The price is 50 in all four cases. With 40 free and 10 paid, the 10 go first and the free part
// covers the other 40. With 10 and 30 the sum of 40 is too small, so the payment is refused and
// neither part changes.
TEST(ProfileWalletTest, CashPaysThePaidPartFirst) {
  struct Case {
    int32_t freeCash, paidCash;
    bool paid;
    int32_t freeAfter, paidAfter;
  };
  const Case cases[] = {{10, 50, true, 10, 0}, {10, 60, true, 10, 10}, {40, 10, true, 0, 0}, {10, 30, false, 10, 30}};
  for (const Case& c : cases) {
    CDProfile profile;
    profile.SetCash_Free(c.freeCash);
    profile.SetCash_Pay(c.paidCash);
    EXPECT_EQ(profile.PaymentPrice(Ref_PriceType::CASH, 50, false), c.paid);
    EXPECT_EQ(profile.Cash_Free(), c.freeAfter);
    EXPECT_EQ(profile.Cash_Pay(), c.paidAfter);
    EXPECT_EQ(profile.Cash(), c.freeAfter + c.paidAfter);
  }
}

// The last argument of PaymentPrice chooses between asking and paying: true checks the balance,
// false takes the amount as well.
TEST(ProfileWalletTest, EachKindChecksItsOwnBalance) {
  CDProfile profile;
  profile.SetGold(100);
  profile.SetHeart(5);
  profile.SetBadgePoint(7);
  profile.SetCash_Pay(9);
  EXPECT_TRUE(profile.PaymentPrice(Ref_PriceType::GOLD, 100, true));
  EXPECT_EQ(profile.Gold(), 100);  // a check changes nothing
  EXPECT_TRUE(profile.PaymentPrice(Ref_PriceType::GOLD, 60, false));
  EXPECT_EQ(profile.Gold(), 40);
  // 5 hearts do not cover 6. Nothing is taken, which the later sale confirms: 5 + 3 = 8.
  EXPECT_FALSE(profile.PaymentPrice(Ref_PriceType::HEART, 6, false));
  EXPECT_TRUE(profile.PaymentPrice(Ref_PriceType::DBADGE, 7, false));
  EXPECT_EQ(profile.BadgePoint(), 0);
  // Takes the paid part, where the whole 9 was put.
  EXPECT_TRUE(profile.PaymentPrice(Ref_PriceType::REALCASH, 9, false));
  EXPECT_EQ(profile.Cash_Pay(), 0);
  // A price of 0 would be covered by any balance, so the refusal is about the kind itself: these
  // two cannot be paid with here.
  EXPECT_FALSE(profile.PaymentPrice(Ref_PriceType::MPOINT, 0, true));
  EXPECT_FALSE(profile.PaymentPrice(Ref_PriceType::ACTIONPOINT, 0, true));
  EXPECT_TRUE(profile.SellPrice(Ref_PriceType::HEART, 3));
  EXPECT_EQ(profile.Heart(), 8);
  EXPECT_FALSE(profile.SellPrice(Ref_PriceType::MPOINT, 3));
}

TEST(ProfileWalletTest, HeartMaxPenaltyRateAndDecoFigures) {
  // The constants are one shared object. They are reset first so that the defaults hold, and again
  // after the limit is changed to 0 below.
  QmServerConstants::ResetForTests();
  CDProfile profile;
  profile.SetHeart(QmServerConstants::Get()->USER_HEART_MAX());
  EXPECT_TRUE(profile.IsHeartMax());
  profile.SetHeart(QmServerConstants::Get()->USER_HEART_MAX() - 1);
  EXPECT_FALSE(profile.IsHeartMax());
  // 40 points give 50 percent, so the default limit is 80.
  profile.SetDecoPenalty(40);
  EXPECT_FLOAT_EQ(profile.DecoPenaltyRate(), 50.0f);
  // A limit of 0 leaves nothing to divide by; a penalty above it counts as the full 100 percent.
  QmServerConstants::Get()->SetDECO_PENALTY_LIMIT(0);
  profile.SetDecoPenalty(41);
  EXPECT_FLOAT_EQ(profile.DecoPenaltyRate(), 100.0f);
  QmServerConstants::ResetForTests();
  EXPECT_FLOAT_EQ(profile.DecoPenaltyRateMax(), 100.0f);

  profile.SetWrongPositionPenaltyPoint(8);
  profile.SetDecoPoint(5);
  // 5 points less a penalty of 8 is -3. This getter stops at 0, while the display figure keeps the
  // negative value.
  EXPECT_EQ(profile.AbsCurDecoPoint(), 0);
  EXPECT_EQ(profile.DisplayDecoPoint(), -3);
  profile.SetPlusDecoPoint(8);
  // 8 less the penalty of 8 would be 0, but the maximum does not go below 1. The percentage under
  // it still comes out as 0.
  EXPECT_EQ(profile.AbsMaxDecoPoint(), 1);
  EXPECT_EQ(profile.DecoPointPercent(), 0);
  profile.SetWrongPositionPenaltyPoint(0);
  profile.SetDecoPoint(30);
  profile.SetPlusDecoPoint(60);
  // With the penalty gone, 30 of 60 points is half.
  EXPECT_EQ(profile.DecoPointPercent(), 50);
  profile.SetDisplayDecoPoint(3);
  EXPECT_FALSE(profile.IsRangeDecoPoint(-5));
  EXPECT_TRUE(profile.IsRangeDecoPoint(0));
}

// An adjustment is the server's figure minus the one held: 130 - 100 = 30 for gold and 5 - 2 = 3
// for badges. Each call returns a new record, so the first still says 30 after the second has
// worked out 90 - 100 = -10.
TEST(ProfileWalletTest, AdjustValuesAreFreshRecordsWithTheBadgeDifference) {
  CDProfile profile;
  profile.SetGold(100);
  profile.SetBadgePoint(2);
  UserMoney server;
  server.gold = 130;
  server.dBadge = 5;
  auto first = profile.GetAdjustValue(server);
  server.gold = 90;
  auto second = profile.GetAdjustValue(server);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->gold, 30);
  EXPECT_EQ(second->gold, -10);
  EXPECT_EQ(first->dBadge, 3);
}

TEST(ProfileWalletTest, MainImageSlotAndUrlByNetworkKind) {
  // The kind is global and decides where the main image is read from, so it is set before the
  // profile is used and put back to None at the end.
  QmNetwork::Kind = eQmNetworkKind::Client;
  CDProfile profile;
  profile.SetProfileUrlByIdx(2, std::string("b.png"));
  profile.SetMainProfileUrl(std::string("b.png"));
  EXPECT_EQ(profile.MainProfileUrlIdx(), 2);
  profile.SetMainProfileUrl(std::string("nowhere.png"));
  EXPECT_EQ(profile.MainProfileUrlIdx(), 2);  // no slot matches: kept
  EXPECT_EQ(profile.GetMainProfileUrl(), "b.png");
  profile.ChangeMainProfileUrlByIdx(0);
  EXPECT_EQ(profile.GetMainProfileUrl(), "");  // the local kind reads the slot
  QmNetwork::Kind = eQmNetworkKind::Orvik;
  // This kind reads the address that was set last, even though no slot matched it, and ignores the
  // slot chosen just before.
  EXPECT_EQ(profile.GetMainProfileUrl(), "nowhere.png");
  profile.SetMainProfileUrl(std::string());
  EXPECT_EQ(profile.MainProfileUrlIdx(), 0);
  EXPECT_FALSE(profile.IsEmptyProfileUrl());
  QmNetwork::Kind = eQmNetworkKind::None;
}

TEST(ProfileWalletTest, ProfileRecordFillsIdentityAndAge) {
  // The pop-up profile is shared, and its badge flag is switched on here so that SetByDB can be
  // seen to switch it off. The reset at the end keeps that state from the next test.
  ResetContextSingletons();
  CDPopupProfile::Get()->SetIsShowTolloShareBadge(true);
  CDProfile profile;
  UserProfile record;
  record.playerId = "p";
  record.nickname = "Nana";
  record.showBirthday = false;
  record.birthday = 0;
  record.presentAllowType = -1;
  profile.SetByDB(&record);
  EXPECT_EQ(profile.NickName(), std::optional<std::string>("Nana"));
  EXPECT_EQ(profile.Age(), std::optional<std::string>("?"));
  EXPECT_EQ(profile.PresentAllowType(), -1);
  EXPECT_FALSE(CDPopupProfile::Get()->IsShowTolloShareBadge());  // the title setter clears it
  OrvikSocialEntity social;
  // The counts are a pointer that may be null. A record without them leaves the profile's figures
  // alone.
  profile.SetSocialInfo(4, &social);  // no counts: nothing
  EXPECT_EQ(profile.TodayVisited(), 0);
  social.counts = std::make_shared<SocialCounts>();
  social.counts->followCount = 1;
  social.counts->followedCount = 2;
  social.counts->friendCount = 3;
  profile.SetSocialInfo(4, &social);
  // Friends count on both sides: 2 followers + 3 friends = 5, and 1 followed + 3 friends = 4 for
  // the line after it.
  EXPECT_EQ(profile.Followers(), 5);
  EXPECT_EQ(profile.Following(), 4);
  ResetContextSingletons();
}

// ---- Level

class LevelTest : public PlayerTest {
 protected:
  // Three levels starting at 0, 100 and 250 experience, so level 3 is the last one, and a minigame
  // 4 that costs 12 energy. The report hook writes each level told to the platform into told_,
  // which lets the tests check that a report was made and also that none was.
  void SetUp() override {
    PlayerTest::SetUp();
    OpenTables("INSERT INTO LevelTable (UserLevel, UserExp) VALUES (1, 0), (2, 100), (3, 250);"
               "INSERT INTO MinigameData (MinigameId, EnergyCost) VALUES (4, 12);");
    PlayerLevelReportSeam().Install(QmPlayerLevelReport([this](int32_t level) { told_.push_back(level); }));
  }
  std::vector<int32_t> told_;
};

TEST_F(LevelTest, BarFromTheLevelTable) {
  CDLevelInfo level;
  // The maximum is where the next level starts. The bar runs from the start of the own level, so
  // level 1 shows 40 - 0 of 100 - 0, with 60 to go.
  level.SetByDB(1, 40);
  EXPECT_EQ(level.UserMaxExp(), 100);
  EXPECT_EQ(level.UserExp_DisplayCur(), 40);
  EXPECT_EQ(level.UserExp_DisplayMax(), 100);
  EXPECT_EQ(level.UserRemainExp(), 60);
  EXPECT_FALSE(level.IsMaxLevel());
  // Level 2 starts at 100 and ends at 250, so the bar reads 90 - 100 = -10 and 250 - 90 = 160
  // remain. The level given is trusted over the experience.
  level.SetByDB(2, 90);  // below the level's start: shown as it is, never corrected
  EXPECT_EQ(level.UserExp_DisplayCur(), -10);
  EXPECT_EQ(level.UserRemainExp(), 160);
  EXPECT_EQ(level.UserLevel(), 2);
  EXPECT_EQ(told_, (std::vector<int32_t>{1, 2}));
  level.SetByDB(2, 150);  // same level: the platform is not told again
  EXPECT_EQ(told_.size(), 2u);
}

TEST_F(LevelTest, AddingExperienceClampsAtTheLastLevel) {
  CDLevelInfo level;
  level.SetByDB(2, 120);
  // SetByDB has already reported level 2; clearing the list leaves only what AddUserExp reports.
  told_.clear();
  // 120 + 200 = 320 lies beyond the last start at 250, so the experience is held at 250. With no
  // row after level 3 the maximum becomes 0, which is not a usable bar length.
  EXPECT_TRUE(level.AddUserExp(200));
  EXPECT_EQ(level.UserLevel(), 3);
  EXPECT_EQ(level.UserExp(), 250);
  EXPECT_EQ(level.UserMaxExp(), 0);
  EXPECT_TRUE(level.IsMaxLevel());
  EXPECT_EQ(told_, (std::vector<int32_t>{3}));
  // At the last level nothing can be added, and false tells the caller so.
  EXPECT_FALSE(level.AddUserExp(10));
  EXPECT_EQ(level.UserExp(), 250);
}

// The record is handed on at once, but the window waits until the crafting result screen is gone,
// so the two do not overlap. The mode must be set before the call for the wait to happen.
TEST_F(LevelTest, LevelUpWindowAfterTheCraftingResultScreen) {
  testing_support::EngineHarness h;
  int taken = 0, shown = 0;
  Presenter().mode = eQmUIMode::Craft_Result;
  CDLevelUpResult* result = CDLevelUpResult::Get();
  // The connections are held in locals, so they end with the test and the lambdas, which refer to
  // its counters, are not called afterwards.
  rt::ScopedConnection take = result->OnTakeLevelUpInfo().Connect([&](const LevelUpInfo&) { ++taken; });
  rt::ScopedConnection show = result->OnShowLevelUpResult().Connect([&] { ++shown; });
  std::vector<std::shared_ptr<LevelUpInfo>> ups{std::make_shared<LevelUpInfo>()};
  CDLevelUpResult::Get()->ShowWindowByCraftingResult_Orvik(&ups);
  EXPECT_EQ(taken, 1);  // the player is updated at once
  // Several frames pass with the result screen still open, and the window must hold back in all of
  // them. Once the mode changes, a few more frames bring it up exactly once.
  h.Step(5);
  EXPECT_EQ(shown, 0);
  Presenter().mode = eQmUIMode::None;
  h.Step(3);
  EXPECT_EQ(shown, 1);
  std::vector<std::shared_ptr<LevelUpInfo>> none;
  // An empty list means no level was gained: no record is taken and no window opens.
  CDLevelUpResult::Get()->ShowLevelUpInfo(&none);
  EXPECT_EQ(taken, 1);
  ResLevelUpInfo local;
  local.IsLevelUp = false;
  CDLevelUpResult::Get()->ShowLevelUpInfo(&local);
  EXPECT_EQ(shown, 1);
  // The record still says IsLevelUp is false. This path opens the window regardless, whereas
  // ShowLevelUpInfo above checked the flag and did nothing.
  CDLevelUpResult::Get()->ShowWindowByRequestAccept_Client(local);
  EXPECT_EQ(shown, 2);
  QmTask::Reset();
}

// The order is the point here: a listener may still need the old level, so it is called while the
// player is at level 2, and the new values are set after it.
TEST_F(LevelTest, AServerLevelUpRecordIsKeptAndSetsThePlayerAfterItsListenersTookTheirPart) {
  CDUser& me = NewLogin();
  me.LevelInfo->SetByDB(2, 120);
  LevelUpInfo up;
  up.level = 3;
  up.exp = 260;
  up.userMoney = std::make_shared<UserMoney>();
  up.userMoney->gold = 900;
  up.userMoney->heart = 4;
  up.userMoney->mPoint = 6;
  up.userMoney->cashFree = 77;  // paid when the window closes, not now
  up.reward = std::make_shared<Reward>();
  up.reward->rewardType = 4;  // cash
  up.reward->statusValue = 50;
  CDLevelUpResult& result = *CDLevelUpResult::Get();
  int32_t levelHeard = 0;
  rt::ScopedConnection take = result.OnTakeLevelUpInfo().Connect([&](const LevelUpInfo& r) {
    EXPECT_EQ(r.level, 3);
    // Reads the live level at the moment of the call, which is what shows the order.
    levelHeard = me.LevelInfo->UserLevel();
  });
  result.TakeLevelUpInfo(up);
  EXPECT_EQ(levelHeard, 2) << "the listeners hear the record before the player changes";
  EXPECT_EQ(me.LevelInfo->UserLevel(), 3);
  // The server's total is taken as it is. It is above the 250 at which AddUserExp would have
  // stopped.
  EXPECT_EQ(me.LevelInfo->UserExp(), 260);
  EXPECT_EQ(me.Profile->Gold(), 900);
  EXPECT_EQ(me.Profile->Heart(), 4);
  EXPECT_EQ(me.Profile->MPoint(), 6);
  EXPECT_EQ(me.Profile->Cash_Free(), 0);
  EXPECT_EQ(result.LevelValue(), 3);
  EXPECT_EQ(result.RewardValue(), 50);
  // The record stays with the window, since the cash it holds is still to be paid when the window
  // closes.
  ASSERT_TRUE(result.mLevelUpInfo);
  EXPECT_EQ(result.mLevelUpInfo->exp, 260);

  // A local record sets the figures alone and leaves the server record kept.
  ResLevelUpInfo local;
  local.Level = 5;
  local.LevelUpRewardValue = 8;
  // The local overload changes the two displayed figures. The player stays at level 3, and the
  // kept record is still the server's.
  result.TakeLevelUpInfo(local);
  EXPECT_EQ(result.LevelValue(), 5);
  EXPECT_EQ(result.RewardValue(), 8);
  EXPECT_EQ(me.LevelInfo->UserLevel(), 3);
  EXPECT_EQ(result.mLevelUpInfo->level, 3);
}

TEST_F(LevelTest, RewardValueTakesCashOnlyAndLastGameItsEnergyCost) {
  Reward gold;
  gold.rewardType = 2;
  gold.statusValue = 9;
  // Sets a known 7 first, so that the gold reward below can be seen to change nothing; with cash,
  // the same amount of 9 is taken.
  CDLevelUpResult::Get()->SetLevelUpResultRewardValue(7);
  CDLevelUpResult::Get()->SetLevelUpResultRewardValue(&gold);
  EXPECT_EQ(CDLevelUpResult::Get()->RewardValue(), 7);
  Reward cash = gold;
  cash.rewardType = 4;
  CDLevelUpResult::Get()->SetLevelUpResultRewardValue(&cash);
  EXPECT_EQ(CDLevelUpResult::Get()->RewardValue(), 9);
  CDLastGame last;
  QmDBLastGame record;
  record.World_ID = 1;
  record.MinigameStartUniqueKey = 2;
  record.Minigame_ID = 4;
  // The energy cost is not in the record but looked up by minigame id, 4 giving 12. Id 0 means no
  // game and must bring the cost back to 0, not leave the old 12.
  last.SetByDB(record);
  EXPECT_EQ(last.EnergyCost(), 12);
  record.Minigame_ID = 0;
  last.SetByDB(record);
  EXPECT_EQ(last.EnergyCost(), 0);
}

// ---- The offline mode's local user record

QmDBProfile LocalProfile() {
  // The figures all differ from one another, so a value copied into the wrong member shows up in
  // the tests that use this record.
  QmDBProfile record;
  record.UserID = "local-1";
  record.NickName = "Mia";
  // Larger than a 32-bit integer can hold (2,147,483,647), so gold has to stay 64-bit all the way
  // through.
  record.Gold = 5'000'000'000LL;
  record.Heart = 12;
  record.Cash_Free = 3;
  record.Cash_Pay = 4;
  record.MPoint = 70;
  record.DecoPoint = 30;
  record.PlusDecoPoint = 40;
  record.MinusDecoPoint = 6;
  record.DecoBonusRate = 2;
  record.DecoPenalty = 1.5f;
  record.StarTreeID = 3000;
  record.Followers = 8;
  record.ShowBirthday = false;
  record.Birthday = rt::DateTime(2000, 5, 1, 0, 0, 0, rt::DateTimeKind::Utc);
  record.EquippedPetId = 21;
  return record;
}

TEST_F(LevelTest, ALocalProfileRecordFillsTheWalletTheDecoRecordAndRefreshesThePopUp) {
  int refreshed = 0;
  CDProfile profile;
  rt::ScopedConnection popup = profile.OnSetByLocalRecord().Connect([&] { ++refreshed; });
  profile.SetGold(100);
  const QmDBProfile record = LocalProfile();
  // Worked out before SetByDB, because it is the difference to what the profile holds now: 100
  // gold and nothing else. Afterwards the same call would find no difference in gold.
  const auto adjust = profile.GetAdjustValue(record);
  EXPECT_EQ(adjust->gold, 5'000'000'000LL - 100);
  EXPECT_EQ(adjust->heart, 12);
  EXPECT_EQ(adjust->mPoint, 70);
  // The local record brings no badge points, so their difference stays 0.
  EXPECT_EQ(adjust->dBadge, 0);

  profile.SetByDB(&record);
  EXPECT_EQ(profile.UserID(), "local-1");
  EXPECT_EQ(profile.NickName(), "Mia");
  EXPECT_EQ(profile.Gold(), 5'000'000'000LL);
  EXPECT_EQ(profile.Cash(), 7);
  EXPECT_EQ(profile.MPoint(), 70);
  EXPECT_EQ(profile.StarTreeID(), 3000);
  EXPECT_EQ(profile.Followers(), 8);
  EXPECT_EQ(profile.EquippedPetId, 21);
  EXPECT_EQ(profile.Age(), "?") << "the birthday is hidden";
  // The deco figures are also put together in the form the server sends. Two names change on the
  // way: MinusDecoPoint becomes usedDecoPoint and DecoPenalty becomes fieldComplexity.
  ASSERT_TRUE(profile.ServerDecoInfo);
  EXPECT_EQ(profile.ServerDecoInfo->currentDecoPoint, 30);
  EXPECT_EQ(profile.ServerDecoInfo->maxDecoPoint, 40);
  EXPECT_EQ(profile.ServerDecoInfo->usedDecoPoint, 6);
  EXPECT_EQ(profile.ServerDecoInfo->decoBonusRate, 2);
  EXPECT_FLOAT_EQ(profile.ServerDecoInfo->fieldComplexity, 1.5f);
  EXPECT_EQ(refreshed, 1);
  // SetByDB has overloads for more than one pointer type, so a bare nullptr would not say which is
  // meant. A null record must neither change the profile nor signal the pop-up again.
  profile.SetByDB(static_cast<const QmDBProfile*>(nullptr));
  EXPECT_EQ(profile.Gold(), 5'000'000'000LL) << "no record leaves the profile as it was";
  EXPECT_EQ(refreshed, 1);
}

// The whole aggregate is applied in one call, each part by its own context. Unlike
// LevelInfo->SetByDB in the tests above, this way of setting level 2 makes no report.
TEST_F(LevelTest, TheLocalUserRecordFillsThePlayerWithoutTellingThePlatform) {
  QmDBUser dbUser;
  dbUser.Profile = std::make_shared<QmDBProfile>(LocalProfile());
  dbUser.LevelInfo = std::make_shared<QmDBLevelInfo>();
  dbUser.LevelInfo->UserLevel = 2;
  dbUser.LevelInfo->UserExp = 140;
  dbUser.LastGame = std::make_shared<QmDBLastGame>();
  dbUser.LastGame->Minigame_ID = 4;
  CDUser user;
  user.SetByDB(dbUser);
  EXPECT_TRUE(user.IsInit);
  EXPECT_EQ(user.Profile->NickName(), "Mia");
  EXPECT_EQ(user.LevelInfo->UserLevel(), 2);
  // 140 experience less the 100 at which level 2 starts.
  EXPECT_EQ(user.LevelInfo->UserExp_DisplayCur(), 40);
  EXPECT_EQ(user.LastGame->EnergyCost(), 12);
  EXPECT_TRUE(told_.empty()) << "a local fill is not reported to the platform";

  // The market stall, the request board and the NPC shop take their records in the same pass.
  dbUser.Market = std::make_shared<QmDBMarket>();
  auto product = std::make_shared<QmDBMarketItem>();
  product->UniqueKey = 44;
  product->ItemId = 3;
  dbUser.Market->MyMarketProducts[44] = product;
  dbUser.ShopNpc = std::make_shared<QmDBShopNpc>();
  dbUser.ShopNpc->UpdateTime = rt::DateTime(2030, 1, 2, 3, 4, 5, rt::DateTimeKind::Utc);
  CDUser second;
  second.SetByDB(dbUser);
  // The stall and the shop are shared contexts and not members of the user, so the records given
  // to 'second' are looked up through Get().
  EXPECT_TRUE(CDMarket::Get()->m_MyMarketProducts.ContainsKey(44));
  EXPECT_EQ(CDShopNpc::Get()->UpdateTime(), dbUser.ShopNpc->UpdateTime);

  // The test scene's record takes the aggregate's members as they are.
  QmUserData data;
  data.Init(dbUser);
  // Compares the pointers: the scene's record shares the objects with dbUser, so a change through
  // one is seen through the other. Home was never set there and stays null.
  EXPECT_EQ(data.Profile, dbUser.Profile);
  EXPECT_EQ(data.LevelInfo, dbUser.LevelInfo);
  EXPECT_EQ(data.Home, nullptr);
}

// Reads the members through the type information, in the order it lists them, so a renamed, added
// or moved member fails this test.
TEST(LocalRecordsTest, TheTestServerCarriesEmptyRequestsOfBothKinds) {
  const rt::TypeInfo& info = rt::TypeOf<QmTestServer>();
  std::vector<std::string> names;
  for (const rt::MemberInfo* member : info.Members()) names.push_back(member->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"Url", "AddUrlLogin", "ReqLogin", "AddUrlCreateUser",
                                             "ReqCreateUser"}));
  const rt::TypeInfo& create = rt::TypeOf<Req_CreateUser>();
  EXPECT_EQ(create.Members().size(), 9u);
  // Compares the characters and not the pointers, as the two strings need not share an address.
  EXPECT_STREQ(Req_Login::kPath, "session/login");
}

}  // namespace
}  // namespace player_test

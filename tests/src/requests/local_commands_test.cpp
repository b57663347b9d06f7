// The local path of the request routines: a live request becomes its older command with the
// fields it carries, and on the local network kind the routine's one send hands that command to
// the local sender, whose failure ends the wait a frame later without running the live handler.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "../../engine_harness.h"
#include "network/json/qm_net_function.h"
#include "network/messages/field_messages.h"
#include "network/messages/market_messages.h"
#include "network/messages/pet_messages.h"
#include "network/messages/quest_messages.h"
#include "network/messages/shop_messages.h"
#include "network/messages/social_messages.h"
#include "network/messages/timeline_messages.h"
#include "network/qm_network.h"
#include "offline/qm_local_packet_records.h"
#include "offline/qm_local_requests.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request.h"
#include "requests/qm_request_farm_local_commands.h"
#include "requests/qm_request_farming_select.h"
#include "requests/qm_request_harvest.h"
#include "requests/qm_request_local_commands.h"
#include "requests/qm_request_social_frame.h"
#include "src/player_fixture.h"

namespace {

template <class T>
std::shared_ptr<T> Make(const std::function<void(T&)>& fill) {
  auto value = std::make_shared<T>();
  fill(*value);
  return value;
}

TEST(LocalCommandsTest, ALiveRequestBecomesItsOlderCommandWithTheFieldsItCarries) {
  struct Case {
    std::shared_ptr<Req_Orvik> live;
    std::string type;
    std::string json;  // the older command as written (the base's acting user last, set at sending)
  };
  const Case cases[] = {
      {Make<CatchPetReq>([](auto& r) { r.petId = 3; r.buffId = 4; r.channelNumber = 9; }), "REQ_CATCH_PET",
       R"({"petId":3,"buffId":4,"channelNumber":9,"userId":null})"},
      {Make<GiveFoodsReq>([](auto& r) { r.petUids = std::vector<int64_t>{5, 6}; r.foodItemId = 30; }),
       "REQ_GIVE_FOODS", R"({"petUidList":[5,6],"foodItemId":30,"userId":null})"},
      {Make<CompleteQuestStepUsingMoneyReq>([](auto& r) { r.questId = 7; r.questStepId = 701; }),
       "REQ_QUEST_STEP_COMPLETE", R"({"QuestID":7,"StepID":701,"IsPass":true,"userId":null})"},
      {Make<FinishAchievementReq>([](auto& r) { r.achieveId = 12; }), "REQ_ACHIEVEMENT_COMPLETE",
       R"({"Achive_ID":12,"userId":null})"},
      {Make<BuyGoodsReq>([](auto& r) { r.shopId = 8; r.itemId = 80; r.itemValue = 2; r.buyPlaceType = 1; r.posX = 5; }),
       "REQ_GOODS_BUY",
       R"({"BuyPlaceType":1,"ShopGoodsId":8,"ItemId":80,"ItemValue":2,"ParentUniqueKey":0,"Field_ID":0,)"
       R"("baseTileCoord_X":0,"baseTileCoord_Y":0,"IsFlip":false,"userId":null})"},
      {Make<RegisterSaleReq>([](auto& r) { r.itemId = 21; r.itemPrice = 300; r.itemCount = 2; r.dressroomItemId = 77; }),
       "REQ_MARKET_SIGNUP",
       R"({"RewardUnitValue":300,"ItemCount":2,"ItemId":21,"ItemUniqueKey":77,"SkinColorIdA":0,"SkinColorIdB":0,)"
       R"("userId":null})"},
      {Make<SearchFriendReq>([](auto& r) { r.nickname = "ann"; }), "REQ_FRIEND_SEARCH",
       R"({"SearchText":"ann","userId":null})"},
      {Make<GetArticlesReq>([](auto& r) { r.articleIds = std::vector<proto::String>{"a-1", std::nullopt}; }),
       "REQ_TIMELINE_GET_ARTICLES", R"({"readerId":"","articleIds":["a-1",""],"userId":null})"},
      {Make<CompleteVoyExpeditionReq>([](auto& r) { r.forced = true; }), "REQ_COMPLETE_VOY_EXPEDITION",
       R"({"forced":false,"userId":null})"},  // never forced on the local path
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    std::shared_ptr<Req_Base> command = QmMakeLocalCommand(*c.live);
    ASSERT_TRUE(command);
    ASSERT_TRUE(command->RtDynamicRef().type);
    EXPECT_EQ(QmNetwork::LocalTypeName(*command->RtDynamicRef().type), "Quenmar.Network." + c.type);
    EXPECT_EQ(Quenmar::Network::QmNetFunction::ToJson(rt::ConstRef(command->RtDynamicRef())).value_or(""), c.json);
  }
  // A live request without an older form has none.
  EXPECT_FALSE(QmMakeLocalCommand(GetFriendInfoReq{}));
}

// The farming and zone routines build their older commands from what they hold: the batch's
// entries keyed by object with its times, each harvested plot with its placement, the prices.
TEST(LocalCommandsTest, TheFarmingAndZoneRoutinesCommandsCarryWhatTheRoutineHolds) {
  using Quenmar::GameData::Ref_PriceType;
  const rt::DateTime start(2026, 12, 28, 1, 0, 0);
  const rt::DateTime end = start.AddSeconds(4);
  QmRequestFarmingSelect::REQ_FARMING_SELECT select;
  select.Field_ID = 3;
  select.ClientStartTime = start;
  for (auto [key, farm, second] : {std::tuple{12, 7, 1}, std::tuple{9, 8, 2}}) {
    auto& entry = select.SelectEntityDic.emplace_back();
    entry.FieldObject_UniqueKey = key;
    entry.Select_FarmID = farm;
    entry.ClientSelectTime = start.AddSeconds(second);
  }
  QmRequestFarmingSelect::REQ_USE_AMPOULE ampoule;
  ampoule.Field_ID = 3;
  ampoule.AmpouleItemId = 55;
  ampoule.ClientStartTime = start;
  ampoule.AddEntityDic.emplace_back().FieldObject_UniqueKey = 12;
  ampoule.AddEntityDic.back().ClientSelectTime = start.AddSeconds(3);
  std::vector<QmRequestHarvest::QmHarvestEntity> plots(2);
  plots[0].FieldObject_UniqueKey_Orvik = 900;  // the live key does not travel locally
  plots[0].FieldObject_UniqueKey = 12;
  plots[0].isFlip = true;
  plots[0].baseTileCoord_X = 4;
  plots[0].baseTileCoord_Y = 5;
  plots[1].CollectFarm_UniqueKey = 31;

  struct Case {
    std::shared_ptr<Req_Base> command;
    std::string type, json;
  };
  const Case cases[] = {
      {QmLocalFarmingComplete(3, 12, Ref_PriceType::CASH, 40), "REQ_FARMING_COMPLETE",
       R"({"Field_ID":3,"FieldObject_UniqueKey":12,"PassPriceType":1,"PassPriceValue":40,"userId":null})"},
      {QmLocalOpenZone(3, 5, Ref_PriceType::GOLD, 900), "REQ_OPEN_ZONE",
       R"({"Field_ID":3,"Zone_ID":5,"PayPriceType":0,"PayPriceValue":900,"userId":null})"},
      {QmLocalFarmingHarvest(plots, 3), "REQ_FARMING_HARVEST",
       R"({"Field_ID":3,"HarvestList":[{"FieldObject_UniqueKey":12,"CollectFarm_UniqueKey":0,"isFlip":true,)"
       R"("baseTileCoord_X":4,"baseTileCoord_Y":5,"offsetSeconds":0},{"FieldObject_UniqueKey":0,)"
       R"("CollectFarm_UniqueKey":31,"isFlip":false,"baseTileCoord_X":0,"baseTileCoord_Y":0,"offsetSeconds":0}],)"
       R"("userId":null})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    ASSERT_TRUE(c.command);
    EXPECT_EQ(QmNetwork::LocalTypeName(*c.command->RtDynamicRef().type), "Quenmar.Network." + c.type);
    EXPECT_EQ(Quenmar::Network::QmNetFunction::ToJson(rt::ConstRef(c.command->RtDynamicRef())).value_or(""), c.json);
  }

  auto picks = std::dynamic_pointer_cast<REQ_FARMING_SELECT>(QmLocalFarmingSelect(select, end));
  ASSERT_TRUE(picks);
  EXPECT_EQ(picks->Field_ID, 3);
  EXPECT_EQ(picks->ClientStartTime, start);
  EXPECT_EQ(picks->ClientEndTime, end);
  ASSERT_EQ(picks->SelectEntityDic.size(), 2u);
  ASSERT_TRUE(picks->SelectEntityDic.at(12) && picks->SelectEntityDic.at(9));
  EXPECT_EQ(picks->SelectEntityDic.at(12)->Select_FarmID, 7);
  EXPECT_EQ(picks->SelectEntityDic.at(9)->Select_FarmID, 8);
  EXPECT_EQ(picks->SelectEntityDic.at(9)->ClientSelectTime, start.AddSeconds(2));

  auto used = std::dynamic_pointer_cast<REQ_USE_AMPOULE>(QmLocalUseAmpoule(ampoule, end));
  ASSERT_TRUE(used);
  EXPECT_EQ(used->AmpouleItemId, 55);
  EXPECT_EQ(used->ClientEndTime, end);
  ASSERT_EQ(used->AddEntityDic.size(), 1u);
  EXPECT_EQ(used->AddEntityDic.at(12)->ClientSelectTime, start.AddSeconds(3));
}

// A board request pays count x unit price and the windows' commission over the item's sell
// price (the constant rate, 2 by default), in gold; amounts past 32 bits are held at the top.
class LocalSignupTest : public player_test::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    QmServerConstants::ResetForTests();
    OpenAllTables("INSERT INTO ItemData (ItemId, SellPriceValue) VALUES (21, 100);");
  }
  void TearDown() override {
    QmServerConstants::ResetForTests();
    PlayerTest::TearDown();
  }
};

TEST_F(LocalSignupTest, ABoardRequestCarriesItsRewardAndTheWindowsCommission) {
  struct Case {
    const char* name;
    int32_t itemId, count;
    int64_t price;
    int32_t reward, commission;
  };
  const Case cases[] = {
      {"over the sell price", 21, 2, 300, 600, 200},  // ceil(2 x (300 - 100) / 2)
      {"under the sell price owes none", 21, 3, 50, 150, 0},
      {"an item without a row owes none", 99, 2, 300, 600, 0},
      {"past 32 bits", 21, 1, 5'000'000'000, std::numeric_limits<int32_t>::max(), 1'073'741'774},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RegisterUserPlayerRequestReq live;
    live.itemId = c.itemId;
    live.itemCount = c.count;
    live.itemPrice = c.price;
    auto command = std::dynamic_pointer_cast<REQ_REQUEST_SIGNUP>(QmMakeLocalCommand(live));
    ASSERT_TRUE(command);
    EXPECT_EQ(command->ItemId, c.itemId);
    EXPECT_EQ(command->ItemCount, c.count);
    EXPECT_EQ(command->RewardValue, c.reward);
    EXPECT_EQ(command->CommissionValue, c.commission);
    EXPECT_EQ(command->PriceType, Quenmar::GameData::Ref_PriceType::GOLD);
  }
}

class LocalSendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QmNetwork::ResetForTests();
    QmNetwork::Get()->SetUserID("me");
    QmNetwork::Get()->RegisterDefaultPostCommonResponse(
        [this](const rt::TypeInfo&, Ref_CmdResult code, const std::vector<std::string>*, bool) {
          posted_.push_back(code);
        });
  }
  void TearDown() override {
    QmNetwork::Kind = eQmNetworkKind::None;
    QmNetwork::ResetForTests();
  }
  rt::RoutineHandle SendCatch() {
    return SendSocial<CatchPetRes>(std::make_shared<CatchPetReq>(), +[](Ref_CmdResult, CatchPetRes&) {
      ++liveHandled_;
      return eCommonResponse::PassThrough;
    });
  }
  testing_support::EngineHarness harness_;
  std::vector<Ref_CmdResult> posted_;
  static inline int liveHandled_ = 0;
};

TEST_F(LocalSendTest, OnTheLocalKindTheSendEndsAFrameLaterInFailureAndTheLiveHandlerNeverRuns) {
  liveHandled_ = 0;
  QmNetwork::Kind = eQmNetworkKind::Client;
  rt::RoutineHandle wait = SendCatch();
  ASSERT_TRUE(wait.Valid());
  EXPECT_TRUE(posted_.empty()) << "answered inside the call";
  harness_.Step(3);
  EXPECT_TRUE(wait.IsDone());
  EXPECT_EQ(posted_, std::vector<Ref_CmdResult>{Ref_CmdResult::UNDEFINED_REQUEST});
  EXPECT_EQ(liveHandled_, 0);
  EXPECT_EQ(QmNetwork::CurrentRequestNames(), "request is zero");

  // A request without a local form sends nothing and its wait is already over.
  posted_.clear();
  rt::RoutineHandle none = SendSocial<SearchFriendRes>(std::make_shared<GetFriendInfoReq>(),
                                                       +[](Ref_CmdResult, SearchFriendRes&) {
                                                         return eCommonResponse::PassThrough;
                                                       });
  EXPECT_FALSE(none.Valid());
  harness_.Step(3);
  EXPECT_TRUE(posted_.empty());
}

// The nickname routine makes its older command itself (the price is the routine's, not the live
// request's): on the local kind it goes out once and ends with the local sender's failure,
// releasing the routine's wait; on no network nothing goes out.
TEST_F(LocalSendTest, ANicknameChangeGoesOutOnTheLocalKindOnly) {
  for (eQmNetworkKind kind : {eQmNetworkKind::None, eQmNetworkKind::Client}) {
    SCOPED_TRACE(static_cast<int>(kind));
    QmNetwork::Kind = kind;
    posted_.clear();
    ASSERT_TRUE(QmRequest::Request("QmRequest._ChangeNickName", QmRequest::_ChangeNickName("Nova", 100)));
    harness_.Step(5);
    EXPECT_EQ(posted_, kind == eQmNetworkKind::Client ? std::vector<Ref_CmdResult>{Ref_CmdResult::UNDEFINED_REQUEST}
                                                      : std::vector<Ref_CmdResult>{});
    EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::_ChangeNickName));
  }
}

// A live request the table has no row for (finishing a crop: its price is the routine's) goes
// out only with the routine's own older command, and ends like every local send.
TEST_F(LocalSendTest, ARoutinesOwnOlderCommandGoesOutWhereTheTableHasNone) {
  QmNetwork::Kind = eQmNetworkKind::Client;
  auto send = [](std::shared_ptr<Req_Base> local) {
    return SendSocial<CompleteFarmingObjectRes>(
        std::make_shared<CompleteFarmingObjectReq>(), +[](Ref_CmdResult, CompleteFarmingObjectRes&) {
          ++liveHandled_;
          return eCommonResponse::PassThrough;
        },
        std::move(local));
  };
  liveHandled_ = 0;
  EXPECT_FALSE(send(nullptr).Valid()) << "no table row: nothing goes out";
  rt::RoutineHandle wait = send(QmLocalFarmingComplete(3, 12, Quenmar::GameData::Ref_PriceType::CASH, 40));
  ASSERT_TRUE(wait.Valid());
  harness_.Step(3);
  EXPECT_TRUE(wait.IsDone());
  EXPECT_EQ(posted_, std::vector<Ref_CmdResult>{Ref_CmdResult::UNDEFINED_REQUEST});
  EXPECT_EQ(liveHandled_, 0);

  // The live path never sends the older command.
  QmNetwork::Kind = eQmNetworkKind::None;
  posted_.clear();
  EXPECT_FALSE(send(QmLocalFarmingComplete(3, 12, Quenmar::GameData::Ref_PriceType::CASH, 40)).Valid());
  harness_.Step(3);
  EXPECT_TRUE(posted_.empty());
}

TEST_F(LocalSendTest, OtherKindsSendNoOlderCommand) {
  for (eQmNetworkKind kind : {eQmNetworkKind::None, eQmNetworkKind::Http}) {
    QmNetwork::Kind = kind;
    EXPECT_FALSE(SendCatch().Valid()) << static_cast<int>(kind);
    EXPECT_FALSE(QmSendLocalCommand(CatchPetReq{}).Valid());
    EXPECT_FALSE(QmSendLocalCommand(std::make_shared<REQ_CHANGE_NICKNAME>()).Valid());
  }
  harness_.Step(3);
  EXPECT_TRUE(posted_.empty());
}

}  // namespace

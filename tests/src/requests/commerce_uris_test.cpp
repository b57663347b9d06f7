// Every commerce and progression request is answered by the embedded default's own replies:
// each routine runs against those scripts, sends its uri, and gets neither a time-out nor an
// error box.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "../commerce_requests_fixture.h"
#include "build_paths.h"
#include "network/messages/shared_records.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request_benefits.h"
#include "context/shop/cd_shop_npc.h"
#include "context/trade/cd_request.h"
#include "requests/qm_request_board.h"
#include "requests/qm_request_expedition.h"
#include "requests/qm_request_lucky_box.h"
#include "requests/qm_request_market.h"
#include "requests/qm_request_mission.h"
#include "requests/qm_request_quest.h"
#include "requests/qm_request_shop_stock.h"
#include "runtime/base/file_io.h"
#include "scripted_uris.h"

namespace {

// Runs the commerce and progression routines against the reply scripts of the embedded default,
// and checks those scripts themselves. The first test walks a table that pairs a uri with the
// routine that must send it, one after another on the same player, so a case sees the state the
// earlier ones left. The second sends nothing: it reads the JSON files from disk and compares
// values within and between replies. The last fetches the NPC shop's goods twice and compares
// stock and wallet. Table, scripts and game data have to change together, as a new uri needs both
// a row and a reply.
class CommerceUrisTest : public CommerceRequestsTest {};

TEST_F(CommerceUrisTest, EveryRequestIsAnsweredByTheEmbeddedDefaultsReplies) {
  using Quenmar::GameData::Type_LBBuyPriceType;
  // Makes a draw of the same lucky box and ticket with the given price. The price alone does not
  // pick the uri: the GOLD draw is used for both buyWithTicket and buyWithMoney, and the flags
  // passed beside it tell them apart.
  auto box = [](Type_LBBuyPriceType price) {
    QmLuckyBoxDraw draw;
    draw.LBId = 7;
    draw.ticketId = 1;
    draw.priceType = price;
    return draw;
  };
  // Builds a new sale at each call, with just the ids of the sale and its seller filled in.
  auto sale = [] {
    auto made = std::make_shared<UserMarketSale>();
    made->saleId = "sale-juno-1";
    made->sellerId = "loopback-friend-1";
    return made;
  };
  struct Case {
    const char* uri;
    // A function that makes the routine, not the routine itself, so nothing is built before the
    // loop reaches the row and has taken its box count.
    std::function<rt::Routine()> routine;
  };
  // Some routines stand in several rows because their arguments choose the uri. Giving up a
  // request sends cancelUserPlayerRequest for the player's own, giveUpUserPlayerRequest for a
  // friend's and giveUpUserNpcRequest for an NPC's. The NPC row is found by the number 31 with an
  // empty text id, the other two by a text id with 0 as the number.
  const std::vector<Case> cases = {
      {"dovrel_game://v1/shop/buy/goods2",
       [] { return QmRequestShop::_Item_Buying(Goods_BuyPlaceType::NormalShop_Inven, 1, 0, 1, 0, 0); }},
      {"dovrel_game://v1/shop/buy/cashGoods", [] { return QmRequestShop::_Item_Buying_ShopCash(2); }},
      {"dovrel_game://v1/shop/buy/continuous", [] { return QmRequestShop::_Continuorus_Buy_Goods(1, 21, {}); }},
      {"dovrel_game://v1/shop/get/goodsDiscountRate",
       [] { return QmRequestShop::_GetGoodsDiscountRate(Goods_BuyPlaceType::NormalShop_Inven); }},
      {"dovrel_game://v1/shop/get/setgoods", [] { return QmRequestShopStock::_Get_SetGoods(); }},
      {"dovrel_game://v1/shop/buy/setgoods", [] { return QmRequestShopStock::_Set_Item_Buying(1); }},
      {"dovrel_game://v1/shop/get/seasonshopset", [] { return QmRequestShopStock::_Get_SeasonOffInfoGoods(); }},
      {"dovrel_game://v1/shop/buy/seasonshopSetItems",
       [] { return QmRequestShopStock::_BuySeasonShopItems({1, 2}, 5, 1, true); }},
      {"dovrel_game://v1/shop/get/npcshopgoods", [] { return QmRequestShopStock::_GetShopNpc_GoodsList(false, false, true); }},
      {"dovrel_game://v1/shop/set/stocktime", [] { return QmRequestShopStock::_ShopNpc_GoodsPassStockTime(1); }},
      {"dovrel_game://v1/luckyBox/buyWithTicket",
       [box] { return QmRequestLuckyBox::_Buy_LuckyBox(box(Type_LBBuyPriceType::GOLD), true, false, false); }},
      {"dovrel_game://v1/luckyBox/buyFree",
       [box] { return QmRequestLuckyBox::_Buy_LuckyBox(box(Type_LBBuyPriceType::FREE), false, false, true); }},
      {"dovrel_game://v1/luckyBox/buyWithMoney",
       [box] { return QmRequestLuckyBox::_Buy_LuckyBox(box(Type_LBBuyPriceType::GOLD), false, true, false); }},
      {"dovrel_game://v1/luckyBox/get/luckybox", [] { return QmRequestLuckyBox::_LuckyBox_GetLuckyBox(); }},
      {"dovrel_game://v1/luckyBox/dailyRewardCount/get", [] { return QmRequestLuckyBox::_Daily_LuckyBoxRewardCount(7); }},
      {"dovrel_game://v1/item/openRandomBox", [] { return QmRequestLuckyBox::OpenRandomBox(61); }},
      {"dovrel_game://v1/item/selectBox", [] { return QmRequestLuckyBox::OpenSelectBox(61, {21}); }},
      {"dovrel_game://v1/hab/expedition/go", [] { return QmRequestExpedition::_GoHabExpedition({7001}); }},
      {"dovrel_game://v1/hab/expedition/complete", [] { return QmRequestExpedition::_CompleteHabExpedition(false); }},
      {"dovrel_game://v1/hab/ranking/get", [] { return QmRequestExpedition::_GetHabEPointRank(); }},
      {"dovrel_game://v1/hab/season/reward/give", [] { return QmRequestExpedition::_ReceiveSeasonReward(2); }},
      {"dovrel_game://v1/hab/season/gm/record/get", [] { return QmRequestExpedition::_GetHabSeasonRecord(); }},
      {"dovrel_game://v1/voy/expedition/go", [] { return QmRequestExpedition::_GoVoyExpedition({1}, 1); }},
      {"dovrel_game://v1/voy/expedition/complete", [] { return QmRequestExpedition::_CompleteVoyExpedition(false); }},
      {"dovrel_game://v1/voy/ranking/get", [] { return QmRequestExpedition::_GetVoyEPointRank(true); }},
      {"dovrel_game://v1/voy/season/reward/give", [] { return QmRequestExpedition::_ReceiveVoySeasonReward(2); }},
      {"dovrel_game://v1/voy/season/gm/record/get", [] { return QmRequestExpedition::_GetVoySeasonRecord(); }},
      {"dovrel_game://v1/user/tutorial/save", [] { return QmRequestMission::Req_TutorialSave(1); }},
      {"dovrel_game://v1/mission/get", [] { return QmRequestMission::_GetDailyMission(false); }},
      {"dovrel_game://v1/mission/receiveCompleteReward", [] { return QmRequestMission::_GetDailyMission_TotalReward(); }},
      {"dovrel_game://v1/mission/receiveEachReward",
       [] { return QmRequestMission::_GetDailyMission_EachReward(1, 1700000000000); }},
      {"dovrel_game://v1/quest/completeQuestStepUsingMoney",
       [] { return QmRequestQuest::_CompleteQuestStepUsingMoneyReq(1, 1); }},
      {"dovrel_game://v1/quest/doQuest", [] { return QmRequestQuest::_DoQuest(1, 1); }},
      {"dovrel_game://v1/quest/finish", [] { return QmRequestQuest::_CompleteFinishQuestReq(1); }},
      {"dovrel_game://v1/quest/readQuest", [] { return QmRequestQuest::_ReadQuestReq(1); }},
      {"dovrel_game://v1/quest/resetQuest", [] { return QmRequestQuest::_ResetQuest(1); }},
      {"dovrel_game://v1/quest/completeQuestRewardextra", [] { return QmRequestQuest::_CompleteQuestRewardExtra(1, {1}); }},
      {"dovrel_game://v1/achievement/get", [] { return QmRequestQuest::GetAchievementMap(false); }},
      {"dovrel_game://v1/achievement/finish", [] { return QmRequestQuest::Req_AchieveComplete(1); }},
      {"dovrel_game://v1/user/profile/set", [] { return QmRequestQuest::Req_UseAchieveTitle(0); }},
      {"dovrel_game://v1/user/getUserCollectionBookItems", [] { return QmRequestQuest::GetUserCollectionBookItems(true); }},
      {"dovrel_game://v1/luckyBox/buyLuckyBoxGoods", [] { return QmRequestBenefits::_ChangeMPointToItem(7, 1, 0, 0, 1); }},
      {"dovrel_game://v1/shop/get/presentHistories", [] { return QmRequestBenefits::_GetPresentHistoryReq(0, 20); }},
      {"dovrel_game://v1/shop/buy/present",
       [] { return QmRequestBenefits::_BuyPresentGoodsReq(1, "loopback-friend-1", "For you"); }},
      {"dovrel_game://v1/messageBox/getAttachedBenefit", [] { return QmRequestBenefits::_GetAttachedBenefitReq("mail-1", 1, 2); }},
      {"dovrel_game://v1/messageBox/getAttachedBenefits",
       [] { return QmRequestBenefits::_GetAttachedBenefitsReq({"mail-1"}, {1}, {2}); }},
      {"dovrel_game://v1/promotion/checkWelcomeEventPromotion",
       [] { return QmRequestBenefits::_GetWelcomeEventPromotion_EachReward(); }},
      {"dovrel_game://v1/request/getMyRequests", [] { return QmRequestBoard::_Get_Request_List(true); }},
      {"dovrel_game://v1/request/registerUserPlayerRequest", [] { return QmRequestBoard::_Signup_Request(1, 3, 30); }},
      {"dovrel_game://v1/request/getRequestBoardHotTime", [] { return QmRequestBoard::_GetRequestBoardHotTime(); }},
      {"dovrel_game://v1/request/cancelUserPlayerRequest",
       [] { return QmRequestBoard::_GiveUp_OrvikRequest(eRequestType::Me, "req-own-1", 0); }},
      {"dovrel_game://v1/request/giveUpUserPlayerRequest",
       [] { return QmRequestBoard::_GiveUp_OrvikRequest(eRequestType::Friend, "req-juno-1", 0); }},
      {"dovrel_game://v1/request/giveUpUserNpcRequest",
       [] { return QmRequestBoard::_GiveUp_OrvikRequest(eRequestType::Npc, "", 31); }},
      {"dovrel_game://v1/request/accomplishUserNpcRequest",
       [] { return QmRequestBoard::_Accept_OrvikRequest(eRequestType::Npc, "", 31, ""); }},
      {"dovrel_game://v1/request/accomplishUserPlayerRequest",
       [] { return QmRequestBoard::_Accept_OrvikRequest(eRequestType::Friend, "req-juno-1", 0, "loopback-friend-1"); }},
      {"dovrel_game://v1/request/giveUpAllRequest", [] { return QmRequestBoard::_GiveUpAllRequest_Orvik(); }},
      {"dovrel_game://v1/request/resetUserNpcRequest", [] {
         // The reset takes a whole request item and not an id, so a record is built around the
         // number that names an NPC's request.
         auto npc = std::make_shared<UserNpcRequest>();
         npc->id = 31;
         return QmRequestBoard::_Reset_Request(std::make_shared<CDRequestItem>(npc), false);
       }},
      {"dovrel_game://v1/request/resetUserPlayerRequest", [] {
         // A player's request is named by text, and its item also needs the kind of request and
         // the place it is shown in.
         auto request = std::make_shared<UserPlayerRequest>();
         request->id = std::string("req-juno-1");
         return QmRequestBoard::_Reset_Request(
             std::make_shared<CDRequestItem>(request, eRequestType::Friend, eRequestPlaceType::Room, nullptr), true);
       }},
      {"dovrel_game://v1/request/setShareTimeUserPlayerRequest",
       [] { return QmRequestBoard::_SetShareTimeUserPlayerRequest("req-own-1"); }},
      {"dovrel_game://v1/request/getRecentRequestSummary",
       [] { return QmRequestBoard::_Get_RecentRequestSaleSummary(1); }},
      {"dovrel_game://v1/market/getMySales", [] { return QmRequestMarket::_Get_Market_MyList(); }},
      {"dovrel_game://v1/market/registerSale", [] { return QmRequestMarket::_Market_SignUp(1, 2, 120, 0); }},
      {"dovrel_game://v1/market/cancelmySale", [] { return QmRequestMarket::_Orvik_Market_Cancel("sale-own-1"); }},
      {"dovrel_game://v1/market/getSalesByItemId", [] { return QmRequestMarket::_Market_Product_Detail(1, 0, true); }},
      {"dovrel_game://v1/market/buySale", [] { return QmRequestMarket::_Orvik_Market_Purchase("sale-juno-1"); }},
      {"dovrel_game://v1/market/completeSale", [] { return QmRequestMarket::_Orvik_Market_Receive_Reward("sale-own-1"); }},
      {"dovrel_game://v1/user/profile/get", [sale] { return QmRequestMarket::_Orvik_Market_ProductDetail(sale()); }},
      {"dovrel_game://v1/market/expandSaleTable", [] { return QmRequestMarket::_Market_Open_Slot(); }},
      {"dovrel_game://v1/market/searchSaleSummarys", [] { return QmRequestMarket::_Market_Product_List({1}, "wool"); }},
      {"dovrel_game://v1/user/getUserMarketUseLimitCount", [] { return QmRequestMarket::_DailyReset_MarketPurchaseCount(); }},
      {"dovrel_game://v1/market/getRecentMarketSaleSummary", [] { return QmRequestMarket::_Get_RecentMarketSaleSummary(1); }},
  };
  // Gathered from the script files once, before any request goes out.
  const std::set<std::string> scripted =
      ScriptedUris({"login_chain.json", "flow_replies.json", "social_replies.json", "commerce_replies.json"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.uri);
    // Checked before the routine runs, so a missing script entry is named as such and does not
    // first show up as an unanswered request.
    ASSERT_TRUE(scripted.count(c.uri)) << "no reply in the embedded default's scripts";
    // The boxes of earlier cases stay in the list, so this case looks only at those from this
    // index on.
    const size_t boxes = Ui().Shown().size();
    ASSERT_TRUE(RunBeside(c.routine()));
    // A routine may leave follow-up requests in the queue. Waiting for them here charges their
    // boxes and keys to this case and not to the next.
    ASSERT_TRUE(QueueIdle());
    // A routine that gives up on a local check before sending could end without any error box;
    // this is where it would be noticed.
    ASSERT_FALSE(Bodies(c.uri).empty()) << "sent";
    // A box as such is no failure, since some routines show one on success. Only a box with the
    // FreeBundleString source fails the case, and its text id is printed.
    for (size_t i = boxes; i < Ui().Shown().size(); ++i)
      EXPECT_NE(Ui().Shown()[i]->Spec().source, QmMsgBoxSource::FreeBundleString) << Ui().Shown()[i]->Spec().textId;
    // The keys are counted after the queue has emptied, so the next case starts with none raised.
    EXPECT_EQ(QmUiServices::HoldCount(), 0) << "no routine left a key raised";
  }
}

// What the sample replies answer is what the windows then show: a ranking that places the
// player lists every place down to the player's own (the ranking popup's list stayed empty
// beside "3 place"), a free draw counts itself and costs nothing (the box kept offering the
// day's one free draw, and the wallet fell to the reply's sample sums), and a daily mission board
// ends after the login (its "missionTime" is its end: one an hour past answered the total
// reward's button with "The reward time is over"). A reward never takes the player below the
// login's level and experience (a mission's reward once set the level-12 player to level 2).
TEST(SampleReplies, RankingsFreeDrawsAndMissionBoardsAnswerWhatTheWindowsShow) {
  namespace fs = std::filesystem;
  using Json = nlohmann::json;
  // Ties a uri to a check on the data part of its reply. The check runs once for each script file
  // that answers the uri.
  struct Rule {
    std::string uri;
    std::function<void(const Json& data)> check;
  };
  // With myRank 3 the rankers must include places 1, 2 and 3; a list of 1 and 3 fails at place 2.
  // Places beyond the player's own are not looked at, and a player without a rank reads as 0, so
  // nothing is required.
  auto listsPlaces = [](const Json& data) {
    // A voyage ranking answered with "useRank" false is never shown as a list; the sample echoes
    // the request's.
    if (data.contains("useRank") && data["useRank"].is_boolean() && !data["useRank"].get<bool>()) return;
    const int64_t mine = data.value("myRank", int64_t{0});
    // A set, so the order of the rankers does not matter and a place listed twice counts once. A
    // ranker without a rank goes in as 0, which the loop from 1 does not ask for.
    std::set<int64_t> places;
    for (const Json& ranker : data.value("rankers", Json::array())) places.insert(ranker.value("rank", int64_t{0}));
    for (int64_t place = 1; place <= mine; ++place) EXPECT_EQ(places.count(place), 1u) << "place " << place;
  };
  const std::vector<Rule> rules = {
      {"dovrel_game://v1/hab/ranking/get", listsPlaces},
      {"dovrel_game://v1/voy/ranking/get", listsPlaces},
      {"dovrel_game://v1/luckyBox/buyFree",
       [](const Json& data) {
         // A reply without the box info or without the count reads as 0 and fails, so the count
         // has to be written out.
         EXPECT_GE(data.value("userLuckyBoxInfo", Json::object()).value("freeBuyCountOnToday", 0), 1);
         // The key itself must be absent: even a wallet with the right sums would fail here.
         EXPECT_FALSE(data.contains("money")) << "a wallet the draw did not change";
       }},
  };
  // A board's end, as the reply scripts write it: the server's clock ahead ("{now+S}") or a time.
  size_t boards = 0;
  // Held in a std::function because the lambda calls itself by name. It searches the whole tree,
  // since a board may lie at any depth in a reply.
  std::function<void(const Json&)> boardsEndAhead = [&](const Json& value) {
    if (value.is_object() && value.contains("userDailyMission")) {
      // A board without an end gives a null value, which is neither text nor number and so fails.
      const Json& end = value["userDailyMission"].value("missionTime", Json());
      // The rfind at position 0 tests for a prefix, so "{now+3600}" passes and "{now-60}" does
      // not. A plain number is held against a fixed limit and not the clock, so the result does
      // not depend on the day the test runs.
      const bool ahead = end.is_string() ? end.get<std::string>().rfind("{now+", 0) == 0
                                         : end.is_number() && end.get<int64_t>() > 1900000000000;
      EXPECT_TRUE(ahead) << "a daily mission board ending at " << end.dump();
      ++boards;
    }
    // Takes in arrays as well as objects; looping over an object yields its values without the
    // keys.
    if (value.is_structured())
      for (const Json& inner : value) boardsEndAhead(inner);
  };
  const std::optional<std::string> loginText =
      rt::ReadAllText((fs::path(QM_SOURCE_DIR) / "data" / "loopback" / "login_chain.json").string());
  ASSERT_TRUE(loginText);
  // The login reply is the measure for all later rewards. The record is copied out, because the
  // parsed document is a temporary that ends with this statement.
  const Json player = Json::parse(*loginText)["replies"]["dovrel_game://v1/session/login2"]["data"]["userInfo"]["gameData"];
  const int64_t level = player.value("level", int64_t{0}), exp = player.value("exp", int64_t{0});
  // A level that is missing would read as 0, and the comparisons below would then pass for nearly
  // any reply. This stops the test before that can happen.
  ASSERT_GT(level, 1);
  size_t levels = 0;
  // Level and experience are compared separately, so a reply that raises the level but gives less
  // experience than the login's still fails. A level without its experience reads the latter as 0
  // and fails as soon as the login has any.
  std::function<void(const Json&)> keepsLevel = [&](const Json& value) {
    if (value.is_object() && value.contains("userLevel")) {
      EXPECT_GE(value.value("userLevel", int64_t{0}), level) << value.dump();
      EXPECT_GE(value.value("userExp", int64_t{0}), exp) << value.dump();
      ++levels;
    }
    if (value.is_structured())
      for (const Json& inner : value) keepsLevel(inner);
  };
  size_t checked = 0;
  // Walks the folder rather than a list of names, so a script added later is checked too. The
  // order of the files is not fixed, and no check relies on it.
  for (const auto& entry : fs::directory_iterator(fs::path(QM_SOURCE_DIR) / "data" / "loopback")) {
    if (entry.path().extension() != ".json") continue;
    const std::optional<std::string> text = rt::ReadAllText(entry.path().string());
    ASSERT_TRUE(text) << entry.path();
    // Parsing with exceptions off turns a broken script into a discarded value, so the next line
    // can fail with the file's path instead of an exception ending the test.
    const Json script = Json::parse(*text, nullptr, false);
    ASSERT_FALSE(script.is_discarded()) << entry.path();
    if (!script.contains("replies")) continue;
    {
      // The inner block ends this trace before the rules set their own, which would otherwise
      // print the file name twice.
      SCOPED_TRACE(entry.path().filename().string());
      boardsEndAhead(script["replies"]);
      keepsLevel(script["replies"]);
    }
    for (const Rule& rule : rules) {
      // Must come before the lookup below: reading an absent key from a const JSON object is
      // undefined.
      if (!script["replies"].contains(rule.uri)) continue;
      SCOPED_TRACE(entry.path().filename().string() + " " + rule.uri);
      // A reply without data is checked as an empty object. That passes the ranking rule, as no
      // rank is claimed, but fails the free draw, whose count then reads as 0.
      rule.check(script["replies"][rule.uri].value("data", Json::object()));
      ++checked;
    }
  }
  // These lower limits keep the test from passing on nothing. The checks above skip what they do
  // not find, so a renamed uri or key would otherwise go unnoticed.
  EXPECT_GE(checked, rules.size()) << "the embedded default answers each";
  EXPECT_GE(boards, 2u) << "the login chain's and the new player's boards";
  EXPECT_GE(levels, 10u) << "the missions', quests', achievements' and harvests' replies";
}

// The NPC shop's goods 4 and 5 of the sample image, and goods 7 a paid restock may bring.
class NpcShopRestockTest : public CommerceRequestsTest {
 protected:
  // Goods 7 has its row from the start although the first stock need not hold it: the table says
  // what a goods id means, and the reply says which ids the shop has now.
  std::string ExtraRows() override {
    return "INSERT INTO ShopGoods (ShopID, ShopType, TabID, ItemId, ItemValue, StockTime) VALUES "
           "(4, 3, 3, 1, 5, 3600), (5, 3, 3, 21, 2, 1800), (7, 3, 3, 22, 5, 3600);";
  }
  // A null map gives an empty list, just as an empty shop does, so the test checks that the list
  // is not empty before it compares two of them.
  static std::vector<int32_t> Goods() {
    std::vector<int32_t> ids;
    if (CDShopNpc::GoodsMap* goods = CDShopNpc::Get()->GetShopNpcGoods())
      for (const auto& [id, entry] : *goods) ids.push_back(id);
    return ids;
  }
};

// The embedded default answers the paid restock (the forced fetch) with other goods and the
// wallet after its price; the plain fetch leaves the wallet as it is.
TEST_F(NpcShopRestockTest, APaidRestockTakesItsPriceAndBringsOtherGoods) {
  // Set by hand, so that the sums below start from the same wallet the scripted reply was written
  // for.
  SetWallet(5000, 30, 10);  // the sample player's wallet at login
  ASSERT_TRUE(RunBeside(QmRequestShopStock::_GetShopNpc_GoodsList(false, false, false)));
  ASSERT_TRUE(QueueIdle());
  // Copied now, because the second fetch changes the stock this is compared with.
  const std::vector<int32_t> stocked = Goods();
  EXPECT_FALSE(stocked.empty());
  // The plain fetch costs nothing, so the 30 hearts set above must still be there.
  EXPECT_EQ(ClientData::MyUser()->Profile->Heart(), 30);
  // The first argument is what makes this the forced, paid fetch; the other two are the same as
  // before.
  ASSERT_TRUE(RunBeside(QmRequestShopStock::_GetShopNpc_GoodsList(true, false, false)));
  ASSERT_TRUE(QueueIdle());
  // The price is read from the server constants while the new wallet comes with the reply, so a
  // change to the constant needs the same change in the script.
  EXPECT_EQ(ClientData::MyUser()->Profile->Heart(), 30 - QmServerConstants::Get()->SHOPNPC_GOODSLIST_IMMEDIATELY_UPDATE_PRICE());
  // The restock is paid in hearts alone.
  EXPECT_EQ(Gold(), 5000);
  // An empty list would also differ from the first stock, so the comparison below needs this check
  // beside it.
  EXPECT_FALSE(Goods().empty());
  EXPECT_NE(Goods(), stocked) << "the restock brought other goods";
}

}  // namespace

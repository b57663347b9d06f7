// The loopback's player records: the scripted login is the start, the requests that change the
// wallet, the bag and the placed objects are answered from the records, and every later login
// carries them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

#include "build_paths.h"
#include "tools/loopback_platform_server/player_records.h"

using loopback::PlayerRecords;
using Json = PlayerRecords::Json;

namespace {

// The starting state most tests count from: 5000 gold, 30 hearts, 10 free cash, four of item 1 in
// stack 601 and one of item 37 in stack 602. Zone 1 wears wall skin 38. Object 5031 holds a crop
// of farm 1, sown at 1000 and ripe at 61000. It is parsed afresh on each call, so a test may
// change its copy freely.
Json Login() {
  return Json::parse(R"({"data": {
    "userInfo": {"gameData": {"level": 12, "exp": 900, "gold": 5000, "heart": 30, "cashFree": 10, "cashPay": 0},
                 "stackItemInventory": {"601": {"id": 601, "itemId": 1, "grade": 0, "count": 4},
                                            "602": {"id": 602, "itemId": 37, "grade": 0, "count": 1}}},
    "userFieldData": {"zones": [{"zoneSeq": 1, "fieldSeq": 1, "zoneId": 1, "zoneGroupId": 1, "wallSkinItemId": 38},
                                {"zoneSeq": 11, "fieldSeq": 1, "zoneId": 11, "zoneGroupId": 11}],
                      "dovrelFieldObjects": [
      {"id": 5001, "zoneSeq": 1, "itemId": 21, "isFlip": false, "posX": 2, "posY": 2},
      {"id": 5031, "zoneSeq": 1, "itemId": 31, "isFlip": false, "posX": 6, "posY": 9,
       "farmingDataId": 1, "seedTime": 1000, "harvestTime": 61000}]}}})");
}

// Gives a test one logged-in player "p" whose records start from Login(), with helpers to send a
// request and to see what the next login would carry.
class PlayerRecordsTest : public ::testing::Test {
 protected:
  // The order matters: the records are configured first, then shown the first login, from which
  // they take the wallet, bag, zones and objects that later answers build on. Items 14 and 15 get
  // price types 1 and 2; an item without an entry, such as item 1, is paid in gold.
  void SetUp() override {
    records_.Configure(Json::parse(R"({"priceTypes": {"14": 1, "15": 2},
                                       "farms": {"1": {"growthSeconds": 60, "crop": {"6": 2}},
                                                 "2": {"growthSeconds": 600, "crop": {"7": 1, "8": 3},
                                                       "buyPriceType": 0, "buyPrice": 20}}})"));
    Json first = Login();
    records_.FillLogin("p", first);
  }
  // For requests expected to succeed. The default time, 100000, lies past 61000, so the login's
  // crop on plot 5031 is ripe unless a test passes another time. When there is no answer the
  // checks fail and an empty object comes back, so the empty optional is not read.
  Json Ask(const std::string& uri, const std::string& body, int64_t nowMs = 100000) {
    std::optional<PlayerRecords::Outcome> answer = records_.Answer("p", uri, Json::parse(body), nowMs);
    EXPECT_TRUE(answer) << uri;
    EXPECT_EQ(answer ? answer->status : 0, 200) << uri;
    return answer ? answer->data : Json::object();
  }
  // Hands the records the unchanged script login again. Whatever differs from Login() in the
  // result was therefore put there by the records, not by the script.
  Json NextLogin() {
    Json next = Login();
    records_.FillLogin("p", next);
    return next["data"];
  }
  // GoogleTest builds a new fixture object for each test, so purchases and edits of one test do
  // not reach the next.
  PlayerRecords records_;
};

// Buys in three currencies one after another, each from what the last one left, then checks that a
// new login shows the sum of them and not the script's first figures.
TEST_F(PlayerRecordsTest, APurchasePaysItsPriceInTheItemsCurrencyAndTheNextLoginHasTheStack) {
  // The total price is charged once and not multiplied by the count: 5000 - 20 = 4980 for two
  // pieces. The bag goes from 4 to 6 in the stack it already had.
  Json bought = Ask(PlayerRecords::kBuyUri, R"({"shopId": 3, "itemId": 1, "itemValue": 2, "totalItemPrice": 20, "buyPlaceType": 1})");
  EXPECT_EQ(bought["money"]["gold"], 4980);
  EXPECT_EQ(bought["stackItemInventory"]["id"], 601) << "the stack the bag had";
  EXPECT_EQ(bought["stackItemInventory"]["count"], 6);
  // Item 14 has price type 1 in the fixture, which is paid in cash, so the gold is left alone
  // here.
  Json cash = Ask(PlayerRecords::kBuyUri, R"({"shopId": 4, "itemId": 14, "itemValue": 1, "totalItemPrice": 15, "buyPlaceType": 3})");
  EXPECT_EQ(cash["money"]["cashFree"], 0) << "free cash first";
  EXPECT_EQ(cash["money"]["cashPay"], -5);
  EXPECT_EQ(cash["stackItemInventory"]["count"], 1);
  // Item 15 has price type 2, hearts: 30 - 3 = 27.
  Json hearts = Ask(PlayerRecords::kBuyUri, R"({"itemId": 15, "itemValue": 1, "totalItemPrice": 3, "buyPlaceType": 1})");
  EXPECT_EQ(hearts["money"]["heart"], 27);
  // An empty optional is how the records say a request is not theirs. It differs from a refusal,
  // which is an answer with another status than 200.
  EXPECT_FALSE(records_.Answer("p", PlayerRecords::kBuyUri, Json::parse(R"({"itemId": 21, "buyPlaceType": 0})"), 0))
      << "a purchase placed in the edit mode is the scripts'";

  Json login = NextLogin();
  EXPECT_EQ(login["userInfo"]["gameData"]["gold"], 4980);
  EXPECT_EQ(login["userInfo"]["gameData"]["level"], 12) << "what the records do not keep stays the script's";
  EXPECT_EQ(login["userInfo"]["stackItemInventory"]["601"]["count"], 6);
  EXPECT_EQ(records_.BagCount("p", 14), 1);
  // Stacks 601 and 602 from the login and one new stack each for items 14 and 15; buying more of
  // item 1 opened no stack of its own.
  EXPECT_EQ(login["userInfo"]["stackItemInventory"].size(), 4u);
}

// The currency shop's goods pay their cash and add what they buy to the wallet the records keep,
// so a gold pouch after a purchase in gold keeps what that purchase spent.
TEST_F(PlayerRecordsTest, ACurrencyGoodsPaysItsCashAndAddsWhatItBuysToTheKeptWallet) {
  // Configured a second time, after the fixture's login. The player's wallet and bag live on
  // through it, as the purchase right below still starts from 5000 gold.
  records_.Configure(Json::parse(R"({"currencyGoods": {"21": {"itemId": 61, "gains": {"gold": 100}},
                                                       "23": {"itemId": 62, "gains": {"heart": 10}}}})"));
  // Spends 50 first, so that the kept wallet (4950) and the script's (5000) differ. Otherwise a
  // pouch added to the wrong one would go unnoticed.
  Ask(PlayerRecords::kBuyUri, R"({"shopId": 3, "itemId": 1, "itemValue": 1, "totalItemPrice": 50, "buyPlaceType": 1})");
  // Both sides of the trade show in one reply: 4950 + 100 = 5050 gold, and 10 - 3 = 7 free cash.
  Json pouch = Ask(PlayerRecords::kCashGoodsUri, R"({"shopId": 21, "itemValue": 1, "totalItemPrice": 3})");
  EXPECT_EQ(pouch["itemId"], 61);
  EXPECT_EQ(pouch["userMoney"]["gold"], 5050) << "5 000 less 50, and 100 bought";
  EXPECT_EQ(pouch["userMoney"]["cashFree"], 7);
  // Starts from the pouch's result: 7 - 2 = 5 cash and 30 + 10 = 40 hearts.
  Json jar = Ask(PlayerRecords::kCashGoodsUri, R"({"shopId": 23, "itemValue": 1, "totalItemPrice": 2})");
  EXPECT_EQ(jar["userMoney"]["heart"], 40);
  EXPECT_EQ(jar["userMoney"]["cashFree"], 5);
  EXPECT_FALSE(records_.Answer("p", PlayerRecords::kCashGoodsUri, Json::parse(R"({"shopId": 99})"), 0))
      << "goods the records do not know are the scripts'";
  EXPECT_EQ(NextLogin()["userInfo"]["gameData"]["gold"], 5050);
}

// A sale from the bag takes the stacks it names and pays their sale price in; one that names more
// than the bag holds is refused whole.
TEST_F(PlayerRecordsTest, ASaleFromTheBagTakesItsStacksAndPaysTheirPriceIn) {
  // Item 1 sells for 5 in gold, as its entry names no price type. Item 37 sells for 40 in type 2,
  // hearts.
  records_.Configure(Json::parse(R"({"sellPrices": {"1": {"price": 5}, "37": {"price": 40, "priceType": 2}}})"));
  // Three at 5 give 15, so 5000 becomes 5015, and one of the four is left in the bag.
  Json sold = Ask(PlayerRecords::kSellUri, R"({"sellStackItems": {"1": 3}})");
  EXPECT_EQ(sold["money"]["gold"], 5015);
  EXPECT_EQ(sold["sellStackItems"], Json::parse(R"({"1": 3})")) << "what the bag lost";
  EXPECT_EQ(records_.BagCount("p", 1), 1);
  // 30 hearts and 40 from the sale make 70. The last piece goes, so the bag count falls to 0.
  Json hearts = Ask(PlayerRecords::kSellUri, R"({"sellStackItems": {"37": 1}})");
  EXPECT_EQ(hearts["money"]["heart"], 70) << "in the item's sale currency";
  EXPECT_EQ(records_.BagCount("p", 37), 0);

  // One request that must change nothing. The status tells a refusal by the records from a request
  // they do not take on.
  struct Refused {
    const char* body;
    int64_t status;  // 0: left to the scripts
  };
  // One of item 1 is left at this point, so two are too many, and a count of 0 is refused with the
  // same code. Item 99 has no sale price, and the last body names a unique item: both go to the
  // scripts, although each also asks for a piece of item 1 the bag could give.
  for (Refused r : {Refused{R"({"sellStackItems": {"1": 2}})", 304002}, Refused{R"({"sellStackItems": {"1": 0}})", 304002},
                    Refused{R"({"sellStackItems": {"1": 1, "99": 1}})", 0},
                    Refused{R"({"sellUniqItems": [555], "sellStackItems": {"1": 1}})", 0}}) {
    std::optional<PlayerRecords::Outcome> answer = records_.Answer("p", PlayerRecords::kSellUri, Json::parse(r.body), 0);
    EXPECT_EQ(answer ? answer->status : 0, r.status) << r.body;
  }
  // Checked after the whole loop: the two mixed requests must not have sold their valid half
  // before being handed on.
  EXPECT_EQ(records_.BagCount("p", 1), 1) << "a refused sale takes nothing";
  Json login = NextLogin();
  EXPECT_EQ(login["userInfo"]["gameData"]["gold"], 5015);
  // The single piece left, under the same stack id 601 the login gave it.
  EXPECT_EQ(login["userInfo"]["stackItemInventory"]["601"]["count"], 1);
}

// One edit moves object 5001, places an item from the bag and stores plot 5031. A second edit then
// sells the rest of the stack. The reply's three lists and the next login are both checked, since
// the client applies the first and a restart shows the second.
TEST_F(PlayerRecordsTest, AFieldEditMovesStoresPlacesAndSellsObjectsAndTheNextLoginPlacesThemSo) {
  // The object placed comes with id 0, as it has no id yet. Its clientKey 7 is the client's own
  // mark, not an id the records keep it under.
  Json edit = Ask(PlayerRecords::kFieldEditUri, R"({"fieldSeq": 1,
      "moveFieldObjects": [{"clientKey": 1, "fieldObject": {"id": 5001, "itemId": 21, "posX": 9, "posY": 4, "isFlip": true}}],
      "deployNewFieldObjects": [{"clientKey": 7, "fieldObject": {"id": 0, "zoneSeq": 1, "itemId": 1, "posX": 3, "posY": 3}}],
      "storeFieldObjectIds": [5031], "sellFieldObjectIds": [], "sellInventoryStackItems": {}})");
  EXPECT_EQ(edit["fieldSeq"], 1);
  const Json& objects = edit["fieldObjects"];
  EXPECT_EQ(objects["updated"]["5001"]["posX"], 9);
  EXPECT_EQ(objects["updated"]["5001"]["isFlip"], true);
  ASSERT_EQ(objects["added"].size(), 1u);
  // The added objects are keyed by the new id, which the test can't know beforehand, so it takes
  // the only entry. The id is needed again at the end, to find the object in the login.
  const Json placed = objects["added"].begin().value();
  // Larger than the highest id the login gave, so it can't clash with an object already standing.
  EXPECT_GT(placed["id"].get<int64_t>(), 5031) << "the new object gets an id of its own";
  EXPECT_EQ(objects["removed"], Json::array({5031}));
  // The placed stack is gone from the bag (4 -> 3) and the stored plot came back into it.
  EXPECT_EQ(records_.BagCount("p", 1), 3);
  // Item 31 is the item of plot 5031. Storing an object brings its item back, although the bag had
  // none of it before.
  EXPECT_EQ(records_.BagCount("p", 31), 1);

  // Four at the start, less the one just placed, leaves three, and selling three empties the
  // stack. That is the case in which a stack is listed as removed and not as updated.
  Json sold = Ask(PlayerRecords::kFieldEditUri, R"({"fieldSeq": 1, "sellInventoryStackItems": {"1": 3}})");
  // A stack delta names its stacks by item id: the client drops a removed stack by its item.
  EXPECT_EQ(sold["stackItemInventory"]["removed"], Json::array({1})) << "a stack sold whole is gone";

  Json login = NextLogin();
  const Json& list = login["userFieldData"]["dovrelFieldObjects"];
  // Object 5001 and the new one; 5031 is in the bag and must not be placed again by the script's
  // list.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]["id"], 5001);
  EXPECT_EQ(list[0]["posX"], 9);
  EXPECT_EQ(list[1]["id"], placed["id"]);
  // An emptied stack is left out of the login altogether, not sent with a count of 0.
  EXPECT_FALSE(login["userInfo"]["stackItemInventory"].contains("601"));
}

// Furniture bought in the edit mode is paid at each copy's price in its item's currency and
// stands where it was put, in the reply and in every later login; a batch the wallet cannot pay
// is refused whole.
TEST_F(PlayerRecordsTest, FurnitureBoughtInTheEditModeIsPaidAndStaysWhereItWasPut) {
  // Two goods in one batch, each with its own total and currency: 5000 - 220 = 4780 gold for item
  // 22, and 30 - 3 = 27 hearts for item 15. They stand in different zones, and the second gives no
  // isFlip.
  Json bought = Ask(PlayerRecords::kPlacedBuyUri, R"({"continuousBuyGoodsList": [
      {"itemId": 22, "itemValue": 1, "totalItemPrice": 220, "zoneSeq": 1, "parentId": 0, "posX": 5, "posY": 6, "isFlip": true},
      {"itemId": 15, "itemValue": 1, "totalItemPrice": 3, "zoneSeq": 11, "parentId": 0, "posX": 1, "posY": 2}]})");
  EXPECT_EQ(bought["money"]["gold"], 4780);
  EXPECT_EQ(bought["money"]["heart"], 27) << "item 15 is priced in hearts";
  const Json& placed = bought["fieldObjectList"];
  // The reply lists the objects in the order of the request, so index 0 is item 22 and index 1 is
  // item 15.
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_EQ(placed[0]["itemId"], 22);
  EXPECT_EQ(Json::array({placed[0]["zoneSeq"], placed[0]["posX"], placed[0]["posY"], placed[0]["isFlip"]}),
            Json::array({1, 5, 6, true}));
  EXPECT_EQ(placed[1]["zoneSeq"], 11);
  // Two objects made by one request must still get different ids, or a later move would not tell
  // them apart.
  EXPECT_NE(placed[0]["id"], placed[1]["id"]);
  EXPECT_GT(placed[0]["id"].get<int64_t>(), 5031) << "an id of its own";

  // Either piece alone fits the wallet: 4000 is less than 4780. Together they cost 8000, so the
  // check has to look at the sum before the first piece is paid or placed.
  std::optional<PlayerRecords::Outcome> refused = records_.Answer(
      "p", PlayerRecords::kPlacedBuyUri,
      Json::parse(R"({"continuousBuyGoodsList": [
          {"itemId": 22, "itemValue": 1, "totalItemPrice": 4000, "zoneSeq": 1, "posX": 7, "posY": 7},
          {"itemId": 22, "itemValue": 1, "totalItemPrice": 4000, "zoneSeq": 1, "posX": 8, "posY": 8}]})"),
      100000);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 302004);
  EXPECT_EQ(records_.Wallet("p")->at("gold"), 4780) << "nothing paid";

  Json login = NextLogin();
  const Json& list = login["userFieldData"]["dovrelFieldObjects"];
  ASSERT_EQ(list.size(), 4u) << "the login's two and the two bought, not the refused";
  // The bought objects follow the login's own two in the list, in the order they were bought.
  EXPECT_EQ(list[2]["id"], placed[0]["id"]);
  EXPECT_EQ(list[2]["posX"], 5);
  EXPECT_EQ(login["userInfo"]["gameData"]["gold"], 4780);
}

// A skin put on a zone comes out of the bag and one stored goes back into it (type 1 a floor,
// 2 a wall); the reply names each part touched with what it wears now, and the next login's
// zones wear the skins.
TEST_F(PlayerRecordsTest, AFieldEditPutsAndStoresSkinsAndTheNextLoginsZonesWearThem) {
  // Both parts of zone 1 change in one edit: floor skin 37 comes out of stack 602, and wall skin
  // 38, worn since the login, goes into the bag.
  Json edit = Ask(PlayerRecords::kFieldEditUri, R"({"fieldSeq": 1,
      "changeSkin": [{"zoneSeq": 1, "type": 1, "skinItemId": 37}],
      "storeSkin": [{"zoneSeq": 1, "type": 2, "skinItemId": 38}], "sellSkin": []})");
  // The stored part comes first in the reply, with skin 0 for a bare wall, and the part that was
  // put on second, although the request names them the other way round.
  EXPECT_EQ(edit["changeSkin"], Json::parse(R"([{"zoneSeq": 1, "type": 2, "skinItemId": 0},
                                               {"zoneSeq": 1, "type": 1, "skinItemId": 37}])"));
  EXPECT_EQ(records_.BagCount("p", 37), 0);
  EXPECT_EQ(records_.BagCount("p", 38), 1);

  // Another zone takes the stored wall skin from the bag; a sold skin leaves its zone for good.
  Ask(PlayerRecords::kFieldEditUri, R"({"fieldSeq": 1, "changeSkin": [{"zoneSeq": 11, "type": 2, "skinItemId": 38}]})");
  // Skin 37 was put on from the bag by the first edit. After the sale it is neither worn nor in
  // the bag, which is how selling differs from storing.
  Json sold = Ask(PlayerRecords::kFieldEditUri, R"({"fieldSeq": 1, "sellSkin": [{"zoneSeq": 1, "type": 1, "skinItemId": 37}]})");
  EXPECT_EQ(sold["changeSkin"], Json::parse(R"([{"zoneSeq": 1, "type": 1, "skinItemId": 0}])"));
  EXPECT_EQ(records_.BagCount("p", 37), 0);
  // Stored by the first edit and put on zone 11 by the second, so the bag is back to 0 for it.
  EXPECT_EQ(records_.BagCount("p", 38), 0);

  // Copied out and not bound by reference: NextLogin returns a temporary, and a reference into it
  // would dangle after this statement.
  const Json zones = NextLogin()["userFieldData"]["zones"];
  ASSERT_EQ(zones.size(), 2u);
  EXPECT_EQ(zones[0]["wallSkinItemId"], 0);
  // The script's zone 1 has no floorSkinItemId at all. The records write the member in, with 0 for
  // a floor that wears nothing.
  EXPECT_EQ(zones[0]["floorSkinItemId"], 0);
  EXPECT_EQ(zones[1]["wallSkinItemId"], 38);
}

// A field edit's sales pay their sale price as a sale from the bag does: a placed object, a bag
// stack and a worn skin. Its reply carries the home's deco record, summed from the placed objects
// and the worn skins with the preset added, and the bonus table's rate for it.
TEST_F(PlayerRecordsTest, AFieldEditPaysItsSalesAndAnswersTheHomesDecoRecord) {
  // The bonus rows are given with the higher range first, so the rate must be found by its range
  // and not by a row's position. Item 40 counts minus points, and sale prices of 21 and 1 name no
  // type, which means gold.
  records_.Configure(Json::parse(R"({"sellPrices": {"21": {"price": 105}, "1": {"price": 5}, "38": {"price": 40, "priceType": 2}},
      "deco": {"preset": 60, "points": {"21": 1, "31": 11, "37": 17, "38": 18, "39": 19, "40": -3},
               "bonus": [[100, 499, 5], [0, 99, 0]]}})"));
  // Items 39 and 40 are bought to have something to place below: placing an object takes it from
  // the bag.
  Ask(PlayerRecords::kBuyUri, R"({"itemId": 39, "itemValue": 1, "totalItemPrice": 390, "buyPlaceType": 1})");
  Ask(PlayerRecords::kBuyUri, R"({"itemId": 40, "itemValue": 1, "totalItemPrice": 0, "buyPlaceType": 1})");
  Json edit = Ask(PlayerRecords::kFieldEditUri, R"({"fieldSeq": 1,
      "deployNewFieldObjects": [{"clientKey": 7, "fieldObject": {"id": 0, "zoneSeq": 1, "itemId": 39, "posX": 5, "posY": 18}}],
      "sellFieldObjectIds": [5001], "sellInventoryStackItems": {"1": 2},
      "sellSkin": [{"zoneSeq": 1, "type": 2, "skinItemId": 38}]})");
  // 5000 - 390 + 105 + 10 = 4725. Price and sales meet in one wallet, so the edit's reply also has
  // to carry the earlier purchase.
  EXPECT_EQ(edit["money"]["gold"], 5000 - 390 + 105 + 2 * 5) << "the object and the two stacks sold";
  // Wall skin 38 was worn on zone 1 since the login and sells for 40 hearts.
  EXPECT_EQ(edit["money"]["heart"], 30 + 40) << "the wall skin in its own sale currency";
  // The kept wallet and the reply must agree. A reply alone would be forgotten by the next action.
  EXPECT_EQ(records_.Wallet("p")->at("gold"), 4725);
  // Left: the patch (11) and the clock (19); the workbench and the wall skin were sold.
  EXPECT_EQ(edit["decoInfo"], Json::parse(R"({"usedDecoPoint": 0, "decoBonusRate": 0, "maxDecoPoint": 90,
                                              "currentDecoPoint": 90})"));
  // A table of minus points and a floor skin worn from the bag: past the bonus table's first row.
  Json more = Ask(PlayerRecords::kFieldEditUri, R"({"fieldSeq": 1,
      "deployNewFieldObjects": [{"clientKey": 8, "fieldObject": {"id": 0, "zoneSeq": 1, "itemId": 40, "posX": 3, "posY": 3}}],
      "changeSkin": [{"zoneSeq": 11, "type": 1, "skinItemId": 37}]})");
  // Minus points are kept apart: the maximum is 90 + 17 = 107 for the floor skin, the used points
  // are -3, and the current ones 107 - 3 = 104. That falls in the 100 to 499 row, hence the rate
  // 5.
  EXPECT_EQ(more["decoInfo"], Json::parse(R"({"usedDecoPoint": -3, "decoBonusRate": 5, "maxDecoPoint": 107,
                                              "currentDecoPoint": 104})"));
  // Without deco points configured the reply names no deco record.
  PlayerRecords plain;
  // A second set of records, configured with an empty section, is independent of the fixture's. It
  // is hosting, so the edit is answered, but has no deco table to sum from.
  plain.Configure(Json::object());
  Json first = Login();
  plain.FillLogin("p", first);
  std::optional<PlayerRecords::Outcome> bare = plain.Answer("p", PlayerRecords::kFieldEditUri, Json::parse(R"({"fieldSeq": 1})"), 0);
  ASSERT_TRUE(bare);
  EXPECT_FALSE(bare->data.contains("decoInfo"));
}

// The login carries the home's deco record as an edit answers it, so the deco points shown from
// the start are the home's: the first login's for the home it gives, a later one's for the home
// the edits left.
TEST(PlayerRecordsDecoTest, EveryLoginCarriesTheHomesDecoRecord) {
  PlayerRecords records;
  records.Configure(Json::parse(R"({"deco": {"preset": 60, "points": {"21": 1, "31": 11, "38": 18, "40": -3},
                                             "bonus": [[0, 99, 0], [100, 499, 5]]}})"));
  // Unlike other parts of a first login, the deco record is written into it at once when deco
  // points are configured; Login() itself has none.
  Json first = Login();
  records.FillLogin("p", first);
  // The workbench, the patch and the wall skin.
  EXPECT_EQ(first["data"]["userInfo"]["decoInfo"], Json::parse(R"({"usedDecoPoint": 0, "decoBonusRate": 0,
                                                                   "maxDecoPoint": 90, "currentDecoPoint": 90})"));
  // Bought at price 0, so that the table is in the bag and the wallet plays no part in this test.
  ASSERT_TRUE(records.Answer("p", PlayerRecords::kBuyUri,
                             Json::parse(R"({"itemId": 40, "itemValue": 1, "totalItemPrice": 0, "buyPlaceType": 1})"), 0));
  // The table of minus points placed, the workbench sold.
  std::optional<PlayerRecords::Outcome> edit = records.Answer("p", PlayerRecords::kFieldEditUri, Json::parse(R"({"fieldSeq": 1,
      "deployNewFieldObjects": [{"clientKey": 8, "fieldObject": {"id": 0, "zoneSeq": 1, "itemId": 40, "posX": 3, "posY": 3}}],
      "sellFieldObjectIds": [5001]})"), 0);
  ASSERT_TRUE(edit && edit->data.contains("decoInfo"));
  Json next = Login();
  records.FillLogin("p", next);
  EXPECT_EQ(next["data"]["userInfo"]["decoInfo"], edit->data["decoInfo"]);
  // Preset 60, patch 11 and wall skin 18 give 89; the table takes 3, leaving 86. The workbench's
  // point is gone with its sale. 86 lies in the 0 to 99 row, so the rate is 0.
  EXPECT_EQ(next["data"]["userInfo"]["decoInfo"], Json::parse(R"({"usedDecoPoint": -3, "decoBonusRate": 0,
                                                                  "maxDecoPoint": 89, "currentDecoPoint": 86})"));
  // Without deco points configured the login names none.
  PlayerRecords plain;
  plain.Configure(Json::object());
  Json bare = Login();
  plain.FillLogin("p", bare);
  EXPECT_FALSE(bare["data"]["userInfo"].contains("decoInfo"));
}

// Takes plot 5031 through its cycle: harvested, empty, sown again, still growing, ripe. The time
// passed to Ask is what moves it from one stage to the next.
TEST_F(PlayerRecordsTest, APlantingSetsTheFarmForItsGrowthTimeAndAHarvestClearsItAndAddsItsCrop) {
  // Asked at the default 100000, while the login's crop was ripe at 61000. Farm 1 gives two of
  // item 6.
  Json harvested = Ask(PlayerRecords::kHarvestUri, R"({"fieldSeq": 1, "harvestFarmObjects": [{"fieldObjectId": 5031}]})");
  EXPECT_EQ(harvested["userLevel"], 12);
  // The reply names level and experience, and both are still the login's: this configuration gives
  // a harvest no experience.
  EXPECT_EQ(harvested["userExp"], 900);
  EXPECT_EQ(harvested["fieldObjects"]["updated"]["5031"]["farmingDataId"], 0);
  // Farm 0 with harvest time 0 is the empty plot. It stays a placed object and appears as updated,
  // not as removed.
  EXPECT_EQ(harvested["fieldObjects"]["updated"]["5031"]["harvestTime"], 0);
  ASSERT_EQ(harvested["stackItemInventory"]["updated"].size(), 1u);
  EXPECT_EQ(harvested["stackItemInventory"]["updated"].begin().value()["itemId"], 6);
  EXPECT_EQ(records_.BagCount("p", 6), 2);
  // Harvested once: a second harvest of the empty plot gives nothing.
  Json again = Ask(PlayerRecords::kHarvestUri, R"({"harvestFarmObjects": [{"fieldObjectId": 5031}]})");
  EXPECT_TRUE(again["fieldObjects"]["updated"].empty());
  EXPECT_EQ(records_.BagCount("p", 6), 2);

  // Farm 2 is sown 5 seconds back: 100000 - 5000 = 95000. With 600 seconds of growth the crop is
  // ripe at 95000 + 600000 = 695000.
  Json planted = Ask(PlayerRecords::kPlantUri, R"({"fieldSeq": 1,
      "selectedFarmObjects": [{"fieldObjectId": 5031, "selectedFarmDataId": 2, "offsetSecond": 5}]})");
  const Json& farm = planted["updatedUserFieldObjects"]["5031"];
  EXPECT_EQ(farm["farmingDataId"], 2);
  EXPECT_EQ(farm["seedTime"], 95000) << "the offset the client sent";
  EXPECT_EQ(farm["harvestTime"], 695000);
  EXPECT_EQ(farm["posX"], 6) << "the rest of the object as it was";
  // 5000 less the buyPrice of 20, in price type 0, which is gold.
  EXPECT_EQ(planted["money"]["gold"], 4980) << "sowing pays the farm's price";
  Json login = NextLogin();
  // Index 1 is plot 5031, since objects keep their place in the login's list when they change.
  EXPECT_EQ(login["userFieldData"]["dovrelFieldObjects"][1]["farmingDataId"], 2);
  // Asked at 100000, long before 695000. The answer is a success with an empty change, not a
  // refusal, so Ask's check for status 200 holds here too.
  Json growing = Ask(PlayerRecords::kHarvestUri, R"({"harvestFarmObjects": [{"fieldObjectId": 5031}]})");
  EXPECT_TRUE(growing["fieldObjects"]["updated"].empty()) << "a crop still growing gives nothing";
  EXPECT_EQ(records_.BagCount("p", 8), 0);
  // Asked at exactly 695000: a crop counts as ripe from its harvest time on, not a millisecond
  // later.
  Json crop = Ask(PlayerRecords::kHarvestUri, R"({"harvestFarmObjects": [{"fieldObjectId": 5031}]})", 695000);
  // Farm 2's crop has two entries, one of item 7 and three of item 8, and each becomes a stack
  // change of its own.
  EXPECT_EQ(crop["stackItemInventory"]["updated"].size(), 2u) << crop.dump();
  EXPECT_EQ(records_.BagCount("p", 8), 3);
}

// What a harvest leaves is the plot's farm kind, as the client shows it before the reply: a
// one-to-one or collect crop grows again from the harvest, a consume crop too with one life less
// and its plot goes with its last life, a one-to-multi or use-item plot is left empty. A crop
// grown again gives nothing until it is ripe, and the next login has every plot as it was left.
TEST(PlayerRecordsHarvestKindsTest, EachFarmKindLeavesItsPlotAsTheClientShowsIt) {
  // Own records instead of the fixture's, because the test needs one farm for each of the five
  // kinds and a login with a plot for each.
  PlayerRecords records;
  // farmType runs from 1 to 5 here: one-to-one, one-to-multi, consume, collect and use-item, in
  // that order. Farms 11 and 14 both give item 9, so its total below adds up two harvests.
  records.Configure(Json::parse(R"({"farms": {
      "11": {"growthSeconds": 60, "crop": {"9": 2}, "farmType": 1, "itemId": 34},
      "12": {"growthSeconds": 60, "crop": {"6": 2}, "farmType": 2, "itemId": 31},
      "13": {"growthSeconds": 180, "crop": {"8": 2}, "farmType": 3, "itemId": 33},
      "14": {"growthSeconds": 90, "crop": {"9": 1}, "farmType": 4, "itemId": 36},
      "15": {"growthSeconds": 300, "crop": {"10": 2}, "farmType": 5, "itemId": 35, "useItemId": 1}}})"));
  // All six plots are ripe at 60000. Plots 43 and 44 grow the same farm and differ only in the
  // lives left, 2 and 1, which is what separates a plot that grows on from one that goes away.
  Json first = Json::parse(R"({"data": {"userInfo": {"gameData": {"level": 3, "exp": 10},
      "stackItemInventory": {"601": {"id": 601, "itemId": 1, "grade": 0, "count": 4}}},
    "userFieldData": {"dovrelFieldObjects": [
      {"id": 41, "itemId": 34, "farmingDataId": 11, "seedTime": 0, "harvestTime": 60000, "ampouleItemId": 14, "ampouleCount": 1},
      {"id": 42, "itemId": 31, "farmingDataId": 12, "seedTime": 0, "harvestTime": 60000},
      {"id": 43, "itemId": 33, "farmingDataId": 13, "seedTime": 0, "harvestTime": 60000, "remainedCount": 2},
      {"id": 44, "itemId": 33, "farmingDataId": 13, "seedTime": 0, "harvestTime": 60000, "remainedCount": 1},
      {"id": 45, "itemId": 36, "farmingDataId": 14, "seedTime": 0, "harvestTime": 60000},
      {"id": 46, "itemId": 35, "farmingDataId": 15, "seedTime": 0, "harvestTime": 60000}]}}})");
  records.FillLogin("p", first);
  // 40 seconds after the crops were ripe. New growth must count from this moment and not from the
  // old harvest time, and the late harvest makes the two tell apart.
  constexpr int64_t kNow = 100000;
  // The six plots are harvested in one request, so kinds that stay, empty and vanish have to end
  // up in the right lists of one reply.
  std::optional<PlayerRecords::Outcome> answer = records.Answer("p", PlayerRecords::kHarvestUri, Json::parse(R"({
      "fieldSeq": 1, "harvestFarmObjects": [{"fieldObjectId": 41}, {"fieldObjectId": 42}, {"fieldObjectId": 43},
                                            {"fieldObjectId": 44}, {"fieldObjectId": 45}, {"fieldObjectId": 46}]})"),
                                                                kNow);
  ASSERT_TRUE(answer);
  ASSERT_EQ(answer->status, 200);
  const Json& objects = answer->data["fieldObjects"];
  // What one plot looks like after the harvest. Plot 44 has no row here, because it is in the
  // removed list and is checked after the loop.
  struct Case {
    const char* what;
    int64_t id;
    int32_t farmId;       // what it grows after, 0 empty
    int64_t harvestTime;  // when that is ripe
    int64_t lives;        // its remainedCount after, -1 for a plot without one
  };
  // The harvest times are the harvest plus the farm's growth: 100000 + 60000 for plot 41, + 180000
  // for plot 43 and + 90000 for plot 45. The two plots that end empty have 0.
  const Case cases[] = {
      {"one-to-one: the same crop again, without its ampoule", 41, 11, kNow + 60000, -1},
      {"one-to-multi: empty, for the next seeds", 42, 0, 0, -1},
      {"consume: again, one life less", 43, 13, kNow + 180000, 1},
      {"collect: again", 45, 14, kNow + 90000, -1},
      {"use-item: empty, waiting for its item", 46, 0, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string key = std::to_string(c.id);
    ASSERT_TRUE(objects["updated"].contains(key)) << objects.dump();
    const Json& plot = objects["updated"][key];
    EXPECT_EQ(plot["farmingDataId"], c.farmId);
    EXPECT_EQ(plot["harvestTime"], c.harvestTime);
    // A crop that grows again was sown at the moment of the harvest; an empty plot has no seed
    // time.
    EXPECT_EQ(plot["seedTime"], c.farmId ? kNow : 0);
    // Plot 41 went in with ampoule 14. It was used up with the old crop, so the new growth must
    // not carry it on. The other plots must read 0 too.
    EXPECT_EQ(plot["ampouleItemId"], 0);
    // Only the consume kind counts lives, so the other rows skip the check.
    if (c.lives >= 0) {
      EXPECT_EQ(plot["remainedCount"], c.lives);
    }
    // Compares the whole object, so a member changed in the reply but not in the records would
    // show here.
    EXPECT_EQ(*records.PlacedObject("p", c.id), plot) << "the records keep what the reply says";
  }
  EXPECT_EQ(objects["removed"], Json::array({44})) << "the vein's last life takes it away";
  EXPECT_FALSE(records.PlacedObject("p", 44));
  // Two each from plots 43 and 44. The vein that vanishes still pays its last crop.
  EXPECT_EQ(records.BagCount("p", 8), 4) << "both veins gave their ore";
  // Two from farm 11 and one from farm 14, gathered under one item.
  EXPECT_EQ(records.BagCount("p", 9), 3);
  EXPECT_EQ(records.BagCount("p", 10), 2);

  // Grown again but not ripe: a second harvest gives nothing and changes nothing.
  std::optional<PlayerRecords::Outcome> again = records.Answer(
      "p", PlayerRecords::kHarvestUri, Json::parse(R"({"harvestFarmObjects": [{"fieldObjectId": 41}, {"fieldObjectId": 43}]})"),
      kNow + 1000);
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->data["fieldObjects"]["updated"].empty()) << again->data.dump();
  EXPECT_EQ(records.BagCount("p", 8), 4);
  EXPECT_EQ(records.PlacedObject("p", 43)->at("remainedCount"), 1);

  // The script's list of objects is empty this time. The five that come back are thus put in by
  // the records, which replace the script's list and do not merely correct entries in it.
  Json next = Json::parse(R"({"data": {"userInfo": {}, "userFieldData": {"dovrelFieldObjects": []}}})");
  records.FillLogin("p", next);
  std::vector<int64_t> listed;
  for (const Json& object : next["data"]["userFieldData"]["dovrelFieldObjects"]) listed.push_back(object["id"]);
  // In the order of the first login, with 44 missing because it used up its last life.
  EXPECT_EQ(listed, (std::vector<int64_t>{41, 42, 43, 45, 46}));
}

// A crop grown from an item takes it from the bag, one per plot, in the reply's stack change; a
// batch the bag cannot feed is refused whole. A placed plot whose crop grows by itself is placed
// growing it (with the life count the client sent); another is placed empty.
TEST(PlayerRecordsHarvestKindsTest, SowingFromAnItemTakesItAndAPlacedPlotStartsWhatGrowsByItself) {
  // Covers the two ways a crop can start other than by plain seeds: fed with an item from the bag,
  // and growing from the moment its plot is placed.
  PlayerRecords records;
  // Farm 15 needs one of item 10 for each sowing, as its useItemId says. Farm 13 is the consume
  // kind and farm 12 the one-to-multi kind; the plots of both are placed further down.
  records.Configure(Json::parse(R"({"farms": {
      "12": {"growthSeconds": 60, "crop": {"6": 2}, "farmType": 2, "itemId": 31},
      "13": {"growthSeconds": 180, "crop": {"8": 2}, "farmType": 3, "itemId": 33},
      "15": {"growthSeconds": 300, "crop": {"10": 2}, "farmType": 5, "itemId": 35, "useItemId": 10}}})"));
  // One of item 10 for two plots of item 35, and one piece each of items 33 and 31 to place later.
  Json first = Json::parse(R"({"data": {"userInfo": {"gameData": {"gold": 100},
      "stackItemInventory": {"610": {"id": 610, "itemId": 10, "grade": 0, "count": 1},
                             "632": {"id": 632, "itemId": 33, "grade": 0, "count": 1},
                             "630": {"id": 630, "itemId": 31, "grade": 0, "count": 1}}},
    "userFieldData": {"dovrelFieldObjects": [{"id": 46, "itemId": 35}, {"id": 47, "itemId": 35}]}}})");
  records.FillLogin("p", first);
  // Sows farm 15 on the plots whose ids the text lists, all at time 100000 with no offset.
  auto sow = [&](const char* plots) {
    Json body = Json::parse(R"({"fieldSeq": 1, "selectedFarmObjects": []})");
    for (const Json& id : Json::parse(plots))
      body["selectedFarmObjects"].push_back({{"fieldObjectId", id}, {"selectedFarmDataId", 15}, {"offsetSecond", 0}});
    return records.Answer("p", PlayerRecords::kPlantUri, body, 100000);
  };
  std::optional<PlayerRecords::Outcome> both = sow("[46, 47]");
  ASSERT_TRUE(both);
  // The same code as for a sale or a dye the bag can't cover.
  EXPECT_EQ(both->status, 304002) << "one milk for two pastures";
  EXPECT_EQ(records.BagCount("p", 10), 1);
  // Plot 46 comes first in the batch and one milk would have been enough for it. It stays empty as
  // well, so the need of the whole batch is counted before a plot is touched.
  EXPECT_EQ(records.PlacedObject("p", 46)->value("farmingDataId", 0), 0);
  std::optional<PlayerRecords::Outcome> one = sow("[46]");
  ASSERT_TRUE(one);
  ASSERT_EQ(one->status, 200);
  // 100000 + 300 seconds of growth.
  EXPECT_EQ(one->data["updatedUserFieldObjects"]["46"]["harvestTime"], 400000);
  // The entry is item id 10 and not stack id 610, in line with the stack changes of a field edit.
  EXPECT_EQ(one->data["modifiedStackItems"]["removed"], Json::array({10})) << "the last milk is gone";
  EXPECT_EQ(records.BagCount("p", 10), 0);

  // Placed at 200000 to keep its times apart from those of the sowing above.
  std::optional<PlayerRecords::Outcome> edit = records.Answer("p", PlayerRecords::kFieldEditUri, Json::parse(R"({
      "fieldSeq": 1, "deployNewFieldObjects": [
        {"clientKey": 1, "fieldObject": {"id": 0, "itemId": 33, "posX": 3, "posY": 3, "remainedCount": 30}},
        {"clientKey": 2, "fieldObject": {"id": 0, "itemId": 31, "posX": 6, "posY": 3}}]})"),
                                                              200000);
  ASSERT_TRUE(edit);
  std::map<int64_t, Json> placed;
  // The reply keys new objects by ids not known here, so they are sorted by item id to be looked
  // up below.
  for (const auto& [key, object] : edit->data["fieldObjects"]["added"].items()) placed[object["itemId"]] = object;
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_EQ(placed[33]["farmingDataId"], 13) << "a vein is placed with its ore growing";
  EXPECT_EQ(placed[33]["seedTime"], 200000);
  // 200000 + 180 seconds: the growth starts with the placing itself, without a planting request.
  EXPECT_EQ(placed[33]["harvestTime"], 380000);
  EXPECT_EQ(placed[33]["remainedCount"], 30);
  // Read with a default, since an empty plot may have no farmingDataId at all.
  EXPECT_EQ(placed[31].value("farmingDataId", 0), 0) << "a patch waits for its seeds";
}

// A crop finished early pays its farm's pass price for the growth still to come from the
// player's own wallet and is ripe at once; an ampoule from the bag ripens the crops it names.
// Refusals change nothing.
TEST(PlayerRecordsFinishTest, FinishingACropOrUsingAnAmpoulePaysFromTheRecordsAndRipensTheNamedCrop) {
  // Plot 5031 replanted at 100 s with the farm under test: it would be ripe at 100 s + growth.
  auto planted = [](int32_t farmId) {
    // A new set of records for each case, so that the cases stay independent and each starts with
    // the full wallet and four of item 1. The unique_ptr lets the lambda hand it over to its
    // caller.
    auto records = std::make_unique<PlayerRecords>();
    // The pass prices differ in currency: type 1 is cash and type 2 hearts, and farm 4 names no
    // type, which means gold. Its 6000 is more than the login's 5000 on purpose.
    records->Configure(Json::parse(R"({"farms": {
        "2": {"growthSeconds": 600, "crop": {"7": 1}, "passPriceType": 1, "passPrice": 5},
        "3": {"growthSeconds": 60, "crop": {"7": 1}, "passPriceType": 2, "passPrice": 40},
        "4": {"growthSeconds": 100, "crop": {"7": 1}, "passPrice": 6000}}})"));
    Json first = Login();
    records->FillLogin("p", first);
    // Offset 0 makes the seed time exactly 100000, so the remaining growth in the cases can be
    // worked out to the millisecond.
    Json plant = Json::parse(R"({"selectedFarmObjects": [{"fieldObjectId": 5031, "offsetSecond": 0}]})");
    plant["selectedFarmObjects"][0]["selectedFarmDataId"] = farmId;
    EXPECT_TRUE(records->Answer("p", PlayerRecords::kPlantUri, plant, 100000));
    return records;
  };
  // The wallet as the records give it: mPoint and dBadge are 0 although Login() has neither,
  // because comparisons below are made on the whole object.
  const Json start = Json::parse(R"({"gold": 5000, "heart": 30, "cashFree": 10, "cashPay": 0, "mPoint": 0, "dBadge": 0})");
  // One request against a freshly planted plot, with the state expected afterwards. For a refusal,
  // wallet and ampoules are simply those of the start.
  struct Case {
    const char* what;
    int32_t farmId;
    const char* uri;
    const char* body;
    int64_t nowMs;
    int64_t status;
    Json wallet;        // after, as the reply and the records give it
    int64_t ampoules;   // item 1 left in the bag
  };
  // The starting wallet with a single figure replaced, so a case shows just what it changes.
  auto with = [&](const char* key, int64_t value) {
    Json wallet = start;
    wallet[key] = value;
    return wallet;
  };
  // The price is the share of growth still to come, rounded up. Farm 2 is ripe at 700000; at
  // 400000 half is left, so 5 x 300 / 600 = 2.5 becomes 3 and 10 cash falls to 7. Farm 3 is ripe
  // at 160000; a millisecond before, the share is almost nothing but still costs 1 heart. Farm 4
  // asked at once costs its full 6000, which 5000 gold can't pay.
  const std::vector<Case> cases = {
      {"half grown: 5 cash for half the growth, rounded up", 2, PlayerRecords::kCompleteUri,
       R"({"fieldSeq": 1, "farmingObjectId": 5031})", 400000, 200, with("cashFree", 7), 4},
      {"a moment before ripe: at least 1, in the farm's currency", 3, PlayerRecords::kCompleteUri,
       R"({"fieldSeq": 1, "farmingObjectId": 5031})", 159999, 200, with("heart", 29), 4},
      {"not enough gold", 4, PlayerRecords::kCompleteUri, R"({"fieldSeq": 1, "farmingObjectId": 5031})", 100000,
       302004, start, 4},
      {"an unknown object", 2, PlayerRecords::kCompleteUri, R"({"fieldSeq": 1, "farmingObjectId": 777})", 400000,
       303101, start, 4},
      {"an object with no crop", 2, PlayerRecords::kCompleteUri, R"({"fieldSeq": 1, "farmingObjectId": 5001})", 400000,
       303102, start, 4},
      {"a crop already ripe", 2, PlayerRecords::kCompleteUri, R"({"fieldSeq": 1, "farmingObjectId": 5031})", 700000,
       303207, start, 4},
      {"an ampoule from the bag", 2, PlayerRecords::kAmpouleUri,
       R"({"fieldSeq": 1, "usedAmpouleFarmObjects": [{"fieldObjectId": 5031, "usedAmpouleItemId": 1, "offsetSecond": 0}]})",
       400000, 200, start, 3},
      {"an ampoule the bag lacks", 2, PlayerRecords::kAmpouleUri,
       R"({"usedAmpouleFarmObjects": [{"fieldObjectId": 5031, "usedAmpouleItemId": 14, "offsetSecond": 0}]})", 400000,
       304002, start, 4},
      {"a batch naming an unknown object takes no ampoule", 2, PlayerRecords::kAmpouleUri,
       R"({"usedAmpouleFarmObjects": [{"fieldObjectId": 5031, "usedAmpouleItemId": 1, "offsetSecond": 0},
                                      {"fieldObjectId": 777, "usedAmpouleItemId": 1, "offsetSecond": 0}]})",
       400000, 303101, start, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<PlayerRecords> records = planted(c.farmId);
    // Taken before the request, so that a refusal can be shown to leave the growth as it was,
    // whichever farm was planted.
    const int64_t harvestBefore = records->PlacedObject("p", 5031)->at("harvestTime").get<int64_t>();
    std::optional<PlayerRecords::Outcome> answer = records->Answer("p", c.uri, Json::parse(c.body), c.nowMs);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, c.status);
    // The complete wallet, so a charge in the wrong currency fails as surely as a wrong amount.
    EXPECT_EQ(*records->Wallet("p"), c.wallet);
    EXPECT_EQ(records->BagCount("p", 1), c.ampoules);
    // Read again after the request, from the records and not from the reply.
    const Json plot = *records->PlacedObject("p", 5031);
    if (c.status != 200) {
      EXPECT_EQ(plot["harvestTime"], harvestBefore) << "a refusal leaves the crop growing";
      // The checks that follow are on members a refusal has no reason to carry.
      continue;
    }
    // Ripening sets the harvest time to the time of the request. Seen from then on, the crop is
    // ripe for the harvest, which remains a request of its own.
    EXPECT_EQ(plot["harvestTime"], c.nowMs) << "ripe now";
    EXPECT_EQ(plot["farmingDataId"], c.farmId) << "still the crop to harvest";
    // The std::string makes this a comparison of the texts; two char pointers would be compared as
    // addresses.
    if (std::string(c.uri) == PlayerRecords::kCompleteUri) {
      EXPECT_EQ(answer->data["money"], c.wallet);
      EXPECT_EQ(answer->data["userFieldObject"], plot);
    } else {
      EXPECT_EQ(answer->data["updatedUserFieldObjects"]["5031"], plot);
      EXPECT_EQ(plot["ampouleItemId"], 1);
      // Four less the one used, keyed by item id 1 and not by stack id 601.
      EXPECT_EQ(answer->data["stackItemInfo"]["updated"]["1"]["count"], 3);
    }
    // The script's login has plot 5031 ripe at 61000 with farm 1, so a harvest time equal to the
    // request's can only come from the records.
    Json next = Login();
    records->FillLogin("p", next);
    EXPECT_EQ(next["data"]["userFieldData"]["dovrelFieldObjects"][1]["harvestTime"], c.nowMs)
        << "the next login has the crop ripe";
  }
}

// Checks when the records take part at all: not before a valid section was read, not for a player
// without a login, and not for a request they do not know.
TEST(PlayerRecordsConfigureTest, AMalformedSectionChangesNothingAndAPlayerNeverLoggedInIsLeftToTheScripts) {
  PlayerRecords records;
  EXPECT_FALSE(records.Hosting());
  // Each text spoils one thing: the section itself, a key that is not a number, a farm without a
  // growth time, a negative growth, a farm type past 5, a sale price missing or negative, a times
  // or deco section of the wrong kind, and a bonus row of two numbers where three are needed.
  for (const char* bad : {R"([])", R"({"priceTypes": {"x": 1}})", R"({"farms": {"1": {"crop": {}}}})",
                          R"({"farms": {"1": {"growthSeconds": -1, "crop": {}}}})",
                          R"({"farms": {"1": {"growthSeconds": 1, "crop": {}, "farmType": 6}}})", R"({"sellPrices": {"1": {}}})",
                          R"({"sellPrices": {"1": {"price": -5}}})", R"({"times": []})",
                          R"({"dyeColors": {"x": 1}})", R"({"deco": []})", R"({"deco": {"bonus": [[0, 99]]}})"}) {
    EXPECT_THROW(records.Configure(Json::parse(bad)), std::exception) << bad;
    // Checked after each throw: a section that is partly valid must not leave the records half
    // configured and answering.
    EXPECT_FALSE(records.Hosting()) << bad;
  }
  // An empty section is valid and enough to start hosting; the tables are optional.
  records.Configure(Json::object());
  EXPECT_TRUE(records.Hosting());
  // Without a login there is no wallet or bag to answer from, so even a known request goes to the
  // scripts.
  EXPECT_FALSE(records.Answer("nobody", PlayerRecords::kHarvestUri, Json::object(), 0));
  Json first = Login();
  records.FillLogin("p", first);
  EXPECT_EQ(first, Login()) << "the first login is the script's own";
  // The same holds the other way round: the player is known here, but the uri is not.
  EXPECT_FALSE(records.Answer("p", "dovrel_game://v1/other", Json::object(), 0));
}

}  // namespace

// A purchase names its goods alone (no item, no count): the goods table says what goes into the
// bag, and the NPC shop's goods are answered sold out from now.
TEST(PlayerRecordsGoodsTest, APurchaseByGoodsAloneAddsTheGoodsItemAndCount) {
  // Here the request carries itemId 0 and itemValue 0, unlike purchases that name both themselves.
  PlayerRecords records;
  // Goods 4 are five of item 1. Goods 5 are two of item 11, and item 11 is priced in hearts
  // through priceTypes.
  records.Configure(Json::parse(R"({"priceTypes": {"11": 2},
                                    "goods": {"4": {"itemId": 1, "count": 5}, "5": {"itemId": 11, "count": 2}}})"));
  Json login = Login();
  records.FillLogin("p", login);
  // What is bought, what the bag and the wallet hold afterwards, and whether the reply names the
  // goods as sold out.
  struct Case {
    const char* what;
    const char* body;
    int32_t itemId;
    int64_t bagAfter;
    const char* walletKey;
    int64_t walletAfter;
    bool npcShop;
  };
  // Both cases run against the same player. The first adds five to the login's four of item 1 and
  // takes 50 from 5000 gold. The second starts an item the bag did not have, so it holds just the
  // two bought, for 30 - 4 = 26 hearts.
  for (const Case& c : {
           Case{"the shop's inventory buy", R"({"shopId": 4, "itemId": 0, "itemValue": 0, "totalItemPrice": 50, "buyPlaceType": 1})",
                1, 9, "gold", 4950, false},
           Case{"the NPC shop's, in its goods' currency",
                R"({"shopId": 5, "itemId": 0, "itemValue": 0, "totalItemPrice": 4, "buyPlaceType": 3})", 11, 2, "heart", 26, true},
       }) {
    // The time 777 has no meaning but to be recognised again in prevBuyTime below.
    std::optional<PlayerRecords::Outcome> answer = records.Answer("p", PlayerRecords::kBuyUri, Json::parse(c.body), 777);
    ASSERT_TRUE(answer) << c.what;
    ASSERT_EQ(answer->status, 200) << c.what;
    EXPECT_EQ(answer->data["stackItemInventory"]["itemId"], c.itemId) << c.what;
    EXPECT_EQ(answer->data["stackItemInventory"]["count"], c.bagAfter) << c.what;
    EXPECT_EQ(records.BagCount("p", c.itemId), c.bagAfter) << c.what;
    EXPECT_EQ(answer->data["money"][c.walletKey], c.walletAfter) << c.what;
    // Only the purchase with buyPlaceType 3 gets this member; with place 1 there is no stock to
    // mark.
    EXPECT_EQ(answer->data.contains("npcShopItem"), c.npcShop) << c.what;
    if (c.npcShop) {
      EXPECT_EQ(answer->data["npcShopItem"]["shopId"], 5) << "the bought goods, sold out";
      EXPECT_EQ(answer->data["npcShopItem"]["prevBuyTime"], 777);
    }
  }
  // The request's own itemId 0 must give way to the goods table's item and not open a stack of its
  // own.
  EXPECT_EQ(records.BagCount("p", 0), 0) << "nothing is put in the bag under item 0";
}

// The NPC shop's stock is the one the player last saw: goods bought stay sold out and a paid
// restock's goods stay in the shop at the next fetch, which the script answers with its first
// stock whatever happened; a skipped wait is the asked goods'.
TEST(PlayerRecordsGoodsTest, TheNpcShopKeepsItsStockAndWhenEachGoodsWasBought) {
  // The script answers each normal fetch with the same first stock, so the records have to put
  // their own stock over it. The test alternates fetches and purchases to see which one wins.
  PlayerRecords records;
  records.Configure(Json::parse(R"({"priceTypes": {"11": 2}, "goods": {"4": {"itemId": 1, "count": 5}}})"));
  Json login = Login();
  records.FillLogin("p", login);
  // Goods 4 and 5, neither bought yet. It stands for the script's reply in each fetch that is not
  // forced.
  const Json firstStock = Json::parse(R"({"npcShopItems": [{"shopId": 4, "prevBuyTime": 0}, {"shopId": 5, "prevBuyTime": 0}]})");
  // Drops goods 4, keeps 5 and brings 7, so the stock after a restock can be told from the first
  // one by its ids alone.
  const Json restock = Json::parse(R"({"npcShopItems": [{"shopId": 5, "prevBuyTime": 0}, {"shopId": 7, "prevBuyTime": 0}]})");
  // What a fetch answers, the script giving `scripted`: goods id -> last buy time.
  auto fetch = [&](bool force, const Json& scripted) {
    // Works on a copy, because FillReply changes the reply in place and the same scripted stock is
    // used again later.
    Json data = scripted;
    records.FillReply("p", PlayerRecords::kNpcShopGoodsUri, {{"isForceUpdate", force}}, data);
    std::map<int64_t, int64_t> listed;
    for (const Json& goods : data["npcShopItems"]) listed[goods["shopId"].get<int64_t>()] = goods["prevBuyTime"].get<int64_t>();
    return listed;
  };
  using Stock = std::map<int64_t, int64_t>;
  // The first fetch is where the records learn the stock; there is nothing of theirs to put over
  // it yet.
  EXPECT_EQ(fetch(false, firstStock), (Stock{{4, 0}, {5, 0}}));
  // Place 3 at time 777 marks goods 4. The scripted stock still says 0 for them in the next fetch.
  ASSERT_TRUE(records.Answer("p", PlayerRecords::kBuyUri,
                             Json::parse(R"({"shopId": 4, "totalItemPrice": 50, "buyPlaceType": 3})"), 777));
  EXPECT_EQ(fetch(false, firstStock), (Stock{{4, 777}, {5, 0}})) << "the goods bought stay sold out";
  // With isForceUpdate set, the scripted stock is taken over instead of overwritten. Goods 4 and
  // their time 777 go with the old one.
  EXPECT_EQ(fetch(true, restock), (Stock{{5, 0}, {7, 0}})) << "a paid restock brings the new goods";
  // The script falls back to its first stock here, while the kept one still has goods 5 and 7.
  EXPECT_EQ(fetch(false, firstStock), (Stock{{5, 0}, {7, 0}})) << "and they stay";
  // Marks goods 7 with 900, which the skipped wait below must replace.
  ASSERT_TRUE(records.Answer("p", PlayerRecords::kBuyUri,
                             Json::parse(R"({"shopId": 7, "totalItemPrice": 4, "buyPlaceType": 3})"), 900));
  // The scripted reply is about goods 4 at time 100, while the request asks for goods 7. The id is
  // corrected in the reply, and the script's time is taken for the goods asked for.
  Json skipped = Json::parse(R"({"npcShopId": 4, "buyTime": 100})");
  records.FillReply("p", PlayerRecords::kNpcStockTimeUri, {{"shopId", 7}}, skipped);
  EXPECT_EQ(skipped["npcShopId"], 7) << "the goods asked for";
  // 100 in place of 900 for goods 7; goods 5 are untouched.
  EXPECT_EQ(fetch(false, firstStock), (Stock{{5, 0}, {7, 100}})) << "in stock from the skip's time";
}

// The scripted replies the records follow are written against the login: what they differ from
// it by is applied to what the player holds now, so several actions add up.
TEST(PlayerRecordsFollowTest, AFollowedReplyPaysItsDifferenceFromTheLoginFromTheKeptWalletAndBag) {
  constexpr const char* kCraft = "dovrel_game://v1/field/object/craft";
  constexpr const char* kHeart = "dovrel_game://v1/field/heart/harvest";
  PlayerRecords records;
  // Follow works on replies that are listed here by uri. They are scripted, and the records use
  // their difference from the login instead of their figures.
  records.Configure(Json::parse(R"({"follow": ["dovrel_game://v1/field/object/craft",
                                               "dovrel_game://v1/field/heart/harvest"]})"));
  Json login = Login();
  records.FillLogin("p", login);
  // One craft: 100 gold and 2 of item 1 (4 at the login), one item 3 made.
  const Json craft = Json::parse(R"({"craftingId": 1, "money": {"gold": 4900, "heart": 30, "cashFree": 10, "cashPay": 0},
    "modifiedStackItems": {"updated": {"601": {"id": 601, "itemId": 1, "grade": 0, "count": 2},
                                       "603": {"id": 603, "itemId": 3, "grade": 0, "count": 1}}, "removed": []}})");
  std::optional<PlayerRecords::Outcome> first = records.Follow("p", kCraft, craft);
  ASSERT_TRUE(first);
  ASSERT_EQ(first->status, 200);
  EXPECT_EQ(first->data["money"]["gold"], 4900);
  EXPECT_EQ(first->data["craftingId"], 1) << "the rest of the reply stays";
  // The very same reply once more. Taken literally it would say 4900 gold and two of item 1 again;
  // as a difference it gives 4800 and none.
  std::optional<PlayerRecords::Outcome> second = records.Follow("p", kCraft, craft);
  ASSERT_TRUE(second);
  ASSERT_EQ(second->status, 200);
  EXPECT_EQ(second->data["money"]["gold"], 4800) << "the second craft pays again";
  EXPECT_EQ(second->data["modifiedStackItems"]["updated"]["601"]["count"], 0) << "a material only goes down";
  EXPECT_EQ(records.BagCount("p", 1), 0);
  // Gains add up just as costs do: one of item 3 for each craft.
  EXPECT_EQ(records.BagCount("p", 3), 2);

  // Gold is still plentiful, 4800 for a cost of 100. The refusal comes from item 1, of which two
  // are needed and none is left.
  std::optional<PlayerRecords::Outcome> third = records.Follow("p", kCraft, craft);
  ASSERT_TRUE(third);
  EXPECT_EQ(third->status, 304002) << "no material left";
  EXPECT_EQ(records.Wallet("p")->at("gold"), 4800) << "a refused reply takes nothing";
  EXPECT_EQ(records.BagCount("p", 3), 2);

  // Its gold is the login's 5000, thus a difference of 0, and 31 hearts are one more than 30. The
  // kept 4800 must come through unharmed.
  std::optional<PlayerRecords::Outcome> heart =
      records.Follow("p", kHeart, Json::parse(R"({"money": {"gold": 5000, "heart": 31, "cashFree": 10, "cashPay": 0}})"));
  ASSERT_TRUE(heart);
  EXPECT_EQ(heart->data["money"]["gold"], 4800) << "the wallet after the crafts";
  EXPECT_EQ(heart->data["money"]["heart"], 31);
  // Free cash -5 against the login's 10 is a cost of 15, and the wallet holds 10.
  EXPECT_EQ(records.Follow("p", kHeart, Json::parse(R"({"money": {"gold": 5000, "heart": 30, "cashFree": -5}})"))->status,
            302004)
      << "more cash than the wallet holds";
  // Not in the follow list, although the body is one the records could work out.
  EXPECT_FALSE(records.Follow("p", "dovrel_game://v1/pet/evolve", craft)) << "a reply not listed stays the script's";
  EXPECT_FALSE(records.Follow("q", kCraft, craft)) << "a player never logged in";
  Json next = Login();
  records.FillLogin("p", next);
  EXPECT_EQ(next["data"]["userInfo"]["gameData"]["gold"], 4800);
  EXPECT_EQ(next["data"]["userInfo"]["gameData"]["heart"], 31);
}

// A currency reward of a followed reply (gold, hearts, cash) is the gain itself, as the client adds
// it, so the kept wallet gains it too and the next reply with a wallet does not take it back; a
// reply that carries its wallet has the reward counted there already.
TEST(PlayerRecordsFollowTest, ACurrencyRewardIsAddedToTheKeptWalletOnce) {
  // Neither the step reward nor the box reply needs a wallet of its own; the reward entries alone
  // can carry the gain.
  constexpr const char* kStep = "dovrel_game://v1/mission/receiveEachReward";
  constexpr const char* kBox = "dovrel_game://v1/item/openRandomBox";
  // One reply with rewards, the request that caused it, and the three wallet figures expected
  // after it.
  struct Case {
    const char* what;
    const char* uri;
    const char* reply;
    const char* request;
    Json wallet;  // gold, hearts, free cash after
  };
  // Type 2 is gold, 3 hearts, 4 cash and 1 experience. A buff is added to its value, 20 + 5. With
  // a count of 3 the gain is taken three times, 3 x 20 = 60. In the case with a wallet, 5020
  // already includes the 20; adding the reward again would give 5040.
  const std::vector<Case> cases = {
      {"gold, with its buff", kStep,
       R"({"givenRewards": [{"reward": {"rewardType": 2, "statusValue": 20, "buffedValue": 5}}]})", "{}",
       Json::array({5025, 30, 10})},
      {"hearts and cash", kStep,
       R"({"givenRewards": [{"reward": {"rewardType": 3, "statusValue": 4}}, {"reward": {"rewardType": 4, "statusValue": 2}}]})",
       "{}", Json::array({5000, 34, 12})},
      {"as often as the request asks", kBox, R"({"givenRewards": [{"reward": {"rewardType": 2, "statusValue": 20}}]})",
       R"({"count": 3})", Json::array({5060, 30, 10})},
      {"a wallet in the reply counts it already", kStep,
       R"({"money": {"gold": 5020, "heart": 30, "cashFree": 10, "cashPay": 0},
           "givenRewards": [{"reward": {"rewardType": 2, "statusValue": 20}}]})", "{}", Json::array({5020, 30, 10})},
      {"experience is not money", kStep, R"({"givenRewards": [{"reward": {"rewardType": 1, "statusValue": 20}}]})", "{}",
       Json::array({5000, 30, 10})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerRecords records;
    // The times table names, for a uri, the request member that says how often the reply applies.
    // The step reward has no entry, so it is applied once.
    records.Configure(Json::parse(R"({"follow": ["dovrel_game://v1/mission/receiveEachReward",
        "dovrel_game://v1/item/openRandomBox", "dovrel_game://v1/pet/evolve"],
        "times": {"dovrel_game://v1/item/openRandomBox": "count"}})"));
    Json login = Login();
    records.FillLogin("p", login);
    std::optional<PlayerRecords::Outcome> answer = records.Follow("p", c.uri, Json::parse(c.reply), Json::parse(c.request));
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->status, 200);
    const Json wallet = *records.Wallet("p");
    // Set in the same order as the expected arrays: gold, hearts, free cash.
    EXPECT_EQ(Json::array({wallet["gold"], wallet["heart"], wallet["cashFree"]}), c.wallet);
    // The next action with a wallet pays from the rewarded one.
    std::optional<PlayerRecords::Outcome> evolve = records.Follow(
        "p", "dovrel_game://v1/pet/evolve", Json::parse(R"({"userMoney": {"gold": 4900, "heart": 30, "cashFree": 10}})"));
    ASSERT_TRUE(evolve);
    // The evolution's 4900 is 100 below the login, so it costs 100 from whatever the reward left.
    // For the first case that is 5025 - 100 = 4925; a reward missing from the kept wallet would
    // give 4900.
    EXPECT_EQ(evolve->data["userMoney"]["gold"], c.wallet[0].get<int64_t>() - 100);
  }
}

// The gift policy the player chose stays for the server's run: later logins' profiles carry it.
TEST_F(PlayerRecordsTest, TheGiftPolicyThePlayerSetIsInEveryLaterLoginsProfile) {
  // Login() has no profile, so one is added here, with policy 0 as the script's choice.
  auto withProfile = [] {
    Json login = Login();
    login["data"]["userInfo"]["profile"] = {{"nickname", "Mira"}, {"presentAllowType", 0}};
    return login;
  };
  // A later login of the fixture's player, but made before the policy is set: the records must not
  // write a policy of their own into it.
  Json before = withProfile();
  records_.FillLogin("p", before);
  EXPECT_EQ(before["data"]["userInfo"]["profile"]["presentAllowType"], 0) << "the script's until the player sets one";
  Ask(PlayerRecords::kGiftPolicyUri, R"({"presentAllowType": 1})");
  // Two logins in a row, to show that handing the choice out does not use it up.
  for (int login = 0; login < 2; ++login) {
    Json after = withProfile();
    records_.FillLogin("p", after);
    EXPECT_EQ(after["data"]["userInfo"]["profile"]["presentAllowType"], 1) << login;
    // The profile is corrected in one member and not replaced.
    EXPECT_EQ(after["data"]["userInfo"]["profile"]["nickname"], "Mira");
  }
}

namespace {

constexpr const char* kCraftUri = "dovrel_game://v1/field/object/craft";

// A craft's reply as the sample writes it, one craft's worth against Login(): 100 gold, 1 of
// item 1 and 5 experience.
const Json& OneCraft() {
  static const Json craft = Json::parse(R"({"craftingId": 1, "userLevel": 12, "userExp": 905,
    "money": {"gold": 4900, "heart": 30, "cashFree": 10, "cashPay": 0},
    "modifiedStackItems": {"updated": {"601": {"id": 601, "itemId": 1, "grade": 0, "count": 3}}, "removed": []}})");
  return craft;
}

// The counterpart of the fixtures' Ask for tests that hold their own records. It asks at time 0,
// which suits requests that do not depend on the clock.
Json Ask(PlayerRecords& records, const std::string& uri, const std::string& body) {
  std::optional<PlayerRecords::Outcome> answer = records.Answer("p", uri, Json::parse(body), 0);
  EXPECT_TRUE(answer) << uri;
  EXPECT_EQ(answer ? answer->status : 0, 200) << uri;
  return answer ? answer->data : Json::object();
}

}  // namespace

// A craft of several pays and gains each one's share, and the experience grows from the login's
// by each craft's gain, later logins included; a count the bag cannot pay is refused whole.
TEST(PlayerRecordsFollowTest, AFollowedCraftIsAppliedAsOftenAsTheRequestsCountSays) {
  // Cases run in sequence on one player, so each starts with what the one before it left, refusals
  // included.
  PlayerRecords records;
  records.Configure(Json::parse(R"({"follow": ["dovrel_game://v1/field/object/craft"],
                                    "times": {"dovrel_game://v1/field/object/craft": "count"}})"));
  Json login = Login();
  records.FillLogin("p", login);
  // One craft request and what the player holds after it. The gold, item and experience columns
  // repeat the earlier row where the request is refused.
  struct Case {
    const char* request;
    int64_t status;
    int64_t gold, timber, exp;  // held after
  };
  // Three crafts: 5000 - 300 = 4700 gold, 4 - 3 = 1 of item 1 and 900 + 15 = 915 experience. Two
  // more would need two pieces and are refused. Without a count the reply applies once, ending at
  // 4600, 0 and 920. A count of 0 is refused too, with the bag's code, and not taken for a free
  // craft.
  for (const Case& c : {Case{R"({"craftingId": 1, "count": 3})", 200, 4700, 1, 915},
                        Case{R"({"craftingId": 1, "count": 2})", 304002, 4700, 1, 915},
                        Case{R"({"craftingId": 1})", 200, 4600, 0, 920},
                        Case{R"({"craftingId": 1, "count": 0})", 304002, 4600, 0, 920}}) {
    SCOPED_TRACE(c.request);
    std::optional<PlayerRecords::Outcome> answer = records.Follow("p", kCraftUri, OneCraft(), Json::parse(c.request));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, c.status);
    EXPECT_EQ(records.Wallet("p")->at("gold"), c.gold);
    // After the second row this must still be 1: the piece that was there is not used up for half
    // of the order.
    EXPECT_EQ(records.BagCount("p", 1), c.timber);
    // A refused answer has no figures to compare; the held ones were checked above.
    if (c.status != 200) continue;
    EXPECT_EQ(answer->data["money"]["gold"], c.gold);
    EXPECT_EQ(answer->data["modifiedStackItems"]["updated"]["601"]["count"], c.timber);
    EXPECT_EQ(answer->data["userExp"], c.exp) << "5 a craft, from the login's 900";
  }
  Json next = Login();
  records.FillLogin("p", next);
  EXPECT_EQ(next["data"]["userInfo"]["gameData"]["exp"], 920) << "the next login has the experience the crafts gave";
  // The level is the login's: the replies all name 12.
  EXPECT_EQ(next["data"]["userInfo"]["gameData"]["level"], 12);
}

// The dress room's save is answered with what it sent and the kept wallet; a dye takes one potion
// from the bag and gives its item's colour, and without a potion it is refused and takes nothing.
// The dress room's save answers the changes it sent and a dye the colour of its potion; both are
// kept, so a later login wears and colours what the player saved, without the sold items.
TEST(PlayerRecordsDressRoomTest, TheDressRoomsSaveEchoesItsChangesAndADyeTakesItsPotion) {
  // Items 103 and 104 are dyes because this table gives them a colour. An item without an entry is
  // no dye to the records.
  PlayerRecords records;
  records.Configure(Json::parse(R"({"dyeColors": {"103": 1, "104": 2}})"));
  // Adds a single potion of item 103 and five pieces of clothing. Item ids follow from the piece's
  // id, 705 - 660 = 45, and piece 701 is the one worn by avatar 1. It is built anew for the later
  // login, which again claims 701 is worn.
  auto withDressRoom = [] {
    Json login = Login();
    login["data"]["userInfo"]["stackItemInventory"]["640"] = {{"id", 640}, {"itemId", 103}, {"grade", 0}, {"count", 1}};
    Json& items = login["data"]["userInfo"]["dressroomItems"];
    for (int64_t id : {701, 702, 705, 708, 709})
      items[std::to_string(id)] = {{"id", id}, {"itemId", id - 660}, {"skinColorIdA", 0}, {"skinColorIdB", 0},
                                   {"isEquip", id == 701}, {"avatarId", id == 701 ? 1 : 0}, {"equipType", 0}, {"slot", 0}};
    return login;
  };
  Json login = withDressRoom();
  records.FillLogin("p", login);
  // Moves the wallet to 4970 and item 1 to five, so that the save's reply can be told from the
  // script's figures and the dye checks have a count to watch.
  Ask(records, PlayerRecords::kBuyUri, R"({"shopId": 3, "itemId": 1, "itemValue": 1, "totalItemPrice": 30, "buyPlaceType": 1})");

  // Three things at once: 702 replaces 701 in slot 0, 708 goes into slot 2 where nothing was worn
  // (oldItemId 0), and 709 is sold. The member's spelling is the one the records read and answer
  // with.
  const Json saved = Ask(records, PlayerRecords::kEquipUri, R"({"chagedEquipments": [
      {"oldItemId": 701, "newItemId": 702, "newSlot": 0}, {"oldItemId": 0, "newItemId": 708, "newSlot": 2}],
      "sellDressroomItemIds": [709]})");
  EXPECT_EQ(saved["chagedEquipments"], Json::parse(R"([{"oldItemId": 701, "newItemId": 702, "newSlot": 0},
                                                       {"oldItemId": 0, "newItemId": 708, "newSlot": 2}])"));
  EXPECT_EQ(saved["sellDressroomItemIds"], Json::array({709}));
  // Piece 709 has no sale price in this configuration, so the sale adds nothing to the 4970.
  EXPECT_EQ(saved["money"]["gold"], 4970) << "the wallet the records keep";
  // A save that names no change is answered with an empty list, not with the member left out. It
  // must not undo the save before it either, which the later login shows.
  EXPECT_EQ(Ask(records, PlayerRecords::kEquipUri, "{}")["chagedEquipments"], Json::array());

  // One dye request, with the colour it should give and the potions of item 103 left after it.
  struct Case {
    const char* request;
    int64_t status;  // 0: left to the scripts
    int32_t colorId;
    int64_t potionsAfter;
  };
  // The first uses up the only potion. The second asks for the other colour side and finds none.
  // Item 104 is a dye the bag never had, so it is refused. Item 1 is in the bag but has no colour,
  // so that request is not the records' to answer.
  for (const Case& c : {Case{R"({"dyeItemId": 103, "dressroomItemId": 705, "dyeColorA": true})", 200, 1, 0},
                        Case{R"({"dyeItemId": 103, "dressroomItemId": 705, "dyeColorA": false})", 304002, 0, 0},
                        Case{R"({"dyeItemId": 104, "dressroomItemId": 705, "dyeColorA": false})", 304002, 0, 0},
                        Case{R"({"dyeItemId": 1, "dressroomItemId": 705, "dyeColorA": true})", 0, 0, 0}}) {
    SCOPED_TRACE(c.request);
    std::optional<PlayerRecords::Outcome> answer = records.Answer("p", PlayerRecords::kDyeUri, Json::parse(c.request), 0);
    // No answer is written as 0, so one column can hold both outcomes.
    EXPECT_EQ(answer ? answer->status : 0, c.status);
    EXPECT_EQ(records.BagCount("p", 103), c.potionsAfter);
    EXPECT_EQ(records.BagCount("p", 1), 5) << "a dye takes nothing else";
    if (c.status != 200) continue;
    EXPECT_EQ(answer->data["colorId"], c.colorId);
    EXPECT_EQ(answer->data["dyeItemId"], 103);
    EXPECT_EQ(answer->data["dressroomItemId"], 705);
    EXPECT_EQ(answer->data["dyeColorA"], true);
  }

  // The script's login as it was at the start, with 701 worn, nothing coloured and 709 still
  // there.
  Json next = withDressRoom();
  records.FillLogin("p", next);
  const Json& kept = next["data"]["userInfo"]["dressroomItems"];
  // What a piece should look like after the save and the dye: who wears it, in which slot, and its
  // first colour.
  struct Kept {
    const char* key;
    int64_t avatarId;
    int64_t slot;
    int64_t colorA;
  };
  // 701 was taken off, 702 took its place, 705 was only dyed and 708 was put on in slot 2. Piece
  // 705 has colour 1, from the one dye that went through.
  for (Kept k : {Kept{"701", 0, 0, 0}, Kept{"702", 1, 0, 0}, Kept{"705", 0, 0, 1}, Kept{"708", 1, 2, 0}}) {
    SCOPED_TRACE(k.key);
    ASSERT_TRUE(kept.contains(k.key));
    EXPECT_EQ(kept[k.key]["avatarId"], k.avatarId) << "worn by the avatar, or taken off";
    // isEquip has to follow avatarId, since a piece with one but not the other would be half worn.
    EXPECT_EQ(kept[k.key]["isEquip"], k.avatarId != 0);
    EXPECT_EQ(kept[k.key]["slot"], k.slot);
    EXPECT_EQ(kept[k.key]["skinColorIdA"], k.colorA) << "the dye's colour";
  }
  EXPECT_FALSE(kept.contains("709")) << "sold";
  // The five pieces of the login less 709.
  EXPECT_EQ(kept.size(), 4u);
}

// Items sold at the dress room's save pay their sale price, as a sale from the bag does; one
// without a price pays nothing. Either way the item is gone.
TEST(PlayerRecordsDressRoomTest, ItemsSoldAtTheDressRoomsSavePayTheirSalePrice) {
  // Three pieces: item 57 sells for gold, item 58 for hearts, and item 59 has no price.
  PlayerRecords records;
  records.Configure(Json::parse(R"({"sellPrices": {"57": {"price": 285}, "58": {"price": 3, "priceType": 2}}})"));
  Json login = Login();
  Json& items = login["data"]["userInfo"]["dressroomItems"];
  // The item id is the piece's id less 652, so 709 is item 57, 710 is 58 and 711 is 59.
  for (int64_t id : {709, 710, 711})
    items[std::to_string(id)] = {{"id", id}, {"itemId", id - 652}, {"isEquip", false}, {"avatarId", 0}, {"slot", 0}};
  records.FillLogin("p", login);
  // A save without changes serves to read the wallet before the sale.
  const Json before = Ask(records, PlayerRecords::kEquipUri, "{}")["money"];
  // Two currencies from one sale, 285 gold and 3 hearts, while piece 711 adds nothing and is still
  // listed as sold.
  const Json sold = Ask(records, PlayerRecords::kEquipUri, R"({"chagedEquipments": [], "sellDressroomItemIds": [709, 710, 711]})");
  EXPECT_EQ(sold["money"]["gold"], before["gold"].get<int64_t>() + 285) << "the glasses' gold";
  EXPECT_EQ(sold["money"]["heart"], before["heart"].get<int64_t>() + 3) << "the ribbon's hearts";
  EXPECT_EQ(sold["sellDressroomItemIds"], Json::array({709, 710, 711}));
  // The piece is no longer the player's, so naming it once more leaves the wallet as it was.
  const Json again = Ask(records, PlayerRecords::kEquipUri, R"({"sellDressroomItemIds": [709]})");
  EXPECT_EQ(again["money"], sold["money"]) << "an item sold once pays once";
  Json next = Login();
  // The script's login offers 709 again. The records have to take it out.
  next["data"]["userInfo"]["dressroomItems"] = {{"709", items["709"]}};
  records.FillLogin("p", next);
  // What is left must be an empty object and not null or a missing member.
  ASSERT_TRUE(next["data"]["userInfo"]["dressroomItems"].is_object());
  EXPECT_TRUE(next["data"]["userInfo"]["dressroomItems"].empty()) << "the unpriced one is gone too";
}

// A heart taken in a friend's home is remembered under the object the request named: asking for
// it again is refused, and every later visit of that friend lists it as harvested (once), so its
// balloon does not come back.
TEST(PlayerRecordsHeartTest, AHeartTakenInAFriendsHomeIsTakenOnceAndListedByEveryLaterVisitThere) {
  PlayerRecords records;
  records.Configure(Json::object());
  Json login = Login();
  records.FillLogin("p", login);
  // The scripted reply names object 7101 whatever was asked. The test harvests 7102, so a record
  // made from the reply and not from the request would show up with the wrong id.
  const Json scriptedHeart = Json::parse(R"({"heartCountOnToday": 1, "harvestHeartInfo": {"friendId": "juno",
      "friendFieldObjectId": 7101, "heartCnt": 1, "itemIdList": [], "itemCountList": []}})");
  // Plays the server's part after the script has answered: the records see the request and note
  // the heart, but leave the reply alone.
  auto harvest = [&](const char* owner, int64_t object) {
    Json data = scriptedHeart;
    records.FillReply("p", PlayerRecords::kHeartUri, {{"ownerId", owner}, {"fieldObjectId", object}}, data);
    EXPECT_EQ(data, scriptedHeart) << "the harvest's own reply stays as scripted";
  };
  // The scripted visit lists no harvested hearts, so whatever comes back was added by the records.
  // The player can be changed to look at somebody else's records.
  auto visit = [&](const char* who, const char* player = "p") {
    Json data = Json::parse(R"({"todayVisitCount": 3, "harvestedFriendHeart": []})");
    records.FillReply(player, PlayerRecords::kVisitUri, {{"targetUserId", who}}, data);
    return data["harvestedFriendHeart"];
  };
  EXPECT_EQ(visit("juno"), Json::array()) << "nothing taken yet";
  harvest("juno", 7102);
  harvest("tove", 8001);
  // A heart taken is refused when asked for again, with the code the client shows as "no more
  // hearts"; another object or another friend's is the scripts' to answer.
  struct Again {
    const char* owner;
    int64_t object;
    int64_t status;  // 0: left to the scripts
  };
  // A heart is known by its owner and its object together. 7102 is taken at juno's but not at
  // tove's, and another object at juno's is still free.
  for (Again a : {Again{"juno", 7102, 303702}, Again{"tove", 8001, 303702}, Again{"juno", 7103, 0}, Again{"tove", 7102, 0}}) {
    std::optional<PlayerRecords::Outcome> answer =
        records.Answer("p", PlayerRecords::kHeartUri, {{"ownerId", a.owner}, {"fieldObjectId", a.object}}, 0);
    EXPECT_EQ(answer ? answer->status : 0, a.status) << a.owner << " " << a.object;
  }
  // The same heart noted a second time; the visits below must still list it once.
  harvest("juno", 7102);
  struct Case {
    const char* friendId;
    std::vector<int64_t> listed;
  };
  // Juno is visited twice in a row, since listing the hearts must not use them up. At rook's
  // nothing was taken, so the list stays empty.
  for (const Case& c : {Case{"juno", {7102}}, Case{"juno", {7102}}, Case{"tove", {8001}}, Case{"rook", {}}}) {
    SCOPED_TRACE(c.friendId);
    const Json hearts = visit(c.friendId);
    ASSERT_EQ(hearts.size(), c.listed.size());
    for (size_t i = 0; i < hearts.size(); ++i) {
      EXPECT_EQ(hearts[i]["friendId"], c.friendId);
      EXPECT_EQ(hearts[i]["friendFieldObjectId"], c.listed[i]);
      EXPECT_EQ(hearts[i]["heartCnt"], 1);
    }
  }
  // The script may know of the heart as well. Then the entry is recognised by friend and object
  // and not added again.
  Json listed = Json::parse(R"({"harvestedFriendHeart": [{"friendId": "juno", "friendFieldObjectId": 7102, "heartCnt": 1}]})");
  records.FillReply("p", PlayerRecords::kVisitUri, {{"targetUserId", "juno"}}, listed);
  EXPECT_EQ(listed["harvestedFriendHeart"].size(), 1u) << "a heart the script lists already is not listed twice";
  EXPECT_TRUE(visit("juno", "nobody").empty()) << "another player took nothing";
  EXPECT_TRUE(PlayerRecords::Fills(PlayerRecords::kVisitUri));
  // The login is filled through FillLogin and is not among the replies that go through FillReply.
  EXPECT_FALSE(PlayerRecords::Fills(PlayerRecords::kLoginUri));
}

// The own stall is kept by the records: a sale put up is the request's item, price and count and
// takes them from the bag, a cancelled one gives them back for its fee, a sold one pays its total
// less the commission once and is gone, and the stall's list and every later login say so.
class PlayerRecordsMarketTest : public ::testing::Test {
 protected:
  // The sales come with a push after the login and not in the login itself. Both have to be shown
  // to the records, in this order, before a stall request can be answered. The rates are 10 % on a
  // sale and 5 % on a cancel.
  void SetUp() override {
    records_.Configure(Json::parse(R"({"market": {"commissionRate": 0.1, "cancelRate": 0.05}})"));
    Json login = Login();
    records_.FillLogin("p", login);
    Json push = LoginSales();
    records_.FillLoginPush("p", PlayerRecords::kSalesPush, push);
    EXPECT_EQ(push, LoginSales()) << "the first login's sales are the script's own";
  }
  // One sale still open, in state 1, and one already sold to juno, in state 2. Only the first can
  // be cancelled and only the second collected.
  static Json LoginSales() {
    return Json::parse(R"({"sales": [
        {"saleId": "sale-1", "sellerId": "p", "state": 1, "itemId": 37, "itemPrice": 30, "itemCount": 1},
        {"saleId": "sale-2", "sellerId": "p", "state": 2, "itemId": 18, "itemPrice": 70, "itemCount": 1, "buyerId": "juno"}]})");
  }
  // Returns the bare outcome without checking it, as these tests also look at refusals.
  std::optional<PlayerRecords::Outcome> Ask(const char* uri, const Json& body) { return records_.Answer("p", uri, body, 0); }
  // The sale ids the stall lists now, and those the next login pushes.
  std::vector<std::string> Listed() {
    // The scripted list is empty, so the ids returned are those the records put in. On the way the
    // player logs in once more, and the push of that login must agree with the list; a call thus
    // also checks that a login leaves the stall as it is.
    Json data = Json::parse(R"({"userMarketId": 1, "sales": []})");
    records_.FillReply("p", PlayerRecords::kMySalesUri, Json::object(), data);
    std::vector<std::string> ids;
    for (const Json& sale : data["sales"]) ids.push_back(sale["saleId"].get<std::string>());
    Json push = Json::parse(R"({"sales": []})");
    Json login = Login();
    records_.FillLogin("p", login);
    records_.FillLoginPush("p", PlayerRecords::kSalesPush, push);
    EXPECT_EQ(push["sales"], data["sales"]) << "the next login pushes what the stall lists";
    return ids;
  }
  PlayerRecords records_;
};

TEST_F(PlayerRecordsMarketTest, ASalePutUpIsTheRequestsAndTakesItsItemsFromTheBag) {
  // Puts up three of the four pieces of item 1, at a price per piece of 40.
  std::optional<PlayerRecords::Outcome> put =
      Ask(PlayerRecords::kRegisterSaleUri, Json::parse(R"({"itemId": 1, "itemPrice": 40, "itemCount": 3, "dressroomItemId": 0})"));
  ASSERT_TRUE(put);
  ASSERT_EQ(put->status, 200);
  const Json& sale = put->data["sale"];
  EXPECT_EQ(sale["itemId"], 1);
  EXPECT_EQ(sale["itemPrice"], 40) << "the unit price asked, not the script's";
  EXPECT_EQ(sale["itemCount"], 3);
  // State 1 is the state of the login's open sale as well, so the new one can be cancelled like
  // it.
  EXPECT_EQ(sale["state"], 1);
  EXPECT_EQ(sale["sellerId"], "p");
  EXPECT_EQ(records_.BagCount("p", 1), 1);
  const std::string id = sale["saleId"].get<std::string>();
  // New sales are added at the end, after the two the login pushed.
  EXPECT_EQ(Listed(), (std::vector<std::string>{"sale-1", "sale-2", id}));

  // Takes the last piece of item 1, which sets up the first refusal below.
  Ask(PlayerRecords::kRegisterSaleUri, Json::parse(R"({"itemId": 1, "itemPrice": 40, "itemCount": 1})"));
  EXPECT_NE(Listed().back(), id) << "each sale an id of its own";
  struct Refused {
    const char* body;
  };
  // Item 1 has just run out, item 2 was never in the bag, and a sale of zero pieces is refused
  // although the bag has item 37.
  for (Refused r : {Refused{R"({"itemId": 1, "itemPrice": 40, "itemCount": 1})"},
                    Refused{R"({"itemId": 2, "itemPrice": 40, "itemCount": 1})"},
                    Refused{R"({"itemId": 37, "itemPrice": 40, "itemCount": 0})"}}) {
    std::optional<PlayerRecords::Outcome> answer = Ask(PlayerRecords::kRegisterSaleUri, Json::parse(r.body));
    EXPECT_EQ(answer ? answer->status : 0, 304002) << r.body;
  }
  EXPECT_EQ(records_.BagCount("p", 37), 1) << "a refused sale takes nothing";
  // The login's two and the two put up here; none of the refused ones was listed.
  EXPECT_EQ(Listed().size(), 4u);
}

TEST_F(PlayerRecordsMarketTest, ACancelReturnsTheItemsForItsFeeAndACollectionPaysOnce) {
  // One request on a sale, with the gold and the listed sales expected after it.
  struct Step {
    const char* what;
    const char* uri;
    const char* saleId;
    int64_t status;
    int64_t goldAfter;
    std::vector<std::string> listed;
  };
  // The steps build on each other, starting from 5000. The cancel costs 1.5, rounded up to 2,
  // leaving 4998. The collection brings 70 - 7 = 63, which makes 5061. A sale in the wrong state
  // and one that is already gone give the same code, so a repeated request can't pay twice.
  const std::vector<Step> steps = {
      {"a sold sale cannot be cancelled", PlayerRecords::kCancelSaleUri, "sale-2", 590014, 5000, {"sale-1", "sale-2"}},
      {"a sale still on sale has nothing to collect", PlayerRecords::kCompleteSaleUri, "sale-1", 590014, 5000,
       {"sale-1", "sale-2"}},
      {"cancelled: 5 % of 30 is 1.5, so 2 gold", PlayerRecords::kCancelSaleUri, "sale-1", 200, 4998, {"sale-2"}},
      {"cancelled once", PlayerRecords::kCancelSaleUri, "sale-1", 590014, 4998, {"sale-2"}},
      {"collected: 70 less 10 % (7, not 8)", PlayerRecords::kCompleteSaleUri, "sale-2", 200, 5061, {}},
      {"collected once", PlayerRecords::kCompleteSaleUri, "sale-2", 590014, 5061, {}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    std::optional<PlayerRecords::Outcome> answer = Ask(s.uri, {{"saleId", s.saleId}});
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, s.status);
    EXPECT_EQ((*records_.Wallet("p"))["gold"], s.goldAfter);
    // Also after a refusal, so a sale can't drop out of the list without its gold or items having
    // moved.
    EXPECT_EQ(Listed(), s.listed);
    if (s.status != 200) continue;
    EXPECT_EQ(answer->data["money"]["gold"], s.goldAfter);
    if (std::string(s.uri) == PlayerRecords::kCancelSaleUri) {
      // Sale 1 was one piece of item 37. The bag still had the login's own piece, hence 2.
      EXPECT_EQ(answer->data["addedStackItem"]["itemId"], 37);
      EXPECT_EQ(answer->data["addedStackItem"]["count"], 2) << "the stack as it stands after: one kept, one back";
      EXPECT_EQ(answer->data["sendPost"], false);
      EXPECT_EQ(records_.BagCount("p", 37), 2);
    } else {
      EXPECT_EQ(answer->data["sale"]["saleId"], s.saleId);
    }
  }
}

TEST(PlayerRecordsMarketScriptTest, WithoutKnownSalesTheStallIsLeftToTheScripts) {
  // Without a market section and without a sales push: the records are hosting and know the
  // player, but not the stall.
  PlayerRecords records;
  records.Configure(Json::object());
  Json login = Login();
  records.FillLogin("p", login);
  // The body fits all three requests, so it is the unknown stall and not a missing member that
  // makes the records pass.
  for (const char* uri : {PlayerRecords::kRegisterSaleUri, PlayerRecords::kCancelSaleUri, PlayerRecords::kCompleteSaleUri})
    EXPECT_FALSE(records.Answer("p", uri, Json::parse(R"({"saleId": "sale-2", "itemId": 1, "itemCount": 1})"), 0)) << uri;
  // The stall's first list gives the sales when no login push did.
  Json list = Json::parse(R"({"sales": [{"saleId": "sale-2", "state": 2, "itemId": 18, "itemPrice": 100, "itemCount": 1}]})");
  // The list is scripted, yet it teaches the records the sales, just as the login push does in the
  // fixture. From here on they answer for the stall.
  records.FillReply("p", PlayerRecords::kMySalesUri, Json::object(), list);
  std::optional<PlayerRecords::Outcome> collected =
      records.Answer("p", PlayerRecords::kCompleteSaleUri, Json::parse(R"({"saleId": "sale-2"})"), 0);
  ASSERT_TRUE(collected);
  // 100 less 10 is 90, so 5000 becomes 5090.
  EXPECT_EQ(collected->data["money"]["gold"], 5090) << "the game's default commission, 10 %";
}

// The own requests on the board: a request posted is the one the player asked for and pays its
// reward and fee, every list and the next login's push name the kept ones, and a cancel gives
// the reward back and keeps the fee.
TEST(PlayerRecordsRequestTest, AnOwnRequestIsTheOnePostedAndACancelGivesItsRewardBack) {
  constexpr const char* kPost = PlayerRecords::kRegisterRequestUri;
  constexpr const char* kCancel = PlayerRecords::kCancelRequestUri;
  PlayerRecords records;
  // The fee is worked out from how far the asked price lies above the item's sale price, here 5,
  // and is divided by the commission rate of 2.
  records.Configure(Json::parse(R"({"sellPrices": {"1": {"price": 5}}, "requests": {"commissionRate": 2}})"));
  Json login = Login();
  records.FillLogin("p", login);
  // The login alone is not enough. If the records answered now, the script's own requests, not
  // seen yet, would be missing from their lists.
  for (const char* uri : {kPost, kCancel})
    EXPECT_FALSE(records.Answer("p", uri, Json::parse(R"({"itemId": 1, "itemCount": 1, "itemPrice": 10})"), 0))
        << uri << ": left to the scripts until a push or a list names the own requests";
  // An empty list of own requests still counts as known. The friend's request in the same push is
  // not one of them.
  const Json pushed = Json::parse(R"({"userRequestResult": {"myRequests": [], "friendRequests": [{"id": "req-juno-1"}]}})");
  Json push = pushed;
  records.FillLoginPush("p", PlayerRecords::kRequestsPush, push);
  EXPECT_EQ(push, pushed) << "the first login's requests are the script's own";
  // The ids the board lists now; the next login pushes the same.
  auto listed = [&records] {
    // Asks for the board in both of its places and then logs in. The scripted replies each hold a
    // request named "scripted", which must give way to the kept ones.
    std::vector<std::string> ids;
    for (const char* uri : {PlayerRecords::kMyRequestsUri, PlayerRecords::kSquareRequestsUri}) {
      Json data = Json::parse(R"({"myRequests": [{"id": "scripted"}], "npcRequests": []})");
      EXPECT_TRUE(PlayerRecords::Fills(uri));
      records.FillReply("p", uri, Json::object(), data);
      std::vector<std::string> these;
      for (const Json& one : data["myRequests"]) these.push_back(one["id"].get<std::string>());
      // On the first round there is nothing yet to compare with.
      if (!ids.empty()) {
        EXPECT_EQ(these, ids) << "the plaza's board lists the same";
      }
      ids = these;
    }
    Json next = Json::parse(R"({"userRequestResult": {"myRequests": []}})");
    records.FillLoginPush("p", PlayerRecords::kRequestsPush, next);
    std::vector<std::string> pushedIds;
    for (const Json& one : next["userRequestResult"]["myRequests"]) pushedIds.push_back(one["id"].get<std::string>());
    EXPECT_EQ(pushedIds, ids) << "the next login pushes what the board lists";
    return ids;
  };
  EXPECT_TRUE(listed().empty());

  // One Timber at 10: the reward 10 and the fee ceil(1 x (10 - 5) / 2) = 3.
  std::optional<PlayerRecords::Outcome> post =
      records.Answer("p", kPost, Json::parse(R"({"itemId": 1, "itemCount": 1, "itemPrice": 10})"), 1700000000000);
  ASSERT_TRUE(post);
  ASSERT_EQ(post->status, 200);
  // 5000 - 10 - 3 = 4987. The fee of 2.5 is rounded up to 3.
  const Json& posted = post->data["playerRequest"];
  EXPECT_EQ(posted["itemId"], 1);
  EXPECT_EQ(posted["itemCount"], 1) << "the count asked, not the script's";
  EXPECT_EQ(posted["unitPrice"], 10);
  EXPECT_EQ(posted["fee"], 3);
  EXPECT_EQ(posted["state"], 0);
  // Filled in by the records, as the request names neither the poster nor the time.
  EXPECT_EQ(posted["requester"], "p");
  EXPECT_EQ(posted["regTime"], 1700000000000);
  EXPECT_EQ(post->data["money"]["gold"], 4987);
  const std::string first = posted["id"].get<std::string>();
  // Four at 12: 48 and ceil(4 x 7 / 2) = 14.
  std::optional<PlayerRecords::Outcome> second =
      records.Answer("p", kPost, Json::parse(R"({"itemId": 1, "itemCount": 4, "itemPrice": 12})"), 0);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->data["playerRequest"]["fee"], 14);
  EXPECT_EQ((*records.Wallet("p"))["gold"], 4925);
  const std::string other = second->data["playerRequest"]["id"].get<std::string>();
  EXPECT_NE(other, first) << "each request an id of its own";
  EXPECT_EQ(listed(), (std::vector<std::string>{first, other}));

  // One request to post or cancel, with its status and the gold held afterwards.
  struct Step {
    const char* what;
    const char* uri;
    Json body;
    int64_t status;
    int64_t goldAfter;
  };
  // A reward of 5000 is more than the 4925 left, even before a fee. Cancelling the first request
  // returns its 10, giving 4935; its fee of 3 is not in that sum. A repeated cancel and a friend's
  // request are both unknown among the own ones and get the same code.
  const std::vector<Step> steps = {
      {"a request dearer than the wallet", kPost, {{"itemId", 1}, {"itemCount", 1}, {"itemPrice", 5000}}, 302004, 4925},
      {"a request of nothing", kPost, {{"itemId", 1}, {"itemCount", 0}, {"itemPrice", 10}}, 304002, 4925},
      {"the first cancelled: its 10 back, the fee of 3 kept", kCancel, {{"requestId", first}}, 200, 4935},
      {"cancelled once", kCancel, {{"requestId", first}}, 590010, 4935},
      {"a request never posted", kCancel, {{"requestId", "req-juno-1"}}, 590010, 4935},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    std::optional<PlayerRecords::Outcome> answer = records.Answer("p", step.uri, step.body, 0);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, step.status);
    EXPECT_EQ((*records.Wallet("p"))["gold"], step.goldAfter);
    if (step.status == 200) {
      EXPECT_EQ(answer->data["money"]["gold"], step.goldAfter);
    }
  }
  // The refused posts left nothing on the board, and the cancelled request is gone from it, in the
  // lists as in the next push.
  EXPECT_EQ(listed(), std::vector<std::string>{other});
}

namespace {

// Paths are taken from the source folder, so the tests can be started from anywhere. A file that
// can't be opened gives an empty text, and parsing that throws, which fails the test instead of
// passing it with no data.
Json ReadSample(const std::string& path) {
  std::ifstream in(std::string(QM_SOURCE_DIR) + "/" + path);
  std::stringstream text;
  text << in.rdbuf();
  return Json::parse(text.str());
}

// A reply of a sample script: its "data", or a case's.
Json SampleReply(const char* file, const std::string& uri, const char* caseKey = nullptr) {
  // Looks members up with at(), which throws on a missing one. A renamed uri or case in the sample
  // files therefore fails here and does not turn into a null reply.
  const Json reply = ReadSample(std::string("data/loopback/") + file).at("replies").at(uri);
  return caseKey ? reply.at("cases").at(caseKey).at("data") : reply.at("data");
}

}  // namespace

// A reply whose wallet the records neither answer nor follow would set the player's wallet back to
// the login's figures, whatever was spent since.
TEST(PlayerRecordsSampleTest, EveryWalletASampleReplyCarriesIsTheRecordsOrFollowsThem) {
  // The sample's own records section, so that this checks the files that are shipped together and
  // not a setup made for the test.
  const Json section = ReadSample("data/loopback/player_records.json").at("records");
  PlayerRecords records;
  records.Configure(section);
  Json login = ReadSample("data/loopback/login_chain.json").at("replies").at(PlayerRecords::kLoginUri);
  records.FillLogin("p", login);
  // The stall and the own requests are known only after their login pushes. Without this loop
  // their replies would seem to be kept by nobody.
  for (Json& push : login.at("pushes")) records.FillLoginPush("p", push.at("uri").get<std::string>(), push.at("body"));
  const std::set<std::string> followed(section.at("follow").begin(), section.at("follow").end());
  // Kept: followed, or answered by the records themselves (an empty request is enough to tell).
  auto kept = [&](const std::string& uri) {
    // Any answer counts, a refusal too: the question is who is responsible for the uri, not
    // whether an empty request makes sense.
    return followed.count(uri) > 0 || records.Answer("p", uri, Json::object(), 0).has_value();
  };
  // Looks for a wallet at any depth, since replies hold it under data, under cases and inside
  // cases of cases. It is a std::function because a lambda can't call itself by its own name.
  std::function<bool(const Json&)> carriesWallet = [&](const Json& j) {
    if (j.is_object()) {
      for (const auto& [key, member] : j.items())
        if (((key == "money" || key == "userMoney") && member.is_object()) || carriesWallet(member)) return true;
    } else if (j.is_array()) {
      for (const Json& member : j)
        if (carriesWallet(member)) return true;
    }
    return false;
  };
  size_t carried = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(QM_SOURCE_DIR) + "/data/loopback")) {
    // The folder is read as it stands, so a script file added later is checked without a change
    // here.
    if (entry.path().extension() != ".json") continue;
    const Json script = ReadSample("data/loopback/" + entry.path().filename().string());
    // Skips files that hold other sections and no replies.
    if (!script.contains("replies")) continue;
    for (const auto& [uri, reply] : script.at("replies").items()) {
      if (!carriesWallet(reply)) continue;
      ++carried;
      // EXPECT and not ASSERT, so that one run names all the replies that need an entry.
      EXPECT_TRUE(kept(uri)) << entry.path().filename().string() << ": " << uri << " carries a wallet nobody keeps";
    }
  }
  // With a wrong folder or a search that finds nothing the loop would pass without a single check.
  EXPECT_GT(carried, 40u) << "the scripts were read";
}

// The sample replies against the sample login and records: each is one action's worth, written
// against the login, so it pays or gains exactly that action from what the player holds.
TEST(PlayerRecordsSampleTest, TheSampleRepliesPayTheirActionFromTheSampleLogin) {
  constexpr const char* kEvolve = "dovrel_game://v1/pet/evolve";
  constexpr const char* kStepReward = "dovrel_game://v1/mission/receiveEachReward";
  constexpr const char* kQuestFinish = "dovrel_game://v1/quest/finish";
  constexpr const char* kNpcFill = "dovrel_game://v1/request/accomplishUserNpcRequest";
  constexpr const char* kFriendFill = "dovrel_game://v1/request/accomplishUserPlayerRequest";
  // One action as the client would ask for it and what the player holds afterwards. The status
  // comes last with a default, so only refused actions have to name it.
  struct Case {
    const char* what;
    const char* uri;
    Json reply;
    const char* request;
    // Compared as an array of the three figures; paid cash is not part of it.
    Json wallet;       // gold, hearts, free cash after
    int32_t itemId;    // an item the action changes
    int64_t itemAfter;
    int64_t expAfter;  // -1: the reply names none
    int64_t rewardStack;  // the stack an item reward names, 0 for none
    int64_t status = 200;  // 302004: more than the login holds, so the wallet stays the login's
  };
  // Shortens the uris that have no constant of their own.
  auto reply = [](const char* file, const char* uri, const char* caseKey = nullptr) {
    return SampleReply(file, std::string("dovrel_game://v1/") + uri, caseKey);
  };
  // Expected for actions without a price and for refused ones alike.
  const Json unchanged = Json::array({5000, 30, 10});  // the login's
  // Where nothing happens to item 1 its count stays 12, the login's. From there the figures can be
  // followed: Robin's ten Timber leave 2, and a quest's two make 14. Three crafts cost 3 x 100
  // gold and give 3 x 5 experience, from 5200 to 5215.
  const std::vector<Case> cases = {
      {"an evolution pays its 100 gold", kEvolve, SampleReply("homelife_replies.json", kEvolve),
       R"({"petUid": 9001, "nextEvId": 2})", Json::array({4900, 30, 10}), 1, 12, -1, 0},
      {"a step's reward brings its gold and items", kStepReward, SampleReply("commerce_replies.json", kStepReward, "2"),
       R"({"missionId": 2, "missionTime": 1700000000000})", Json::array({5020, 30, 10}), 2, 28, 5210, 602},
      {"the day's total reward brings the level-1 row's 10 gold, ten of item 11 and 10 hearts",
       "dovrel_game://v1/mission/receiveCompleteReward", reply("commerce_replies.json", "mission/receiveCompleteReward"),
       R"({"missionTime": 1700000000000})", Json::array({5010, 40, 10}), 11, 11, 5210, 611},
      {"a quest's reward brings its gold and Timber and, as the quest gives none, no experience", kQuestFinish,
       SampleReply("commerce_replies.json", kQuestFinish, "1"), R"({"questId": 1})", Json::array({5100, 30, 10}), 1, 14,
       5200, 601},
      {"Robin's request filled pays its 50 gold for ten Timber", kNpcFill, SampleReply("commerce_replies.json", kNpcFill),
       R"({"requestId": 31})", Json::array({5050, 30, 10}), 1, 2, 5220, 0},
      {"Juno's request filled pays its 100 gold for two Timber", kFriendFill,
       SampleReply("commerce_replies.json", kFriendFill), R"({"requestId": "req-juno-1"})", Json::array({5100, 30, 10}), 1,
       10, -1, 0},
      {"three crafts of recipe 1", kCraftUri, SampleReply("homelife_replies.json", kCraftUri),
       R"({"fieldObjectId": 5006, "craftingId": 1, "count": 3})", Json::array({4700, 30, 10}), 3, 8, 5215, 0},
      {"a pet's first rename is free", "dovrel_game://v1/pet/changeName", reply("homelife_replies.json", "pet/changeName"),
       R"({"petUid": 9001, "isFree": true, "petName": "Mochi"})", unchanged, 1, 12, -1, 0},
      {"the pet house's third step pays 2 000 gold", "dovrel_game://v1/pet/expendPetHouse",
       reply("homelife_replies.json", "pet/expendPetHouse"), R"({"nextPetHouseId": 3})", Json::array({3000, 30, 10}), 1,
       12, -1, 0},
      {"a pet's food wait passed for 1 cash", "dovrel_game://v1/pet/passFoodCoolTime",
       reply("homelife_replies.json", "pet/passFoodCoolTime"), R"({"petUid": 9001})", Json::array({5000, 30, 9}), 1, 12,
       -1, 0},
      {"a zone opened for 10 hearts takes its three Timber and a Stone", "dovrel_game://v1/field/zone/open",
       reply("homelife_replies.json", "field/zone/open"), R"({"fieldSeq": 1, "zoneId": 2, "priceType": 2})",
       Json::array({5000, 20, 10}), 1, 9, -1, 0},
      {"a zone opened for 500 gold", "dovrel_game://v1/field/zone/open",
       reply("homelife_replies.json", "field/zone/open", "0"), R"({"fieldSeq": 1, "zoneId": 2, "priceType": 0})",
       Json::array({4500, 30, 10}), 2, 7, -1, 0},
      {"an empty plate pays its bonus gold, hearts and Timber", "dovrel_game://v1/field/food/putAwayEmptyPlate",
       reply("homelife_replies.json", "field/food/putAwayEmptyPlate"), R"({"fieldObjectId": 7001})",
       Json::array({5050, 33, 10}), 1, 14, -1, 0},
      {"a mine's third slot pays 300 gold", "dovrel_game://v1/field/farmingWithReservation/slot/size/expand",
       reply("homelife_replies.json", "field/farmingWithReservation/slot/size/expand"),
       R"({"userFieldObjectId": 5002, "farmSlotIndex": 3, "priceType": 0})", Json::array({4700, 30, 10}), 1, 12, -1, 0},
      {"a room bought pays 1 000 gold", "dovrel_game://v1/shop/buy/field", reply("homelife_replies.json", "shop/buy/field"),
       R"({"shopId": 70, "fieldId": 7, "totalFieldPrice": 1000})", Json::array({4000, 30, 10}), 1, 12, -1, 0},
      {"the garden set pays its 150 gold and brings its table", "dovrel_game://v1/shop/buy/setgoods",
       reply("commerce_replies.json", "shop/buy/setgoods"), R"({"shopSetId": 1})", Json::array({4850, 30, 10}), 21, 1, -1,
       0},
      {"a waiting NPC request renewed for 1 cash", "dovrel_game://v1/request/resetUserNpcRequest",
       reply("commerce_replies.json", "request/resetUserNpcRequest"), R"({"requestId": 31})", Json::array({5000, 30, 9}),
       1, 12, -1, 0},
      {"a balloon expedition ended early pays 1 cash and brings its three Timber",
       "dovrel_game://v1/hab/expedition/complete", reply("commerce_replies.json", "hab/expedition/complete", "true"),
       R"({"forced": true})", Json::array({5000, 30, 9}), 1, 15, -1, 0},
      {"a voyage's season reward brings a Timber and a Stone", "dovrel_game://v1/voy/season/reward/give",
       reply("commerce_replies.json", "voy/season/reward/give"), R"({"criteriaType": 2})", unchanged, 2, 9, -1, 0},
      {"a teddy bear sent to Juno pays its 10 cash", "dovrel_game://v1/shop/buy/present",
       reply("commerce_replies.json", "shop/buy/present", "2"),
       R"({"presentShopId": 2, "receiverId": "loopback-friend-1", "presentMessage": "For you"})",
       Json::array({5000, 30, 0}), 1, 12, -1, 0},
      {"a treasure chest opened brings its 100 gold and takes the chest", "dovrel_game://v1/item/openRandomBox",
       reply("commerce_replies.json", "item/openRandomBox"), R"({"boxItemId": 12})", Json::array({5100, 30, 10}), 12, 1,
       -1, 0},
      {"a box's pick takes the box", "dovrel_game://v1/item/selectBox", reply("commerce_replies.json", "item/selectBox"),
       R"({"boxItemId": 13, "selectItemIdList": [1, 2]})", unchanged, 13, 0, -1, 0},
      {"declining the guild contribution's recovery costs nothing", "dovrel_game://v1/guild/recoverContribution",
       reply("social_replies.json", "guild/recoverContribution"), R"({"yesOrNo": false})", unchanged, 1, 12, -1, 0},
      // Prices above what the login holds: refused until the player has more.
      {"a nickname change's 400 cash", "dovrel_game://v1/user/change/nickname",
       reply("account_replies.json", "user/change/nickname"), R"({"nickname": "Nova"})", unchanged, 1, 12, -1, 0, 302004},
      {"a guild's founding price of 5 000 000 gold", "dovrel_game://v1/guild/create",
       reply("social_replies.json", "guild/create"), R"({"name": "Mira's Garden"})", unchanged, 1, 12, -1, 0, 302004},
      {"the guild contribution recovered for 50 cash", "dovrel_game://v1/guild/recoverContribution",
       reply("social_replies.json", "guild/recoverContribution", "true"), R"({"yesOrNo": true})", unchanged, 1, 12, -1, 0,
       302004},
      {"the dress room's next step for 20 cash", "dovrel_game://v1/user/dressroomItemInventory/expand",
       reply("homelife_replies.json", "user/dressroomItemInventory/expand"), R"({"dressroomId": 2})", unchanged, 1, 12, -1, 0,
       302004},
      {"a bouquet for Juno at 40 hearts", "dovrel_game://v1/shop/buy/present",
       reply("commerce_replies.json", "shop/buy/present"),
       R"({"presentShopId": 1, "receiverId": "loopback-friend-1", "presentMessage": "For you"})", unchanged, 1, 12, -1, 0,
       302004},
  };
  // Configures and logs in anew for each case, so an action is measured from the sample login and
  // not from the case before it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerRecords records;
    records.Configure(ReadSample("data/loopback/player_records.json").at("records"));
    Json login = ReadSample("data/loopback/login_chain.json").at("replies").at(PlayerRecords::kLoginUri);
    records.FillLogin("p", login);
    std::optional<PlayerRecords::Outcome> answer = records.Follow("p", c.uri, c.reply, Json::parse(c.request));
    // An empty outcome would mean that the uri is missing from the sample's follow list.
    ASSERT_TRUE(answer) << "the uri is followed";
    ASSERT_EQ(answer->status, c.status);
    const Json wallet = *records.Wallet("p");
    EXPECT_EQ(Json::array({wallet["gold"], wallet["heart"], wallet["cashFree"]}), c.wallet);
    EXPECT_EQ(records.BagCount("p", c.itemId), c.itemAfter);
    // Skipped for replies that do not carry experience.
    if (c.expAfter >= 0) {
      EXPECT_EQ(answer->data["userExp"], c.expAfter);
    }
    if (c.rewardStack != 0) {
      // The item is the second of the given rewards in these replies.
      const Json& item = answer->data["givenRewards"][1];
      EXPECT_EQ(item["addingUserItemResult"]["itemCnt"], item["reward"]["itemCnt"]) << "what the reward adds, as the client adds it";
      // Names a stack the player already has, so the client adds to it and does not open another
      // one.
      EXPECT_EQ(item["addingUserItemResult"]["ids"], Json::array({c.rewardStack})) << "the login's stack of the item";
    }
  }
}

// Each box opened is taken from the bag and gives its contents again, so the last one opened
// leaves none to open; a box bought again since the login stays in the bag, not removed.
TEST(PlayerRecordsSampleTest, EveryBoxOpenedIsTakenAndGivesItsContentsUntilNoneIsLeft) {
  // Chest and pick boxes differ in the last piece: the chest's reply lists an updated count of 0,
  // the pick's reply names the box as removed. The test covers both, and then the pick of a box
  // that still leaves one.
  constexpr const char* kOpen = "dovrel_game://v1/item/openRandomBox";
  constexpr const char* kPick = "dovrel_game://v1/item/selectBox";
  PlayerRecords records;
  records.Configure(ReadSample("data/loopback/player_records.json").at("records"));
  Json login = ReadSample("data/loopback/login_chain.json").at("replies").at(PlayerRecords::kLoginUri);
  records.FillLogin("p", login);
  const Json chest = SampleReply("commerce_replies.json", kOpen);
  const Json pick = SampleReply("commerce_replies.json", kPick);
  ASSERT_EQ(records.BagCount("p", 12), 2) << "the login's two chests";
  std::optional<PlayerRecords::Outcome> answer;
  // Two chests, opened one by one with the same scripted reply. After the first one chest, six of
  // item 3 and 5100 gold are held; after the second none, seven and 5200.
  for (int opened = 1; opened <= 2; ++opened) {
    SCOPED_TRACE(opened);
    answer = records.Follow("p", kOpen, chest, Json::parse(R"({"boxItemId": 12})"));
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->status, 200);
    EXPECT_EQ(answer->data["modifiedStackItems"]["updated"]["12"]["count"], 2 - opened);
    EXPECT_EQ(answer->data["modifiedStackItems"]["updated"]["3"]["count"], 5 + opened);
    EXPECT_EQ(records.Wallet("p")->at("gold"), 5000 + 100 * opened);
  }
  // The third try fails for lack of a chest, and neither the gold nor item 3 moves.
  answer = records.Follow("p", kOpen, chest, Json::parse(R"({"boxItemId": 12})"));
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 304002) << "no chest left";
  EXPECT_EQ(records.Wallet("p")->at("gold"), 5200);
  EXPECT_EQ(records.BagCount("p", 3), 7);

  // The login holds a single box of item 13. The pick also brings one of item 1, from 12 to 13.
  answer = records.Follow("p", kPick, pick, Json::parse(R"({"boxItemId": 13, "selectItemIdList": [1, 2]})"));
  ASSERT_TRUE(answer);
  ASSERT_EQ(answer->status, 200);
  EXPECT_EQ(answer->data["modifiedStackItems"]["removed"], Json::array({13}));
  EXPECT_EQ(records.BagCount("p", 13), 0);
  EXPECT_EQ(records.BagCount("p", 1), 13);
  answer = records.Follow("p", kPick, pick, Json::parse(R"({"boxItemId": 13, "selectItemIdList": [1, 2]})"));
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 304002) << "no box left";
  EXPECT_EQ(records.BagCount("p", 1), 13);

  // Two bought: the pick takes one and the reply says one is left.
  for (int bought = 0; bought < 2; ++bought)
    Ask(records, PlayerRecords::kBuyUri, R"({"buyPlaceType": 1, "itemId": 13, "itemValue": 1, "totalItemPrice": 0})");
  // The same scripted reply as before, which was written for a player with one box and lists it as
  // removed. With two in the bag the list has to be emptied and the box moved to the updated
  // stacks.
  answer = records.Follow("p", kPick, pick, Json::parse(R"({"boxItemId": 13, "selectItemIdList": [1, 2]})"));
  ASSERT_TRUE(answer);
  ASSERT_EQ(answer->status, 200);
  EXPECT_EQ(answer->data["modifiedStackItems"]["removed"], Json::array());
  EXPECT_EQ(answer->data["modifiedStackItems"]["updated"]["13"]["count"], 1);
  EXPECT_EQ(records.BagCount("p", 13), 1);
}

// A pet's evolution step is kept: every later pet reply (a feeding, the list of a feeding of
// several, an equip's map) and every later login names the step it reached, where the scripted
// replies name the login's step 1 and the client took it back to 1.
TEST(PlayerRecordsSampleTest, APetKeepsTheEvolutionStepItReached) {
  constexpr const char* kFeed = "dovrel_game://v1/pet/giveFood";
  constexpr const char* kFeedAll = "dovrel_game://v1/pet/giveFoods";
  constexpr const char* kEquip = "dovrel_game://v1/pet/equip";
  PlayerRecords records;
  records.Configure(ReadSample("data/loopback/player_records.json").at("records"));
  const Json sampleLogin = ReadSample("data/loopback/login_chain.json").at("replies").at(PlayerRecords::kLoginUri);
  // A copy, because FillLogin writes into the login it is given and the sample is needed unchanged
  // for the later one.
  Json login = sampleLogin;
  records.FillLogin("p", login);
  // Does what the server does with a scripted pet reply: passes it to the records together with
  // its request and returns it as the client would see it.
  auto reply = [&](const char* uri, const char* request) {
    Json data = SampleReply("homelife_replies.json", uri);
    EXPECT_TRUE(PlayerRecords::Fills(uri)) << uri;
    records.FillReply("p", uri, Json::parse(request), data);
    return data;
  };
  // Checked before the evolution, to show that the step 2 seen later is not simply in the script.
  EXPECT_EQ(reply(kFeed, R"({"petUid": 9001})")["changedUserPetInfo"]["evolutionStep"], 1) << "the login's step";
  reply(PlayerRecords::kEvolveUri, R"({"petUid": 9001, "nextEvId": 2})");
  // A way to ask for the pet and read its step. It is kept as a function so that the request is
  // made in the loop below, after the evolution.
  struct Case {
    const char* what;
    std::function<int64_t()> step;
  };
  // The same pet comes back in three shapes: a single object, a list and a map keyed by pet id.
  // The records have to correct it in each of them.
  const std::vector<Case> cases = {
      {"a feeding", [&] { return reply(kFeed, R"({"petUid": 9001})")["changedUserPetInfo"]["evolutionStep"].get<int64_t>(); }},
      {"a feeding of several",
       [&] { return reply(kFeedAll, R"({"petUids": [9001]})")["changedUserPetInfo"][0]["evolutionStep"].get<int64_t>(); }},
      {"an equip", [&] { return reply(kEquip, R"({"petUid": 9001})")["changedUserPetInfoMap"]["9001"]["evolutionStep"].get<int64_t>(); }},
      {"the next login", [&] {
         Json next = sampleLogin;
         records.FillLogin("p", next);
         // Pet 9003 was not evolved, so the correction must go by the pet's id.
         EXPECT_EQ(next["data"]["userInfo"]["userPetInfo"]["9003"]["evolutionStep"], 1) << "another pet keeps its own";
         return next["data"]["userInfo"]["userPetInfo"]["9001"]["evolutionStep"].get<int64_t>();
       }},
  };
  for (const Case& c : cases) EXPECT_EQ(c.step(), 2) << c.what;
  // The scripted evolution answers step 2 whatever is asked. The request's nextEvId decides, both
  // for the reply and for what is kept.
  reply(PlayerRecords::kEvolveUri, R"({"petUid": 9001, "nextEvId": 3})");
  EXPECT_EQ(reply(kFeed, R"({"petUid": 9001})")["changedUserPetInfo"]["evolutionStep"], 3) << "the step asked for, not the script's 2";
}

// A pet's care is kept: the scripted pet replies are written against the login's pet, so a
// paid food timer, a lock or a rename after a feeding would take the feeding's affinity and
// experience back, a feeding after a rename or a lock the name and the lock, and any of them
// the choice of the pet taken along.
TEST(PlayerRecordsSampleTest, APetKeepsTheCareItWasGivenThroughEveryLaterReplyAndLogin) {
  // Affinity and experience are gains that add up, while name, lock and the pet taken along are
  // states where the last one counts. The steps mix the two kinds to show that neither wipes out
  // the other.
  PlayerRecords records;
  records.Configure(ReadSample("data/loopback/player_records.json").at("records"));
  const Json sampleLogin = ReadSample("data/loopback/login_chain.json").at("replies").at(PlayerRecords::kLoginUri);
  Json login = sampleLogin;
  records.FillLogin("p", login);
  // Returns pet 9003 from either shape of reply, the single object or the map. The request is
  // parsed from the text, and the case key picks the sample written for that pet.
  auto reply = [&](const std::string& uri, const char* caseKey, const char* request, const char* name = nullptr) {
    const std::string full = "dovrel_game://v1/pet/" + uri;
    Json data = SampleReply("homelife_replies.json", full, caseKey);
    if (name) data["changedUserPetInfo"]["petName"] = name;  // as the server fills the name asked for
    records.FillReply("p", full, Json::parse(request), data);
    return data.contains("changedUserPetInfoMap") ? data["changedUserPetInfoMap"]["9003"] : data["changedUserPetInfo"];
  };
  // One request body fits the steps below, as each is about the same pet.
  constexpr const char* kBiscuit = R"({"petUid": 9003})";
  const Json fed = reply("giveFood", "9003", kBiscuit);
  EXPECT_EQ(fed["petGFPoint"], 35);
  EXPECT_EQ(fed["petExp"], 20);
  // Taken along: the sample's case of the pet and of the choice.
  Json along = ReadSample("data/loopback/homelife_replies.json")
                   .at("replies").at("dovrel_game://v1/pet/equip").at("cases").at("9003").at("cases").at("true").at("data");
  // Puts 9003 in the place of the pet taken along before. This is a state of two pets, and the
  // other one is looked at in the login further down.
  records.FillReply("p", "dovrel_game://v1/pet/equip", Json::parse(R"({"petUid": 9003, "isEquip": true})"), along);
  EXPECT_EQ(along["changedUserPetInfoMap"]["9003"]["isEquip"], true);
  EXPECT_EQ(along["changedUserPetInfoMap"]["9003"]["petGFPoint"], 35) << "the feeding's affinity";
  // One more action on the pet and how it must look afterwards, in all the members that are kept.
  struct Step {
    const char* what;
    const char* uri;
    const char* name;
    int64_t affinity, exp;
    bool locked;
    const char* shownName;
  };
  // Each row starts from the one above it. The second feeding adds 5 affinity and 10 experience,
  // from 35 and 20 to 40 and 30, and the play adds 10 affinity alone. The name and the lock stay
  // until a step of their own changes them.
  const std::vector<Step> steps = {
      {"the food timer paid", "passFoodCoolTime", nullptr, 35, 20, false, "Biscuit"},
      {"a lock", "lock", nullptr, 35, 20, true, "Biscuit"},
      {"a rename", "changeName", "Bisky", 35, 20, true, "Bisky"},
      {"a second feeding", "giveFood", nullptr, 40, 30, true, "Bisky"},
      {"a play", "doDefaultAction", nullptr, 50, 30, true, "Bisky"},
      {"an unlock", "unlock", nullptr, 50, 30, false, "Bisky"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    const Json pet = reply(step.uri, "9003", kBiscuit, step.name);
    EXPECT_EQ(pet["petGFPoint"], step.affinity);
    EXPECT_EQ(pet["petExp"], step.exp);
    // Read with a default, so a reply that leaves the lock out counts as unlocked.
    EXPECT_EQ(pet.value("isLocked", false), step.locked);
    EXPECT_EQ(pet["petName"], step.shownName);
    EXPECT_EQ(pet["isEquip"], true) << "still along: the scripted replies say it is not";
  }
  // Built and filled on the spot so that the result can be const. The sample's reply for several
  // pets is narrowed to a list with just 9003's entry, to match the request.
  const Json fedAll = [&] {
    Json data = SampleReply("homelife_replies.json", "dovrel_game://v1/pet/giveFoods");
    data["changedUserPetInfo"] = Json::array({SampleReply("homelife_replies.json", "dovrel_game://v1/pet/giveFoods", "9003")
                                                  .at("changedUserPetInfo")});
    records.FillReply("p", "dovrel_game://v1/pet/giveFoods", Json::parse(R"({"petUids": [9003]})"), data);
    return data["changedUserPetInfo"][0];
  }();
  // 50 and the feeding's 5.
  EXPECT_EQ(fedAll["petGFPoint"], 55) << "a feeding of several";
  EXPECT_EQ(fedAll["petName"], "Bisky");

  // The sample login still has this pet's old name and values. What is read below therefore comes
  // from the records.
  Json next = sampleLogin;
  records.FillLogin("p", next);
  const Json& pets = next["data"]["userInfo"]["userPetInfo"];
  EXPECT_EQ(pets["9003"]["petGFPoint"], 55) << "the next login";
  // 20 after the first feeding, 30 after the second and 40 after this last one.
  EXPECT_EQ(pets["9003"]["petExp"], 40);
  EXPECT_EQ(pets["9003"]["petName"], "Bisky");
  EXPECT_EQ(pets["9003"]["isLocked"], false);
  EXPECT_EQ(pets["9003"]["isEquip"], true);
  EXPECT_EQ(pets["9001"]["isEquip"], false) << "put away when Biscuit was taken along";
  EXPECT_EQ(pets["9004"]["petGFPoint"], 30) << "another pet is as it was";
  EXPECT_EQ(pets["9004"]["petExp"], 10);

  // An evolution starts the new step's experience over; its affinity stays.
  reply("giveFood", nullptr, R"({"petUid": 9001})");
  // The pet is fed just before, so there is experience to lose and affinity to keep. The values of
  // 9001 are its own and not mixed with those of 9003.
  const Json evolved = [&] {
    Json data = SampleReply("homelife_replies.json", PlayerRecords::kEvolveUri);
    records.FillReply("p", PlayerRecords::kEvolveUri, Json::parse(R"({"petUid": 9001, "nextEvId": 2})"), data);
    return data["changedUserPetInfo"];
  }();
  EXPECT_EQ(evolved["petExp"], 0);
  EXPECT_EQ(evolved["petGFPoint"], 65) << "the feeding's affinity";
  EXPECT_EQ(evolved["isEquip"], false) << "still put away";
}

namespace {

// The rows of a sample game-data table, each by column name, as its SQL source inserts them.
std::vector<std::map<std::string, std::string>> SampleRows(const std::string& table) {
  // Reads the INSERT statements as text, line by line, instead of running them. It relies on the
  // layout of the files: the column names in brackets on the INSERT line, and each row on a line
  // of its own that starts with two spaces and a bracket.
  std::ifstream in(std::string(QM_SOURCE_DIR) + "/data/gamedata/main/" + table + ".sql");
  std::vector<std::map<std::string, std::string>> rows;
  std::vector<std::string> columns;
  // Cuts at commas outside quotes and drops the quotes and the spaces between values. The list 1,
  // 'a, b', NULL thus becomes three parts: 1, then a, b with its comma and space, then NULL as a
  // plain text.
  auto split = [](const std::string& list) {
    std::vector<std::string> parts;
    std::string part;
    bool quoted = false;
    for (char ch : list) {
      if (ch == '\'') quoted = !quoted;
      if (ch == ',' && !quoted) {
        parts.push_back(part);
        part.clear();
      } else if (ch != '\'' && (quoted || ch != ' ')) {
        part += ch;
      }
    }
    // The last value has no comma after it, so it is added once the loop is done.
    parts.push_back(part);
    return parts;
  };
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("INSERT INTO", 0) == 0) {
      const size_t open = line.find('('), close = line.find(')');
      // Kept for the rows that follow, until the next INSERT line names other columns.
      columns = split(line.substr(open + 1, close - open - 1));
    } else if (line.rfind("  (", 0) == 0) {
      // Takes the text from after the opening bracket up to the last closing one, so brackets
      // inside a value do not end the row early.
      std::vector<std::string> values = split(line.substr(3, line.rfind(')') - 3));
      std::map<std::string, std::string> row;
      // Stops at the shorter of the two, so a row with fewer values leaves its last columns out of
      // the map.
      for (size_t i = 0; i < columns.size() && i < values.size(); ++i) row[columns[i]] = values[i];
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

// Reads a column that is missing, empty or NULL as 0, which the callers use for "none". Text that
// does not start with a number makes stoll throw.
int64_t Number(const std::string& text) { return text.empty() || text == "NULL" ? 0 : std::stoll(text); }

}  // namespace

// The sample lucky boxes' draws give the drawn box's own goods (its LBGoods rows), and the goods
// reach the bag (a stack item, in the stack delta the client applies) or the dress room (a unique
// item); a ticket draw takes the box's own ticket, one per draw, and a paid draw its cash price.
TEST(PlayerRecordsSampleTest, ALuckyBoxDrawGivesTheBoxsOwnGoodsAndTakesItsOwnPrice) {
  // The tables are read into maps by their ids. The draws can then be judged by the game data
  // itself and not by figures copied into the test.
  std::map<int64_t, std::map<std::string, std::string>> goods, boxes;
  std::set<int64_t> unique, items;
  for (auto& row : SampleRows("LBGoods")) goods[Number(row["LBRewardId"])] = row;
  for (auto& row : SampleRows("LuckyBoxInfo")) boxes[Number(row["LBId"])] = row;
  for (auto& row : SampleRows("ItemData")) {
    items.insert(Number(row["ItemId"]));
    if (row["IsUnique"] == "1") unique.insert(Number(row["ItemId"]));
  }
  // An unreadable file gives no rows. Stopping here tells that apart from a draw with a wrong
  // reward.
  ASSERT_FALSE(goods.empty());
  ASSERT_FALSE(boxes.empty());
  constexpr const char* kTicket = "dovrel_game://v1/luckyBox/buyWithTicket";
  constexpr const char* kMoney = "dovrel_game://v1/luckyBox/buyWithMoney";
  constexpr const char* kFree = "dovrel_game://v1/luckyBox/buyFree";
  // One draw as a player would ask for it. The number of draws also selects the scripted case, as
  // a reply for three draws has to name three rewards.
  struct Case {
    const char* uri;
    int64_t box;
    int64_t count;
    const char* caseKey;  // the script's case for the count, none for one draw
  };
  for (const Case& c : {Case{kFree, 2, 1, nullptr}, Case{kTicket, 1, 1, nullptr}, Case{kTicket, 1, 2, "2"},
                        Case{kTicket, 1, 3, "3"}, Case{kMoney, 1, 1, nullptr}, Case{kMoney, 1, 10, "10"}}) {
    SCOPED_TRACE(std::string(c.uri) + " x" + std::to_string(c.count));
    PlayerRecords records;
    // The sample's section with one more followed uri that no script uses. It gives the test a way
    // to put cash into the wallet before the draw.
    Json section = ReadSample("data/loopback/player_records.json").at("records");
    section["follow"].push_back("test://cash");
    records.Configure(section);
    Json login = ReadSample("data/loopback/login_chain.json").at("replies").at(PlayerRecords::kLoginUri);
    records.FillLogin("p", login);
    // Cash enough for ten paid draws.
    ASSERT_TRUE(records.Follow("p", "test://cash", Json::parse(R"({"money": {"gold": 5000, "heart": 30, "cashFree": 10, "cashPay": 300}})")));
    // Wallet and bag are noted after the cash came in, so the differences below are the draw's
    // alone.
    const Json before = *records.Wallet("p");
    std::map<int32_t, int64_t> bagBefore;
    for (int64_t item : items) bagBefore[static_cast<int32_t>(item)] = records.BagCount("p", static_cast<int32_t>(item));

    const Json reply = SampleReply("commerce_replies.json", c.uri, c.caseKey);
    const Json request = {{"luckyBoxId", c.box}, {"count", c.count}};
    std::optional<PlayerRecords::Outcome> answer = records.Follow("p", c.uri, reply, request);
    ASSERT_TRUE(answer) << "followed";
    ASSERT_EQ(answer->status, 200);
    const Json& data = answer->data;
    // A single draw answers with one rewardId and several with a list. Both are brought into one
    // list, which must be as long as the number of draws.
    const Json prizes = data.contains("rewardIds") ? data["rewardIds"] : Json::array({data["rewardId"]});
    ASSERT_EQ(prizes.size(), static_cast<size_t>(c.count));
    // The net change for each stack item. Prizes add to it and the ticket is taken off the same
    // sum, which stays right even if a prize were the ticket's own item.
    std::map<int32_t, int64_t> gained;
    int64_t dressed = 0;
    for (const Json& id : prizes) {
      ASSERT_TRUE(goods.count(id.get<int64_t>())) << id;
      auto& row = goods[id.get<int64_t>()];
      EXPECT_EQ(Number(row["LBId"]), c.box) << "reward " << id << " is another box's";
      const int32_t item = static_cast<int32_t>(Number(row["ItemId"]));
      // A unique item has no stack to count, so it is only tallied for the dress room.
      if (unique.count(item)) ++dressed;
      else gained[item] += Number(row["ItemValue"]);
    }
    auto& box = boxes[c.box];
    const int32_t ticket = static_cast<int32_t>(Number(box["LBTicketItemId"]));
    if (std::string(c.uri) == kTicket) {
      ASSERT_NE(ticket, 0);
      EXPECT_TRUE(items.count(ticket)) << "the ticket is an item of the catalogue";
      EXPECT_NE(ticket, 15) << "the pet treat is the pet's food, not a ticket";
      // The ticket price for one draw, times the number of draws: two draws take twice the box's
      // LBTicketItemCnt.
      gained[ticket] -= Number(box["LBTicketItemCnt"]) * c.count;
    }
    ASSERT_TRUE(data.contains("stackItemInventory") && data["stackItemInventory"].contains("updated"))
        << "a stack delta the client applies";
    // Bag and reply have to show the same new total. The reply gives how many there are now, not
    // how many were added.
    for (const auto& [item, by] : gained) {
      EXPECT_EQ(records.BagCount("p", item), bagBefore[item] + by) << "item " << item;
      EXPECT_EQ(data["stackItemInventory"]["updated"][std::to_string(item)]["count"], bagBefore[item] + by) << "item " << item;
    }
    const size_t added = data.contains("dressroomItem") ? data["dressroomItem"]["added"].size() : 0;
    EXPECT_EQ(added, static_cast<size_t>(dressed)) << "a unique prize reaches the dress room";
    const Json after = *records.Wallet("p");
    // Free and paid cash are added together, so the check does not depend on which of the two is
    // used first.
    const int64_t cashSpent = before["cashFree"].get<int64_t>() + before["cashPay"].get<int64_t>() -
                              after["cashFree"].get<int64_t>() - after["cashPay"].get<int64_t>();
    // Ten draws have a price column of their own and are not ten times the single price. Ticket
    // and free draws must cost no cash.
    const int64_t price = std::string(c.uri) != kMoney ? 0
                          : Number(box[c.count == 10 ? "LBBuyPriceValue_10" : "LBBuyPriceValue_1"]);
    EXPECT_EQ(cashSpent, price);
    EXPECT_EQ(after["gold"], before["gold"]);
    // A paid draw of a box that grants M-points earns them (the result window says so); tickets and
    // free draws earn none.
    const int64_t points = std::string(c.uri) != kMoney || box["MPointUse"] != "1" ? 0
                           : Number(box[c.count == 10 ? "GetMPointValue" : "GetMPointValue_1"]);
    // Read with a default of 0, so a wallet without this member counts as having none.
    EXPECT_EQ(after.value("mPoint", int64_t{0}) - before.value("mPoint", int64_t{0}), points) << "M-points earned";
  }
}

// An M-point exchange of a lucky box's goods spends the M-point price of the goods' grade (the
// exchange list shows it) and brings the goods: a stack into the bag, a unique item into the
// dress room.
TEST(PlayerRecordsSampleTest, AnMPointExchangeSpendsItsGradesPriceAndBringsTheGoods) {
  // Goes through the LBGoods rows of boxes that take M-points and exchanges each once, so goods
  // added to the table need a fitting case in the script.
  std::map<int64_t, std::map<std::string, std::string>> boxes;
  std::set<int64_t> unique;
  for (auto& row : SampleRows("LuckyBoxInfo")) boxes[Number(row["LBId"])] = row;
  for (auto& row : SampleRows("ItemData"))
    if (row["IsUnique"] == "1") unique.insert(Number(row["ItemId"]));
  constexpr const char* kExchange = "dovrel_game://v1/luckyBox/buyLuckyBoxGoods";
  // Counts the exchanges made. If the column were renamed or no box allowed it, the loop would
  // skip each row and check nothing.
  int exchanged = 0;
  for (auto& goods : SampleRows("LBGoods")) {
    auto& box = boxes[Number(goods["LBId"])];
    if (box["MPointUse"] != "1") continue;
    ++exchanged;
    const int64_t reward = Number(goods["LBRewardId"]);
    SCOPED_TRACE("reward " + std::to_string(reward));
    // The prices are one text with a bar between them, and the grade of the goods is the position
    // in it: from a list such as 5|10|20, grade 1 would cost 10.
    std::vector<int64_t> prices;
    std::string list = box["MPointGradeValue"];
    if (list.size() >= 2 && list.front() == '\'') list = list.substr(1, list.size() - 2);
    std::stringstream grades(list);
    for (std::string price; std::getline(grades, price, '|');) prices.push_back(Number(price));
    const size_t grade = static_cast<size_t>(Number(goods["LBItemGrade"]));
    // Guards the lookup further down: a grade without a price in the box's list would read past
    // the end.
    ASSERT_LT(grade, prices.size());

    // New records for each row, so each exchange begins with the same 300 points and a bag as the
    // login has it.
    PlayerRecords records;
    Json section = ReadSample("data/loopback/player_records.json").at("records");
    section["follow"].push_back("test://points");
    records.Configure(section);
    Json login = ReadSample("data/loopback/login_chain.json").at("replies").at(PlayerRecords::kLoginUri);
    records.FillLogin("p", login);
    ASSERT_TRUE(records.Follow("p", "test://points", Json::parse(R"({"money": {"gold": 5000, "heart": 30, "cashFree": 10, "mPoint": 300}})")));
    const Json before = *records.Wallet("p");
    const int32_t item = static_cast<int32_t>(Number(goods["ItemId"]));
    const int64_t bagBefore = records.BagCount("p", item);

    // The script holds a case for each reward, named by its id.
    const Json reply = SampleReply("commerce_replies.json", kExchange, std::to_string(reward).c_str());
    const Json request = {{"luckyBoxId", Number(goods["LBId"])}, {"luckyBoxRewardId", reward}};
    std::optional<PlayerRecords::Outcome> answer = records.Follow("p", kExchange, reply, request);
    ASSERT_TRUE(answer) << "followed";
    ASSERT_EQ(answer->status, 200);
    const Json after = *records.Wallet("p");
    // Worked out from the box's price list, and compared as a difference, so the 300 of the start
    // do not matter.
    EXPECT_EQ(before["mPoint"].get<int64_t>() - after["mPoint"].get<int64_t>(), prices[grade]) << "M-points spent";
    EXPECT_EQ(after["gold"], before["gold"]);
    const Json& data = answer->data;
    // The same split as for a draw: a unique item must be in the dress room's added pieces,
    // another one in the bag and in the stack change under its item id.
    if (unique.count(item)) {
      ASSERT_TRUE(data.contains("dressroomItem")) << data.dump();
      ASSERT_EQ(data["dressroomItem"]["added"].size(), 1u);
      EXPECT_EQ(data["dressroomItem"]["added"].begin().value()["itemId"], item);
    } else {
      EXPECT_EQ(records.BagCount("p", item), bagBefore + Number(goods["ItemValue"])) << "item " << item;
      ASSERT_TRUE(data.contains("stackItemInventory")) << data.dump();
      EXPECT_EQ(data["stackItemInventory"]["updated"][std::to_string(item)]["count"], bagBefore + Number(goods["ItemValue"]));
    }
  }
  EXPECT_GT(exchanged, 0);
}

// A claim of every mail when the box holds none is answered with nothing claimed and no wallet,
// which would replace the player's.
TEST(PlayerRecordsSampleTest, AnEmptyMailClaimIsAnsweredWithNothingAndNoWallet) {
  // Looks at the scripted reply itself, without records, because what matters is a member that
  // must not be there.
  const Json claim = SampleReply("commerce_replies.json", "dovrel_game://v1/messageBox/getAttachedBenefits");
  EXPECT_EQ(claim["attachedBenefits"], Json::array());
  EXPECT_EQ(claim["failedMessageIds"], Json::array());
  EXPECT_FALSE(claim.contains("userMoney"));
}

// The texture switch asks before it restarts the game: both of its boxes are OK/Cancel questions.
TEST(PlayerRecordsSampleTest, TheTextureSwitchsBoxesAreQuestions) {
  // Reads the lines of the table as raw text, since the check concerns the wording and the value
  // right behind it together.
  std::ifstream in(std::string(QM_SOURCE_DIR) + "/data/gamedata/main/MessageBox.sql");
  std::string line;
  int found = 0;
  while (std::getline(in, line)) {
    // The two boxes are found by the id at the start of their row, in the layout the table's rows
    // are written in.
    if (line.rfind("  (7230,", 0) != 0 && line.rfind("  (7231,", 0) != 0) continue;
    ++found;
    // The search text runs from the end of the message into the next columns, so it holds only if
    // the kind of box follows directly after this wording.
    EXPECT_NE(line.find("restart.', 3, 0,"), std::string::npos) << line;
    EXPECT_NE(line.find("? The game will restart."), std::string::npos) << line;
  }
  // Both rows must have been seen. A missing file or a changed id would otherwise leave the loop
  // with nothing to check.
  EXPECT_EQ(found, 2);
}

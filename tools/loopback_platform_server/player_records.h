#pragma once
// The loopback's records of what the sample player owns, kept per player for the server's life:
// the wallet, the bag's stacks, the home's placed objects (their farms with them) and its zones'
// wall and floor skins. A player's
// records start as the scripted login reply gives them; from then on the login reply carries the
// records, and the requests that change them are answered from them, echoing what the client
// sent: a purchase adds the bought stack and pays the price the request names, a sale from the bag
// takes the sold stacks and pays their sale price in, a field edit moves,
// stores, places and sells objects and puts, stores and sells skins (a placed plot of a crop that grows by
// itself starts growing it), a planting sets an object's farm (a crop grown from an item takes it from the bag), a
// harvest adds its crop and leaves the plot as its farm's kind does (growing again, one life less, gone
// with its last one, or empty), finishing a crop pays its pass price and ripens it, and an ampoule
// taken from the bag ripens the crops it names, a dress-room save and a dye are answered from the
// request (a dye takes its potion from the bag) and kept for later logins, the hearts taken in a friend's home are listed
// by the next visit there, and the own market stall's sales are kept: put up from the bag,
// cancelled back into it, collected once. So are the own requests on the request board: posted
// for their reward and fee, cancelled for the reward back. What the game leaves to the server beyond that
// (which currency an item costs, what it sells for, a farm's growth time, crop and pass price) comes from the
// "records" member of a reply script (data/loopback/README.md). Not thread-safe: the server calls
// it under its own lock.

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace loopback {

class PlayerRecords {
 public:
  using Json = nlohmann::ordered_json;

  static constexpr const char* kLoginUri = "dovrel_game://v1/session/login2";
  static constexpr const char* kBuyUri = "dovrel_game://v1/shop/buy/goods2";
  static constexpr const char* kCashGoodsUri = "dovrel_game://v1/shop/buy/cashGoods";
  static constexpr const char* kPlacedBuyUri = "dovrel_game://v1/shop/buy/continuous";
  static constexpr const char* kSellUri = "dovrel_game://v1/shop/sell/item";
  static constexpr const char* kFieldEditUri = "dovrel_game://v1/field/edit";
  static constexpr const char* kPlantUri = "dovrel_game://v1/field/farming/select";
  static constexpr const char* kHarvestUri = "dovrel_game://v1/field/farming/harvest";
  static constexpr const char* kCompleteUri = "dovrel_game://v1/field/farming/complete";
  static constexpr const char* kAmpouleUri = "dovrel_game://v1/field/farming/useAmpoule";
  static constexpr const char* kGiftPolicyUri = "dovrel_game://v1/user/setPresentAllowType";
  static constexpr const char* kEquipUri = "dovrel_game://v1/character/change/equipment";
  static constexpr const char* kDyeUri = "dovrel_game://v1/item/change/color";
  static constexpr const char* kHeartUri = "dovrel_game://v1/field/heart/harvest";
  static constexpr const char* kVisitUri = "dovrel_game://v1/social/visit";
  static constexpr const char* kRegisterSaleUri = "dovrel_game://v1/market/registerSale";
  static constexpr const char* kCancelSaleUri = "dovrel_game://v1/market/cancelmySale";
  static constexpr const char* kCompleteSaleUri = "dovrel_game://v1/market/completeSale";
  static constexpr const char* kMySalesUri = "dovrel_game://v1/market/getMySales";
  static constexpr const char* kSalesPush = "login/UserMarketSalesGsm";
  static constexpr const char* kRegisterRequestUri = "dovrel_game://v1/request/registerUserPlayerRequest";
  static constexpr const char* kCancelRequestUri = "dovrel_game://v1/request/cancelUserPlayerRequest";
  static constexpr const char* kMyRequestsUri = "dovrel_game://v1/request/getMyRequests";
  static constexpr const char* kSquareRequestsUri = "dovrel_game://v1/request/getSquareRequests";
  static constexpr const char* kRequestsPush = "login/UserRequestResultGsm";
  static constexpr const char* kFoodInfosPush = "login/FoodInfosGsm";
  static constexpr const char* kInviteNpcUri = "dovrel_game://v1/field/food/invitenpc";
  static constexpr const char* kFoodInfoUri = "dovrel_game://v1/field/foodinfo/get";
  static constexpr const char* kFoodInfosUri = "dovrel_game://v1/field/foodinfos/get";
  static constexpr const char* kPutAwayFoodUri = "dovrel_game://v1/field/food/putAwayRemainedFood";
  static constexpr const char* kPutAwayPlateUri = "dovrel_game://v1/field/food/putAwayEmptyPlate";
  static constexpr const char* kPutAwayPlatesUri = "dovrel_game://v1/field/food/putAwayEmptyPlateList";
  static constexpr const char* kNpcShopGoodsUri = "dovrel_game://v1/shop/get/npcshopgoods";
  static constexpr const char* kNpcStockTimeUri = "dovrel_game://v1/shop/set/stocktime";

  // What the records answer: a result code and, for 200, the reply's "data".
  struct Outcome {
    int64_t status = 200;
    Json data = Json::object();
  };

  // {"priceTypes": {"ITEM": PRICE TYPE}, "sellPrices": {"ITEM": {"price": N, "priceType": TYPE}},
  //  "goods": {"SHOP ID": {"itemId": N, "count": N}} (the shop table's goods, which a purchase
  //  names by its shop id alone), "follow": [URI, ...] (see Follow), "times": {"URI": "MEMBER"}
  //  (a followed reply applied as often as the request's member says, at least once),
  //  "dyeColors": {"ITEM": COLOR ID} (the colour a dye potion gives, the first of its item row's),
  //  "market": {"commissionRate": F, "cancelRate": F} (the shares of a sale's total that
  //  collecting it keeps back and that cancelling it costs, the login's server constants),
  //  "requests": {"commissionRate": F} (what an own request's fee divides its margin over the
  //  item's sale price by, the login's server constant; above 0),
  //  "farms": {"FARM DATA": {"growthSeconds": N,
  //  "crop": {"ITEM": COUNT}, "passPriceType": TYPE, "passPrice": N, "buyPriceType": TYPE,
  //  "buyPrice": N, "farmType": TYPE, "itemId": N, "useItemId": N}}}: sowing one pays its buy
  //  price; its farm type is the farm table's (1 one-to-one and 4 collect grow again after a
  //  harvest, 3 consume too while its plot's remainedCount lasts, 2 one-to-multi and 5 use-item
  //  leave the plot empty; 2 without one), itemId the production item whose plots it grows (a
  //  placed plot starts the lowest such farm of type 1, 3 or 4), useItemId the item sowing it
  //  takes from the bag, one per plot (the farm table's UseItemId); price types are the
  // game's (0 gold, 1 cash, 2 hearts; gold without one); a sale price is one item's, as the item
  // table prices it (a field edit's sales are paid at it too); "deco": {"preset": N, "points":
  // {"ITEM": N}, "bonus": [[MIN, MAX, RATE], ...]} gives a field edit's reply its deco record:
  // the user preset's deco points, the item table's deco points of the items a placed object or
  // a worn skin counts with (furniture, skins and produce other than collect farms) and the deco
  // bonus table's rows; a crop finished early pays its pass
  // price for the share of its growth still to come (at least 1), as the farm table prices it;
  // every member optional but a farm's growth time and crop. Throws on a malformed section, leaving everything as it
  // was.
  void Configure(const Json& section);
  bool Hosting() const { return hosting_; }

  // The login reply's content ({"data": {"userInfo": ..., "userFieldData": ...}}): the first
  // login of a player keeps what it gives; every later one is given the records. Where deco
  // points are configured, each carries the home's deco record (`decoInfo`), as a field edit's.
  void FillLogin(const std::string& player, Json& content);
  // A push of the login reply: the own sales' push is the records' sales, the request board's
  // push lists the records' own requests (the first login's gives them), and the food infos'
  // push lists the portions invited NPCs ate.
  void FillLoginPush(const std::string& player, const std::string& uri, Json& body);
  // A request the records answer; none for a request they leave to the scripted replies (another
  // uri, a purchase placed in the edit mode, a player never logged in).
  std::optional<Outcome> Answer(const std::string& player, const std::string& uri, const Json& body, int64_t nowMs);
  // The scripted success of a request the "follow" list names: its wallet ("money" or
  // "userMoney"), the stacks it gives and its "userExp" are written against the login's, so what
  // they differ from the login by is the request's price or gain; an item reward of its
  // "givenRewards" gains its addingUserItemResult's count, and a currency reward its value (unless
  // the reply carries a wallet, which counts it already); an item id its "modifiedStackItems"
  // lists as removed loses what the login held of it. That difference (times the request's
  // member "times" names) is applied to the records and the reply answers what they hold after;
  // a reply the wallet or the bag cannot pay is refused whole. None for another request or a
  // player never logged in.
  std::optional<Outcome> Follow(const std::string& player, const std::string& uri, const Json& data,
                                const Json& request = Json::object());
  // Whether FillReply completes the scripted successes of a uri.
  static constexpr const char* kPetUris = "dovrel_game://v1/pet/";  // every pet request's start
  static constexpr const char* kEvolveUri = "dovrel_game://v1/pet/evolve";
  static bool Fills(const std::string& uri) {
    return uri == kHeartUri || uri == kVisitUri || uri == kMySalesUri || uri == kMyRequestsUri ||
           uri == kSquareRequestsUri || uri.rfind(kPetUris, 0) == 0 || uri == kInviteNpcUri || uri == kFoodInfoUri ||
           uri == kFoodInfosUri || uri == kPutAwayFoodUri || uri == kPutAwayPlateUri || uri == kPutAwayPlatesUri ||
           uri == kNpcShopGoodsUri || uri == kNpcStockTimeUri;
  }
  // A scripted success's "data", completed as FillLogin completes the login: a heart taken in a
  // friend's home is remembered (Answer refuses it from then on), and a later visit there lists
  // it as harvested, so its balloon stays away; the stall's list is the records' sales, the
  // board's lists name the records' own requests; a pet's
  // evolution step and care are kept, and every pet a pet reply names has the step it reached
  // and the care it was given; the portion an invited NPC ate is kept, and the food infos listed
  // later (a food's, the home's, a later login's) name it among who ate, by the name the food
  // infos gave that eater, until the food or its plate is put away; the NPC shop's goods are
  // the first stock listed, or the last paid restock's, each with the time it was last bought
  // (or its wait skipped), so a later fetch lists what the player saw and not the script's.
  void FillReply(const std::string& player, const std::string& uri, const Json& request, Json& data);

  // What a player's records hold now (tests): the wallet, the count of an item in the bag, a
  // placed object's record.
  std::optional<Json> Wallet(const std::string& player) const;
  // The player's level as her login and harvests left it; none for a player not seen.
  std::optional<int64_t> Level(const std::string& player) const;
  int64_t BagCount(const std::string& player, int32_t itemId) const;
  std::optional<Json> PlacedObject(const std::string& player, int64_t id) const;

 private:
  struct Farm {
    int64_t growthSeconds = 0;
    std::map<int32_t, int32_t> crop;
    int32_t passPriceType = 0;
    int64_t passPrice = 0;
    int32_t buyPriceType = 0;  // what sowing one costs
    int64_t buyPrice = 0;
    int32_t farmType = 2;  // the farm table's: what a harvest leaves
    int32_t itemId = 0;    // the production item whose plots grow it
    int32_t useItemId = 0;  // what sowing it takes from the bag
  };
  struct Goods {
    int32_t itemId = 0;
    int64_t count = 1;
  };
  struct SellPrice {
    int32_t priceType = 0;
    int64_t price = 0;
  };
  struct DecoBonus {
    int32_t min = 0, max = 0, rate = 0;
  };
  struct Deco {
    int32_t preset = 0;
    std::map<int32_t, int32_t> points;  // by item: what one placed or worn counts
    std::vector<DecoBonus> bonus;       // by their lower bound, as the client sorts them
  };
  struct Player {
    Json wallet = Json::object();
    Json startWallet = Json::object();    // the login's, which followed replies are written against
    std::map<int32_t, int64_t> startBag;  // item id -> count, the same
    int64_t level = 0, exp = 0;       // what a harvest reply gives back
    int64_t startExp = 0;             // the login's, which a followed reply's userExp is written against
    std::map<int64_t, Json> bag;      // stack id -> UserStackItem
    std::map<int64_t, Json> objects;  // object id -> UserFieldObject
    Json zones = Json::array();       // the home's UserZone records, their wall and floor skins
    std::optional<int64_t> giftPolicy;  // the profile's presentAllowType once the player set it
    // The hearts taken in friends' homes, by friend and object: their UserHarvestFriendHeart.
    std::map<std::pair<std::string, int64_t>, Json> hearts;
    // The own market sales (UserMarketSale records), none until a login push or a stall list
    // gave them.
    std::optional<Json> sales;
    // The own requests on the board (UserPlayerRequest records), none until a login push or a
    // board list gave them.
    std::optional<Json> requests;
    // The dress room's items by unique key (UserDressroomItem records), none until a login gave
    // them: what a save wears, takes off and sells and what a dye colours.
    std::optional<std::map<int64_t, Json>> dressroom;
    std::map<int64_t, int64_t> petSteps;  // pet uid -> evolution step, the login's until an evolution
    // Pet uid -> the first login's pet, and the care kept since (experience, affinity, name, lock,
    // taking along, food timer): the scripted pet replies are written against the login's pet.
    std::map<int64_t, Json> petsAtLogin, petCare;
    int64_t nextId = 900000;          // for stacks, objects and sales the server makes
    // Food object id -> the portions invited NPCs ate there (UserFoodTableEx records), which the
    // scripted food infos do not list.
    std::map<int64_t, std::vector<Json>> meals;
    std::map<std::string, std::string> eaterNames;  // eater id -> the name food infos gave
    // The NPC shop's goods (UserNpcShopItem records), none until a stock fetch listed them.
    std::optional<Json> npcGoods;
  };
  // Sets the kept NPC shop goods' last buy time, when the goods are kept.
  static void StampNpcGoods(Player& player, int64_t shopId, int64_t buyTime);

  // Adds count of an item to the bag (taking it when negative); the stack as it stands after,
  // its count 0 when it went.
  Json AddToBag(Player& player, int32_t itemId, int64_t count);
  // A food info list (UserFoodTableEx records) with the kept meals of the object (all objects
  // for 0) added after what it lists; the names it gives are learnt.
  static void ListMeals(Player& player, Json& foodInfos, int64_t objectId);
  static int64_t BagCount(const Player& player, int32_t itemId);
  void Pay(Player& player, int32_t itemId, int64_t price);
  void PayIn(Player& player, int32_t currency, int64_t price);
  Json Buy(Player& player, const Json& body, int64_t nowMs);
  // Furniture bought in the edit mode: each copy paid at its price in the item's currency and
  // placed where the request puts it; refused whole when the wallet cannot pay them all.
  std::optional<Outcome> BuyPlaced(Player& player, const Json& body, int64_t nowMs);
  // A plot whose crop grows by itself starts growing it when placed.
  void StartGrowing(Json& object, int64_t nowMs) const;
  int64_t Owned(const Player& player, int32_t currency) const;
  // A currency shop purchase: its cash paid, the wallet's members it buys added.
  std::optional<Outcome> BuyCurrency(Player& player, const Json& body);
  // A sale of bag stacks: refused whole when the bag holds fewer than it names; none for items
  // without a sale price or for dress-room items, which the records do not keep.
  std::optional<Outcome> Sell(Player& player, const Json& body);
  Json Edit(Player& player, const Json& body, int64_t nowMs);
  // Pays count of an item in at its sale price; an item without one pays nothing.
  void PaySale(Player& player, int32_t itemId, int64_t count);
  // The home's deco record (DecoInfo) from its placed objects and worn skins, as the client
  // sums them; none while no deco points are configured. The tile counts and the complexity
  // are not given: they need the zones' placeable tiles and the player's buffs.
  std::optional<Json> DecoInfo(const Player& player) const;
  // Refused whole (304002) when the bag lacks the items the batch's farms are grown from.
  Outcome Plant(Player& player, const Json& body, int64_t nowMs);
  // Only a ripe crop is harvested; a plot named unripe, empty or unknown is left as it is.
  Json Harvest(Player& player, const Json& body, int64_t nowMs);
  // The farm grown again from now, without an ampoule.
  void Regrow(Json& object, int32_t farmId, int64_t nowMs) const;
  Outcome Complete(Player& player, const Json& body, int64_t nowMs);
  Outcome UseAmpoule(Player& player, const Json& body, int64_t nowMs);
  // A dye: its potion taken from the bag, the colour its item gives; none for a dye the records
  // have no colour of.
  std::optional<Outcome> Dye(Player& player, const Json& body);
  // The dress room's save applied to the kept dress room; the sold items pay their sale prices.
  void Equip(Player& player, const Json& changes, const Json& sold);
  // Writes the kept evolution steps into one pet record, a list of them or a map by uid.
  static void WritePetSteps(const Player& player, Json& pets);
  // Keeps what a pet request changes of the pets its reply names (the experience and affinity a
  // feeding or a play adds to the login's, the name, lock, taking along, food timer and an
  // evolution's new experience as the reply has them), then writes the kept care into them, so a
  // later reply does not take a feeding, a rename or a lock back.
  static void KeepPetCare(Player& player, const std::string& uri, Json& pets);
  static void WritePetCare(const Player& player, Json& pets);
  // The own stall: a sale put up takes its items from the bag, a cancelled one gives them back
  // for its fee, and a sold one's gold is collected once; none while the records know no sales.
  std::optional<Outcome> RegisterSale(const std::string& id, Player& player, const Json& body);
  std::optional<Outcome> CancelSale(Player& player, const Json& body);
  std::optional<Outcome> CompleteSale(Player& player, const Json& body);
  // The own requests: one posted pays its reward and fee, one cancelled gives the reward back and
  // keeps the fee; none while the records know no requests.
  std::optional<Outcome> RegisterRequest(const std::string& id, Player& player, const Json& body, int64_t nowMs);
  std::optional<Outcome> CancelRequest(Player& player, const Json& body);

  bool hosting_ = false;
  std::map<int32_t, int32_t> priceTypes_;
  std::map<int32_t, SellPrice> sellPrices_;
  std::optional<Deco> deco_;
  std::map<int32_t, Goods> goods_;  // by shop id: what a purchase of it puts into the bag
  std::set<std::string> follow_;    // the uris of the followed scripted replies
  std::map<std::string, std::string> times_;  // by followed uri: the request member counting its repeats
  std::map<int32_t, int32_t> dyeColors_;      // by dye item: the colour it gives
  double commissionRate_ = 0.1, cancelRate_ = 0.05;
  double requestCommissionRate_ = 2;
  std::map<int32_t, Farm> farms_;
  // By the currency shop's goods: the item it names and the wallet's members it adds.
  std::map<int32_t, Json> currencyGoods_;
  std::map<std::string, Player> players_;
};

}  // namespace loopback

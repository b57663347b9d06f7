/*
 * Plays the game's bookkeeping for each player: wallet, bag, placed objects, dress room, pets,
 * stall sales and requests. Configure loads the price and farm tables and switches the hosting on;
 * a player's first FillLogin copies the starting state out of the scripted login, and later logins
 * are rewritten from what is kept. Answer computes whole replies for the requests it knows and
 * returns nothing for those left to the scripts. Scripted replies are then fitted to the kept
 * state by Follow, FillReply and FillLoginPush. Until Configure has run and the player has logged
 * in, these leave replies and pushes as they are.
 */
#include "player_records.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace loopback {

namespace {

using Json = PlayerRecords::Json;

constexpr int32_t kCash = 1, kHeart = 2;
constexpr int64_t kRewardGold = 2, kRewardHeart = 3, kRewardCash = 4, kRewardItem = 5;  // a reward's types

// The wallet member a currency reward adds to (cash as free cash, as the client adds it); none
// for another reward.
const char* RewardWalletKey(int64_t type) {
  return type == kRewardGold ? "gold" : type == kRewardHeart ? "heart" : type == kRewardCash ? "cashFree" : nullptr;
}
// The game's result codes the records answer with.
constexpr int64_t kNotEnoughMoney = 302004, kNotEnoughItems = 304002, kUnknownObject = 303101,
                  kNoCrop = 303102, kAlreadyFullGrown = 303207, kFriendNoMoreHeart = 303702;
// The purchases that put the goods into the bag (the shop's and the NPC shop's inventory buys);
// the others place them in the edit mode or are promotions, left to the scripted replies.
constexpr int32_t kNormalShopInven = 1, kNpcShopInven = 3;
// The farm table's kinds, as the client predicts what each leaves after a harvest.
constexpr int32_t kOneToOne = 1, kOneToMulti = 2, kConsume = 3, kCollect = 4, kUseItem = 5;
// Of the other two kinds the plot is emptied by a harvest. StartGrowing uses the same test to
// decide what begins to grow as soon as it is placed.
bool GrowsAgain(int32_t farmType) { return farmType == kOneToOne || farmType == kConsume || farmType == kCollect; }
// A crop the client's own countdown found ripe may be this much ahead of the server's clock.
constexpr int64_t kRipeSlackMs = 1000;

int64_t Int(const Json& j, const char* key, int64_t fallback = 0) {
  return j.is_object() && j.contains(key) && j[key].is_number_integer() ? j[key].get<int64_t>() : fallback;
}

// Points into `j`, so it is good only while `j` is unchanged. A member holding JSON null is found
// too, which is why callers still check the type.
const Json* Member(const Json& j, const char* key) {
  return j.is_object() && j.contains(key) ? &j[key] : nullptr;
}

// JSON object keys are texts, so ids are parsed here. A key like "12x" stops after 2 of 3
// characters and is refused, as are negative numbers and those beyond 32 bits; a key with no
// leading number makes std::stoll itself throw.
int32_t KeyNumber(const std::string& key, const char* what) {
  size_t used = 0;
  const int64_t value = std::stoll(key, &used);
  if (used != key.size() || value < 0 || value > INT32_MAX)
    throw std::invalid_argument(std::string("\"records\": not a ") + what + ": " + key);
  return static_cast<int32_t>(value);
}

// The three-part shape in which a reply reports changes; the parts a caller leaves out are written
// empty rather than missing.
Json Modified(Json updated, Json removed = Json::array(), Json added = Json::object()) {
  return {{"added", std::move(added)}, {"updated", std::move(updated)}, {"removed", std::move(removed)}};
}

// The changed stacks of a reply, keyed by item id as the client reads a stack delta; those used
// up are reported gone by their item id in `removed`.
Json ModifiedStacks(const Json& stacks, Json removed = Json::array()) {
  // The incoming map is keyed by stack id and the outgoing one by item id. A stack of item 501
  // with count 0 ends as 501 in `removed`; with count 3 it goes under "501".
  Json left = Json::object();
  for (const Json& stack : stacks) {
    const int64_t itemId = Int(stack, "itemId");
    if (Int(stack, "count") == 0) removed.push_back(itemId);
    else left[std::to_string(itemId)] = stack;
  }
  return Modified(std::move(left), std::move(removed));
}

// A zone record's member for a skin type (1 floor, 2 wall), none for another.
const char* SkinKey(int64_t type) {
  return type == 1 ? "floorSkinItemId" : type == 2 ? "wallSkinItemId" : nullptr;
}

// A farmingDataId of 0 is what marks a plot as empty: Harvest skips it, and StartGrowing may fill
// it.
void ClearFarm(Json& object) {
  for (const char* key : {"seedTime", "harvestTime", "farmingDataId", "ampouleItemId", "ampouleCount"}) object[key] = 0;
}

}  // namespace

// May run several times: the tables merge, so a later section adds rows or replaces those with the
// same id, and a rate that is not named keeps its value. Throws on a section that does not read.
void PlayerRecords::Configure(const Json& section) {
  if (!section.is_object()) throw std::invalid_argument("\"records\" must be an object");
  // Everything is read into copies, which replace the members only at the end. An exception half
  // way through therefore leaves the earlier configuration whole.
  std::map<int32_t, int32_t> priceTypes = priceTypes_;
  std::map<int32_t, Farm> farms = farms_;
  std::map<int32_t, Json> currencyGoods = currencyGoods_;
  std::map<int32_t, SellPrice> sellPrices = sellPrices_;
  std::optional<Deco> deco = deco_;
  std::map<int32_t, Goods> goods = goods_;
  std::set<std::string> follow = follow_;
  std::map<std::string, std::string> times = times_;
  std::map<int32_t, int32_t> dyeColors = dyeColors_;
  double commissionRate = commissionRate_, cancelRate = cancelRate_;
  double requestCommissionRate = requestCommissionRate_;
  if (const Json* requests = Member(section, "requests")) {
    requestCommissionRate = requests->value("commissionRate", requestCommissionRate);
    // RegisterRequest divides by this rate, so 0 must not get in.
    if (!(requestCommissionRate > 0))
      throw std::invalid_argument("\"records\": a request commission rate not above 0");
  }
  if (const Json* market = Member(section, "market")) {
    commissionRate = market->value("commissionRate", commissionRate);
    cancelRate = market->value("cancelRate", cancelRate);
    // With shares from 0 to 1 a fee never exceeds the total it is taken from, so a completed sale
    // cannot cost the seller money.
    if (commissionRate < 0 || commissionRate > 1 || cancelRate < 0 || cancelRate > 1)
      throw std::invalid_argument("\"records\": a market share outside 0 to 1");
  }
  if (const Json* rows = Member(section, "goods"))
    for (const auto& [id, row] : rows->items()) {
      // The item is required (a missing one throws), while the count defaults to 1.
      Goods one{row.at("itemId").get<int32_t>(), row.value("count", int64_t{1})};
      if (one.count < 1) throw std::invalid_argument("\"records\": a goods of no items");
      goods[KeyNumber(id, "shop id")] = one;
    }
  if (const Json* uris = Member(section, "follow")) {
    if (!uris->is_array()) throw std::invalid_argument("\"records\": \"follow\" lists uris");
    for (const Json& uri : *uris) follow.insert(uri.get<std::string>());
  }
  if (const Json* members = Member(section, "times")) {
    if (!members->is_object()) throw std::invalid_argument("\"records\": \"times\" names a member per uri");
    for (const auto& [uri, member] : members->items()) times[uri] = member.get<std::string>();
  }
  if (const Json* colors = Member(section, "dyeColors"))
    for (const auto& [item, color] : colors->items()) dyeColors[KeyNumber(item, "item id")] = color.get<int32_t>();
  if (const Json* prices = Member(section, "sellPrices"))
    for (const auto& [item, row] : prices->items()) {
      SellPrice price{row.value("priceType", 0), row.at("price").get<int64_t>()};
      if (price.price < 0) throw std::invalid_argument("\"records\": a sale price below 0");
      sellPrices[KeyNumber(item, "item id")] = price;
    }
  if (const Json* rows = Member(section, "deco")) {
    if (!rows->is_object()) throw std::invalid_argument("\"records\": \"deco\" must be an object");
    // Unlike the other tables, this one starts fresh: a later "deco" section replaces the whole
    // earlier one, points and bonus rows included.
    Deco next;
    next.preset = rows->value("preset", 0);
    if (const Json* points = Member(*rows, "points"))
      for (const auto& [item, point] : points->items()) next.points[KeyNumber(item, "item id")] = point.get<int32_t>();
    if (const Json* bonus = Member(*rows, "bonus"))
      for (const Json& row : *bonus) {
        if (!row.is_array() || row.size() != 3) throw std::invalid_argument("\"records\": a deco bonus row is [min, max, rate]");
        next.bonus.push_back({row[0].get<int32_t>(), row[1].get<int32_t>(), row[2].get<int32_t>()});
      }
    // DecoInfo takes the first row that fits, so where rows overlap the lowest `min` decides; the
    // stable sort keeps rows with equal `min` in the order of the script.
    std::stable_sort(next.bonus.begin(), next.bonus.end(), [](const DecoBonus& a, const DecoBonus& b) { return a.min < b.min; });
    deco = std::move(next);
  }
  if (const Json* goods = Member(section, "currencyGoods"))
    for (const auto& [id, row] : goods->items()) {
      // Only the presence of "gains" is checked here; BuyCurrency reads the amounts when the goods
      // are bought. The row is kept as JSON because its keys are wallet members.
      if (!row.is_object() || !row.contains("gains") || !row["gains"].is_object())
        throw std::invalid_argument("\"records\": a currency goods names what it gains");
      currencyGoods[KeyNumber(id, "shop id")] = row;
    }
  if (const Json* types = Member(section, "priceTypes"))
    for (const auto& [item, type] : types->items()) priceTypes[KeyNumber(item, "item id")] = type.get<int32_t>();
  if (const Json* rows = Member(section, "farms")) {
    for (const auto& [id, row] : rows->items()) {
      Farm farm;
      // The growth time and the crop are required, and the members below have defaults. A price
      // type left at 0 means gold, since PayIn takes whatever is neither cash nor heart as gold.
      farm.growthSeconds = row.at("growthSeconds").get<int64_t>();
      if (farm.growthSeconds < 0) throw std::invalid_argument("\"records\": a farm grows for no time below 0");
      for (const auto& [item, count] : row.at("crop").items()) farm.crop[KeyNumber(item, "item id")] = count.get<int32_t>();
      farm.passPriceType = row.value("passPriceType", 0);
      farm.passPrice = row.value("passPrice", int64_t{0});
      if (farm.passPrice < 0) throw std::invalid_argument("\"records\": a pass price below 0");
      farm.buyPriceType = row.value("buyPriceType", 0);
      farm.buyPrice = row.value("buyPrice", int64_t{0});
      if (farm.buyPrice < 0) throw std::invalid_argument("\"records\": a sowing price below 0");
      // A farm that names no kind is one whose plot is emptied by the harvest.
      farm.farmType = row.value("farmType", kOneToMulti);
      if (farm.farmType < kOneToOne || farm.farmType > kUseItem)
        throw std::invalid_argument("\"records\": a farm type outside 1 to 5");
      farm.itemId = row.value("itemId", 0);
      farm.useItemId = row.value("useItemId", 0);
      farms[KeyNumber(id, "farm data id")] = std::move(farm);
    }
  }
  // Reading is over, so the new tables go in together.
  priceTypes_ = std::move(priceTypes);
  farms_ = std::move(farms);
  currencyGoods_ = std::move(currencyGoods);
  sellPrices_ = std::move(sellPrices);
  deco_ = std::move(deco);
  goods_ = std::move(goods);
  follow_ = std::move(follow);
  times_ = std::move(times);
  dyeColors_ = std::move(dyeColors);
  commissionRate_ = commissionRate;
  cancelRate_ = cancelRate;
  requestCommissionRate_ = requestCommissionRate;
  // Set last, so a first section that failed to read does not switch the hosting on.
  hosting_ = true;
}

// Has two halves. The first login of a player reads the reply into the records; each later one
// writes the records into the reply, so a client that signs in again finds what it left. A reply
// without a "data" object is ignored.
void PlayerRecords::FillLogin(const std::string& id, Json& content) {
  if (!hosting_ || !content.contains("data") || !content["data"].is_object()) return;
  Json& data = content["data"];
  Json* info = data.contains("userInfo") && data["userInfo"].is_object() ? &data["userInfo"] : nullptr;
  Json* fields = data.contains("userFieldData") && data["userFieldData"].is_object() ? &data["userFieldData"] : nullptr;
  auto found = players_.find(id);
  if (found == players_.end()) {
    // The first login: the scripted reply is the start.
    Player& player = players_[id];
    // A wallet member missing from the script is kept as 0, so the wallet has all six members
    // after this.
    if (info && info->contains("gameData")) {
      const Json& game = (*info)["gameData"];
      for (const char* key : {"gold", "heart", "cashFree", "cashPay", "mPoint", "dBadge"})
        player.wallet[key] = Int(game, key);
      // Stays as it is from here on: Follow measures a scripted reply's wallet against it, because
      // the scripts are written for the state of this first login. The starting experience and bag
      // serve the same purpose.
      player.startWallet = player.wallet;
      player.level = Int(game, "level");
      player.exp = Int(game, "exp");
      player.startExp = player.exp;
    }
    if (info && info->contains("stackItemInventory") && (*info)["stackItemInventory"].is_object())
      for (const auto& [key, stack] : (*info)["stackItemInventory"].items()) {
        // The bag is keyed by stack id, the starting bag by item id with its stacks summed: two
        // stacks of 3 and 4 of one item start as 7.
        player.bag[Int(stack, "id")] = stack;
        player.startBag[static_cast<int32_t>(Int(stack, "itemId"))] += Int(stack, "count");
      }
    if (fields && fields->contains("dovrelFieldObjects") && (*fields)["dovrelFieldObjects"].is_array())
      for (const Json& object : (*fields)["dovrelFieldObjects"]) player.objects[Int(object, "id")] = object;
    if (fields && fields->contains("zones") && (*fields)["zones"].is_array()) player.zones = (*fields)["zones"];
    if (info && info->contains("dressroomItems") && (*info)["dressroomItems"].is_object()) {
      // An empty dress room differs from none: without the script's object it stays unset, and
      // Equip and the colour change in Dye then do nothing.
      player.dressroom.emplace();
      for (const auto& [key, item] : (*info)["dressroomItems"].items())
        if (item.is_object()) (*player.dressroom)[Int(item, "id")] = item;
    }
    if (info && info->contains("userPetInfo") && (*info)["userPetInfo"].is_object())
      for (const auto& [key, pet] : (*info)["userPetInfo"].items())
        if (pet.is_object()) {
          // The step is kept apart from the record, which serves KeepPetCare as the base for
          // working out gains. A uid of 0 counts as no uid, so such a record is not kept.
          if (pet.contains("evolutionStep")) player.petSteps[Int(pet, "petUid")] = Int(pet, "evolutionStep");
          if (Int(pet, "petUid") != 0) player.petsAtLogin[Int(pet, "petUid")] = pet;
        }
    // The home's deco record as an edit would answer it, so the login's deco points are the home's.
    if (info)
      if (std::optional<Json> deco = DecoInfo(player)) (*info)["decoInfo"] = std::move(*deco);
    // The rest of a first login goes out as scripted, since the records were just taken from it.
    return;
  }
  Player& player = found->second;
  if (info)
    if (std::optional<Json> deco = DecoInfo(player)) (*info)["decoInfo"] = std::move(*deco);
  // Written only once the client has set a policy; until then the scripted one stands.
  if (info && player.giftPolicy && info->contains("profile") && (*info)["profile"].is_object())
    (*info)["profile"]["presentAllowType"] = *player.giftPolicy;
  if (info && info->contains("gameData") && (*info)["gameData"].is_object()) {
    for (const auto& [key, value] : player.wallet.items()) (*info)["gameData"][key] = value;
    (*info)["gameData"]["exp"] = player.exp;
  }
  if (info && info->contains("userPetInfo")) {
    // Both write into the scripted pet records, so what no request has changed stays as the script
    // has it.
    WritePetSteps(player, (*info)["userPetInfo"]);
    WritePetCare(player, (*info)["userPetInfo"]);
  }
  if (info && player.dressroom) {
    // `worn` is the subset whose avatar is not 0. Both maps are copies keyed by the item's own id,
    // and each is written only where the login already carries that member.
    Json items = Json::object(), worn = Json::object();
    for (const auto& [key, item] : *player.dressroom) {
      items[std::to_string(key)] = item;
      if (Int(item, "avatarId") != 0) worn[std::to_string(key)] = item;
    }
    if (info->contains("dressroomItems")) (*info)["dressroomItems"] = std::move(items);
    if (info->contains("equipedDressroomItems")) (*info)["equipedDressroomItems"] = std::move(worn);
  }
  if (info) {
    // Written even when empty, so items used up since the first login do not come back from the
    // script.
    Json bag = Json::object();
    for (const auto& [stackId, stack] : player.bag) bag[std::to_string(stackId)] = stack;
    (*info)["stackItemInventory"] = std::move(bag);
  }
  if (fields) {
    // Rebuilt from the kept objects, so placed, moved, stored and harvested ones show their
    // present state.
    Json objects = Json::array();
    for (const auto& [objectId, object] : player.objects) objects.push_back(object);
    (*fields)["dovrelFieldObjects"] = std::move(objects);
    // Zones are replaced only when the first login had some; otherwise the script's stay.
    if (!player.zones.empty()) (*fields)["zones"] = player.zones;
  }
}

// An empty result means the request is left to the scripts; otherwise the outcome holds the result
// code and, on success, the reply's data. A refusal usually carries the code alone. Nothing is
// answered before the player's first login, because there are no records to answer from.
std::optional<PlayerRecords::Outcome> PlayerRecords::Answer(const std::string& id, const std::string& uri, const Json& body,
                                          int64_t nowMs) {
  if (!hosting_) return std::nullopt;
  auto found = players_.find(id);
  if (found == players_.end()) return std::nullopt;
  Player& player = found->second;
  if (uri == kBuyUri) {
    const int64_t place = Int(body, "buyPlaceType");
    // Goods bought for other places fall through to the scripts and leave the records untouched.
    if (place != kNormalShopInven && place != kNpcShopInven) return std::nullopt;
    return Outcome{200, Buy(player, body, nowMs)};
  }
  if (uri == kCashGoodsUri) return BuyCurrency(player, body);
  if (uri == kPlacedBuyUri) return BuyPlaced(player, body, nowMs);
  if (uri == kSellUri) return Sell(player, body);
  if (uri == kFieldEditUri) return Outcome{200, Edit(player, body, nowMs)};
  if (uri == kPlantUri) return Plant(player, body, nowMs);
  if (uri == kHarvestUri) return Outcome{200, Harvest(player, body, nowMs)};
  if (uri == kCompleteUri) return Complete(player, body, nowMs);
  if (uri == kAmpouleUri) return UseAmpoule(player, body, nowMs);
  if (uri == kGiftPolicyUri) {
    // FillLogin writes this choice into later logins.
    player.giftPolicy = Int(body, "presentAllowType");
    return Outcome{200, Json::object()};
  }
  if (uri == kEquipUri) {
    // The dress room's save: the client applies what the reply names, so it names what was sent.
    const Json* changed = Member(body, "chagedEquipments");
    const Json* sold = Member(body, "sellDressroomItemIds");
    // Runs before the reply is built, so the wallet copied into "money" already holds the price of
    // what was sold.
    Equip(player, changed ? *changed : Json::array(), sold ? *sold : Json::array());
    return Outcome{200,
                   {{"money", player.wallet},
                    {"chagedEquipments", changed && changed->is_array() ? *changed : Json::array()},
                    {"sellDressroomItemIds", sold && sold->is_array() ? *sold : Json::array()}}};
  }
  if (uri == kDyeUri) return Dye(player, body);
  if (uri == kHeartUri) {
    // A heart already taken is refused with the code the client answers with its "no more
    // hearts" box; the first harvest is the scripts' (FillReply remembers it).
    const Json* owner = Member(body, "ownerId");
    // Hearts are keyed by owner and object together, so the same object id at another friend's
    // home is still free to harvest.
    if (owner && owner->is_string() && player.hearts.count({owner->get<std::string>(), Int(body, "fieldObjectId")}))
      return Outcome{kFriendNoMoreHeart};
    return std::nullopt;
  }
  if (uri == kRegisterSaleUri) return RegisterSale(id, player, body);
  if (uri == kCancelSaleUri) return CancelSale(player, body);
  if (uri == kCompleteSaleUri) return CompleteSale(player, body);
  if (uri == kRegisterRequestUri) return RegisterRequest(id, player, body, nowMs);
  if (uri == kCancelRequestUri) return CancelRequest(player, body);
  return std::nullopt;
}

namespace {

// Keeps a list a reply or push gives the first time, and answers the kept one from then on.
void KeepOrList(std::optional<Json>& kept, Json& holder, const char* key) {
  // A holder without the list leaves nothing kept, so the next reply gets the same chance to
  // supply it. Once kept, the list is written even where the holder lacks it.
  if (!holder.is_object()) return;
  if (!kept) {
    if (holder.contains(key) && holder[key].is_array()) kept = holder[key];
    return;
  }
  holder[key] = *kept;
}

}  // namespace

// The pushes after a login carry lists too. Sales and requests share their kept lists with
// FillReply, so whichever arrives first, push or reply, fixes the list that the other then shows.
void PlayerRecords::FillLoginPush(const std::string& id, const std::string& uri, Json& body) {
  if (!hosting_ || (uri != kSalesPush && uri != kRequestsPush && uri != kFoodInfosPush) || !body.is_object()) return;
  auto found = players_.find(id);
  if (found == players_.end()) return;
  Player& player = found->second;
  // Indexing creates a missing "foodInfos" as null, which ListMeals turns into an empty list.
  if (uri == kSalesPush) KeepOrList(player.sales, body, "sales");
  else if (uri == kFoodInfosPush) ListMeals(player, body["foodInfos"], 0);
  else if (body.contains("userRequestResult")) KeepOrList(player.requests, body["userRequestResult"], "myRequests");
}

// Adds the kept meals to a scripted list, for one food or, with an object id of 0, for all foods.
// A first pass over the scripted rows learns the eaters' names and the highest order number per
// food; the second appends what is not there yet.
void PlayerRecords::ListMeals(Player& player, Json& foodInfos, int64_t objectId) {
  if (foodInfos.is_null()) foodInfos = Json::array();
  if (!foodInfos.is_array()) return;
  std::map<int64_t, int64_t> lastOrder;
  for (const Json& row : foodInfos) {
    const Json* eater = Member(row, "eaterId");
    const Json* name = Member(row, "eaterNickName");
    if (eater && eater->is_string() && name && name->is_string() && !name->get<std::string>().empty())
      player.eaterNames[eater->get<std::string>()] = name->get<std::string>();
    // Order numbers count per food: if the script lists 1 and 2 for a food, the first kept meal
    // added to it gets 3.
    int64_t& last = lastOrder[Int(row, "userFieldObjectId")];
    last = std::max(last, Int(row, "orderNo"));
  }
  for (const auto& [food, meals] : player.meals) {
    if (objectId != 0 && food != objectId) continue;
    // A copy on purpose: the order number and name filled in below belong to this list alone, and
    // the kept meal stays as it was recorded.
    for (Json meal : meals) {
      // A meal counts as listed when food, eater and time all agree, so a script that already
      // contains it does not show it twice.
      const bool listed = std::any_of(foodInfos.begin(), foodInfos.end(), [&](const Json& row) {
        return Int(row, "userFieldObjectId") == food && Member(row, "eaterId") && Member(meal, "eaterId") &&
               row["eaterId"] == meal["eaterId"] && Int(row, "regTime") == Int(meal, "regTime");
      });
      if (listed) continue;
      meal["orderNo"] = ++lastOrder[food];
      const Json* eater = Member(meal, "eaterId");
      // A name learned from any earlier list fills the gap; an eater never seen with a name is
      // listed without one.
      if (!Member(meal, "eaterNickName") && eater && eater->is_string())
        if (auto known = player.eaterNames.find(eater->get<std::string>()); known != player.eaterNames.end())
          meal["eaterNickName"] = known->second;
      if (!Member(meal, "profileUrl")) meal["profileUrl"] = "";
      foodInfos.push_back(std::move(meal));
    }
  }
}

// Runs over a scripted reply and works in two directions: some replies teach the records something
// (hearts, invited eaters, pet changes), while others are filled from them (lists, visits). The
// request supplies the ids, because a scripted reply may name fixed ones.
void PlayerRecords::FillReply(const std::string& id, const std::string& uri, const Json& request, Json& data) {
  if (!hosting_ || !data.is_object()) return;
  auto found = players_.find(id);
  if (found == players_.end()) return;
  Player& player = found->second;
  if (uri == kHeartUri) {
    // Kept under the object the request named: the scripted heart record may name another.
    const Json* owner = Member(request, "ownerId");
    if (!owner || !owner->is_string()) return;
    const int64_t objectId = Int(request, "fieldObjectId");
    const Json* info = Member(data, "harvestHeartInfo");
    // When the reply has no heart record, an empty one is started, so the harvest is remembered
    // all the same.
    Json heart = info && info->is_object() ? *info : Json::object();
    heart["friendId"] = *owner;
    heart["friendFieldObjectId"] = objectId;
    player.hearts[{owner->get<std::string>(), objectId}] = std::move(heart);
  } else if (uri.rfind(kPetUris, 0) == 0) {
    if (uri == kEvolveUri) {
      // The step the request asked for, which the scripted reply (one evolution's) may not name.
      const int64_t petUid = Int(request, "petUid"), step = Int(request, "nextEvId");
      if (petUid != 0 && step > 0) player.petSteps[petUid] = step;
    }
    // The step goes in first. KeepPetCare then reads the gains out of the same records and writes
    // the kept totals back into them.
    for (const char* key : {"changedUserPetInfo", "changedUserPetInfoMap"})
      if (data.contains(key)) {
        WritePetSteps(player, data[key]);
        KeepPetCare(player, uri, data[key]);
      }
  } else if (uri == kInviteNpcUri) {
    // The invited NPC's portion, under the food the request named.
    const Json* piece = Member(data, "newAtePiece");
    if (!piece || !piece->is_object()) return;
    // The request's id wins and the reply's own serves as a fallback; with neither there is no
    // food to file the meal under.
    const int64_t objectId = Int(request, "fieldObjectId", Int(*piece, "userFieldObjectId"));
    if (objectId == 0) return;
    Json meal = *piece;
    meal["userFieldObjectId"] = objectId;
    player.meals[objectId].push_back(std::move(meal));
  } else if (uri == kFoodInfoUri) {
    ListMeals(player, data["foodInfos"], Int(request, "fieldObjectId"));
  } else if (uri == kFoodInfosUri) {
    ListMeals(player, data["foodInfos"], 0);
  } else if (uri == kPutAwayFoodUri || uri == kPutAwayPlateUri) {
    // The meals go with the food, or later lists would still show eaters at a plate that is gone.
    player.meals.erase(Int(request, "fieldObjectId"));
  } else if (uri == kPutAwayPlatesUri) {
    // Entries of the list that are no integers are skipped.
    if (const Json* ids = Member(request, "fieldObjectIds"); ids && ids->is_array())
      for (const Json& id : *ids)
        if (id.is_number_integer()) player.meals.erase(id.get<int64_t>());
  } else if (uri == kNpcShopGoodsUri) {
    // A paid restock brings the script's new stock; any other fetch lists the kept one.
    const Json* force = Member(request, "isForceUpdate");
    // Dropping the kept stock makes the next line keep the reply's list anew, instead of
    // overwriting it with the old one.
    if (force && force->is_boolean() && force->get<bool>()) player.npcGoods.reset();
    KeepOrList(player.npcGoods, data, "npcShopItems");
  } else if (uri == kNpcStockTimeUri) {
    // The goods whose wait was skipped are the request's, in stock from the reply's time.
    const int64_t shopId = Int(request, "shopId", Int(data, "npcShopId"));
    // The id is written back, so the reply names the shop id of the request even when the script
    // names another.
    data["npcShopId"] = shopId;
    StampNpcGoods(player, shopId, Int(data, "buyTime"));
  } else if (uri == kMySalesUri) {
    KeepOrList(player.sales, data, "sales");
  } else if (uri == kMyRequestsUri || uri == kSquareRequestsUri) {
    KeepOrList(player.requests, data, "myRequests");
  } else if (uri == kVisitUri) {
    const Json* target = Member(request, "targetUserId");
    if (!target || !target->is_string()) return;
    // Adds the hearts already taken at this friend's home, so that a repeated visit shows them as
    // harvested. Hearts of other owners are passed over.
    for (const auto& [key, heart] : player.hearts) {
      if (key.first != target->get<std::string>()) continue;
      Json& listed = data["harvestedFriendHeart"];
      if (!listed.is_array()) listed = Json::array();
      // Same friend and same object means the script lists this heart already.
      const bool already = std::any_of(listed.begin(), listed.end(), [&](const Json& one) {
        return one.is_object() && one.contains("friendId") && one["friendId"] == key.first &&
               Int(one, "friendFieldObjectId") == key.second;
      });
      if (!already) listed.push_back(heart);
    }
  }
}

// Left to the scripts when the colour table does not know the dye. Otherwise one dye leaves the
// bag and the reply names the colour it gave.
std::optional<PlayerRecords::Outcome> PlayerRecords::Dye(Player& player, const Json& body) {
  const int32_t dyeItemId = static_cast<int32_t>(Int(body, "dyeItemId"));
  auto color = dyeColors_.find(dyeItemId);
  if (color == dyeColors_.end()) return std::nullopt;
  if (BagCount(player, dyeItemId) < 1) return Outcome{kNotEnoughItems};
  AddToBag(player, dyeItemId, -1);
  const Json* partA = Member(body, "dyeColorA");
  if (player.dressroom) {
    auto item = player.dressroom->find(Int(body, "dressroomItemId"));
    // Only a true boolean picks part A; false, a missing member or another type picks part B.
    if (item != player.dressroom->end())
      item->second[partA && partA->is_boolean() && partA->get<bool>() ? "skinColorIdA" : "skinColorIdB"] = color->second;
  }
  return Outcome{200,
                 {{"dyeItemId", dyeItemId},
                  {"dressroomItemId", Int(body, "dressroomItemId")},
                  {"dyeColorA", partA && partA->is_boolean() && partA->get<bool>()},
                  {"colorId", color->second}}};
}

// Works on the dress room kept since the first login and does nothing without one. Ids that are
// not in it are skipped, so one unknown item does not spoil the rest of the save.
void PlayerRecords::Equip(Player& player, const Json& changes, const Json& sold) {
  if (!player.dressroom || !changes.is_array()) return;
  std::map<int64_t, Json>& items = *player.dressroom;
  // What goes on is worn by the avatar of what it replaces, or of what is worn already (the
  // first avatar when nothing is).
  int64_t avatarId = 0;
  // If several items are worn, the last one in id order names the avatar, until a replaced item
  // below names another.
  for (const auto& [key, item] : items)
    if (Int(item, "avatarId") != 0) avatarId = Int(item, "avatarId");
  // All old items come off before any new one goes on. With the changes 10 to 11 and 11 to 10, a
  // single pass would put 11 on and then take it off again; in two passes both end up worn.
  for (const Json& change : changes) {
    auto old = items.find(Int(change, "oldItemId"));
    if (old == items.end()) continue;
    if (Int(old->second, "avatarId") != 0) avatarId = Int(old->second, "avatarId");
    old->second["avatarId"] = 0;
    old->second["isEquip"] = false;
  }
  for (const Json& change : changes) {
    auto put = items.find(Int(change, "newItemId"));
    if (put == items.end()) continue;
    // Avatar 0 means "not worn", so an item that goes on must never be left with it.
    put->second["avatarId"] = avatarId == 0 ? 1 : avatarId;
    put->second["isEquip"] = true;
    put->second["slot"] = Int(change, "newSlot");
  }
  // A sold item leaves the dress room and pays its sale price, as a sale from the bag does.
  if (sold.is_array())
    for (const Json& key : sold) {
      if (!key.is_number_integer()) continue;
      auto item = items.find(key.get<int64_t>());
      if (item == items.end()) continue;
      // The list holds the dress room's own ids, while the price is looked up by item id. An item
      // without a sale price leaves and pays nothing. Erasing comes second, because the payment
      // still reads the record.
      PaySale(player, static_cast<int32_t>(Int(item->second, "itemId")), 1);
      items.erase(item);
    }
}

// Writes the kept evolution step into each pet that has one, and leaves the others as they are.
void PlayerRecords::WritePetSteps(const Player& player, Json& pets) {
  auto write = [&](Json& pet) {
    if (!pet.is_object()) return;
    auto kept = player.petSteps.find(Int(pet, "petUid"));
    if (kept != player.petSteps.end()) pet["evolutionStep"] = kept->second;
  };
  // Three shapes arrive here: a list, a map by uid, and a single record, which is told from a map
  // by its own "petUid" member.
  if (pets.is_array() || (pets.is_object() && !pets.contains("petUid"))) {
    for (Json& pet : pets) write(pet);
  } else {
    write(pets);
  }
}

namespace {

// The pet records of one pet, a list of them or a map by uid.
template <typename F>
void EachPet(Json& pets, F&& each) {
  // An object with a "petUid" of its own is a single pet, one without is a map of pets; any other
  // value, such as null, is passed over.
  if (pets.is_array() || (pets.is_object() && !pets.contains("petUid"))) {
    for (Json& pet : pets)
      if (pet.is_object()) each(pet);
  } else if (pets.is_object()) {
    each(pets);
  }
}

// What each pet request changes of the pets its reply names: the gains are added to the kept
// (the reply writes them against the login's pet), the rest taken as the reply has them.
struct PetChange {
  const char* request;
  std::vector<const char*> gains, taken;
};
const PetChange kPetChanges[] = {
    {"giveFood", {"petExp", "petGFPoint"}, {"foodExpireTime"}},
    {"giveFoods", {"petExp", "petGFPoint"}, {"foodExpireTime"}},
    {"doDefaultAction", {"petGFPoint"}, {}},
    {"passFoodCoolTime", {}, {"foodExpireTime"}},
    {"changeName", {}, {"petName", "freeChangeNameTime"}},
    {"lock", {}, {"isLocked"}},
    {"unlock", {}, {"isLocked"}},
    {"equip", {}, {"isEquip"}},
    {"evolve", {}, {"petExp"}},  // the new step's experience starts over
};

}  // namespace

// Turns a scripted pet reply into kept changes and then writes the kept values back into it. The
// request is matched by its full uri, prefix and name; one that is not in the table keeps nothing
// new but still gets the kept values.
void PlayerRecords::KeepPetCare(Player& player, const std::string& uri, Json& pets) {
  const PetChange* change = nullptr;
  for (const PetChange& one : kPetChanges)
    if (uri == std::string(kPetUris) + one.request) change = &one;
  if (change)
    EachPet(pets, [&](Json& pet) {
      const int64_t uid = Int(pet, "petUid");
      auto login = player.petsAtLogin.find(uid);
      // A pet the first login did not have offers no base for a gain, so nothing is kept for it.
      if (login == player.petsAtLogin.end()) return;
      // Indexing creates a null entry for a pet not cared for yet, which the next line turns into
      // an object.
      Json& care = player.petCare[uid];
      if (!care.is_object()) care = Json::object();
      for (const char* key : change->gains) {
        if (!pet.contains(key) || !pet[key].is_number_integer()) continue;
        const int64_t at = Int(login->second, key);
        const int64_t kept = care.contains(key) ? care[key].get<int64_t>() : at;
        // The reply counts from the login's pet: with 100 at login and 130 in the reply the gain
        // is 30, so a kept 160 becomes 190. Feeding again with the same scripted reply adds 30
        // once more.
        care[key] = kept + pet[key].get<int64_t>() - at;
      }
      for (const char* key : change->taken)
        if (pet.contains(key)) care[key] = pet[key];
    });
  WritePetCare(player, pets);
}

// Kept members replace those in the record; a pet without kept changes stays as it is.
void PlayerRecords::WritePetCare(const Player& player, Json& pets) {
  EachPet(pets, [&](Json& pet) {
    auto care = player.petCare.find(Int(pet, "petUid"));
    if (care == player.petCare.end()) return;
    for (const auto& [key, value] : care->second.items()) pet[key] = value;
  });
}

namespace {

// The own sale a request names, or the end of the list.
Json::iterator FindSale(Json& sales, const Json& body) {
  // A body without a text "saleId" matches nothing. The iterator holds only until the list
  // changes, so callers erase last.
  const Json* saleId = Member(body, "saleId");
  return std::find_if(sales.begin(), sales.end(), [&](const Json& sale) {
    return saleId && saleId->is_string() && sale.is_object() && sale.contains("saleId") && sale["saleId"] == *saleId;
  });
}

constexpr int64_t kOnSale = 1, kSold = 2;
constexpr int64_t kAlreadyCompleteSale = 590014;

// A share of a sale's total, rounded up in the server's favour; in millionths, so that a rate
// like 0.1 does not round 70 × 0.1 up to 8.
int64_t Share(int64_t total, double rate) {
  // At a rate of 0.1 a total of 70 gives (7,000,000 + 999,999) / 1,000,000 = 7, and a total of 75
  // gives 8. Rounding the rate to whole millionths first removes the small error a double carries.
  const int64_t millionths = std::llround(rate * 1000000.0);
  return (total * millionths + 999999) / 1000000;
}

}  // namespace

// Left to the scripts until the player's sales list has been kept from a push or reply. The goods
// leave the bag or the dress room at once, so they cannot be offered twice; CancelSale gives them
// back.
std::optional<PlayerRecords::Outcome> PlayerRecords::RegisterSale(const std::string& id, Player& player, const Json& body) {
  if (!player.sales) return std::nullopt;
  const int32_t itemId = static_cast<int32_t>(Int(body, "itemId"));
  const int64_t count = Int(body, "itemCount"), price = Int(body, "itemPrice");
  const int64_t dressroomItemId = Int(body, "dressroomItemId");
  if (itemId == 0 || count < 1 || price < 0) return Outcome{kNotEnoughItems};
  Json sold;  // the dress-room item the sale takes, when it is one
  // An id of 0 means goods from the bag, which are counted; any other id names one particular
  // dress-room item.
  if (dressroomItemId == 0) {
    if (BagCount(player, itemId) < count) return Outcome{kNotEnoughItems};
    AddToBag(player, itemId, -count);
  } else if (player.dressroom) {
    auto item = player.dressroom->find(dressroomItemId);
    if (item == player.dressroom->end()) return Outcome{kNotEnoughItems};
    // Copied before the erase, because the sale needs the item's colours.
    sold = item->second;
    player.dressroom->erase(item);
  }
  Json sale = {{"saleId", "sale-" + std::to_string(player.nextId++)},
               {"sellerId", id},
               {"state", kOnSale},
               {"itemId", itemId},
               {"itemPrice", price},
               {"itemCount", count}};
  if (dressroomItemId != 0) {
    // With the id and both colours in the sale, CancelSale can rebuild the dress-room item after
    // its record is gone.
    sale["dressroomItemId"] = dressroomItemId;
    sale["skinColorIdA"] = Int(sold, "skinColorIdA");
    sale["skinColorIdB"] = Int(sold, "skinColorIdB");
  }
  // The list gets a copy and the reply the original, so later changes to the kept sale do not
  // depend on the reply.
  player.sales->push_back(sale);
  return Outcome{200, {{"sale", std::move(sale)}}};
}

// Takes an unsold sale off the stall against a fee in gold, and returns the goods to where they
// came from.
std::optional<PlayerRecords::Outcome> PlayerRecords::CancelSale(Player& player, const Json& body) {
  if (!player.sales) return std::nullopt;
  auto sale = FindSale(*player.sales, body);
  // A sale sold meanwhile (or gone) is the one refusal the stall answers by listing it afresh.
  if (sale == player.sales->end() || Int(*sale, "state") != kOnSale) return Outcome{kAlreadyCompleteSale};
  const int64_t total = Int(*sale, "itemPrice") * Int(*sale, "itemCount");
  // Three pieces at 50 make 150; a cancel rate of 0.05 gives 7.5, rounded up to 8 gold. The fee is
  // checked before anything moves, so a refused cancel leaves the sale standing.
  const int64_t fee = Share(total, cancelRate_);
  if (Int(player.wallet, "gold") < fee) return Outcome{kNotEnoughMoney};
  PayIn(player, 0, fee);
  Json data = {{"money", player.wallet}, {"sendPost", false}};
  const int32_t itemId = static_cast<int32_t>(Int(*sale, "itemId"));
  if (const int64_t unique = Int(*sale, "dressroomItemId"); unique != 0) {
    // Rebuilt as an item that is not worn, with the id and colours it had before the sale.
    Json item = {{"id", unique}, {"itemId", itemId}, {"skinColorIdA", Int(*sale, "skinColorIdA")},
                 {"skinColorIdB", Int(*sale, "skinColorIdB")}, {"isEquip", false}, {"avatarId", 0},
                 {"equipType", 0}, {"slot", 0}};
    if (player.dressroom) (*player.dressroom)[unique] = item;
    data["addedDressroomItem"] = std::move(item);
  } else
    data["addedStackItem"] = AddToBag(player, itemId, Int(*sale, "itemCount"));
  // Erased only here, since everything above still reads the sale through the iterator.
  player.sales->erase(sale);
  return Outcome{200, std::move(data)};
}

// Pays out a sale whose state is sold; one still on offer, or gone, gets the same refusal.
std::optional<PlayerRecords::Outcome> PlayerRecords::CompleteSale(Player& player, const Json& body) {
  if (!player.sales) return std::nullopt;
  auto sale = FindSale(*player.sales, body);
  if (sale == player.sales->end() || Int(*sale, "state") != kSold) return Outcome{kAlreadyCompleteSale};
  const int64_t total = Int(*sale, "itemPrice") * Int(*sale, "itemCount");
  const int64_t fee = Share(total, commissionRate_);
  // PayIn takes a price, so a negative one is income. A total of 200 at a commission of 0.1 keeps
  // 20 back and pays 180 gold.
  PayIn(player, 0, -(total - fee));
  Json data = {{"money", player.wallet}, {"sale", *sale}};
  player.sales->erase(sale);
  return Outcome{200, std::move(data)};
}

// The board's refusal of a request that is gone (the client lists the board afresh).
constexpr int64_t kAlreadyCompleteRequest = 590010;

// Posts an own request on the board once its list has been kept. The whole cost is taken from the
// wallet now, so nothing is left to charge later.
std::optional<PlayerRecords::Outcome> PlayerRecords::RegisterRequest(const std::string& id, Player& player,
                                                                     const Json& body, int64_t nowMs) {
  if (!player.requests) return std::nullopt;
  const int32_t itemId = static_cast<int32_t>(Int(body, "itemId"));
  const int64_t count = Int(body, "itemCount"), price = Int(body, "itemPrice");
  if (itemId == 0 || count < 1 || price < 0) return Outcome{kNotEnoughItems};
  // The fee is the margin over the item's sale price divided by the rate, rounded up, as the
  // posting window shows it; the reward and the fee are paid now.
  auto sale = sellPrices_.find(itemId);
  // Example: 3 pieces at 120 with a sale price of 100 give a margin of 60; at a rate of 8 that is
  // 7.5, so the fee is 8. An item without a sale price counts its full price as margin, and an
  // offer at or below the sale price costs no fee.
  const int64_t margin = count * (price - (sale == sellPrices_.end() ? 0 : sale->second.price));
  const int64_t fee =
      margin > 0 ? static_cast<int64_t>(std::ceil(static_cast<double>(margin) / requestCommissionRate_)) : 0;
  const int64_t reward = count * price;
  // In the same example the reward is 360, so the player needs 368 gold. Nothing has changed yet
  // when this refuses.
  if (Int(player.wallet, "gold") < reward + fee) return Outcome{kNotEnoughMoney};
  PayIn(player, 0, reward + fee);
  Json request = {{"id", "req-own-" + std::to_string(player.nextId++)},
                  {"playerId", id},
                  {"requester", id},
                  {"state", 0},
                  {"regTime", nowMs},
                  {"modTime", nowMs},
                  {"itemId", itemId},
                  {"itemCount", count},
                  {"unitPrice", price},
                  {"fee", fee}};
  player.requests->push_back(request);
  return Outcome{200, {{"money", player.wallet}, {"playerRequest", std::move(request)}}};
}

// Gives back the reward and not the fee: a request for 3 pieces at 120 returns 360 gold, whatever
// fee was paid when it was posted.
std::optional<PlayerRecords::Outcome> PlayerRecords::CancelRequest(Player& player, const Json& body) {
  if (!player.requests) return std::nullopt;
  const Json* wanted = Member(body, "requestId");
  auto request = std::find_if(player.requests->begin(), player.requests->end(), [&](const Json& one) {
    return wanted && one.is_object() && one.contains("id") && one["id"] == *wanted;
  });
  if (request == player.requests->end()) return Outcome{kAlreadyCompleteRequest};
  PayIn(player, 0, -Int(*request, "itemCount") * Int(*request, "unitPrice"));
  player.requests->erase(request);
  return Outcome{200, {{"money", player.wallet}}};
}

// The one place where the bag changes; a negative count takes items out. It works on the first
// stack of the item, never goes below 0, and returns that stack as it is afterwards. Callers check
// beforehand, with BagCount, whether there is enough.
Json PlayerRecords::AddToBag(Player& player, int32_t itemId, int64_t count) {
  for (auto& [stackId, stack] : player.bag) {
    if (Int(stack, "itemId") != itemId) continue;
    const int64_t now = std::max<int64_t>(0, Int(stack, "count") + count);
    stack["count"] = now;
    // `stack` refers into the bag, so the copy must be made before the erase. A used-up stack is
    // still returned, with count 0, which is how ModifiedStacks knows to report it as removed.
    Json after = stack;
    if (now == 0) player.bag.erase(stackId);
    return after;
  }
  // The ids come from the same counter as placed objects, sales and requests, so a number is given
  // out once per player. For a count of 0 or less an empty stack is returned and not stored.
  const int64_t stackId = player.nextId++;
  Json stack = {{"id", stackId}, {"itemId", itemId}, {"grade", 0}, {"count", std::max<int64_t>(0, count)}};
  if (count > 0) player.bag[stackId] = stack;
  return stack;
}

// The item decides the currency; one that is not in the price type table is paid in gold.
void PlayerRecords::Pay(Player& player, int32_t itemId, int64_t price) {
  auto type = priceTypes_.find(itemId);
  PayIn(player, type == priceTypes_.end() ? 0 : type->second, price);
}

// Takes a price from the wallet, or adds to it when the price is negative. It checks no balance
// itself; where a purchase can be refused, the caller compares before calling.
void PlayerRecords::PayIn(Player& player, int32_t currency, int64_t price) {
  if (currency == kCash) {
    // Free cash first, as the wallet shows it.
    const int64_t free = Int(player.wallet, "cashFree");
    // With 30 free and 50 to pay, 30 come from the free cash and 20 from the paid. For an income
    // of 10 the price is -10, the minimum is -10 too, and the whole amount is added to the free
    // cash.
    const int64_t fromFree = std::min(free, price);
    player.wallet["cashFree"] = free - fromFree;
    player.wallet["cashPay"] = Int(player.wallet, "cashPay") - (price - fromFree);
  } else {
    const char* key = currency == kHeart ? "heart" : "gold";
    player.wallet[key] = Int(player.wallet, key) - price;
  }
}

// Books goods that go straight into the bag and answers with the wallet and the stack after the
// purchase.
Json PlayerRecords::Buy(Player& player, const Json& body, int64_t nowMs) {
  const int32_t shopId = static_cast<int32_t>(Int(body, "shopId"));
  // The client names the goods alone; what they hold is the shop table's.
  int32_t itemId = static_cast<int32_t>(Int(body, "itemId"));
  int64_t count = Int(body, "itemValue", 1);
  // The table's item and count win over the request's, which serve only for a shop id the table
  // does not have.
  if (auto goods = goods_.find(shopId); goods != goods_.end()) {
    itemId = goods->second.itemId;
    count = goods->second.count;
  }
  Pay(player, itemId, Int(body, "totalItemPrice"));
  Json stack = AddToBag(player, itemId, count);
  Json data = {{"shopId", shopId}, {"money", player.wallet}, {"stackItemInventory", std::move(stack)}};
  // The NPC shop's goods are sold out from now until they stock again.
  if (Int(body, "buyPlaceType") == kNpcShopInven) {
    data["npcShopItem"] = {{"shopId", shopId}, {"prevBuyTime", nowMs}};
    StampNpcGoods(player, shopId, nowMs);
  }
  return data;
}

// Changes the kept stock list only; before a list has been kept there is nothing to stamp.
// FillReply uses it too, with the time of a skipped wait.
void PlayerRecords::StampNpcGoods(Player& player, int64_t shopId, int64_t buyTime) {
  if (!player.npcGoods || !player.npcGoods->is_array()) return;
  for (Json& goods : *player.npcGoods)
    if (Int(goods, "shopId") == shopId) goods["prevBuyTime"] = buyTime;
}

// Makes a scripted reply true for the player's present state. The script was written against the
// first login, so each total in it is turned into a difference from that start, applied to the
// records, and replaced by the new total. Only uris listed under "follow" are treated this way.
// All changes are collected and checked first, then applied, then written back into the reply.
std::optional<PlayerRecords::Outcome> PlayerRecords::Follow(const std::string& id, const std::string& uri,
                                                            const Json& scripted, const Json& request) {
  if (!hosting_ || !follow_.count(uri) || !scripted.is_object()) return std::nullopt;
  auto found = players_.find(id);
  if (found == players_.end()) return std::nullopt;
  Player& player = found->second;
  Json data = scripted;
  // The reply is one action's; a request that asks for several (a craft's count) pays each.
  int64_t times = 1;
  // The member named for this uri holds the number of actions; a missing, zero or negative number
  // counts as 1.
  if (auto member = times_.find(uri); member != times_.end())
    times = std::max<int64_t>(1, Int(request, member->second.c_str(), 1));
  // Judged whole before anything changes: a reply the records cannot pay changes nothing.
  const char* walletKey = data.contains("money") ? "money" : data.contains("userMoney") ? "userMoney" : nullptr;
  // Example: gold 1000 at the first login and 900 in the script is a change of -100, so a player
  // now at 700 ends at 600. With two actions it is -200.
  std::map<std::string, int64_t> change;
  if (walletKey && data[walletKey].is_object())
    for (const auto& [key, value] : data[walletKey].items())
      if (value.is_number_integer())
        change[key] = (value.get<int64_t>() - Int(player.startWallet, key.c_str())) * times;
  // Indexing yields 0 for a member the reply does not name. The two kinds of cash are then taken
  // out of the map, because they are judged and paid together and not one by one.
  const int64_t freeChange = change["cashFree"], paidChange = change["cashPay"];
  const int64_t cashChange = freeChange + paidChange;
  change.erase("cashFree");
  change.erase("cashPay");
  for (const auto& [key, by] : change)
    if (Int(player.wallet, key.c_str()) + by < 0) return Outcome{kNotEnoughMoney};
  // Judged on the sum, so a script that spends free cash still works for a player who has only
  // paid cash left.
  if (Int(player.wallet, "cashFree") + Int(player.wallet, "cashPay") + cashChange < 0) return Outcome{kNotEnoughMoney};
  // The stacks it gives, alone, in a list (a set's items) or in a change's "updated" map.
  std::vector<Json*> stacks;
  // The own id is required as well, so that an object naming merely an item and a count is not
  // taken for a stack. The collected pointers lead into `data`, whose shape must stay as it is
  // until they are written through below.
  auto isStack = [](const Json& j) { return j.is_object() && j.contains("itemId") && j.contains("count") && j.contains("id"); };
  for (auto& [key, member] : data.items()) {
    if (key == "money" || key == "userMoney") continue;
    if (isStack(member)) {
      stacks.push_back(&member);
    } else if (member.is_array()) {
      for (Json& stack : member)
        if (isStack(stack)) stacks.push_back(&stack);
    } else if (member.is_object() && member.contains("updated") && member["updated"].is_object()) {
      for (auto& [stackKey, stack] : member["updated"].items())
        if (isStack(stack)) stacks.push_back(&stack);
    }
  }
  std::map<int32_t, int64_t> bagChange;
  // A stack of 8 in the script against 5 at the first login is a gain of 3, or 6 for two actions.
  // The value is set and not added up, so the same stack shown in two places of the reply counts
  // once.
  for (const Json* stack : stacks) {
    const int32_t itemId = static_cast<int32_t>(Int(*stack, "itemId"));
    auto start = player.startBag.find(itemId);
    bagChange[itemId] = (Int(*stack, "count") - (start == player.startBag.end() ? 0 : start->second)) * times;
  }
  // A stack change's "removed" names by item id what the action used up of the login's bag.
  Json* gone = data.contains("modifiedStackItems") && data["modifiedStackItems"].is_object() &&
                       data["modifiedStackItems"].contains("removed") && data["modifiedStackItems"]["removed"].is_array()
                   ? &data["modifiedStackItems"]["removed"]
                   : nullptr;
  std::vector<int32_t> goneItems;
  if (gone)
    for (const Json& id : *gone)
      if (id.is_number_integer() && !bagChange.count(id.get<int32_t>())) {
        // "removed" means the script used up all the first login had: with 4 at the start the
        // change is -4 per action. An item already seen as a stack above keeps that change
        // instead.
        const int32_t itemId = id.get<int32_t>();
        auto start = player.startBag.find(itemId);
        bagChange[itemId] = -(start == player.startBag.end() ? 0 : start->second) * times;
        goneItems.push_back(itemId);
      }
  // An item reward names what it adds, not the stack after: its count is the gain itself. So does
  // a currency reward, which the client adds to its wallet itself; a reply that carries a wallet
  // has it counted there already.
  std::vector<Json*> rewards;
  std::map<std::string, int64_t> rewardGains;
  if (data.contains("givenRewards") && data["givenRewards"].is_array())
    for (Json& given : data["givenRewards"]) {
      const Json* reward = Member(given, "reward");
      if (!reward) continue;
      const int64_t type = Int(*reward, "rewardType");
      if (const char* key = RewardWalletKey(type); key && !walletKey) {
        // The extra buff amount counts for gold alone; heart and cash rewards add just their
        // status value.
        const int64_t value = Int(*reward, "statusValue") + (type == kRewardGold ? Int(*reward, "buffedValue") : 0);
        rewardGains[key] += value * times;
        continue;
      }
      if (type != kRewardItem || !Member(given, "addingUserItemResult")) continue;
      Json& result = given["addingUserItemResult"];
      const int32_t itemId = static_cast<int32_t>(Int(result, "itemId"));
      if (itemId == 0 || bagChange.count(itemId)) continue;  // a stack the reply carries says it already
      // The reply's own count is raised as well, so the client sees the gain of all the actions it
      // asked for.
      result["itemCnt"] = Int(result, "itemCnt") * times;
      bagChange[itemId] = Int(result, "itemCnt");
      rewards.push_back(&result);
    }
  // The last check: nothing has been changed up to this point, so a refusal leaves wallet, bag and
  // experience untouched.
  for (const auto& [itemId, by] : bagChange)
    if (BagCount(player, itemId) + by < 0) return Outcome{kNotEnoughItems};

  for (const auto& [key, by] : change) player.wallet[key] = Int(player.wallet, key.c_str()) + by;
  for (const auto& [key, by] : rewardGains) player.wallet[key] = Int(player.wallet, key.c_str()) + by;
  // Cash has three cases. If neither kind falls, each gets its own change. If the sum falls, it is
  // spent through PayIn. Otherwise one kind falls while the sum does not, and the net goes to free
  // cash: -5 free and +20 paid add 15 to it.
  if (freeChange >= 0 && paidChange >= 0) {
    player.wallet["cashFree"] = Int(player.wallet, "cashFree") + freeChange;
    player.wallet["cashPay"] = Int(player.wallet, "cashPay") + paidChange;
  } else if (cashChange < 0) {
    PayIn(player, kCash, -cashChange);  // spent cash, free first
  } else {
    player.wallet["cashFree"] = Int(player.wallet, "cashFree") + cashChange;
  }
  // The whole wallet replaces the scripted one, so members the script did not touch are current
  // too.
  if (walletKey) data[walletKey] = player.wallet;
  // One bag change per item, made once; its result is then copied to each place in the reply that
  // shows this item.
  std::map<int32_t, Json> after;
  for (const auto& [itemId, by] : bagChange) after[itemId] = AddToBag(player, itemId, by);
  for (Json* stack : stacks) *stack = after[static_cast<int32_t>(Int(*stack, "itemId"))];
  // One the bag still holds some of (bought again since the login) is an update, not a removal.
  if (gone) {
    Json left = Json::array();
    for (const Json& id : *gone) {
      // Only ids turned into a bag change above are looked up. Others, such as an item that also
      // appears as a stack, stay listed as the script has them.
      const bool ours = id.is_number_integer() &&
                        std::find(goneItems.begin(), goneItems.end(), id.get<int32_t>()) != goneItems.end();
      const Json* stack = ours ? &after[id.get<int32_t>()] : nullptr;
      if (stack && Int(*stack, "count") > 0) {
        Json& updated = data["modifiedStackItems"]["updated"];
        if (!updated.is_object()) updated = Json::object();
        updated[std::to_string(id.get<int32_t>())] = *stack;
      } else {
        left.push_back(id);
      }
    }
    data["modifiedStackItems"]["removed"] = std::move(left);
  }
  // The script cannot know the stack's id in this bag, so the id of the stack that took the reward
  // is put in.
  for (Json* result : rewards)
    (*result)["ids"] = Json::array({Int(after[static_cast<int32_t>(Int(*result, "itemId"))], "id")});
  if (data.contains("userExp") && data["userExp"].is_number_integer()) {
    // Again a difference from the start: 500 at the first login and 520 in the script, for two
    // actions, add 40 to the kept experience.
    player.exp += (data["userExp"].get<int64_t>() - player.startExp) * times;
    data["userExp"] = player.exp;
  }
  return Outcome{200, std::move(data)};
}

// Used for objects just placed, by Edit and BuyPlaced. One that already has a crop keeps it.
void PlayerRecords::StartGrowing(Json& object, int64_t nowMs) const {
  // Empty, such a plot would answer no tap.
  if (Int(object, "farmingDataId") != 0) return;
  // The first farm, by ascending id, that belongs to this item and grows again after a harvest is
  // started at once. An object that matches none stays without a crop.
  for (const auto& [farmId, farm] : farms_)
    if (farm.itemId == Int(object, "itemId") && GrowsAgain(farm.farmType)) {
      object["farmingDataId"] = farmId;
      Regrow(object, farmId, nowMs);
      return;
    }
}

// The counterpart of PayIn: it picks the wallet member the same way and counts both kinds of cash
// as one, so a check here covers what PayIn then takes.
int64_t PlayerRecords::Owned(const Player& player, int32_t currency) const {
  return currency == kCash    ? Int(player.wallet, "cashFree") + Int(player.wallet, "cashPay")
         : currency == kHeart ? Int(player.wallet, "heart")
                              : Int(player.wallet, "gold");
}

// Buys several goods directly into the field. The costs are judged for the whole list first, and
// only then is each one paid and placed.
std::optional<PlayerRecords::Outcome> PlayerRecords::BuyPlaced(Player& player, const Json& body, int64_t nowMs) {
  const Json* list = Member(body, "continuousBuyGoodsList");
  if (!list || !list->is_array() || list->empty()) return std::nullopt;  // the scripts' to answer
  auto currencyOf = [&](int32_t itemId) {
    auto type = priceTypes_.find(itemId);
    return type == priceTypes_.end() ? 0 : type->second;
  };
  // Summed by currency: with 100 gold, two goods at 60 would each pass alone, but together they
  // owe 120 and the purchase is refused.
  std::map<int32_t, int64_t> owed;
  for (const Json& one : *list) owed[currencyOf(static_cast<int32_t>(Int(one, "itemId")))] += Int(one, "totalItemPrice");
  for (const auto& [currency, price] : owed)
    if (Owned(player, currency) < price) return Outcome{kNotEnoughMoney};
  Json placed = Json::array();
  for (const Json& one : *list) {
    const int32_t itemId = static_cast<int32_t>(Int(one, "itemId"));
    Pay(player, itemId, Int(one, "totalItemPrice"));
    // The server gives the id, and the client learns it from the reply; later moves, sales and
    // harvests name the object by it.
    const int64_t objectId = player.nextId++;
    Json object = {{"id", objectId}, {"itemId", itemId}, {"zoneSeq", Int(one, "zoneSeq")},
                   {"parentId", Int(one, "parentId")}, {"posX", Int(one, "posX")}, {"posY", Int(one, "posY")},
                   {"isFlip", one.value("isFlip", false)}};
    StartGrowing(object, nowMs);
    player.objects[objectId] = object;
    placed.push_back(std::move(object));
  }
  Json data = {{"money", player.wallet}, {"fieldObjectList", std::move(placed)}};
  // Computed after the placing, so the new objects count towards the points.
  if (std::optional<Json> deco = DecoInfo(player)) data["decoInfo"] = std::move(*deco);
  return Outcome{200, std::move(data)};
}

// Exchanges cash for whatever wallet members the goods list under "gains"; each amount is added to
// what the player has.
std::optional<PlayerRecords::Outcome> PlayerRecords::BuyCurrency(Player& player, const Json& body) {
  const int32_t shopId = static_cast<int32_t>(Int(body, "shopId"));
  auto goods = currencyGoods_.find(shopId);
  if (goods == currencyGoods_.end()) return std::nullopt;  // the scripts' to answer
  PayIn(player, kCash, Int(body, "totalItemPrice"));
  for (const auto& [key, gain] : goods->second["gains"].items()) player.wallet[key] = Int(player.wallet, key.c_str()) + gain.get<int64_t>();
  return Outcome{200, {{"shopId", shopId}, {"itemId", Int(goods->second, "itemId")}, {"userMoney", player.wallet}}};
}

std::optional<PlayerRecords::Outcome> PlayerRecords::Sell(Player& player, const Json& body) {
  // A sale that includes unique items is left to the scripts as a whole, so it is never half
  // booked here.
  if (const Json* uniques = Member(body, "sellUniqItems"); uniques && uniques->is_array() && !uniques->empty())
    return std::nullopt;
  const Json* stacks = Member(body, "sellStackItems");
  if (!stacks || !stacks->is_object() || stacks->empty()) return std::nullopt;
  // Checked whole before anything changes, so a refused sale takes nothing and pays nothing.
  std::map<int32_t, int64_t> sold;
  for (const auto& [key, countJson] : stacks->items()) {
    const int32_t itemId = KeyNumber(key, "item id");
    // One item without a known price hands the whole sale to the scripts; nothing has been taken
    // from the bag yet.
    if (!sellPrices_.count(itemId)) return std::nullopt;
    const int64_t count = countJson.is_number_integer() ? countJson.get<int64_t>() : 0;
    // A count that is no integer reads as 0 and is refused like a count below 1.
    if (count < 1 || BagCount(player, itemId) < count) return Outcome{kNotEnoughItems, Json::object()};
    sold[itemId] = count;
  }
  Json answered = Json::object();
  for (const auto& [itemId, count] : sold) {
    AddToBag(player, itemId, -count);
    const SellPrice& price = sellPrices_.at(itemId);
    // The minus sign makes it income: 4 pieces at 25 add 100 in the item's own sale currency.
    PayIn(player, price.priceType, -price.price * count);
    answered[std::to_string(itemId)] = count;
  }
  return Outcome{200, {{"money", player.wallet}, {"sellStackItems", std::move(answered)}}};
}

// Books everything the edit mode saved in one request: moves, new objects, stored and sold ones,
// sales from the bag, and skins. Objects that are not known are skipped. The changes are gathered
// along the way and reported together, with the wallet as it stands at the end.
Json PlayerRecords::Edit(Player& player, const Json& body, int64_t nowMs) {
  Json added = Json::object(), updated = Json::object(), removed = Json::array(), stacks = Json::object();
  // Collected under the stack's id, so when one save changes a stack several times, the reply
  // shows only its last state.
  auto bagChange = [&](int32_t itemId, int64_t count) {
    Json stack = AddToBag(player, itemId, count);
    const std::string key = std::to_string(Int(stack, "id"));
    stacks[key] = std::move(stack);
  };
  if (const Json* moves = Member(body, "moveFieldObjects"))
    for (const Json& move : *moves) {
      const Json* record = Member(move, "fieldObject");
      if (!record) continue;
      auto object = player.objects.find(Int(*record, "id"));
      if (object == player.objects.end()) continue;
      // Only the placement is taken from the client's record; crop times and other members stay as
      // the server has them.
      for (const char* key : {"posX", "posY", "isFlip", "zoneSeq", "parentId"})
        if (record->contains(key)) object->second[key] = (*record)[key];
      updated[std::to_string(object->first)] = object->second;
    }
  if (const Json* deploys = Member(body, "deployNewFieldObjects"))
    for (const Json& deploy : *deploys) {
      const Json* record = Member(deploy, "fieldObject");
      if (!record) continue;
      // The client's record is the base, but its id is replaced by one from the server. The object
      // then leaves the bag, as it now stands in the field.
      Json object = *record;
      const int64_t objectId = player.nextId++;
      object["id"] = objectId;
      StartGrowing(object, nowMs);
      player.objects[objectId] = object;
      added[std::to_string(objectId)] = object;
      bagChange(static_cast<int32_t>(Int(object, "itemId")), -1);
    }
  for (const char* list : {"storeFieldObjectIds", "sellFieldObjectIds"})
    if (const Json* ids = Member(body, list))
      for (const Json& idJson : *ids) {
        auto object = player.objects.find(idJson.get<int64_t>());
        if (object == player.objects.end()) continue;
        const int32_t itemId = static_cast<int32_t>(Int(object->second, "itemId"));
        // Storing returns the object to the bag and selling pays its price; both then take it out
        // of the field.
        if (std::string(list) == "storeFieldObjectIds") bagChange(itemId, 1);
        else PaySale(player, itemId, 1);
        // Noted before the erase, which ends the iterator's use.
        removed.push_back(object->first);
        player.objects.erase(object);
      }
  if (const Json* sold = Member(body, "sellInventoryStackItems"))
    for (const auto& [item, count] : sold->items()) {
      const int32_t itemId = KeyNumber(item, "item id");
      // Here a key is an item id and the value a count, unlike the two lists of object ids above.
      bagChange(itemId, -count.get<int64_t>());
      PaySale(player, itemId, count.get<int64_t>());
    }
  // Skins: the stored and sold ones leave their zones first, so that a swap's new skin finds its
  // part free; the reply names every part touched with the skin it wears now.
  Json skins = Json::array();
  // Finds the zone and the part the info names, lets `change` act on it, and then lists the skin
  // worn afterwards. An unknown type or zone is passed over and not listed.
  auto zoneSkin = [&](const Json& info, auto&& change) {
    const char* key = SkinKey(Int(info, "type"));
    if (!key) return;
    for (Json& zone : player.zones)
      if (Int(zone, "zoneSeq") == Int(info, "zoneSeq")) {
        change(zone, key);
        skins.push_back({{"zoneSeq", Int(info, "zoneSeq")}, {"type", Int(info, "type")}, {"skinItemId", Int(zone, key)}});
        return;
      }
  };
  for (const char* list : {"storeSkin", "sellSkin"})
    if (const Json* infos = Member(body, list))
      for (const Json& info : *infos)
        zoneSkin(info, [&](Json& zone, const char* key) {
          const int64_t worn = Int(zone, key);
          // A part with no skin has nothing to give back or to pay for; it is still listed in the
          // reply.
          if (worn <= 0) return;
          if (std::string(list) == "storeSkin") bagChange(static_cast<int32_t>(worn), 1);
          else PaySale(player, static_cast<int32_t>(worn), 1);
          zone[key] = 0;
        });
  if (const Json* infos = Member(body, "changeSkin"))
    for (const Json& info : *infos)
      zoneSkin(info, [&](Json& zone, const char* key) {
        const int64_t worn = Int(zone, key), put = Int(info, "skinItemId");
        if (worn == put) return;
        // The skin being replaced returns to the bag. One stored or sold above has already left 0
        // here, so it is not returned a second time.
        if (worn > 0) bagChange(static_cast<int32_t>(worn), 1);
        if (put > 0) bagChange(static_cast<int32_t>(put), -1);
        zone[key] = put;
      });
  // Built last, because "money" copies the wallet and must include all the sales above.
  Json reply = {{"fieldSeq", Int(body, "fieldSeq")},
                {"money", player.wallet},
                {"stackItemInventory", ModifiedStacks(std::move(stacks))},
                {"fieldObjects", Modified(std::move(updated), std::move(removed), std::move(added))},
                {"changeSkin", std::move(skins)}};
  if (std::optional<Json> deco = DecoInfo(player)) reply["decoInfo"] = std::move(*deco);
  return reply;
}

// Pays in the item's own sale currency; an item without a sale price, or a count of 0 or less,
// pays nothing.
void PlayerRecords::PaySale(Player& player, int32_t itemId, int64_t count) {
  auto price = sellPrices_.find(itemId);
  if (price == sellPrices_.end() || count <= 0) return;
  PayIn(player, price->second.priceType, -price->second.price * count);
}

// Works the home's points out afresh from the placed objects and the zones' skins, so no running
// total has to be kept in step. None without a deco table.
std::optional<Json> PlayerRecords::DecoInfo(const Player& player) const {
  if (!deco_) return std::nullopt;
  // Gains and losses are summed apart. With a preset of 100, an object of 30 and one of -10, the
  // reply has -10 as used, 130 as maximum and 120 as current.
  int64_t plus = 0, minus = 0;
  auto count = [&](int64_t itemId) {
    auto point = deco_->points.find(static_cast<int32_t>(itemId));
    if (point == deco_->points.end()) return;
    (point->second < 1 ? minus : plus) += point->second;
  };
  for (const auto& [objectId, object] : player.objects) count(Int(object, "itemId"));
  for (const Json& zone : player.zones)
    for (const char* key : {"floorSkinItemId", "wallSkinItemId"}) count(Int(zone, key));
  const int64_t current = deco_->preset + plus + minus;
  // The bonus table's rate, its lowest and highest rows' beyond its bounds.
  int32_t rate = 0;
  if (!deco_->bonus.empty()) {
    int64_t low = INT32_MAX, high = INT32_MIN;
    for (const DecoBonus& row : deco_->bonus) {
      low = std::min<int64_t>({low, row.min, row.max});
      high = std::max<int64_t>({high, row.min, row.max});
    }
    // With rows 0 to 99 and 100 to 199, a current value of 250 is looked up as 199 and -5 as 0. A
    // value that falls in a gap between rows leaves the rate at 0.
    const int64_t at = std::clamp(current, low, high);
    for (const DecoBonus& row : deco_->bonus)
      if (row.min <= at && at <= row.max) {
        rate = row.rate;
        break;
      }
  }
  return Json{{"usedDecoPoint", minus},
              {"decoBonusRate", rate},
              {"maxDecoPoint", deco_->preset + plus},
              {"currentDecoPoint", current}};
}

// Sows the chosen plots in one batch: a first pass counts the items the crops need, a second pays
// and plants. Plots that are not known are skipped in both, so the count matches what is planted.
PlayerRecords::Outcome PlayerRecords::Plant(Player& player, const Json& body, int64_t nowMs) {
  const Json* chosen = Member(body, "selectedFarmObjects");
  // A crop grown from an item takes one per plot; judged whole first, so a batch the bag cannot
  // feed plants nothing.
  std::map<int32_t, int64_t> needed;
  if (chosen)
    for (const Json& one : *chosen) {
      if (!player.objects.count(Int(one, "fieldObjectId"))) continue;
      auto farm = farms_.find(static_cast<int32_t>(Int(one, "selectedFarmDataId")));
      if (farm != farms_.end() && farm->second.useItemId > 0) needed[farm->second.useItemId] += 1;
    }
  for (const auto& [itemId, count] : needed)
    if (BagCount(player, itemId) < count) return {kNotEnoughItems};
  Json updated = Json::object(), stacks = Json::object();
  if (chosen)
    for (const Json& one : *chosen) {
      auto object = player.objects.find(Int(one, "fieldObjectId"));
      if (object == player.objects.end()) continue;
      const int32_t farmId = static_cast<int32_t>(Int(one, "selectedFarmDataId"));
      auto farm = farms_.find(farmId);
      // The request may date the sowing back. At a clock of 100000 ms and an offset of 30 the seed
      // time is 70000, and a growth of 60 seconds ends at 130000. A farm missing from the table
      // costs nothing and has no growth time.
      const int64_t seeded = nowMs - Int(one, "offsetSecond") * 1000;
      if (farm != farms_.end()) PayIn(player, farm->second.buyPriceType, farm->second.buyPrice);
      if (farm != farms_.end() && farm->second.useItemId > 0) {
        // Keyed by stack id, so several plots fed from one stack report only its final count.
        Json stack = AddToBag(player, farm->second.useItemId, -1);
        const std::string key = std::to_string(Int(stack, "id"));
        stacks[key] = std::move(stack);
      }
      object->second["farmingDataId"] = farmId;
      object->second["seedTime"] = seeded;
      object->second["harvestTime"] = seeded + (farm == farms_.end() ? 0 : farm->second.growthSeconds * 1000);
      updated[std::to_string(object->first)] = object->second;
    }
  return {200,
          {{"fieldSeq", Int(body, "fieldSeq")},
           {"money", player.wallet},
           {"modifiedStackItems", ModifiedStacks(std::move(stacks))},
           {"updatedUserFieldObjects", std::move(updated)}}};
}

// Gathers the ripe crops among the named plots into the bag and decides what each plot does next.
// Plots that are unknown, empty or still growing are left out without an error, so a batch gives
// what it can.
Json PlayerRecords::Harvest(Player& player, const Json& body, int64_t nowMs) {
  Json updated = Json::object(), removed = Json::array(), stacks = Json::object();
  if (const Json* harvested = Member(body, "harvestFarmObjects"))
    for (const Json& one : *harvested) {
      auto object = player.objects.find(Int(one, "fieldObjectId"));
      if (object == player.objects.end() || Int(object->second, "farmingDataId") == 0) continue;
      // A crop still growing (or grown again by an earlier harvest) gives nothing.
      if (Int(object->second, "harvestTime") > nowMs + kRipeSlackMs) continue;
      const int32_t farmId = static_cast<int32_t>(Int(object->second, "farmingDataId"));
      auto farm = farms_.find(farmId);
      // A crop whose farm is not in the table yields nothing, and its plot is emptied.
      if (farm != farms_.end())
        for (const auto& [itemId, count] : farm->second.crop) {
          Json stack = AddToBag(player, itemId, count);
          const std::string key = std::to_string(Int(stack, "id"));
          stacks[key] = std::move(stack);
        }
      // What the plot does next is its farm's kind, as the client shows it before the reply.
      const int32_t type = farm == farms_.end() ? kOneToMulti : farm->second.farmType;
      if (type == kConsume) {
        // A plot of this kind has a number of harvests left: 3 becomes 2 and it grows again, while
        // 1 becomes 0 and the object goes. A missing count reads as 0 and ends the same way.
        const int64_t lives = Int(object->second, "remainedCount") - 1;
        if (lives < 1) {
          removed.push_back(object->first);
          player.objects.erase(object);
          // The object is gone and its iterator with it, so the steps below must not run for it.
          continue;
        }
        object->second["remainedCount"] = lives;
      }
      // A regrown plot gets a new harvest time ahead of the clock, which keeps a second harvest in
      // the same request from paying again unless the growth time is within the slack.
      if (GrowsAgain(type))
        Regrow(object->second, farmId, nowMs);
      else
        ClearFarm(object->second);
      updated[std::to_string(object->first)] = object->second;
    }
  return {{"fieldSeq", Int(body, "fieldSeq")},
          {"userExp", player.exp},
          {"userLevel", player.level},
          {"stackItemInventory", Modified(std::move(stacks))},
          {"fieldObjects", Modified(std::move(updated), std::move(removed))}};
}

// Starts the same crop over from now and forgets the ampoules used on the last one. A farm that is
// not in the table is due at once.
void PlayerRecords::Regrow(Json& object, int32_t farmId, int64_t nowMs) const {
  auto farm = farms_.find(farmId);
  object["seedTime"] = nowMs;
  object["harvestTime"] = nowMs + (farm == farms_.end() ? 0 : farm->second.growthSeconds * 1000);
  object["ampouleItemId"] = 0;
  object["ampouleCount"] = 0;
}

// Finishes one growing crop for a price. The checks run from the object to the crop to its
// ripeness to the money, and the first that fails names the refusal.
PlayerRecords::Outcome PlayerRecords::Complete(Player& player, const Json& body, int64_t nowMs) {
  auto object = player.objects.find(Int(body, "farmingObjectId"));
  if (object == player.objects.end()) return {kUnknownObject};
  // A reference into the kept object, so the new harvest time set below is stored and not just
  // answered.
  Json& record = object->second;
  auto farm = farms_.find(static_cast<int32_t>(Int(record, "farmingDataId")));
  if (farm == farms_.end()) return {kNoCrop};
  const int64_t harvestMs = Int(record, "harvestTime");
  if (harvestMs <= nowMs) return {kAlreadyFullGrown};
  // The pass price for the share of the growth still to come, rounded up and at least 1, as the
  // client offers it.
  const int64_t growthMs = harvestMs - Int(record, "seedTime");
  const int64_t remainMs = harvestMs - nowMs;
  // With a pass price of 10, a growth of 60000 ms and 15000 ms left, (150000 + 59999) / 60000
  // gives 3, that is 2.5 rounded up. A crop without a positive growth time comes to 0, which the
  // next line lifts to 1.
  int64_t price = growthMs > 0 ? (farm->second.passPrice * remainMs + growthMs - 1) / growthMs : 0;
  price = std::max<int64_t>(1, price);
  const int32_t currency = farm->second.passPriceType;
  if (Owned(player, currency) < price) return {kNotEnoughMoney};
  PayIn(player, currency, price);
  // Only the end of growth moves; collecting the crop is still a separate Harvest.
  record["harvestTime"] = nowMs;
  return {200,
          {{"fieldSeq", Int(body, "fieldSeq")}, {"money", player.wallet}, {"userFieldObject", record}}};
}

// Ripens several crops at once, one ampoule for each entry. A single unknown object, empty plot or
// full-grown crop refuses the whole batch.
PlayerRecords::Outcome PlayerRecords::UseAmpoule(Player& player, const Json& body, int64_t nowMs) {
  // Judged whole before anything changes: a refused batch takes no ampoule.
  const Json* used = Member(body, "usedAmpouleFarmObjects");
  std::map<int32_t, int64_t> needed;
  if (used)
    for (const Json& one : *used) {
      auto object = player.objects.find(Int(one, "fieldObjectId"));
      if (object == player.objects.end()) return {kUnknownObject};
      if (!farms_.count(static_cast<int32_t>(Int(object->second, "farmingDataId")))) return {kNoCrop};
      if (Int(object->second, "harvestTime") <= nowMs) return {kAlreadyFullGrown};
      // Counted per ampoule item, so two entries that use the same item need two of it in the bag.
      needed[static_cast<int32_t>(Int(one, "usedAmpouleItemId"))] += 1;
    }
  for (const auto& [itemId, count] : needed)
    if (BagCount(player, itemId) < count) return {kNotEnoughItems};
  Json updated = Json::object(), stacks = Json::object();
  if (used)
    for (const Json& one : *used) {
      // The pass above has made sure that the object exists, so indexing adds no empty one here.
      Json& record = player.objects[Int(one, "fieldObjectId")];
      const int32_t itemId = static_cast<int32_t>(Int(one, "usedAmpouleItemId"));
      Json stack = AddToBag(player, itemId, -1);
      const std::string key = std::to_string(Int(stack, "id"));
      stacks[key] = std::move(stack);
      record["ampouleItemId"] = itemId;
      record["ampouleCount"] = Int(record, "ampouleCount") + 1;
      // The crop is ripe from this moment, whichever ampoule was used; its item and the number
      // used are noted in the record.
      record["harvestTime"] = nowMs;
      updated[std::to_string(Int(record, "id"))] = record;
    }
  return {200,
          {{"fieldSeq", Int(body, "fieldSeq")},
           {"stackItemInfo", ModifiedStacks(std::move(stacks))},
           {"updatedUserFieldObjects", std::move(updated)}}};
}

// Adds up all stacks of the item and gives 0 when there is none.
int64_t PlayerRecords::BagCount(const Player& player, int32_t itemId) {
  int64_t count = 0;
  for (const auto& [stackId, stack] : player.bag)
    if (Int(stack, "itemId") == itemId) count += Int(stack, "count");
  return count;
}

// A copy of the wallet, or none for a player who has not logged in yet, which a caller can tell
// from an empty wallet.
std::optional<Json> PlayerRecords::Wallet(const std::string& id) const {
  auto found = players_.find(id);
  if (found == players_.end()) return std::nullopt;
  return found->second.wallet;
}

// The level taken from the first login; none before it.
std::optional<int64_t> PlayerRecords::Level(const std::string& id) const {
  auto found = players_.find(id);
  if (found == players_.end()) return std::nullopt;
  return found->second.level;
}

// An unknown player counts as one who has none of the item.
int64_t PlayerRecords::BagCount(const std::string& id, int32_t itemId) const {
  auto found = players_.find(id);
  return found == players_.end() ? 0 : BagCount(found->second, itemId);
}

// None both for an unknown player and for an object that was never placed or has since been
// stored, sold or used up.
std::optional<Json> PlayerRecords::PlacedObject(const std::string& id, int64_t objectId) const {
  auto found = players_.find(id);
  if (found == players_.end()) return std::nullopt;
  auto object = found->second.objects.find(objectId);
  if (object == found->second.objects.end()) return std::nullopt;
  return object->second;
}

}  // namespace loopback

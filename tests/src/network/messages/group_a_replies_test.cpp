// Replies of group A of the catalogue as the server sends them: the "data" object of a reply maps
// strictly to its typed response (the platform tree, then the reply mapper) and is written back
// to the same JSON; request bodies carry their keys as they stand.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "network/json/qm_net_function.h"
#include "network/messages/account_messages.h"
#include "network/messages/field_messages.h"
#include "network/messages/home_records.h"
#include "network/messages/login_messages.h"
#include "network/messages/market_messages.h"
#include "network/messages/pet_messages.h"
#include "network/messages/quest_messages.h"
#include "network/messages/shared_records.h"
#include "network/messages/shop_messages.h"
#include "network/messages/social_records.h"
#include "ov_json_parse.h"
#include "platform/ov_json.h"

namespace {

using nlohmann::json;
using Quenmar::Network::QmNetFunction;

// The reply mapped as the request engine maps it: strictly, on the platform value tree.
template <class T>
std::shared_ptr<T> MapReply(const std::string& text) {
  // The tree keeps the kind of each number literal, so 1 and 1.5 stay an integer and a fraction.
  // The strict mapper depends on this, as the last test shows for a float member.
  OVValue tree = testing_support::ParseJson(text);
  if (tree.IsNull()) return nullptr;  // a failed parse, already reported
  return QmNetFunction::ToObjectByDic<T>(tree);
}

// Empty texts, arrays and objects do not count as defaults. A container that the server left out
// must therefore be written as null, not as {} or []. A number passes whether it is written as 0
// or 0.0.
bool IsDefault(const json& v) {
  return v.is_null() || (v.is_boolean() && !v.get<bool>()) || (v.is_number() && v == 0);
}

// Every key the server sent comes back with the same value (objects compared by key, arrays
// item by item); a key it left out comes back as its member's default (null, 0 or false).
void ExpectWrittenBack(const json& sent, const json& written, const std::string& path) {
  // Walks both trees together and extends the path at each step, so a failure names its place,
  // such as data.sales[0].itemPrice. An ASSERT leaves only the current call; the callers go on
  // with the remaining keys and items.
  if (sent.is_object()) {
    ASSERT_TRUE(written.is_object()) << path << ": " << written.dump();
    for (auto it = sent.begin(); it != sent.end(); ++it) {
      // The key must be known to exist before at() below, which throws on a missing key.
      ASSERT_TRUE(written.contains(it.key())) << path << "." << it.key();
      ExpectWrittenBack(it.value(), written.at(it.key()), path + "." + it.key());
    }
    // The opposite direction: a key that only the written side has is accepted if it holds a
    // default. Without this loop an invented value would go unnoticed.
    for (auto it = written.begin(); it != written.end(); ++it) {
      if (!sent.contains(it.key())) {
        EXPECT_TRUE(IsDefault(it.value())) << path << "." << it.key() << " = " << it.value();
      }
    }
  } else if (sent.is_array()) {
    ASSERT_TRUE(written.is_array()) << path << ": " << written.dump();
    // The sizes must agree before the loop, because written[i] is read for each index of sent.
    ASSERT_EQ(written.size(), sent.size()) << path;
    for (std::size_t i = 0; i < sent.size(); i++) {
      ExpectWrittenBack(sent[i], written[i], path + "[" + std::to_string(i) + "]");
    }
  } else {
    // Numbers compare by value, whatever their kind. The fractions used in these replies, such as
    // 0.25 and 0.375, are exact in a 32-bit float, so passing through a float member does not
    // change them.
    EXPECT_EQ(written, sent) << path;
  }
}

template <class T>
void ExpectSameJson(const std::string& reply, const T& response) {
  // Writes the typed object back to text and compares parsed trees, so neither spacing nor the
  // order of keys matters.
  auto text = QmNetFunction::ToJson(response);
  ASSERT_TRUE(text);
  ExpectWrittenBack(json::parse(reply), json::parse(*text), "data");
}

// The body the platform session sends, as JSON.
template <class T>
json Body(const T& request) {
  // Goes through the platform's value tree and its writer, then parses the text again so that
  // tests can look up single keys. If writing fails, the result is a JSON null, on which at()
  // throws, so the test fails instead of going on.
  auto text = OVJson::Write(OVValue(QmNetFunction::MakeChildObjectDic(request)));
  EXPECT_TRUE(text);
  return text ? json::parse(*text) : json();
}

// Maps a whole login reply, checks one value for each difficult shape (numeric and text map keys,
// nested lists, inherited fields, null against empty), and then compares the complete tree.
TEST(GroupAReplies, LoginCarriesTheWholePlayer) {
  // Several values exceed the signed 32-bit limit of 2147483647, among them the gold of 3000000000
  // and ids such as 8800000001, so a member declared too narrow fails the mapping. Many records
  // also leave out members on purpose; those must come back as defaults.
  const std::string reply = R"({
    "gmAdminCode": {"AMPLE_SLOT_LIMIT_COUNT": 30, "COUPON_BTN_STATUS": true,
                    "CRAFTING_PRICE_ANIMTIME_ADDRATE": 0.25, "USER_GOLD_MAX": 99999999999,
                    "NEW_RETURN_USER_EVAL_START_TIME": 1766000000000, "LUCKYBOX_AD_LIMIT_COUNT": 5},
    "userPopupPromotions": [],
    "periodicQuests": [{"id": 7, "startTime": 1766000000000, "endTime": 1766600000000}],
    "periodicAchievements": null,
    "luckyBoxes": [{"id": 3, "sortIndex": 1, "saleRate": 20, "iconTag": 2, "show": true,
                    "useDate": false, "startTime": 0, "endTime": 0}],
    "currentHotTime": {"startTime": 1766000000000, "endTime": 1766003600000,
                       "coolTimeBuffRate": 0.5, "rewardGoldBuffRate": 1.25,
                       "rewardExpBuffRate": 1.5, "rewardNpcGfBuffRate": 0.75,
                       "requestCountBuffRate": 2.5},
    "dailyReset": true, "intervalNextDailyReset": 43200000,
    "userInfo": {
      "profile": {"profile1Url": "https://img/1.png", "characterId": 2, "gender": 1,
                  "birthday": 946684800000, "showBirthday": true, "tolloUser": false,
                  "playerId": "p-100", "nickname": "Mira", "level": 12, "todayWord": "hi",
                  "lastLoginTime": 1766000000000, "presentAllowType": 1},
      "gameData": {"playerId": "p-100", "level": 12, "exp": 5400, "gold": 3000000000,
                   "heart": 40, "guildId": null},
      "decoInfo": {"usedDecoPoint": 10, "fieldComplexity": 0.375, "maxDecoPoint": 500},
      "currentSlotCountOfStackItemInventory": 120,
      "stackItemInventory": {"1001": {"grade": 1, "count": 25, "id": 0, "itemId": 1001},
                             "2002": {"grade": 0, "count": 1, "id": 0, "itemId": 2002}},
      "dressroomItems": {"8800000001": {"skinColorIdA": 3, "skinColorIdB": 4, "isEquip": true,
                                        "avatarId": 1, "equipType": 2, "slot": 0,
                                        "id": 8800000001, "itemId": 50010}},
      "quests": {"300": {"questId": 300, "state": 1, "readState": 0,
                         "userQuestSteps": [{"questId": 300, "stepId": 1, "stepType": 4,
                                             "state": 0, "val": 2, "modTime": 1766000000000}],
                         "userQuestRewardExtras": null}},
      "todayEatenFoods": {"p-7": [{"userFieldObjectId": 9100000001, "orderNo": 2,
                                   "ownerId": "p-7", "eaterId": "p-100",
                                   "regTime": 1766000000000}]},
      "equippedPetUid": 5000000001,
      "userPetInfo": {"5000000001": {"petUid": 5000000001, "petId": 11, "petName": "Bo",
                                     "exploreTermSec": 3600, "isEquip": true}},
      "guildMember": {"profile": {"playerId": "p-100", "nickname": "Mira"},
                      "playerId": "p-100", "state": 2, "position": 1, "isTodayAttend": true,
                      "lastVisitTime": 1766000000000},
      "userTolloIds": {"playerId": "p-100", "userId": 4000000000, "serviceUserId": 17,
                       "uuid": "u-1", "regTime": 1}
    },
    "userFieldData": {
      "playerId": "p-100",
      "fields": [{"fieldSeq": 1, "fieldId": 10, "fieldName": "home", "decoPoint": 3,
                  "level": 2, "filledTileCount": 40, "originDecoPoint": 3}],
      "zones": [{"zoneSeq": 4, "fieldSeq": 1, "zoneId": 100, "zoneGroupId": 1,
                 "wallSkinItemId": 700, "floorSkinItemId": 701}],
      "dovrelFieldObjects": [{"id": 9100000001, "parentId": 0, "zoneSeq": 4, "itemId": 3001,
                              "state": 0, "isFlip": true, "posX": -3, "posY": 7,
                              "remainedCount": 5, "isSetPassword": true, "passwordColor": 2,
                              "password": [1, 4, 2], "seedTime": 1766000000000,
                              "farmingDataId": 12, "gachaRareItemIdList": [5, 6]}],
      "userFarmSlotDataMap": {"9100000002": {"userFieldObjectId": 9100000002, "farmSlotId": 1,
                                             "farmSlotIndex": 0, "slotSize": 3}},
      "reservedFarmDataList": {"9100000002": [{"userFieldObjectId": 9100000002,
                                               "farmingDataId": 13, "regTime": 1766000000500}]}
    },
    "userDailyMissionInfo": {"userDailyMission": {"missionTime": 1766000000000, "openLevel": 5,
                                                  "state": 1},
                             "userDailyMissionSteps": {"1": {"missionTime": 1766000000000,
                                                             "boardId": 1, "missionId": 9,
                                                             "val": 3}}},
    "dataVersion": "2.14.0",
    "gmHabSeasonRecord": null, "gmVoySeasonRecord": null,
    "existRequestJoin": false, "isTestData": false
  })";
  auto res = MapReply<Login2Res>(reply);
  // The mapper returns null if any member does not convert, so this check has to come before the
  // members are read.
  ASSERT_NE(res, nullptr);
  ASSERT_NE(res->gmAdminCode, nullptr);
  EXPECT_EQ(res->gmAdminCode->USER_GOLD_MAX, 99999999999LL);
  EXPECT_EQ(res->gmAdminCode->COUPON_BTN_STATUS, true);
  // The member is optional; if it had no value, the 0 used in its place would miss the expected
  // 0.25.
  EXPECT_FLOAT_EQ(res->gmAdminCode->CRAFTING_PRICE_ANIMTIME_ADDRATE.value_or(0), 0.25f);
  EXPECT_TRUE(res->userPopupPromotions && res->userPopupPromotions->empty());  // empty, not null
  // The null counterpart of the line above: a list sent as null stays without a value.
  EXPECT_FALSE(res->periodicAchievements);
  EXPECT_FLOAT_EQ(res->currentHotTime->requestCountBuffRate, 2.5f);
  const UserInfo& info = *res->userInfo;
  EXPECT_EQ(info.profile->nickname, "Mira");  // a base field of the derived profile
  EXPECT_EQ(info.gameData->gold, 3000000000LL);
  // JSON keys are text, so "1001" has to be converted to the integer key 1001 before this lookup
  // can find it.
  EXPECT_EQ(info.stackItemInventory->find(1001)->second->count, 25);
  // The same conversion with a key that needs 64 bits.
  EXPECT_EQ(info.dressroomItems->find(8800000001LL)->second->skinColorIdB, 4);
  EXPECT_EQ(info.quests->find(300)->second->userQuestSteps->at(0)->stepType, 4);
  // Here the key stays text, and the value is a list of records rather than a single record.
  EXPECT_EQ(info.todayEatenFoods->find("p-7")->second->at(0)->orderNo, 2);
  EXPECT_EQ(info.userPetInfo->find(5000000001LL)->second->petName, "Bo");
  EXPECT_EQ(info.userTolloIds->userId, 4000000000LL);
  const UserFieldData& field = *res->userFieldData;
  const UserFieldObject& placed = *field.dovrelFieldObjects->at(0);
  EXPECT_EQ(placed.posX, -3);
  // The member is optional, and comparing it with a plain vector also fails when it has no value,
  // so no separate check is needed.
  EXPECT_EQ(placed.password, (std::vector<int32_t>{1, 4, 2}));
  EXPECT_EQ(placed.farmingDataId, 12);  // from the farming base
  // Three levels deep: a map with 64-bit keys, then a list, then the record. The time ends in 500,
  // so a loss of the milliseconds would show.
  EXPECT_EQ(field.reservedFarmDataList->find(9100000002LL)->second->at(0)->regTime,
            1766000000500LL);
  EXPECT_EQ(res->userDailyMissionInfo->userDailyMissionSteps->find(1)->second->missionId, 9);
  EXPECT_EQ(res->dataVersion, "2.14.0");
  // The checks above sample single values; this one covers each key of the reply, including those
  // that are not named above.
  ExpectSameJson(reply, *res);
}

TEST(GroupAReplies, AccountEtcDataAndTutorialRewards) {
  // The val is JSON inside a text. It must stay a text with its quotes and not be unfolded into an
  // object.
  const std::string etc = R"({"userEtcDataMap": {
      "tutorial": [{"seq": 10, "playerId": "p-1", "key1": "tutorial", "key2": "step",
                    "val": "{\"done\":[1,2]}"}],
      "option": []}})";
  auto map = MapReply<GetEtcDataMapRes>(etc);
  ASSERT_NE(map, nullptr);
  // The "option" entry counts although its list is empty; an empty list does not remove its key.
  ASSERT_EQ(map->userEtcDataMap->size(), 2u);
  // In a map sorted by key "option" would come first, so finding "tutorial" here shows that the
  // order of arrival is kept.
  EXPECT_EQ(map->userEtcDataMap->begin()->first, "tutorial");  // the server's order
  EXPECT_EQ(map->userEtcDataMap->find("tutorial")->second->at(0)->val, R"({"done":[1,2]})");
  ExpectSameJson(etc, *map);

  // Both changes share one shape: added and updated are maps from id to record, while removed is a
  // plain list of ids. The ids of stack items fit 32 bits and those of dressroom items need 64, so
  // the template is tested with both key types.
  const std::string reward = R"({"tutorialId": 3, "lastTutorialStep": 9,
      "money": {"gold": 120, "heart": 2, "cashFree": 5, "cashPay": 0, "mPoint": 0, "dBadge": 1},
      "modifiedStackItems": {"added": {"1001": {"grade": 0, "count": 3, "id": 0,
                                                "itemId": 1001}},
                             "updated": null, "removed": [2002, 2003]},
      "modifiedDressroomItems": {"added": null,
                                 "updated": {"8800000009": {"skinColorIdA": 1, "skinColorIdB": 2,
                                                            "isEquip": false, "avatarId": 0,
                                                            "equipType": 1, "slot": 3,
                                                            "id": 8800000009, "itemId": 51}},
                                 "removed": [8800000001]}})";
  auto res = MapReply<RewardTutorialRes>(reward);
  ASSERT_NE(res, nullptr);
  EXPECT_EQ(res->modifiedStackItems->added->find(1001)->second->count, 3);
  // A part sent as null stays null, which a reader must allow for before looking into it.
  EXPECT_FALSE(res->modifiedStackItems->updated);
  EXPECT_EQ(res->modifiedStackItems->removed, (std::vector<int32_t>{2002, 2003}));
  EXPECT_EQ(res->modifiedDressroomItems->removed, (std::vector<int64_t>{8800000001LL}));
  EXPECT_EQ(res->modifiedDressroomItems->updated->find(8800000009LL)->second->slot, 3);
  ExpectSameJson(reward, *res);
}

TEST(GroupAReplies, AccountBodiesKeepTheirOwnSpellings) {
  // The request spells its key showBirthDay, while the profile in the login reply uses
  // showBirthday. Bringing the two into line would change what is sent.
  SetProfileReq profile;
  profile.nickname = "Mira";
  profile.showBirthDay = true;
  const json body = Body(profile);
  EXPECT_TRUE(body.contains("showBirthDay"));
  EXPECT_FALSE(body.contains("showBirthday"));
  // A member of the base request is in the body although nothing set it here.
  EXPECT_TRUE(body.contains("requestTime"));
  // An unset text is sent as null; its key is not left out.
  EXPECT_TRUE(body.at("todayWords").is_null());

  SetEtcDataReq etc;
  etc.key1 = "option";
  // The map is optional and has no value at first, so it must be created before entries are added.
  etc.key2Values.emplace();
  (*etc.key2Values)["sound"] = "on";
  (*etc.key2Values)["music"] = std::nullopt;
  // An entry without a value is kept and sent as null, so the server still sees the key "music".
  // The comparison does not depend on the order of the two keys.
  EXPECT_EQ(Body(etc).at("key2Values"), json::parse(R"({"sound": "on", "music": null})"));

  // The one request without an endpoint.
  EXPECT_EQ(RewardTutorialReq().Url(), "");
}

TEST(GroupAReplies, ShopBenefitWithMoneyChangesByPriceType) {
  // The map of money changes is keyed by the number of the price type, written as text: "0" for
  // GOLD and "9" for DBADGE. The first entry carries a full reason and the second a null one.
  const std::string reply = R"({
    "attachedBenefit": {"messageId": "m-1", "itemId": 1001, "itemAmount": 2, "state": 1,
      "addingUserItemResult": {"itemId": 1001, "itemCnt": 2, "ids": [9100000005, 9100000006],
        "resourceResult": {
          "changingMoneyInfoMap": {"0": {"priceType": 0, "delta": -500, "targetNpcId": 0,
                                         "reason": {"code": 28, "reasonId": "shop-3",
                                                    "description": null, "attr1": "a",
                                                    "attr2": null, "classification": "buy",
                                                    "costCurrency": "GOLD", "cost": 500}},
                                   "9": {"priceType": 9, "delta": 3, "targetNpcId": 4,
                                         "reason": null}},
          "deltaExp": 20, "deltaNpcGF": 1, "npcId": 4}}},
    "userMoney": {"gold": 700, "heart": 1, "cashFree": 0, "cashPay": 0, "mPoint": 0,
                  "dBadge": 3},
    "userExp": 120, "userLevel": 3,
    "additionalUserStackItem": {"1001": {"grade": 0, "count": 9, "id": 0, "itemId": 1001}},
    "additionalUserDressroomItem": {}})";
  auto res = MapReply<GetAttachedBenefitRes>(reply);
  ASSERT_NE(res, nullptr);
  // The state 1 is read as this member; its spelling is the declared one and must be used as it
  // stands.
  EXPECT_EQ(res->attachedBenefit->state, AttachedBenefit::State::notEnoughSace);
  const ResourceResult& money = *res->attachedBenefit->addingUserItemResult->resourceResult;
  using Quenmar::GameData::Ref_PriceType;
  // Both keys must have converted to the enum; the lookups below then go by member and not by
  // number.
  ASSERT_EQ(money.changingMoneyInfoMap->size(), 2u);
  const ChangingMoneyInfo& gold = *money.changingMoneyInfoMap->find(Ref_PriceType::GOLD)->second;
  EXPECT_EQ(gold.delta, -500);
  // The plain number 28 in the reply becomes a member of the nested enum Reason::Code.
  EXPECT_EQ(gold.reason->code, Reason::Code::buyItemNormalShop);
  // A nested record sent as null becomes a null pointer, so code that reads a reason has to check
  // it first.
  EXPECT_EQ(money.changingMoneyInfoMap->find(Ref_PriceType::DBADGE)->second->reason, nullptr);
  // An empty object maps to an existing map without entries, in contrast to the null reason above.
  EXPECT_TRUE(res->additionalUserDressroomItem && res->additionalUserDressroomItem->empty());
  ExpectSameJson(reply, *res);
}

TEST(GroupAReplies, MarketSalesWithTheirSellers) {
  // A sale names its seller only by id; the profile is found under the same id in
  // salesProfileInfo, here "p-1".
  const std::string reply = R"({"userMarketId": 2,
    "sales": [{"saleId": "s-1", "sellerId": "p-1", "state": 0, "itemId": 1001,
               "itemPrice": 4000000000, "itemCount": 3, "buyerId": null, "dressroomItemId": 0,
               "skinColorIdA": 0, "skinColorIdB": 0}],
    "salesProfileInfo": {"p-1": {"playerId": "p-1", "nickname": "Ann", "level": 30,
                                 "todayWord": null, "lastLoginTime": 1766000000000,
                                 "profileUrl": "https://img/a.png", "presentAllowType": 0}}})";
  auto res = MapReply<GetMySalesRes>(reply);
  ASSERT_NE(res, nullptr);
  // The price is above the 32-bit range, so it has to be held in 64 bits all the way.
  EXPECT_EQ(res->sales->at(0)->itemPrice, 4000000000LL);
  // A null buyerId leaves the text without a value instead of making it empty.
  EXPECT_FALSE(res->sales->at(0)->buyerId);
  EXPECT_EQ(res->salesProfileInfo->find("p-1")->second->level, 30);
  ExpectSameJson(reply, *res);
}

TEST(GroupAReplies, QuestRewardsWithTheZoneTheyOpened) {
  // The reward carries a record derived from the zone record: its own fieldObjects stands beside
  // the zone's fields in one flat JSON object. Two other parts of the reward are null.
  const std::string reply = R"({"finishedQuestId": 300, "userExp": 800, "userLevel": 5,
    "givenRewards": [{"reward": {"rewardType": 2, "statusValue": 0, "itemId": 0, "itemCnt": 0,
                                 "gfNpcId": 0, "gfValue": 0, "zoneSeq": 6, "zoneId": 101,
                                 "itemIdForMale": 0, "genderCheck": false, "buffedValue": 0},
                      "addingUserItemResult": null,
                      "userZoneEx": {"fieldObjects": [], "zoneSeq": 6, "fieldSeq": 1,
                                     "zoneId": 101, "zoneGroupId": 2, "wallSkinItemId": 0,
                                     "floorSkinItemId": 0},
                      "addedUserPetInfo": null}],
    "deletedDressroomItems": [8800000002],
    "subratedUserStackItems": {"1001": 2, "1002": 1},
    "finishedQuestIdByQuestGroupId": [300], "questGroupId": 30})";
  auto res = MapReply<FinishQuestRes>(reply);
  ASSERT_NE(res, nullptr);
  const GivenReward& given = *res->givenRewards->at(0);
  EXPECT_EQ(given.userZoneEx->zoneId, 101);  // a base field of the zone with objects
  EXPECT_TRUE(given.userZoneEx->fieldObjects && given.userZoneEx->fieldObjects->empty());
  // The values of this map are plain numbers, not records. The key is spelled "subrated" on the
  // wire, and the member has to match it.
  EXPECT_EQ(res->subratedUserStackItems->find(1002)->second, 1);
  ExpectSameJson(reply, *res);

  // The request sends its kind as the member's number and its quests as an array.
  DoQuestReq doQuest;
  // An enum member goes out as its number, here 1, and not as its name.
  doQuest.type = DoQuestReq::Type::showCutscene;
  EXPECT_EQ(Body(doQuest).at("type"), 1);
  CompleteQuestRewardextraReq extra;
  // Even a single quest is sent as a list.
  extra.questId = std::vector<int32_t>{300};
  EXPECT_EQ(Body(extra).at("questId"), json::parse("[300]"));
}

TEST(GroupAReplies, FieldEditWithObjectsAndSkins) {
  // The added object names only six members. The others, such as state and seedTime, are missing
  // from the reply and have to come back as defaults. An empty updated map and a null one both
  // occur, so the two cannot be confused without a failure.
  const std::string reply = R"({"fieldSeq": 1,
    "userField": {"fieldSeq": 1, "fieldId": 10, "fieldName": "home", "decoPoint": 9},
    "money": {"gold": 10, "heart": 0, "cashFree": 0, "cashPay": 0, "mPoint": 0, "dBadge": 0},
    "decoInfo": {"usedDecoPoint": 9, "totalTileCount": 400, "filledTileCount": 41,
                 "decoBonusRate": 5, "maxDecoPoint": 500, "fieldComplexity": 0.125,
                 "currentDecoPoint": 9},
    "stackItemInventory": {"added": null, "updated": {"3001": {"grade": 0, "count": 1, "id": 0,
                                                               "itemId": 3001}},
                           "removed": null},
    "fieldObjects": {"added": {"9100000010": {"id": 9100000010, "zoneSeq": 4, "itemId": 3001,
                                              "posX": 2, "posY": 3, "password": null}},
                     "updated": {}, "removed": [9100000003]},
    "changeSkin": [{"zoneSeq": 4, "type": 1, "skinItemId": 701},
                   {"zoneSeq": 4, "type": 0, "skinItemId": 702}]})";
  auto res = MapReply<FieldEditRes>(reply);
  ASSERT_NE(res, nullptr);
  EXPECT_FLOAT_EQ(res->decoInfo->fieldComplexity, 0.125f);
  const UserFieldObject& added = *res->fieldObjects->added->find(9100000010LL)->second;
  EXPECT_EQ(added.posY, 3);
  // A null password gives no value, unlike a list without numbers.
  EXPECT_FALSE(added.password);
  // Removed objects come as bare ids, so their records must be looked up elsewhere if they are
  // still needed.
  EXPECT_EQ(res->fieldObjects->removed, (std::vector<int64_t>{9100000003LL}));
  // The first change has type 1, which reads as FLOORSKIN; the second entry of the list uses 0.
  EXPECT_EQ(res->changeSkin->at(0)->type, Quenmar::GameData::Type_ItemPlaceSkinType::FLOORSKIN);
  ExpectSameJson(reply, *res);
}

TEST(GroupAReplies, PetExplorationAndAvatarChanges) {
  // Here added is filled and updated is null, the reverse of the field edit above, so each part of
  // the change record is met both with and without content.
  const std::string reply = R"({
    "changedUserPetInfo": {"petUid": 5000000001, "petId": 11, "petExp": 40, "evolutionStep": 1,
                           "petGFPoint": 70, "buffId": 0, "petName": "Bo",
                           "exploreStartTime": 0, "exploreTermSec": 0, "isTakePartHE": false},
    "stackItemInventory": {"added": {"4001": {"grade": 0, "count": 2, "id": 0, "itemId": 4001}},
                           "updated": null, "removed": null},
    "rewardItemInfo": {"4001": 2}})";
  auto res = MapReply<ConfirmExplorePetRes>(reply);
  ASSERT_NE(res, nullptr);
  EXPECT_EQ(res->changedUserPetInfo->petGFPoint, 70);
  // A count per item id: the text key "4001" becomes a number, and its value is a plain number as
  // well.
  EXPECT_EQ(res->rewardItemInfo->find(4001)->second, 2);
  ExpectSameJson(reply, *res);

  // Uses the same added, updated and removed shape for avatars, keyed by small ids. Avatar 2 is
  // updated and avatar 1 removed in a single reply.
  const std::string avatars = R"({"modifiedUserAvatarInfo": {
      "added": null,
      "updated": {"2": {"avatarId": 2, "avatarName": "second", "characterId": 1,
                        "eyeColorId": 3, "hairSkinId": 4, "hairColorId": 5, "clothSkinId": 6,
                        "bodyColorId": 7, "faceSkinId": 8, "isUse": true}},
      "removed": [1]}})";
  auto change = MapReply<CharChangeRes>(avatars);
  ASSERT_NE(change, nullptr);
  EXPECT_TRUE(change->modifiedUserAvatarInfo->updated->find(2)->second->isUse);
  ExpectSameJson(avatars, *change);
}

// Enum members with their numbers, and names where a string field carries them.
TEST(GroupAReplies, EnumsKeepTheirNamesAndNumbers) {
  struct Case {
    // A reference, since the type information is shared and looked up once per row, not copied.
    const rt::EnumInfo& info;
    const char* name;
    int64_t value;
  };
  const Case cases[] = {
      {rt::EnumInfoOf<Reason::Code>(), "changeCharPart", 0},
      {rt::EnumInfoOf<Reason::Code>(), "InviteNpcFood", 67},
      {rt::EnumInfoOf<Reason::Code>(), "junitTest", 103},
      {rt::EnumInfoOf<PlayerNotice::NoticeType>(), "GUILD_NEW_REQUEST_JOIN", 11},
      {rt::EnumInfoOf<GuildMember::UserGuildState>(), "kickout", 4},
      {rt::EnumInfoOf<OrvikSocialContents::Key>(), "visitTime", 3},
      {rt::EnumInfoOf<UserGreeting::GreetingType>(), "EAT", 2},
      {rt::EnumInfoOf<GuestBook::State>(), "BLOCKED", 2},
      {rt::EnumInfoOf<ReadingHistory::PreferenceType>(), "DISCARD", 3},
      {rt::EnumInfoOf<AttachedBenefit::State>(), "notEnoughSace", 1},
      {rt::EnumInfoOf<Quenmar::GameData::Ref_PriceType>(), "REALCASH", 98},
      {rt::EnumInfoOf<Quenmar::GameData::Ref_PriceType>(), "DEFAULT", 99},
  };
  // Each row is checked in both directions. A wrong number breaks the first check, and two names
  // sharing one number could break the second.
  for (const Case& c : cases) {
    EXPECT_EQ(c.info.ValueOf(c.name), c.value) << c.name;
    // Compares the characters; the two pointers need not be equal.
    EXPECT_STREQ(c.info.NameOf(c.value), c.name);
  }
  // Codes from 0 to 103 make 104 members, so a code that is dropped or added by mistake changes
  // the count even if the rows above still pass.
  EXPECT_EQ(rt::EnumInfoOf<Reason::Code>().Count(), 104u);

  GetTodayInGamePromotionsReq today;
  // This request holds texts rather than enum members, so the name is looked up from the number 8
  // and sent as a text. The enum in DoQuestReq, by contrast, goes out as a number.
  today.types = std::vector<proto::String>{
      std::string(rt::EnumInfoOf<PromotionMaster::PromotionType>().NameOf(8))};
  EXPECT_EQ(Body(today).at("types"), json::parse(R"(["monthlyExtra"])"));
}

// Social records reach this part through the profile reply; an enum the server sends by its
// name reads as that member and is written back as its number.
TEST(GroupAReplies, ProfilesAndRelationsByName) {
  // The profile leaves out the URLs between the first and the fifth, so a fifth URL that landed in
  // a neighbouring member would be noticed.
  const std::string reply = R"({"profile": {"profile1Url": null, "profile5Url": "https://i/5",
      "starTree": 2, "equippedPetId": 11, "equippedPetEvolutionStep": 1,
      "playerId": "p-2", "nickname": "Ann", "level": 30},
    "equipedDressroomItems": [{"skinColorIdA": 0, "skinColorIdB": 0, "isEquip": true,
                               "avatarId": 1, "equipType": 3, "slot": 1, "id": 8800000004,
                               "itemId": 52}]})";
  auto res = MapReply<GetProfileRes>(reply);
  ASSERT_NE(res, nullptr);
  EXPECT_EQ(res->profile->profile5Url, "https://i/5");
  // The key "equipedDressroomItems" has a single p on the wire, and the member name follows it.
  EXPECT_EQ(res->equipedDressroomItems->at(0)->itemId, 52);
  ExpectSameJson(reply, *res);

  const std::string friendText = R"({"npc": false,
    "briefProfile": {"playerId": "p-3", "nickname": "Kai"},
    "socialInfo": {"playerId": "p-3", "relationType": "FRIEND",
                   "contents": {"favorite": true, "todayHeartCount": 2, "heartTime": 5,
                                "visitTime": 6},
                   "regTime": 1766000000000,
                   "counts": {"followCount": 1, "followedCount": 2, "friendCount": 3,
                              "blockedCount": 0, "blockCount": 0}}})";
  // The mapper is not limited to whole responses; a record such as this one can be mapped on its
  // own.
  auto friendInfo = MapReply<FriendInfo>(friendText);
  ASSERT_NE(friendInfo, nullptr);
  // The text "FRIEND" is looked up among the names of the enum.
  EXPECT_EQ(friendInfo->socialInfo->relationType, OrvikSocialEntity::RelationType::FRIEND);
  EXPECT_TRUE(friendInfo->socialInfo->contents->favorite);
  auto written = QmNetFunction::ToJson(*friendInfo);
  ASSERT_TRUE(written);
  // ExpectSameJson cannot be used here: the server sent the text "FRIEND", but the number 2 is
  // written back, so the two trees differ at this key by design.
  EXPECT_EQ(json::parse(*written).at("socialInfo").at("relationType"), 2);
}

// One member that does not convert fails the whole reply, as the strict mapping does; a key
// the class lacks is skipped.
TEST(GroupAReplies, ABadMemberFailsTheWholeReply) {
  // One row per way a reply can go right or wrong. The mapping is held as a plain function
  // pointer, so rows with different response types fit one table.
  struct Case {
    const char* what;
    bool (*maps)(const std::string&);
    const char* reply;
    bool mapped;
  };
  // These lambdas capture nothing, which is what allows them to convert to the function pointer in
  // Case.
  auto sales = [](const std::string& r) { return MapReply<GetMySalesRes>(r) != nullptr; };
  auto pet = [](const std::string& r) { return MapReply<ConfirmExplorePetRes>(r) != nullptr; };
  auto edit = [](const std::string& r) { return MapReply<FieldEditRes>(r) != nullptr; };
  // The rows leave out most members, and the first one still maps, so a missing key is no failure.
  // 4000000000 is above 2147483647 and does not fit the 32-bit userMarketId. The nickname given a
  // number sits inside a map of records and still fails the reply at the top. The key "x1" cannot
  // become an integer. For the float member the literal 1 is refused and 1.5 is accepted, because
  // the kind of literal decides and not its value.
  const Case cases[] = {
      {"well formed", sales, R"({"userMarketId": 1, "sales": []})", true},
      {"an unknown key", sales, R"({"userMarketId": 1, "newKey": {"a": 1}})", true},
      {"an int above 32 bits", sales, R"({"userMarketId": 4000000000})", false},
      {"a nested text given a number", sales, R"({"salesProfileInfo": {"p-1": {"nickname": 5}}})",
       false},
      {"a map key that is no number", pet, R"({"rewardItemInfo": {"x1": 2}})", false},
      {"a float given an integer literal", edit, R"({"decoInfo": {"fieldComplexity": 1}})", false},
      {"a float given a fraction", edit, R"({"decoInfo": {"fieldComplexity": 1.5}})", true},
  };
  // The loop uses EXPECT, so a failing row is reported by its description and the rest still run.
  for (const Case& c : cases) EXPECT_EQ(c.maps(c.reply), c.mapped) << c.what;
}

}  // namespace

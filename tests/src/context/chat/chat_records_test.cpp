// The channel payloads as other clients read them: field order, the date and vector forms, the
// walking order of route keys, and when two looks count as changed.

#include <gtest/gtest.h>

#include "context/chat/qm_chat_records.h"
#include "network/json/qm_net_function.h"
#include "network/messages/chat_messages.h"

using Quenmar::Network::QmNetFunction;

namespace {

// Each worn item is copied into its own object, so two looks built from the same equips share no
// pointers and can match only by value. The slots are inserted in the order given, which the order
// test relies on.
std::shared_ptr<GameFeed_Avatar> Look(int32_t ci, std::vector<std::pair<int32_t, GameFeed_Equip>> worn = {}) {
  auto avatar = std::make_shared<GameFeed_Avatar>();
  avatar->CI = ci;
  for (auto& [slot, equip] : worn) (*avatar->Equips)[slot] = std::make_shared<GameFeed_Equip>(equip);
  return avatar;
}

}  // namespace

TEST(ChatRecordsTest, PlayerDataIsWrittenInItsFieldOrderAndTheGuildTwinReadsAJoinPayload) {
  Square_PlayerData data;
  data.avatar = Look(200);
  data.level = 14;
  data.title = "Gardener";
  data.ProfileUrl = "p/1.png";
  data.PerfumeItems = std::vector<int32_t>{7};
  std::string json = *QmNetFunction::ToJson(data);
  // A name that is not found gives npos, the largest size_t. In the chain below a missing earlier
  // name fails by itself, but a missing petInfo would pass as the last one, so it is asserted
  // first.
  size_t avatar = json.find("\"avatar\""), level = json.find("\"level\""), title = json.find("\"title\""),
         url = json.find("\"ProfileUrl\""), perfume = json.find("\"PerfumeItems\""), pet = json.find("\"petInfo\"");
  ASSERT_NE(pet, std::string::npos) << json;
  EXPECT_TRUE(avatar < level && level < title && title < url && url < perfume && perfume < pet) << json;
  // The pet was never set, yet it is written as a whole object with zero values, not as null or
  // left out.
  EXPECT_NE(json.find(R"("petInfo":{"isEquip":false,"PetId":0,"EvolutionLv":0})"), std::string::npos) << json;

  // A join sends the plaza's record: the guild square reads it with GuildMaster 0.
  std::optional<Guild_PlayerData> guild = QmNetFunction::ToObject<Guild_PlayerData>(json);
  ASSERT_TRUE(guild);
  EXPECT_EQ(guild->GuildMaster, 0);
  EXPECT_EQ(guild->level, 14);
  ASSERT_TRUE(guild->avatar);
  EXPECT_EQ(guild->avatar->CI, 200);

  Guild_PlayerData master = *guild;
  master.GuildMaster = 1;
  std::string masterJson = *QmNetFunction::ToJson(master);
  // The guild record's extra field sits between two shared ones, so it cannot simply be appended
  // after the plaza's fields.
  EXPECT_LT(masterJson.find("\"ProfileUrl\""), masterJson.find("\"GuildMaster\""));
  EXPECT_LT(masterJson.find("\"GuildMaster\""), masterJson.find("\"PerfumeItems\""));
}

TEST(ChatRecordsTest, AMovePathKeepsItsWalkingOrderAndWritesTheDateAndTargetInTheirForms) {
  MovePathData path;
  // The keys are deliberately unsorted: a container ordered by key would write 12, 45, 300 and
  // change the route. Each run holds its key plus one, so 45 gives [46].
  for (int32_t key : {45, 12, 300}) (*path.MovePaths)[key] = std::vector<int32_t>{key + 1};
  (*path.MovePaths)[300] = std::nullopt;  // the last way-point has no run
  // The 123 milliseconds at the end would be lost if the date were written in whole seconds.
  path.StartDateTime = rt::DateTime::FromUnixTimeMilliseconds(1700000000123);
  // Both values are exact in binary floating point, so their JSON text can be compared literally.
  path.targetPostion->x = 1.5f;
  path.targetPostion->y = -2.25f;
  std::string json = *QmNetFunction::ToJson(path);
  EXPECT_NE(json.find(R"("StartDateTime":"1700000000123")"), std::string::npos) << json;
  EXPECT_NE(json.find(R"("targetPostion":{"x":1.5,"y":-2.25})"), std::string::npos) << json;
  EXPECT_NE(json.find(R"("MovePaths":{"45":[46],"12":[13],"300":null})"), std::string::npos) << json;

  std::shared_ptr<MovePathData> read = ParseMovePathData(json);
  ASSERT_TRUE(read && read->MovePaths);
  std::vector<int32_t> keys;
  for (const auto& [key, run] : *read->MovePaths) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<int32_t>{45, 12, 300}));
  EXPECT_EQ(read->StartDateTime.ToUnixTimeMilliseconds(), 1700000000123);
  EXPECT_FLOAT_EQ(read->targetPostion->y, -2.25f);
  // The pet's paths were never filled in, and they come back present and empty, not absent.
  EXPECT_TRUE(read->MovePetPaths && read->MovePetPaths->empty());
  // Empty and malformed text both give null instead of throwing, so callers have to check the
  // result.
  EXPECT_EQ(ParseMovePathData(""), nullptr);
  EXPECT_EQ(ParseMovePathData("{not json"), nullptr);
}

TEST(ChatRecordsTest, ALookChangesOnAnyPartOrWornSlotButNotOnTheOrderOfItsSlots) {
  const GameFeed_Equip hat{/*ID*/ 10, 1, 2};
  const GameFeed_Equip shoe{/*ID*/ 20, 3, 4};
  // The cases below differ from this look in one respect each. Slots {0, 3} against {0, 2} have
  // equal counts, so comparing sizes is not enough, and the last case changes only an equip's
  // third value, from 4 to 5.
  auto base = Look(200, {{0, hat}, {2, shoe}});
  struct Case {
    const char* name;
    std::shared_ptr<GameFeed_Avatar> other;
    bool changed;
  } cases[] = {
      {"same slots in another order", Look(200, {{2, shoe}, {0, hat}}), false},
      {"another body", Look(201, {{0, hat}, {2, shoe}}), true},
      {"one slot fewer", Look(200, {{0, hat}}), true},
      {"same count, another slot worn", Look(200, {{0, hat}, {3, shoe}}), true},
      {"another colour", Look(200, {{0, hat}, {2, GameFeed_Equip{20, 3, 5}}}), true},
  };
  for (const Case& c : cases) EXPECT_EQ(IsModefiedAvatar(base.get(), c.other.get()), c.changed) << c.name;
  // A missing look on either side counts as unchanged, even though the other one exists.
  EXPECT_FALSE(IsModefiedAvatar(nullptr, base.get()));
  EXPECT_FALSE(IsModefiedAvatar(base.get(), nullptr));
}

TEST(ChatRecordsTest, PlayerDataIsReadFromThePropertyUnderThePlayersOwnId) {
  PlayerInfo2 player;
  player.playerId = "p-2";
  proto::Dictionary<std::string, OVValue> properties;
  // Well-formed data under a foreign id: a reader that took the first entry it found would return
  // level 3 here instead of null.
  properties.try_emplace("p-9", OVValue(std::string(R"({"level":3})")));
  player.properties = properties;
  EXPECT_EQ(ParseSquarePlayerData(player), nullptr) << "another player's entry is not this player's data";
  (*player.properties).try_emplace("p-2", OVValue(std::string(R"({"level":5,"title":"Fisher"})")));
  std::shared_ptr<Square_PlayerData> data = ParseSquarePlayerData(player);
  ASSERT_TRUE(data);
  // Level 5 comes from the p-2 entry, although p-9 with level 3 was added first. That entry holds
  // just two fields, so the rest of the record may be absent from the payload.
  EXPECT_EQ(data->level, 5);
  EXPECT_EQ(data->title.value_or(""), "Fisher");
}

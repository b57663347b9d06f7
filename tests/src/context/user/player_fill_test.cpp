/*
 * Follows a login reply into the player: wallet, level, inventory, dress room and home are filled
 * by SetByDB and then read back from the parts and from the HUD that mirrors them. A reply builder
 * gives the fill tests the same plausible record, which one of them then spoils. Window questions,
 * level reports and character calls are answered by hooks and seams, so a test can count or
 * capture them; these must be in place before the call under test. Other tests cover binding
 * paths, the number of deliveries per property, and late updates that run with windows or
 * characters absent.
 */
#include <algorithm>
#include <map>

#include "../context_hooks.h"
#include "context/character/cd_char.h"
#include "context/home/cd_home.h"
#include "context/inventory/cd_inventory.h"
#include "context/level/cd_level_info.h"
#include "context/pet/cd_pet_house.h"
#include "context/profile/cd_profile.h"
#include "context/social/cd_social.h"
#include "network/messages/home_records.h"
#include "network/messages/login_messages.h"
#include "network/messages/shared_records.h"
#include "network/messages/social_records.h"
#include "engine_harness.h"
#include "engine_log_capture.h"
#include "../../player_fixture.h"
#include "../trade_world_fake.h"
#include "runtime/base/members.h"
#include "runtime/binding/property.h"
#include "runtime/binding/property_path.h"

namespace player_test {
namespace {

// The avatar follows from the slot: slot 2 gives a piece worn by avatar 1, while slot 0 gives an
// unworn piece with avatar 0.
std::shared_ptr<UserDressroomItem> Dress(int64_t key, int32_t itemId, int32_t slot) {
  auto item = std::make_shared<UserDressroomItem>();
  item->id = key;
  item->itemId = itemId;
  item->equipType = slot;
  item->avatarId = slot != 0 ? 1 : 0;
  return item;
}

// A login reply's user record: wallet, level, two stacks, two dress-room items of which one is
// worn, and a field with a zone and a placed object.
struct LoginReply {
  UserInfo info;
  UserFieldData fields;
  LoginReply() {
    info.profile = std::make_shared<UserProfile>();
    info.profile->playerId = "p-1";
    info.profile->nickname = "Mina";
    info.gameData = std::make_shared<UserGameData>();
    info.gameData->level = 2;
    info.gameData->exp = 150;
    info.gameData->gold = 1200;
    info.gameData->heart = 30;
    info.gameData->cashFree = 5;
    info.gameData->cashPay = 7;
    info.decoInfo = std::make_shared<DecoInfo>();
    info.decoInfo->currentDecoPoint = 40;
    info.decoInfo->maxDecoPoint = 60;
    // The containers of the reply start out absent, so each one is emplaced before it is
    // dereferenced.
    info.stackItemInventory.emplace();
    auto stack = std::make_shared<UserStackItem>();
    stack->itemId = 10;
    stack->count = 3;
    (*info.stackItemInventory)[10] = stack;
    info.dressroomItems.emplace();
    (*info.dressroomItems)[501] = Dress(501, 30, 2);
    (*info.dressroomItems)[502] = Dress(502, 31, 0);
    // Piece 501 appears in both maps and 502 in the first alone; this is how the reply tells worn
    // from stored.
    info.equipedDressroomItems.emplace();
    (*info.equipedDressroomItems)[501] = Dress(501, 30, 2);
    // The records refer to each other by sequence number: object 7001 names zone 70, and zone 70
    // names field 7. Changing one of these numbers here means changing its partner too.
    auto field = std::make_shared<UserField>();
    field->fieldSeq = 7;
    field->fieldId = 1;
    fields.fields.emplace().push_back(field);
    auto zone = std::make_shared<UserZone>();
    zone->zoneSeq = 70;
    zone->fieldSeq = 7;
    zone->zoneId = 900;
    zone->zoneGroupId = 9;
    fields.zones.emplace().push_back(zone);
    auto object = std::make_shared<UserFieldObject>();
    object->id = 7001;
    object->zoneSeq = 70;
    object->itemId = 20;
    fields.dovrelFieldObjects.emplace().push_back(object);
  }
};

TEST_F(PlayerTest, RootHoldsThePlayerAndHudOnTheSameParts) {
  CDUser& user = NewLogin();
  EXPECT_FALSE(user.IsInit);
  EXPECT_EQ(Root().MyHudDisplay->OriginalProfile(), user.Profile);
  EXPECT_EQ(Root().MyHudDisplay->OriginalLevelInfo(), user.LevelInfo);
  EXPECT_EQ(Root().MyHudDisplay->OriginalInventory(), user.Inventory);
  EXPECT_EQ(user.Profile->HudDisplay(), Root().MyHudDisplay);
  EXPECT_EQ(CDHudDisplay::Get(), Root().MyHudDisplay);
  EXPECT_TRUE(user.Char && user.Home && user.Quest && user.PetHouse && user.WelComeEventPromotion);
  EXPECT_FALSE(user.DailyMissionCountShow());
  EXPECT_FALSE(user.CurrentPosName().has_value());

  // The HUD is not refreshed by hand: setting the profile's gold must be enough to move the
  // displayed value.
  user.Profile->SetGold(500);
  EXPECT_EQ(Root().MyHudDisplay->Gold->DisplayValue(), 500);
  auto oldUser = Root().MyData;
  // Clear must give a new player and bind the HUD to that player's parts. The reference taken at
  // login names the old player, so the checks below go through Root() again.
  Root().Clear();
  EXPECT_NE(Root().MyData, oldUser);
  EXPECT_EQ(Root().MyHudDisplay->OriginalProfile(), Root().MyData->Profile);
  EXPECT_EQ(Root().MyHudDisplay->Gold->DisplayValue(), 0);  // the new player's empty wallet
}

TEST_F(PlayerTest, BindingPathsResolveFromTheRoot) {
  CDUser& user = NewLogin();
  user.Profile->SetGold(77);
  using rt::binding::PathTarget;
  // The path is walked by member name from the root, so renaming a member on the way breaks
  // bindings that the compiler cannot check.
  rt::binding::ResolvedPath path = rt::binding::ResolvePath(root_, "MyData.Profile.Gold", PathTarget::Property);
  auto* gold = rt::binding::PropertyAs<int64_t>(path.property);
  ASSERT_NE(gold, nullptr);
  EXPECT_EQ(gold->GetValue(), 77);
  // These two checks prove that the path leads to a property, not what value it holds.
  EXPECT_TRUE(rt::binding::ResolvePath(root_, "MyHudDisplay.Gold.DisplayValue", PathTarget::Property));
  EXPECT_TRUE(rt::binding::ResolvePath(root_, "MyData.LevelInfo.UserLevel", PathTarget::Property));
}

TEST_F(PlayerTest, LoginFillRunsThePartsInOrderAndLateUpdateOnce) {
  // Level 2 starts at 100 experience and level 3 at 250, so the reply's 150 lies inside level 2.
  OpenTables("INSERT INTO ItemData (ItemId, IsUnique, UseSlot) VALUES (10, 0, 1), (30, 1, 1), (31, 1, 1), (20, 0, 0);"
             "INSERT INTO ItemType (Value) VALUES (0);"
             "INSERT INTO LevelTable (UserLevel, UserExp) VALUES (1, 0), (2, 100), (3, 250);"
             "INSERT INTO ZoneList (ZoneId, FieldId, ZoneGroupId) VALUES (900, 1, 9);");
  CDUser& user = NewLogin();
  QmNetwork::Kind = eQmNetworkKind::Orvik;
  int windowAsks = 0;
  // The comma expression counts the question and then answers no, so the fill finds no window to
  // update.
  Presenter().haveWindow = [&](eQmWindowType) { return ++windowAsks, false; };
  std::vector<int32_t> levels;
  // Installed before the fill, since the level is reported during it; a single entry of 2 shows
  // one report with the final level.
  PlayerLevelReportSeam().Install(QmPlayerLevelReport([&](int32_t level) { levels.push_back(level); }));
  LoginReply reply;
  user.SetByDB(reply.info, &reply.fields, nullptr);

  // Every part the fill reaches is built: no stand-in is called.
  EXPECT_TRUE(QmStandInCalls::Calls().empty());
  EXPECT_EQ(windowAsks, 2);  // request board and market, once each: one LateUpdateInfo
  EXPECT_TRUE(user.IsInit);
  EXPECT_EQ(levels, (std::vector<int32_t>{2}));
  EXPECT_EQ(user.Profile->Gold(), 1200);
  // Cash is the sum of both kinds: 5 free + 7 paid = 12.
  EXPECT_EQ(user.Profile->Cash(), 12);
  EXPECT_EQ(user.Profile->DecoPoint(), 40);
  // Progress counts from the start of the level: 150 - 100 = 50. The HUD value checked at the end
  // is the full 150.
  EXPECT_EQ(user.LevelInfo->UserExp_DisplayCur(), 50);
  EXPECT_EQ(user.Home->FieldCount(), 1);
  EXPECT_TRUE(user.Home->IsCheckZoneOpen(900));
  // The piece an avatar wears takes no dress-room place.
  ASSERT_EQ(user.Inventory->UniqueItemList.size(), 2u);
  for (const auto& item : user.Inventory->UniqueItemList)
    EXPECT_EQ(item->IsEquipItem(), item->Item_UniqueKey == 501) << item->Item_UniqueKey;
  // Two pieces are held and one is worn, so one place is used.
  EXPECT_EQ(user.Inventory->CurrentUniqueSlotCount(), 1);
  EXPECT_EQ(user.Inventory->GetItemCount(10), 3);
  EXPECT_EQ(Root().MyHudDisplay->Gold->DisplayValue(), 1200);
  EXPECT_EQ(Root().MyHudDisplay->LevelInfo->DisplayValue(), 150);
}

// Counts the deliveries of every property object of a context.
class DeliveryCounter {
 public:
  // Walks the reflected members of a context and subscribes to each field that is a property,
  // under a name such as "Profile.CashProperty". Call it before the fill, as earlier deliveries
  // are not counted. The callbacks hold this counter's address, so the counter must not be moved
  // while the subscriptions live.
  void Watch(rt::binding::Context& context, const std::string& prefix) {
    const rt::TypedRef self = context.RtDynamicRef();
    for (const rt::MemberInfo* member : self.type->Members()) {
      if (!member->IsField()) continue;
      rt::binding::PropertyBase* property = rt::binding::AsProperty(rt::FieldRef(self, *member));
      if (!property) continue;
      const std::string name = prefix + member->Name();
      connections_.push_back(property->Subscribe([this, name] { ++counts_[name]; }));
    }
  }
  // Returns the offenders with their counts, as in "Profile.CashProperty x2", so a failed
  // comparison with the empty list shows which property fired too often.
  std::vector<std::string> Twice() const {
    std::vector<std::string> out;
    for (const auto& [name, count] : counts_)
      if (count > 1) out.push_back(name + " x" + std::to_string(count));
    return out;
  }
  int Delivered(const std::string& name) const {
    // A lookup with find leaves the map unchanged and gives 0 for a property that never fired.
    auto it = counts_.find(name);
    return it == counts_.end() ? 0 : it->second;
  }

 private:
  std::map<std::string, int> counts_;
  std::vector<rt::Connection> connections_;
};

TEST_F(PlayerTest, LoginFillDeliversEachBoundValueAtMostOnce) {
  OpenTables("INSERT INTO ItemData (ItemId, IsUnique, UseSlot) VALUES (10, 0, 1), (30, 1, 1), (31, 1, 1);"
             "INSERT INTO LevelTable (UserLevel, UserExp) VALUES (1, 0), (2, 100), (3, 250);");
  CDUser& user = NewLogin();
  DeliveryCounter counter;
  counter.Watch(*user.Profile, "Profile.");
  counter.Watch(*user.LevelInfo, "LevelInfo.");
  counter.Watch(user, "User.");
  CDHudDisplay& hud = *Root().MyHudDisplay;
  counter.Watch(*hud.Gold, "Hud.Gold.");
  counter.Watch(*hud.Cash, "Hud.Cash.");
  counter.Watch(*hud.Heart, "Hud.Heart.");
  counter.Watch(*hud.LevelInfo, "Hud.LevelInfo.");
  counter.Watch(*hud.InventoryGageInfo, "Hud.Inventory.");
  LoginReply reply;
  user.SetByDB(reply.info, &reply.fields, nullptr);
  // An empty list would also result if nothing were delivered at all, so the three checks below
  // pin some values to exactly one delivery. Cash is the telling one: it is made from two reply
  // fields, yet must arrive once.
  EXPECT_EQ(counter.Twice(), std::vector<std::string>{});
  EXPECT_EQ(counter.Delivered("Profile.CashProperty"), 1);
  EXPECT_EQ(counter.Delivered("Profile.DecoPointPercentProperty"), 1);
  EXPECT_EQ(counter.Delivered("Hud.Cash.DisplayValueProperty"), 1);
}

// Values no server can mean are taken as they come but said in the log where they are read; a
// plausible reply says nothing.
TEST_F(PlayerTest, AFillWithoutAProfileOrWithNegativeMoneyOrLevelIsLoggedAsAWarning) {
  OpenTables("INSERT INTO ItemData (ItemId, IsUnique, UseSlot) VALUES (10, 0, 1), (30, 1, 1), (31, 1, 1);"
             "INSERT INTO LevelTable (UserLevel, UserExp) VALUES (1, 0), (2, 100), (3, 250);");
  CDUser& user = NewLogin();
  testing_support::EngineLogCapture log;
  LoginReply good;
  user.SetByDB(good.info, &good.fields, nullptr);
  // The text given here is just the method name, so this covers the SetByDB warnings as a group,
  // before the bad reply adds its own.
  EXPECT_EQ(log.Count(rt::LogType::Warning, "CDUser.SetByDB"), 0);
  LoginReply bad;
  bad.info.profile.reset();
  bad.info.gameData->gold = -5;
  bad.info.gameData->level = -1;
  bad.info.gameData->heart = -7;
  bad.info.gameData->cashFree = -2;
  bad.info.gameData->cashPay = -3;
  // The same player is filled a second time; the missing profile must not stop the money and level
  // checks that follow it.
  user.SetByDB(bad.info, &bad.fields, nullptr);
  EXPECT_EQ(log.Count(rt::LogType::Warning, "CDUser.SetByDB: the user info has no profile"), 1);
  EXPECT_EQ(log.Count(rt::LogType::Warning, "CDUser.SetByDB: negative gold -5"), 1);
  EXPECT_EQ(log.Count(rt::LogType::Warning, "CDUser.SetByDB: negative level -1"), 1);
  EXPECT_EQ(log.Count(rt::LogType::Warning, "CDUser.SetByDB: negative heart -7"), 1);
  EXPECT_EQ(log.Count(rt::LogType::Warning, "CDUser.SetByDB: negative cashFree -2"), 1);
  EXPECT_EQ(log.Count(rt::LogType::Warning, "CDUser.SetByDB: negative cashPay -3"), 1);
  // The path for modified info does its own check and logs under its own name, so the SetByDB
  // warnings cannot stand in for it.
  user.SetByModifiedInfo(bad.info);
  EXPECT_EQ(log.Count(rt::LogType::Warning, "CDUser.SetByModifiedInfo: negative gold -5"), 1);
}

TEST_F(PlayerTest, LateUpdateInfoTouchesOnlyTheWindowsThatExist) {
  CDUser& user = NewLogin();
  QmNetwork::Kind = eQmNetworkKind::Client;
  // The first call runs with no field world installed by this test and must get by without one.
  user.LateUpdateInfo();
  EXPECT_EQ(QmStandInCalls::Calls(), std::vector<std::string>{});

  testing_support::EngineHarness h;
  auto world = std::make_shared<trade_test::FakeTradeWorld>();
  trade_test::FakeTradeWorld::Install(world);
  // A stall and a board with six slots are both present, so a late update that ignored the window
  // check would leave animation names behind.
  rt::GameObject* stall = world->Place("stall", "Market");
  rt::GameObject* board = world->Place("board", "Request");
  world->AddSlots(board, 6);
  user.LateUpdateInfo();
  EXPECT_TRUE(world->animation.empty());

  Presenter().haveWindow = [](eQmWindowType type) { return static_cast<int32_t>(type) == 58; };  // the market
  user.LateUpdateInfo();
  // The stall is animated once the market window exists. The size check after it covers the board
  // and its slots together, as each of them would add a key of its own.
  EXPECT_EQ(world->animation[stall], "so_state01_stand01");
  EXPECT_EQ(world->animation.size(), 1u);  // the board is left alone
  // Both seams are reset before the test ends, so that no later test reaches this world through
  // them.
  FieldWorldSeam().Reset();
  FieldBalloonsSeam().Reset();
}

TEST_F(PlayerTest, EffectBuffWithoutRoomCharacterChangesNothing) {
  OpenTables("INSERT INTO PetData (PetId, PetGrade, PBPBuffTypeEffName) VALUES (44, 1, 'fx_pet');");
  CDUser& user = NewLogin();
  // At this point the test has installed no character hook and the player has no pet; the call has
  // to come through anyway.
  EXPECT_NO_FATAL_FAILURE(user.LateUpdateEffectBuff());
  std::vector<int32_t> shownPets;
  // The hook keeps the pet list it is handed, so the test sees what would be shown on the room
  // character.
  InstallHooks<HookContextCharacters>(ContextCharactersSeam())->roomCharUpdateEffectBuff = [&](const auto&, const auto& pets) {
    shownPets = pets;
    return true;
  };
  UserPetInfo pet;
  pet.petUid = 7;
  pet.petId = 44;
  pet.buffId = 3;
  pet.isEquip = true;
  user.PetHouse->AddPet(pet);
  user.LateUpdateEffectBuff();
  // The list holds the pet's table id 44, not its own key 7 or its buff id 3.
  EXPECT_EQ(shownPets, (std::vector<int32_t>{44}));
}

}  // namespace
}  // namespace player_test

// The home-life reporters: a released pet is dismissed unless it was only the temporary one, an
// evolution dismisses exactly the materials it used, rooms and zones report as infrastructure
// without an item level, a stripped avatar reports only the buffs that changed, and a reporter
// whose table row is missing reports nothing.

#include <memory>
#include <string>
#include <vector>

#include "commerce_requests_fixture.h"
#include "context/inventory/cd_inventory.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/pet/cd_pet.h"
#include "context/pet/cd_pet_house.h"
#include "integration/analytics/qm_home_life_reports.h"
#include "network/messages/field_messages.h"
#include "network/messages/home_records.h"
#include "network/messages/orvik_envelope.h"
#include "network/messages/pet_messages.h"
#include "network/messages/shared_records.h"

// Calls the home-life reporters directly with hand-built replies and reads the analytics events
// they produce. The extra table rows supply the names the events carry, and ids without a row
// check that a reporter stays silent. Kinds() shows which events came and in what order, First()
// gives one event for a look at its parameters. SetUp empties the analytics log, and a test that
// starts a second scenario has to empty it again, because events add up.
class HomeLifeReportsTest : public CommerceRequestsTest {
 protected:
  // Pet 9, field 7 and zone 3 exist here. The tests use 99, 8 and 4 as ids without a row, so
  // adding rows with those ids would break them.
  std::string ExtraRows() override {
    return "INSERT INTO PetData (PetId, PetName_Kor, PetName_Eng, PetName_Jpn) VALUES (9, 'Fluff', 'Fluff', 'Fluff');"
           "INSERT INTO FieldList (FieldId, Name_Kor, Name_Eng, Name_Jpn) VALUES (7, 'Attic', 'Attic', 'Attic');"
           "INSERT INTO ZoneList (ZoneId, Name_Kor, Name_Eng, Name_Jpn) VALUES (3, 'Garden', 'Garden', 'Garden');";
  }
  void SetUp() override {
    CommerceRequestsTest::SetUp();
    mgr_ = ZozazPlayManager::Instance();
    ASSERT_TRUE(mgr_);
    // Comes last in SetUp, so events caused by the session's start are not counted.
    rt::sdk::PlayerAnalytics::Reset();
  }
  static std::vector<std::string> Kinds() {
    std::vector<std::string> kinds;
    for (const auto& event : Events()) kinds.push_back(event.Kind);
    return kinds;
  }
  // The events are copied into a static list so that the returned pointer outlives the call. The
  // next call replaces that list, so read everything needed from one result before asking for
  // another. Gives null when no event has the kind.
  static const rt::sdk::AnalyticsEvent* First(const std::string& kind) {
    static std::vector<rt::sdk::AnalyticsEvent> kept;
    kept = Events();
    for (const auto& event : kept)
      if (event.Kind == kind) return &event;
    return nullptr;
  }
  static std::shared_ptr<UserPetInfo> Pet(int64_t uid, int32_t petId, int32_t step) {
    auto pet = std::make_shared<UserPetInfo>();
    pet->petUid = uid;
    pet->petId = petId;
    pet->evolutionStep = step;
    return pet;
  }
  // Adds a stack to the inventory. This is the count before the reply, which a reporter can
  // compare with the new one.
  static void Own(int32_t itemId, int32_t count) {
    ClientData::MyUser()->Inventory->StackItemList.push_back(std::make_shared<CDInventoryStackItem>(itemId, count));
  }

  ZozazPlayManager* mgr_ = nullptr;
};

TEST_F(HomeLifeReportsTest, AReleasedPetIsDismissedUnlessItWasTheTemporaryOneAndItsRewardsAreGot) {
  for (bool temporary : {false, true}) {
    SCOPED_TRACE(temporary);
    rt::sdk::PlayerAnalytics::Reset();
    CDPetHouse& house = *ClientData::MyUser()->PetHouse;
    auto kept = std::make_shared<CDPet>();
    // The released pet is 77 in both passes. The temporary slot holds 77 in one pass and 78 in the
    // other, so the match of the uid decides whether a dismissal is reported.
    kept->SetByDB(*Pet(temporary ? 77 : 78, 9, 1));
    house.SetTempPet(kept);
    ReleasePetRes res;
    res.removedPetUid = 77;
    res.removedPetId = 9;
    res.defaultRewardItemMap.emplace();
    (*res.defaultRewardItemMap)[1] = 2;
    QmHomeLifeReports::TPStashPet_DismissPet(*mgr_, res);
    // The reward is reported in both cases; being the temporary pet suppresses the dismissal
    // alone.
    const std::vector<std::string> expected =
        temporary ? std::vector<std::string>{"GetMaterial"} : std::vector<std::string>{"DismissPet", "GetMaterial"};
    EXPECT_EQ(Kinds(), expected);
    const rt::sdk::AnalyticsEvent* got = First("GetMaterial");
    ASSERT_TRUE(got);
    EXPECT_EQ(*got->Find("item_quantity"), "2");
    EXPECT_EQ(*got->Find("from_entity"), "DismissPet");
    EXPECT_EQ(*got->Find("from_slug"), "Fluff");
  }
  // A pet without a row reports nothing at all.
  rt::sdk::PlayerAnalytics::Reset();
  // The reward is given here too, which shows that the missing pet row silences the whole report
  // and not just the dismissal.
  ReleasePetRes unknown;
  unknown.removedPetId = 99;
  unknown.defaultRewardItemMap.emplace();
  (*unknown.defaultRewardItemMap)[1] = 2;
  QmHomeLifeReports::TPStashPet_DismissPet(*mgr_, unknown);
  EXPECT_TRUE(Events().empty());
}

TEST_F(HomeLifeReportsTest, AnEvolutionDismissesTheMaterialsItUsedAndReportsTheStepAndThePrice) {
  // The reply carries the new count and not the amount used: 10 owned and 7 left makes 3
  // dismissed. The stack must be in the inventory before the reporter runs.
  Own(1, 10);
  EvolvePetRes res;
  res.changedUserPetInfo = Pet(5, 9, 2);
  res.stackItemInventory = std::make_shared<ModifiedInfo<int32_t, UserStackItem>>();
  res.stackItemInventory->updated.emplace();
  auto wool = std::make_shared<UserStackItem>();
  wool->itemId = 1;
  wool->count = 7;
  (*res.stackItemInventory->updated)[1] = wool;
  UserMoney spent;
  // Spending is a negative amount in the wallet record and is reported as a positive quantity, so
  // -30 becomes 30.
  spent.gold = -30;
  QmHomeLifeReports::TPStashPet_EvolvePet(*mgr_, res, &spent);
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"ChangeCustomAbility", "DismissMaterial", "UseCurrency"}));
  const rt::sdk::AnalyticsEvent* step = First("ChangeCustomAbility");
  ASSERT_TRUE(step);
  // The reply holds the step reached, 2, and the step before it is reported as one less.
  EXPECT_EQ(*step->Find("custom_ability_to"), "2");
  EXPECT_EQ(*step->Find("custom_ability_from"), "1");
  EXPECT_EQ(*First("DismissMaterial")->Find("item_quantity"), "3");
  EXPECT_EQ(*First("UseCurrency")->Find("currency_quantity"), "30");
}

TEST_F(HomeLifeReportsTest, RoomsAndZonesReportAsInfrastructureWithoutAnItemLevelAndNothingWithoutTheirRow) {
  UserMoney spent;
  spent.gold = -1000;
  QmHomeLifeReports::TPStashZone_BuyRoom(*mgr_, 7, &spent);
  OpenZoneRes zone;
  zone.zone = std::make_shared<UserZone>();
  zone.zone->zoneId = 3;
  QmHomeLifeReports::TPStashZone_OpenZone(*mgr_, zone, &spent);
  // Each purchase reports the currency first and the infrastructure after it.
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"UseCurrency", "EquipInfrastructure", "UseCurrency", "EquipInfrastructure"}));
  for (const auto& event : Events()) {
    if (event.Kind != "EquipInfrastructure") continue;
    EXPECT_EQ(*event.Find("equip_status"), "Equip");
    // Find gives null for an absent parameter, so this checks that the level is left out and not
    // sent as zero or empty.
    EXPECT_FALSE(event.Find("item_level"));
  }
  // First() returns the earliest match, which is the room bought before the zone.
  EXPECT_EQ(*First("EquipInfrastructure")->Find("item_slug"), "Attic");

  rt::sdk::PlayerAnalytics::Reset();
  // The same price is passed again, so silence here means that not even the currency is reported
  // when the row is missing.
  QmHomeLifeReports::TPStashZone_BuyRoom(*mgr_, 8, &spent);
  zone.zone->zoneId = 4;
  QmHomeLifeReports::TPStashZone_OpenZone(*mgr_, zone, &spent);
  UserAvatar avatar;
  avatar.characterId = 1;
  QmHomeLifeReports::TPStashZone_ExpandAvatarSlot(*mgr_, avatar, &spent);
  EXPECT_TRUE(Events().empty());
}

TEST_F(HomeLifeReportsTest, AStrippedAvatarReportsEveryPieceTakenOffAndOnlyTheBuffsThatChanged) {
  QmHomeLifeReports::EquipChanges equip;
  equip.equipChangeItemIdList.emplace();
  auto pair = std::make_shared<ZozazPlayManager::ItemIDPair>();
  // Only the old item is set. With no new item the change is a piece taken off, which the report
  // shows as Unequip.
  pair->oldItemId = 21;
  equip.equipChangeItemIdList->push_back(pair);
  QmHomeLifeReports::BuffChanges buffs;
  buffs.buffDesc_ValuePairDic.emplace();
  auto same = std::make_shared<ZozazPlayManager::ValuePair>();
  // Luck goes from 5 to 5 and must be dropped, Speed from 5 to 2 must be reported.
  same->beforeValue = same->afterValue = 5;
  auto changed = std::make_shared<ZozazPlayManager::ValuePair>();
  changed->beforeValue = 5;
  changed->afterValue = 2;
  (*buffs.buffDesc_ValuePairDic)["Luck"] = same;
  (*buffs.buffDesc_ValuePairDic)["Speed"] = changed;
  QmHomeLifeReports::TPStashZone_EquipItemChanged(*mgr_, &equip, &buffs);
  // The chair's equip kind is its own (the item-kind rule decides); the piece comes off.
  const std::vector<rt::sdk::AnalyticsEvent> events = Events();
  // One event for the chair and one for Speed; a third would mean that the unchanged buff got
  // through.
  ASSERT_EQ(events.size(), 2u);
  // Searching backwards from position 0 is a prefix test: the kind must begin with Equip, whatever
  // follows.
  EXPECT_EQ(events[0].Kind.rfind("Equip", 0), 0u) << events[0].Kind;
  EXPECT_EQ(*events[0].Find("equip_status"), "Unequip");
  EXPECT_EQ(*events[0].Find("item_slug"), "Chair");
  const rt::sdk::AnalyticsEvent* stat = First("ChangeStat");
  ASSERT_TRUE(stat);
  EXPECT_EQ(*stat->Find("stat_slug"), "Speed");
  EXPECT_EQ(*stat->Find("stat_to"), "2");
  EXPECT_EQ(*stat->Find("stat_from"), "5");
}

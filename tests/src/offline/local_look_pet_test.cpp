// The local perfume slots, the character's slots and avatar presets, the pets, and the request
// board's reward bonus and replacements.

#include <gtest/gtest.h>

#include <string>

#include "network/qm_time_system.h"
#include "offline/qm_db_avatar.h"
#include "offline/qm_db_char.h"
#include "offline/qm_db_inventory.h"
#include "offline/qm_db_perfume.h"
#include "offline/qm_db_pet.h"
#include "offline/qm_db_postbox.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_db_trade.h"
#include "offline/qm_db_user.h"
#include "src/offline/local_fixture.h"

namespace offline_test {
namespace {

using namespace Quenmar::GameData;

// Perfumes 10 and 11 share group 1 (10 minutes each, buff 3 by 5 and 7); 12 of group 2 gives buff
// 3 by 2 without end. Clothes: 20 and 21 hair, 22 an accessory, 23 clothes worn at the start by
// character 100, 24 clothes of character 200. 30 a pet food (preset 1), 31 an evolution material.
constexpr const char* kRows =
    "INSERT INTO UserPreset (UserLevel, UserExp, Gold, CashFree) VALUES (1, 0, 100, 12);"
    "INSERT INTO ItemData (ItemId, ItemType, IsUnique, SkinType, BuffID, BuffValue, BuffTime, BuffItemGroupId,"
    " UseAloneType, UseAloneValue) VALUES"
    " (10, 1, 0, 0, '3', '5', 600, 1, 0, 0), (11, 1, 0, 0, '3', '7', 600, 1, 0, 0),"
    " (12, 1, 0, 0, '3', '2', -1, 2, 0, 0),"
    " (20, 3, 1, 1, NULL, NULL, 0, 0, 0, 0), (21, 3, 1, 1, NULL, NULL, 0, 0, 0, 0),"
    " (22, 3, 1, 10, NULL, NULL, 0, 0, 0, 0), (23, 3, 1, 3, NULL, NULL, 0, 0, 0, 0),"
    " (24, 3, 1, 3, NULL, NULL, 0, 0, 0, 0), (30, 1, 0, 0, NULL, NULL, 0, 0, 7, 1),"
    " (31, 0, 0, 0, NULL, NULL, 0, 0, 0, 0);"
    "INSERT INTO InvenPreset (ItemId, ItemValue, CharId, IsEquip) VALUES (31, 2, 0, 0), (23, 1, 100, 1),"
    " (24, 1, 200, 1);"
    "INSERT INTO AvatarInventoryExpandData (AvatarId, MaxCnt, BuyPriceType, BuyPriceValue, SlotDefaultName) VALUES"
    " (1, 1, 99, 0, 'First'), (2, 2, 0, 40, 'Second'), (3, 3, 0, 80, 'Third');"
    "INSERT INTO PetData (PetId, PetGrade, PetRewItemIdList, PetRewItemValueList, PetRewRareItemIdList,"
    " PetRewRareItemValueList, PetRewRareItemRateList) VALUES (1, 1, '31', '1', NULL, NULL, NULL);"
    "INSERT INTO PetBuffInfo (PetBuffId, PetBuffGrade, PetBuffEv1) VALUES (1, 1, 5);"
    "INSERT INTO PetBuffPresetData (PBPId, PBPBuffType1ItemIdList, PBPBuffType1CntList, PBPBuffType1TermTime,"
    " PBPBuffType1TermStack) VALUES (5, '31', '2', 60, 3);"
    "INSERT INTO PetFoodType (PetFoodPresetId, PetEatAddExp, PetEatAddGFPoint, PetEatCoolTime) VALUES (1, 5, 20, 3601);"
    "INSERT INTO PetEvolutionInfo (PetEvolutionId, PetGrade, PetEv1To2ItemIdList, PetEv1To2ItemValueList,"
    " PetEv1To2BuyPriceType, PetEv1To2BuyPriceValue, PetEv4To5BuyPriceType, PetEv4To5BuyPriceValue) VALUES"
    " (1, 1, '31', '3', 0, 30, 0, 0);";

// One user, built from kRows, serves the perfume, avatar, inventory and request board tests, and
// LocalPetTest extends it with pets. The user is held only by the fixture and not registered in
// the store, so the tests act on its parts directly. Time passes only through Wait.
class LocalLookPetTest : public LocalTest {
 protected:
  void SetUp() override {
    LocalTest::SetUp();
    // The rows must be open before the user is built, because its constructor takes the starting
    // state from them: 100 gold, 12 free cash, two of item 31 and the clothes of its character.
    Tables(kRows);
    user_ = std::make_shared<QmDBUser>(true, "me", 3000);
  }
  // Puts the piece straight into the inventory's map, past the checks of AddItemToInventory, so
  // that even an item without a row can be tried on. The inventory and the caller share the piece,
  // and a key used twice would replace the earlier one.
  std::shared_ptr<QmDBUniqItem> Piece(int64_t key, int32_t itemId) {
    auto item = std::make_shared<QmDBUniqItem>();
    item->Item_UniqueKey = key;
    item->Item_ID = itemId;
    user_->Inventory->m_InventoryBuffItemDict[key] = item;
    return item;
  }
  void Wait(double seconds) { clock_->Advance(rt::TimeSpan::FromSeconds(seconds)); }
  std::shared_ptr<QmDBUser> user_;
};

// ---- perfume ----

TEST_F(LocalLookPetTest, APerfumeFillsTheSlotOfItsGroupAndAFailedUseKeepsWhatWasThere) {
  QmDBPerfume& perfume = *user_->Perfume;
  ASSERT_EQ(perfume.UsePerfume(10, 0), QmDBPerfume::Success);
  ASSERT_EQ(perfume.UsePerfume(12, 0), QmDBPerfume::Success);
  // 5 from item 10 plus 2 from item 12.
  EXPECT_EQ(perfume.GetBuffValue(3), 7);  // two slots add up
  Wait(300);
  ASSERT_EQ(perfume.UsePerfume(11, 0), QmDBPerfume::Success);  // same group: replaces 10
  ASSERT_EQ(perfume.Slots.size(), 2u);
  EXPECT_EQ(perfume.Slots.at(1)->ItemId, 11);
  // The new perfume starts with its own full 600 seconds. The 300 left on the old one are neither
  // kept nor added.
  EXPECT_FLOAT_EQ(perfume.Slots.at(1)->RemainSeconds(), 600);

  // A replacement named for an item without a row: the named perfume stays.
  EXPECT_EQ(perfume.UsePerfume(99, 11), QmDBPerfume::NotPerfumeItem);
  EXPECT_EQ(perfume.Slots.at(1)->ItemId, 11);
  // The second argument names a perfume to replace, and 0 names none. A name that no slot holds
  // does not stop the use: item 10 takes the slot of group 1 from item 11.
  EXPECT_EQ(perfume.UsePerfume(10, 77), QmDBPerfume::Success);  // 77 held by no slot
  EXPECT_EQ(perfume.Slots.size(), 2u);
  // Item 11 was replaced just above, so there is nothing to remove and both slots stay.
  EXPECT_EQ(perfume.RemovePerfume(11), QmDBPerfume::UnDefinedError);
  EXPECT_EQ(perfume.Slots.size(), 2u);
}

TEST_F(LocalLookPetTest, AnExpiredPerfumeStopsAtOnceAndIsClearedWhileAnUnlimitedOneStays) {
  QmDBPerfume& perfume = *user_->Perfume;
  perfume.UsePerfume(10, 0);
  perfume.UsePerfume(12, 0);
  // One second past the 600 of item 10. Item 12 has a time of -1 and does not run out.
  Wait(601);
  EXPECT_EQ(user_->GetBuffValue(3), 2);  // run out: no buff, even before it is marked
  // This update only marks the perfume as expired. The slot remains until ExpiredPerfume clears
  // it, so the two steps are checked apart.
  EXPECT_TRUE(user_->UpdateUserInfo(eQmDBUpdate::PerfumeTime, true));
  EXPECT_TRUE(perfume.Slots.at(1)->IsExpired);
  EXPECT_FALSE(perfume.Slots.at(2)->IsExpired);
  EXPECT_EQ(perfume.ExpiredPerfume(), QmDBPerfume::Success);
  EXPECT_FALSE(perfume.Slots.contains(1));
  EXPECT_TRUE(perfume.Slots.contains(2));
  // Removal goes by item id, whereas Slots is keyed by group, here 2.
  EXPECT_EQ(perfume.RemovePerfume(12), QmDBPerfume::Success);
  EXPECT_TRUE(perfume.Slots.empty());
}

// ---- character and avatars ----

TEST_F(LocalLookPetTest, ANewUserWearsItsCharactersStartingClothesInItsFirstPreset) {
  const QmDBChar& look = *user_->Char;
  EXPECT_EQ(look.Char_ID, 100);
  // InvenPreset holds starting clothes for characters 100 and 200, and only the row of the user's
  // own character is used.
  ASSERT_EQ(look.GetEquipItemCount(), 1);
  const auto& worn = look.EquipItemDic.at(QmDBChar::eEquip::Clothes);
  EXPECT_EQ(worn->Item_ID, 23);
  EXPECT_EQ(user_->Inventory->m_InventoryBuffItemDict.size(), 1u);  // not character 200's clothes
  // The inventory's piece carries the id of the preset that wears it, which ties the two records
  // together.
  EXPECT_EQ(user_->Inventory->m_InventoryBuffItemDict.at(worn->Item_UniqueKey)->AvatarId, 1);
  EXPECT_EQ(user_->Inventory->GetItemCount(23, *user_), 0);  // worn pieces are not counted
  EXPECT_EQ(user_->Inventory->GetItemCount(31, *user_), 2);
  // The name comes from the SlotDefaultName of the first expansion row.
  EXPECT_EQ(user_->AvatarStorage->CurAvatar()->AvatarName, "First");
}

TEST_F(LocalLookPetTest, AnItemWithoutARowIsNeitherGrantedNorSoldAndSaysSo) {
  QmDBInventory& inventory = *user_->Inventory;
  EXPECT_FALSE(inventory.AddItemToInventory("me", "Test", 998, 1, false, *user_, nullptr));
  // The refused item is not sent to the postbox instead.
  EXPECT_TRUE(user_->PostBox->PostDict.empty());
  // Nothing handles it as money either, and the plain add stores nothing.
  const int64_t gold = user_->Profile->Gold;
  EXPECT_FALSE(QmDBInventory::AddMoneyByItemID(998, 5, *user_, nullptr));
  inventory.AddItemToInventory("me", "Test", 998, 2, *user_, nullptr);
  EXPECT_FALSE(inventory.m_InventoryItemDict.contains(998));
  EXPECT_EQ(user_->Profile->Gold, gold);
  // Since the add refuses item 998, the stack is placed in the map by hand to reach the sale of an
  // item without a row.
  auto stray = std::make_shared<QmDBItem>();
  stray->Item_ID = 998;
  stray->ItemStackCount = 3;
  inventory.m_InventoryItemDict[998] = stray;
  EXPECT_FALSE(inventory.SellStackItem(998, 1, *user_->Profile));
  EXPECT_EQ(stray->ItemStackCount, 3);  // kept, not taken out for nothing
  // An amount of 0 is refused, so it cannot pass as a successful sale of nothing.
  EXPECT_FALSE(inventory.SellStackItem(31, 0, *user_->Profile));
  EXPECT_TRUE(inventory.SellStackItem(31, 2, *user_->Profile));
  // Selling the last of a stack removes its entry instead of leaving one with a count of 0, so the
  // next sale finds nothing.
  EXPECT_FALSE(inventory.m_InventoryItemDict.contains(31));
  EXPECT_FALSE(inventory.SellStackItem(31, 1, *user_->Profile));
}

TEST_F(LocalLookPetTest, AnExpansionStepWithoutARowKeepsTheCapacityThereWas) {
  Tables(std::string(kRows) +
         "INSERT INTO InventoryExpandData (InvenId, MaxCnt, BuyPriceType) VALUES (1, 20, 99), (2, 30, 0);");
  // The user from SetUp was built before the expansion rows existed, so a new one is needed to
  // start at step 1.
  QmDBUser user(true, "me", 3000);
  QmDBInventory& inventory = *user.Inventory;
  EXPECT_EQ(inventory.InventorySlotExpandID(), 1);  // the default step
  EXPECT_EQ(inventory.InventorySlotCount(), 20);
  inventory.SetInventorySlotExpandID(2);
  EXPECT_EQ(inventory.InventorySlotCount(), 30);
  // Step 7 has no row. The id is stored as given, but the capacity stays at the 30 of step 2.
  inventory.SetInventorySlotExpandID(7);
  EXPECT_EQ(inventory.InventorySlotExpandID(), 7);
  EXPECT_EQ(inventory.InventorySlotCount(), 30);
  // Both are saved: a user read back has the capacity it had, row or not.
  const auto json = QmNetFunction::ToJson(user);
  ASSERT_TRUE(json);
  // With no row for step 7 the capacity cannot be worked out again from the table, so the 30 must
  // come from the saved text.
  auto back = QmNetFunction::ToObject<QmDBUser>(*json);
  ASSERT_TRUE(back && back->Inventory);
  EXPECT_EQ(back->Inventory->InventorySlotExpandID(), 7);
  EXPECT_EQ(back->Inventory->InventorySlotCount(), 30);
}

TEST_F(LocalLookPetTest, EachPieceGoesToTheSlotOfItsSkinType) {
  QmDBChar& look = *user_->Char;
  // The user starts out wearing item 23, which would otherwise add to the counts below.
  look.ClearEquipItem();
  look.AddEquipItem(*Piece(1, 20));
  // Items 20 and 21 both have skin type 1, so the second takes the hair slot from the first.
  look.AddEquipItem(*Piece(2, 21));
  look.AddEquipItem(*Piece(3, 22));
  // The result is true although nothing was put on, so it does not tell whether a piece is worn.
  // The count of 2 does.
  EXPECT_TRUE(look.AddEquipItem(*Piece(4, 99)));  // no row: not worn
  EXPECT_EQ(look.GetEquipItemCount(), 2);
  EXPECT_EQ(look.EquipItemDic.at(QmDBChar::eEquip::Hair)->Item_ID, 21);
  EXPECT_EQ(look.EquipItemDic.at(QmDBChar::eEquip::Accessory1)->Item_ID, 22);
  // The argument is the unique key and not the item id: key 1 is the hair piece that was replaced.
  EXPECT_FALSE(look.IsEquipItem(1));
  EXPECT_TRUE(look.IsEquipItem(2));
  // Worn pieces are left out of the count, so item 20 counts again once it has been taken off.
  EXPECT_EQ(user_->Inventory->GetItemCount(20, *user_), 1);

  look.SetCharPartID(1, 77);  // hair
  look.SetCharPartID(7, 88);  // no such part
  // Part 7 is ignored on writing and leaves the hair at 77. Reading an unknown part such as -1
  // gives 0.
  EXPECT_EQ(look.HairSkinDataID, 77);
  EXPECT_EQ(look.GetCharPartID(6), 100);
  EXPECT_EQ(look.GetCharPartID(-1), 0);
}

TEST_F(LocalLookPetTest, PresetSlotsAreBoughtAtTheTablesPriceAndNamedByTheNameRule) {
  QmDBAvatarStorage& avatars = *user_->AvatarStorage;
  auto second = std::make_shared<QmDBAvatar>();
  second->AvatarName = "Party";
  // The caller supplies only the name. The call gives the next id, 2, and takes the price of that
  // row: 100 - 40 = 60 gold.
  ASSERT_EQ(avatars.AvatarSlotExpand(second, *user_), QmDBAvatarStorage::Success);
  EXPECT_EQ(second->AvatarId, 2);
  EXPECT_FALSE(second->IsUse);
  EXPECT_EQ(user_->Profile->Gold, 60);

  auto third = std::make_shared<QmDBAvatar>();
  third->AvatarName = "[ff0000]Red";
  // The third slot costs 80 and only 60 is held. The refusal takes no gold, so the same object can
  // be offered again once there is enough.
  ASSERT_EQ(avatars.AvatarSlotExpand(third, *user_), QmDBAvatarStorage::NotEnoughPayment);
  EXPECT_EQ(user_->Profile->Gold, 60);
  user_->Profile->Gold = 100;
  ASSERT_EQ(avatars.AvatarSlotExpand(third, *user_), QmDBAvatarStorage::Success);
  EXPECT_NE(avatars.GetAvatar(3)->AvatarName, "[ff0000]Red");  // the markup is escaped
  auto fourth = std::make_shared<QmDBAvatar>();
  fourth->AvatarName = "Four";
  // The table ends at slot 3, and the missing row is reported as such, not as a lack of gold.
  EXPECT_EQ(avatars.AvatarSlotExpand(fourth, *user_), QmDBAvatarStorage::NotFoundExpandData);

  // 17 letters are too long for a preset name, and the old name stays.
  EXPECT_EQ(avatars.AvatarNameChange(2, std::string(17, 'a')), QmDBAvatarStorage::NotAllowedName);
  EXPECT_EQ(avatars.GetAvatar(2)->AvatarName, "Party");
  EXPECT_EQ(avatars.AvatarNameChange(9, "Nine"), QmDBAvatarStorage::NotFoundAvatar);

  // A slot already present for the next id: nothing is charged.
  avatars.AvatarDic.erase(2);
  // Presets 1 and 3 remain. The next id is the number of presets plus one, which is 3 and already
  // taken, so the call succeeds without a charge and the gap at 2 is not filled.
  const int64_t gold = user_->Profile->Gold;
  auto again = std::make_shared<QmDBAvatar>();
  again->AvatarName = "Again";
  EXPECT_EQ(avatars.AvatarSlotExpand(again, *user_), QmDBAvatarStorage::Success);
  EXPECT_EQ(user_->Profile->Gold, gold);
  EXPECT_FALSE(avatars.AvatarDic.contains(2));
}

TEST_F(LocalLookPetTest, SwitchingPresetsReportsTheOldAndTheNew) {
  QmDBAvatarStorage& avatars = *user_->AvatarStorage;
  // Filled with the preset that was left and then the one now in use. Choosing the current preset
  // again therefore lists the same object twice.
  std::vector<std::shared_ptr<QmDBAvatar>> changed;
  EXPECT_EQ(avatars.CharChange(1, changed), QmDBAvatarStorage::Success);
  ASSERT_EQ(changed.size(), 2u);  // the one in use, twice
  EXPECT_EQ(changed[0], changed[1]);
  EXPECT_TRUE(avatars.CurAvatar()->IsUse);
  changed.clear();
  EXPECT_EQ(avatars.CharChange(5, changed), QmDBAvatarStorage::NotFoundAvatar);
  // An unknown preset is refused before anything changes, so the list stays empty and preset 1
  // stays in use.
  EXPECT_TRUE(changed.empty());
  EXPECT_EQ(avatars.CurAvatarId, 1);
}

// ---- pets ----

class LocalPetTest : public LocalLookPetTest {
 protected:
  void SetUp() override {
    LocalLookPetTest::SetUp();
    // A plain pointer into user_, which owns the house. It is valid only while user_ keeps the
    // same PetHouse.
    house_ = user_->PetHouse.get();
    // The first argument is the unique id by which the tests find a pet. Both pets are of pet id
    // 1, so they share its rewards.
    ASSERT_TRUE(house_->AddPet(1, 1, 1, false));
    ASSERT_TRUE(house_->AddPet(2, 1, 1, false));
  }
  // Only for a pet that is still in the house, because GetPet gives null after a release.
  QmDBPet& Pet(int64_t uid) { return *house_->GetPet(uid); }
  void Accompany(int64_t uid) {
    QmDBPetHouse::ChangedPets changed;
    ASSERT_EQ(house_->EquipPet(uid, true, changed), 0);
    // Holds when no other pet was accompanying before, so only the new one is reported.
    EXPECT_EQ(changed.size(), 1u);
  }
  QmDBPetHouse* house_ = nullptr;
};

TEST_F(LocalPetTest, AffinityStaysWithinItsBoundsAndFeedingIsAllOrNothing) {
  Pet(1).PetGFPoint = 4990;
  Pet(2).PetGFPoint = -4990;
  // 4990 + 20 would be 5010 and is held at 5000. The lower bound mirrors this at -5000.
  Pet(1).AddGFPoint(20);
  Pet(2).AddGFPoint(-20);
  EXPECT_EQ(Pet(1).PetGFPoint, 5000);
  EXPECT_EQ(Pet(2).PetGFPoint, -5000);

  ASSERT_EQ(house_->GiveFood(2, 30), 0);
  EXPECT_EQ(house_->GiveFoods({1, 2}, 30), 1);  // the second still waits: neither is fed
  // Pet 1 is already at the upper bound, so its points could not rise anyway. FoodItemId staying 0
  // is what shows that it was not fed.
  EXPECT_EQ(Pet(1).FoodItemId, 0);
  EXPECT_EQ(Pet(1).PetGFPoint, 5000);
  EXPECT_EQ(house_->GiveFood(1, 31), 2);  // not a pet food

  // Ending a cool-down: 1 cash up to an hour, then one per started hour.
  EXPECT_EQ(house_->PassPetFoodCoolTime(2, *user_), 0);
  // The full wait is 3601 seconds, one second into a second hour, so it costs 2: 12 - 2 = 10.
  EXPECT_EQ(user_->Profile->Cash_Free, 10);
  ASSERT_EQ(house_->GiveFood(2, 30), 0);
  // One second less leaves exactly 3600, which still counts as one hour and costs 1.
  Wait(1);
  EXPECT_EQ(house_->PassPetFoodCoolTime(2, *user_), 0);
  EXPECT_EQ(user_->Profile->Cash_Free, 9);
}

TEST_F(LocalPetTest, EvolvingNeedsItsMaterialsAndPriceBeforeAnythingIsTaken) {
  // Only the step directly after the current one is accepted, so going from 1 to 3 is refused.
  EXPECT_EQ(house_->EvolvePet(1, 3, *user_), 1);  // InvalidNextStep
  user_->Inventory->m_InventoryItemDict.at(31)->ItemStackCount = 2;  // 3 needed
  EXPECT_EQ(house_->EvolvePet(1, 2, *user_), 6);
  // The gold would have covered the price of 30, but it is not touched when the materials fall
  // short.
  EXPECT_EQ(user_->Profile->Gold, 100);
  EXPECT_EQ(Pet(1).PetEvolutionStep, 1);

  // The house keeps its own copy of the accompanying pet's step, so the pet has to accompany
  // before it evolves for the check below to mean anything.
  Accompany(1);
  user_->Inventory->m_InventoryItemDict.at(31)->ItemStackCount = 3;
  ASSERT_EQ(house_->EvolvePet(1, 2, *user_), 0);
  EXPECT_EQ(user_->Profile->Gold, 70);
  // All three materials were used, and the emptied stack leaves the inventory.
  EXPECT_FALSE(user_->Inventory->m_InventoryItemDict.contains(31));
  EXPECT_EQ(house_->EquipPetEvolutionStep, 2);  // the accompanying pet's step follows

  // Set by hand to skip the steps in between. The row asks no materials and a price of 0 from 4 to
  // 5, so this step succeeds with none left.
  Pet(1).PetEvolutionStep = 4;
  EXPECT_EQ(house_->EvolvePet(1, 5, *user_), 0);
  EXPECT_EQ(house_->EvolvePet(1, 6, *user_), 2);  // AlreadyMaxEvolutionStep
}

TEST_F(LocalPetTest, LockedAndAccompanyingPetsAreNotReleased) {
  Accompany(1);
  int32_t petId = 0;
  QmDBPetHouse::Rewards rewards, rare;
  // An accompanying pet and a locked one are refused with the same code, 4.
  EXPECT_EQ(house_->ReleasePet(1, petId, rewards, rare), 4);
  ASSERT_EQ(house_->LockPet(2), 0);
  EXPECT_EQ(house_->LockPet(2), 2);
  EXPECT_EQ(house_->ReleasePet(2, petId, rewards, rare), 4);
  // The refused releases wrote nothing into the reward map.
  EXPECT_TRUE(rewards.empty());
  ASSERT_EQ(house_->UnLockPet(2), 0);
  ASSERT_EQ(house_->ReleasePet(2, petId, rewards, rare), 0);
  EXPECT_EQ(petId, 1);
  EXPECT_EQ(rewards.at(31), 1);
  EXPECT_EQ(house_->GetPet(2), nullptr);
  // The pet has left the house, so a second release reports an unknown pet and cannot pay twice.
  EXPECT_EQ(house_->ReleasePet(2, petId, rewards, rare), 5);
}

TEST_F(LocalPetTest, ANewPetsFirstExplorationIsFullAndItsRewardsAddUp) {
  QmDBPetHouse::Rewards rewards;
  ASSERT_EQ(house_->ConfirmExplorePet(1, rewards), 0);  // started in 1970: all 3 stacks
  // Each stack gives 2 of item 31, so 3 stacks give 6 in one entry.
  EXPECT_EQ(rewards, (QmDBPetHouse::Rewards{{31, 6}}));
  EXPECT_EQ(Pet(1).ExploreStackCount, 0);
  rewards.clear();
  EXPECT_EQ(house_->ConfirmExplorePet(1, rewards), 1);  // nothing gathered yet
  // One stack takes 60 seconds, counted from the last collection, so this wait earns exactly one
  // stack of 2.
  Wait(60);
  ASSERT_EQ(house_->ConfirmExplorePet(1, rewards), 0);
  EXPECT_EQ(rewards, (QmDBPetHouse::Rewards{{31, 2}}));
}

TEST_F(LocalPetTest, APetIsRenamedFreeOnceThenForCashAndByTheNameRule) {
  EXPECT_EQ(house_->ChangePetName(1, true, "Momo", *user_), 0);
  // The flag asks for the free rename, which is already used up. The call is refused and does not
  // fall back to charging cash.
  EXPECT_EQ(house_->ChangePetName(1, true, "Toto", *user_), 2);
  EXPECT_EQ(Pet(1).PetName, "Momo");
  EXPECT_EQ(house_->ChangePetName(1, false, "", *user_), 4);
  EXPECT_EQ(house_->ChangePetName(1, false, "Toto", *user_), 0);
  // Only the one accepted paid rename was charged, 12 - 10 = 2. The refused empty name cost
  // nothing.
  EXPECT_EQ(user_->Profile->Cash_Free, 2);
  EXPECT_EQ(house_->ChangePetName(1, false, "Lulu", *user_), 1);  // 10 cash not held
  EXPECT_EQ(Pet(1).PetName, "Toto");
}

// ---- request board ----

TEST_F(LocalLookPetTest, AGoldOrExperienceRewardGetsTheBuffBonus) {
  // GetRewardBuffValue takes no user and reads buffs through the installed player view, so the
  // buffs are supplied there: a flat 10 and 20 percent for gold, and 0 for the rest.
  QmLocalPlayerView::Get().buffValue = [](int32_t desc) {
    return desc == static_cast<int32_t>(Ref_BuffDesc::BN_NPCREQUESTGOLD)              ? 10
           : desc == static_cast<int32_t>(Ref_BuffDesc::BN_NPCREQUESTGOLD_PERCENTAGE) ? 20
                                                                                       : 0;
  };
  struct Case {
    Ref_RewardType type;
    int32_t value, bonus;
  };
  // The flat part is added before the percentage: (100 + 10) * 1.2 = 132, a bonus of 32. The other
  // order would give 30. A reward of 0 gets no bonus, not even the flat part.
  for (Case c : {Case{Ref_RewardType::GOLD, 100, 32}, Case{Ref_RewardType::GOLD, 0, 0},
                 Case{Ref_RewardType::HEART, 100, 0}, Case{Ref_RewardType::EXP, 100, 0}})
    EXPECT_EQ(QmDBRequest::GetRewardBuffValue(c.type, c.value), c.bonus) << static_cast<int>(c.type) << c.value;
}

}  // namespace
}  // namespace offline_test

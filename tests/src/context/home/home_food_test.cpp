#include <memory>
#include <string>
#include <vector>

#include "context/home/qm_home_neighbours.h"
#include "context/home/cd_food_password.h"
#include "context/home/cd_home.h"
#include "context/home/home_singletons.h"
#include "context/edit/cd_edit_mode.h"
#include "engine_harness.h"
#include "../../home_world_fake.h"
#include "foundation/util/crash_log.h"
#include "foundation/util/qm_util_crash.h"
#include "network/messages/field_messages.h"
#include "network/messages/home_records.h"
#include "../../player_fixture.h"
#include "runtime/engine/game_object.h"
#include "flow/wiring/qm_client_wiring.h"

namespace player_test {
namespace {

// Foods: 6 a cake for 3 (sort 2, bonus: 2 of item 90 and 50 gold), 7 a pie for 2 (sort 1).
constexpr const char* kTables =
    "INSERT INTO ItemData (ItemId, ItemType, PlaceType, Eatable, EatableCnt, SortIndex, EFBonusItemId, EFBounsCnt,"
    " EFBonusRewPriceTypeList, EFBonusRewPriceValueList, Name_Jpn) VALUES"
    " (6, 2, 0, 1, 3, 2, '90', '2', '0', '50', 'cake'), (7, 2, 0, 1, 2, 1, NULL, NULL, NULL, NULL, 'pie'),"
    " (8008, 2, 0, 0, 0, 0, NULL, NULL, NULL, NULL, 'box');"
    "INSERT INTO ZoneList (ZoneId, FieldId, ZoneGroupId) VALUES (34, 1, 15);"
    "INSERT INTO FieldList (FieldId, FieldType, BuyPriceType) VALUES (1, 0, 99);";

// A code and a colour are written only for a locked food, always 1, 2, 3, 4 with colour 2, so the
// tests can tell an old code from a newly typed one. All foods share one zone.
std::shared_ptr<UserFieldObject> Food(int64_t id, int32_t itemId, int32_t remain, bool locked = false) {
  auto o = std::make_shared<UserFieldObject>();
  o->id = id;
  o->itemId = itemId;
  o->zoneSeq = 16;
  o->remainedCount = remain;
  if (locked) {
    o->isSetPassword = true;
    o->passwordColor = 2;
    o->password = std::vector<int32_t>{1, 2, 3, 4};
  }
  return o;
}

// The home's requests, recording the passwords set and the friend's foods eaten.
struct FoodRequests : QmNoHomeRequests {
  std::vector<std::vector<std::shared_ptr<SetPasswordFoodObject>>> sets;
  std::vector<std::vector<int32_t>> eaten;
  // Keeps each request as its own entry, so a test can check both how many were sent and which
  // foods one request named.
  void SetFoodPassword(std::vector<std::shared_ptr<SetPasswordFoodObject>> list) override { sets.push_back(list); }
  void EatFriendFood(rt::Ref<rt::Object>, int32_t, std::vector<int32_t> typed) override { eaten.push_back(typed); }
};

class FoodTest : public PlayerTest {
 protected:
  // The login comes after the tables are opened, and the singletons are reset before the recorder
  // is installed, so no symbols or last password from an earlier test remain in the pad.
  void SetUp() override {
    PlayerTest::SetUp();
    OpenTables(kTables);
    user_ = &NewLogin();
    ResetHomeSingletons();
    HomeRequestsSeam().Install(requests_);
  }
  void TearDown() override {
    ResetHomeSingletons();
    PlayerTest::TearDown();
  }
  CDUser* user_ = nullptr;
  std::shared_ptr<FoodRequests> requests_ = std::make_shared<FoodRequests>();
  // These two refer into requests_, so requests_ has to stay declared before them.
  std::vector<std::vector<std::shared_ptr<SetPasswordFoodObject>>>& sets_ = requests_->sets;
  std::vector<std::vector<int32_t>>& eaten_ = requests_->eaten;
};

TEST_F(FoodTest, TheKeypadTakesFourSymbolsShowingDigitsAndPictures) {
  CDFoodPassword& pad = *CDFoodPassword::Get();
  pad.RemovePasswordNumber();  // nothing entered: nothing happens
  // Five symbols are entered and the fifth is dropped: the first four stay in place and 5 replaces
  // nothing.
  for (int32_t s : {3, 10, 7, 14, 5}) pad.SetPasswordNumber(s, false);
  EXPECT_EQ(pad.EnteredSymbols(), (std::vector<int32_t>{3, 10, 7, 14}));
  EXPECT_EQ(pad.PasswordNumber_01(), "3");
  EXPECT_EQ(pad.PasswordNumber_03(), "7");
  EXPECT_TRUE(pad.IsPasswordNPC_02());
  // The picture's number is not simply the symbol: 10 shows icon 010, but 14 shows icon 004.
  EXPECT_EQ(pad.PasswordNPCIconName_02(), "icon_NPC_010");
  EXPECT_EQ(pad.PasswordNPCIconName_04(), "icon_NPC_004");
  EXPECT_FALSE(pad.IsAbleConfirm()) << "confirming was not allowed";
  pad.RemovePasswordNumber();
  EXPECT_FALSE(pad.IsHavePassword_04());
  // Removal took the last symbol, so this one fills the fourth place again. The first three were
  // entered with false and do not hold confirming back: the flag given with the latest symbol
  // decides.
  pad.SetPasswordNumber(14, true);
  EXPECT_TRUE(pad.IsAbleConfirm());
  EXPECT_EQ(CDFoodPassword::FoodLockColorIconPath(CDFoodPassword::Max), "icon_Food_unlock");
  // A colour outside the known ones falls back to the unlocked icon, just as Max does.
  EXPECT_EQ(CDFoodPassword::FoodLockColorIconPath(9), "icon_Food_unlock");
  EXPECT_EQ(CDFoodPassword::FoodLockColorIconPath(CDFoodPassword::Red), "icon_Food_lock_red");
}

TEST_F(FoodTest, AFriendsLockedFoodNeverRevealsItsCodeAndTheServerJudgesTheTypedOne) {
  testing_support::EngineHarness h;
  UserFieldData data = home_test::OneZoneHome({Food(1, 6, 3, true)});
  CDHome friendHome;
  // Read with true as the last argument, as a friend's home; the user's own homes below pass
  // false. The record carries 1, 2, 3, 4, but the food read from it must hold an empty list.
  friendHome.SetByDB(&data, nullptr, true);
  auto food = friendHome.GetFieldObjectByFieldObjectUniqueKey(1);
  ASSERT_NE(food, nullptr);
  rt::GameObject* placed = rt::GameObject::Create("cake");
  CDFoodPassword& pad = *CDFoodPassword::Get();
  pad.SetFriendFieldObject(rt::Ref<rt::Object>(placed), food, 3);
  EXPECT_EQ(pad.foodPasswordColor(), 2) << "the colour is shown";
  EXPECT_TRUE(food->FoodPassword->empty());
  EXPECT_TRUE(pad.EnteredSymbols().empty());
  for (bool have : {pad.IsHavePassword_01(), pad.IsHavePassword_02(), pad.IsHavePassword_03(), pad.IsHavePassword_04()})
    EXPECT_FALSE(have);
  for (const auto& text : {pad.PasswordNumber_01(), pad.PasswordNumber_02(), pad.PasswordNumber_03(), pad.PasswordNumber_04()})
    EXPECT_FALSE(text && !text->empty());
  EXPECT_FALSE(pad.RequestFriendEatFood()) << "four symbols first";
  // The typed code is the reverse of the one in the record, and the request is still made: a
  // mismatch is not caught on this side, so nothing here tells a player whether the code was
  // right.
  for (int32_t s : {4, 3, 2, 1}) pad.SetPasswordNumber(s, true);
  EXPECT_TRUE(pad.RequestFriendEatFood());
  ASSERT_EQ(eaten_.size(), 1u);
  EXPECT_EQ(eaten_[0], (std::vector<int32_t>{4, 3, 2, 1})) << "the typed symbols go to the server as typed";
  // Once the friend's field is gone there is nothing to eat from.
  rt::Object::Destroy(placed);
  // The pad holds a reference to the placed object, and the frame step lets its destruction go
  // through before the pad is asked again.
  h.Step(1);
  EXPECT_FALSE(pad.RequestFriendEatFood());
}

TEST_F(FoodTest, SettingAndReleasingPasswordsOnlineAndInEditMode) {
  // With food 1 as the target, food 2 is the same item without portions, food 3 another item and
  // food 4 the same item with one left, so each part of the rule has a food that tests it.
  UserFieldData data = home_test::OneZoneHome({Food(1, 6, 3), Food(2, 6, 0), Food(3, 7, 2), Food(4, 6, 1)});
  user_->Home->SetByDB(&data, nullptr, false);
  auto target = user_->Home->GetFieldObjectByFieldObjectUniqueKey(1);
  CDFoodPassword& pad = *CDFoodPassword::Get();
  pad.SetFieldObject(target, true);
  pad.SetIsAllApply(true);
  for (int32_t s : {1, 2}) pad.SetPasswordNumber(s, true);
  pad.RequestSetFoodPassword(false);
  EXPECT_TRUE(sets_.empty()) << "fewer than four symbols send nothing";
  // The refused request kept the two symbols already typed: adding 3 and 4 completes the code 1,
  // 2, 3, 4.
  for (int32_t s : {3, 4}) pad.SetPasswordNumber(s, true);
  pad.SetfoodPasswordColor(CDFoodPassword::Blue);
  pad.RequestSetFoodPassword(false);
  ASSERT_EQ(sets_.size(), 1u);
  std::vector<int64_t> keys;
  for (const auto& r : sets_[0]) keys.push_back(r->fieldObjectId);
  EXPECT_EQ(keys, (std::vector<int64_t>{1, 4})) << "the same item with portions left";
  EXPECT_EQ(sets_[0][0]->passwordColor, CDFoodPassword::Blue);
  EXPECT_FALSE(target->IsHavePassword) << "online the server's answer sets it";

  // The next food opens with the last password.
  auto other = user_->Home->GetFieldObjectByFieldObjectUniqueKey(3);
  // Food 3 has no code of its own; the symbols and the colour come from the last request, so
  // nothing needs to be typed before the next one.
  pad.SetFieldObject(other, true);
  EXPECT_EQ(pad.EnteredSymbols(), (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(pad.foodPasswordColor(), CDFoodPassword::Blue);

  // Releasing in edit mode gives the food a new empty list: a copy taken before keeps its own.
  pad.SetIsAllApply(false);
  pad.RequestSetFoodPassword(true);
  ASSERT_TRUE(other->IsHavePassword);
  // Clone shares the password list, so clearing that list in place would also empty this copy. The
  // release therefore has to put a new list in the food.
  auto before = other->Clone();
  pad.RequestReleaseFoodPassword(true);
  EXPECT_FALSE(other->IsHavePassword);
  EXPECT_TRUE(other->FoodPassword->empty());
  EXPECT_EQ(*before->FoodPassword, (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_TRUE(other->IsModifed(*before));
}

// "Apply to all" follows one rule in the edit as online: the foods of the target's item that
// still have portions. The edit changes only its working copies; the saved home waits for the
// commit.
TEST_F(FoodTest, ApplyToAllInTheEditTakesTheOnlineRuleOnTheWorkingCopiesOnly) {
  UserFieldData data =
      home_test::OneZoneHome({Food(1, 6, 3), Food(2, 6, 0), Food(3, 7, 2), Food(4, 6, 1), Food(5, 6, 2, true)});
  user_->Home->SetByDB(&data, nullptr, false);
  // Must come before Init, which builds the working field.
  QmWireContext();  // the edit's working field reaches the home's food codes through the wiring
  CDEditMode::Get()->Init(*user_, CDEditMode::eKind::FieldEdit);
  CDField& working = *CDEditMode::Get()->EditField;
  // Despite its name it copies nothing: it returns the working field's own object, so changes made
  // through it are changes to the edit. An unknown id gives null, hence the check of all five ids
  // before use.
  auto copy = [&](int64_t id) {
    for (const auto& object : working.FieldObjectList())
      if (object->FieldObject_UniqueKey == id) return object;
    return std::shared_ptr<CDFieldObject>();
  };
  for (int64_t id : {1, 2, 3, 4, 5}) ASSERT_TRUE(copy(id)) << id;
  ASSERT_NE(copy(1), user_->Home->GetFieldObjectByFieldObjectUniqueKey(1)) << "the edit holds copies";

  CDFoodPassword& pad = *CDFoodPassword::Get();
  pad.SetFieldObjectFromEditMode(copy(1));
  pad.SetIsAllApply(true);
  // 0 is a symbol like the others and counts as one of the four; it does not mean an empty place.
  for (int32_t s : {9, 11, 0, 13}) pad.SetPasswordNumber(s, true);
  pad.SetfoodPasswordColor(CDFoodPassword::Green);
  pad.RequestSetFoodPassword(true);
  EXPECT_TRUE(sets_.empty()) << "the edit sends nothing: its commit carries the codes";
  struct Want {
    int64_t id;
    bool locked;
    const char* why;
  };
  for (const Want& w : {Want{1, true, "the target"}, Want{4, true, "same item, a portion left"},
                        Want{5, true, "same item, its old code replaced"}, Want{2, false, "no portion left"},
                        Want{3, false, "another item"}}) {
    SCOPED_TRACE(w.why);
    EXPECT_EQ(copy(w.id)->IsHavePassword, w.locked);
    if (w.locked) {
      EXPECT_EQ(*copy(w.id)->FoodPassword, (std::vector<int32_t>{9, 11, 0, 13}));
      EXPECT_EQ(copy(w.id)->FoodPasswordColor, CDFoodPassword::Green);
    }
  }
  for (int64_t id : {1, 2, 3, 4})
    EXPECT_FALSE(user_->Home->GetFieldObjectByFieldObjectUniqueKey(id)->IsHavePassword) << "saved food " << id;
  // Food 5 was locked before the edit began, so its saved object shows whether the edit wrote into
  // a shared list: the old code must still be there after the working copy took the new one.
  EXPECT_EQ(*user_->Home->GetFieldObjectByFieldObjectUniqueKey(5)->FoodPassword, (std::vector<int32_t>{1, 2, 3, 4}));

  // The release takes the same foods, those still locked; the empty plate and the other item
  // keep what they had.
  copy(2)->IsHavePassword = true;
  copy(2)->FoodPassword = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{1, 1, 1, 1});
  // The target is now food 4 instead of food 1. The same foods are expected, as the rule looks at
  // the target's item and not at which food was picked.
  pad.SetFieldObjectFromEditMode(copy(4));
  pad.SetIsAllApply(true);
  pad.RequestReleaseFoodPassword(true);
  // A released food also goes back to colour Max, the one that shows the unlocked icon.
  for (int64_t id : {1, 4, 5}) {
    EXPECT_FALSE(copy(id)->IsHavePassword) << id;
    EXPECT_EQ(copy(id)->FoodPasswordColor, CDFoodPassword::Max) << id;
  }
  EXPECT_TRUE(copy(2)->IsHavePassword) << "no portion left: not touched";
  EXPECT_TRUE(user_->Home->GetFieldObjectByFieldObjectUniqueKey(5)->IsHavePassword) << "the saved home keeps its code";
  CDEditMode::Get()->End(CDEditMode::eKind::FieldEdit);
}

TEST_F(FoodTest, EmptyPlatesAreListedInOrderWithTheirBonusesAndMismatchesReported) {
  // The crash state is global. Reporting is switched on, the last send time is moved back ten
  // seconds and the log is emptied, so the one report counted at the end comes from this test.
  QmUtil::InitCrashlytics = true;
  QmUtil::lastSendTime = QmUtil::lastSendTime - rt::TimeSpan::FromSeconds(10);
  QmCrashLog::Clear();
  UserFieldData data = home_test::OneZoneHome({Food(1, 6, 0), Food(2, 7, 0), Food(3, 6, 0), Food(4, 6, 2)});
  user_->Home->SetByDB(&data, nullptr, false);
  // Puts n eaters at a plate and leaves no portion. A plate is listed when its eaters match the
  // item's count: the cake with 3 and the pie with 2 do, while food 4 still has portions and is
  // left out.
  auto eat = [&](int64_t id, int n) {
    auto food = user_->Home->GetFieldObjectByFieldObjectUniqueKey(id);
    food->EatingUserSlotList.assign(static_cast<size_t>(n), CDFoodEaterSlot{});
    food->RemainCount = 0;
  };
  eat(1, 3);
  eat(2, 2);
  // Such a plate is not listed but reported, which is why the list has two entries for three empty
  // plates.
  eat(3, 2);  // a cake for 3 with 2 eaters: the counts disagree
  const auto& list = CDFoodEmpty::Get()->GetFoodEmptySlotList();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].fieldObjectUniqueKey, 2) << "the pie sorts first";
  EXPECT_EQ(list[1].fieldObjectUniqueKey, 1);
  ASSERT_EQ(list[1].bonusSlotList.size(), 2u);
  // The item bonus comes before the price bonus: first 2 of item 90, then 50 gold.
  EXPECT_EQ(list[1].bonusSlotList[0]->ItemID(), 90);
  EXPECT_EQ(list[1].bonusSlotList[0]->ItemCount(), 2);
  EXPECT_EQ(list[1].bonusSlotList[1]->PriceValue(), 50);
  ASSERT_EQ(QmCrashLog::Reports().size(), 1u);
  EXPECT_EQ(QmCrashLog::Reports()[0].name, "CDFoodEmpty.GetFoodEmptySlotList");
  QmUtil::ResetCrashState();
  QmCrashLog::Clear();
}

}  // namespace
}  // namespace player_test

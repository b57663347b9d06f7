// What the field's balloons ask of the features behind them, as the client wires it: a friend's
// heart and food balloons take them over the wire, the upgrade timer reads the next grade of its
// object, and its pay is checked against the wallet and asked in a box that answers once or is
// taken down with the timer.

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/field/qm_field_world.h"
#include "context/home/cd_field.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/tables/dbc_table_list.h"
#include "network/qm_time_system.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "field_overlay/qm_field_balloon_features.h"
#include "network/messages/shared_records.h"
#include "requests/qm_request_food.h"
#include "requests/qm_request_heart.h"
#include "runtime/engine/game_object.h"
#include "ui/windows/qm_field_balloon_answers.h"
#include "../../social_requests_fixture.h"

namespace {

constexpr const char* kHeart = "dovrel_game://v1/field/heart/harvest";
constexpr const char* kEat = "dovrel_game://v1/field/food/eat";

// Placed objects found by their client key, as the field world finds them.
struct VisitedWorld : QmNoFieldWorld {
  // Keyed by the raw engine object, so finding the record of a placed object is a direct lookup,
  // while finding by client key has to walk the map. Both answer empty for something that is not
  // placed.
  std::map<rt::Object*, std::shared_ptr<CDFieldObject>> objects;
  std::shared_ptr<CDFieldObject> PlacedFieldObject(rt::Object* placed) const override {
    auto it = objects.find(placed);
    return it == objects.end() ? nullptr : it->second;
  }
  rt::Ref<rt::Object> GetFurnitureByClientKey(int64_t key) const override {
    // The map is ordered by pointer, so two objects with the same client key would give either
    // one; each test places distinct keys.
    for (const auto& [placed, object] : objects)
      if (object->FieldObject_ClientKey == key) return rt::Ref<rt::Object>(placed);
    return {};
  }
};

// Every heart and food balloon stays open until closed.
struct OpenBalloons : IQmHeartBalloons, IQmFoodField {
  // One list serves both interfaces, so a heart and a food balloon with the same client key would
  // count as one balloon, and closing either kind would remove the key for both.
  std::vector<int64_t> open;
  // Erases every entry equal to the key; a key that is not open leaves the list as it was.
  void Close(int64_t key) { open.erase(std::remove(open.begin(), open.end(), key), open.end()); }
  bool Has(int64_t key) const { return std::count(open.begin(), open.end(), key) > 0; }
  bool HasBalloonPanel() const override { return true; }
  bool HasFriendHeartBalloon(int64_t key) const override { return Has(key); }
  void CloseFriendHeartBalloon(int64_t key) override { Close(key); }
  void CloseAllFriendHeartBalloons() override { open.clear(); }
  void PlayDisplayResult(rt::Object*, const QmDisplayResultInfo&) override {}
  bool IsPositionCorrect(rt::Object*) const override { return true; }
  bool HasBalloon(QmFoodBalloon, int64_t key) const override { return Has(key); }
  void CloseBalloon(QmFoodBalloon, int64_t key) override { Close(key); }
  void CloseBalloonAll(QmFoodBalloon) override { open.clear(); }
  void MoveAvatarToFood(rt::Object*) override {}
  void PlayMeal(rt::Object*, const QmDisplayResultInfo&) override {}
  void RedrawEmpty(int64_t) override {}
};

}  // namespace

class FieldBalloonAnswersTest : public SocialRequestsTest {
 protected:
  void SetUp() override {
    SocialRequestsTest::SetUp();
    // The seams are filled before the visit starts, so the visit and every later call meet these
    // doubles.
    FieldWorldSeam().Install(world_);
    HeartBalloonsSeam().Install(std::shared_ptr<IQmHeartBalloons>(balloons_));
    // The same object goes into both seams, which lets a test read the outcome of heart and food
    // taps from one list.
    FoodFieldSeam().Install(std::shared_ptr<IQmFoodField>(balloons_));
    VisitJunosHome();
  }
  // A placed object of the visited home with its balloon open.
  void Place(int64_t uniqueKey, int64_t clientKey, bool locked = false) {
    auto object = std::make_shared<CDFieldObject>(clientKey);
    object->FieldObject_UniqueKey = uniqueKey;
    // A locked object differs from an open one only in this flag.
    object->IsHavePassword = locked;
    // Places the record under a newly created engine object. From here the world finds it by
    // client key, while requests name it by its unique key.
    world_->objects[rt::GameObject::Create("visited object")] = object;
    balloons_->open.push_back(clientKey);
  }
  bool Done() {
    // Waits until no heart or food request is counted and the harvest lock is released, then asks
    // for an idle queue. The second check runs only if the first wait succeeded; reading the sent
    // bodies earlier could miss a request still on its way.
    return Pump([] { return QmRequest::Heart_Or_Food_Req_Count == 0 && !QmRequest::Harvest_Heart_Lock; }) && QueueIdle();
  }
  static void SetCash(int32_t cash) {
    UserMoney wallet;
    wallet.cashFree = cash;
    // The wallet is a fresh record with only cashFree filled in, handed to the profile the way a
    // stored record is.
    ClientData::MyUser()->Profile->SetByDB(&wallet);
  }

  // Made while the fixture is constructed, before SetUp() fills the seams, so the tests rely on
  // the features looking the seams up when they are called.
  std::shared_ptr<IQmFieldBalloonFeatures> features_ = MakeQmFieldBalloonFeatures();
  std::shared_ptr<VisitedWorld> world_ = std::make_shared<VisitedWorld>();
  std::shared_ptr<OpenBalloons> balloons_ = std::make_shared<OpenBalloons>();
};

TEST_F(FieldBalloonAnswersTest, AHeartBalloonsTapTakesTheHeartOfItsObjectOnly) {
  Place(5001, 1);
  Place(5002, 2);
  features_->VisitingHeart(9);  // no object of that key
  features_->VisitingHeart(2);
  ASSERT_TRUE(Done());
  auto sent = Bodies(kHeart);
  // Two taps but one body: key 9 finds no object and sends nothing. The body carries unique key
  // 5002, not the client key 2 that was tapped.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Int64(sent[0], "fieldObjectId"), 5002);
  EXPECT_EQ(balloons_->open, std::vector<int64_t>{1}) << "the tapped balloon closed";
  EXPECT_EQ(ClientData::MyUser()->Profile->TodayHeartCount(), 1);
}

TEST_F(FieldBalloonAnswersTest, AnUnlockedFoodsTapEatsItAndALockedOneIsNotEatenWithoutItsCode) {
  Place(7001, 101);
  Place(7002, 102, true);
  // The locked food is tapped first, so the eat that follows also shows that a refused tap does
  // not hold up the next one.
  features_->EatFood(102, QmBalloonKind::FRIENDFOOD);
  features_->EatFood(101, QmBalloonKind::FRIENDFOOD);
  ASSERT_TRUE(Done());
  auto sent = Bodies(kEat);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Int64(sent[0], "fieldObjectId"), 7001);
  EXPECT_FALSE(balloons_->Has(101)) << "the eaten food's balloon closed";
  EXPECT_FALSE(QmRequest::IsHaveRequestUniqueKey(7002)) << "the locked food was never taken";
  EXPECT_EQ(CDVisitInfo::Get()->EatFoodCount(), 1);
}

TEST_F(FieldBalloonAnswersTest, TheUpgradePayIsCheckedAskedOnceAndTakenDownWithTheTimer) {
  SetCash(20);
  // The limit is inclusive: a wallet of 20 pays a price of 20, and 21 is the first price it cannot
  // pay.
  EXPECT_TRUE(features_->CanPayCash(20));
  EXPECT_FALSE(features_->CanPayCash(21));
  features_->ShowNotEnoughCash();
  ASSERT_FALSE(MessageIds().empty());
  EXPECT_EQ(MessageIds().back(), 7007);  // not enough cash

  std::vector<bool> answers;
  // Each answer is appended rather than stored over the last, so a box answering twice would show
  // up as a second entry.
  features_->AskCashPay(12, "Cash", [&answers](bool yes) { answers.push_back(yes); });
  ASSERT_FALSE(Ui().Shown().empty());
  // Holding the box keeps it alive after it closes, so it can still be compared with the next one.
  std::shared_ptr<QmMsgBox> ask = Ui().Shown().back();
  EXPECT_EQ(ask->Spec().textId, 7010);
  EXPECT_EQ(ask->Spec().inserts, (std::vector<std::string>{"12", "Cash"}));
  ask->Close(QmMsgBoxAnswer::OkYes);
  EXPECT_EQ(answers, std::vector<bool>{true});
  // A second entry here, even a false one, would mean that taking down an answered box reports
  // again.
  features_->CloseCashPayAsk();  // already answered: nothing more
  EXPECT_EQ(answers, std::vector<bool>{true});

  features_->AskCashPay(5, "Cash", [&answers](bool yes) { answers.push_back(yes); });
  std::shared_ptr<QmMsgBox> again = Ui().Shown().back();
  // Without a new box the checks below would look at the first one, which is already closed, and
  // prove nothing.
  ASSERT_NE(again, ask);
  features_->CloseCashPayAsk();
  EXPECT_TRUE(again->IsClosed()) << "the box goes with the timer";
  // Pressing yes on the removed box must not reach the callback: the list still holds only the
  // answer of the first box.
  again->Close(QmMsgBoxAnswer::OkYes);
  EXPECT_EQ(answers, std::vector<bool>{true}) << "a box taken down never answers";
}

// The timer over an object being upgraded shows the grade it becomes, its growth time and what
// finishing now costs in that grade's currency; an object with no next grade, or not on the own
// field, has no timer data.
TEST_F(FieldBalloonAnswersTest, TheUpgradeTimerReadsTheNextGradeOfItsObject) {
  using namespace Quenmar::GameData;
  std::vector<std::string> sql;
  // Every known table is created, though only three get rows, so a lookup in another table finds
  // it empty instead of absent.
  for (const DBC_TableInfo* info : DBC_AllTables()) sql.push_back(DBC_CreateTableSql(*info));
  // Items 80 and 81 are grades 1 and 2 of group 20, while 82 is alone in group 21. An object of
  // item 80 therefore becomes 81, which takes 600 to grow and costs 30 of price type 1, "gems";
  // one of item 82 has nothing to become.
  sql.push_back(
      "INSERT INTO ItemData (ItemId, ItemGroupId, Grade, IsShow, GrowthTime, PassPriceType, PassPriceValue, Name_Jpn)"
      " VALUES (80, 20, 1, 1, 0, 0, 0, 'lamp'), (81, 20, 2, 1, 600, 1, 30, 'lamp+'), (82, 21, 1, 1, 0, 0, 0, 'stool');"
      "INSERT INTO GroupItemData (ItemGroupId, ItemId, Grade, IsTestData) VALUES (20, 80, 1, 0), (20, 81, 2, 0),"
      " (21, 82, 1, 0);"
      "INSERT INTO PriceType (Value, SmallIcon, MediumIcon, Name_Jpn) VALUES (1, 'gem_s', 'gem_m', 'gems');");
  // Rows already read from an earlier image are dropped first, as is the data derived from them
  // below; otherwise lookups could still answer from the old tables.
  for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
  gamedata_test::UseTextImage(sql);
  QmNetGameData::Clear();
  auto home = std::make_shared<CDField>();
  ClientData::MyUser()->Home->SetCurrentField(home);
  // Kept in one variable so that the end time read back can be compared exactly.
  const rt::DateTime end = QmTimeSystem::UtcNow().AddSeconds(300);
  // Both objects are given a running upgrade, so only the missing next grade can explain why key 6
  // gets no timer data.
  for (auto [clientKey, itemId] : {std::pair<int64_t, int32_t>{5, 80}, {6, 82}}) {
    auto object = std::make_shared<CDFieldObject>(clientKey);
    object->Item_ID = itemId;
    object->UpgradeTime = end;
    home->FieldObjectDic.Set(clientKey, object);
  }

  const std::optional<QmUpgradeBalloonInfo> lamp = features_->UpgradeInfo(5);
  ASSERT_TRUE(lamp);
  EXPECT_EQ(lamp->TargetName, "lamp+");
  EXPECT_EQ(lamp->EndTime, end);
  EXPECT_FLOAT_EQ(lamp->GrowthTime, 600);
  EXPECT_EQ(lamp->PassPriceValue, 30);
  EXPECT_EQ(lamp->PassPriceType, 1);
  EXPECT_EQ(lamp->PassPriceIcon, "gem_s");
  EXPECT_EQ(lamp->PassPriceName, "gems");
  EXPECT_FALSE(features_->UpgradeInfo(6)) << "no next grade";
  EXPECT_FALSE(features_->UpgradeInfo(7)) << "not on the own field";
  // Object 5 is in the own field's dictionary, but nothing was placed in the field world, so there
  // is no engine object for its client key.
  EXPECT_FALSE(features_->FinishUpgrade(5)) << "no placed object to finish";
  // Cleared again so that later tests do not read rows cached from this image.
  for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
  QmNetGameData::Clear();
}

// A friend's food over the wire: a locked food is eaten only with typed digits that the server
// checks, a wrong code frees the food for a new entry, and every refused entry lets go of the
// food's guard.

#include <map>

#include "context/field/qm_field_world.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_food_password.h"
#include "requests/qm_request_food.h"
#include "runtime/engine/game_object.h"
#include "../social_requests_fixture.h"
#include "shown_windows_presenter.h"

namespace {

constexpr const char* kEat = "dovrel_game://v1/field/food/eat";

// Links a placed engine object to its food data. An object that isn't in the map gives null, as
// for something that is no field object.
struct FoodWorld : QmNoFieldWorld {
  std::map<rt::Object*, std::shared_ptr<CDFieldObject>> objects;
  std::shared_ptr<CDFieldObject> PlacedFieldObject(rt::Object* placed) const override {
    auto it = objects.find(placed);
    return it == objects.end() ? nullptr : it->second;
  }
};

// Stands in for the field around the food. The position is accepted for whatever is tapped, open
// balloons are a plain list of keys, and meals are counted instead of played.
struct RecordingFoodField : IQmFoodField {
  bool panel = true;
  // Holds object ids, not unique keys: the food with unique key 7001 has its balloon under 7101.
  std::vector<int64_t> open;
  int meals = 0;
  bool IsPositionCorrect(rt::Object*) const override { return true; }
  bool HasBalloonPanel() const override { return panel; }
  bool HasBalloon(QmFoodBalloon, int64_t key) const override { return std::count(open.begin(), open.end(), key) > 0; }
  // Removes every copy of the key, so one close is enough even if the key was pushed twice.
  void CloseBalloon(QmFoodBalloon, int64_t key) override { open.erase(std::remove(open.begin(), open.end(), key), open.end()); }
  void CloseBalloonAll(QmFoodBalloon) override { open.clear(); }
  void MoveAvatarToFood(rt::Object*) override {}
  void PlayMeal(rt::Object*, const QmDisplayResultInfo&) override { ++meals; }
  void RedrawEmpty(int64_t) override {}
};

// The keypad as the presenter has it: made and shown until a close by type.
struct KeypadWindows : ShownWindowsPresenter {
  KeypadWindows() : ShownWindowsPresenter({eQmWindowType::Food_Password_Keypad}) {}
  bool shown = true;
  bool IsHaveWindow(eQmWindowType type) override { return shown && ShownWindowsPresenter::IsHaveWindow(type); }
  // The base call comes first so that the close is recorded in its list; after that IsHaveWindow
  // reports the keypad as gone.
  void CloseWindow(rt::Component* window) override {
    ShownWindowsPresenter::CloseWindow(window);
    shown = false;
  }
};

}  // namespace

// Puts the player into a friend's home with a recording field and a keypad window. Food makes
// something to eat, Do_Eat_Food sends the request, and Eaten waits for it to finish.
class FoodRequestsTest : public SocialRequestsTest {
 protected:
  void SetUp() override {
    SocialRequestsTest::SetUp();
    FieldWorldSeam().Install(world_);
    FoodFieldSeam().Install(food_);
    UiPresenterSeam().Install(keypad_);
    field_->type = FieldType::FriendHome;
    field_->friendHome = true;
    // The visit info outlives a single test, so foods noted as eaten earlier are forgotten before
    // the next one.
    CDVisitInfo::Get()->EatFoodUniqueKeyList.reset();
  }
  // Makes a food that is ready to be eaten: placed object, data and an open balloon. A test that
  // needs the entry refused takes one of these conditions away again.
  rt::GameObject* Food(int64_t key, bool locked) {
    rt::GameObject* placed = rt::GameObject::Create("food");
    auto object = std::make_shared<CDFieldObject>(key + 100);
    object->FieldObject_UniqueKey = key;
    object->IsHavePassword = locked;
    world_->objects[placed] = object;
    food_->open.push_back(key + 100);
    return placed;
  }
  bool Eaten() {
    // A meal is over when the shared request counter is back to zero and the packet key is let go.
    // Waiting for one of them alone could end too early.
    return Pump([] { return QmRequest::Heart_Or_Food_Req_Count == 0 && !QmUiServices::IsPacketWaitHeld(eQmLock::_Eat_Food); });
  }
  std::shared_ptr<FoodWorld> world_ = std::make_shared<FoodWorld>();
  std::shared_ptr<RecordingFoodField> food_ = std::make_shared<RecordingFoodField>();
  std::shared_ptr<KeypadWindows> keypad_ = std::make_shared<KeypadWindows>();
};

TEST_F(FoodRequestsTest, ALockedFoodIsEatenOnlyOnTheServersWord) {
  rt::GameObject* locked = Food(7001, true);
  // The balloon tap of a locked food may not skip its password.
  EXPECT_FALSE(QmRequestFood::Do_Eat_Food(locked, QmFoodBalloon::FRIENDFOOD, true, std::nullopt));
  // The refused tap leaves no guard behind, otherwise the real attempt below would be turned away.
  EXPECT_FALSE(QmRequest::IsHaveRequestUniqueKey(7001));
  // A code the server refuses: the notice, the guard let go, the keypad cleared for a new entry.
  Replies(std::string(R"({"replies": {")") + kEat + R"(": [{"result": 303508}, {"data": {"foodCountOnToday": 1, "remainCount": 0,
    "money": {"gold": 1300, "heart": 31, "cashFree": 0, "cashPay": 0}}}]}})");
  // These digits fill the keypad's own entry; the request gets its digits as a separate argument.
  // They are typed so that the later check can see the entry being cleared, and the assertion
  // below makes sure there was something to clear.
  for (int32_t symbol : {3, 1, 4, 1}) CDFoodPassword::Get()->SetPasswordNumber(symbol, true);
  ASSERT_FALSE(CDFoodPassword::Get()->EnteredSymbols().empty());
  ASSERT_TRUE(QmRequestFood::Do_Eat_Food(locked, QmFoodBalloon::FRIENDFOOD, false, std::vector<int32_t>{3, 1, 4, 1}));
  ASSERT_TRUE(Eaten());
  ASSERT_TRUE(QueueIdle());
  auto sent = Bodies(kEat);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_FALSE(Flag(sent[0], "ignorePassword"));
  const OVValue* digits = sent[0]->Find("password");
  ASSERT_TRUE(digits && digits->AsList());
  EXPECT_EQ(digits->AsList()->size(), 4u);
  EXPECT_EQ(Text(sent[0], "ownerId"), CDVisitInfo::Get()->UserID());
  EXPECT_EQ(MessageIds().back(), QmRequestFood::kFoodPassword_Wrong);
  EXPECT_FALSE(QmRequest::IsHaveRequestUniqueKey(7001)) << "a new entry may go";
  EXPECT_TRUE(CDFoodPassword::Get()->EnteredSymbols().empty()) << "the keypad's entry is cleared";
  EXPECT_TRUE(keypad_->shown) << "the keypad stays for another try";
  EXPECT_EQ(food_->meals, 0);
  // 1300 is the gold of the second scripted answer, so it must not be in the wallet yet.
  EXPECT_NE(ClientData::MyUser()->Profile->Gold(), 1300);
  // The right code: eaten, the wallet from the reply, the keypad closed.
  ASSERT_TRUE(QmRequestFood::Do_Eat_Food(locked, QmFoodBalloon::FRIENDFOOD, false, std::vector<int32_t>{3, 1, 4, 2}));
  // The scripted answers are used in order: the refusal went to the first request, the one with
  // the money goes to this one.
  ASSERT_TRUE(Eaten());
  ASSERT_TRUE(QueueIdle());
  EXPECT_EQ(ClientData::MyUser()->Profile->Gold(), 1300);
  EXPECT_EQ(MessageIds().back(), QmRequestFood::kFoodPassword_Correct);
  // One entry in the list also shows that the wrong code before it closed nothing.
  EXPECT_EQ(keypad_->closed, std::vector<eQmWindowType>{eQmWindowType::Food_Password_Keypad});
  EXPECT_EQ(food_->meals, 1);
  EXPECT_EQ(CDVisitInfo::Get()->EatFoodCount(), 1);
}

TEST_F(FoodRequestsTest, EveryRefusedEntryLetsGoOfTheFoodsGuard) {
  keypad_->shown = false;
  rt::GameObject* food = Food(7002, false);
  food_->open.clear();  // no balloon on the food
  EXPECT_FALSE(QmRequestFood::Do_Eat_Food(food, QmFoodBalloon::FRIENDFOOD, true, std::nullopt));
  EXPECT_FALSE(QmRequest::IsHaveRequestUniqueKey(7002)) << "the food stays edible";
  // 7102 is 7002 + 100, the object id under which the balloon is looked up.
  food_->open.push_back(7102);
  // The lock is a static flag and would stay set for later code. The refusal is checked with
  // EXPECT, which doesn't leave the function, so the reset below runs even when the check fails.
  QmRequest::User_Visit_Lock = true;
  EXPECT_FALSE(QmRequestFood::Do_Eat_Food(food, QmFoodBalloon::FRIENDFOOD, true, std::nullopt));
  QmRequest::User_Visit_Lock = false;
  // This entry can go through because both refusals before it let go of the guard for 7002.
  ASSERT_TRUE(QmRequestFood::Do_Eat_Food(food, QmFoodBalloon::FRIENDFOOD, true, std::nullopt));
  ASSERT_TRUE(Eaten());
  ASSERT_TRUE(QueueIdle());
  EXPECT_TRUE(Flag(Bodies(kEat).back(), "ignorePassword")) << "an unlocked food needs no code";
  const OVDictionaryPtr eaten = Bodies(kEat).back();  // held: the bodies are parsed anew each call
  const OVValue* noDigits = eaten->Find("password");
  EXPECT_TRUE(!noDigits || !noDigits->AsList() || noDigits->AsList()->empty());
  EXPECT_TRUE(QmRequest::IsHaveRequestUniqueKey(7002)) << "eaten: kept for this visit";
  EXPECT_FALSE(QmRequestFood::Do_Eat_Food(food, QmFoodBalloon::FRIENDFOOD, true, std::nullopt));
  // Gives a wrongly accepted second request time to go out before the bodies are counted.
  Frames(5);
  EXPECT_EQ(Bodies(kEat).size(), 1u);
}

// The owner's food passwords over the wire: the keypad's apply-to-all picks the foods, the reply
// refills and redraws only foods still in the home, and a refused request changes nothing.

#include <algorithm>
#include <string>
#include <vector>

#include "../gamedata_support.h"
#include "context/field/qm_field_world.h"
#include "context/home/cd_field.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_food_password.h"
#include "context/home/cd_home.h"
#include "context/itemslot/cd_item_info.h"
#include "gamedata/framework/dbc_column.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/tables/dbc_table_list.h"
#include "network/messages/field_messages.h"
#include "requests/qm_request_food_password.h"
#include "../social_requests_fixture.h"

namespace {

// Both addresses serve twice: as the key of a scripted reply and as the filter for the request
// bodies, so a changed address has to change in one place.
constexpr const char* kSet = "dovrel_game://v1/field/food/password/set";
constexpr const char* kRelease = "dovrel_game://v1/field/food/password/release";
// These two texts must equal the MessageBox rows below letter for letter, because NoticesOf finds
// a notice by its literal text.
constexpr const char* kLockedText = "The food is locked.";
constexpr const char* kUnlockedText = "The lock is removed.";

// Items 30 and 31 have the same group, grade and type, so nothing but the item id can keep a food
// of item 31 out of an apply-to-all for item 30. The name columns of a message row repeat one
// text, so the expected notice doesn't depend on which of them is read.
constexpr const char* kTables =
    "INSERT INTO ItemData (ItemId, ItemGroupId, Grade, ItemType, Eatable, EatableCnt) VALUES (30, 1, 1, 1, 1, 3),"
    " (31, 1, 1, 1, 1, 3);"
    "INSERT INTO MessageBox (String_ID, MessageBoxKind, IgnoreBackButton, IsTestData, Name_Kor, Name_Eng, Name_Jpn)"
    " VALUES (7283, 0, 0, 0, 'The food is locked.', 'The food is locked.', 'The food is locked.'),"
    " (7284, 0, 0, 0, 'The lock is removed.', 'The lock is removed.', 'The lock is removed.');";

struct ObjectManagerWorld : QmNoFieldWorld {
  bool HasObjectManager() const override { return true; }
};

// Keeps the redrawn keys in call order. The tests compare the whole vector, so a redraw too many,
// a repeat or a changed order fails as well as a missing one.
struct RecordingLockField : IQmFoodLockField {
  std::vector<int64_t> redrawn;
  void ApplyContextData(int64_t key, const std::shared_ptr<CDFieldObject>&) override { redrawn.push_back(key); }
};

// With no field name the entries are the numbers themselves; with one, each entry is a dictionary
// and the number is looked up in it. Both integer widths are read and widened to 64 bits. An entry
// with no such number is skipped, so it shows up as a shorter list in the comparison, and a null
// value or a non-list gives an empty result.
std::vector<int64_t> Keys(const OVValue* list, const char* field = nullptr) {
  std::vector<int64_t> out;
  if (!list || !list->AsList()) return out;
  for (const OVValue& entry : *list->AsList()) {
    const OVValue* value = &entry;
    if (field) value = entry.AsDictionary() ? entry.AsDictionary()->Find(field) : nullptr;
    if (!value) continue;
    if (const int64_t* wide = value->AsInt64()) out.push_back(*wide);
    else if (const int32_t* narrow = value->AsInt32()) out.push_back(*narrow);
  }
  return out;
}

}  // namespace

// Adds real game tables, a field of the user's own home and recording seams to the social fixture.
// Tests put foods into the field with Food, script the server's answer with Record, act through
// the keypad or the request class, and wait with Done before they check anything.
class FoodPasswordRequestsTest : public SocialRequestsTest {
 protected:
  void SetUp() override {
    SocialRequestsTest::SetUp();
    using namespace Quenmar::GameData;
    std::string script;
    // The table definitions are joined first and kTables is appended after them, since the inserts
    // need their tables to exist.
    for (const DBC_TableInfo* info : DBC_AllTables()) script += DBC_CreateTableSql(*info);
    // The same clearing runs in TearDown, so table contents don't carry over from one test to the
    // next in either direction.
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
    // missing database.
    ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, gamedata_test::MakeImage(script + kTables)));
    FieldWorldSeam().Install(std::make_shared<ObjectManagerWorld>());
    FoodLockFieldSeam().Install(lock_);
    HomeRequestsSeam().Install(std::make_shared<QmHomeLifeRequests>());
    field_ = std::make_shared<CDField>();
    field_->Field_ID = 1;
    // The dictionary key and Field_ID are both 1, so the field is found under its own id.
    ClientData::MyUser()->Home->FieldDic.Set(1, field_);
  }
  void TearDown() override {
    SocialRequestsTest::TearDown();
    for (const Quenmar::GameData::DBC_TableInfo* info : Quenmar::GameData::DBC_AllTables()) info->clear();
  }
  // The id given to the constructor is key + 100 while the unique key is key itself: Food(501,
  // ...) has id 601 and is filed under 501. Code that mixes up the two ids therefore finds
  // nothing. A locked food starts Red with 10, 10, 10, 10, which differs from what Record carries,
  // so a refill from the reply is visible.
  std::shared_ptr<CDFieldObject> Food(int64_t key, int32_t itemId, int32_t remain, bool locked) {
    auto object = std::make_shared<CDFieldObject>(key + 100);
    object->FieldObject_UniqueKey = key;
    object->Item_ID = itemId;
    object->RemainCount = remain;
    object->IsHavePassword = locked;
    if (locked) {
      object->FoodPasswordColor = CDFoodPassword::Red;
      object->FoodPassword = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{10, 10, 10, 10});
    }
    field_->FieldObjectDic.Set(key, object);
    return object;
  }
  // Builds one member of the reply's fieldObjects without a trailing comma; callers join several
  // with ", ". A locked record carries color 1 and four symbols, an unlocked one color 4 and an
  // empty list. The tests read these colors back as Green and Max.
  static std::string Record(int64_t key, bool locked) {
    return "\"" + std::to_string(key) + "\": {\"id\": " + std::to_string(key) +
           ", \"itemId\": 30, \"remainedCount\": 2, \"isSetPassword\": " + (locked ? "true" : "false") +
           ", \"passwordColor\": " + (locked ? "1" : "4") + ", \"password\": " + (locked ? "[10, 12, 11, 14]" : "[]") +
           "}";
  }
  size_t NoticesOf(const std::string& text) {
    size_t n = 0;
    // Boxes from another source are passed over, so a box opened by message id isn't counted as a
    // lock notice.
    for (const auto& box : Ui().Shown())
      if (box->Spec().source == QmMsgBoxSource::Literal && box->Spec().text == text) ++n;
    return n;
  }
  // The order matters: the queue has to run dry first, and the wait for the packet key begins
  // after that. If the queue doesn't empty, the result is false at once and the caller's assertion
  // stops the test.
  bool Done(eQmLock key) { return QueueIdle() && Pump([&] { return !QmUiServices::IsPacketWaitHeld(key); }); }

  // The test reads the same object that SetUp installs, so whatever the request redraws appears
  // here.
  std::shared_ptr<RecordingLockField> lock_ = std::make_shared<RecordingLockField>();
  std::shared_ptr<CDField> field_;
};

TEST_F(FoodPasswordRequestsTest, ApplyToAllLocksTheItemsFoodsWithPortionsAndRedrawsOnlyThoseStillHome) {
  // Of the four foods, 501 and 503 hold item 30 with portions left. 502 has none left and 504 is
  // item 31, so each of those two fails exactly one condition.
  auto chosen = Food(501, 30, 3, false);
  auto empty = Food(502, 30, 0, false);
  auto other = Food(503, 30, 2, false);
  auto otherItem = Food(504, 31, 5, false);
  // The item info window counts as shown, and its two flags start opposite to the expected end
  // state, so the checks at the end can't pass without a write.
  ItemInfoShownSeam().Install(QmItemInfoShown([] { return true; }));
  CDItemInfo::Get()->SetIsLockFood(false);
  CDItemInfo::Get()->SetIsUnlockFood(true);
  // 599 was put away while the request was on its way.
  Replies(std::string(R"({"replies": {")") + kSet + R"(": {"data": {"fieldObjects": {)" + Record(501, true) + ", " +
          Record(503, true) + ", " + Record(599, true) + "}}}}}");

  CDFoodPassword* keypad = CDFoodPassword::Get();
  keypad->SetFieldObject(chosen, true);
  // Clearing comes before the digits, so that the entry holds exactly the four symbols typed here.
  keypad->ClearPassword();
  for (int32_t symbol : {10, 12, 11, 14}) keypad->SetPasswordNumber(symbol, true);
  keypad->SetfoodPasswordColor(CDFoodPassword::Green);
  keypad->SetIsAllApply(true);
  keypad->RequestSetFoodPassword(false);
  ASSERT_TRUE(Done(eQmLock::_SetFoodPassword));

  auto sent = Bodies(kSet);
  ASSERT_EQ(sent.size(), 1u);
  const OVValue* foods = sent[0]->Find("foodObjects");
  EXPECT_EQ(Keys(foods, "fieldObjectId"), (std::vector<int64_t>{501, 503})) << "no empty food, no other item";
  // Stops the test before the loop: a null list would be dereferenced, and an empty one would let
  // the checks inside pass without running.
  ASSERT_TRUE(foods && foods->AsList() && !foods->AsList()->empty());
  for (const OVValue& entry : *foods->AsList()) {
    OVDictionaryPtr food = entry.AsDictionary();
    ASSERT_TRUE(food);
    EXPECT_EQ(Keys(food->Find("password")), (std::vector<int64_t>{10, 12, 11, 14})) << "in entry order";
    EXPECT_EQ(Int64(food, "passwordColor"), CDFoodPassword::Green);
  }

  EXPECT_TRUE(chosen->IsHavePassword);
  EXPECT_TRUE(other->IsHavePassword);
  EXPECT_FALSE(empty->IsHavePassword);
  EXPECT_FALSE(otherItem->IsHavePassword);
  EXPECT_EQ(chosen->FoodPasswordColor, CDFoodPassword::Green);
  // The reply also has a record for 599, but the field holds no such food, so two keys are
  // expected from three records.
  EXPECT_EQ(lock_->redrawn, (std::vector<int64_t>{501, 503}));
  EXPECT_EQ(NoticesOf(kLockedText), 1u);
  EXPECT_TRUE(CDItemInfo::Get()->IsLockFood());
  EXPECT_FALSE(CDItemInfo::Get()->IsUnlockFood());
}

TEST_F(FoodPasswordRequestsTest, ApplyToAllReleaseSkipsFoodsWithoutALockOrPortions) {
  // 601 and 604 are locked and have portions. 602 is locked but used up, 603 has portions but no
  // lock, so both stay out of the request.
  auto chosen = Food(601, 30, 2, true);
  auto empty = Food(602, 30, 0, true);
  auto open = Food(603, 30, 3, false);
  auto last = Food(604, 30, 1, true);
  // The item info window is closed: its buttons stay as they were.
  CDItemInfo::Get()->SetIsLockFood(true);
  CDItemInfo::Get()->SetIsUnlockFood(false);
  Replies(std::string(R"({"replies": {")") + kRelease + R"(": {"data": {"fieldObjects": {)" + Record(601, false) +
          ", " + Record(604, false) + "}}}}}");

  CDFoodPassword* keypad = CDFoodPassword::Get();
  keypad->SetFieldObject(chosen, true);
  keypad->SetIsAllApply(true);
  keypad->RequestReleaseFoodPassword(false);
  ASSERT_TRUE(Done(eQmLock::_ReleaseFoodPassword));

  auto sent = Bodies(kRelease);
  ASSERT_EQ(sent.size(), 1u);
  // A release sends bare ids and no dictionaries, so Keys is called without a field name.
  EXPECT_EQ(Keys(sent[0]->Find("fieldObjectIds")), (std::vector<int64_t>{601, 604}));
  EXPECT_FALSE(chosen->IsHavePassword);
  EXPECT_FALSE(last->IsHavePassword);
  EXPECT_EQ(last->FoodPasswordColor, CDFoodPassword::Max);
  // A missing list and an empty one both count as no password.
  EXPECT_TRUE(!last->FoodPassword || last->FoodPassword->empty());
  EXPECT_TRUE(empty->IsHavePassword) << "not sent, not changed";
  EXPECT_EQ(lock_->redrawn, (std::vector<int64_t>{601, 604}));
  EXPECT_EQ(NoticesOf(kUnlockedText), 1u);
  EXPECT_TRUE(CDItemInfo::Get()->IsLockFood());
  EXPECT_FALSE(CDItemInfo::Get()->IsUnlockFood());
}

// Every failure code reaches the frame's post-result hook; nothing of the home or the item info
// changes and no lock notice shows.
TEST_F(FoodPasswordRequestsTest, ARefusedRequestKeepsEveryFoodAndTheItemInfo) {
  struct Case {
    bool set;
    int32_t code;
  };
  // With the window shown, unchanged flags can be put down to the refusal and not to a closed
  // window.
  ItemInfoShownSeam().Install(QmItemInfoShown([] { return true; }));
  for (const Case& c : {Case{true, 600003}, Case{true, 600000}, Case{false, 600003}, Case{false, 600000}}) {
    SCOPED_TRACE(std::to_string(c.set) + " " + std::to_string(c.code));
    // The four cases share one fixture, so the food and the redraws of the case before are removed
    // first.
    field_->FieldObjectDic.Clear();
    lock_->redrawn.clear();
    // The food starts in the state the request wants to leave. For a set it is unlocked while the
    // reply's record says locked, so applying the data of a refused reply would flip
    // IsHavePassword and fail the check below.
    auto food = Food(701, 30, 2, !c.set);
    CDItemInfo::Get()->SetIsLockFood(!c.set);
    CDItemInfo::Get()->SetIsUnlockFood(c.set);
    const char* uri = c.set ? kSet : kRelease;
    Replies(std::string(R"({"replies": {")") + uri + R"(": {"result": )" + std::to_string(c.code) +
            R"(, "data": {"fieldObjects": {)" + Record(701, c.set) + "}}}}}");
    // Two cases use each address and the sent bodies add up, so the count is compared with the one
    // before: the second set case starts at 1 and expects 2.
    const size_t before = Bodies(uri).size();
    if (c.set) {
      auto entry = std::make_shared<SetPasswordFoodObject>();
      entry->fieldObjectId = 701;
      entry->passwordColor = CDFoodPassword::Green;
      entry->password = std::vector<int32_t>{10, 12, 11, 14};
      ASSERT_TRUE(QmRequestFoodPassword::QueueSetFoodPassword({entry}));
    } else {
      ASSERT_TRUE(QmRequestFoodPassword::QueueReleaseFoodPassword({701}));
    }
    ASSERT_TRUE(Done(c.set ? eQmLock::_SetFoodPassword : eQmLock::_ReleaseFoodPassword));
    EXPECT_EQ(Bodies(uri).size(), before + 1);
    EXPECT_EQ(food->IsHavePassword, !c.set);
    EXPECT_TRUE(lock_->redrawn.empty());
    EXPECT_EQ(NoticesOf(kLockedText) + NoticesOf(kUnlockedText), 0u);
    EXPECT_EQ(CDItemInfo::Get()->IsLockFood(), !c.set);
    EXPECT_EQ(CDItemInfo::Get()->IsUnlockFood(), c.set);
  }
}

TEST_F(FoodPasswordRequestsTest, ASecondRequestOfTheSameNameIsRefusedWhileOneIsQueued) {
  Food(801, 30, 2, true);
  ASSERT_TRUE(QmRequestFoodPassword::QueueReleaseFoodPassword({801}));
  // The refusal is the return value itself and comes at queue time; the single body counted below
  // confirms that nothing was sent for it.
  EXPECT_FALSE(QmRequestFoodPassword::QueueReleaseFoodPassword({801}));
  ASSERT_TRUE(Done(eQmLock::_ReleaseFoodPassword));
  EXPECT_EQ(Bodies(kRelease).size(), 1u);
  EXPECT_TRUE(QmRequestFoodPassword::QueueReleaseFoodPassword({801})) << "free again once done";
  ASSERT_TRUE(Done(eQmLock::_ReleaseFoodPassword));
}

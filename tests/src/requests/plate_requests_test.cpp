// Plates and food information over the wire: a food eaten up meanwhile cleared as an empty
// plate, the list clear removing only what is still in the home with one field refresh, the
// food windows opening from the model after any answer, and the resume's server clock check.

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "context/context_neighbours.h"
#include "context/home/cd_field.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "integration/qm_game_flow_port.h"
#include "network/messages/home_records.h"
#include "requests/qm_request_food.h"
#include "context/home/cd_plates.h"
#include "requests/qm_request_plates.h"
#include "runtime/engine/game_object.h"
#include "scripted_uris.h"
#include "../social_requests_fixture.h"

namespace {

// Stands in for the placed objects of the scene. It reports an object manager and no edit mode, so
// neither of those answers changes between tests; what varies is which client keys are in
// `placed`.
struct ScenePlates : IQmPlateField {
  std::map<int64_t, rt::Object*> placed;  // client key -> placed object
  std::vector<std::string> calls;
  // The count check keeps operator[] from inserting a null entry for an unknown key; such a key
  // simply answers null, which means the food is not in the scene.
  rt::Object* PlacedByClientKey(int64_t key) override { return placed.count(key) ? placed[key] : nullptr; }
  bool HasObjectManager() const override { return true; }
  bool IsEditMode() const override { return false; }
  void RedrawFromContext(const std::shared_ptr<CDFieldObject>& food) override {
    calls.push_back("Redraw " + std::to_string(food->FieldObject_UniqueKey));
  }
  void RebuildFieldBalloons() override { calls.push_back("Balloons"); }
  void PlayResultAtGridCenter(rt::Object*, const QmDisplayResultInfo& info) override {
    calls.push_back("Result gold " + std::to_string(info.Gold));
  }
};

// Only `correct` matters to these tests. The balloon queries answer false and the remaining calls
// do nothing, so the position check is the one food-field answer a test can change.
struct Positions : IQmFoodField {
  bool correct = true;
  bool IsPositionCorrect(rt::Object*) const override { return correct; }
  bool HasBalloonPanel() const override { return false; }
  bool HasBalloon(QmFoodBalloon, int64_t) const override { return false; }
  void CloseBalloon(QmFoodBalloon, int64_t) override {}
  void CloseBalloonAll(QmFoodBalloon) override {}
  void MoveAvatarToFood(rt::Object*) override {}
  void PlayMeal(rt::Object*, const QmDisplayResultInfo&) override {}
  void RedrawEmpty(int64_t) override {}
};

// What the plate requests tell the food windows through CDPlates (made after the contexts' reset).
struct PlateWindows {
  std::vector<std::string> calls;
  std::vector<int64_t> goldWhenCleared;
  // Declared before the three connections because members are initialised in order and their
  // initialisers use this pointer. Constructing the struct is therefore what connects it.
  CDPlates* plates = CDPlates::Get();
  rt::ScopedConnection list =
      plates->OnShowEmptyList().Connect([this](int64_t key) { calls.push_back("EmptyList " + std::to_string(key)); });
  rt::ScopedConnection info = plates->OnShowFoodInfo().Connect([this](const std::shared_ptr<CDFieldObject>& food) {
    calls.push_back("ItemInfo " + std::to_string(food->FieldObject_UniqueKey));
  });
  rt::ScopedConnection cleared = plates->OnPlatesCleared().Connect([this](const PutAwayEmptyPlateListRes&, int64_t key) {
    calls.push_back("Cleared " + std::to_string(key));
    // The gold is read inside the signal handler, so the list keeps the wallet as it stood at that
    // moment, whatever is applied afterwards.
    goldWhenCleared.push_back(ClientData::MyUser()->Profile->Gold());
  });
};

// Each queued field refresh adds one entry holding its removed keys, so the outer size counts
// refreshes and the inner lists show what each one removed.
struct FieldSteps : IQmContextFieldWorld {
  std::vector<std::vector<int64_t>> removed;
  void QueueSettingField(CDField*, std::shared_ptr<ModifiedInfo<int64_t, UserFieldObject>> objects) override {
    // A null change set or one without a removed list is recorded as an empty list; the refresh
    // still counts.
    removed.push_back(objects && objects->removed ? *objects->removed : std::vector<int64_t>{});
  }
  void QueueSettingZoneState(CDField*, std::vector<int64_t>) override {}
  void QueueSettingFieldLocal(CDField*, const QmPacketFieldModifiedInfo&) override {}
};

constexpr const char* kRemainedUri = "dovrel_game://v1/field/food/putAwayRemainedFood";
constexpr const char* kEmptyUri = "dovrel_game://v1/field/food/putAwayEmptyPlate";
constexpr const char* kListUri = "dovrel_game://v1/field/food/putAwayEmptyPlateList";

}  // namespace

class PlateRequestsTest : public SocialRequestsTest {
 protected:
  void SetUp() override {
    SocialRequestsTest::SetUp();
    PlateFieldSeam().Install(plates_);
    FoodFieldSeam().Install(positions_);
    // Built here and not in a member initialiser like the other fakes, because those run before
    // the base SetUp and would connect to CDPlates too early.
    windows_ = std::make_shared<PlateWindows>();
    ContextFieldWorldSeam().Install(steps_);
    CDHome& home = *ClientData::MyUser()->Home;
    field_ = std::make_shared<CDField>();
    field_->Field_UniqueKey = 11;
    field_->Field_ID = 1;
    // The field is filed under its unique key 11 and also made current; foods added later hang on
    // this same object.
    home.FieldDic.Set(11, field_);
    home.SetCurrentField(field_);
  }
  // Makes a food whose client key is its unique key plus 100, so 7001 is stored and placed under
  // 7101. Requests and removals are checked with 7001, and code that mixed up the two keys would
  // find nothing.
  std::shared_ptr<CDFieldObject> Food(int64_t key, int32_t remain, bool inScene = true) {
    auto food = std::make_shared<CDFieldObject>(key + 100);
    food->FieldObject_UniqueKey = key;
    food->RemainCount = remain;
    field_->FieldObjectDic.Set(key + 100, food);
    // With inScene false the food exists in the model only, and PlacedByClientKey answers null for
    // it.
    if (inScene) plates_->placed[key + 100] = rt::GameObject::Create("food");
    return food;
  }
  static bool InHome(int64_t key) { return ClientData::MyUser()->Home->GetFieldObjectByFieldObjectUniqueKey(key) != nullptr; }

  std::shared_ptr<CDField> field_;
  std::shared_ptr<ScenePlates> plates_ = std::make_shared<ScenePlates>();
  std::shared_ptr<Positions> positions_ = std::make_shared<Positions>();
  std::shared_ptr<PlateWindows> windows_;
  std::shared_ptr<FieldSteps> steps_ = std::make_shared<FieldSteps>();
};

// Guards the other tests' script: a plate or food information address without a sample reply is
// named here directly.
TEST_F(PlateRequestsTest, EveryPlateAndFoodInfoRequestHasItsSampleReply) {
  const std::set<std::string> scripted = ScriptedUris({"homelife_replies.json"});
  for (const char* uri : {kRemainedUri, kEmptyUri, kListUri, "dovrel_game://v1/field/foodinfo/get",
                          "dovrel_game://v1/field/foodinfos/get"})
    EXPECT_TRUE(scripted.count(uri)) << uri;
}

TEST_F(PlateRequestsTest, AFoodEatenUpMeanwhileIsClearedAsAnEmptyPlate) {
  Replies(R"({"replies": {"dovrel_game://v1/field/food/putAwayRemainedFood": {"result": 303505}}})");
  ClientData::MyUser()->Profile->SetGold(3000);
  // The food has no portion left, yet the first request is the one for remained food. Its refusal
  // with 303505 leads to the empty-plate request within the same queue run, so one call yields one
  // body at each address.
  QmRequestPlates::Do_PutAwayPlate(Food(7001, 0), false);
  ASSERT_TRUE(QueueIdle());
  ASSERT_EQ(Bodies(kRemainedUri).size(), 1u);
  ASSERT_EQ(Bodies(kEmptyUri).size(), 1u) << "cleared as the empty plate it now is";
  EXPECT_EQ(Int64(Bodies(kEmptyUri).back(), "fieldObjectId"), 7001);
  EXPECT_TRUE(Ui().Shown().empty()) << "303505 is taken silently";
  EXPECT_FALSE(InHome(7001));
  // One refresh with one key: the refused first request must not queue a refresh of its own.
  EXPECT_EQ(steps_->removed, (std::vector<std::vector<int64_t>>{{7001}}));
  EXPECT_EQ(ClientData::MyUser()->Profile->Gold(), 5050);
  // The result shows the gain, not the new total: 5050 after the answer less 3000 before it gives
  // 2050.
  EXPECT_EQ(plates_->calls, std::vector<std::string>{"Result gold 2050"});
  EXPECT_EQ(QmUiServices::HoldCount(), 0);
}

TEST_F(PlateRequestsTest, APlateInAWrongPositionOrNotInTheSceneSendsNothing) {
  positions_->correct = false;
  QmRequestPlates::Do_PutAwayPlate(Food(7001, 2), false);
  // Set back to true so that the second food can be stopped only by its absence from the scene.
  positions_->correct = true;
  QmRequestPlates::Do_PutAwayPlate(Food(7002, 2, false), true);
  ASSERT_TRUE(QueueIdle());
  EXPECT_TRUE(Bodies(kRemainedUri).empty());
  EXPECT_TRUE(Bodies(kEmptyUri).empty());
  // Both foods must stay in the model, since nothing was sent that could have confirmed their
  // removal.
  EXPECT_TRUE(InHome(7001));
  EXPECT_TRUE(InHome(7002));
}

TEST_F(PlateRequestsTest, ClearingTheListRemovesWhatIsStillInTheHomeWithOneFieldRefresh) {
  Food(7001, 0);
  Food(7002, 0);
  ClientData::MyUser()->Profile->SetGold(3000);
  // 7999 was never added to the home. It must neither stop the two real plates from being removed
  // nor appear among the removed keys.
  ASSERT_TRUE(QmRequestPlates::_PutAwayEmptyPlateList({7001, 7999, 7002}));
  ASSERT_TRUE(QueueIdle());
  EXPECT_FALSE(InHome(7001));
  EXPECT_FALSE(InHome(7002));
  EXPECT_EQ(steps_->removed, (std::vector<std::vector<int64_t>>{{7001, 7002}}));
  // The list form reports key 0 because it stands for no single plate; the single request further
  // down reports its own key, 7003.
  EXPECT_EQ(windows_->calls, std::vector<std::string>{"Cleared 0"});
  EXPECT_EQ(windows_->goldWhenCleared, std::vector<int64_t>{3000}) << "the list sees the wallet before the answer";
  EXPECT_EQ(ClientData::MyUser()->Profile->Gold(), 5050);
  Food(7003, 0);
  ASSERT_TRUE(QmRequestPlates::_PutAwayEmptyPlate(7003));
  ASSERT_TRUE(QueueIdle());
  EXPECT_EQ(windows_->calls, (std::vector<std::string>{"Cleared 0", "Cleared 7003"}));
  EXPECT_EQ(QmUiServices::HoldCount(), 0);
}

TEST_F(PlateRequestsTest, TheFoodWindowOpensFromTheModelAfterAnyAnswer) {
  // The remaining count decides the window: 7001 with 2 left opens the item information, 7002 with
  // 0 opens the empty list.
  Food(7001, 2);
  Food(7002, 0);
  // Even the accepted reply carries no food information, so the window can only be chosen from the
  // food held in the model.
  Replies(R"({"replies": {"dovrel_game://v1/field/foodinfo/get": [{"data": {"foodInfos": []}}, {"result": 600003}]}})");
  for (int64_t key : {7001, 7002, 7001}) {  // the last one is refused
    ASSERT_TRUE(QmRequestPlates::Do_GetFoodInfoOne(key));
    ASSERT_TRUE(QueueIdle());
  }
  EXPECT_EQ(windows_->calls, (std::vector<std::string>{"ItemInfo 7001", "EmptyList 7002", "ItemInfo 7001"}));
  EXPECT_EQ(QmUiServices::HoldCount(), 0);
}

// The resume compares the server clock's gap with the one taken when the pause ended.
TEST_F(PlateRequestsTest, AResumeAfterTheServerClockJumpedMoreThanTenMinutesLogsInAgain) {
  auto flow = std::make_shared<QmRecordingGameFlow>();
  flow->status = eQmGameStatus::Playing;
  GameFlowSeam().Install(flow);
  // An unchecked request with a real reply comes first, so that a receive time gap exists to serve
  // as the baseline below.
  ASSERT_TRUE(QmRequestPlates::Do_GetFoodInfos(0, false, 0));
  ASSERT_TRUE(QueueIdle());
  const double now = QmNetwork::PacketRecvTimeGap.TotalSeconds();
  // `jump` is in seconds and is subtracted from the present gap to make the older reading. A jump
  // of 700 thus looks as if the server clock had moved 700 seconds since the pause.
  struct Case {
    double jump;
    bool check;
    bool relogin;
  };
  // Ten minutes are 600 seconds: 30 and 100 stay below, 700 and 4000 go beyond. The unchecked 4000
  // shows that the flag alone can hold back the new login.
  for (const Case& c : {Case{30, true, false}, Case{100, true, false}, Case{4000, false, false}, Case{700, true, true},
                        Case{4000, true, true}}) {
    SCOPED_TRACE(testing::Message() << c.jump << (c.check ? " checked" : " unchecked"));
    flow->statusLog.clear();
    ASSERT_TRUE(QmRequestPlates::Do_GetFoodInfos(0, c.check, now - c.jump));
    ASSERT_TRUE(QueueIdle());
    // The log is emptied before each case, so a ReLogin found at its end belongs to this case. An
    // empty log counts as no new login.
    EXPECT_EQ(!flow->statusLog.empty() && flow->statusLog.back() == eQmGameStatus::ReLogin, c.relogin);
  }
  // A refused reply is no clock reading.
  Replies(R"({"replies": {"dovrel_game://v1/field/foodinfos/get": {"result": 600003}}})");
  flow->statusLog.clear();
  // The same 4000 second gap forced a new login above, so only the refusal can explain the empty
  // log here.
  ASSERT_TRUE(QmRequestPlates::Do_GetFoodInfos(0, true, now - 4000));
  ASSERT_TRUE(QueueIdle());
  EXPECT_TRUE(flow->statusLog.empty());
}

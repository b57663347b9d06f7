// Visiting hearts over the wire: one heart at a time, once per visit, the reward applied from the
// reply and shown 0.8 s later, the balloons closed within the per-friend and daily limits.

#include <map>

#include "context/field/qm_field_world.h"
#include "context/home/cd_field_object.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "foundation/util/qm_client_settings.h"
#include "integration/zozaz_play_manager.h"
#include "network/messages/shared_records.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request_heart.h"
#include "runtime/engine/game_object.h"
#include "runtime/sdk/player_analytics.h"
#include "../social_requests_fixture.h"

namespace {

// Plays a visit to a friend's home and taps hearts there, with recorders in place of the field and
// the balloons. Place() creates an object with a context and an open balloon, Do_Visiting_Heart
// sends the request, and HeartDone() pumps frames until the static request count is back at zero.
// That count outlasts the lock, since the reward display still follows the reply. The visit info,
// the locks and the list of requested keys are shared static state, so tests that run several
// cases restore it between them.
constexpr const char* kHeart = "dovrel_game://v1/field/heart/harvest";

// Finds the context of a placed object, null when it was not registered, and keeps the animation
// names in call order.
struct HeartFieldWorld : QmNoFieldWorld {
  std::map<rt::Object*, std::shared_ptr<CDFieldObject>> objects;
  std::vector<std::string> animations;
  std::shared_ptr<CDFieldObject> PlacedFieldObject(rt::Object* placed) const override {
    auto it = objects.find(placed);
    return it == objects.end() ? nullptr : it->second;
  }
  void SetAniState(rt::Object*, const std::string& animation) override { animations.push_back(animation); }
};

// Keeps the open balloons as a live list, because the request code both asks whether an object has
// a balloon and closes it. A closed balloon therefore affects the next tap just as it would on
// screen.
struct RecordingBalloons : IQmHeartBalloons {
  bool panel = true;
  std::vector<int64_t> open;  // client keys with a heart balloon
  int closedAll = 0;
  std::vector<int32_t> played;  // hearts of the displays played
  bool HasBalloonPanel() const override { return panel; }
  bool HasFriendHeartBalloon(int64_t key) const override { return std::find(open.begin(), open.end(), key) != open.end(); }
  // Remove and erase together take out every entry with this key, and a key that is not open
  // changes nothing.
  void CloseFriendHeartBalloon(int64_t key) override { open.erase(std::remove(open.begin(), open.end(), key), open.end()); }
  void CloseAllFriendHeartBalloons() override {
    ++closedAll;
    open.clear();
  }
  void PlayDisplayResult(rt::Object*, const QmDisplayResultInfo& info) override { played.push_back(info.Heart); }
};

}  // namespace

class HeartRequestsTest : public SocialRequestsTest {
 protected:
  void SetUp() override {
    SocialRequestsTest::SetUp();
    // The recorders are installed before the visit begins, so whatever the visit asks of the field
    // or the balloons reaches them.
    FieldWorldSeam().Install(world_);
    HeartBalloonsSeam().Install(balloons_);
    VisitJunosHome();
  }
  // The two keys serve different sides: the unique key goes to the server and marks a heart as
  // taken, the client key finds the balloon. The tests use different values where a mix-up should
  // show.
  rt::GameObject* Place(int64_t uniqueKey, int64_t clientKey) {
    rt::GameObject* object = rt::GameObject::Create("heart object");
    auto context = std::make_shared<CDFieldObject>(clientKey);
    context->FieldObject_UniqueKey = uniqueKey;
    world_->objects[object] = context;
    balloons_->open.push_back(clientKey);
    return object;
  }
  // Waits for the count and not for the lock, because the lock falls with the reply while the
  // count stays up until the reward has been displayed.
  bool HeartDone() {
    return Pump([] { return QmRequest::Heart_Or_Food_Req_Count == 0; });
  }

  std::shared_ptr<HeartFieldWorld> world_ = std::make_shared<HeartFieldWorld>();
  std::shared_ptr<RecordingBalloons> balloons_ = std::make_shared<RecordingBalloons>();
};

TEST_F(HeartRequestsTest, ATappedHeartIsTakenOnceAndItsRewardShowsAfterTheReply) {
  // The player holds the login's 30 hearts: the reply's wallet of 31 is one heart gained.
  UserMoney wallet;
  wallet.gold = 5000;
  wallet.heart = 30;
  wallet.cashFree = 10;
  // Sets the baseline for the gain: the reply carries a whole wallet, so the heart shown is the
  // difference, 31 - 30 = 1. Another starting number would change the amount displayed.
  ClientData::MyUser()->Profile->SetByDB(&wallet);
  rt::GameObject* first = Place(7101, 1);
  rt::GameObject* second = Place(7102, 2);
  ASSERT_TRUE(QmRequestHeart::Do_Visiting_Heart(first));
  EXPECT_TRUE(QmRequest::Harvest_Heart_Lock);
  EXPECT_TRUE(QmUiServices::IsPacketWaitHeld(eQmLock::_HeartAcquire_One));
  // Only client key 2 is left: the tapped balloon closes before any reply.
  EXPECT_EQ(balloons_->open, std::vector<int64_t>{2}) << "the tapped balloon closes at the tap";
  // While the first waits: the same heart and another one are refused.
  EXPECT_FALSE(QmRequestHeart::Do_Visiting_Heart(first));
  // The second heart is untouched and its balloon is open, so this refusal comes from the first
  // request still being under way.
  EXPECT_FALSE(QmRequestHeart::Do_Visiting_Heart(second));
  // Stops at the moment the lock falls. The animation has been set by then and the display has
  // not, which fixes the order of the two.
  ASSERT_TRUE(Pump([] { return !QmRequest::Harvest_Heart_Lock; }));
  EXPECT_EQ(world_->animations, std::vector<std::string>{"Char_Farming_Select"});
  EXPECT_TRUE(balloons_->played.empty()) << "the display waits 0.8 s";
  ASSERT_TRUE(HeartDone());
  EXPECT_EQ(balloons_->played, std::vector<int32_t>{1});
  auto sent = Bodies(kHeart);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Text(sent[0], "ownerId"), "loopback-friend-1");
  // The unique key 7101 is sent, not the client key 1.
  EXPECT_EQ(Int64(sent[0], "fieldObjectId"), 7101);
  CDProfile* profile = ClientData::MyUser()->Profile.get();
  EXPECT_EQ(profile->TodayHeartCount(), 1);
  EXPECT_EQ(profile->Gold(), 5000);
  EXPECT_EQ(profile->Heart(), 31);
  // The heart enters the visit's list of taken objects on success. The friend's limit is counted
  // from that list.
  EXPECT_EQ(CDVisitInfo::Get()->GetAcquireObjectCount(), 1);
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::_HeartAcquire_One));
  // Once per visit: the taken heart stays refused; the other one may go now.
  EXPECT_FALSE(QmRequestHeart::Do_Visiting_Heart(first));
  EXPECT_TRUE(QmRequestHeart::Do_Visiting_Heart(second));
  ASSERT_TRUE(HeartDone());
  EXPECT_EQ(Bodies(kHeart).size(), 2u);
}

// Each case sets up one obstacle for an object that could otherwise be taken, so a refusal can be
// traced to that obstacle.
TEST_F(HeartRequestsTest, RefusalsBeforeAnyRequest) {
  rt::GameObject* object = Place(5001, 1);
  struct Case {
    const char* name;
    std::function<void()> arrange;
  } cases[] = {
      {"visit running", [] { QmRequest::User_Visit_Lock = true; }},
      {"already taken today", [] { CDVisitInfo::Get()->AcquireObjectUniqueKeyList = std::vector<int64_t>{5001}; }},
      {"in flight this visit", [] { QmRequest::AddRequestUniqueKey(5001); }},
      {"no balloon on the object", [this] { balloons_->open.clear(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    EXPECT_FALSE(QmRequestHeart::Do_Visiting_Heart(object));
    // The cases change shared state, so all of it is put back after each one, including the
    // balloon of client key 1. Otherwise an earlier obstacle would refuse the later taps and hide
    // what they test.
    QmRequest::User_Visit_Lock = false;
    QmRequest::RequestHeartNFoodUniqueKeyList.clear();
    CDVisitInfo::Get()->AcquireObjectUniqueKeyList.reset();
    balloons_->open = {1};
  }
  // This object was never registered in the fake world, so the lookup gives null and the tap is
  // refused.
  EXPECT_FALSE(QmRequestHeart::Do_Visiting_Heart(rt::GameObject::Create("no context")));
  // Gives a request that was queued in spite of the refusals time to go out before the bodies are
  // checked.
  Frames(5);
  EXPECT_TRUE(Bodies(kHeart).empty());
}

TEST_F(HeartRequestsTest, RefusedHeartsShowTheirBoxAndKeepTheObjectBlockedWithoutDisplay) {
  struct Case {
    int code;
    bool friendHome;
    std::vector<int32_t> boxes;
  } cases[] = {
      {303702, true, {QmRequestHeart::kNo_More_Get_Heart}},
      {302005, true, {QmRequestHeart::kNo_More_Get_Heart}},
      {100010, true, {QmRequestHeart::kBlocked_User_Visit_Failed}},
      {100010, false, {}},
  };
  // Counts up so that every case has its own object. A refused heart stays blocked, so a shared
  // key would fail at the next tap.
  int64_t key = 6000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Replies(std::string(R"({"replies": {")") + kHeart + R"(": {"result": )" + std::to_string(c.code) + "}}}");
    field_->friendHome = c.friendHome;
    const size_t boxesBefore = MessageIds().size();
    ++key;
    rt::GameObject* object = Place(key, key);
    ASSERT_TRUE(QmRequestHeart::Do_Visiting_Heart(object));
    ASSERT_TRUE(HeartDone());
    std::vector<int32_t> boxes = MessageIds();
    // Message ids pile up over the cases, so the earlier ones are cut off and just the boxes of
    // this case are compared.
    boxes.erase(boxes.begin(), boxes.begin() + static_cast<std::ptrdiff_t>(boxesBefore));
    EXPECT_EQ(boxes, c.boxes);
    if (!boxes.empty()) {
      windows_->calls.clear();
      // Answers the box to see what follows it: the blocked-visit box leads to GoMyRoom, the
      // no-more-hearts box must not.
      Ui().AnswerOpen(QmMsgBoxAnswer::OkYes);
      const bool home = std::find(windows_->calls.begin(), windows_->calls.end(), "GoMyRoom") != windows_->calls.end();
      EXPECT_EQ(home, boxes[0] == QmRequestHeart::kBlocked_User_Visit_Failed) << "only a player who left sends home";
    }
    EXPECT_TRUE(balloons_->played.empty());
    // Keys start at 6001, so key minus 6000 is the number of cases run so far; in the third case
    // 6003 gives 3 animations.
    EXPECT_EQ(world_->animations.size(), static_cast<size_t>(key - 6000)) << "the animation runs whatever the code";
    // The key stays in the requested list, which refuses the next tap, yet the heart is not
    // counted as taken. A refusal therefore does not use up the friend's limit.
    EXPECT_TRUE(QmRequest::IsHaveRequestUniqueKey(key));
    EXPECT_FALSE(QmRequestHeart::Do_Visiting_Heart(object));
    EXPECT_EQ(CDVisitInfo::Get()->GetAcquireObjectCount(), 0);
    EXPECT_EQ(QmUiServices::HoldCount(), 0);
  }
}

TEST_F(HeartRequestsTest, TheFriendsLastHeartAndTheDailyTotalCloseEveryHeartBalloon) {
  const int32_t perFriend = QmServerConstants::Get()->DAILY_HEART_BALLOON_MAX_PER_FRIEND();
  std::vector<int64_t> taken;
  // Fills the list to one below the friend's limit. With a limit of 5, for example, it would hold
  // 100 to 103, and the next heart would be the fifth.
  for (int32_t i = 0; i < perFriend - 1; ++i) taken.push_back(100 + i);
  CDVisitInfo::Get()->AcquireObjectUniqueKeyList = taken;
  rt::GameObject* last = Place(5001, 1);
  Place(5002, 2);
  ASSERT_TRUE(QmRequestHeart::Do_Visiting_Heart(last));
  // Checked before any pumping: the friend's limit is known on the client, so the balloons close
  // at the tap. The second balloon placed above shows that all of them go.
  EXPECT_EQ(balloons_->closedAll, 1);
  EXPECT_TRUE(balloons_->open.empty());
  ASSERT_TRUE(HeartDone());

  // Without this reset the friend's limit would close the balloons again, and the daily total
  // could not be seen on its own.
  CDVisitInfo::Get()->AcquireObjectUniqueKeyList.reset();
  balloons_->closedAll = 0;
  const int32_t total = QmServerConstants::Get()->DAILY_HEART_BALLOON_MAX_TOTAL();
  // The reply sets today's count straight to the daily total, so one heart is enough to reach it.
  Replies(std::string(R"({"replies": {")") + kHeart + R"(": {"data": {"heartCountOnToday": )" + std::to_string(total) +
          R"(, "harvestHeartInfo": {"friendFieldObjectId": 5003, "heartCnt": 1}}}}})");
  ASSERT_TRUE(QmRequestHeart::Do_Visiting_Heart(Place(5003, 3)));
  EXPECT_EQ(balloons_->closedAll, 0) << "not the friend's last heart";
  // The daily total comes from the reply, so the balloons close after it has been handled and not
  // at the tap.
  ASSERT_TRUE(HeartDone());
  EXPECT_EQ(balloons_->closedAll, 1) << "the daily total reached";
  EXPECT_EQ(ClientData::MyUser()->Profile->TodayHeartCount(), total);
}

// The daily reset empties today's taken hearts, so the friend's hearts may be taken again.
TEST_F(HeartRequestsTest, TheDailyResetsVisitBookkeepingFreesTodaysHearts) {
  CDVisitInfo::Get()->AcquireObjectUniqueKeyList = std::vector<int64_t>{5001};
  // The food list is filled as well, because the reset has to clear both lists of the visit.
  CDVisitInfo::Get()->EatFoodUniqueKeyList = std::vector<int64_t>{7001};
  rt::GameObject* object = Place(5001, 1);
  EXPECT_FALSE(QmRequestHeart::Do_Visiting_Heart(object));
  QmRequestVisit::ClearVisitBookkeeping();
  EXPECT_EQ(CDVisitInfo::Get()->GetAcquireObjectCount(), 0);
  EXPECT_EQ(CDVisitInfo::Get()->EatFoodCount(), 0);
  EXPECT_TRUE(QmRequestHeart::Do_Visiting_Heart(object));
  ASSERT_TRUE(HeartDone());
}

// A heart taken is reported by its handler, never with the friend's plain id.
TEST_F(HeartRequestsTest, ATakenHeartIsReportedWithoutTheFriendsPlainId) {
  QmClientSettings settings;
  settings.analyticsIdKey = "test-analytics-key";
  settings.Apply();
  ASSERT_TRUE(ZozazPlayManager::Instance());
  // Drops the events of the login and the visit, so those read below come from the heart.
  rt::sdk::PlayerAnalytics::Reset();
  ASSERT_TRUE(QmRequestHeart::Do_Visiting_Heart(Place(5001, 1)));
  ASSERT_TRUE(HeartDone());
  std::vector<rt::sdk::AnalyticsEvent> events = rt::sdk::PlayerAnalytics::Sent();
  // An event may have been sent already or still be waiting, so both lists are joined before the
  // search.
  for (auto& event : rt::sdk::PlayerAnalytics::Recorded()) events.push_back(event);
  bool bonus = false;
  for (const auto& event : events) {
    // Looks through every parameter of every event, since the plain id could turn up in another
    // report than the bonus.
    for (const auto& [name, value] : event.Parameters)
      EXPECT_EQ(value.find("loopback-friend-1"), std::string::npos) << event.Kind << " " << name;
    // Find returns a pointer, so it is tested before each value is read; an event that lacks the
    // parameter is passed over.
    if (event.Kind == "GetBonus" && event.Find("bonus_slug") && *event.Find("bonus_slug") == "하트 클릭" &&
        event.Find("bonus_category_slug") && *event.Find("bonus_category_slug") == "방문하기")
      bonus = true;
  }
  EXPECT_TRUE(bonus) << "the heart's bonus, reported by the reply's handler";
  // Applies default settings again, so the key set here does not reach the tests that run
  // afterwards.
  QmClientSettings().Apply();
}

// NPC food invitations over the wire: a food eaten up meanwhile refused and shown empty, an
// accepted invitation's cool time, affinity and meal applied (an NPC with no line for its level
// shows nobody), and the cool time bought off.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "context/affinity/cd_gf_info.h"
#include "context/home/cd_field.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "context/home/cd_invite_npc.h"
#include "foundation/util/qm_util_time.h"
#include "requests/qm_request_npc_invite.h"
#include "requests/qm_request_plates.h"
#include "scripted_uris.h"
#include "../social_requests_fixture.h"

namespace {

struct RedrawnFoods : IQmPlateField {
  std::vector<std::string> calls;
  // No key finds a placed object, so the routines run here without one on the field.
  rt::Object* PlacedByClientKey(int64_t) override { return nullptr; }
  bool HasObjectManager() const override { return true; }
  bool IsEditMode() const override { return false; }
  // Records FieldObject_UniqueKey, which is 7001 for the fixture's food, and not the 7101 it is
  // filed under. Sharing one list with the balloon rebuild lets the tests check the order of the
  // two.
  void RedrawFromContext(const std::shared_ptr<CDFieldObject>& food) override {
    calls.push_back("Redraw " + std::to_string(food->FieldObject_UniqueKey));
  }
  void RebuildFieldBalloons() override { calls.push_back("Balloons"); }
  void PlayResultAtGridCenter(rt::Object*, const QmDisplayResultInfo&) override {}
};

struct Npcs : IQmInvitedNpc {
  int spawned = 0;
  // Reports success without ever calling the callback, so a spawn would show up only in the count.
  bool Spawn(int32_t, const std::string&, const std::string&, int64_t, std::function<void(rt::Object*)>) override {
    ++spawned;
    return true;
  }
  void PlayResultAt(rt::Object*, const QmDisplayResultInfo&) override {}
};

// The item-info window while it shows: how often a reply told it to choose its sub-state again.
struct ItemInfo {
  int subStates = 0;
  rt::ScopedConnection heard;
  // The handler captures this object's address, so it must stay where it is once listening; the
  // fixture keeps it behind a shared pointer.
  void Listen() { heard = CDInviteNPC::Get()->OnChangeCoolTime().Connect([this] { ++subStates; }); }
};

constexpr const char* kInviteUri = "dovrel_game://v1/field/food/invitenpc";

}  // namespace

class NpcInviteRequestsTest : public SocialRequestsTest {
 protected:
  void SetUp() override {
    SocialRequestsTest::SetUp();
    PlateFieldSeam().Install(foods_);
    InvitedNpcSeam().Install(npcs_);
    itemInfo_->Listen();
    auto field = std::make_shared<CDField>();
    field->Field_UniqueKey = 11;
    ClientData::MyUser()->Home->FieldDic.Set(11, field);
    // The two keys differ on purpose in the checks: 7101 files the food in the field's dictionary,
    // while 7001 is the id expected in the request body and in the redraw.
    food_ = std::make_shared<CDFieldObject>(7101);
    food_->FieldObject_UniqueKey = 7001;
    food_->RemainCount = 4;
    field->FieldObjectDic.Set(7101, food_);
  }
  // A failed ASSERT in here leaves only this helper, so the calling test carries on with its own
  // checks.
  void Run(const char* name, rt::Routine routine) {
    ASSERT_TRUE(QmRequest::Request(name, std::move(routine)));
    ASSERT_TRUE(QueueIdle());
  }
  std::shared_ptr<CDFieldObject> food_;
  std::shared_ptr<RedrawnFoods> foods_ = std::make_shared<RedrawnFoods>();
  std::shared_ptr<Npcs> npcs_ = std::make_shared<Npcs>();
  std::shared_ptr<ItemInfo> itemInfo_ = std::make_shared<ItemInfo>();
};

TEST_F(NpcInviteRequestsTest, AFoodEatenUpMeanwhileIsRefusedAndShownEmpty) {
  // Confirms that the sample file answers both addresses, which the acceptance test depends on.
  const std::set<std::string> scripted = ScriptedUris({"homelife_replies.json"});
  EXPECT_TRUE(scripted.count(kInviteUri));
  EXPECT_TRUE(scripted.count("dovrel_game://v1/field/food/buyinvitenpcfoodcooltime"));
  for (int32_t code : {303104, 303503}) {
    SCOPED_TRACE(code);
    // Restored for each code; otherwise the zero and the calls left by the first refusal would
    // satisfy the checks for the second.
    food_->RemainCount = 4;
    foods_->calls.clear();
    Replies(R"({"replies": {"dovrel_game://v1/field/food/invitenpc": {"result": )" + std::to_string(code) + "}}}");
    Run("QmRequest._InviteNpcFood", QmRequestNpcInvite::_InviteNpcFood(101, food_));
    EXPECT_EQ(MessageIds().back(), QmRequestNpcInvite::kInviteNpcFood_Invite_Failed);
    EXPECT_EQ(food_->RemainCount, 0);
    EXPECT_EQ(foods_->calls, (std::vector<std::string>{"Redraw 7001", "Balloons"}));
  }
  // Never reset in the loop, so this covers both refusals together.
  EXPECT_EQ(npcs_->spawned, 0);
  EXPECT_EQ(QmUiServices::HoldCount(), 0);
}

TEST_F(NpcInviteRequestsTest, AnAcceptedInvitationAppliesItsCoolTimeAffinityAndMeal) {
  // A starting amount unlike the reply's 5000, so the later check can pass only if the wallet was
  // applied.
  ClientData::MyUser()->Profile->SetGold(10);
  // Taken before the request, in milliseconds. The release time must then lie between 3,540,000
  // and 3,660,000 ms after it, an hour with a minute's slack either way.
  const int64_t before = QmUtil::DateTimeToUnixTimeStamp(rt::DateTime::UtcNow());
  Run("QmRequest._InviteNpcFood", QmRequestNpcInvite::_InviteNpcFood(1, food_));
  const auto sent = Bodies(kInviteUri);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Int64(sent[0], "npcId"), 1);
  EXPECT_EQ(Int64(sent[0], "fieldObjectId"), 7001);
  // The sample's cool time: an hour from the reply.
  EXPECT_GE(CDInviteNPC::Get()->ReleaseCoolTime(), before + 3600 * 1000 - 60 * 1000);
  EXPECT_LE(CDInviteNPC::Get()->ReleaseCoolTime(), before + 3600 * 1000 + 60 * 1000);
  EXPECT_EQ(ClientData::MyUser()->Profile->Gold(), 5000) << "the wallet the fly-outs show is kept";
  EXPECT_EQ(ClientData::MyUser()->GFInfo->GF_Dic[1], 130) << "the sample neighbour's affinity, raised by the meal";
  EXPECT_EQ(foods_->calls, (std::vector<std::string>{"Redraw 7001", "Balloons"}));
  EXPECT_EQ(npcs_->spawned, 0) << "no invitation line for the NPC's level: nobody shows";
  EXPECT_EQ(QmUiServices::HoldCount(), 0);

  // The invitation left 5000 here, the same amount the purchase is expected to give, so it is
  // lowered again to make the second wallet update visible.
  ClientData::MyUser()->Profile->SetGold(10);
  Run("QmRequest._BuyInviteNpcFoodCoolTime", QmRequestNpcInvite::_BuyInviteNpcFoodCoolTime());
  EXPECT_GT(Int64(Bodies("dovrel_game://v1/field/food/buyinvitenpcfoodcooltime").back(), "clientCurrentTime"), 0);
  EXPECT_EQ(ClientData::MyUser()->Profile->Gold(), 5000);
  EXPECT_EQ(ClientData::MyUser()->Profile->Cash_Free(), 9) << "the cool time's 1 cash";
  EXPECT_FALSE(CDInviteNPC::Get()->isRemainCoolTime());
  // Counted since SetUp, so the invitation and the purchase together raised the event exactly
  // once.
  EXPECT_EQ(itemInfo_->subStates, 1);
}

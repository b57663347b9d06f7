// The local path of the request routines: a live request becomes its older command with the
// fields it carries, and on the local network kind the routine's one send hands that command to
// the local sender, whose failure ends the wait a frame later without running the live handler.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../engine_harness.h"
#include "network/json/qm_net_function.h"
#include "network/messages/pet_messages.h"
#include "network/messages/quest_messages.h"
#include "network/messages/shop_messages.h"
#include "network/messages/social_messages.h"
#include "network/messages/timeline_messages.h"
#include "network/qm_network.h"
#include "offline/qm_local_requests.h"
#include "requests/qm_request_local_commands.h"
#include "requests/qm_request_social_frame.h"

namespace {

template <class T>
std::shared_ptr<T> Make(const std::function<void(T&)>& fill) {
  auto value = std::make_shared<T>();
  fill(*value);
  return value;
}

TEST(LocalCommandsTest, ALiveRequestBecomesItsOlderCommandWithTheFieldsItCarries) {
  struct Case {
    std::shared_ptr<Req_Orvik> live;
    std::string type;
    std::string json;  // the older command as written (the base's acting user last, set at sending)
  };
  const Case cases[] = {
      {Make<CatchPetReq>([](auto& r) { r.petId = 3; r.buffId = 4; r.channelNumber = 9; }), "REQ_CATCH_PET",
       R"({"petId":3,"buffId":4,"channelNumber":9,"userId":null})"},
      {Make<GiveFoodsReq>([](auto& r) { r.petUids = std::vector<int64_t>{5, 6}; r.foodItemId = 30; }),
       "REQ_GIVE_FOODS", R"({"petUidList":[5,6],"foodItemId":30,"userId":null})"},
      {Make<CompleteQuestStepUsingMoneyReq>([](auto& r) { r.questId = 7; r.questStepId = 701; }),
       "REQ_QUEST_STEP_COMPLETE", R"({"QuestID":7,"StepID":701,"IsPass":true,"userId":null})"},
      {Make<FinishAchievementReq>([](auto& r) { r.achieveId = 12; }), "REQ_ACHIEVEMENT_COMPLETE",
       R"({"Achive_ID":12,"userId":null})"},
      {Make<BuyGoodsReq>([](auto& r) { r.shopId = 8; r.itemId = 80; r.itemValue = 2; r.buyPlaceType = 1; r.posX = 5; }),
       "REQ_GOODS_BUY",
       R"({"BuyPlaceType":1,"ShopGoodsId":8,"ItemId":80,"ItemValue":2,"ParentUniqueKey":0,"Field_ID":0,)"
       R"("baseTileCoord_X":0,"baseTileCoord_Y":0,"IsFlip":false,"userId":null})"},
      {Make<SearchFriendReq>([](auto& r) { r.nickname = "ann"; }), "REQ_FRIEND_SEARCH",
       R"({"SearchText":"ann","userId":null})"},
      {Make<GetArticlesReq>([](auto& r) { r.articleIds = std::vector<proto::String>{"a-1", std::nullopt}; }),
       "REQ_TIMELINE_GET_ARTICLES", R"({"readerId":"","articleIds":["a-1",""],"userId":null})"},
      {Make<CompleteVoyExpeditionReq>([](auto& r) { r.forced = true; }), "REQ_COMPLETE_VOY_EXPEDITION",
       R"({"forced":false,"userId":null})"},  // never forced on the local path
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    std::shared_ptr<Req_Base> command = QmMakeLocalCommand(*c.live);
    ASSERT_TRUE(command);
    ASSERT_TRUE(command->RtDynamicRef().type);
    EXPECT_EQ(QmNetwork::LocalTypeName(*command->RtDynamicRef().type), "Quenmar.Network." + c.type);
    EXPECT_EQ(Quenmar::Network::QmNetFunction::ToJson(rt::ConstRef(command->RtDynamicRef())).value_or(""), c.json);
  }
  // A live request without an older form has none.
  EXPECT_FALSE(QmMakeLocalCommand(GetFriendInfoReq{}));
}

class LocalSendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QmNetwork::ResetForTests();
    QmNetwork::Get()->SetUserID("me");
    QmNetwork::Get()->RegisterDefaultPostCommonResponse(
        [this](const rt::TypeInfo&, Ref_CmdResult code, const std::vector<std::string>*, bool) {
          posted_.push_back(code);
        });
  }
  void TearDown() override {
    QmNetwork::Kind = eQmNetworkKind::None;
    QmNetwork::ResetForTests();
  }
  rt::RoutineHandle SendCatch() {
    return SendSocial<CatchPetRes>(std::make_shared<CatchPetReq>(), +[](Ref_CmdResult, CatchPetRes&) {
      ++liveHandled_;
      return eCommonResponse::PassThrough;
    });
  }
  testing_support::EngineHarness harness_;
  std::vector<Ref_CmdResult> posted_;
  static inline int liveHandled_ = 0;
};

TEST_F(LocalSendTest, OnTheLocalKindTheSendEndsAFrameLaterInFailureAndTheLiveHandlerNeverRuns) {
  liveHandled_ = 0;
  QmNetwork::Kind = eQmNetworkKind::Client;
  rt::RoutineHandle wait = SendCatch();
  ASSERT_TRUE(wait.Valid());
  EXPECT_TRUE(posted_.empty()) << "answered inside the call";
  harness_.Step(3);
  EXPECT_TRUE(wait.IsDone());
  EXPECT_EQ(posted_, std::vector<Ref_CmdResult>{Ref_CmdResult::UNDEFINED_REQUEST});
  EXPECT_EQ(liveHandled_, 0);
  EXPECT_EQ(QmNetwork::CurrentRequestNames(), "request is zero");

  // A request without a local form sends nothing and its wait is already over.
  posted_.clear();
  rt::RoutineHandle none = SendSocial<SearchFriendRes>(std::make_shared<GetFriendInfoReq>(),
                                                       +[](Ref_CmdResult, SearchFriendRes&) {
                                                         return eCommonResponse::PassThrough;
                                                       });
  EXPECT_FALSE(none.Valid());
  harness_.Step(3);
  EXPECT_TRUE(posted_.empty());
}

TEST_F(LocalSendTest, OtherKindsSendNoOlderCommand) {
  for (eQmNetworkKind kind : {eQmNetworkKind::None, eQmNetworkKind::Http}) {
    QmNetwork::Kind = kind;
    EXPECT_FALSE(SendCatch().Valid()) << static_cast<int>(kind);
    EXPECT_FALSE(QmSendLocalCommand(CatchPetReq{}).Valid());
  }
  harness_.Step(3);
  EXPECT_TRUE(posted_.empty());
}

}  // namespace

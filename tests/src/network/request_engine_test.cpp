// The request engine against the loopback server: typed replies, the session wait, the watchdog,
// the daily refresh, resends, concurrent requests of one type and stopped routines.

#include <optional>
#include <string>
#include <vector>

#include "build_paths.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/tables/cmd_result.h"
#include "network/messages/account_messages.h"
#include "network/messages/login_messages.h"
#include "network/messages/social_records.h"
#include "engine_log_capture.h"
#include "network/qm_command_function.h"
#include "platform/ov_json.h"
#include "../network_loopback_fixture.h"
#include "runtime/engine/application.h"
#include "runtime/engine/game_object.h"

namespace {

using Quenmar::GameData::DBC_CmdResult;
using Quenmar::GameData::QmGameDataMgr;

constexpr const char* kLogin = "dovrel_game://v1/session/login2";
constexpr const char* kNotice = "dovrel_game://v1/notice/simple/get";
constexpr const char* kReset = "dovrel_game://v1/user/gamedata/dailyReset";

struct Call {
  Ref_CmdResult code;
  bool hadSubInfo;
};

class RequestEngineTest : public NetworkLoopbackTest {
 protected:
  void SetUp() override {
    NetworkLoopbackTest::SetUp();
    QmNetwork* network = QmNetwork::Get();
    network->RegisterDefaultPreCommonResponse(
        [this](const rt::TypeInfo&, Ref_CmdResult code, const std::vector<std::string>*, bool) {
          order_.push_back("pre " + std::to_string(static_cast<int32_t>(code)));
          return eCommonResponse::NextExecute;
        });
    network->RegisterDefaultPostCommonResponse(
        [this](const rt::TypeInfo&, Ref_CmdResult code, const std::vector<std::string>*, bool) {
          order_.push_back("post " + std::to_string(static_cast<int32_t>(code)));
        });
    basePre_ = network->BasePreCommonRes().Connect(
        [this](const Res_Base*, const Res_OrvikSubInfo*, bool) { order_.push_back("basePre"); });
    basePost_ = network->BasePostCommonRes().Connect(
        [this](const Res_Base*, const Res_OrvikSubInfo*, bool) { order_.push_back("basePost"); });
  }


  template <class TReq>
  rt::RoutineHandle Send(std::vector<Call>* calls, QmRequestOptions options = {}) {
    return QmNetwork::Get()->RequestOrvik<GetSimpleNoticeRes>(
        std::make_shared<TReq>(),
        [this, calls](Ref_CmdResult code, GetSimpleNoticeRes&, const EventArgs&,
                      const Res_OrvikSubInfo* subInfo) {
          calls->push_back({code, subInfo != nullptr});
          order_.push_back("handler");
          return eCommonResponse::NextExecute;
        },
        options);
  }

  // Lets a routine that just resumed reach its timed wait, then moves game time on. Replies
  // are awaited with PumpUntil (frames without time), so virtual time never outruns the wire.
  void PassSeconds(double seconds) {
    harness_.Step(3, 0.0);
    for (double passed = 0; passed < seconds; passed += 0.25) harness_.Step(1, 0.25);
  }

  // The current attempt has its answer (kept for the request, not yet given to the handler when
  // it may be resent).
  static bool Answered() { return QmNetwork::Get()->IsRecvResponse<GetSimpleNoticeRes>(); }

  // Drives a request through its resends to its end.
  bool RunToEnd(const rt::RoutineHandle& handle) {
    for (int round = 0; round < 8 && !handle.IsDone(); ++round) {
      if (!PumpUntil([&] { return handle.IsDone() || Answered(); })) return false;
      if (!handle.IsDone()) PassSeconds(1.25);
    }
    return handle.IsDone();
  }

  std::vector<std::string> order_;
  rt::ScopedConnection basePre_, basePost_;
};

// What a purchase routine hands its handler: its own, per request.
struct PurchaseArgs {
  std::string placeType;
};

struct TaggedCall {
  std::string placeType;
  Ref_CmdResult code;
};

TEST_F(RequestEngineTest, SampleLoginReplyIsMappedToItsTypedResponseBetweenTheHooks) {
  auto script = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/loopback/login_chain.json");
  ASSERT_TRUE(script.has_value());
  Replies(*script);
  std::shared_ptr<Login2Res> got;
  auto request = std::make_shared<Login2Req>();
  request->gameVer = std::string("1.0.2");
  rt::RoutineHandle handle = QmNetwork::Get()->RequestOrvik<Login2Res>(
      request, [&](Ref_CmdResult code, Login2Res& response, const EventArgs&,
                   const Res_OrvikSubInfo* subInfo) {
        EXPECT_EQ(code, Ref_CmdResult::SUCCESS);
        EXPECT_NE(subInfo, nullptr);
        got = std::make_shared<Login2Res>(response);
        order_.push_back("handler");
        return eCommonResponse::NextExecute;
      });
  // With the session ready the frame left inside the call.
  ASSERT_TRUE(server_.WaitUntil([&] { return Bodies(kLogin).size() == 1; }, std::chrono::seconds(5)));
  ASSERT_TRUE(PumpUntil([&] { return handle.IsDone(); }));

  ASSERT_TRUE(got);
  ASSERT_TRUE(got->userInfo && got->userInfo->profile);
  EXPECT_EQ(got->userInfo->profile->nickname, std::string("Mira"));
  ASSERT_TRUE(got->gmAdminCode);
  EXPECT_EQ(got->gmAdminCode->USER_HEART_MAX, 9999);
  EXPECT_FLOAT_EQ(got->gmAdminCode->MARKET_COMMISION_RATE.value_or(0), 0.1f);
  EXPECT_EQ(got->intervalNextDailyReset, 43200000);
  EXPECT_EQ(order_, (std::vector<std::string>{"pre 200", "basePre", "handler", "basePost",
                                              "post 200"}));
  // The body: the fields, then the request id (18 digits, "101" first).
  OVDictionaryPtr body = Bodies(kLogin).at(0);
  EXPECT_EQ(std::to_string(Int64(body, "requestTime")).size(), 18u);
  EXPECT_EQ(std::to_string(Int64(body, "requestTime")).substr(0, 3), "101");
  EXPECT_FALSE(body->Find("requestRetry"));
  EXPECT_TRUE(QmNetwork::Get()->IsRecvResponse<Login2Res>());
  EXPECT_EQ(QmNetwork::Get()->GetRecvResponseFunc<Login2Res>()->GetResult(), Ref_CmdResult::SUCCESS);
  // The reply's server stamp set the clock.
  EXPECT_FALSE(QmNetwork::isFirstServerTime);
  EXPECT_EQ(QmNetwork::PacketRecvRequestName, "Login2Req");
  EXPECT_EQ(QmNetwork::CurrentRequestNames(), "request is zero");
}

// Data that does not map makes the reply a failure with the malformed-reply code, through the
// failure path (pre-result hook with that code, the handler with a default response and no
// sub-info, no base hooks, the post-result hook), on the dictionary and on the text path alike;
// the line names the request and the member, not the value.
TEST_F(RequestEngineTest, AReplyWhoseDataDoesNotMapEndsAsAMalformedReplyFailure) {
  for (bool dictionaries : {true, false}) {
    SCOPED_TRACE(dictionaries ? "dictionary" : "text");
    QmNetwork::UseNewProtocolParser = dictionaries;
    order_.clear();
    Replies(R"({"replies": {"dovrel_game://v1/notice/simple/get": {"data": {"immediatelyNotice": {"seq": "zz-first"}}}}})");
    testing_support::EngineLogCapture log;
    std::vector<Call> calls;
    rt::RoutineHandle handle = Send<GetSimpleNoticeReq>(&calls);
    ASSERT_TRUE(PumpUntil([&] { return handle.IsDone(); }));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].code, QmCommandFunctionBase::kMalformedReply);
    EXPECT_FALSE(calls[0].hadSubInfo);
    EXPECT_EQ(order_, (std::vector<std::string>{"pre 2003", "handler", "post 2003"}));
    auto function = QmNetwork::Get()->GetRecvResponseFunc<GetSimpleNoticeRes>();
    ASSERT_TRUE(function);
    auto response = std::dynamic_pointer_cast<GetSimpleNoticeRes>(function->GetResponse());
    ASSERT_TRUE(response);
    EXPECT_FALSE(response->immediatelyNotice) << "a default response";
    const std::vector<std::string> errors = log.Texts(rt::LogType::Error);
    ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
    EXPECT_NE(errors[0].find("Packet = GetSimpleNoticeReq"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("GetSimpleNoticeRes.immediatelyNotice.seq (int): received a text"), std::string::npos)
        << errors[0];
    EXPECT_EQ(errors[0].find("zz-"), std::string::npos) << errors[0];
  }
}

TEST_F(RequestEngineTest, SessionNeverReadyCompletesWith110AfterTheWaitAndSendsNothing) {
  QmNetwork::RequestConnectionWaitSeconds = 60;
  QmNetwork::Get()->SetIsCanRequestOrvik(false);
  std::vector<Call> calls;
  rt::RoutineHandle handle = Send<GetSimpleNoticeReq>(&calls);
  EXPECT_EQ(QmNetwork::CurrentRequestNames(), "GetSimpleNoticeReq");
  // 0.5 s polls of game time: still waiting at 60 s, done at the check after 60.5 s waited.
  harness_.Step(240, 0.25);
  EXPECT_TRUE(calls.empty());
  harness_.Step(4, 0.25);
  ASSERT_TRUE(handle.IsDone());
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].code, Ref_CmdResult::GAMESERVER_CALLBACK_TIMEOUT);
  EXPECT_EQ(order_, (std::vector<std::string>{"pre 110", "handler", "post 110"}));
  EXPECT_TRUE(Bodies(kNotice).empty());
  EXPECT_EQ(QmNetwork::CurrentRequestNames(), "request is zero");
}

TEST_F(RequestEngineTest, LostReplyIsCaughtByTheWatchdogAndALateReplyIsIgnored) {
  Replies(R"({"replies": {"dovrel_game://v1/notice/simple/get": {"drop": true}}})");
  std::vector<Call> calls;
  rt::RoutineHandle handle = Send<GetSimpleNoticeReq>(&calls);
  ASSERT_TRUE(server_.WaitUntil([&] { return Bodies(kNotice).size() == 1; }, std::chrono::seconds(5)));
  harness_.Step(23, 1.0);
  EXPECT_TRUE(calls.empty());
  harness_.Step(3, 1.0);
  ASSERT_TRUE(handle.IsDone());
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].code, Ref_CmdResult::GAMESERVER_CALLBACK_TIMEOUT);
  EXPECT_EQ(order_.back(), "post 110");
}

TEST_F(RequestEngineTest, RefreshedGameDataSendsTheDailyResetThenResendsOnce) {
  Replies(R"({"replies": {
      "dovrel_game://v1/notice/simple/get": [{"result": 100008}, {"result": 200, "data": {}}],
      "dovrel_game://v1/user/gamedata/dailyReset": {"data": {"intervalNextDailyReset": 5}}}})");
  std::vector<int64_t> refreshed;
  QmNetwork::Get()->RegisterRefreshGameData(
      [&](Ref_CmdResult code, ResetDailyUserGameDataRes& res, const EventArgs&,
          const Res_OrvikSubInfo*) {
        refreshed.push_back(code == Ref_CmdResult::SUCCESS ? res.intervalNextDailyReset : -1);
        return eCommonResponse::PassThrough;
      });
  std::vector<Call> calls;
  rt::RoutineHandle handle = Send<GetSimpleNoticeReq>(&calls);
  ASSERT_TRUE(PumpUntil([&] { return handle.IsDone(); }));

  EXPECT_EQ(refreshed, std::vector<int64_t>{5});
  ASSERT_EQ(calls.size(), 1u);  // the first answer reaches no handler
  EXPECT_EQ(calls[0].code, Ref_CmdResult::SUCCESS);
  auto notices = Bodies(kNotice);
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(Bodies(kReset).size(), 1u);
  EXPECT_NE(Int64(notices[0], "requestTime"), Int64(notices[1], "requestTime"));
  EXPECT_FALSE(notices[1]->Find("requestRetry"));
  // No post-result hook for either answer of the refreshed request.
  EXPECT_EQ(std::count(order_.begin(), order_.end(), "post 200"), 0);
}

TEST_F(RequestEngineTest, RefreshedGameDataWithoutARefreshHandlerEndsWithoutTheHandler) {
  Replies(R"({"replies": {"dovrel_game://v1/notice/simple/get": {"result": 100008}}})");
  std::vector<Call> calls;
  rt::RoutineHandle handle = Send<GetSimpleNoticeReq>(&calls);
  ASSERT_TRUE(PumpUntil([&] { return handle.IsDone(); }));
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(QmNetwork::Get()->GetRecvResponseFunc<GetSimpleNoticeRes>()->GetResult(),
            Ref_CmdResult::REFRESHED_GAME_DATA);
  EXPECT_TRUE(order_.empty());
}

TEST_F(RequestEngineTest, RetryFailuresResendSilentlyThenAskWithTheServersTransactionNumber) {
  LoadCmdResults("(300100, 'k', 2, 'e', 'j', 0)");
  QmNetwork::RetryCount = 1;
  Replies(R"({"replies": {"dovrel_game://v1/notice/simple/get": [
      {"result": 300100, "txNo": 77}, {"result": 300100, "txNo": 99}, {"data": {}}]}})");
  QmHeadlessUi()->QueueAnswer(QmMsgBoxAnswer::OkYes);
  std::vector<Call> calls;
  rt::RoutineHandle handle = Send<GetSimpleNoticeReq>(&calls);
  ASSERT_TRUE(PumpUntil([&] { return Answered(); }));
  EXPECT_TRUE(calls.empty());
  PassSeconds(1.25);
  ASSERT_TRUE(PumpUntil([&] { return Answered(); }));
  EXPECT_TRUE(calls.empty());
  PassSeconds(1.25);
  ASSERT_TRUE(PumpUntil([&] { return handle.IsDone(); }));

  auto notices = Bodies(kNotice);
  ASSERT_EQ(notices.size(), 3u);
  // One silent resend, then the question, answered OkYes, then one more resend; both resends
  // carry the request's own id and the retry flag (the number 77 came with the first reply).
  for (size_t i = 1; i < 3; ++i) {
    EXPECT_EQ(Int64(notices[i], "requestTime"), Int64(notices[0], "requestTime"));
    EXPECT_TRUE(Flag(notices[i], "requestRetry"));
  }
  EXPECT_FALSE(notices[0]->Find("requestRetry"));
  const auto& boxes = QmHeadlessUi()->Shown();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]->Spec().textId, 7169);
  EXPECT_EQ(boxes[0]->Spec().inserts, std::vector<std::string>{"300100"});
  // Only the final answer reached the hooks and the handler.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].code, Ref_CmdResult::SUCCESS);
  EXPECT_EQ(order_, (std::vector<std::string>{"pre 200", "handler", "post 200"}));
  EXPECT_FALSE(rt::Application::IsQuitRequested());
}

TEST_F(RequestEngineTest, ResendsAreSpacedFromTheAttemptStartAndWithoutANumberStayOriginal) {
  LoadCmdResults("(1001, 'k', 2, 'e', 'j', 0)");
  // A sender that answers in the frame it is called: the first attempt fails with 1001 (no
  // number), the second succeeds.
  std::vector<OVDictionaryPtr> sent;
  SessionSenderSeam().Install(QmSessionSender([&](const std::string&, OVDictionaryPtr, OVDictionaryPtr body,
                                  uint64_t, std::function<void(int32_t, OVDictionaryPtr)> done) {
    sent.push_back(body);
    done(sent.size() == 1 ? 1001 : 200, std::make_shared<OVDictionary>());
  }));
  std::vector<Call> calls;
  rt::RoutineHandle handle = Send<GetSimpleNoticeReq>(&calls);
  EXPECT_TRUE(calls.empty());  // answered, but to be resent
  harness_.Step(1, 0.0);
  harness_.Step(4, 0.25);  // 1.0 s after the attempt started: not yet
  EXPECT_EQ(sent.size(), 1u);
  harness_.Step(1, 0.25);  // past 1.1 s
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_TRUE(handle.IsDone());
  EXPECT_FALSE(sent[1]->Find("requestRetry"));  // 1001 without a number: an original send
  EXPECT_EQ(Int64(sent[1], "requestTime"), Int64(sent[0], "requestTime"));
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].code, Ref_CmdResult::SUCCESS);
}

TEST_F(RequestEngineTest, RetryActionWithoutATransactionNumberIsNotResent) {
  LoadCmdResults("(300100, 'k', 2, 'e', 'j', 0)");
  int sends = 0;
  SessionSenderSeam().Install(QmSessionSender([&](const std::string&, OVDictionaryPtr, OVDictionaryPtr, uint64_t,
                                  std::function<void(int32_t, OVDictionaryPtr)> done) {
    ++sends;
    done(300100, nullptr);
  }));
  std::vector<Call> calls;
  rt::RoutineHandle handle = Send<GetSimpleNoticeReq>(&calls);
  harness_.Step(10, 0.25);
  EXPECT_TRUE(handle.IsDone());
  EXPECT_EQ(sends, 1);
  EXPECT_EQ(order_.back(), "post 300100");
}

// The reply's tree outlives its handler until the next frame begins, and no longer: it is freed
// out of the way of what follows the reply, and never kept.
TEST_F(RequestEngineTest, TheReplysTreeIsFreedAtTheNextFrameAfterItsHandler) {
  LoadCmdResults("(300100, 'k', 2, 'e', 'j', 0)");
  struct Case {
    int32_t code;
    const char* content;
  };
  for (const Case& c : {Case{200, R"({"data": {"notices": []}})"}, Case{300100, R"({"note": 1})"}}) {
    SCOPED_TRACE(c.code);
    std::weak_ptr<OVDictionary> tree;
    SessionSenderSeam().Install(QmSessionSender([&](const std::string&, OVDictionaryPtr, OVDictionaryPtr, uint64_t,
                                    std::function<void(int32_t, OVDictionaryPtr)> done) {
      OVDictionaryPtr content = OVJson::JsonToObject(c.content)->AsDictionary();
      tree = content;
      done(c.code, std::move(content));
    }));
    std::vector<Call> calls;
    rt::RoutineHandle handle = Send<GetSimpleNoticeReq>(&calls);
    for (int frame = 0; frame < 8 && !handle.IsDone(); ++frame) harness_.Step(1, 0.0);
    ASSERT_TRUE(handle.IsDone());
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(static_cast<int32_t>(calls[0].code), c.code);
    EXPECT_FALSE(tree.expired());
    harness_.Step(1, 0.0);
    EXPECT_TRUE(tree.expired());
  }
}

// A new request of a type replaces the last answer recorded for it; the old one is freed at the
// next frame, and no longer kept.
TEST_F(RequestEngineTest, TheLastAnswerOfATypeIsFreedAtTheNextFrameAfterANewRequestOfIt) {
  SessionSenderSeam().Install(QmSessionSender([&](const std::string&, OVDictionaryPtr, OVDictionaryPtr, uint64_t,
                                  std::function<void(int32_t, OVDictionaryPtr)> done) {
    done(200, OVJson::JsonToObject(R"({"data": {"notices": []}})")->AsDictionary());
  }));
  std::vector<Call> calls;
  rt::RoutineHandle first = Send<GetSimpleNoticeReq>(&calls);
  for (int frame = 0; frame < 8 && !first.IsDone(); ++frame) harness_.Step(1, 0.0);
  ASSERT_TRUE(first.IsDone());
  std::weak_ptr<IQmFunction> last = QmNetwork::Get()->GetRecvResponseFunc(GetSimpleNoticeRes::StaticTypeInfo());
  ASSERT_FALSE(last.expired());
  harness_.Step(2, 0.0);
  EXPECT_FALSE(last.expired());  // recorded until a new request of its type
  rt::RoutineHandle second = Send<GetSimpleNoticeReq>(&calls);
  EXPECT_NE(QmNetwork::Get()->GetRecvResponseFunc(GetSimpleNoticeRes::StaticTypeInfo()), last.lock());
  EXPECT_FALSE(last.expired());  // no longer recorded, freed when the next frame begins
  for (int frame = 0; frame < 8 && !second.IsDone(); ++frame) harness_.Step(1, 0.0);
  harness_.Step(1, 0.0);
  EXPECT_TRUE(last.expired());
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(RequestEngineTest, RetryQuestionAnsweredOtherwiseQuitsAndLeavesNothingInProgress) {
  LoadCmdResults("(1001, 'k', 2, 'e', 'j', 0)");
  QmNetwork::RetryCount = 0;
  Replies(R"({"replies": {"dovrel_game://v1/notice/simple/get": {"result": 1001}}})");
  QmHeadlessUi()->QueueAnswer(QmMsgBoxAnswer::Cancel);
  std::vector<Call> calls;
  rt::RoutineHandle handle = Send<GetSimpleNoticeReq>(&calls);
  ASSERT_TRUE(PumpUntil([&] { return handle.IsDone(); }));
  EXPECT_TRUE(rt::Application::IsQuitRequested());
  EXPECT_EQ(Bodies(kNotice).size(), 1u);
  EXPECT_EQ(QmNetwork::CurrentRequestNames(), "request is zero");
}

TEST_F(RequestEngineTest, TwoRequestsOfOneTypeAreEachJudgedOnTheirOwnResult) {
  LoadCmdResults("(300100, 'k', 2, 'e', 'j', 0)");
  // Both replies held, then released newest first: the second request's success arrives before
  // the first one's failure.
  loopback::Answer failure;
  failure.status = 300100;
  failure.content = R"({"txNo": 5})";
  failure.hold = true;
  loopback::Answer success;
  success.content = R"({"data": {}})";
  success.hold = true;
  server_.QueueAnswer(kNotice, failure);
  server_.QueueAnswer(kNotice, success);
  loopback::Answer later;
  later.content = R"({"data": {}})";
  server_.SetAnswer(kNotice, later);

  // Each carries its own purchase state to its handler, as two purchases started from different
  // places would.
  std::vector<TaggedCall> calls;
  auto send = [&](std::shared_ptr<GetSimpleNoticeReq> request, std::string placeType) {
    return QmNetwork::Get()->RequestOrvik<GetSimpleNoticeRes, PurchaseArgs>(
        request,
        [&calls](Ref_CmdResult code, GetSimpleNoticeRes&, const PurchaseArgs& args,
                 const Res_OrvikSubInfo*) {
          calls.push_back({args.placeType, code});
          return eCommonResponse::NextExecute;
        },
        PurchaseArgs{std::move(placeType)});
  };
  auto first = std::make_shared<GetSimpleNoticeReq>();
  auto second = std::make_shared<GetSimpleNoticeReq>();
  rt::RoutineHandle a = send(first, "CashPromotion");
  rt::RoutineHandle b = send(second, "NormalShop_Inven");
  ASSERT_TRUE(server_.WaitUntil([&] { return server_.HeldCount() == 2; }, std::chrono::seconds(5)));
  EXPECT_EQ(QmNetwork::CurrentRequestNames(), "GetSimpleNoticeReq, GetSimpleNoticeReq");
  server_.ReleaseHeld(true);
  ASSERT_TRUE(PumpUntil([&] { return calls.size() == 1; }));  // the success; the failure waits
  PassSeconds(1.25);
  ASSERT_TRUE(PumpUntil([&] { return a.IsDone() && b.IsDone(); }));

  // The sends leave from pool threads, so which request reached the server first (and met the
  // failure) is open: the resend carries that one's own id and the retry flag.
  auto notices = Bodies(kNotice);
  ASSERT_EQ(notices.size(), 3u);
  EXPECT_TRUE(Flag(notices[2], "requestRetry"));
  EXPECT_EQ(Int64(notices[2], "requestTime"), Int64(notices[0], "requestTime"));
  const bool firstFailed = Int64(notices[2], "requestTime") == first->requestTime;
  ASSERT_TRUE(firstFailed || Int64(notices[2], "requestTime") == second->requestTime);
  // Each handler ran once, with its own purchase state: the one that succeeded at once first,
  // the resent one on its final answer.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].placeType, firstFailed ? "NormalShop_Inven" : "CashPromotion");
  EXPECT_EQ(calls[1].placeType, firstFailed ? "CashPromotion" : "NormalShop_Inven");
  EXPECT_EQ(calls[0].code, Ref_CmdResult::SUCCESS);
  EXPECT_EQ(calls[1].code, Ref_CmdResult::SUCCESS);
  EXPECT_EQ(QmNetwork::CurrentRequestNames(), "request is zero");
}

// However a request is resent, its handler and hooks see its final answer only, once.
TEST_F(RequestEngineTest, HandlerRunsOnceOnTheFinalResult) {
  struct Case {
    const char* name;
    int retryCount;
    const char* replies;  // the notice's answers in turn
    std::optional<QmMsgBoxAnswer> answer;
    size_t sends;
    Ref_CmdResult handled;
    std::vector<std::string> order;
  };
  const std::vector<Case> cases = {
      {"silent resend then success", 2,
       R"([{"result": 1001}, {"result": 300100, "txNo": 8}, {"data": {}}])", std::nullopt, 3,
       Ref_CmdResult::SUCCESS, {"pre 200", "handler", "post 200"}},
      {"question answered OK, then a failure that is not resent", 0,
       R"([{"result": 300100, "txNo": 8}, {"result": 302004}])", QmMsgBoxAnswer::OkYes, 2,
       static_cast<Ref_CmdResult>(302004), {"pre 302004", "handler", "post 302004"}},
      // 2^32 + 8 wrapped to 32 bits would resend under transaction 8, another request's.
      {"a failure whose txNo is past 32 bits is malformed and not resent under it", 2,
       R"([{"result": 300100, "txNo": 4294967304}, {"data": {}}])", std::nullopt, 1,
       static_cast<Ref_CmdResult>(300100), {"pre 300100", "handler", "post 300100"}},
      {"question declined: the last failure is final and the game quits", 0,
       R"([{"result": 300100, "txNo": 8}])", QmMsgBoxAnswer::Cancel, 1,
       static_cast<Ref_CmdResult>(300100), {"pre 300100", "handler"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t sentBefore = Bodies(kNotice).size();
    order_.clear();
    QmUiServices::Reset();
    rt::Application::Reset();
    LoadCmdResults("(1001, 'k', 2, 'e', 'j', 0), (300100, 'k', 2, 'e', 'j', 0)");
    QmNetwork::RetryCount = c.retryCount;
    Replies(std::string(R"({"replies": {"dovrel_game://v1/notice/simple/get": )") + c.replies +
            "}}");
    if (c.answer) QmHeadlessUi()->QueueAnswer(*c.answer);
    std::vector<Call> calls;
    rt::RoutineHandle handle = Send<GetSimpleNoticeReq>(&calls);
    ASSERT_TRUE(RunToEnd(handle));
    EXPECT_EQ(Bodies(kNotice).size() - sentBefore, c.sends);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].code, c.handled);
    EXPECT_EQ(order_, c.order);
    EXPECT_EQ(QmHeadlessUi()->Shown().size(), c.answer ? 1u : 0u);
    EXPECT_EQ(rt::Application::IsQuitRequested(), c.answer == QmMsgBoxAnswer::Cancel);
    EXPECT_EQ(QmNetwork::CurrentRequestNames(), "request is zero");
  }
}

// A request routine of the game: its packet-wait hold and the engine's request both go however
// the routine ends.
struct RequestHost : rt::Component {};

rt::Routine HoldingRequest(rt::RoutineHandle request, int* finished) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_Etc_All);
  co_await request;
  ++*finished;
}

TEST_F(RequestEngineTest, StoppedRoutinesLeaveNothingInProgressAndNoHoldBehind) {
  Replies(R"({"replies": {"dovrel_game://v1/notice/simple/get": {"drop": true}}})");
  std::vector<Call> calls;
  rt::RoutineHandle request = Send<GetSimpleNoticeReq>(&calls);
  rt::GameObject* host = rt::GameObject::Create("RequestHost");
  auto* component = host->AddComponent<RequestHost>();
  int finished = 0;
  component->StartRoutine(HoldingRequest(request, &finished));
  EXPECT_TRUE(QmUiServices::IsInputLocked());
  EXPECT_EQ(QmNetwork::CurrentRequestNames(), "GetSimpleNoticeReq");

  // What the game status machine does on ReLogin: every request routine is stopped.
  QmNetwork::Get()->StopAllRoutines();
  component->StopAllRoutines();
  harness_.Step(30, 1.0);
  EXPECT_EQ(QmNetwork::CurrentRequestNames(), "request is zero");
  EXPECT_TRUE(QmNetwork::CurrentReqestTypeDic().empty());
  EXPECT_FALSE(QmUiServices::IsInputLocked());
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(finished, 0);
  rt::Object::DestroyImmediate(host);
}

TEST_F(RequestEngineTest, NonLiveKindRecordsAnEmptyEntryAndSendsNothing) {
  QmNetwork::Kind = eQmNetworkKind::Client;
  std::vector<Call> calls;
  rt::RoutineHandle handle = Send<GetSimpleNoticeReq>(&calls);
  EXPECT_TRUE(handle.IsDone());
  EXPECT_TRUE(QmNetwork::Get()->IsRecvResponse<GetSimpleNoticeRes>());
  EXPECT_EQ(QmNetwork::Get()->GetRecvResponseFunc<GetSimpleNoticeRes>(), nullptr);
  harness_.Step(3);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(Bodies(kNotice).empty());
}

}  // namespace

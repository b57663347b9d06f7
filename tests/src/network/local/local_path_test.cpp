// The local path: its command function's deliveries and time-out, the handler registry, and the
// local request that never reaches the wire.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../../engine_harness.h"
#include "network/local/qm_local_command_function.h"
#include "network/local/qm_local_registry.h"
#include "network/qm_network.h"
#include "runtime/base/members.h"

namespace {

// The default gold of 0 acts as a marker: a handler that sees 0 got a default response, and one
// that sees 5 got the mapped text.
struct LocalSampleRes : Res_Base {
  RT_DESCRIBED_VIRTUAL(LocalSampleRes);
  int32_t gold = 0;
};

struct LocalSampleReq : Req_Base {
  RT_DESCRIBED_VIRTUAL(LocalSampleReq);
  int32_t itemId = 0;
};

}  // namespace

// The descriptions stand at global scope, between two blocks of the unnamed namespace. The structs
// can still be named here because they belong to the same translation unit.
RT_RECORD(LocalSampleRes, Res_Base, RT_FIELD(gold))
RT_RECORD(LocalSampleReq, Req_Base, RT_FIELD(itemId))

namespace {

using Fn = QmLocalCommandFunction<LocalSampleRes, int>;

// A command function whose hooks and handler write what they saw into one trail.
class LocalDeliveryTest : public ::testing::Test {
 protected:
  // Builds a command function whose hooks all write to trail_. The two answers decide how far the
  // chain runs: NextExecute lets it go on, PassThrough ends it early. The lambdas capture this, so
  // the function must not outlive the fixture.
  std::unique_ptr<Fn> Make(eCommonResponse preAnswer = eCommonResponse::NextExecute,
                           eCommonResponse handlerAnswer = eCommonResponse::NextExecute) {
    QmCommandHooks hooks;
    hooks.preResult = [this, preAnswer](const rt::TypeInfo&, Ref_CmdResult code,
                                        const std::vector<std::string>*, bool) {
      trail_.push_back("pre " + std::to_string(static_cast<int>(code)));
      return preAnswer;
    };
    hooks.basePre = [this](const Res_Base* base, const Res_OrvikSubInfo*, bool) {
      // A missing base is recorded as -1, so it cannot be mistaken for a real code.
      trail_.push_back("basePre " + std::to_string(base ? base->retCode : -1));
    };
    hooks.basePost = [this](const Res_Base*, const Res_OrvikSubInfo*, bool) {
      trail_.push_back("basePost");
    };
    hooks.postResult = [this](const rt::TypeInfo&, Ref_CmdResult code,
                              const std::vector<std::string>*, bool) {
      trail_.push_back("post " + std::to_string(static_cast<int>(code)));
    };
    auto handler = [this, handlerAnswer](Ref_CmdResult code, LocalSampleRes& res, const int& arg) {
      trail_.push_back("handler " + std::to_string(static_cast<int>(code)) + " gold " +
                       std::to_string(res.gold) + " arg " + std::to_string(arg));
      return handlerAnswer;
    };
    // The 7 is the caller's own argument, handed back to the handler on each delivery, which is
    // why the handler entries end in "arg 7".
    return std::make_unique<Fn>(handler, 7, true, hooks);
  }
  std::vector<std::string> trail_;
};

// When Execute gets only a text, the code comes from its retCode. The utcNow member is a text
// holding Unix milliseconds.
const std::string kOk = R"({"utcNow":"1700000000000","retCode":200,"gold":5,"extra":1})";

TEST_F(LocalDeliveryTest, AMappedResponseRunsEveryHookInOrder) {
  auto fn = Make();
  fn->Execute(kOk);
  EXPECT_EQ(trail_, (std::vector<std::string>{"pre 200", "basePre 200", "handler 200 gold 5 arg 7",
                                              "basePost", "post 200"}));
  EXPECT_EQ(fn->GetResult(), Ref_CmdResult::SUCCESS);
  ASSERT_TRUE(fn->GetResponse());
  EXPECT_EQ(fn->GetResponse()->utcNow, rt::DateTime::FromUnixTimeMilliseconds(1700000000000));
}

// The body is still mapped, so gold is 5, but 108 replaces the 200 from the text in every hook and
// in the retCode of the stored response.
TEST_F(LocalDeliveryTest, TheGivenCodeOverridesTheTextsCode) {
  auto fn = Make();
  fn->Execute(Ref_CmdResult::DB_ITEM_FIND_FAILED, kOk);
  EXPECT_EQ(trail_, (std::vector<std::string>{"pre 108", "basePre 108",
                                              "handler 108 gold 5 arg 7", "basePost", "post 108"}));
  EXPECT_EQ(fn->GetResponse()->retCode, 108);
}

// Two conditions lead here: a code without a base, or a base without a usable text. In the first
// case the text is ignored although it holds gold 5. In the others the base hooks stay silent
// although a base was passed.
TEST_F(LocalDeliveryTest, WithoutABodyTheHandlerGetsADefaultResponseAndNoBaseHooks) {
  struct Case {
    const char* name;
    Ref_CmdResult code;
    bool withBase;
    const char* json;  // null: no text
  };
  const Case cases[] = {
      {"failure without a base", Ref_CmdResult::DB_USER_FIND_FAILED, false, R"({"gold":5})"},
      {"success with an empty text", Ref_CmdResult::SUCCESS, true, ""},
      {"success without a text", Ref_CmdResult::SUCCESS, true, nullptr},
  };
  for (const Case& c : cases) {
    trail_.clear();
    auto fn = Make();
    Res_Base base;
    const std::string text = c.json ? c.json : "";
    // A null pointer and an empty string are different inputs and both must be covered, so the
    // address of text is passed only when the case has one.
    fn->Execute(c.code, c.withBase ? &base : nullptr, c.json ? &text : nullptr);
    const std::string code = std::to_string(static_cast<int>(c.code));
    EXPECT_EQ(trail_, (std::vector<std::string>{"pre " + code, "handler " + code + " gold 0 arg 7",
                                                "post " + code}))
        << c.name;
    ASSERT_TRUE(fn->GetResponse()) << c.name;
  }
}

// An unreadable text must not pass as success with default values. The code becomes 4001, and the
// handler still runs so that the caller hears of the failure.
TEST_F(LocalDeliveryTest, ATextThatIsNoResponseIsAFailureNotASuccess) {
  auto fn = Make();
  fn->Execute(std::string("not json"));
  EXPECT_EQ(fn->GetResult(), Ref_CmdResult::ORVIK_CLIENTEXCEPTION);
  EXPECT_EQ(trail_, (std::vector<std::string>{"pre 4001", "handler 4001 gold 0 arg 7", "post 4001"}));
}

// PassThrough from the pre hook ends everything before a response is even created. From the
// handler it skips only the post hook: basePost still runs, so whatever basePre began can be
// finished.
TEST_F(LocalDeliveryTest, TakenCodesStopTheChain) {
  auto taken = Make(eCommonResponse::PassThrough);
  taken->Execute(kOk);
  EXPECT_EQ(trail_, std::vector<std::string>{"pre 200"});
  EXPECT_FALSE(taken->GetResponse());

  trail_.clear();
  auto handled = Make(eCommonResponse::NextExecute, eCommonResponse::PassThrough);
  handled->Execute(kOk);
  EXPECT_EQ(trail_, (std::vector<std::string>{"pre 200", "basePre 200", "handler 200 gold 5 arg 7",
                                              "basePost"}));
}

// A time-out goes around the hooks: only the handler, with a default response, and m_postFunc hear
// of it, both with code 100.
TEST_F(LocalDeliveryTest, ATimeOutTellsTheHandlerAndTheWatcher) {
  auto fn = Make();
  std::vector<Ref_CmdResult> notified;
  fn->m_postFunc = [&](const QmCommandResult& r) { notified.push_back(r.cmdResult); };
  fn->TimeOut();
  EXPECT_EQ(trail_, std::vector<std::string>{"handler 100 gold 0 arg 7"});
  EXPECT_EQ(notified, std::vector<Ref_CmdResult>{Ref_CmdResult::SERVER_TIMEOUT});
  EXPECT_EQ(fn->GetResult(), Ref_CmdResult::SERVER_TIMEOUT);
}

// QmNetwork keeps static state, so it is reset on both sides of each test. The harness is a
// member, so it is constructed before SetUp and destroyed after TearDown, and both resets run
// while it exists.
class LocalEngineTest : public ::testing::Test {
 protected:
  void SetUp() override { QmNetwork::ResetForTests(); }
  void TearDown() override { QmNetwork::ResetForTests(); }
  testing_support::EngineHarness harness_;
};

TEST_F(LocalEngineTest, TheRegistryRunsTheHandlerOfTheNamedType) {
  QmNetwork* network = QmNetwork::Get();
  std::vector<int32_t> seen;
  EXPECT_TRUE(network->Register<LocalSampleReq>([&](const LocalSampleReq& req) {
    seen.push_back(req.itemId);
    return QmCmdResult(Ref_CmdResult::SUCCESS, {"first"});
  }));
  // A second handler for the same type is refused and the first stays in place, as the "first" in
  // the dispatch result shows.
  EXPECT_FALSE(network->Register<LocalSampleReq>(
      [&](const LocalSampleReq&) { return QmCmdResult(Ref_CmdResult::Max, {"second"}); }));

  const std::string name = QmNetwork::LocalTypeName<LocalSampleReq>();
  EXPECT_EQ(name, "Quenmar.Network.LocalSampleReq");
  QmCmdResult result = network->Dispatch(name, R"({"itemId":42})");
  EXPECT_EQ(result.m_cmdResult, Ref_CmdResult::SUCCESS);
  EXPECT_EQ(result.m_subParams, std::vector<std::string>{"first"});
  EXPECT_EQ(seen, std::vector<int32_t>{42});

  // An unknown name comes back as the sub-parameter, so the failure tells which request had no
  // handler.
  QmCmdResult unknown = network->Dispatch("NoSuchReq", "{}");
  EXPECT_EQ(unknown.m_cmdResult, Ref_CmdResult::UNDEFINED_REQUEST);
  EXPECT_EQ(unknown.m_subParams, std::vector<std::string>{"NoSuchReq"});

  // The text is broken JSON, so the request cannot be built and the handler is not run: seen keeps
  // its one entry from the good dispatch.
  QmCmdResult bad = network->Dispatch(name, "[1,");
  EXPECT_EQ(bad.m_cmdResult, Ref_CmdResult::ORVIK_INVALIDPARAMETER);
  EXPECT_EQ(seen.size(), 1u);
}

// No handler is linked to the local path: a local request still ends, a frame later, with a
// failure its handler hears once, so a wait raised for it is lowered.
TEST_F(LocalEngineTest, ALocalRequestEndsInFailureOnlyOnTheLocalPath) {
  QmNetwork* network = QmNetwork::Get();
  std::vector<Ref_CmdResult> heard;
  QmCommandEvent<LocalSampleRes, EventArgs> handler = [&](Ref_CmdResult code, LocalSampleRes& res,
                                                          const EventArgs&) {
    heard.push_back(code);
    EXPECT_EQ(res.gold, 0);
    return eCommonResponse::NextExecute;
  };
  // On the other kinds the request is turned down at once with an invalid handle, and the handler
  // is not told. The two frames stepped afterwards would reveal a late answer.
  for (eQmNetworkKind kind : {eQmNetworkKind::None, eQmNetworkKind::Http, eQmNetworkKind::Orvik}) {
    QmNetwork::Kind = kind;
    EXPECT_FALSE(network->Request<LocalSampleRes>(std::make_shared<LocalSampleReq>(), handler).Valid())
        << static_cast<int>(kind);
  }
  harness_.Step(2);
  EXPECT_TRUE(heard.empty());

  QmNetwork::Kind = eQmNetworkKind::Client;
  // Nothing in this test registers LocalSampleReq, so the request ends as UNDEFINED_REQUEST. The
  // answer must come in a later frame, since a handler called inside Request would run before the
  // caller has its handle.
  rt::RoutineHandle handle = network->Request<LocalSampleRes>(std::make_shared<LocalSampleReq>(), handler);
  EXPECT_TRUE(handle.Valid());
  EXPECT_TRUE(heard.empty()) << "answered inside the call";
  harness_.Step(3);
  EXPECT_TRUE(handle.IsDone());
  EXPECT_EQ(heard, std::vector<Ref_CmdResult>{Ref_CmdResult::UNDEFINED_REQUEST});
  // The finished request must also leave the list of running ones, or it would go on counting as
  // pending.
  EXPECT_EQ(QmNetwork::CurrentRequestNames(), "request is zero");
}

TEST_F(LocalEngineTest, ALocalResponseBaseSetsTheServerClock) {
  QmNetwork* network = QmNetwork::Get();
  // Without a base there is no server time to take, so the first-time flag must stay set until a
  // real response arrives.
  network->ExecuteBasePreCommonResponse(nullptr, nullptr, false);
  EXPECT_TRUE(QmNetwork::isFirstServerTime);
  Res_Base base;
  base.utcNow = rt::DateTime::FromUnixTimeMilliseconds(1700000000000);
  network->ExecuteBasePreCommonResponse(&base, nullptr, false);
  // The recorded name is that of the response's type, here the plain Res_Base.
  EXPECT_EQ(QmNetwork::PacketRecvRequestName, "Res_Base");
  EXPECT_EQ(QmNetwork::PacketRecvServerTime, base.utcNow);
}

}  // namespace

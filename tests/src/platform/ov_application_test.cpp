/*
 * Drives the static application and session calls end to end against loopback servers. The fixture
 * installs a process-wide OVCore built from its own services, so the static calls reach those
 * servers. Results come back through callbacks on a later frame, so the tests make a call, step
 * frames with PumpUntil until a counter or list has grown, and then check what was recorded. The
 * callbacks write into test locals captured by reference, which is one more reason to wait for
 * them before a test ends.
 */
#include "platform/ov_application.h"

#include <gtest/gtest.h>

#include "../log_capture.h"
#include "platform/ov_host.h"
#include "platform/ov_json.h"
#include "platform/ov_session.h"
#include "../platform_loopback_fixture.h"
#include "runtime/sdk/permission_helper.h"

namespace {

// The facade over an installed process-wide core that talks to the loopback servers.
class ApplicationTest : public PlatformLoopbackTest {
 protected:
  // The base part runs first, because config_, http_ and Services() used below belong to it. The
  // infodesk URL is set before the core is built from those services.
  void SetUp() override {
    PlatformLoopbackTest::SetUp();
    rt::sdk::PermissionHelper::Reset();
    // The id counter is static and outlives a test. Starting it afresh is what lets the permission
    // test expect exactly the ids 1 and 2.
    OVApplication::ResetCallbackId();
    config_->Set(OVConfiguration::keyInfodeskUrl, http_.Url("/desk"));
    OVCore::SetInstance(std::make_unique<OVCore>(Services()));
  }

  // Undoes SetUp in reverse: the core goes first, while the base fixture whose services it was
  // built from is still up.
  void TearDown() override {
    OVCore::SetInstance(nullptr);
    rt::sdk::PermissionHelper::Reset();
    PlatformLoopbackTest::TearDown();
  }
};

TEST_F(ApplicationTest, StartTurnsTheInfodeskResultAndTheFlagIntoOneResult) {
  // The desc of this body becomes the description of the result. The content, however, is a bool
  // about the sign-in and not the JSON content.
  http_.Script("/desk", {200, R"({"status":200,"desc":"fine","content":{"sdk":{}}})"});
  int calls = 0;
  OVResultOf<bool> result;
  OVApplication::Start([&](const OVResultOf<bool>& r) {
    result = r;
    ++calls;
  });
  ASSERT_TRUE(PumpUntil([&] { return calls == 1; }));
  EXPECT_EQ(result.code(), 200);
  EXPECT_EQ(result.description(), std::optional<std::string>("fine"));
  EXPECT_FALSE(result.content());  // nothing stored: not signed in
  EXPECT_EQ(OVApplication::configuration(), config_);
  EXPECT_STREQ(OVApplication::sdkVersion(), "2.29.14");
}

TEST_F(ApplicationTest, PauseClosesTheSessionAndResumeConnectsAgainWithTheSameCredentials) {
  int calls = 0;
  int32_t code = 0;
  // Shared by the connect and the first resume, so calls tells them apart: 1 after the connect, 2
  // after the resume.
  auto record = [&](const OVResult& r) {
    code = r.code();
    ++calls;
  };
  OVApplication::ConnectGameServer("P1", "TOKEN", record);
  ASSERT_TRUE(PumpUntil([&] { return calls == 1; }));
  ASSERT_EQ(code, 200);
  OVCore& core = OVCore::instance();
  ASSERT_TRUE(core.sessionConnection()->IsOpen());

  OVApplication::Pause();
  // Checked without stepping a frame: Pause has closed the socket by the time it returns.
  EXPECT_FALSE(core.sessionConnection()->IsOpen());
  OVApplication::Resume(record);
  ASSERT_TRUE(PumpUntil([&] { return calls == 2; }));
  EXPECT_EQ(code, 200);
  EXPECT_TRUE(core.sessionConnection()->IsOpen());
  // Resume was given no credentials, yet the server accepted a second connection, so the core kept
  // those passed to ConnectGameServer.
  EXPECT_EQ(server_.AcceptedConnections(), 2);

  // With a live socket a resume answers at once, on a later frame, and sends nothing of its
  // own (heartbeats, and one queued before the pause, may still go out meanwhile).
  auto sent = [this] {
    // Heartbeats are left out because their timing would make a plain frame count unsteady.
    size_t others = 0;
    for (const std::string& frame : server_.Frames()) {
      if (frame.find("presence://v2/player/heartbeat") == std::string::npos) ++others;
    }
    return others;
  };
  const size_t frames = sent();
  OVResult opened;
  OVApplication::Resume([&](const OVResult& r) {
    opened = r;
    ++calls;
  });
  EXPECT_EQ(calls, 2);
  ASSERT_TRUE(PumpUntil([&] { return calls == 3; }));
  EXPECT_EQ(opened.code(), 200);
  EXPECT_EQ(opened.description(), std::optional<std::string>("_sessionConnection is opened"));
  EXPECT_EQ(server_.AcceptedConnections(), 2);
  // Extra steps give a wrongly sent frame the chance to show up before the counts are compared.
  harness_.Step(3, 0.0);
  EXPECT_EQ(sent(), frames);
}

TEST_F(ApplicationTest, PermissionQuestionsGetNewIdsAndTheirAnswersOnALaterFrame) {
  std::vector<std::pair<int, bool>> answers;
  // Check is answered with true and Request with false. With different answers a mix-up of the two
  // ids would show, for example as {1, false}.
  rt::sdk::PermissionHelper::SetResponder([](const rt::sdk::PermissionCall& call) {
    return std::optional<bool>(call.method == rt::sdk::PermissionMethod::Check);
  });
  OVApplication::CheckPermission("android.permission.CAMERA", [&](const OVResultOf<bool>& r) {
    answers.push_back({1, r.content()});
  });
  OVApplication::RequestPermissions(
      {"android.permission.CAMERA", "android.permission.RECORD_AUDIO"},
      [&](const OVResultOf<bool>& r) { answers.push_back({2, r.content()}); });
  EXPECT_EQ(OVApplication::callbackId(), 2);
  EXPECT_TRUE(answers.empty());

  // Both questions are recorded as soon as they are asked, before an answer is delivered. A single
  // permission is wrapped into a JSON array of one, the same form a list takes.
  std::vector<rt::sdk::PermissionCall> calls = rt::sdk::PermissionHelper::Calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].method, rt::sdk::PermissionMethod::Check);
  EXPECT_EQ(calls[0].id, 1);
  EXPECT_EQ(calls[0].jsonText, R"(["android.permission.CAMERA"])");
  EXPECT_EQ(calls[1].method, rt::sdk::PermissionMethod::Request);
  EXPECT_EQ(calls[1].id, 2);
  EXPECT_EQ(calls[1].permissions, (std::vector<std::string>{"android.permission.CAMERA",
                                                            "android.permission.RECORD_AUDIO"}));

  ASSERT_TRUE(PumpUntil([&] { return answers.size() == 2; }));
  EXPECT_EQ(answers, (std::vector<std::pair<int, bool>>{{1, true}, {2, false}}));
  // Still 2 after both answers have arrived, so delivering an answer does not lower this count.
  EXPECT_EQ(OVHost::instance().heldController()->PermissionCallbackCount(), 2u);
}

TEST_F(ApplicationTest, SessionFacadeSendsThroughTheCoreAndKeepsOneListenerPerKey) {
  loopback::Answer echo;
  // With the body echoed, the requestTime of 7 sent below comes back as the content of the answer,
  // so one value checks both directions.
  echo.echoBody = true;
  server_.SetDefaultAnswer(echo);
  int32_t code = 0;
  int calls = 0;
  OVApplication::ConnectGameServer("P1", "TOKEN", [&](const OVResult& r) {
    code = r.code();
    ++calls;
  });
  ASSERT_TRUE(PumpUntil([&] { return calls == 1; }));
  ASSERT_EQ(code, 200);

  OVResultOf<OVDictionaryPtr> typed;
  // TypedCallback adapts a receiver of one combined result to the session callback, which takes
  // the result and the dictionary separately, as in the refused request further down.
  OVSession::Request("dovrel_game://v1/x", MakeOVDictionary(),
                     OVJson::JsonToDictionary(R"({"requestTime":7})"), 0,
                     OVSession::TypedCallback([&](const OVResultOf<OVDictionaryPtr>& result) {
                       typed = result;
                       ++calls;
                     }));
  ASSERT_TRUE(PumpUntil([&] { return calls == 2; }));
  EXPECT_EQ(typed.code(), 200);
  ASSERT_TRUE(typed.content());
  EXPECT_EQ(*typed.content()->Find("requestTime")->AsInt64(), 7);

  LogCapture log;
  OVResult refused;
  OVSession::Request("", nullptr, nullptr, 0,
                     OVSessionCallback([&](const OVResult& result, OVDictionaryPtr) {
                       refused = result;
                       ++calls;
                     }));
  EXPECT_EQ(calls, 2);  // never inside the call
  ASSERT_TRUE(PumpUntil([&] { return calls == 3; }));
  EXPECT_EQ(refused.code(), 4000);
  EXPECT_EQ(refused.description(), std::optional<std::string>("request is null"));
  // The log line shows that the refusal with 4000 came from AssertCallback in the core and not
  // from the server.
  EXPECT_EQ(log.CountContaining("OVCore::AssertCallback called : "), 1);

  // A second sign-in registering the same keys again replaces them in place: each push reaches
  // each receiver once, in the order of first registration, one frame each; one that throws
  // costs only itself.
  std::vector<std::string> heard;
  // name is captured by value because the returned lambda outlives this call; heard is a test
  // local and has to outlive the pushes.
  auto listener = [&heard](const char* name) {
    return [&heard, name](const std::string&, OVDictionaryPtr) { heard.push_back(name); };
  };
  for (int signIn = 0; signIn < 2; ++signIn) {
    OVSession::RegisterOnlinePushListener("online", listener("online"));
    OVSession::RegisterOnlinePushListener("broken", [](const std::string&, OVDictionaryPtr) {
      throw std::runtime_error("listener failed");
    });
    OVSession::RegisterOnlinePushListener("game", listener("game"));
  }
  server_.Push("push://v2/online/onMessage", R"({"pushDataId":13})");
  ASSERT_TRUE(PumpUntil([&] { return heard.size() == 1; }));
  // One entry at this point, although both recording listeners are due for the same push: the
  // second one gets a later frame. The throwing listener stands between them and must not stop the
  // chain.
  EXPECT_EQ(heard, (std::vector<std::string>{"online"}));
  ASSERT_TRUE(PumpUntil([&] { return heard.size() == 2; }));
  // Further frames would bring out duplicates from the second sign-in. Six registrations under
  // three keys must give two entries here, not four.
  harness_.Step(3);
  EXPECT_EQ(heard, (std::vector<std::string>{"online", "game"}));
}

}  // namespace

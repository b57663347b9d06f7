#include "platform/ov_application.h"

#include <gtest/gtest.h>

#include "platform/ov_host.h"
#include "platform_loopback_fixture.h"
#include "runtime/sdk/permission_helper.h"

namespace {

// The facade over an installed process-wide core that talks to the loopback servers.
class ApplicationTest : public PlatformLoopbackTest {
 protected:
  void SetUp() override {
    PlatformLoopbackTest::SetUp();
    rt::sdk::PermissionHelper::Reset();
    OVApplication::ResetCallbackId();
    config_->Set(OVConfiguration::keyInfodeskUrl, http_.Url("/desk"));
    OVCore::SetInstance(std::make_unique<OVCore>(Services()));
  }

  void TearDown() override {
    OVCore::SetInstance(nullptr);
    rt::sdk::PermissionHelper::Reset();
    PlatformLoopbackTest::TearDown();
  }
};

TEST_F(ApplicationTest, StartTurnsTheInfodeskResultAndTheFlagIntoOneResult) {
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
  EXPECT_FALSE(core.sessionConnection()->IsOpen());
  OVApplication::Resume(record);
  ASSERT_TRUE(PumpUntil([&] { return calls == 2; }));
  EXPECT_EQ(code, 200);
  EXPECT_TRUE(core.sessionConnection()->IsOpen());
  EXPECT_EQ(server_.AcceptedConnections(), 2);

  // With a live socket a resume answers at once, on a later frame, and sends nothing.
  const size_t frames = server_.FrameCount();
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
  EXPECT_LE(server_.FrameCount(), frames + 1);  // at most the first heartbeat
}

TEST_F(ApplicationTest, PermissionQuestionsGetNewIdsAndTheirAnswersOnALaterFrame) {
  std::vector<std::pair<int, bool>> answers;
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
  EXPECT_EQ(OVHost::instance().heldController()->PermissionCallbackCount(), 2u);
}

}  // namespace

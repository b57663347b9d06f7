/*
 * Checks how an OVCore and its kept host object work together on a frame loop that moves only when
 * the harness steps it. Constructing the core makes the host, which the tests then fetch through
 * OVHost; the host's frames run the core's queued main-thread work and its ping and heartbeat
 * timers. Expectations placed before a Step therefore describe work that is still waiting. The
 * permission tests need no frames: they hand a JSON answer straight to the host, which finds the
 * callback by its number.
 */
#include "platform/ov_host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../engine_harness.h"
#include "../log_capture.h"
#include "platform/ov_core.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/scene_manager.h"
#include "runtime/engine/thread_pool.h"

namespace {

// Each test makes its core as a local, so the core is destroyed before the pool and the harness,
// which are members of the fixture.
class HostTest : public ::testing::Test {
 protected:
  OVHostController* Host() { return OVHost::instance().heldController(); }

  testing_support::EngineHarness harness_;
  rt::ThreadPool pool_{1};
};

TEST_F(HostTest, CoreMakesOneKeptHostObjectThatDrivesItsDispatcher) {
  OVCore core(&pool_);
  OVHostController* host = Host();
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->GetGameObject()->Name(), "OrvikSDK");
  EXPECT_EQ(rt::GameObject::Find("OrvikSDK"), host->GetGameObject());
  EXPECT_NE(host->GetComponent<OVKeepAcrossScenes>(), nullptr);
  EXPECT_EQ(host->servedCore(), &core);
  EXPECT_FALSE(OVHost::instance().EnsureHost());  // held already: nothing made

  // No one enabled the dispatcher by hand: the host did.
  std::vector<int> ran;
  // The queue gives up one entry per frame: after one step only 0 has run, and two more steps
  // bring 1 and 2.
  for (int i = 0; i < 3; ++i) core.RunOnMainThread([&ran, i] { ran.push_back(i); });
  harness_.Step();
  EXPECT_EQ(ran, (std::vector<int>{0}));
  harness_.Step(2);
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));

  // Disabling the host disables the dispatcher and drops what was queued.
  core.RunOnMainThread([&ran] { ran.push_back(9); });
  // The entry that would push 9 is still queued here. The size stays 3 after two further frames,
  // so enabling again does not bring it back, while the later push of 4 shows that the queue takes
  // new work.
  host->SetEnabled(false);
  EXPECT_TRUE(core.asyncManager().IsDisabled());
  host->SetEnabled(true);
  harness_.Step(2);
  EXPECT_EQ(ran.size(), 3u);
  core.RunOnMainThread([&ran] { ran.push_back(4); });
  harness_.Step();
  EXPECT_EQ(ran.back(), 4);
}

TEST_F(HostTest, HostSurvivesASceneChangeAndASecondHostDestroysItsOwnObject) {
  OVCore core(&pool_);
  OVHostController* first = Host();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(OVHostController::registeredInstance(), first);

  // The new scene's builder does nothing, so a host found after the load can only be the one that
  // lived through it.
  rt::SceneManager::RegisterScene("host-test-next", [](rt::Scene) {});
  ASSERT_TRUE(rt::SceneManager::LoadScene("host-test-next"));
  harness_.Step();  // the load is carried out on the next frame
  // Checked with ASSERT because the next line dereferences first, which would dangle had the load
  // destroyed the host.
  ASSERT_EQ(Host(), first);
  EXPECT_EQ(rt::GameObject::Find("OrvikSDK"), first->GetGameObject());

  rt::GameObject* other = rt::GameObject::Create("SecondHost");
  other->AddComponent<OVHostController>();
  harness_.Step();  // destroys at the frame's safe point
  // Looked up by name, since the pointer in other is no longer valid once the step has destroyed
  // the object.
  EXPECT_EQ(rt::GameObject::Find("SecondHost"), nullptr);
  EXPECT_EQ(OVHostController::registeredInstance(), first);
  EXPECT_EQ(Host(), first);
}

TEST_F(HostTest, FirstTicksComeOnTheNextFrameAndStopTimersOnceUnauthorised) {
  OVCore core(&pool_);
  OVHostController* host = Host();
  ASSERT_NE(host, nullptr);
  core.StartPing();
  core.StartHeartbeat();
  // Not inside the start: the first ticks wait for the next frame, even one of no time.
  EXPECT_TRUE(host->IsPingRunning());
  EXPECT_TRUE(host->IsHeartbeatRunning());
  harness_.Step(1, 0.0);
  // Nobody is signed in: each first tick stops its own timer.
  EXPECT_FALSE(host->IsPingRunning());
  EXPECT_FALSE(host->IsHeartbeatRunning());
}

TEST_F(HostTest, DestroyedCoreLeavesNoTimerBehind) {
  // Held by pointer so that the core can be destroyed in mid-test while the host lives on.
  auto core = std::make_unique<OVCore>(&pool_);
  OVHostController* host = Host();
  ASSERT_NE(host, nullptr);
  core->StartPing();
  ASSERT_TRUE(host->IsPingRunning());
  core.reset();
  EXPECT_FALSE(host->IsPingRunning());
  EXPECT_EQ(host->servedCore(), nullptr);
  harness_.Step(200, 1.0 / 3);  // ticks that would reach the gone core never come
  EXPECT_FALSE(host->IsPingRunning());
}

// The value of granted is compared only when the callback ran, so it has no effect in rows with 0
// calls. An empty logged means that the log is not checked; otherwise the text must appear exactly
// once.
struct AnswerCase {
  const char* name;
  const char* message;
  int callbackCalls;
  bool granted;
  const char* logged;
};

// A core with its host, for the answers of the native permission helper.
struct HostWorld {
  // The order of these members matters: the core takes the pool's address, and the host can be
  // fetched only after the core's constructor has made it. Destruction runs the other way, so the
  // core goes before its pool.
  testing_support::EngineHarness harness;
  rt::ThreadPool pool{1};
  OVCore core{&pool};
  OVHostController* host = OVHost::instance().heldController();
};

class PermissionAnswerTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(PermissionAnswerTest, AnswerReachesItsCallbackOrIsLogged) {
  HostWorld world;
  OVHostController* host = world.host;
  ASSERT_NE(host, nullptr);
  LogCapture log;
  int calls = 0;
  OVResultOf<bool> last;
  host->AddPermissionCallback(7, [&](const OVResultOf<bool>& result) {
    ++calls;
    last = result;
  });
  // Goes through the engine's dispatch by method name, so a renamed handler would fail here; the
  // repeat test below calls the method directly.
  host->GetGameObject()->SendMessage("onReceiveMessage", std::string(GetParam().message));
  EXPECT_EQ(calls, GetParam().callbackCalls);
  if (calls > 0) {
    EXPECT_EQ(last.code(), 200);
    EXPECT_EQ(last.description(), std::optional<std::string>("Succeed"));
    EXPECT_EQ(last.content(), GetParam().granted);
  }
  if (*GetParam().logged) {
    EXPECT_EQ(log.CountContaining(GetParam().logged), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, PermissionAnswerTest,
    ::testing::Values(
        AnswerCase{"Granted", R"([{"txNo":7},{"result":true},{}])", 1, true, ""},
        AnswerCase{"Refused", R"([{"txNo":7},{"result":false},{}])", 1, false, ""},
        AnswerCase{"UnknownId", R"([{"txNo":8},{"result":true},{}])", 0, false,
                   "permissionCallbackManager has no key :8"},
        AnswerCase{"NotAList", R"({"txNo":7})", 0, false, "messageList is null"},
        AnswerCase{"NotJson", "granted", 0, false, "messageList is null"}),
    [](const auto& info) { return std::string(info.param.name); });

// An answer does not use up its callback: both answers reach it, and the count is still 1
// afterwards.
TEST(PermissionAnswerRepeat, SecondAnswerWithTheSameIdCallsTheSameCallbackAgain) {
  HostWorld world;
  OVHostController* host = world.host;
  ASSERT_NE(host, nullptr);
  std::vector<bool> answers;
  host->AddPermissionCallback(3, [&](const OVResultOf<bool>& r) { answers.push_back(r.content()); });
  host->onReceiveMessage(R"([{"txNo":3},{"result":true},{}])");
  host->onReceiveMessage(R"([{"txNo":3},{"result":false},{}])");
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
  EXPECT_EQ(host->PermissionCallbackCount(), 1u);
}

}  // namespace

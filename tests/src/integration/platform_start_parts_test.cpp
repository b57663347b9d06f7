// The network manager's web sends, the sign-in's wait for the SDKs, and the platform start's
// removal of the splash screen.

#include "../integration_fixture.h"
#include "integration/qm_platform_scene.h"

namespace {

// The headless presenter that also counts splash removals.
class SplashCountingPresenter : public QmHeadlessUiPresenter {
 public:
  // Only counts and does not forward to the base presenter, so a repeated removal shows up as 2 in
  // the test.
  void DestroySplash() override { ++destroyed; }
  int destroyed = 0;
};

}  // namespace

TEST_F(IntegrationTest, SendToServerHandsOverTheBodyAndReportsAFailureOnlyToItsFailureHook) {
  rt::GameObject* host = QmPlatformScene::Ensure();
  PyrelNetworkManager* manager = host->GetComponent<PyrelNetworkManager>();
  ASSERT_NE(manager, nullptr);
  server_.SetHttpAnswer("GET /notice", {200, "{\"n\":1}"});
  server_.SetHttpAnswer("GET /empty", {200, ""});
  server_.SetHttpAnswer("POST /missing", {404, "{}"});

  struct Case {
    const char* name;
    PyrelWebRequest request;
    bool succeeds;
    // Compared only when succeeds is true; the error row's empty string is never read.
    const char* body;
  };
  const std::vector<Case> cases = {
      {"body", {server_.HttpUrl() + "/notice", OVWWW::OVHttpMethod::Get, {}, nullptr}, true, "{\"n\":1}"},
      {"empty body", {server_.HttpUrl() + "/empty", OVWWW::OVHttpMethod::Get, {}, nullptr}, true, ""},
      {"error status", {server_.HttpUrl() + "/missing", OVWWW::OVHttpMethod::Post, {}, nullptr},
       false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Optionals tell a hook called with an empty string from one never called: the "empty body"
    // row must end with answered holding "", not unset.
    std::optional<std::string> answered;
    std::optional<std::string> failed;
    manager->SendToServer(c.request, [&](const std::string& body) { answered = body; },
                          [&](const std::string& error) { failed = error; });
    // The send is still pending when SendToServer returns, so the hooks run during the pumping
    // below.
    EXPECT_NE(manager->LastSend(), nullptr);
    // Waiting for either hook lets a call to the wrong one end the wait at once and fail in the
    // checks below.
    ASSERT_TRUE(Pump([&] { return answered || failed; }));
    EXPECT_EQ(manager->LastSend(), nullptr) << "the finished send is forgotten";
    if (c.succeeds) {
      ASSERT_TRUE(answered);
      EXPECT_EQ(*answered, c.body);
      EXPECT_FALSE(failed);
    } else {
      EXPECT_FALSE(answered);
      EXPECT_TRUE(failed);
    }
  }
  // A send without a failure hook still ends quietly; nothing calls back with an error body.
  bool called = false;
  manager->SendToServer({server_.HttpUrl() + "/missing", OVWWW::OVHttpMethod::Post, {}, nullptr},
                        [&](const std::string&) { called = true; });
  // With no failure hook to wait for, LastSend turning null is the sign that the request has
  // ended.
  ASSERT_TRUE(Pump([&] { return manager->LastSend() == nullptr; }));
  EXPECT_FALSE(called);
}

TEST_F(IntegrationTest, ASignInWhoseSdksNeverReportReadyGivesUpWithTheLoginFailureAfterItsTimeOut) {
  rt::sdk::MobileBackend::SetDependencyStatus(rt::sdk::BackendDependencyStatus::UnavailableOther);
  // The timeout is a static shared with later tests, so its value is kept here and put back below.
  const float timeout = QmPlatformMgr::SdkReadyTimeoutSeconds;
  QmPlatformMgr::SdkReadyTimeoutSeconds = 2.0f;
  QmPlatformMgr* mgr = QmPlatformMgr::Get();
  mgr->Init();
  mgr->StartSignIn();
  Frames(60);  // one second: still waiting
  EXPECT_TRUE(Ui().Shown().empty());
  EXPECT_TRUE(Flow().loginSubStates.empty());
  // At 60 frames a second this makes 60 + 90 = 150 frames, or 2.5 seconds, just past the 2 second
  // limit.
  Frames(90);
  // Restored before the first ASSERT, because a failing ASSERT leaves the test and would skip this
  // line.
  QmPlatformMgr::SdkReadyTimeoutSeconds = timeout;
  ASSERT_FALSE(Ui().Shown().empty());
  EXPECT_EQ(Boxes().back(), Free(QmPlatformMgr::kOVAuth_Login_Failed));
  ASSERT_FALSE(Flow().loginSubStates.empty());
  EXPECT_EQ(Flow().loginSubStates.back(), eQmLoginSubState::Login_Input);
  // The sign-in gave up while waiting for the SDKs, before any connection was asked for.
  EXPECT_EQ(mgr->ConnectCount(), 0);
}

TEST_F(IntegrationTest, ThePlatformStartRemovesTheSplashOnceItHasAskedForTheConnection) {
  auto presenter = std::make_shared<SplashCountingPresenter>();
  // Installed before Init so that the whole start runs against the counter; the test keeps its own
  // pointer to read the count afterwards.
  UiPresenterSeam().Install(presenter);
  QmPlatformMgr* mgr = QmPlatformMgr::Get();
  mgr->Init();
  mgr->StartSignIn();
  ASSERT_TRUE(Pump([&] { return !Flow().loginSubStates.empty(); }));
  EXPECT_EQ(presenter->destroyed, 0) << "the splash stays through the login choice";
  mgr->SignInNew(eLoginPlatform::guest);
  ASSERT_TRUE(Pump([&] { return Flow().status == eQmGameStatus::VersionCheck; }));
  EXPECT_EQ(presenter->destroyed, 1);
}

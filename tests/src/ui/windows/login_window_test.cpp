// The login window against the loopback server: its sub-states follow the platform manager's
// sign-in steps, and its buttons hand each choice to the platform layer.

#include <algorithm>

#include "../../integration_fixture.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/sdk/external_sign_in.h"
#include "runtime/ui/controls/ui_input.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui/windows/qm_ui_window_login_main.h"
#include "windows_stage.h"

namespace {

using rt::sdk::ExternalProvider;
using rt::sdk::ExternalSignIn;

// The login scene's script as far as the window sees it: each sub-state goes to the window.
class LoginSceneFlow : public QmRecordingGameFlow {
 public:
  void SetLoginSubState(eQmLoginSubState state) override {
    QmRecordingGameFlow::SetLoginSubState(state);
    if (!window) return;
    static constexpr eQmUISubState kNames[] = {eQmUISubState::None, eQmUISubState::Login_Logo,
                                               eQmUISubState::Login_Tollo, eQmUISubState::Login_Input};
    window->SetTargetSubState(kNames[static_cast<int>(state)]);
    if (!window->IsShowWindow()) QmUIWindow::ShowWindow(window);
  }
  QmUIWindowLoginMain* window = nullptr;
};

class LoginWindowTest : public IntegrationTest {
 protected:
  void SetUp() override {
    IntegrationTest::SetUp();
    stage = std::make_unique<windows_test::WindowStage>();
    window = stage->Make<QmUIWindowLoginMain>(QmUIWindowLoginMain::kTemplate);
    ASSERT_NE(window, nullptr);
    auto flow = std::make_shared<LoginSceneFlow>();
    flow->window = window;
    GameFlowSeam().Install(flow);
  }
  void TearDown() override {
    stage.reset();
    IntegrationTest::TearDown();
  }
  rt::GameObject* Child(const char* path) { return window->GetGameObject()->FindChild(path); }
  bool Active(const char* path) { return Child(path) && Child(path)->ActiveInHierarchy(); }
  void Tap(const char* path) { stage->TapObject(harness_, Child(path)); }
  // The login scene's start: the platform starts and, with nothing cached, asks for a choice.
  void StartToLoginInput() {
    QmPlatformMgr* mgr = QmPlatformMgr::Get();
    mgr->Init();
    mgr->StartSignIn();
    ASSERT_TRUE(Pump([&] { return window->CurUIState() == QmUIWindow::UIState::Show && Active("Buttons"); }));
    EXPECT_EQ(window->SubState->LastSubStateName(), "Login_Input");
  }

  std::unique_ptr<windows_test::WindowStage> stage;
  QmUIWindowLoginMain* window = nullptr;
};

TEST_F(LoginWindowTest, TheGuestButtonSignsInAndConnectsToTheGameServer) {
  // Woken: the guest group, the user-name input, the local button and Apple are hidden.
  EXPECT_FALSE(Child("GuestGroup")->ActiveSelf());
  EXPECT_FALSE(Child("UserInput")->ActiveSelf());
  EXPECT_FALSE(Child("Btn_LoginLocal")->ActiveSelf());
  EXPECT_FALSE(Child("Buttons/Btn_Apple")->ActiveSelf());
  EXPECT_TRUE(Child("Buttons/Btn_Google")->ActiveSelf());
  StartToLoginInput();

  Tap("Buttons/Btn_Guest");
  // Signing in: the buttons give way to the signing-in line until the connect.
  ASSERT_TRUE(Pump([&] { return Active("Signing"); }));
  EXPECT_FALSE(Active("Buttons"));
  ASSERT_TRUE(Pump([&] { return Flow().status == eQmGameStatus::VersionCheck; }))
      << "connect code " << QmPlatformMgr::Get()->LastConnectCode() << " " << PyrelPlatformAdapter::LastError;
  EXPECT_EQ(PyrelPlatformAdapter::CachedPlatform(), static_cast<int>(eLoginPlatform::guest));
  EXPECT_EQ(QmNetwork::Get()->UserID(), PyrelFirebaseManager::User->UserId);
  EXPECT_EQ(Bodies("session://v2/app/login").size(), 1u);
  EXPECT_EQ(server_.RefusedGameLogins(), 0);
  EXPECT_FALSE(Child("GuestGroup")->ActiveSelf()) << "every sub-state change hides the guest group";
}

TEST_F(LoginWindowTest, EachProviderButtonAsksItsProviderAndAFailedAnswerReturnsToTheChoice) {
  struct Case {
    const char* button;
    ExternalProvider provider;
    bool asked;  // Apple is not supported on this device: no provider call
  };
  const Case cases[] = {{"Buttons/Btn_Google", ExternalProvider::Google, true},
                        {"Buttons/Btn_Facebook", ExternalProvider::Facebook, true},
                        {"Buttons/Btn_Twitter", ExternalProvider::Twitter, true},
                        {"Buttons/Btn_Apple", ExternalProvider::Apple, false}};
  StartToLoginInput();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    ExternalSignIn::Queue(c.provider, Answer(rt::sdk::ExternalOutcome::Cancel));
    const size_t boxes = Ui().Shown().size();
    const size_t subStates = Flow().loginSubStates.size();
    if (std::string(c.button) == "Buttons/Btn_Apple") Child(c.button)->SetActive(true);
    Tap(c.button);
    ASSERT_TRUE(Pump([&] { return Ui().Shown().size() > boxes; }));
    EXPECT_EQ(Boxes().back(), Free(QmPlatformMgr::kOVAuth_Login_Failed));
    ASSERT_TRUE(Pump([&] { return Active("Buttons"); }));
    ASSERT_GE(Flow().loginSubStates.size(), subStates + 2);
    EXPECT_EQ(Flow().loginSubStates[subStates], eQmLoginSubState::Login_Tollo);
    EXPECT_EQ(Flow().loginSubStates.back(), eQmLoginSubState::Login_Input);
    EXPECT_EQ(!ExternalSignIn::Calls(c.provider).empty(), c.asked);
    EXPECT_NE(Flow().status, eQmGameStatus::VersionCheck);
  }
  EXPECT_TRUE(Bodies("session://v2/app/login").empty());
}

// Apple is hidden on waking, so the row the player sees is the other four, and it is that row
// that sits in the middle of the screen.
TEST_F(LoginWindowTest, TheShownSignInButtonsStandCentredOnTheScreen) {
  StartToLoginInput();
  float left = 1e9f, right = -1e9f;
  int shown = 0;
  rt::Transform* row = Child("Buttons")->GetTransform();
  for (int i = 0; i < row->ChildCount(); ++i) {
    rt::GameObject* button = row->GetChild(i)->GetGameObject();
    if (!button->ActiveInHierarchy()) continue;
    const auto* sprite = button->GetComponent<rt::ui::UISprite>();
    ASSERT_NE(sprite, nullptr) << button->Name();
    const float x = stage->VirtualPoint(button).x;
    left = std::min(left, x - sprite->width() / 2.0f);
    right = std::max(right, x + sprite->width() / 2.0f);
    ++shown;
  }
  ASSERT_EQ(shown, 4);
  EXPECT_NEAR(left + right, 0.0f, 2.0f) << "the row spans " << left << " to " << right;
  EXPECT_GE(left, -640.0f);
  EXPECT_LE(right, 640.0f);
}

TEST_F(LoginWindowTest, ASubStateAskedWhileShowingWaitsForTheShowActionAndTheLastOneWins) {
  QmUIWindow::ShowWindow(window);
  window->SetTargetSubState(eQmUISubState::Login_Tollo);
  window->SetTargetSubState(eQmUISubState::Login_Input);
  EXPECT_FALSE(Active("Buttons"));
  Frames(60);
  ASSERT_EQ(window->CurUIState(), QmUIWindow::UIState::Show);
  EXPECT_TRUE(Active("Buttons"));
  EXPECT_FALSE(Active("Signing"));
  // Shown: applied at once.
  window->SetTargetSubState(eQmUISubState::Login_Tollo);
  Frames(30);
  EXPECT_TRUE(Active("Signing"));
  EXPECT_FALSE(Active("Buttons"));
}

#if QM_DEVELOPMENT_BUILD
TEST_F(LoginWindowTest, TheDeveloperUserNameLoginNeedsAName) {
  QmPlatformMgr::Get()->Init();
  Child("UserInput")->SetActive(true);
  window->OnButton_LoginToServer();
  ASSERT_FALSE(Ui().Shown().empty());
  EXPECT_EQ(Ui().Shown().back()->Spec().text, "Input UserName");
  EXPECT_EQ(QmPlatformMgr::Get()->ConnectCount(), 0);
  // The local button switches the network kind; with a name it goes to the version check.
  const eQmNetworkKind kind = QmNetwork::Kind;
  window->InputName->SetValue("dev-7");
  window->OnButton_LoginToLocal();
  EXPECT_EQ(QmNetwork::Kind, eQmNetworkKind::Client);
  EXPECT_EQ(Flow().status, eQmGameStatus::VersionCheck);
  QmNetwork::Kind = kind;
}
#endif

}  // namespace

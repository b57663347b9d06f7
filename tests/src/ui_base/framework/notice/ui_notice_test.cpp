/*
 * Tests the UI that tells the player something over or between the windows: the scrolling notice
 * line, the patch progress view, the pop-up notice and the splash and platform roots, plus the
 * component that anchors a window's panel to its camera. Each test starts from reset global state
 * and builds its objects in code or from the notice's template. Stepped frames drive updates and
 * tweens, while the splash tests also move a manual clock. Patch progress and game status go
 * through ports, so a test can stage or record them without a real download or status machine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "build_paths.h"
#include "engine_harness.h"
#include "../../../gamedata_support.h"
#include "gamedata/tables/message_box.h"
#include "runtime/base/clock.h"
#include "runtime/base/global_reset.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_progress_bar.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/widgets/ui_label.h"
#include "integration/qm_game_flow_port.h"
#include "ui_base/framework/notice/qm_ui_notices.h"
#include "ui_base/framework/qm_ui_window_auto_anchor.h"

namespace notice_test {
namespace {

using State = QmUINoticeBarItem::State;
using Quenmar::GameData::DBC_MessageBox;
using Quenmar::GameData::QmSqliteDBMgr;
using Quenmar::GameData::Ref_MessageBox;

class NoticeTest : public ::testing::Test {
 protected:
  // The harness member is already built when this runs, and the second reset runs before it is
  // destroyed, so global state left by one test does not reach the next.
  void SetUp() override { rt::ResetGlobalState(); }
  void TearDown() override { rt::ResetGlobalState(); }
  testing_support::EngineHarness h;
  // The notice's own template, instantiated and hidden as the window manager leaves it.
  QmUIWindowCommonNotify* NoticeFromTemplate() {
    const std::string file = std::string(QM_SOURCE_DIR) + "/data/ui/windows/UI/CommonNotify.template";
    auto text = rt::ReadAllText(file);
    // An ASSERT cannot be used in a function that returns a value, so each failure is recorded
    // with EXPECT and followed by a null return, which the callers turn into their own ASSERT.
    EXPECT_TRUE(text) << file;
    if (!text) return nullptr;
    std::string error;
    auto tpl = rt::TemplateData::Compile("CommonNotify.template", *text, nullptr, &error);
    EXPECT_TRUE(tpl) << error;
    if (!tpl) return nullptr;
    auto* w = tpl->Instantiate(nullptr)->GetComponent<QmUIWindowCommonNotify>();
    EXPECT_NE(w, nullptr);
    if (!w) return nullptr;
    w->MyWindowType = static_cast<eQmWindowType>(7);
    w->HideForAccess();
    return w;
  }
};

TEST_F(NoticeTest, ANoticeBarLineCuesTheNextAfterItsWidthAndFinishesOnceScrolledPast) {
  struct Case {
    const char* what;
    bool barCallsDone;
  };
  for (const Case& c : {Case{"the bar started the next line", true}, Case{"the bar never did", false}}) {
    SCOPED_TRACE(c.what);
    auto* item = rt::GameObject::Create("Line")->AddComponent<QmUINoticeBarItem>();
    item->Init(600, 1);
    EXPECT_EQ(item->curState(), State::None);
    item->Advance(10);
    EXPECT_EQ(item->m_pos, 0) << "an idle line does not move";
    item->SetText("news");
    // The first change at 2.4 s means that 120 units passed at 50 a second. To scroll out, the
    // line has to cover the 600 given to Init plus its own 120, so Finish comes at 720 / 50 = 14.4
    // s.
    item->m_width = 120;  // text 100 wide plus the gap
    std::vector<std::pair<float, State>> changes;
    State last = item->curState();
    for (int i = 1; i <= 20 * 60; ++i) {
      item->Advance(1.0f / 60);
      if (item->curState() != last) {
        last = item->curState();
        changes.emplace_back(i / 60.0f, last);
        // DoneNextItem may move the state on within this frame; last still holds ShowNextItem, so
        // such a change is logged on a later frame. That is why the checks look at the first and
        // last entries and not at an exact count.
        if (last == State::ShowNextItem && c.barCallsDone) item->DoneNextItem();
      }
    }
    ASSERT_GE(changes.size(), 2u);
    EXPECT_NEAR(changes.front().first, 2.4f, 0.02f);
    EXPECT_EQ(changes.front().second, State::ShowNextItem);
    EXPECT_NEAR(changes.back().first, 14.4f, 0.02f);
    EXPECT_EQ(changes.back().second, State::Finish);
    const float x = item->GetTransform()->LocalPosition().x;
    item->Advance(1);
    EXPECT_EQ(item->GetTransform()->LocalPosition().x, x) << "a finished line does not move";
  }
}

TEST_F(NoticeTest, ThePatchViewShowsTheTotalAndTheFileCountNeverPastTheLastFile) {
  // Current returns a copy of state, so the view sees a changed field when it next asks; the test
  // edits the fields between frames through its reference.
  struct StagedPatch final : IQmUIPatchProgress {
    QmUIPatchState state;
    std::optional<QmUIPatchState> Current() override { return state; }
  };
  auto patch = std::make_shared<StagedPatch>();
  UIPatchProgressSeam().Install(patch);
  QmUIPatchState& state = patch->state;
  rt::GameObject* go = rt::GameObject::Create("Patch");
  auto* view = go->AddComponent<QmUIPatcher>();
  view->laPatchInfo = go->AddComponent<rt::ui::UILabel>();
  view->CurProgress = rt::GameObject::Create("cur")->AddComponent<rt::ui::UIProgressBar>();
  view->TotalProgress = rt::GameObject::Create("all")->AddComponent<rt::ui::UIProgressBar>();
  state.IsDownLoading = true;
  state.nDownNeedFileCount = 8;
  state.fFilePercentage = 8;
  // Three of eight files are done: 3 / 8 = 37.50%, and the file being fetched is the next one, 3 +
  // 1 = 4.
  state.downSuccessCount = 3;
  state.fDownCompleteCount = 3;
  h.Step();
  EXPECT_EQ(view->laPatchInfo->text(), "37.50% (4/8)");

  state.HasCurrentDownload = true;
  state.CurrentDownloadProgress = 0.5f;
  h.Step();
  EXPECT_EQ(view->laPatchInfo->text(), "43.75% (4/8)");
  EXPECT_FLOAT_EQ(view->CurProgress->value(), 0.5f);
  EXPECT_NEAR(view->TotalProgress->value(), 0.4375f, 0.001f);

  state.HasCurrentDownload = false;
  // 8 + 1 would name a ninth file, so the number is capped at 8. fDownCompleteCount still reads 3,
  // yet the total is 100%, so the total does not rest on that field alone.
  state.downSuccessCount = 8;
  h.Step();
  EXPECT_EQ(view->laPatchInfo->text(), "100.00% (8/8)") << "never (9/8)";

  state.IsDownLoading = false;
  // If the view still took in the state, this would show 12.50% (2/8).
  state.downSuccessCount = 1;
  h.Step();
  EXPECT_EQ(view->laPatchInfo->text(), "100.00% (8/8)") << "not downloading: the last values stay";

  state.IsDownLoading = true;
  state.nDownNeedFileCount = 0;
  h.Step();
  EXPECT_EQ(view->laPatchInfo->text(), "0.00%") << "nothing to download: no fraction, no division by zero";
  UIPatchProgressSeam().Reset();
}

TEST_F(NoticeTest, APanelAnchorsToItsUICameraWithWholeOffsetsRoundedDown) {
  rt::GameObject* cam = rt::GameObject::Create("UI Camera");
  cam->AddComponent<rt::Camera>();
  cam->AddComponent<rt::ui::UICamera>();
  rt::GameObject* win = rt::GameObject::Create("Window");
  // Being a child of the camera's object is what lets the anchor find a target; the Loose window
  // below has no such parent and gets none.
  win->SetParent(cam, false);
  auto* panel = win->AddComponent<rt::ui::UIPanel>();
  auto* anchor = win->AddComponent<QmUIWindowAutoAnchorToCamera>();

  anchor->UseAutoAnchorToCamera = false;
  anchor->UpdateAnchor();
  EXPECT_FALSE(panel->leftAnchor.IsSet()) << "off: nothing changes";
  EXPECT_EQ(panel->clipping(), rt::ui::UIPanel::Clipping::None);

  anchor->UseAutoAnchorToCamera = true;
  // Left and right come first. Rounding down takes -10.7 to -11, where cutting off the fraction
  // would give -10, and takes 10.7 to 10.
  anchor->Normal_Anchor_Absolute = {-10.7f, 10.7f, 0, 0};
  anchor->UpdateAnchor();
  EXPECT_EQ(panel->leftAnchor.target.Get(), cam->GetTransform());
  EXPECT_EQ(panel->topAnchor.target.Get(), cam->GetTransform());
  EXPECT_EQ(panel->leftAnchor.absolute, -11);
  EXPECT_EQ(panel->rightAnchor.absolute, 10);
  EXPECT_EQ(panel->clipping(), rt::ui::UIPanel::Clipping::ConstrainButDontClip);

  rt::GameObject* loose = rt::GameObject::Create("Loose");
  auto* loosePanel = loose->AddComponent<rt::ui::UIPanel>();
  auto* looseAnchor = loose->AddComponent<QmUIWindowAutoAnchorToCamera>();
  EXPECT_FALSE(looseAnchor->Update_PanelAnchorToParentCamera(1, 2, 3, 4));
  EXPECT_FALSE(loosePanel->leftAnchor.IsSet());
  EXPECT_EQ(loosePanel->clipping(), rt::ui::UIPanel::Clipping::ConstrainButDontClip) << "the clipping is still set";
}

TEST_F(NoticeTest, ASecondNoticeReplacesTheTextAndRestartsTheShow) {
  rt::GameObject* go = rt::GameObject::Create("Notify");
  go->AddComponent<rt::ui::UIPanel>();
  auto* w = go->AddComponent<QmUIWindowCommonNotify>();
  w->MyWindowType = static_cast<eQmWindowType>(7);
  w->HideForAccess();
  std::vector<QmUIWindow::UIState> states;
  // The listener is registered on the class and not on this window, hence the filter on w. It
  // captures locals by reference, so it must be removed before the test returns.
  const int id = QmUIWindow::AddWindowStateChanged(
      [&](QmUIWindow* win, eQmWindowType, QmUIWindow::UIState, QmUIWindow::UIState to) {
        if (win == w) states.push_back(to);
      });
  w->ShowNotify("first");
  h.Step();
  states.clear();
  w->ShowNotify("second");
  h.Step();
  EXPECT_EQ(w->NotifyContext->Message(), "second");
  ASSERT_GE(states.size(), 2u);
  EXPECT_EQ(states[0], QmUIWindow::UIState::Hide) << "jumped to hidden first";
  EXPECT_EQ(states[1], QmUIWindow::UIState::ShowAction) << "then shown from the beginning";
  EXPECT_EQ(w->GetContext(), w->NotifyContext);
  QmUIWindow::RemoveWindowStateChanged(id);
}

// The notice's own template: its board fades in, stays for the player's disable delay, fades
// out, and then the window closes by itself.
TEST_F(NoticeTest, ANoticeHidesItselfAfterItsStayAndANewTextStartsTheStayOver) {
  QmUIWindowCommonNotify* w = NoticeFromTemplate();
  ASSERT_NE(w, nullptr);
  rt::GameObject* board = w->GetGameObject()->FindChild("Board");
  ASSERT_NE(board, nullptr);
  auto* sprite = board->GetComponent<rt::ui::UIWidget>();
  std::vector<QmUIWindow::UIState> states;
  const int id = QmUIWindow::AddWindowStateChanged(
      [&](QmUIWindow* win, eQmWindowType, QmUIWindow::UIState, QmUIWindow::UIState to) {
        if (win == w) states.push_back(to);
      });
  using S = QmUIWindow::UIState;
  // Frames of 0.05 s until the window reaches `s`; the seconds it took, or -1.
  auto secondsUntil = [&](S s) {
    // Gives up after 200 frames, which is 10 s. A frame is stepped before the state is read, so
    // the answer is at least 0.05 even if the window is in that state at the call.
    for (int i = 1; i <= 200; ++i) {
      h.Step(1, 0.05);
      if (w->CurUIState() == s) return i * 0.05;
    }
    return -1.0;
  };

  w->ShowNotify("first");
  EXPECT_NEAR(secondsUntil(S::Show), 0.2, 0.06) << "the fade in";
  EXPECT_NEAR(sprite->color().a, 0.8f, 0.01f);
  const double stay = secondsUntil(S::Hide);
  EXPECT_NEAR(stay, 2.0 + 0.3 + 0.1, 0.1) << "the stay, then the fade out (a frame each to start and to see it end)";
  EXPECT_FALSE(w->GetGameObject()->ActiveSelf());
  EXPECT_EQ(states, (std::vector<S>{S::ShowAction, S::Show, S::Hide}));

  w->ShowNotify("second");
  ASSERT_GT(secondsUntil(S::Show), 0);
  h.Step(30, 0.05);  // 1.5 s into its stay
  w->ShowNotify("third");
  EXPECT_TRUE(board->ActiveSelf());
  EXPECT_NEAR(secondsUntil(S::Show), 0.2, 0.06);
  // 1.5 s of the second stay, 0.2 s of fade and these 1.8 s make 3.5 s, well past a 2 s stay,
  // while the third notice has used 1.8 s of its own 2 s.
  h.Step(36, 0.05);  // 1.8 s: the second notice's stay would be over by now
  EXPECT_EQ(w->CurUIState(), S::Show) << "the third notice stays its own full time";
  EXPECT_TRUE(board->ActiveSelf());
  EXPECT_GT(secondsUntil(S::Hide), 0);
  EXPECT_EQ(w->NotifyContext->Message(), "third");
  QmUIWindow::RemoveWindowStateChanged(id);
}

// The settings' notices, as the sample writes them, show whole on one line at the notice's own
// size inside its board (the board once held a label narrower than itself, and the longer
// notices shrank to a tiny font).
TEST_F(NoticeTest, TheSettingsNoticesShowWholeAtTheirOwnSize) {
  // Message rows and framework state are cleared on both sides of the test, so the rows read here
  // come from the sample image and do not remain for the next test.
  gamedata_test::ResetFramework();
  DBC_MessageBox::Clear();
  ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, gamedata_test::ReadSampleImage("GameData.bytes")));
  QmUIWindowCommonNotify* w = NoticeFromTemplate();
  ASSERT_NE(w, nullptr);
  const float board = static_cast<float>(w->GetGameObject()->FindChild("Board")->GetComponent<rt::ui::UIWidget>()->width());
  auto* label = w->GetGameObject()->FindChild("Board/Message")->GetComponent<rt::ui::UILabel>();
  ASSERT_NE(label, nullptr);
  // Walks the ids by number, so the range from Option_Sound_On to Option_Indicator_Off has to be
  // unbroken, with a row for each; a gap stops the test at the null check.
  for (int32_t id = static_cast<int32_t>(Ref_MessageBox::Option_Sound_On);
       id <= static_cast<int32_t>(Ref_MessageBox::Option_Indicator_Off); ++id) {
    const DBC_MessageBox* row = DBC_MessageBox::GetData(static_cast<Ref_MessageBox>(id), false);
    ASSERT_NE(row, nullptr) << id;
    SCOPED_TRACE(row->Name());
    w->ShowNotify(row->Name());
    h.Step(2);
    ASSERT_EQ(label->text(), row->Name());
    EXPECT_EQ(label->lineCount(), 1);
    EXPECT_EQ(label->finalFontSize(), label->fontSize()) << "not shrunk";
    EXPECT_LE(label->printedSize().x, board);
  }
  DBC_MessageBox::Clear();
  gamedata_test::ResetFramework();
}

// The splash moves the game status (the recording game flow stands in for the status machine).
TEST_F(NoticeTest, TheSplashHandsOnToTheLoginAfterFiveSecondsAndASecondSplashReplacesTheFirst) {
  QmRecordingGameFlow* flow = RecordingGameFlow();
  ASSERT_NE(flow, nullptr);
  auto clock = std::make_shared<rt::ManualClock>(rt::DateTime(2027, 1, 1));
  rt::ScopedClock scoped(clock);
  EXPECT_TRUE(QmUIRootSplash::isSplashFinish()) << "no splash yet";
  auto* first = rt::GameObject::Create("Splash")->AddComponent<QmUIRootSplash>();
  // Both roots are created before a frame runs. The Ref turns empty when its object is destroyed,
  // whereas the plain pointer first could not tell.
  rt::Ref<QmUIRootSplash> firstRef = first;
  auto* second = rt::GameObject::Create("Splash")->AddComponent<QmUIRootSplash>();
  h.Step();
  EXPECT_FALSE(firstRef) << "the earlier splash root is destroyed";
  EXPECT_EQ(QmUIRootSplash::instance(), second);
  h.Step(3);
  EXPECT_EQ(flow->statusLog, std::vector<eQmGameStatus>{eQmGameStatus::Splash});
  EXPECT_FALSE(QmUIRootSplash::isSplashFinish());
  // 30 turns of 0.2 s make 6 s, past the five seconds of the splash, with frames after each move
  // so that the root can notice the time.
  for (int i = 0; i < 30; ++i) {
    clock->Advance(rt::TimeSpan::FromSeconds(0.2));
    h.Step(12);
  }
  EXPECT_EQ(flow->statusLog, (std::vector<eQmGameStatus>{eQmGameStatus::Splash, eQmGameStatus::LoadingLogin}));
  EXPECT_TRUE(QmUIRootSplash::isSplashFinish());
  EXPECT_TRUE(QmUIRootSplash::DestroySplash());
  // The result tells whether there was a splash to destroy, so the second call returns false.
  EXPECT_FALSE(QmUIRootSplash::DestroySplash());
  EXPECT_TRUE(QmUIRootSplash::isSplashFinish());

  // The platform scene's root hands on from the platform loading.
  flow->status = eQmGameStatus::LoadingPlatform;
  flow->statusLog.clear();
  rt::GameObject::Create("Platform")->AddComponent<QmUIRootPlatform>();
  h.Step(3);
  EXPECT_TRUE(flow->statusLog.empty());
  h.Step(6);
  EXPECT_EQ(flow->statusLog, std::vector<eQmGameStatus>{eQmGameStatus::LoadingLogin});
}

// The patch scene moves the status on by its own timer; a splash that starts or finishes after
// the status machine moved past it leaves the status where it is (a player at the login is not
// sent back to LoadingLogin, a running game not back to Splash).
TEST_F(NoticeTest, ASplashBehindTheStatusMachineMovesNothing) {
  QmRecordingGameFlow* flow = RecordingGameFlow();
  ASSERT_NE(flow, nullptr);
  auto clock = std::make_shared<rt::ManualClock>(rt::DateTime(2027, 1, 1));
  rt::ScopedClock scoped(clock);
  flow->status = eQmGameStatus::LoadingLogin;
  rt::GameObject::Create("Splash")->AddComponent<QmUIRootSplash>();
  h.Step(4);
  // Set directly, as if by the status machine, so it leaves no entry in statusLog; an entry there
  // would have to come from the splash.
  flow->status = eQmGameStatus::Login;
  for (int i = 0; i < 30; ++i) {
    clock->Advance(rt::TimeSpan::FromSeconds(0.2));
    h.Step(12);
  }
  EXPECT_TRUE(QmUIRootSplash::isSplashFinish());
  EXPECT_TRUE(flow->statusLog.empty()) << testing::PrintToString(flow->statusLog);
  EXPECT_EQ(flow->status, eQmGameStatus::Login);
  rt::GameObject::Create("Platform")->AddComponent<QmUIRootPlatform>();
  // The same nine frames were enough for the hand-on from LoadingPlatform; at Login the root
  // leaves the status alone.
  h.Step(9);
  EXPECT_TRUE(flow->statusLog.empty());
}

}  // namespace
}  // namespace notice_test

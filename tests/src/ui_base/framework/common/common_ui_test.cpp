#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "context/context_neighbours.h"
#include "foundation/task/qm_task_steps.h"
#include "../../../framework_fixture.h"
#include "gamedata/access/qm_string.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/routine.h"
#include "runtime/engine/time.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/util/qm_ui_widget_map.h"

namespace framework_test {
namespace {

using Result = QmUIMessageBox::Result;
using Kind = QmUIMessageBox::Kind;

class RoutineHost : public rt::Component {};

enum class Outcome { Success, Failure, TimeOut };

// A request as the request routines make them: the wait is raised before the send and the hold
// lives in the routine's frame, so it goes on every way out.
rt::Routine Request(Outcome outcome, bool* replied, std::string* ended) {
  QmPacketWaitHold hold = QmUIGlobalCommon::Get()->SetActivePacketWaitWindow(eQmLock::CheckOnce);
  float waited = 0;
  while (!*replied) {
    if (outcome == Outcome::TimeOut && waited >= 24) {
      *ended = "time-out";
      co_return;
    }
    rt::WaitForSecondsRealtime second{1};
    co_await second;
    waited += 1;
  }
  *ended = outcome == Outcome::Failure ? "failure" : "success";
  if (outcome == Outcome::Failure) co_return;  // an early return on an error code
  rt::NextFrame handled;
  co_await handled;
}

class CommonUITest : public FrameworkTest {
 protected:
  bool WaitWindowShown() {
    QmUIWindow* w = Common()->PacketWaitWindow.mWindow.Get();
    return w && w->IsShowWindow();
  }
  bool LockPanelActive() { return Common()->m_GlobalInputLockPanel->GetGameObject()->ActiveSelf(); }
};

TEST_F(CommonUITest, ThePacketWaitHoldIsReleasedOnSuccessFailureTimeOutAndAStoppedRoutine) {
  struct Case {
    const char* name;
    Outcome outcome;
    bool reply;
    bool stop;
    const char* ended;
  };
  const Case cases[] = {{"success", Outcome::Success, true, false, "success"},
                        {"failure", Outcome::Failure, true, false, "failure"},
                        {"time-out", Outcome::TimeOut, false, false, "time-out"},
                        {"stopped", Outcome::Success, false, true, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rt::GameObject* go = rt::GameObject::Create("host");
    auto* host = go->AddComponent<RoutineHost>();
    bool replied = false;
    std::string ended;
    host->StartRoutine(Request(c.outcome, &replied, &ended));
    h.Step();
    EXPECT_TRUE(WaitWindowShown());
    EXPECT_TRUE(LockPanelActive()) << "touches are caught while the request waits";
    h.Step(120, 0.1);  // twelve seconds: nothing answered yet
    EXPECT_TRUE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
    if (c.reply) replied = true;
    if (c.stop) rt::Object::Destroy(go);
    h.Step(200, 0.1);
    EXPECT_EQ(ended, c.ended);
    EXPECT_FALSE(WaitWindowShown());
    EXPECT_FALSE(LockPanelActive());
    EXPECT_EQ(QmUiServices::HoldCount(), 0);
    if (!c.stop) rt::Object::Destroy(go);
    h.Step();
  }
}

TEST_F(CommonUITest, TwoHoldersOfOneKeyDoNotReleaseEachOther) {
  QmUIGlobalCommon* c = Common();
  QmPacketWaitHold first = c->SetActivePacketWaitWindow(eQmLock::CheckOnce);
  QmPacketWaitHold platform = c->SetActivePacketWaitPlatform(eQmLock::CheckOnce);
  {
    QmPacketWaitHold second = c->SetActivePacketWaitWindow(eQmLock::CheckOnce);
    first.Release();
    EXPECT_TRUE(c->IsShowPacketWaitWindow()) << "the second request still waits";
  }
  EXPECT_FALSE(c->IsShowPacketWaitWindow());
  EXPECT_TRUE(c->IsAnyGlobalInputLock()) << "the platform wait of the same key still locks";
  EXPECT_TRUE(c->IsShowPacketWaitPlatformWindow());
  platform.Release();
  EXPECT_FALSE(c->IsAnyGlobalInputLock());
  QmPacketWaitHold lock = c->GlobalInputLock(eQmLock::_Room_Edit);
  EXPECT_TRUE(LockPanelActive());
  c->ClearGlobalInputLock();
  EXPECT_FALSE(LockPanelActive());
  EXPECT_FALSE(lock.IsHeld());
}

TEST_F(CommonUITest, TheLoadingScreenFadesShowsItsBarAndKeepsItsMinimumTime) {
  QmUIGlobalCommon* c = Common();
  using O = QmUIGlobalCommon::eQmLoadingOption;
  const float start = rt::Time::RealtimeSinceStartup();
  c->Loading(QmUIGlobalCommon::eQmSceneType::None, O::MainLoadingWindow | O::MinSeconds | O::FadeInOut);
  EXPECT_EQ(c->LoadingStatus(), QmUIGlobalCommon::eLoadingStatus::Start);
  h.Step();
  rt::GameObject* overlay = c->FadeInOut_Image->GetGameObject();
  EXPECT_TRUE(overlay->ActiveSelf()) << "the fade to black runs first";
  while (c->LoadingStatus() != QmUIGlobalCommon::eLoadingStatus::Doing) h.Step();
  EXPECT_FLOAT_EQ(c->FadeInOut_Image->alpha(), 1.0f) << "fully opaque whatever the colour's alpha";
  c->SetMainLoadingProgressValue(1.2f, true);
  c->SetResourceLoadingProgressValue(0.5f, true);
  EXPECT_FLOAT_EQ(c->LoadingWindow()->ProgressValue(), 0.9f) << "0.8 of the clamped main share plus 0.2 x 0.5";
  EXPECT_TRUE(c->IsLoadingMode());
  while (c->LoadingStatus() != QmUIGlobalCommon::eLoadingStatus::Complete) h.Step();
  EXPECT_GE(rt::Time::RealtimeSinceStartup() - start, 2.0f) << "the minimum time";
  h.Step(30);
  EXPECT_FALSE(overlay->ActiveSelf()) << "faded back in";
  EXPECT_FALSE(c->IsLoadingMode());
  EXPECT_FALSE(c->ResourceLoadingTaskGroup({}));
}

// The new player's path: the start-up's loading screen (the main window) is up when the
// prologue's loading, on one of the other windows, is added to it.
TEST_F(CommonUITest, ANestedLoadingOnAnotherWindowLeavesNoLoadingWindowUp) {
  QmUIGlobalCommon* c = Common();
  using Status = QmUIGlobalCommon::eLoadingStatus;
  c->Loading(QmUIGlobalCommon::eQmSceneType::None, QmUIGlobalCommon::MainLoadingWindow,
             {std::make_shared<QmTask_WaitTime>(1.0f)});
  for (int i = 0; i < 600 && c->LoadingStatus() != Status::Doing; ++i) h.Step();
  QmUIWindowLoading* main = c->LoadingWindow();
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(main->IsShowWindow());
  c->Loading(QmUIGlobalCommon::eQmSceneType::None, 0, {std::make_shared<QmTask_WaitTime>(0.5f)});
  QmUIWindowLoading* other = c->LoadingWindow();
  ASSERT_NE(other, nullptr);
  ASSERT_NE(other, main) << "each template holds its own window";
  h.Step(5);
  EXPECT_TRUE(other->IsShowWindow()) << "the chosen window takes the screen over";
  for (int i = 0; i < 1200 && c->LoadingStatus() != Status::Complete; ++i) h.Step();
  EXPECT_EQ(c->LoadingStatus(), Status::Complete);
  h.Step(30);
  EXPECT_FALSE(main->IsShowWindow()) << "the start-up's window is not left over the game";
  EXPECT_FALSE(other->IsShowWindow());
}

TEST_F(CommonUITest, TheFpsLabelShowsTheFramesOfTheLastSecond) {
  QmUIGlobalCommon* c = Common();
  h.Step();
  c->SetIsShowFps(true);
  c->InitFps();
  for (int i = 0; i < 70; ++i) {
    h.Step(1, 1.0 / 60);
    c->UpdateFps();
  }
  EXPECT_EQ(c->m_FpsText->text(), "FPS 61");
  c->SetIsShowFps(false);
  EXPECT_FALSE(c->m_FpsPanel->GetGameObject()->ActiveSelf());
  c->ShowPermissionWindow(true);  // the template's permission pop-up
  h.Step(30);
  EXPECT_TRUE(c->IsShowPermissionWindow());
}

class MessageBoxTest : public CommonUITest {
 protected:
  void SetUp() override { UseTexts(); }
  QmUIMessageBox* Open(Ref_MessageBox id, std::vector<Result>* answers = nullptr, std::vector<std::string> in = {}) {
    return Common()->MsgBox(id, [answers](QmUIMessageBox*, Result r) {
      if (answers) answers->push_back(r);
    }, in);
  }
  static const char* Caption(QmUIMessageBox* box, const char* button) {
    auto* label = box->GetGameObject()->FindChild(std::string("Frame/") + button + "/Label")->GetComponent<rt::ui::UILabel>();
    return label->text().c_str();
  }
};

TEST_F(MessageBoxTest, BoxesAreDedupedStackedAndTheBackKeyClosesTheTopOne) {
  std::vector<Result> answersA, answersB;
  QmUIMessageBox* a = Open(static_cast<Ref_MessageBox>(7001), &answersA, {"the shop"});
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->MessageText(), "Leave the shop?");
  EXPECT_EQ(Open(static_cast<Ref_MessageBox>(7001)), nullptr) << "the same box is open";
  QmUIMessageBox* b = Open(static_cast<Ref_MessageBox>(7002), &answersB);
  ASSERT_NE(b, nullptr);
  QmUIMessageBox* plain = Common()->MsgBox(Kind::Ok, "Plain");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain, Common()->GetMsgBox().back());
  EXPECT_EQ(Common()->MsgBox(Kind::Ok, "Plain"), nullptr) << "the same kind and text";
  EXPECT_NE(Common()->MsgBox(Kind::OkCancel, "Plain"), nullptr) << "another kind";

  // Panels numbered from the base depth, each box above the last (and above the input lock's
  // panel, so a box that a flow shows while it holds a lock can be answered).
  EXPECT_EQ(a->basePanel()->depth(), 1010);
  EXPECT_EQ(a->KeyDepth(), 1011);
  EXPECT_EQ(b->basePanel()->depth(), 1012);
  EXPECT_EQ(b->KeyDepth(), 1013);
  ASSERT_EQ(Common()->GetMsgBox().size(), 4u);

  // The back key goes to the top box only: the top two swallow it or cancel.
  QmUIMessageBox* top = Common()->GetMsgBox().back();
  EXPECT_TRUE(Common()->ExecuteBackButton());
  h.Step(30);
  EXPECT_FALSE(Common()->IsHaveMsgBox(top)) << "the top box closed and went back to the pool";
  EXPECT_TRUE(Common()->ExecuteBackButton()) << "an OK box takes the key and stays";
  h.Step(30);
  EXPECT_EQ(Common()->GetMsgBox().size(), 3u);
  Common()->GetMsgBox().back()->OnButtonOk();
  h.Step(30);
  EXPECT_TRUE(Common()->ExecuteBackButton());  // b, a three-button box: Cancel
  EXPECT_EQ(answersB, std::vector<Result>{Result::Cancel});
  EXPECT_TRUE(answersA.empty()) << "the box underneath was not asked";
  EXPECT_NE(Open(static_cast<Ref_MessageBox>(7002)), nullptr) << "still fading out, but answered: a new one opens";
}

TEST_F(MessageBoxTest, ButtonsFollowTheKindAndATappedButtonAnswersOnce) {
  std::vector<Result> answers;
  QmUIMessageBox* box = Open(static_cast<Ref_MessageBox>(7002), &answers);
  ASSERT_NE(box, nullptr);
  h.Step(20);
  EXPECT_STREQ(Caption(box, "ButtonOk2"), "Yes");
  EXPECT_STREQ(Caption(box, "ButtonCancel2"), "No");
  EXPECT_STREQ(Caption(box, "ButtonClose2"), "Back");
  EXPECT_FALSE(box->GetGameObject()->FindChild("Frame/ButtonOk1")->ActiveSelf());
  {
    // A flow that shows a box while it holds a lock (a failed request's retry question, the
    // version check's download size) waits for the player's answer: the box is above the lock.
    QmPacketWaitHold lock = Common()->GlobalInputLock(eQmLock::_Room_Edit);
    Tap(170, -90);  // the middle answer of a three-button box is No
    EXPECT_EQ(answers, std::vector<Result>{Result::No});
  }
  Tap(170, -90);
  h.Step(30);
  EXPECT_EQ(answers, std::vector<Result>{Result::No}) << "answered once; the box went away";
  EXPECT_TRUE(Common()->GetMsgBox().empty());

  // An OK/Cancel row without captions takes the defaults.
  QmUIMessageBox* two = Open(static_cast<Ref_MessageBox>(7001), nullptr, {"x"});
  ASSERT_NE(two, nullptr);
  EXPECT_STREQ(Caption(two, "ButtonOk2"), "OK");
  EXPECT_STREQ(Caption(two, "ButtonCancel2"), "Cancel");
  EXPECT_FALSE(two->GetGameObject()->FindChild("Frame/ButtonClose2")->ActiveSelf());
}

// Whatever a three-button row names its buttons, each caption shows whole, on one line, inside
// its own button, and the buttons sit apart inside the box.
TEST_F(MessageBoxTest, EveryCaptionOfAOneOrThreeButtonBoxFitsItsButton) {
  using namespace Quenmar::GameData;
  gamedata_test::UseTextImage({
      DBC_CreateTableSql(DBC_MessageBox::TableInfo()),
      DBC_CreateTableSql(DBC_GameString::TableInfo()),
      "INSERT INTO MessageBox (String_ID, MessageBoxKind, IgnoreBackButton, IsTestData, Name_Kor, Name_Eng, "
      "Name_Jpn, TextOkYes_Jpn, TextNo_Jpn, TextCancel_Jpn) VALUES "
      "(7010, 4, 0, 0, 'k', 'e', 'Rookさんのブロックを解除しますか？', '解除', '解除してフォロー', 'キャンセル'),"
      "(7011, 4, 0, 0, 'k', 'e', 'Unblock Rook?', 'Unblock', 'Unblock and follow', 'Cancel'),"
      "(7012, 1, 0, 0, 'k', 'e', 'The home was saved.', 'ホームに戻って見る', '', ''),"
      "(7013, 1, 0, 0, 'k', 'e', 'The home was saved.', 'Go home and see', '', '');",
  });
  const std::vector<const char*> three = {"ButtonOk2", "ButtonClose2", "ButtonCancel2"};
  const std::vector<const char*> one = {"ButtonOk1"};
  const struct {
    int id;
    const std::vector<const char*>& buttons;
  } boxes[] = {{7010, three}, {7011, three}, {7012, one}, {7013, one}};
  for (const auto& [id, buttons] : boxes) {
    SCOPED_TRACE(id);
    QmUIMessageBox* box = Open(static_cast<Ref_MessageBox>(id));
    ASSERT_NE(box, nullptr);
    h.Step(20);
    const float frameHalf = box->GetGameObject()->FindChild("Frame")->GetComponent<rt::ui::UISprite>()->width() / 2.0f;
    float lastRight = -frameHalf;
    // Left to right as the template places them.
    std::vector<rt::GameObject*> row;
    for (const char* name : buttons) row.push_back(box->GetGameObject()->FindChild(std::string("Frame/") + name));
    std::sort(row.begin(), row.end(), [](rt::GameObject* a, rt::GameObject* b) {
      return a->GetTransform()->LocalPosition().x < b->GetTransform()->LocalPosition().x;
    });
    for (rt::GameObject* button : row) {
      SCOPED_TRACE(button->Name());
      ASSERT_TRUE(button->ActiveSelf());
      const auto* face = button->GetComponent<rt::ui::UISprite>();
      auto* label = button->FindChild("Label")->GetComponent<rt::ui::UILabel>();
      ASSERT_FALSE(label->text().empty());
      const float x = button->GetTransform()->LocalPosition().x, half = face->width() / 2.0f;
      EXPECT_GE(x - half, lastRight) << "overlaps the button on its left or the box's edge";
      lastRight = x + half;
      const rt::Vector2 printed = label->printedSize();
      ASSERT_GT(printed.x, 0) << "the caption prints";
      EXPECT_TRUE(label->fitsAll()) << label->text();
      EXPECT_EQ(label->lineCount(), 1) << label->text();
      EXPECT_LE(printed.x, face->width() - 8.0f) << label->text() << " runs past its button";
      EXPECT_GE(label->finalFontSize(), 14) << label->text() << " shrinks past reading";
    }
    EXPECT_LE(lastRight, frameHalf);
    if (buttons.size() == 1) box->OnButtonOk();
    else box->OnButtonCancel();
    h.Step(30);
  }
}

TEST_F(MessageBoxTest, RefusalsOpenNothingAndCallNothing) {
  bool called = false;
  auto mark = [&called](QmUIMessageBox*, Result) { called = true; };
  // A notice row: its text goes to the notice window, no box.
  EXPECT_EQ(Common()->MsgBox(static_cast<Ref_MessageBox>(7003), mark), nullptr);
  EXPECT_EQ(Common()->LastNoticeText(), "Just so you know");
  // A kind the box does not support fails the call and leaves nothing on screen.
  EXPECT_EQ(Common()->MsgBox(Kind::InputOkCancel, "Type here", false, {}, mark), nullptr);
  EXPECT_TRUE(Common()->GetMsgBox().empty());
  // Asked before the game status passed the version check.
  auto flow = std::make_shared<QmFixedFlowState>();
  FlowStateSeam().Install(flow);
  EXPECT_EQ(Open(static_cast<Ref_MessageBox>(7000)), nullptr);
  EXPECT_EQ(Common()->MsgBox(Ref_GameString::Item_Sent_Inventory_All, mark), nullptr);
  EXPECT_NE(Common()->MsgBox(Kind::Ok, "Literal texts are not keyed"), nullptr);
  EXPECT_FALSE(called);
  // A box whose back key is ignored swallows it.
  flow->pastVersionCheck = true;
  QmUIMessageBox* stuck = Open(static_cast<Ref_MessageBox>(7004));
  ASSERT_NE(stuck, nullptr);
  EXPECT_TRUE(Common()->ExecuteBackButton());
  h.Step(30);
  EXPECT_TRUE(Common()->IsHaveMsgBox(stuck));
}

TEST_F(MessageBoxTest, TheTextLookupsBoxesOpenRealBoxesThroughTheSeam) {
  Common();  // installs the framework's presenter
  std::vector<QmMsgBoxAnswer> answers;
  auto box = QmString::MsgBox(Ref_GameString::Item_Sent_Inventory_All,
                              [&](QmMsgBox&, QmMsgBoxAnswer a) { answers.push_back(a); }, {"3 roses"});
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(Common()->GetMsgBox().size(), 1u);
  QmUIMessageBox* window = Common()->GetMsgBox()[0];
  EXPECT_EQ(window->MessageText(), "Got 3 roses");
  EXPECT_EQ(QmString::MsgBox(Ref_GameString::Item_Sent_Inventory_All, {}, {"3 roses"}), nullptr) << "deduped";
  window->OnButtonOk();
  EXPECT_EQ(answers, std::vector<QmMsgBoxAnswer>{QmMsgBoxAnswer::OkYes});
  EXPECT_TRUE(box->IsClosed());
  // The lookup's formatting (number formats) reaches the box as it made it.
  ASSERT_NE(QmString::MsgBox(Ref_GameString::Item_Sent_MessageBox_Part, {}, {"roses", 3000}), nullptr);
  EXPECT_EQ(Common()->GetMsgBox().back()->MessageText(), "Costs 3,000 for roses");
  Common()->GetMsgBox().back()->OnButtonOk();

  // Taken down early by its caller: the window closes, no answer.
  auto early = QmString::MsgBox(static_cast<Ref_MessageBox>(7000));
  ASSERT_NE(early, nullptr);
  h.Step(30);
  early->Dismiss();
  h.Step(30);
  EXPECT_TRUE(Common()->GetMsgBox().empty());
  // Taken down by the window side (closed without an answer): the seam's box ends too.
  auto other = QmString::MsgBox(static_cast<Ref_MessageBox>(7000));
  ASSERT_NE(other, nullptr);
  Common()->GetMsgBox()[0]->CloseMsgBox();
  h.Step(30);
  EXPECT_TRUE(other->IsClosed());
  EXPECT_EQ(other->Answer(), std::nullopt);
  EXPECT_FALSE(QmString::Notice("Saved"));
  EXPECT_EQ(Common()->LastNoticeText(), "Saved");
}

// The box a player sees: asked for below the framework through the wiring's presenter, it stays
// open until a touch lands on one of its buttons, where the widget map says that button is, and
// the caller gets the answer of the button touched.
TEST_F(MessageBoxTest, ABoxWaitsForATouchOnTheButtonTheWidgetMapPlacesAndGivesItsAnswer) {
  Common();
  struct Case {
    const char* button;
    QmMsgBoxAnswer answer;
  } cases[] = {{"/Frame/ButtonCancel2", QmMsgBoxAnswer::Cancel}, {"/Frame/ButtonOk2", QmMsgBoxAnswer::OkYes}};
  for (const Case& c : cases) {
    std::vector<QmMsgBoxAnswer> answers;
    auto box = QmString::MsgBox(static_cast<Ref_MessageBox>(7001),
                                [&](QmMsgBox&, QmMsgBoxAnswer a) { answers.push_back(a); }, {"the shop"});
    ASSERT_NE(box, nullptr) << c.button;
    h.Step(120);
    EXPECT_FALSE(box->IsClosed()) << "nobody touched it: it waits";
    std::optional<QmUIWidgetSpot> spot;
    for (const QmUIWidgetSpot& s : QmUIWidgetMap())
      if (s.name.rfind("MessageBox", 0) == 0 && s.name.size() > std::string(c.button).size() &&
          s.name.compare(s.name.size() - std::string(c.button).size(), std::string::npos, c.button) == 0)
        spot = s;
    ASSERT_TRUE(spot) << c.button << " is not on the map";
    EXPECT_TRUE(spot->reachable);
    EXPECT_GT(spot->screen.width, 10);
    const rt::Vector2 at = spot->screen.Center();
    rt::InputDevice::TouchDown(0, at);
    h.Step();
    rt::InputDevice::TouchUp(0);
    h.Step(30);
    EXPECT_EQ(answers, std::vector<QmMsgBoxAnswer>{c.answer}) << c.button;
    EXPECT_TRUE(box->IsClosed());
    EXPECT_TRUE(Common()->GetMsgBox().empty());
  }
}

}  // namespace
}  // namespace framework_test

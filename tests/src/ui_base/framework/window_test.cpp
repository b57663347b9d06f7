/*
 * Drives QmUIWindow through its show and hide life on simulated frames and checks its state, its
 * tweened values and the order of its hooks. Most tests make a window from the fixture's template,
 * call the static show and close forms, step the harness and compare the shared log, where hooks
 * and state notifications are written in the order they run. Further tests replace the window
 * manager, the animator setup or the parent object to reach the other paths. What is logged before
 * the first step happened inside the call itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/base/members.h"
#include "runtime/engine/animation/animator.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/core/ui_math.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui_base/shared/qm_ui_tween_anim.h"
#include "../../window_fixture.h"
#include "ui_base/framework/qm_ui_framework_neighbours.h"

RT_RECORD_AS(window_test::RecordingWindow, "RecordingWindow", QmUIWindow)
RT_COMPONENT(window_test::RecordingWindow)

namespace window_test {
namespace {

using testing::ElementsAre;
using UIState = QmUIWindow::UIState;

// The object must carry a UIWidget, as Frame does. Content is followed through Y instead, because
// its tween moves it.
float Alpha(rt::GameObject* go) { return go->GetComponent<rt::ui::UIWidget>()->color().a; }
float Y(rt::GameObject* go) { return go->GetTransform()->LocalPosition().y; }

// Frames of 1/60 s until the window reaches `state` (at most `limit` frames); the frames taken.
int StepUntil(testing_support::EngineHarness& h, QmUIWindow* w, UIState state, int limit = 600) {
  // The limit of 600 frames is 10 s, which ends the loop for a window that never arrives. The
  // count alone does not tell success from giving up, so callers check the state or the log as
  // well. A window already in the state takes 0 frames.
  int frames = 0;
  while (w->CurUIState() != state && frames < limit) {
    h.Step();
    ++frames;
  }
  return frames;
}

// A new window rests where a finished hide action would leave it, so the first show has a proper
// start to animate from.
TEST_F(WindowTest, AWindowIsMadeHiddenFromItsTemplateWithItsPlayersAndSubStatesCollected) {
  RecordingWindow* w = MakeSampleWindow();
  EXPECT_EQ(w->CurUIState(), UIState::Hide);
  EXPECT_FALSE(w->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(log.empty()) << "made hidden without any notification";
  EXPECT_EQ(w->TweenPlayers().size(), 3u);  // inactive Badge included
  EXPECT_EQ(w->SubStates().size(), 1u);
  EXPECT_EQ(w->TweenOption, QmUIWindow::eUITweenOption{3});
  // Both actions are waited for group by group: 0.2 s then 0.3 s to show, 0.1 s then 0.2 s to hide.
  EXPECT_FLOAT_EQ(w->WidgetShowActionTotalDuration(), 0.5f);
  EXPECT_FLOAT_EQ(w->WidgetHideActionTotalDuration(), 0.3f);
  EXPECT_FLOAT_EQ(Alpha(Child(w, "Frame")), 0) << "hidden at the end of the hide action";
}

TEST_F(WindowTest, ShowAndHidePassTheFiveStatesWithHooksInOrderAndTweenGroupsByExecuteOrder) {
  RecordingWindow* w = MakeSampleWindow();
  rt::GameObject* frame = Child(w, "Frame");
  rt::GameObject* content = Child(w, "Content");
  // An alpha is never negative, so if the callback did not run, the comparison with 1 below would
  // fail.
  float alphaAtShowAfter = -1;
  w->eventShowAfter.emplace_back([&] { alphaAtShowAfter = Alpha(frame); });
  // These two write to the same log as the hooks, which fixes their place among them. The
  // eventShowAfter callback above measures the alpha and logs nothing, so it does not appear in
  // the expected list.
  w->eventShowBefore.emplace_back([&] { log.push_back("eventShowBefore"); });
  w->eventUpdateInfo.emplace_back([&] { log.push_back("eventUpdateInfo"); });

  QmUIWindow::ShowWindow(w);
  // No frame has been stepped yet: the call itself runs everything up to the refresh, and the
  // animation is all that remains.
  EXPECT_THAT(log, ElementsAre("state:ShowAction", "eventShowBefore", "OnShowBefore", "OnShowAfter", "eventUpdateInfo"));
  EXPECT_EQ(w->CurUIState(), UIState::ShowAction);
  EXPECT_FLOAT_EQ(alphaAtShowAfter, 1) << "content is filled while the players stand at the end of the show action";
  EXPECT_FLOAT_EQ(Alpha(frame), 0) << "the animated action starts from the end of the hide action";
  EXPECT_FLOAT_EQ(Y(content), -100);

  h.Step(6);  // 0.1 s: group 0 half way, group 1 waiting
  EXPECT_NEAR(Alpha(frame), 0.5f, 0.05f);
  EXPECT_FLOAT_EQ(Y(content), -100);
  // Fifteen frames have now passed. Group 0 ended at 0.2 s, so group 1 is 0.05 s into its 0.3 s
  // and Content lies strictly between -100 and 0.
  h.Step(9);  // 0.25 s: group 0 done, group 1 moving
  EXPECT_FLOAT_EQ(Alpha(frame), 1);
  EXPECT_GT(Y(content), -100);
  EXPECT_LT(Y(content), 0);
  const int more = StepUntil(h, w, UIState::Show);
  // The 15 frames already stepped count too: a total near 30 frames is 0.5 s, and the tolerance of
  // 0.05 s is 3 frames.
  EXPECT_NEAR((15 + more) / 60.0, 0.5, 0.05) << "shown when both groups have played";
  EXPECT_FLOAT_EQ(Y(content), 0);
  // The first five entries were checked right after the call, so the comparison starts behind
  // them.
  EXPECT_THAT(std::vector<std::string>(log.begin() + 5, log.end()), ElementsAre("state:Show", "OnShowActionFinish"));

  log.clear();
  QmUIWindow::CloseWindow(w);
  EXPECT_THAT(log, ElementsAre("state:HideAction", "OnHideActionStart"));
  h.Step(3);  // 0.05 s: the hide action walks the groups backwards, Content first
  EXPECT_LT(Y(content), 0);
  EXPECT_FLOAT_EQ(Alpha(frame), 1);
  const int hideFrames = StepUntil(h, w, UIState::Hide);
  // The whole hide should take about 18 frames, 0.3 s, of which 3 were stepped above.
  EXPECT_NEAR((3 + hideFrames) / 60.0, 0.3, 0.05);
  EXPECT_THAT(log, ElementsAre("state:HideAction", "OnHideActionStart", "state:Hide", "OnHideBefore", "OnHideAfter"));
  EXPECT_FALSE(w->GetGameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(Alpha(frame), 0);
}

TEST_F(WindowTest, RequestsThatChangeNothingRunNoHookAndNoNotification) {
  RecordingWindow* w = MakeSampleWindow();
  // The window is already in Hide, so the close finds nothing to change and logs nothing.
  QmUIWindow::CloseWindow(w);  // made but never shown
  EXPECT_TRUE(log.empty());
  QmUIWindow::ForceShowWindow(w);
  // Drops the entries of the forced show, so that anything found below comes from the repeated
  // request.
  log.clear();
  QmUIWindow::ShowWindow(w);  // shown, same (no) custom sub-states
  EXPECT_TRUE(log.empty());
  QmUIWindow::ShowWindow(nullptr);  // the static forms ignore a none window
  QmUIWindow::CloseWindow(nullptr);
  EXPECT_EQ(w->CurUIState(), UIState::Show);
}

TEST_F(WindowTest, ForcedAndDirectChangesFollowTheirOwnPaths) {
  struct Case {
    const char* name;
    void (*act)(RecordingWindow*);
    UIState end;
    std::vector<std::string> log;
  };
  // Each case gives the state after the call and the complete log. No frame is stepped, so the
  // table covers what happens inside the call; that is why the toggle ends in ShowAction and not
  // in Show.
  const Case cases[] = {
      {"force show from Hide: no action finish, no refresh", [](RecordingWindow* w) { QmUIWindow::ForceShowWindow(w); },
       UIState::Show, {"state:Show", "OnShowBefore", "OnShowAfter"}},
      {"a None window whose object is inactive passes through HideAction without hooks",
       [](RecordingWindow* w) {
         // Setting the state directly raises a notification of its own, which is why this case's
         // log begins with state:None.
         w->SetCurUIState(UIState::None);
         w->GetGameObject()->SetActive(false);
         QmUIWindow::CloseWindow(w);
       },
       UIState::Hide, {"state:None", "state:HideAction", "state:Hide"}},
      {"toggle from Hide shows", [](RecordingWindow* w) { QmUIWindow::ToggleWindow(w); }, UIState::ShowAction,
       {"state:ShowAction", "OnShowBefore", "OnShowAfter"}},
      {"force close from Hide changes nothing", [](RecordingWindow* w) { QmUIWindow::ForceCloseWindow(w); },
       UIState::Hide, {}},
  };
  // The log is not cleared in this loop, so the comparison relies on MakeSampleWindow leaving it
  // empty for every case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingWindow* w = MakeSampleWindow();
    c.act(w);
    EXPECT_EQ(w->CurUIState(), c.end);
    EXPECT_EQ(log, c.log);
  }
}

TEST_F(WindowTest, TheCloseLockHoldsOrdinaryClosesButNotForcedOnes) {
  RecordingWindow* w = MakeSampleWindow();
  QmUIWindow::ForceShowWindow(w);
  w->SetWindowCloseLock(true);
  QmUIWindow::CloseWindow(w);
  // Toggling a shown window asks for a close, so the lock stops it just as it stops CloseWindow.
  QmUIWindow::ToggleWindow(w);
  EXPECT_EQ(w->CurUIState(), UIState::Show);
  // The lock is still set here; the forced form goes past it.
  QmUIWindow::ForceCloseWindow(w);
  EXPECT_EQ(w->CurUIState(), UIState::Hide);
  EXPECT_FALSE(w->GetGameObject()->ActiveSelf());
}

TEST_F(WindowTest, WindowsOfTypeNoneAndHideForAccessRaiseNoNotification) {
  RecordingWindow* w = MakeSampleWindow(eQmWindowType::None);
  QmUIWindow::ForceShowWindow(w);
  QmUIWindow::ForceCloseWindow(w);
  // The four hooks run as usual, but no state entry stands between them, because a window of type
  // None does not notify.
  EXPECT_THAT(log, ElementsAre("OnShowBefore", "OnShowAfter", "OnHideBefore", "OnHideAfter"));
  RecordingWindow* typed = MakeSampleWindow();
  QmUIWindow::ForceShowWindow(typed);
  log.clear();
  // Hides a shown window with neither hooks nor notifications, even though this one has a type.
  // Other tests use it to bring a hand-built window to Hide before they record anything.
  typed->HideForAccess();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(typed->CurUIState(), UIState::Hide);
  EXPECT_FALSE(typed->GetGameObject()->ActiveSelf());
}

TEST_F(WindowTest, ForceActionModeReplaysTheShowActionWithoutTheShowHooks) {
  RecordingWindow* w = MakeSampleWindow();
  // Without this flag a second show of a shown window does nothing. With it the action runs again
  // from alpha 0 and ends with OnShowActionFinish, while OnShowBefore and OnShowAfter stay out of
  // the log.
  w->UseForceActionMode = true;
  QmUIWindow::ShowWindow(w);
  StepUntil(h, w, UIState::Show);
  log.clear();
  QmUIWindow::ShowWindow(w);
  EXPECT_THAT(log, ElementsAre("state:ShowAction"));
  EXPECT_FLOAT_EQ(Alpha(Child(w, "Frame")), 0) << "the action replays from its start";
  StepUntil(h, w, UIState::Show);
  EXPECT_THAT(log, ElementsAre("state:ShowAction", "state:Show", "OnShowActionFinish"));
}

TEST_F(WindowTest, AWindowWithoutWindowTweensIsShownInsideTheCall) {
  RecordingWindow* w = MakeSampleWindow();
  // Turns off the show and the hide tween of every player. A player may lack either one, hence the
  // check.
  for (QmUITweenAnimPlayer* p : w->TweenPlayers())
    for (const QmUITweenAnimDataPtr& d : {p->widget_ShowActionData, p->widget_HideActionData})
      if (d) d->UseData = false;
  // Fetched before the window component is destroyed, because the object outlives it and receives
  // the new one.
  rt::GameObject* go = w->GetGameObject();
  // The object must be active so that the added component wakes at once and looks at the players
  // as they are now.
  go->SetActive(true);
  rt::Object::DestroyImmediate(w);
  auto* fresh = go->AddComponent<RecordingWindow>();  // wakes again: no player has a window tween
  fresh->log = &log;
  // The type has to differ from None, or the state entries expected below would not be logged.
  fresh->MyWindowType = static_cast<eQmWindowType>(7);
  fresh->HideForAccess();
  log.clear();
  QmUIWindow::ShowWindow(fresh);
  // With nothing to wait for, the call goes on from ShowAction to Show by itself; the harness is
  // not stepped anywhere in this test.
  EXPECT_THAT(log, ElementsAre("state:ShowAction", "OnShowBefore", "OnShowAfter", "state:Show", "OnShowActionFinish"));
  QmUIWindow::CloseWindow(fresh);
  EXPECT_EQ(fresh->CurUIState(), UIState::Hide);
}

TEST_F(WindowTest, ABatchOnlyCollectsRequestsAndTheLastRequestPerWindowWins) {
  RecordingWindow* a = MakeSampleWindow();
  RecordingWindow* b = MakeSampleWindow();
  ASSERT_TRUE(QmUIWindow::BeginShowHideBatchProcessing("Mode"));
  EXPECT_FALSE(QmUIWindow::BeginShowHideBatchProcessing("Inner")) << "the outer batch keeps collecting";
  // The batch belongs to the class and not to one window, so all three requests land in the same
  // two maps, keyed by instance ID. The close of a takes it out of the show map and into the hide
  // map; b stays in the show map. Neither window changes state.
  QmUIWindow::ShowWindow(a);
  QmUIWindow::CloseWindow(a);
  QmUIWindow::ShowWindow(b);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(a->CurUIState(), UIState::Hide);
  EXPECT_EQ(b->CurUIState(), UIState::Hide);
  EXPECT_EQ(QmUIWindow::HideBatchWindows().count(a->GetInstanceID()), 1u);
  EXPECT_EQ(QmUIWindow::ShowBatchWindows().count(a->GetInstanceID()), 0u);
  EXPECT_EQ(QmUIWindow::ShowBatchWindows().count(b->GetInstanceID()), 1u);
  // A key that does not match leaves the batch open, so the right key on the next line can still
  // end it.
  EXPECT_FALSE(QmUIWindow::EndShowHideBatchProcessing("mode")) << "keys compare exactly";
  EXPECT_TRUE(QmUIWindow::EndShowHideBatchProcessing("Mode"));
  EXPECT_EQ(QmUIWindow::ShowBatchWindows().size(), 1u) << "the maps are left for the caller";
  // With the batch over, a show acts at once again. Ending it did not apply the collected
  // requests, so a starts this show from Hide.
  QmUIWindow::ShowWindow(a);
  EXPECT_EQ(a->CurUIState(), UIState::ShowAction);
}

TEST_F(WindowTest, AnOpenBatchDoesNotHoldTheEndOfARunningAction) {
  RecordingWindow* w = MakeSampleWindow();
  QmUIWindow::ShowWindow(w);
  // Opened while the action is already running. A batch collects calls to show and hide, whereas
  // the step from ShowAction to Show is the window's own and goes through.
  ASSERT_TRUE(QmUIWindow::BeginShowHideBatchProcessing("Later"));
  StepUntil(h, w, UIState::Show);
  EXPECT_EQ(w->CurUIState(), UIState::Show);
  EXPECT_TRUE(QmUIWindow::ShowBatchWindows().empty());
}

// A manager that calls every option limited and records what it is told, so tests can see both
// refused shows and requests to destroy.
class LimitAll : public QmUINoWindowManager {
 public:
  std::vector<std::pair<eQmUILimitOption, eQmWindowType>> refused;
  bool IsLimitedBuild(eQmUILimitOption) override { return true; }
  void OnWindowLimit(eQmUILimitOption o, eQmWindowType t) override { refused.emplace_back(o, t); }
  std::vector<eQmWindowType> destroyed;
  // Records the type without destroying anything, so the window can still be read after the close.
  void DestroyWindow(eQmWindowType t) override { destroyed.push_back(t); }
};

TEST_F(WindowTest, AShowTheBuildsLimitForbidsIsRefusedThroughTheManagersNotification) {
  auto installed = std::make_shared<LimitAll>();
  // The test keeps its own shared pointer besides the one given to the seam, so the record can be
  // read through this reference later.
  LimitAll& limits = *installed;
  UIWindowManagerSeam().Install(installed);
  RecordingWindow* w = MakeSampleWindow();
  QmUIWindow::ShowWindow(w);
  QmUIWindow::ForceShowWindow(w);
  EXPECT_EQ(w->CurUIState(), UIState::Hide);
  EXPECT_TRUE(log.empty());
  // Both the ordinary and the forced show are refused, one entry each. The assertion stops the
  // test before an index into a shorter list.
  ASSERT_EQ(limits.refused.size(), 2u);
  EXPECT_EQ(limits.refused[0].second, w->MyWindowType);
}

TEST_F(WindowTest, AnAutoDestroyWindowIsHandedToTheManagerRightAfterItsHideHooks) {
  auto installed = std::make_shared<LimitAll>();
  LimitAll& manager = *installed;
  RecordingWindow* w = MakeSampleWindow();
  w->UseAutoDestroyWhenHide = true;
  // Shown before the manager is installed, because LimitAll would refuse the show and there would
  // be nothing to hide.
  QmUIWindow::ForceShowWindow(w);
  UIWindowManagerSeam().Install(installed);
  // Checks the order from inside the hide: when this event runs, the manager must not have been
  // asked to destroy the window yet.
  w->eventHideAfter.emplace_back([&] { EXPECT_TRUE(manager.destroyed.empty()); });
  QmUIWindow::ForceCloseWindow(w);
  EXPECT_THAT(manager.destroyed, ElementsAre(w->MyWindowType));
}

TEST_F(WindowTest, CustomSubStatesApplyAtTheNextShowOnlyAndAgainOnAShownWindowWhenNew) {
  RecordingWindow* w = MakeSampleWindow();
  QmUISubState* sub = w->SubStates()[0];
  // This stores the name; the sub-states change when the next show takes it, and the stored name
  // is then emptied.
  w->SetCustomSubState("Slot_Item");
  QmUIWindow::ForceShowWindow(w);
  EXPECT_EQ(sub->LastSubStateName(), "Slot_Item");
  EXPECT_EQ(w->LastSubStateName(), "Slot_Item");
  EXPECT_TRUE(w->CustomSubState().empty()) << "used by one show only";
  log.clear();
  w->SetCustomSubState("Slot_Empty");
  // Showing a shown window normally changes nothing, but a waiting new name is still passed to the
  // sub-states, without hooks or a change of window state.
  QmUIWindow::ShowWindow(w);
  EXPECT_TRUE(log.empty()) << "no hook, no notification";
  EXPECT_EQ(sub->LastSubStateName(), "Slot_Empty");
  EXPECT_EQ(w->LastSubStateName(), "Slot_Empty");
  QmUIWindow::ForceCloseWindow(w);
  EXPECT_EQ(sub->LastSubStateName(), "Slot_Empty") << "a forced close skips the hide action and its sub-states";
  QmUIWindow::ForceShowWindow(w);
  QmUIWindow::CloseWindow(w);
  // The ordinary close switches the sub-states as its action starts, before any frame is stepped.
  EXPECT_EQ(sub->LastSubStateName(), "Window_Hide");
  StepUntil(h, w, UIState::Hide);
  QmUIWindow::ForceShowWindow(w);
  EXPECT_EQ(sub->LastSubStateName(), "Window_Show") << "without a custom name the show state applies";
  // A mode's sub-state is taken by the sub-states that have it; an unknown one falls back.
  QmUIWindow::ForceCloseWindow(w);
  // The only sub-state has no state of this name, so the show falls back to Window_Show and the
  // mode's name is not recorded as applied.
  w->SetCustomSubStateByUIMode("NoSuchState");
  QmUIWindow::ForceShowWindow(w);
  EXPECT_EQ(sub->LastSubStateName(), "Window_Show");
  EXPECT_EQ(w->LastSubStateNameByUIMode(), "") << "kept: nobody took it, and it was empty before";
}

TEST_F(WindowTest, AnAnimatorWindowWaitsForTheAnimatorToEnterItsShowAndHideStates) {
  // The controller has no transitions, so the test makes each move out of an action state itself.
  // That separates the end of an action's time from the animator really entering the next state.
  auto controller = rt::AnimatorController::FromJson("WindowUI", R"({"layers": [{"name": "UI", "default": "Hide",
      "states": [{"name": "Hide"}, {"name": "ShowAction", "length": 0.3}, {"name": "Show", "loop": true},
                 {"name": "HideAction", "length": 0.3}]}]})");
  ASSERT_TRUE(controller);
  rt::GameObject* go = SampleTemplate()->Instantiate(cameraObject);
  // Kept inactive while the parts are exchanged, so that the new window wakes with its animator,
  // controller and animation type already in place.
  go->SetActive(false);
  auto* animator = go->AddComponent<rt::Animator>();
  animator->SetRuntimeAnimatorController(controller);
  // The template's own window is replaced, because the new one must get its animation type before
  // it wakes.
  rt::Object::DestroyImmediate(go->GetComponent<RecordingWindow>());
  auto* w = go->AddComponent<RecordingWindow>();
  w->AnimationType = QmUIWindow::eUIAnimationType::Animator;
  w->MyWindowType = static_cast<eQmWindowType>(9);
  w->log = &log;
  go->SetActive(true);
  ASSERT_TRUE(w->DefaultAnimationReady());
  ASSERT_NE(go->GetComponent<QmAnimControl>(), nullptr) << "the watcher is added when missing";
  w->HideForAccess();
  log.clear();

  QmUIWindow::ShowWindow(w);
  // Thirty frames are 0.5 s, longer than the 0.3 s of ShowAction, so elapsed time alone does not
  // finish the show.
  h.Step(30);
  EXPECT_EQ(w->CurUIState(), UIState::ShowAction) << "held until the animator reports UI.Show";
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("UI.ShowAction"));
  animator->CrossFade("UI.Show", 0);  // the controller's transition at the end of the action
  // Gives the watcher frames in which to notice the new animator state and pass it on to the
  // window.
  h.Step(2);
  EXPECT_EQ(w->CurUIState(), UIState::Show);
  QmUIWindow::CloseWindow(w);
  h.Step(2);
  EXPECT_EQ(w->CurUIState(), UIState::HideAction);
  animator->CrossFade("UI.Hide", 0);
  h.Step(2);
  EXPECT_EQ(w->CurUIState(), UIState::Hide);
  // The animator path runs the same hooks in the same order as the tween path.
  EXPECT_THAT(log, ElementsAre("state:ShowAction", "OnShowBefore", "OnShowAfter", "state:Show", "OnShowActionFinish",
                               "state:HideAction", "OnHideActionStart", "state:Hide", "OnHideBefore", "OnHideAfter"));
}

TEST_F(WindowTest, AnAnimatorWindowWithoutAControllerPassesEachActionAtOnce) {
  rt::GameObject* go = SampleTemplate()->Instantiate(cameraObject);
  go->SetActive(false);
  // The animator gets no controller, so the window reports its default animation as not ready. It
  // then waits for nothing: show and close both reach their final state inside the call.
  go->AddComponent<rt::Animator>();
  rt::Object::DestroyImmediate(go->GetComponent<RecordingWindow>());
  auto* w = go->AddComponent<RecordingWindow>();
  w->AnimationType = QmUIWindow::eUIAnimationType::Animator;
  go->SetActive(true);
  EXPECT_FALSE(w->DefaultAnimationReady());
  w->HideForAccess();
  QmUIWindow::ShowWindow(w);
  EXPECT_EQ(w->CurUIState(), UIState::Show);
  QmUIWindow::CloseWindow(w);
  EXPECT_EQ(w->CurUIState(), UIState::Hide);
}

}  // namespace
}  // namespace window_test

namespace window_test {
namespace {

TEST_F(WindowTest, AnchorsInTheWindowModeFollowTheirTargetsOnlyWhenTheWindowIsAttachedToItsCamera) {
  rt::GameObject* screen = rt::GameObject::Create("Screen");
  screen->SetParent(rootObject, false);
  auto* screenRect = screen->AddComponent<rt::ui::UISprite>();
  screenRect->SetWidth(800);
  screenRect->SetHeight(600);
  RecordingWindow* w = MakeSampleWindow();
  // Moved out from under the camera, so that attaching it later is a real change of parent.
  w->GetGameObject()->SetParent(rootObject, false);
  QmUIWindow::ForceShowWindow(w);
  auto* frame = Child(w, "Frame")->GetComponent<rt::ui::UIWidget>();
  frame->updateAnchors = rt::ui::UIRect::AnchorUpdate::OnQmUIWindow_Awake;
  // All four offsets are 0, so the frame takes the exact size of the screen object: 800 wide now,
  // and 1000 after the attachment below.
  frame->SetAnchor(screen->GetTransform(), 0, 0, 0, 0);
  EXPECT_EQ(frame->width(), 800);
  screenRect->SetWidth(1000);
  h.Step(3);
  EXPECT_EQ(frame->width(), 800) << "not recomputed by the toolkit's own passes";
  // Attaching does three things at once: it moves the window under the camera, sets its local
  // position to zero and recomputes anchors in this mode.
  w->AttachToCamera(camera);
  EXPECT_EQ(frame->width(), 1000);
  EXPECT_EQ(w->GetGameObject()->Parent(), cameraObject);
  EXPECT_EQ(w->BaseCamera(), camera);
  EXPECT_EQ(w->GetTransform()->LocalPosition(), rt::Vector3::Zero());
}

TEST_F(WindowTest, RestrictingInTheCameraMovesAnOffScreenTargetBackAndLeavesAVisibleOneAlone) {
  RecordingWindow* w = MakeSampleWindow();
  QmUIWindow::ForceShowWindow(w);
  h.Step();
  // The world x of the view's right edge (viewport x runs from 0 to 1), used as the line a target
  // must be brought back to.
  const float viewRight = camera->ViewportToWorldPoint({1, 0, 0}).x;
  rt::Transform* frame = Child(w, "Frame")->GetTransform();
  struct Case {
    const char* name;
    rt::Transform* target;
    float localX;
    bool moves;
  };
  const Case cases[] = {{"the window itself, inside the view", w->GetTransform(), 0, false},
                        {"the window itself, far right", w->GetTransform(), 2000, true},
                        {"a target inside the window, far right", frame, 3000, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.target->SetLocalPosition({c.localX, 0, 0});
    const rt::Vector3 before = c.target->Position();
    // The flag is true when the target is the window itself and false for a target inside it.
    w->SetRestrictInCamera(c.target, c.target == w->GetTransform());
    const rt::Vector3 after = c.target->Position();
    if (!c.moves) {
      EXPECT_EQ(after, before);
      continue;
    }
    EXPECT_LT(after.x, before.x);
    const rt::ui::UIBounds b = rt::ui::UIMath::CalculateAbsoluteWidgetBounds(c.target);
    // The right edge of the target's bounds meets the view's edge, not its pivot, so the whole
    // width is visible on that side.
    EXPECT_NEAR(b.max.x, viewRight, 1e-3f) << "brought just inside the view";
    // The frame is a child of the window, so a window left shifted by its own case would spoil the
    // start of the next one.
    c.target->SetLocalPosition(rt::Vector3::Zero());
  }
  // Without a camera above it nothing moves.
  RecordingWindow* loose = MakeSampleWindow();
  // Under the root there is no camera among its parents, so BaseCamera is null and x stays at
  // 5000.
  loose->GetGameObject()->SetParent(rootObject, false);
  QmUIWindow::ForceShowWindow(loose);
  loose->GetTransform()->SetLocalPosition({5000, 0, 0});
  loose->SetRestrictInCamera();
  EXPECT_EQ(loose->BaseCamera(), nullptr);
  EXPECT_FLOAT_EQ(loose->GetTransform()->LocalPosition().x, 5000);
}

}  // namespace
}  // namespace window_test

namespace window_test {
namespace {

// Listens on the same object as the watcher, keeping the details of each start and a count of the
// ends.
class StartRecorder : public rt::Component {
 public:
  std::vector<QmAnimChangeInfo> starts;
  int ends = 0;
  StartRecorder() {
    // The cast throws if the message carries any other type, so sender and listener must agree on
    // QmAnimChangeInfo.
    RegisterMessage("OnAnimationStart", [this](const std::any& a) { starts.push_back(std::any_cast<QmAnimChangeInfo>(a)); });
    RegisterMessage("OnAnimationEnd", [this](const std::any&) { ++ends; });
  }
};

TEST_F(WindowTest, TheAnimatorWatcherReportsEachNewStateAndARestartOfTheSameOne) {
  auto controller = rt::AnimatorController::FromJson("Watch", R"({"layers": [{"name": "UI", "default": "Hide",
      "states": [{"name": "Hide"}, {"name": "Show", "length": 0.5, "loop": true}]}]})");
  ASSERT_TRUE(controller);
  rt::GameObject* go = rt::GameObject::Create("Watched");
  auto* animator = go->AddComponent<rt::Animator>();
  animator->SetRuntimeAnimatorController(controller);
  go->AddComponent<QmAnimControl>();
  auto* rec = go->AddComponent<StartRecorder>();
  // These frames let the watcher report the default state, which becomes the first recorded start.
  h.Step(3);
  animator->CrossFade("UI.Show", 0);
  // Forty frames are about 0.67 s, so the 0.5 s state wraps round once; that must not add a start.
  h.Step(40);  // loops of a looping state are no restart
  // Playing the state that is already running is a restart, and it makes the third report.
  animator->Play("UI.Show");
  h.Step(2);
  const int hide = rt::Animator::StringToHash("UI.Hide"), show = rt::Animator::StringToHash("UI.Show");
  ASSERT_EQ(rec->starts.size(), 3u);
  EXPECT_EQ(rec->starts[0].startHash, hide);
  // In each report endHash is the state being left and startHash the one entered, so the restart
  // below carries the same hash in both.
  EXPECT_EQ(rec->starts[1].endHash, hide);
  EXPECT_EQ(rec->starts[1].startHash, show);
  EXPECT_EQ(rec->starts[2].endHash, show);
  EXPECT_EQ(rec->starts[2].startHash, show);
  EXPECT_EQ(rec->ends, 3) << "each start follows an end";
}

}  // namespace
}  // namespace window_test

namespace window_test {
namespace {

TEST_F(WindowTest, AWindowUnderAnInactiveParentCannotWaitForItsActionsAndPassesThemAtOnce) {
  RecordingWindow* w = MakeSampleWindow();
  // The window hangs below this object, so it is inactive in the hierarchy even after its own
  // object is switched on.
  cameraObject->SetActive(false);
  QmUIWindow::ShowWindow(w);
  EXPECT_EQ(w->CurUIState(), UIState::Show) << "no routine can run there, so none is waited for";
  EXPECT_THAT(log, ElementsAre("state:ShowAction", "OnShowBefore", "OnShowAfter", "state:Show", "OnShowActionFinish"));
  QmUIWindow::CloseWindow(w);
  EXPECT_EQ(w->CurUIState(), UIState::Hide);
  EXPECT_FALSE(w->GetGameObject()->ActiveSelf());
}

TEST_F(WindowTest, AShowHookThatClosesTheWindowEndsTheShowThere) {
  RecordingWindow* w = MakeSampleWindow();
  // The close runs nested inside the show, between OnShowBefore and OnShowAfter.
  w->eventShowAfter.emplace_back([w] { QmUIWindow::ForceCloseWindow(w); });
  QmUIWindow::ShowWindow(w);
  // Sixty frames are 1 s, twice the show action, so an action still running would have reached
  // Show by now.
  h.Step(60);
  EXPECT_EQ(w->CurUIState(), UIState::Hide);
  EXPECT_FALSE(w->GetGameObject()->ActiveSelf());
  // The hide entries sit in the middle because of the nesting. The outer call still runs
  // OnShowAfter, on a window already hidden, and then stops: neither state:Show nor
  // OnShowActionFinish follows.
  EXPECT_THAT(log, ElementsAre("state:ShowAction", "OnShowBefore", "state:Hide", "OnHideBefore", "OnHideAfter",
                               "OnShowAfter"));
}

}  // namespace
}  // namespace window_test

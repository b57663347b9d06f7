/*
 * Exercises the small components that sit on UI objects: back-key buttons, links, a countdown,
 * touches, result targets, animation event targets, grey scale, table texts, sizes and integer
 * comparers. The tests build bare objects, set the component's public fields and then call it
 * directly, send it a message or step the harness. Waiting times are counted in frames, 60 to a
 * second. Several handlers register themselves in static state while they are enabled, so the
 * order of activating an object and filling its fields matters, and the fixture clears the shared
 * registries after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_harness.h"
#include "foundation/util/qm_open_url_gate.h"
#include "runtime/engine/application.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/controls/ui_progress_bar.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/handlers/qm_ui_widget_handlers.h"

namespace handlers_test {
namespace {

// Holds the engine harness and clears the static registries, the allowed hosts and the list of
// opened links, which would otherwise carry over from test to test.
class HandlersTest : public ::testing::Test {
 protected:
  ~HandlersTest() override {
    QmUIBackButtonHandler::Reset();
    QmUISpineEventHandler::Reset();
    QmOpenUrlGate::Reset();
    rt::Application::ClearOpenedURLs();
  }
  rt::ui::UIPanel* Panel(const char* name, int depth) {
    rt::GameObject* go = rt::GameObject::Create(name);
    auto* p = go->AddComponent<rt::ui::UIPanel>();
    p->SetDepth(depth);
    return p;
  }
  // A back-key button under `panel` that counts its clicks.
  QmUIBackButtonHandler* BackButton(rt::GameObject* parent, int* clicks, bool withButton = true) {
    // The handler is added last, when the parent and the button are already in place. A null
    // parent leaves it without a panel, and withButton set to false leaves it without a button.
    rt::GameObject* go = rt::GameObject::Create("Back");
    if (parent) go->SetParent(parent, false);
    if (withButton)
      go->AddComponent<rt::ui::UIButton>()->onClick.emplace_back(rt::ui::EventDelegate([clicks] { ++*clicks; }));
    // The click lambda keeps the counter's address, so the caller's integer has to outlive the
    // button.
    return go->AddComponent<QmUIBackButtonHandler>();
  }

  testing_support::EngineHarness h;
};

TEST_F(HandlersTest, TheBackKeyClicksTheButtonOnTheTopMostPanelThenTheNextOne) {
  int low = 0, high = 0, loose = 0, plain = 0;
  // Depth 20 must win over depth 10 although the lower one is made first, and the handler at depth
  // 99 must be passed over because it has nothing to click.
  BackButton(Panel("low", 10)->GetGameObject(), &low);
  QmUIBackButtonHandler* top = BackButton(Panel("high", 20)->GetGameObject(), &high);
  BackButton(nullptr, &loose);                                    // no panel above it
  BackButton(Panel("top", 99)->GetGameObject(), &plain, false);  // no button
  EXPECT_TRUE(QmUIBackButtonHandler::ExecuteBackButtonHandler());
  EXPECT_EQ(high, 1);
  EXPECT_EQ(low, 0);

  // Deactivating the object takes its handler out of the choice, so the same key now reaches the
  // panel at depth 10.
  top->GetGameObject()->SetActive(false);
  EXPECT_TRUE(QmUIBackButtonHandler::ExecuteBackButtonHandler());
  EXPECT_EQ(low, 1);
  EXPECT_EQ(high, 1);
  EXPECT_EQ(loose + plain, 0) << "a handler without a panel or a button never gets the key";
  // Four handlers were made and one is disabled. The two that can never get the key still count,
  // so being registered does not mean being eligible.
  EXPECT_EQ(QmUIBackButtonHandler::RegisteredCount(), 3) << "disabled handlers leave the registry";
}

TEST_F(HandlersTest, OnlyHttpsOnAllowedHostsAndTheStorePageLeaveTheGame) {
  // The host is given in mixed case and met below in lower and upper case, so the comparison has
  // to ignore case.
  QmOpenUrlGate::SetAllowedHosts({"Guide.Example.com"});
  struct Case {
    const char* url;
    bool opens;
  };
  // A subdomain of an allowed host opens, but a host that merely ends in the same letters does
  // not, so the match must start at a dot. The store link opens only in its plain form with a
  // single id parameter.
  const Case cases[] = {
      {"https://guide.example.com/help?id=3", true},
      {"https://news.guide.example.com/", true},
      {"HTTPS://GUIDE.EXAMPLE.COM", true},
      {"market://details?id=com.example.game", true},
      {"http://guide.example.com/", false},
      {"https://guide.example.com.evil.net/", false},
      {"https://evilguide.example.com/", false},
      {"https://user@guide.example.com/", false},
      {"https://guide.example.com /x", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"intent://guide.example.com#Intent;end", false},
      {"market://details?id=com.example.game&referrer=x", false},
      {"market://search?q=x", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    // Cleared for each case, so the count afterwards belongs to this link alone.
    rt::Application::ClearOpenedURLs();
    auto* button = rt::GameObject::Create("Link")->AddComponent<QmUIOpenURL>();
    button->m_url = c.url;
    EXPECT_EQ(button->OnOpenURL(), c.opens);
    EXPECT_EQ(rt::Application::OpenedURLs().size(), c.opens ? 1u : 0u) << "nothing refused reaches the system";
  }
  // A link that opened above is refused once the hosts are gone, so the empty list means nothing
  // and not everything.
  QmOpenUrlGate::Reset();
  EXPECT_FALSE(QmOpenUrlGate::Open("https://guide.example.com/")) << "no hosts configured: nothing opens";
}

TEST_F(HandlersTest, ACountdownShowsWholeSecondsLeftAndEndsWithAFullBar) {
  rt::GameObject* go = rt::GameObject::Create("Timer");
  auto* bar = go->AddComponent<rt::ui::UIProgressBar>();
  rt::GameObject* text = rt::GameObject::Create("Text");
  text->SetParent(go, false);
  auto* label = text->AddComponent<rt::ui::UILabel>();
  auto* timer = go->AddComponent<QmUIProgressTimer>();
  timer->MaxTime = 5;
  timer->progressBar = bar;
  timer->progressText = label;
  EXPECT_TRUE(timer->StartTimer());
  // The label is read right after the start, before a frame is stepped, and already shows 4 rather
  // than 5 for a time of 5 seconds.
  std::vector<std::string> shown{label->text()};
  // Runs 360 frames, or 6 seconds, one second more than the timer needs, so the end state is
  // reached and held.
  for (int i = 0; i < 6 * 60; ++i) {
    h.Step();
    // Only changes are kept, so each number appears once however many frames it stays on the
    // label.
    if (label->text() != shown.back()) shown.push_back(label->text());
    // By now 151 frames have passed, about 2.52 seconds, and 2.52 / 5 is about 0.503, well inside
    // the tolerance.
    if (i == 150) {
      EXPECT_NEAR(bar->value(), 0.5f, 0.02f);
    }
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"4", "3", "2", "1", "0"}));
  EXPECT_FALSE(timer->isStart);
  EXPECT_FLOAT_EQ(bar->value(), 1);
}

TEST_F(HandlersTest, ATapCallsTheTapAndAHeldPressTheLongPressEveryFrame) {
  auto* touch = rt::GameObject::Create("Icon")->AddComponent<QmUITouchEventHandler>();
  int taps = 0, longs = 0;
  touch->GetGameObject()->SendMessage("OnPress", true);
  // This press lasts 1.5 seconds, longer than the long-press time used below, so the silence comes
  // from the missing set-up and not from a short press.
  h.Step(90);
  touch->GetGameObject()->SendMessage("OnPress", false);
  EXPECT_EQ(taps + longs, 0) << "nothing before InitTouchEvent";

  // The third argument turns the repeat on, and the last two are the limits in seconds: a release
  // before 0.5 is a tap, and holding past 1.0 is a long press.
  touch->InitTouchEvent([&] { ++taps; }, [&] { ++longs; }, true, false, 0.5f, 1.0f);
  touch->GetGameObject()->SendMessage("OnPress", true);
  h.Step(24);  // 0.4 s
  touch->GetGameObject()->SendMessage("OnPress", false);
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(longs, 0);

  touch->GetGameObject()->SendMessage("OnPress", true);
  h.Step(72);  // 1.2 s: long presses from past 1 s on, one a frame
  touch->GetGameObject()->SendMessage("OnPress", false);
  EXPECT_EQ(taps, 1) << "no tap after a long press";
  // From 1.0 to 1.2 seconds there are about 12 frames; the range leaves room for rounding at
  // either end.
  EXPECT_GE(longs, 10);
  EXPECT_LE(longs, 13);

  longs = 0;
  // Setting up again replaces the earlier callbacks, and the tap callback may be null.
  touch->InitTouchEvent(nullptr, [&] { ++longs; }, false, false, 0.5f, 1.0f);
  touch->GetGameObject()->SendMessage("OnPress", true);
  // Two seconds would give about 60 calls with the repeat on.
  h.Step(120);
  touch->GetGameObject()->SendMessage("OnPress", false);
  EXPECT_EQ(longs, 1) << "once without the repeat";
}

// The field's result-object manager as the selection sees it.
class Targets : public IQmUIResultObjectTargets {
 public:
  // Keeps the last handler chosen for each kind; the pointers are not owned.
  std::map<eQmUIResultTargetKind, QmUIResultTargetHandler*> chosen;
  // Handlers drop out only through this call, so a kind that loses its last place disappears just
  // when the selection clears before choosing again.
  void ClearTargets() override { chosen.clear(); }
  void SetTarget(eQmUIResultTargetKind k, QmUIResultTargetHandler* p, rt::Vector3) override { chosen[k] = p; }
};

TEST_F(HandlersTest, ResultObjectsGoToTheTopMostPlaceOfTheirKindFrontCountingOneHigher) {
  auto installed = std::make_shared<Targets>();
  Targets& targets = *installed;
  UIResultObjectTargetsSeam().Install(installed);
  // The object is inactive while the kinds and the front flag are set, so the handler first
  // becomes enabled with its final values.
  auto place = [&](int kinds, bool front) {
    rt::GameObject* go = rt::GameObject::Create("Place");
    go->SetParent(Panel("hud", 5)->GetGameObject(), false);
    go->SetActive(false);
    auto* p = go->AddComponent<QmUIResultTargetHandler>();
    // The kinds are bits in one number: 2 stands for Gold and 4 for Cash, so 2 | 4 serves both.
    p->TargetKind = kinds;
    p->IsFront = front;
    go->SetActive(true);
    return p;
  };
  QmUIResultTargetHandler* both = place(2 | 4, true);
  QmUIResultTargetHandler* gold = place(2, false);
  EXPECT_EQ(QmUIResultTargetHandler::HandlerCount(), 2);
  // Both places lie on panels of depth 5, so only the front flag decides between them.
  EXPECT_EQ(targets.chosen[eQmUIResultTargetKind::Gold], both) << "score 6 against 4";
  EXPECT_EQ(targets.chosen[eQmUIResultTargetKind::Cash], both);
  // Uses count because indexing the map would insert the missing kind.
  EXPECT_EQ(targets.chosen.count(eQmUIResultTargetKind::Exp), 0u);
  both->GetGameObject()->SetActive(false);
  // Disabling the winner makes the selection run again: Gold falls to the remaining place, while
  // Cash has none left and must be absent.
  EXPECT_EQ(targets.chosen[eQmUIResultTargetKind::Gold], gold);
  EXPECT_EQ(targets.chosen.count(eQmUIResultTargetKind::Cash), 0u);
}

TEST_F(HandlersTest, AnimationEventTargetsAreFoundByNameWhileEnabled) {
  rt::GameObject* a = rt::GameObject::Create("sui_title");
  auto* first = a->AddComponent<QmUISpineEventHandler>();
  rt::GameObject* b = rt::GameObject::Create("sui_title");
  b->AddComponent<QmUISpineEventHandler>();
  EXPECT_EQ(QmUISpineEventHandler::GetHandler("sui_title"), first) << "a second name does not replace the first";
  EXPECT_EQ(QmUISpineEventHandler::GetHandlerAll().size(), 1u);
  a->SetActive(false);
  // The second object is still enabled under the same name but was never registered, and it does
  // not move up when the first one leaves.
  EXPECT_EQ(QmUISpineEventHandler::GetHandler("sui_title"), nullptr);
}

TEST_F(HandlersTest, GreyScaleWaitsItsDelayAndToggleFollowsTheHandlersOwnSprite) {
  auto normal = rt::ui::UIAtlas::Create("n");
  auto gray = rt::ui::UIAtlas::Create("g");
  // The grey atlas draws from the normal one, and the normal one names it as its grey partner; the
  // handler switches sprites between the two.
  gray->SetReplacement(normal.get());
  normal->SetGrayAtlas(gray.get());
  rt::GameObject* go = rt::GameObject::Create("Icon");
  auto* own = go->AddComponent<rt::ui::UISprite>();
  own->SetAtlas(normal.get());
  rt::GameObject* child = rt::GameObject::Create("Child");
  child->SetParent(go, false);
  auto* inner = child->AddComponent<rt::ui::UISprite>();
  inner->SetAtlas(normal.get());
  auto* grey = go->AddComponent<QmUIGrayscaleHandler>();
  grey->WaitSeconds = 0.5f;
  grey->All_GrayScale_Toggle();
  // After 20 frames a third of a second has passed, short of the half-second wait; 15 more bring
  // it to 35 frames, past the 30 needed.
  h.Step(20);
  EXPECT_EQ(own->atlas(), normal.get()) << "waiting";
  h.Step(15);
  EXPECT_EQ(own->atlas(), gray.get());
  EXPECT_EQ(inner->atlas(), gray.get());
  grey->WaitSeconds = 0;
  // The handler's own sprite is grey at this point, so the toggle turns it back to normal.
  grey->Self_GrayScale_Toggle();
  EXPECT_EQ(own->atlas(), normal.get()) << "at once without a wait";
  EXPECT_EQ(inner->atlas(), gray.get()) << "the self form leaves the children";
}

TEST_F(HandlersTest, TableTextLabelsWithoutAnIdAreEmptyAndSizesFollowTheirTarget) {
  rt::GameObject* go = rt::GameObject::Create("Caption");
  auto* label = go->AddComponent<rt::ui::UILabel>();
  label->SetText("placeholder");
  // No id is set, so the component replaces the placeholder text with an empty one once a frame
  // has run.
  go->AddComponent<QmUIString>();
  h.Step();
  EXPECT_EQ(label->text(), "");

  rt::GameObject* target = rt::GameObject::Create("Target");
  auto* targetWidget = target->AddComponent<rt::ui::UIWidget>();
  targetWidget->SetDimensions(120, 48);
  rt::GameObject* follower = rt::GameObject::Create("Follower");
  // Kept inactive until the target is assigned, so the size handler is enabled with its target
  // already known.
  follower->SetActive(false);
  auto* mine = follower->AddComponent<rt::ui::UIWidget>();
  follower->AddComponent<QmUIRectSizeHandler>()->TargetRect = targetWidget;
  follower->SetActive(true);
  h.Step();
  EXPECT_EQ(mine->width(), 120);
  EXPECT_EQ(mine->height(), 48);
  // The second size is set with no call to the follower, so only the handler's frame work can pass
  // it on.
  targetWidget->SetDimensions(200, 60);
  h.Step();
  EXPECT_EQ(mine->width(), 200) << "every frame by default";
}

TEST_F(HandlersTest, IntegerComparersOrderBothWays) {
  EXPECT_EQ(Int_Comparer::Instance().Compare(1, 2), -1);
  EXPECT_EQ(Int_Comparer::Instance().Compare(2, 2), 0);
  EXPECT_EQ(Int_Reverse_Comparer::Instance().Compare(1, 2), 1);
  // The reversed order puts the larger number first, also across the sign: 3 comes before -3.
  EXPECT_EQ(Int_Reverse_Comparer::Instance().Compare(3, -3), -1);
}

}  // namespace
}  // namespace handlers_test

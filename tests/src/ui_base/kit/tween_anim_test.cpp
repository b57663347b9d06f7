#include <gtest/gtest.h>

#include "engine_harness.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/time.h"
#include "runtime/engine/transform.h"
#include "runtime/engine/update_sleep.h"
#include "ui_base/shared/qm_ui_tween_anim.h"

namespace kit_test {
namespace {

using Player = QmUITweenAnimPlayer;
using SelfState = Player::eTweenSelfState;

// A description moving x from `from` to `to` over `seconds`.
QmUITweenAnimDataPtr MoveX(float from, float to, float seconds) {
  auto d = std::make_shared<QmUITweenAnimData>();
  d->UseData = true;
  d->calculateType = eCalculateType::Pos;
  d->mFrom.Pos = {from, 0, 0};
  d->mTo.Pos = {to, 0, 0};
  d->Duration = seconds;
  return d;
}

class TweenTest : public ::testing::Test {
 protected:
  TweenTest() { go = rt::GameObject::Create("animated"); }
  ~TweenTest() override { QmUITweenAnimManager::Reset(); }
  float X() const { return go->GetTransform()->LocalPosition().x; }
  // A library with sets made by the test.
  QmUITweenAnimManager* Library() {
    QmUITweenAnimManager::SetMaker([this] {
      rt::GameObject* lib = rt::GameObject::Create("QmUITweenAnimManager");
      lib->SetActive(false);
      auto* m = lib->AddComponent<QmUITweenAnimManager>();
      for (auto& s : selfSets) m->UITweenCustomDatas.push_back(s);
      for (auto& s : widgetSets) m->UITweenWidgetDatas.push_back(s);
      lib->SetActive(true);
      return m;
    });
    return QmUITweenAnimManager::Get();
  }

  testing_support::EngineHarness h;
  rt::GameObject* go = nullptr;
  std::vector<std::shared_ptr<QmUITweenSelfData>> selfSets;
  std::vector<std::shared_ptr<QmUITweenWidgetData>> widgetSets;
};

TEST_F(TweenTest, TransformTweenRunsOnRealTimeAndSharesComponentsByChannelSet) {
  auto d = MoveX(0, 100, 0.5f);
  int finished = 0;
  QmUITweenTransform* c = QmUITweenTransform::Begin(go, d, false, true, [&] { ++finished; });
  EXPECT_EQ(X(), 0);
  rt::Time::SetTimeScale(0);  // a paused game does not stop UI tweens
  h.Step(15);
  EXPECT_NEAR(X(), 50, 2);
  h.Step(30);
  rt::Time::SetTimeScale(1);
  EXPECT_EQ(X(), 100);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(c->Enabled());

  // Instant and zero-length runs show the end pose and call nothing.
  QmUITweenTransform::Begin(go, MoveX(10, 20, 0), false, true, [&] { ++finished; });
  EXPECT_EQ(X(), 20);
  EXPECT_EQ(finished, 1);
  // A run with no channels leaves the object alone.
  auto none = std::make_shared<QmUITweenAnimData>();
  QmUITweenTransform* n = QmUITweenTransform::Begin(go, none, false);
  EXPECT_EQ(X(), 20);
  EXPECT_FALSE(n->Enabled());

  // Same channel set: the same component takes over; a colour run goes on another one.
  QmUITweenTransform* a = QmUITweenTransform::Begin(go, MoveX(0, 10, 1), false);
  QmUITweenTransform* b = QmUITweenTransform::Begin(go, MoveX(50, 60, 1), false);
  EXPECT_EQ(a, b);
  auto colour = std::make_shared<QmUITweenAnimData>();
  colour->calculateType = eCalculateType::Color;
  EXPECT_NE(QmUITweenTransform::Begin(go, colour, false), b);
  // The begin pose is kept for the description that ran last only.
  EXPECT_TRUE(QmUITweenTransform::ApplyBeginValue(go, d));
}

TEST_F(TweenTest, BezierPositionsFollowTheCubicPath) {
  QmUITweenTransformData d(eCalculateType::Pos);
  d.useBezierControl = true;
  d.mFrom.Pos = {0, 0, 0};
  d.mBezierControl0.Pos = {0, 100, 0};
  d.mBezierControl1.Pos = {100, 100, 0};
  d.mTo.Pos = {100, 0, 0};
  EXPECT_NEAR(d.GetPos(0.5f).x, 50, 1e-3f);
  EXPECT_NEAR(d.GetPos(0.5f).y, 75, 1e-3f);
  // Rotation, scale and colour run piecewise; below 0 they sit on control pose 0.
  d.mBezierControl0.Scale = {2, 2, 2};
  EXPECT_NEAR(d.GetScale(-0.2f).x, 2, 1e-6f);
}

TEST_F(TweenTest, LibraryLookupsFindTheFirstSetOfANameAndPlayersFallBackToIt) {
  auto first = std::make_shared<QmUITweenSelfData>();
  first->TweenName = "Flicker";
  first->enableData = MoveX(0, 30, 0.2f);
  auto second = std::make_shared<QmUITweenSelfData>();
  second->TweenName = "Flicker";
  selfSets = {first, second};
  QmUITweenAnimManager* lib = Library();
  ASSERT_NE(lib, nullptr);
  EXPECT_EQ(lib->GetSelfData("Flicker"), first);
  EXPECT_EQ(lib->GetSelfData("Missing"), nullptr);
  EXPECT_NE(lib->GetSelfData("Missing", true), nullptr);
  EXPECT_TRUE(lib->IsDirty);

  auto* p = go->AddComponent<Player>();
  EXPECT_FALSE(p->IsHaveSelfTween());
  EXPECT_FALSE(p->IsHaveWidgetTween());  // "None" and no own descriptions
  p->selfTypeName = "Flicker";
  p->self_EnableData = MoveX(0, 99, 1);
  p->self_EnableData->UseData = false;  // not used: the set's description stands
  EXPECT_EQ(p->GetAnimData_SelfEnable(), first->enableData);
  p->self_DisableData = MoveX(0, 0, 0.3f);
  p->selfDisableDelaySeconds = 0.2f;
  EXPECT_NEAR(p->GetTweenSelfDuration(SelfState::Disable), 0.5f, 1e-6f);
}

// A set is found by an enum member through the member's name; a value no member has finds
// nothing, even with forceMake. The proxies share the set's descriptions.
TEST_F(TweenTest, SetsAreFoundByTheirEnumMembersNameAndProxiesShareTheDescriptions) {
  auto flicker = std::make_shared<QmUITweenSelfData>();
  flicker->TweenName = "Flicker";
  auto hud = std::make_shared<QmUITweenWidgetData>();
  hud->TweenName = "HUD_Top";
  selfSets = {flicker};
  widgetSets = {hud};
  QmUITweenAnimManager* lib = Library();
  ASSERT_NE(lib, nullptr);
  EXPECT_EQ(lib->GetSelfData(eQmUITweenSelf::Flicker), flicker);
  EXPECT_EQ(lib->GetSelfData(eQmUITweenSelf::TooltipDown), nullptr);
  EXPECT_EQ(lib->GetWidgetData(eQmUITweenWidget::HUD_Top), hud);
  EXPECT_EQ(lib->GetButtonData(static_cast<eQmUITweenButton>(42), true), nullptr);
  EXPECT_FALSE(lib->IsDirty);
  auto made = lib->GetButtonData(eQmUITweenButton::Round_L_offset, true);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->TweenName, "Round_L_offset");
  EXPECT_EQ(lib->GetButtonData("Round_L_offset"), made);

  QmUITweenWidgetDataProxy widgetProxy(*hud);
  EXPECT_EQ(widgetProxy.showData, hud->showData);
  EXPECT_EQ(widgetProxy.showActionData, hud->showActionData);
  EXPECT_EQ(widgetProxy.hideData, hud->hideData);
  EXPECT_EQ(widgetProxy.hideActionData, hud->hideActionData);
  QmUITweenSelfProxy selfProxy(*flicker);
  EXPECT_EQ(selfProxy.enableData, flicker->enableData);
  EXPECT_EQ(selfProxy.disableData, flicker->disableData);
}

TEST_F(TweenTest, SelfTweensRunEnableThenLoopAndIgnoreARepeatedShow) {
  auto* p = go->AddComponent<Player>();
  p->self_EnableData = MoveX(0, 100, 0.5f);
  p->self_LoopData = MoveX(100, 110, 1);
  p->self_LoopData->style = rt::ui::UITweener::Style::PingPong;
  p->GatherAnimData();
  p->SelfEnable();
  EXPECT_EQ(p->GetTweenSelfState(), SelfState::Enable);
  h.Step(10);
  const float mid = X();
  p->SelfEnable();  // already enabling: ignored
  h.Step();
  EXPECT_GT(X(), mid);
  h.Step(30);
  EXPECT_EQ(p->GetTweenSelfState(), SelfState::Loop);
  h.Step(30);
  EXPECT_GT(X(), 100);
  EXPECT_LE(X(), 110);

  // A window play resets the state: the next show starts again.
  p->widget_ShowData = MoveX(0, 5, 0);
  p->Play_Window_Show(false);
  EXPECT_EQ(p->GetTweenSelfState(), SelfState::None);
  p->SelfEnable();
  EXPECT_EQ(p->GetTweenSelfState(), SelfState::Enable);

  // Zero length: the end pose and the loop in the same call.
  p->self_EnableData = MoveX(0, 42, 0);
  p->GatherAnimData();
  p->SetActiveWithTween(true, true, false);
  EXPECT_EQ(p->GetTweenSelfState(), SelfState::Loop);
}

TEST_F(TweenTest, ADisableDuringAnEnableDelayCancelsThePendingEnable) {
  auto* p = go->AddComponent<Player>();
  p->self_EnableData = MoveX(0, 100, 0.2f);
  p->self_DisableData = MoveX(100, 0, 0.2f);
  p->selfEnableDelaySeconds = 0.5f;
  p->GatherAnimData();
  go->SetActive(false);
  p->SelfEnable();
  EXPECT_TRUE(go->ActiveSelf());  // active at once, the tween after the delay
  EXPECT_TRUE(p->HasPendingInvoke());
  h.Step(6);
  p->SelfDisable();  // no disable delay: now
  EXPECT_FALSE(p->HasPendingInvoke());
  h.Step(60);
  EXPECT_FALSE(go->ActiveSelf());  // stays hidden: the old enable does not bring it back
  EXPECT_EQ(p->GetTweenSelfState(), SelfState::None);
}

// With nothing waiting the player's Update sleeps; every delayed enable or disable wakes it
// and still ends after its delay, also one scheduled while the object was off.
TEST_F(TweenTest, AnIdlePlayerSleepsAndEveryDelayedSelfTweenWakesIt) {
  auto* p = go->AddComponent<Player>();
  p->self_EnableData = MoveX(0, 100, 0.5f);
  p->self_DisableData = MoveX(100, 0, 0.5f);
  p->GatherAnimData();
  h.Step(2);
  EXPECT_TRUE(rt::UpdateAsleep(*p));
  struct Case {
    const char* what;
    bool enable;
    bool objectOff;
  };
  for (Case c : {Case{"a delayed disable", false, false}, Case{"a delayed enable", true, false},
                 Case{"a delayed enable of a hidden object", true, true}}) {
    SCOPED_TRACE(c.what);
    p->CancelSelfTween();
    if (c.objectOff) go->SetActive(false);
    p->selfEnableDelaySeconds = p->selfDisableDelaySeconds = 0.3f;
    c.enable ? p->SelfEnable() : p->SelfDisable();
    EXPECT_FALSE(rt::UpdateAsleep(*p));
    h.Step(6);  // 0.1 s of the delay
    EXPECT_TRUE(p->HasPendingInvoke());
    EXPECT_EQ(p->GetTweenSelfState(), SelfState::None);
    h.Step(18);  // past the delay: the tween runs
    EXPECT_FALSE(p->HasPendingInvoke());
    EXPECT_EQ(p->GetTweenSelfState(), c.enable ? SelfState::Enable : SelfState::Disable);
    h.Step(40);
    EXPECT_TRUE(rt::UpdateAsleep(*p));
    EXPECT_NEAR(X(), c.enable ? 100 : 0, 0.01f);
    go->SetActive(true);
  }
}

TEST_F(TweenTest, HidesWithoutADescriptionAndSimulatedRuns) {
  auto* p = go->AddComponent<Player>();
  p->selfDisableWithInActive = false;
  p->SelfDisable();
  EXPECT_TRUE(go->ActiveSelf());
  EXPECT_EQ(p->GetTweenSelfState(), SelfState::None);
  p->selfDisableWithInActive = true;
  p->SelfDisable();
  EXPECT_FALSE(go->ActiveSelf());

  go->SetActive(true);
  p->self_DisableData = MoveX(0, -40, 0.3f);
  p->GatherAnimData();
  p->SetActiveWithTween(false, true, true);  // the disable's end pose, nothing else
  EXPECT_EQ(X(), -40);
  EXPECT_TRUE(go->ActiveSelf());
  EXPECT_EQ(p->GetTweenSelfState(), SelfState::None);
}

// A self hide that waits for its delay, or one whose tween runs, is called off: the object keeps
// its activity, also when a window tween on the same channel set later ends on that component.
TEST_F(TweenTest, CancellingASelfTweenLeavesTheObjectShownThroughLaterRuns) {
  auto* p = go->AddComponent<Player>();
  p->self_DisableData = MoveX(0, 50, 0.2f);
  p->widget_ShowActionData = MoveX(50, 0, 0.2f);
  p->GatherAnimData();
  p->selfDisableDelaySeconds = 0.5f;
  p->SelfDisable();
  EXPECT_TRUE(p->HasPendingInvoke());
  p->CancelSelfTween();
  h.Step(60);
  EXPECT_TRUE(go->ActiveSelf()) << "the waiting hide was dropped";

  p->selfDisableDelaySeconds = 0;
  p->SelfDisable();
  h.Step(3);
  EXPECT_EQ(p->GetTweenSelfState(), SelfState::Disable);
  p->CancelSelfTween();
  p->Play_Window_ShowAction(false);  // the same channel set: the same component
  h.Step(30);
  EXPECT_TRUE(go->ActiveSelf()) << "the show action's end does not finish the dropped hide";
  EXPECT_NEAR(X(), 0, 0.01f);

  // Without the cancel a take-over keeps the hide's handler on the component: the hide ends it.
  p->SelfDisable();
  h.Step(3);
  p->Play_Window_ShowAction(false);
  h.Step(30);
  EXPECT_FALSE(go->ActiveSelf());
}

}  // namespace
}  // namespace kit_test

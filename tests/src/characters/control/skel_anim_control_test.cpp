// The animation controller over the sample character's front and back skeletons, with the
// animation lists of each case in a small table image, on a virtual clock.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/bench_sample_bodies.h"
#include "characters/control/qm_skel_anim_control.h"
#include "skeletal/skeleton/animation_state.h"
#include "skeletal/skeleton/skeleton_data_asset.h"
#include "skeletal/skeleton/skeleton_renderer.h"
#include "engine_harness.h"
#include "field/grid/constants.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/items/animation_tables.h"
#include "network/qm_net_random.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/renderer.h"
#include "src/gamedata_support.h"

namespace skel_anim_control_test {
namespace {

using namespace QmSpine;
using Quenmar::GameData::DBC_AnimChangeList;
using Quenmar::GameData::DBC_AnimationLists;
using ePlayType = QmSkelAnimControl::ePlayType;

// Drives a QmSkelAnimControl through state requests, pauses, turns and skeleton events, and
// compares the state it ends in with the notices it sends. Rows puts a case's animation rows into
// a table image, and Body then builds an object whose Owner holds the controller, with a front and
// usually a back skeleton beneath it. Requests go to the controller, the harness clock moves its
// routines on, and results come back through OnSkelAnimEvent, the signals and the skeletons. Rows
// comes before Body in these tests, and the tables are static, so SetUp and TearDown both clear
// them.
struct Notice {
  eSkelAnimEvent kind;
  std::string prev, next;
  bool operator==(const Notice&) const = default;
};

// The body: it owns the controller, hosts its routines and forwards its lifecycle.
class Owner : public rt::Component, public ISkelAnimOwner {
 public:
  QmSkelAnimControl control;
  std::vector<Notice> notices;
  // Returned by IsAllowWaitState: with true, a request made while the object is inactive is parked
  // until it is enabled again; with false it is dropped.
  bool allowWait = true;
  // Body sets this after InitAnimControl. It keeps an OnEnable that runs while the component is
  // being added from reaching a controller that has no owner or skeletons yet.
  bool initialised = false;

  QmSkelAnimControl* GetSkelAnimControl() override { return &control; }
  rt::GameObject* MyObject() override { return GetGameObject(); }
  rt::Component* RoutineHost() override { return this; }
  rt::Vector3 GetLossyScale() override { return GetTransform()->LossyScale(); }
  rt::Vector3 GetLocalScale() override { return GetTransform()->LocalScale(); }
  void SetLocalScale(rt::Vector3 scale, bool) override { GetTransform()->SetLocalScale(scale); }
  bool IsAllowWaitState() override { return allowWait; }
  void OnSkelAnimEvent(eSkelAnimEvent kind, const std::string& prev, const std::string& next) override {
    // Kept in order of arrival, so comparing the whole list also proves that no extra notice was
    // sent.
    notices.push_back({kind, prev, next});
  }

 protected:
  void OnEnable() override {
    if (initialised) control.OnOwnerEnable();
  }
  void OnDisable() override { control.OnOwnerDisable(); }
};

class Effects final : public IQmSkelBoundEffects {
 public:
  std::vector<std::string> added;
  int normalDespawns = 0;
  void AddEffect(const std::string& prefab, const std::string&, int, const std::string&, eSkelEffectKind) override {
    added.push_back(prefab);
  }
  void RemoveEffectInfo(const std::string&, const std::string&) override {}
  void AddBuffEffectInfo(const std::string&, const std::string&, bool, bool, eSkelEffectKind) override {}
  void ApplySkinEffectInfos(const std::vector<QmSpine::QmSkinEffectInfo>&) override {}
  void DespawnAllEffect(int mask) override {
    // Counts a call only when the mask is exactly the Normal kind; a mask that combines Normal
    // with other kinds is not counted.
    if (mask == static_cast<int>(eSkelEffectKind::Normal)) ++normalDespawns;
  }
  void ShowAllEffect(bool) override {}
  void DestroyEffectDatas() override {}
  void UpdateEffectTransform() override {}
  void UpdateEffectMirror() override {}
  void SetSpriteDepth(const std::string&, int, int) override {}
};

class SkelAnimControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gamedata_test::ResetFramework();
    DBC_AnimationLists::Clear();
    DBC_AnimChangeList::Clear();
    // A fixed seed makes the random idle picks and waits the same on each run.
    Quenmar::Network::QmNetRandom::Seed(5);
    ASSERT_TRUE(sample.Load()) << sample.error;
  }
  void TearDown() override {
    DBC_AnimationLists::Clear();
    DBC_AnimChangeList::Clear();
    gamedata_test::ResetFramework();
  }

  // Rows: (AnimName, AnimLoopType, DefaultNextAnim, RndMinTime, RndMaxTime, RndAnimLists,
  // ExistFrontAnim, ExistBackAnim) after the standard rows.
  void Rows(const std::string& values, const std::string& changes = "") {
    // Both tables are created even when no follow-up rows are given, so a lookup in AnimChangeList
    // finds an empty table and not a missing one.
    std::string script = Quenmar::GameData::DBC_CreateTableSql(DBC_AnimationLists::TableInfo()) +
                         Quenmar::GameData::DBC_CreateTableSql(DBC_AnimChangeList::TableInfo());
    script +=
        "INSERT INTO AnimationLists (AnimName, AnimLoopType, DefaultNextAnim, RndMinTime, RndMaxTime,"
        " RndAnimLists, ExistFrontAnim, ExistBackAnim) VALUES " +
        values + ";";
    if (!changes.empty())
      script += "INSERT INTO AnimChangeList (ACId, BeforeAnimName, CurrentAnimName, NextAnimName) VALUES " + changes + ";";
    // A fatal assertion in a helper returns from the helper alone: the test is marked failed but
    // carries on after Rows.
    ASSERT_TRUE(Quenmar::GameData::QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, gamedata_test::MakeImage(script)));
  }
  static std::string StandardRows() {
    // The text has no comma at its end, so it can stand alone as the VALUES list or be extended by
    // appending a comma and more rows.
    return "('stand01', 1, '', 0, 0, NULL, 1, 1), ('walk01', 1, '', 0, 0, NULL, 1, 1),"
           " ('idle01', 0, '', 0, 0, NULL, 1, 1),"
           " ('sitchairstart01', 0, 'sitchairstand01', 0, 0, NULL, 1, 1),"
           " ('sitchairstand01', 1, '', 0, 0, NULL, 1, 1)";
  }

  // The index picks the asset: 0 is the front skeleton and 1 the back. The new object hangs below
  // the body, so turning the body by its scale turns both skeletons.
  SkeletonAnimation* AddSkeleton(rt::GameObject* parent, const char* name, int which) {
    rt::GameObject* go = rt::GameObject::Create(name);
    go->GetTransform()->SetParent(parent->GetTransform(), false);
    go->AddComponent<rt::MeshFilter>();
    go->AddComponent<rt::MeshRenderer>();
    auto* skeleton = go->AddComponent<SkeletonAnimation>();
    skeleton->skeletonDataAsset = sample.assets[static_cast<size_t>(which)];
    return skeleton;
  }
  // A body with a front and (optionally) a back skeleton, standing.
  Owner* Body(bool withBack = true) {
    rt::GameObject* go = rt::GameObject::Create("body");
    // A scale of 2 instead of 1 lets the facing test see that a turn flips the sign of x and keeps
    // its size.
    go->GetTransform()->SetLocalScale({2, 2, 1});
    owner = go->AddComponent<Owner>();
    front = AddSkeleton(go, "front", 0);
    back = withBack ? AddSkeleton(go, "back", 1) : nullptr;
    // Both skeletons must exist by now, since the controller reads their animation lists here; a
    // null back is accepted and means a body that cannot turn away.
    owner->control.InitAnimControl(owner, front, back);
    owner->initialised = true;
    return owner;
  }
  QmSkelAnimControl& Control() { return owner->control; }
  // Needs an entry on track 0, so call it only after a state has been set; there is no null check.
  float Track0Time(SkeletonAnimation* s) { return s->state()->GetCurrent(0)->time; }

  testing_support::EngineHarness h;
  bench_support::SampleSkeletons sample;  // front, back
  // These three point at the latest Body; a second call replaces them without destroying the
  // earlier object.
  Owner* owner = nullptr;
  SkeletonAnimation* front = nullptr;
  SkeletonAnimation* back = nullptr;
};

TEST_F(SkelAnimControlTest, InitialisingReadsBothSkeletonsAnimationsAndFacesFront) {
  Rows(StandardRows());
  Body();
  // \"Max\" is the name reported before a first state is set, and asking for it, as the next test
  // does, changes nothing.
  EXPECT_EQ(Control().CurrentAniStateName(), "Max");
  EXPECT_EQ(Control().HaveAniResult("walk01"), eHaveAniResult::Both);
  EXPECT_EQ(Control().HaveAniResult("nothere01"), eHaveAniResult::None);
  EXPECT_FLOAT_EQ(Control().GetDuration("idle01"), 2.0f);
  // An unknown animation gives a duration of zero and no error.
  EXPECT_FLOAT_EQ(Control().GetDuration("nothere01"), 0.0f);
  EXPECT_TRUE(front->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(back->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Control().CurrentSkeleton(), front);
  EXPECT_TRUE(Control().IsAniStateComplete("stand01"));  // no entry yet
}

TEST_F(SkelAnimControlTest, RequestsThatChangeNothingAndTheStandFallback) {
  Rows(StandardRows());
  Body();
  std::vector<std::pair<std::string, std::string>> changes;
  auto connection = Control().OnAniStateChanged.Connect(
      [&](const std::string& from, const std::string& to) { changes.emplace_back(from, to); });
  Control().SetAniState("Max");
  EXPECT_EQ(Control().CurrentAniStateName(), "Max");
  Control().SetAniState("stand01");
  EXPECT_EQ(front->AnimationName(), "stand01");
  EXPECT_EQ(back->AnimationName(), "stand01");
  h.Step(30);
  const float played = Track0Time(front);
  // 30 frames are half a second. The bound guards the checks below: had the time stayed at 0, a
  // restart could not be told from a request that did nothing.
  ASSERT_GT(played, 0.4f);
  Control().SetAniState("stand01");  // same state, no force: nothing
  EXPECT_FLOAT_EQ(Track0Time(front), played);
  Control().SetAniState("nothere01");  // falls back after the same-state test: a restart
  EXPECT_FLOAT_EQ(Track0Time(front), 0.0f);
  h.Step(30);
  Control().SetAniState("stand01", ePlayType::AutoSetting, true, true);  // forced
  EXPECT_FLOAT_EQ(Track0Time(front), 0.0f);
  EXPECT_FALSE(Control().IsAniStateComplete("stand01"));
  Control().SetAniState(Quenmar::GameData::Ref_AnimationLists::walk01, ePlayType::AutoSetting, true, false,
                        Quenmar::GameData::Ref_AnimationLists::Max, true);
  // Only real changes of state are reported. The fallback restart and the forced restart both went
  // from stand01 to stand01 and left no entry.
  EXPECT_EQ(changes, (std::vector<std::pair<std::string, std::string>>{{"Max", "stand01"}, {"stand01", "walk01"}}));
}

TEST_F(SkelAnimControlTest, OneShotStatesChainToTheirNextState) {
  struct Case {
    const char* what;
    std::string changes;
    const char* previous;
    std::string expected;
  };
  // A follow-up row matches on the pair of previous and current state. With (walk01,
  // sitchairstart01) leading to stand01, coming from walk01 ends in stand01, while coming from
  // stand01 misses the row and takes the default, sitchairstand01.
  const Case cases[] = {
      {"the row's default next state", "", "stand01", "sitchairstand01"},
      {"a follow-up of (previous, state)", "(1, 'walk01', 'sitchairstart01', 'stand01')", "walk01", "stand01"},
      {"a follow-up of another previous state", "(1, 'walk01', 'sitchairstart01', 'stand01')", "stand01",
       "sitchairstand01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without these clears the tables read for the previous case would still be in memory and the
    // new rows would not be seen.
    DBC_AnimationLists::Clear();
    DBC_AnimChangeList::Clear();
    Quenmar::GameData::QmNetGameData::Clear();
    Rows(StandardRows(), c.changes);
    Body();
    Control().SetAniState(c.previous);
    Control().SetAniState("sitchairstart01");
    EXPECT_TRUE(Control().WaitCompleteRoutine().IsRunning());
    h.Step(20);  // a third of a second: not complete
    EXPECT_EQ(Control().CurrentAniStateName(), "sitchairstart01");
    // 40 frames in all, about 0.67 s, are past the 0.5 s of sitchairstart01.
    h.Step(20);
    EXPECT_EQ(Control().CurrentAniStateName(), c.expected);
    EXPECT_EQ(owner->notices, (std::vector<Notice>{{eSkelAnimEvent::CompleteNext, "sitchairstart01", c.expected}}));
    // Ends this case's body, so its routines do not keep running on the clock shared with the next
    // case.
    rt::Object::DestroyImmediate(owner->GetGameObject());
  }
}

TEST_F(SkelAnimControlTest, AnEmptyNextStateEndsTheChainInBothRoutines) {
  Rows(StandardRows());
  Body();
  Control().SetAniState("walk01");
  Control().SetAniState("idle01");  // one-shot with an empty default next state
  // 150 frames are 2.5 s, past the two seconds of idle01. With no next state the controller stays
  // on the finished animation.
  h.Step(150);
  EXPECT_EQ(Control().CurrentAniStateName(), "idle01");
  EXPECT_TRUE(Control().IsAniStateComplete("idle01"));
  Control().SetAniState("walk01");
  // The second way to play a one-shot: the caller gets a handle to wait on. It must also finish
  // when there is no next state, or a caller waiting on it would hang.
  rt::RoutineHandle once = Control().SetAniStateWaitComplete("idle01");
  h.Step(150);
  EXPECT_TRUE(once.IsDone());
  EXPECT_EQ(Control().CurrentAniStateName(), "idle01");
  EXPECT_TRUE(owner->notices.empty());
}

TEST_F(SkelAnimControlTest, ARandomIdleRoundYieldsWhenNothingIsHeldAndPlaysHeldIdles) {
  // The random list separates its names with a bar. Names the skeletons lack are skipped, so
  // walk01 can only pick idle01 and stand01 has nothing to pick; zero minimum and maximum times
  // mean no pause before a pick.
  Rows("('stand01', 1, '', 0, 0, 'nothere01|nothere02', 1, 1), ('walk01', 1, '', 0, 0, 'nothere01|idle01', 1, 1),"
       " ('idle01', 0, '', 0, 0, NULL, 1, 1)");
  Body();
  Control().SetAniState("stand01");  // no pause and no held idle: must not spin inside one frame
  ASSERT_TRUE(Control().RandomAnimationRoutine().IsRunning());
  h.Step(10);
  EXPECT_TRUE(Control().RandomAnimationRoutine().IsRunning());
  EXPECT_EQ(Control().CurrentAniStateName(), "stand01");
  EXPECT_TRUE(owner->notices.empty());

  Control().SetAniState("walk01");  // the held idle plays after one frame, then walking resumes
  EXPECT_EQ(Control().CurrentAniStateName(), "walk01");
  h.Step(1);
  EXPECT_EQ(Control().CurrentAniStateName(), "idle01");
  // walk01 still matches although idle01 is on screen, because idle01 is playing as a random idle
  // of walk01. stand01 does not, since it did not start this round.
  EXPECT_TRUE(Control().IsMatchingOrRandomAnimation(Quenmar::GameData::Ref_AnimationLists::walk01));
  EXPECT_TRUE(Control().IsMatchingOrRandomAnimation("idle01"));
  EXPECT_FALSE(Control().IsMatchingOrRandomAnimation("stand01"));
  int back = 0;  // idle01 is two seconds long
  // Finds the frame on which walking resumes; 0 stands for not yet, and the bound of 130 ends the
  // loop if it never does. Two seconds are 120 frames, and the range 119 to 123 leaves room for
  // the frames the routines take to notice the end.
  for (int frame = 1; frame <= 130 && back == 0; ++frame) {
    h.Step(1);
    if (Control().CurrentAniStateName() == "walk01") back = frame;
  }
  EXPECT_GE(back, 119);
  EXPECT_LE(back, 123);
  ASSERT_EQ(owner->notices.size(), 2u);
  EXPECT_EQ(owner->notices[0], (Notice{eSkelAnimEvent::WithRandom, "walk01", "idle01"}));
  // The return to walk01 comes from the idle round, not from the table: the row of idle01 has an
  // empty next state.
  EXPECT_EQ(owner->notices[1], (Notice{eSkelAnimEvent::CompleteNext, "idle01", "walk01"}));
  h.Step(1);  // a fresh round for walking, one frame later
  EXPECT_EQ(Control().CurrentAniStateName(), "idle01");
  EXPECT_TRUE(Control().RandomAnimationRoutine().IsRunning());  // a fresh one for walking
}

// A new login reads the tables again while an idle round waits: the round must follow the new
// rows, not the ones freed under it.
TEST_F(SkelAnimControlTest, ARandomIdleRoundReadsTheTablesReadDuringItsWait) {
  struct Case {
    const char* what;
    const char* walkRowAfter;  // empty: the state has no row any more
    bool idlePlays;
  };
  const Case cases[] = {
      {"the row now names no held idle", "('walk01', 1, '', 1, 1, 'nothere01', 1, 1),", false},
      {"the row is gone", "", false},
      {"the row names the held idle again", "('walk01', 1, '', 1, 1, 'idle01', 1, 1),", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DBC_AnimationLists::Clear();
    // Equal minimum and maximum times of 1 fix the wait at one second, so the steps below land on
    // known sides of it.
    Rows("('stand01', 1, '', 0, 0, NULL, 1, 1), ('walk01', 1, '', 1, 1, 'idle01', 1, 1),"
         " ('idle01', 0, '', 0, 0, NULL, 1, 1)");
    Body();
    Control().SetAniState("walk01");
    ASSERT_TRUE(Control().RandomAnimationRoutine().IsRunning());
    h.Step(20);  // a third of the one-second wait
    DBC_AnimationLists::Clear();
    // The replaced row brings its own comma, so an empty text leaves a valid list of the other two
    // rows.
    Rows(std::string("('stand01', 1, '', 0, 0, NULL, 1, 1), ") + c.walkRowAfter + " ('idle01', 0, '', 0, 0, NULL, 1, 1)");
    // 65 frames in all, about 1.08 s. The pick is made after the wait, from the rows read in the
    // middle of it.
    h.Step(45);  // past the wait
    EXPECT_EQ(Control().CurrentAniStateName(), c.idlePlays ? "idle01" : "walk01");
    EXPECT_EQ(owner->notices.empty(), !c.idlePlays);
    rt::Object::DestroyImmediate(owner->GetGameObject());
  }
}

TEST_F(SkelAnimControlTest, ImmediateNextAndPauseStopTheChains) {
  Rows(StandardRows() + ", ('stand02', 1, '', 0, 0, 'idle01', 1, 1)");
  Body();
  // Skips the one-shot and goes straight to its next state. That state loops and has no random
  // list, so neither routine has work left.
  Control().SetAniState("sitchairstart01", ePlayType::ImmediateNext);
  EXPECT_EQ(Control().CurrentAniStateName(), "sitchairstand01");
  EXPECT_FALSE(Control().WaitCompleteRoutine().IsRunning());
  EXPECT_FALSE(Control().RandomAnimationRoutine().IsRunning());

  Control().SetAniState("sitchairstart01");
  ASSERT_TRUE(Control().WaitCompleteRoutine().IsRunning());
  Control().SetPause(true);
  EXPECT_FALSE(Control().WaitCompleteRoutine().IsRunning());
  const float paused = Track0Time(front);
  // A second is twice the length of sitchairstart01. If the pause had stopped only the skeleton
  // and not the waiting routine, the chain could have moved on to sitchairstand01.
  h.Step(60);
  EXPECT_FLOAT_EQ(Track0Time(front), paused);
  EXPECT_EQ(Control().CurrentAniStateName(), "sitchairstart01");
  // A new state lifts the pause without a call to SetPause(false): 6 frames move walk01 on by 0.1
  // s.
  Control().SetAniState("walk01");
  h.Step(6);
  EXPECT_NEAR(Track0Time(front), 0.1f, 0.01f);
}

TEST_F(SkelAnimControlTest, FacingFollowsTheRowsAndTheDirection) {
  // walk01 back only, idle01 front only.
  Rows("('stand01', 1, '', 0, 0, NULL, 1, 1), ('walk01', 1, '', 0, 0, NULL, 0, 1), ('idle01', 1, '', 0, 0, NULL, 1, 0)");
  Body();
  Control().SetAniState("walk01");  // back only: turns around
  EXPECT_FALSE(Control().IsDirFront());
  EXPECT_FALSE(front->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(back->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Control().CurrentSkeleton(), back);
  Control().SetAniState("idle01");  // front only: turns to the viewer
  EXPECT_TRUE(Control().IsDirFront());
  EXPECT_EQ(Control().CurrentSkeleton(), front);

  struct Case {
    rt::Vector3 d;
    bool left, front;
  };
  const Case steps[] = {{{0.5f, 0.1f, 0}, false, true},    // right; too little y to turn
                        {{0.1f, 0.5f, 0}, false, false},   // away; x too small to turn
                        {{-0.3f, -0.3f, 0}, true, true}};  // left and front
  // The steps build on each other, as a component too small to decide keeps the earlier facing.
  // The first turns right and stays front; the second turns away and stays right because x is only
  // 0.1; the third turns both.
  for (const Case& c : steps) {
    Control().SetDir(c.d);
    EXPECT_EQ(Control().IsDirLeft(), c.left);
    EXPECT_EQ(Control().IsDirFront(), c.front);
    // Left has a positive x scale and right a negative one, both of size 2 from Body; y must not
    // change.
    EXPECT_FLOAT_EQ(owner->GetTransform()->LocalScale().x, c.left ? 2.0f : -2.0f);
    EXPECT_FLOAT_EQ(owner->GetTransform()->LocalScale().y, 2.0f);
  }
}

TEST_F(SkelAnimControlTest, WithoutABackSkeletonTheCharacterAlwaysFacesFront) {
  Rows("('stand01', 1, '', 0, 0, NULL, 1, 1), ('walk01', 1, '', 0, 0, NULL, 0, 1)");
  Body(false);
  // This row allows the back only, which would turn a body with two skeletons; here the front
  // stays, and so it does for an upward direction.
  Control().SetAniState("walk01");
  EXPECT_TRUE(Control().IsDirFront());
  Control().SetDir({0, 1, 0});
  EXPECT_TRUE(Control().IsDirFront());
  EXPECT_EQ(Control().CurrentSkeleton(), front);
}

TEST_F(SkelAnimControlTest, RequestsWhileInactiveAreParkedOrDropped) {
  Rows(StandardRows());
  Body();
  owner->GetGameObject()->SetActive(false);
  Control().SetAniState("walk01");
  Control().SetPause(true);
  EXPECT_TRUE(Control().IsWaitSetAniState());
  EXPECT_EQ(Control().CurrentAniStateName(), "Max");
  // Enabling runs the owner's OnEnable, which lets the controller replay the parked requests in
  // the order they were made. The other way round, walk01 would lift the pause.
  owner->GetGameObject()->SetActive(true);
  EXPECT_FALSE(Control().IsWaitSetAniState());
  EXPECT_EQ(Control().CurrentAniStateName(), "walk01");
  const float paused = Track0Time(front);
  h.Step(10);
  EXPECT_FLOAT_EQ(Track0Time(front), paused);  // the parked pause came after the state

  owner->allowWait = false;
  owner->GetGameObject()->SetActive(false);
  Control().SetAniState("idle01");
  owner->GetGameObject()->SetActive(true);
  EXPECT_EQ(Control().CurrentAniStateName(), "walk01");
}

TEST_F(SkelAnimControlTest, SkeletonEventsReachListenersEffectsAndCompletion) {
  Rows(StandardRows());
  Body();
  auto effects = std::make_shared<Effects>();
  Control().Effects = effects;
  std::vector<std::string> heard;
  // Two listeners for one event type: both are called, in the order they were added.
  Control().AddEventAction(Event::eEventType::sfx_, [&](Event& e) { heard.push_back("a:" + e.PrefabName); });
  Control().AddEventAction(Event::eEventType::sfx_, [&](Event& e) { heard.push_back("b:" + e.PrefabName); });
  int completions = 0;
  auto connection = Control().OnAniComplete.Connect([&] { ++completions; });
  Control().SetAniState("walk01");
  heard.clear();  // the zero-time step reports the key at 0 on both skeletons
  h.Step(30);     // past 0.4 s: the second step, on the shown (front) skeleton
  EXPECT_EQ(heard, (std::vector<std::string>{"a:sfx_step", "b:sfx_step"}));
  h.Step(30);  // past 0.8 s: one loop done
  // 60 frames are one second, past the first loop end at 0.8 s and short of the second at 1.6 s,
  // so the count is exactly 1.
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(Control().IsAniStateComplete("walk01"));

  Control().ClearEventAction(Event::eEventType::sfx_);
  heard.clear();
  Control().SetAniState("sitchairstart01", ePlayType::Normal);
  h.Step(32);
  EXPECT_TRUE(heard.empty());
  // The effect is added although the sfx_ listeners are gone: effect events go to Effects and do
  // not depend on listeners.
  EXPECT_EQ(effects->added, (std::vector<std::string>{"eff_sit"}));
  EXPECT_GT(effects->normalDespawns, 0);
}

TEST_F(SkelAnimControlTest, TheFieldBodyDrivesTheControllerThroughItsInterface) {
  Rows(StandardRows());
  Body();
  // Calls through the base interface, which leads to the same routines as SetAniState: playing a
  // one-shot starts the wait for its end, and StopAnimationRoutine cancels it.
  IQmSkelAnimControl& asBody = Control();
  asBody.PlayAnimation("sitchairstart01", true);
  EXPECT_TRUE(Control().WaitCompleteRoutine().IsRunning());
  asBody.StopAnimationRoutine();
  EXPECT_FALSE(Control().WaitCompleteRoutine().IsRunning());
  asBody.SetDirection({1, 0, 0});
  EXPECT_FALSE(Control().IsDirLeft());
}

}  // namespace
}  // namespace skel_anim_control_test

namespace skel_anim_control_test {
namespace {

class SeatTutorial final : public IQmCharSeatTutorial {
 public:
  bool complete = false;
  // Counts the calls, which the flag cannot do: a second call would leave complete unchanged but
  // raise this to 2.
  int marks = 0;
  bool CharSeatComplete() override { return complete; }
  void SetCharSeatComplete() override {
    complete = true;
    ++marks;
  }
};

TEST_F(SkelAnimControlTest, TheStartTutorialNotesTheFirstSitDownOnly) {
  Rows(StandardRows());
  Body();
  auto tutorial = std::make_shared<SeatTutorial>();
  CharSeatTutorialSeam().Install(std::shared_ptr<IQmCharSeatTutorial>(tutorial));
  Control().SetAniState("sitchairstart01");  // outside the start tutorial: nothing
  EXPECT_FALSE(Control().hasSeat);
  Constants::IsStartTutorial = true;
  Control().SetAniState("walk01");
  EXPECT_FALSE(Control().hasSeat);
  Control().SetAniState("sitchairstart01");
  // Forced, so the state really starts again; the count below stays at 1 because the sit-down has
  // already been noted.
  Control().SetAniState("sitchairstart01", ePlayType::AutoSetting, true, true);
  EXPECT_TRUE(Control().hasSeat);
  EXPECT_EQ(tutorial->marks, 1);
}

}  // namespace
}  // namespace skel_anim_control_test

// The prologue player on a story made in the test: touch blocks on game time, steps that move
// on at whichever comes first, hold-to-fast-forward, and skip-all with both answers.

#include <gtest/gtest.h>

#include <memory>

#include "build_paths.h"
#include "skeletal/skeleton/animation_state.h"
#include "skeletal/skeleton/attachment_loader.h"
#include "skeletal/skeleton/skeleton.h"
#include "skeletal/skeleton/skeleton_data.h"
#include "skeletal/skeleton/skeleton_data_asset.h"
#include "skeletal/skeleton/skeleton_json.h"
#include "skeletal/skeleton/skeleton_renderer.h"
#include "engine_harness.h"
#include "runtime/engine/assets/asset_bundle.h"
#include "runtime/sprites/collection_asset.h"
#include "gamedata/items/animation_tables.h"
#include "runtime/engine/render/renderer.h"
#include "src/gamedata_support.h"
#include "runtime/engine/scene_manager.h"
#include "flow/managers/qm_global_user_mgr.h"
#include "flow/prologue/qm_prologue_mgr.h"
#include "flow/qm_flow_loading.h"
#include "flow/qm_flow_ports.h"
#include "flow/qm_global_game_status_mgr.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/task/qm_task_group_manager.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "runtime/engine/application.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/time.h"
#include "temp_dir.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "flow/wiring/qm_client_wiring.h"

namespace {

using S = eQmGameStatus;

class ProloguePlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Application::SetRoot(dir_.File("root"));
    QmWireUi();  // the prologue window's answers, as the client wires them
    UiPresenterSeam().Install(std::make_shared<QmHeadlessUiPresenter>());  // the test answers the boxes
    status_ = QmGlobalGameStatusMgr::Get();
  }
  void TearDown() override {
    rt::InputDevice::Reset();
    QmPrologueMgr::ResetForTests();
    QmGlobalGameStatusMgr::ResetForTests();
    QmGlobalUserMgr::ResetForTests();
    QmFlowPorts::Reset();
    QmFlowLoading::Reset();
    QmTask::Reset();
    QmTaskGroupManager::Reset();
    QmUiServices::Reset();
    QmUIMode::Reset();
    rt::Time::SetTimeScale(1);
    rt::Application::Reset();
    Quenmar::GameData::DBC_AnimationLists::Clear();
    gamedata_test::ResetFramework();
  }
  struct StepSpec {
    float seconds;
    int32_t next;
    int32_t block = QmPrologueStep::None;
    float blockTime = 0;
    bool loading = false;
  };
  // A story of these steps (animation "a<i>" of the given length each).
  QmPrologueMgr* Story(const std::vector<StepSpec>& specs, int createAccountStep) {
    rt::GameObject* go = rt::GameObject::Create("PrologueManager");
    rt::Object::DontDestroyOnLoad(go);
    auto* mgr = go->AddComponent<QmPrologueMgr>();
    mgr->m_PrologueWindowPrefab.clear();
    mgr->m_CreateAccountStepNumber = createAccountStep;
    for (size_t i = 0; i < specs.size(); ++i) {
      rt::GameObject* animObject = rt::GameObject::Create("Step" + std::to_string(i));
      animObject->GetTransform()->SetParent(go->GetTransform(), false);
      animObject->SetActive(false);
      const std::string name = "a" + std::to_string(i);
      anim_rows_ += (i ? ", ('" : "('") + name + "', 0, 'Max', 0, 0, NULL, 1, 0)";
      auto* anim = animObject->AddComponent<QmPrologueAnim>();
      anim->SkelAnimList.emplace_back(SceneSkeleton(animObject, name, specs[i].seconds));
      QmPrologueStep step;
      step.m_PrologueAnim = rt::Ref<QmPrologueAnim>(anim);
      step.m_AnimName = name;
      step.m_NextType = specs[i].next;
      step.m_TouchBlockType = specs[i].block;
      step.m_CustomTouchBlockTime = specs[i].blockTime;
      step.m_isLoading = specs[i].loading;
      mgr->m_StepList.push_back(step);
    }
    // The animation table names each step's animation (played once, nothing after it).
    std::string script = Quenmar::GameData::DBC_CreateTableSql(Quenmar::GameData::DBC_AnimationLists::TableInfo()) +
                         "INSERT INTO AnimationLists (AnimName, AnimLoopType, DefaultNextAnim, RndMinTime, RndMaxTime,"
                         " RndAnimLists, ExistFrontAnim, ExistBackAnim) VALUES " + anim_rows_ + ";";
    EXPECT_TRUE(Quenmar::GameData::QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, gamedata_test::MakeImage(script)));
    Quenmar::GameData::QmGameDataMgr::m_IsDBCLoadStarted = true;
    EXPECT_EQ(QmPrologueMgr::Get(), mgr);
    return mgr;
  }
  // The story's skeletons have no attachments.
  struct NoAttachmentLoader final : QmSpine::AttachmentLoader {
    std::shared_ptr<QmSpine::RegionAttachment> NewRegionAttachment(QmSpine::Skin&, const std::string&, const std::string&) override { return nullptr; }
    std::shared_ptr<QmSpine::MeshAttachment> NewMeshAttachment(QmSpine::Skin&, const std::string&, const std::string&) override { return nullptr; }
    std::shared_ptr<QmSpine::SkinnedMeshAttachment> NewSkinnedMeshAttachment(QmSpine::Skin&, const std::string&, const std::string&) override { return nullptr; }
    std::shared_ptr<QmSpine::BoundingBoxAttachment> NewBoundingBoxAttachment(QmSpine::Skin&, const std::string&) override { return nullptr; }
  };
  static NoAttachmentLoader& NoAttachments() {
    static NoAttachmentLoader loader;
    return loader;
  }
  // The sample character's collection (a skeleton asset needs one to link against).
  static std::shared_ptr<rt::sprites::SpriteCollectionData> SampleCollection() {
    static std::shared_ptr<rt::sprites::SpriteCollectionData> collection = [] {
      std::string error;
      auto bundle = rt::AssetBundle::LoadFromFile(std::string(QM_GAMEDATA_DIR) + "/char_sample", &error);
      EXPECT_TRUE(bundle) << error;
      return bundle ? rt::sprites::LoadSpriteCollection(*bundle, "CharacterSprites", &error) : nullptr;
    }();
    return collection;
  }
  // A skeleton below the step with one animation `name` of that length (a bone moving).
  static QmSpine::SkeletonAnimation* SceneSkeleton(rt::GameObject* parent, const std::string& name, float seconds) {
    const std::string text = R"({"skeleton": {"hash": "story"}, "bones": [{"name": "root"}, {"name": "mark", "parent": "root"}],
      "slots": [{"name": "char_pos", "bone": "mark"}], "animations": {")" + name +
                             R"(": {"bones": {"mark": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": )" +
                             std::to_string(seconds) + R"(, "x": 10, "y": 0}]}}}}})";
    QmSpine::SkeletonJson reader(&NoAttachments());
    auto asset = std::make_shared<QmSpine::SkeletonDataAsset>(name);
    asset->spriteCollection = SampleCollection();
    asset->skeletonData = reader.ReadSkeletonDataText(text, QmSpine::SkeletonData::eDataKind::Normal, "story", "Story");
    rt::GameObject* go = rt::GameObject::Create("Scene");
    go->GetTransform()->SetParent(parent->GetTransform(), false);
    go->AddComponent<rt::MeshFilter>();
    go->AddComponent<rt::MeshRenderer>();
    auto* skeleton = go->AddComponent<QmSpine::SkeletonAnimation>();
    skeleton->skeletonDataAsset = asset;
    skeleton->Reset();
    return skeleton;
  }
  void Play() { status_->SetCurrentStatus(S::Prologue); }  // shows the story from its first step
  void Tap() {
    rt::InputDevice::MouseDown(0);
    h_.Step(1, 0.01);
    rt::InputDevice::MouseUp(0);
    h_.Step(1, 0.01);
  }
  std::string anim_rows_;
  testing_support::TempDir dir_;
  testing_support::EngineHarness h_;
  QmGlobalGameStatusMgr* status_ = nullptr;
};

constexpr int32_t kAnimEnd = QmPrologueStep::AnimationEnd;
constexpr int32_t kTouch = QmPrologueStep::Touch;

// A step's animation object: one animation control per skeleton, the depths numbered around its
// renderers, the animation played on the skeletons with its completion told once, and slot
// places read from the posed skeleton.
TEST_F(ProloguePlayerTest, AStepsSkeletonsPlayThroughTheirControlsAndTellTheirEndOnce) {
  QmPrologueMgr* mgr = Story({{0.5f, kAnimEnd}}, 99);
  QmPrologueAnim* anim = mgr->m_StepList[0].m_PrologueAnim.Get();
  ASSERT_NE(anim, nullptr);
  rt::GameObject* step = anim->GetGameObject();
  anim->SkelAnimList.emplace_back(SceneSkeleton(step, "a0", 0.5f));  // a second skeleton
  step->SetActive(true);  // wakes: controls made, depths numbered from 1000
  ASSERT_EQ(anim->Controls().size(), 2u);
  EXPECT_EQ(anim->GetSkelAnimControl(), anim->Controls()[0].get());
  EXPECT_EQ(anim->BackDepth(), 1000);
  EXPECT_EQ(anim->SkelAnimList[0]->GetComponent<rt::MeshRenderer>()->SortingOrder(), 1001);
  EXPECT_EQ(anim->SkelAnimList[1]->GetComponent<rt::MeshRenderer>()->SortingOrder(), 1002);
  EXPECT_EQ(anim->FrontDepth(), 1003);
  int depth = 10;
  anim->SetSpriteDepth("UI", depth);
  EXPECT_EQ(anim->FrontDepth(), 13);
  EXPECT_EQ(depth, 14);

  // The slot's place is its bone's at the animation's start, whatever was playing before.
  EXPECT_EQ(anim->GetSlotPosition("char_pos", "a0").x, step->GetTransform()->Position().x);
  EXPECT_EQ(anim->GetSlotPosition("no_such_slot", "a0"), rt::Vector3{});
  EXPECT_EQ(anim->GetSlotPosition("", "a0"), rt::Vector3{});

  int ends = 0;
  anim->SetEventAniComplete([&] { ++ends; });
  anim->SetAniState("a0");
  for (const auto& control : anim->Controls()) EXPECT_EQ(control->CurrentAniStateName(), "a0");
  EXPECT_EQ(anim->SkelAnimList[1]->AnimationName(), "a0");
  EXPECT_FALSE(anim->SkelAnimList[0]->loop) << "a story animation plays once";
  h_.Step(20, 1.0 / 60);
  EXPECT_EQ(ends, 0);
  QmSpine::Bone* mark = anim->SkelAnimList[0]->skeleton()->FindBone("mark");
  ASSERT_NE(mark, nullptr);
  EXPECT_GT(mark->worldX, 0.0f) << "the skeleton is posed by the animation";
  h_.Step(20, 1.0 / 60);  // past 0.5 s
  EXPECT_EQ(ends, 1) << "the first control's end, told once";
  h_.Step(60, 1.0 / 60);
  EXPECT_EQ(ends, 1);
  // Played again without the handler: nothing is told.
  anim->RemoveEventAniComplete();
  anim->SetAniState("a0");
  h_.Step(60, 1.0 / 60);
  EXPECT_EQ(ends, 1);
}

TEST_F(ProloguePlayerTest, ATouchBlockIsMeasuredInGameTimeAndEitherEventMovesABothFlagsStepOn) {
  QmPrologueMgr* mgr = Story({{10, kTouch, QmPrologueStep::CustomTime, 2}, {1, kTouch | kAnimEnd}, {5, kAnimEnd}}, 99);
  Play();
  ASSERT_EQ(mgr->CurrentStep(), 0);
  rt::Time::SetTimeScale(0.5f);
  h_.Step(60, 1.0 / 20);  // 3 s of real time, 1.5 s of game time
  EXPECT_TRUE(mgr->IsTouchBlocked());
  Tap();
  EXPECT_EQ(mgr->CurrentStep(), 0) << "touches do not count while blocked";
  h_.Step(30, 1.0 / 20);  // 0.75 s more of game time: past the 2 s block
  EXPECT_FALSE(mgr->IsTouchBlocked());
  Tap();
  EXPECT_EQ(mgr->CurrentStep(), 1);
  rt::Time::SetTimeScale(1);
  // Both flags: the animation's end comes first.
  h_.Step(70, 1.0 / 60);
  EXPECT_EQ(mgr->CurrentStep(), 2);
  // After the last step nothing plays and the status stays (the story may already have gone
  // with its home load).
  rt::Ref<QmPrologueMgr> story(mgr);
  h_.Step(60, 0.1);
  EXPECT_TRUE(!story.Get() || !story->HasCurrentStep());
  EXPECT_EQ(status_->CurrentStatus(), S::Prologue);
}

TEST_F(ProloguePlayerTest, AHoldLongerThanAFractionOfASecondFastForwardsUntilReleasedButNotOnTheLoadingStep) {
  QmPrologueMgr* mgr = Story({{1, kAnimEnd}, {30, kAnimEnd}, {30, 0, QmPrologueStep::None, 0, true}}, 99);
  Play();
  rt::InputDevice::MouseDown(0);
  h_.Step(16, 0.01);  // timed from the first frame: 0.15 s held, not yet
  EXPECT_FALSE(mgr->IsSkip());
  EXPECT_FLOAT_EQ(rt::Time::TimeScale(), 1);
  h_.Step(1, 0.01);
  EXPECT_TRUE(mgr->IsSkip());
  EXPECT_FLOAT_EQ(rt::Time::TimeScale(), 2);
  // It carries over into the next step while held.
  h_.Step(60, 0.01);
  ASSERT_EQ(mgr->CurrentStep(), 1);
  EXPECT_FLOAT_EQ(rt::Time::TimeScale(), 2);
  rt::InputDevice::MouseUp(0);
  h_.Step(1, 0.01);
  EXPECT_FALSE(mgr->IsSkip());
  EXPECT_FLOAT_EQ(rt::Time::TimeScale(), 1);
  // The loading step never fast-forwards.
  mgr->PlayPrologueStep(2);
  rt::InputDevice::MouseDown(0);
  h_.Step(40, 0.01);
  EXPECT_FALSE(mgr->IsSkip());
  EXPECT_FLOAT_EQ(rt::Time::TimeScale(), 1);
}

TEST_F(ProloguePlayerTest, SkipAllFreezesTheStoryCancelResumesItAndOkGoesToAccountCreationThenStraightHome) {
  QmPrologueMgr* mgr = Story({{5, kAnimEnd}, {5, kAnimEnd}, {5, kAnimEnd}, {5, 0, QmPrologueStep::None, 0, true}}, 1);
  Play();
  h_.Step(60, 1.0 / 60);
  mgr->SkipPrologue();
  EXPECT_TRUE(mgr->IsPaused());
  h_.Step(1, 1.0 / 60);
  EXPECT_FLOAT_EQ(rt::Time::TimeScale(), 0);
  QmHeadlessUi()->AnswerOpen(QmMsgBoxAnswer::Cancel);
  EXPECT_FALSE(mgr->IsPaused());
  EXPECT_FLOAT_EQ(rt::Time::TimeScale(), 1);
  EXPECT_EQ(mgr->CurrentStep(), 0) << "the story goes on where it froze";
  EXPECT_FALSE(mgr->IsSkipAll);

  mgr->SkipPrologue();
  QmHeadlessUi()->AnswerOpen(QmMsgBoxAnswer::OkYes);
  EXPECT_TRUE(mgr->IsSkipAll);
  EXPECT_FALSE(mgr->HasCurrentStep()) << "handed over to account creation";
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::AccountCreate);
  // The account exists: the story goes straight to its loading step.
  status_->SetCurrentStatus(S::Prologue_AfterCreateAccount);
  h_.Step(3, 1.0 / 60);
  EXPECT_EQ(mgr->CurrentStep(), 3);
  EXPECT_NE(QmUIMode::Current(), eQmUIMode::AccountCreate);
}

// A story without a loading step still ends with the home load, whether skipped to it or run
// past its last step.
class ProloguePlayerNoLoadingStepTest : public ProloguePlayerTest, public ::testing::WithParamInterface<bool> {};

// A story without a loading step still ends with the home load, whether skipped to it or run
// past its last step.
TEST_P(ProloguePlayerNoLoadingStepTest, TheHomeIsLoadedAllTheSame) {
  int homeLoads = 0;
  rt::SceneManager::RegisterScene("MainRoom", [&](rt::Scene) { ++homeLoads; });
  QmPrologueMgr* mgr = Story({{1, kAnimEnd}, {1, kAnimEnd}}, 99);
  rt::Ref<QmPrologueMgr> story(mgr);  // the story removes itself once the home is loaded
  Play();
  if (GetParam()) {
    mgr->PlayLoadingHome();
    EXPECT_TRUE(mgr->IsHomeLoadStarted());
  } else {
    h_.Step(30, 0.1);
    EXPECT_TRUE(!story.Get() || story->IsHomeLoadStarted());
  }
  for (int i = 0; i < 300 && homeLoads == 0; ++i) h_.Step(1, 0.1);
  EXPECT_EQ(homeLoads, 1) << "the home scene was loaded";
  for (int i = 0; i < 30 && QmPrologueMgr::IsInstancing(); ++i) h_.Step(1, 0.1);
  EXPECT_FALSE(QmPrologueMgr::IsInstancing()) << "and the story went with its end step";
}

INSTANTIATE_TEST_SUITE_P(SkippedOrPlayedThrough, ProloguePlayerNoLoadingStepTest, ::testing::Bool());

}  // namespace

// The animator watcher: state changes of a window's animator become named calls to the
// object's components, framed by the registered speeds and routine names, and registered flag
// parameters are held down while their state is current.

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine_harness.h"
#include "runtime/engine/animation/animator.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"
#include "ui_base/framework/qm_anim_control.h"

namespace anim_watcher_test {
namespace {

// Records every call the watcher makes, in order.
class Recorder : public rt::Component {
 public:
  std::vector<std::string> calls;
  Recorder() {
    RegisterMessage("OnAnimationEnd", [this](const std::any& a) {
      const auto& i = std::any_cast<const QmAnimChangeInfo&>(a);
      calls.push_back("end " + Name(i.endHash) + ">" + Name(i.startHash));
    });
    RegisterMessage("OnAnimationStart", [this](const std::any& a) {
      const auto& i = std::any_cast<const QmAnimChangeInfo&>(a);
      calls.push_back("start " + Name(i.endHash) + ">" + Name(i.startHash));
    });
    RegisterMessage("SetAnimSpeed", [this](const std::any& a) { calls.push_back("speed " + std::to_string(std::any_cast<float>(a)).substr(0, 3)); });
    RegisterMessage("OnAniState_StopCoroutine", [this](const std::any& a) { calls.push_back("stop " + std::any_cast<std::string>(a)); });
    RegisterMessage("OnAniState_StartCoroutine", [this](const std::any& a) { calls.push_back("run " + std::any_cast<std::string>(a)); });
  }
  static std::string Name(int hash) {
    for (const char* n : {"UI.Hide", "UI.Show", "UI.ShowAction"})
      if (rt::Animator::StringToHash(n) == hash) return std::string(n).substr(3);
    return hash == 0 ? "0" : "?";
  }
};

class AnimWatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    controller = rt::AnimatorController::FromJson("Watch", R"({"layers": [{"name": "UI", "default": "Hide",
        "states": [{"name": "Hide"}, {"name": "Show", "length": 0.5, "loop": true},
                   {"name": "ShowAction", "length": 0.25}]}]})");
    ASSERT_TRUE(controller);
    root = rt::GameObject::Create("Window");
    // The animator sits below the watcher's object.
    rt::GameObject* body = rt::GameObject::Create("Body");
    body->GetTransform()->SetParent(root->GetTransform(), false);
    animator = body->AddComponent<rt::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    watcher = root->AddComponent<QmAnimControl>();
    rec = root->AddComponent<Recorder>();
  }
  static int Hash(const char* n) { return rt::Animator::StringToHash(n); }

  testing_support::EngineHarness h;
  std::shared_ptr<rt::AnimatorController> controller;
  rt::GameObject* root = nullptr;
  rt::Animator* animator = nullptr;
  QmAnimControl* watcher = nullptr;
  Recorder* rec = nullptr;
};

TEST_F(AnimWatcherTest, ChangesAreFramedBySpeedsAndRoutineNames) {
  watcher->RegisterHash(Hash("UI.Show"), "", "", 2.5f);
  watcher->RegisterHash(Hash("UI.Hide"));
  watcher->RegisterRoutineName(Hash("UI.Hide"), "HideLoop");
  watcher->RegisterRoutineName(Hash("UI.Show"), "");  // nothing for an empty name
  ASSERT_EQ(watcher->anim(), animator);
  h.Step(2);
  animator->CrossFade("UI.Show", 0.5f);
  h.Step(1);  // reported when the cross-fade begins
  EXPECT_EQ(watcher->GetCurrentHashName(0), Hash("UI.Show"));
  EXPECT_EQ(watcher->GetCurrentHashName(3), 0);
  h.Step(60);  // a looping state sends nothing after its start
  animator->Play("UI.Show");
  h.Step(1);
  const std::vector<std::string> expected = {"end 0>Hide",        "start 0>Hide",     "run HideLoop",
                                             "speed 2.5",         "stop HideLoop",    "end Hide>Show",
                                             "start Hide>Show",   "speed 2.5",        "end Show>Show",
                                             "start Show>Show"};
  EXPECT_EQ(rec->calls, expected);
  // The clip length of a registered state was read when it was first seen; others are refused.
  const QmAnimClip* show = watcher->ClipInfos().At(Hash("UI.Show"));
  ASSERT_NE(show, nullptr);
  EXPECT_FLOAT_EQ(show->timeLength, 0.5f);
  std::string error;
  EXPECT_EQ(watcher->ClipInfos().At(Hash("UI.ShowAction"), &error), nullptr);
  EXPECT_EQ(error, "A QmAnimClip with the hashKey='" + std::to_string(Hash("UI.ShowAction")) + "'");
}

TEST_F(AnimWatcherTest, FlagsAreHeldDownWhileTheirStateIsCurrent) {
  watcher->RegisterHash(Hash("UI.ShowAction"), "isShowing", "step");
  h.Step(1);
  watcher->SetBool("isShowing", true);
  watcher->SetInt("step", 3);
  watcher->SetFloat("blend", 0.5f);
  watcher->SetTrigger("go");
  EXPECT_TRUE(animator->GetBool("isShowing"));
  EXPECT_FLOAT_EQ(animator->GetFloat("blend"), 0.5f);
  EXPECT_TRUE(animator->IsTriggerSet("go"));
  h.Step(1);  // not the flagged state: kept
  EXPECT_TRUE(animator->GetBool("isShowing"));
  animator->Play("UI.ShowAction");
  h.Step(1);
  EXPECT_FALSE(animator->GetBool("isShowing"));
  EXPECT_EQ(animator->GetInteger("step"), 0);
  // While the animator's object is inactive nothing reaches it.
  animator->GetGameObject()->SetActive(false);
  watcher->SetBool("isShowing", true);
  EXPECT_FALSE(animator->GetBool("isShowing"));
  animator->GetGameObject()->SetActive(true);
  animator->SetBool("isShowing", true);
  watcher->ClearAllFlag();
  EXPECT_FALSE(animator->GetBool("isShowing"));
}

TEST_F(AnimWatcherTest, ResettingTheRecordsReportsEveryLayerAgain) {
  h.Step(2);
  rec->calls.clear();
  watcher->ResetStateInfo();
  h.Step(1);
  EXPECT_EQ(rec->calls, (std::vector<std::string>{"end 0>Hide", "start 0>Hide"}));
  // Look weight reaches the animator only when asked.
  watcher->lookWeight = 0.75f;
  h.Step(1);
  EXPECT_FLOAT_EQ(animator->LookAtWeight(), 0.75f);
  watcher->useLookWeight = false;
  watcher->lookWeight = 0.25f;
  h.Step(1);
  EXPECT_FLOAT_EQ(animator->LookAtWeight(), 0.75f);
}

}  // namespace
}  // namespace anim_watcher_test

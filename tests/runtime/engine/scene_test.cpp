/*
 * Checks how scenes replace or join each other, using builders that record each build and give the
 * new scene one probed root object. A load is only a request when called: the builder runs in a
 * later stepped frame, so the tests look at the records both before and after stepping. Journal,
 * build list and load list together show the order of teardown, building and notification.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine_harness.h"
#include "probe.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/scene_manager.h"
#include "runtime/engine/time.h"

namespace engine_test {
namespace {

using rt::GameObject;
using rt::LoadSceneMode;
using rt::Ref;
using rt::SceneManager;
using testing::ElementsAre;

// The name must be registered: for an unknown one LoadSceneAsync returns null, and the progress is
// read before the first wait.
rt::Routine LoadAndReport(std::vector<std::string>* t, std::string name) {
  rt::AsyncOperationPtr op = SceneManager::LoadSceneAsync(name);
  t->push_back("requested " + std::to_string(op->Progress()));
  co_await op;
  t->push_back("loaded@" + std::to_string(rt::Time::FrameCount()) + " " +
               SceneManager::GetActiveScene().Name());
}

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"Title", "Field", "Overlay"}) {
      std::string n = name;
      SceneManager::RegisterScene(n, [this, n](rt::Scene scene) {
        built.push_back(n + "#" + std::to_string(scene.Handle()));
        // Create places the object in the scene being built, even when another scene is active, as
        // the additive test checks on OverlayRoot.
        GameObject::Create(n + "Root")->AddComponent<Probe>(&j, n);
      });
    }
    connection = SceneManager::SceneLoaded().Connect([this](rt::Scene s, LoadSceneMode mode) {
      loaded.push_back(s.Name() + (mode == LoadSceneMode::Single ? " single" : " additive"));
    });
  }
  // The records are declared before the engine, so they outlive probes that may still write to
  // them during its destruction; the connection, declared last, is cut first.
  Journal j;
  std::vector<std::string> built, loaded, t;
  testing_support::EngineHarness h;
  rt::ScopedConnection connection;
};

TEST_F(SceneTest, SingleLoadReplacesObjectsExceptThoseKept) {
  ASSERT_TRUE(SceneManager::LoadScene("Title"));
  EXPECT_TRUE(built.empty());  // carried out at the start of the next frame
  GameObject* keeper = GameObject::Create("keeper");
  GameObject* child = GameObject::Create("child");
  child->SetParent(keeper);
  rt::Object::DontDestroyOnLoad(child);  // keeps its whole tree
  Ref<GameObject> loose = GameObject::Create("loose");
  h.Step();
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Title");
  EXPECT_FALSE(loose);  // it was in the scene that the single load replaced
  Ref<GameObject> titleRoot = GameObject::Find("TitleRoot");
  ASSERT_TRUE(titleRoot);
  h.Step(10);
  // The frame that carried out the load counts as 0, so ten further steps of 1/60 s give 10/60.
  EXPECT_FLOAT_EQ(rt::Time::TimeSinceLevelLoad(), 10.0f / 60);
  SceneManager::LoadScene("Field");
  h.Step();
  EXPECT_FALSE(titleRoot);
  EXPECT_TRUE(keeper->IsAlive());
  EXPECT_EQ(child->Parent(), keeper);
  EXPECT_EQ(keeper->GetScene().Name(), "DontDestroyOnLoad");
  EXPECT_EQ(SceneManager::SceneCount(), 1);
  EXPECT_THAT(loaded, ElementsAre("Title single", "Field single"));
  EXPECT_FLOAT_EQ(rt::Time::TimeSinceLevelLoad(), 0.0f);
  EXPECT_EQ(j.front(), "Title:Awake");
  // The last seven entries show the old root torn down before the new one wakes, and the new root
  // running its whole first frame within the frame of the load.
  EXPECT_THAT(std::vector<std::string>(j.end() - 7, j.end()),
              ElementsAre("Title:OnDisable", "Title:OnDestroy", "Field:Awake", "Field:OnEnable",
                          "Field:Start", "Field:Update", "Field:LateUpdate"));
}

TEST_F(SceneTest, AdditiveLoadKeepsTheActiveScene) {
  SceneManager::LoadScene("Field");
  h.Step();
  SceneManager::LoadScene("Overlay", LoadSceneMode::Additive);
  h.Step();
  EXPECT_EQ(SceneManager::SceneCount(), 2);
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Field");
  EXPECT_TRUE(GameObject::Find("FieldRoot"));
  GameObject* overlayRoot = GameObject::Find("OverlayRoot");
  ASSERT_TRUE(overlayRoot);
  EXPECT_EQ(overlayRoot->GetScene().Name(), "Overlay");
  Ref<GameObject> ref = overlayRoot;
  EXPECT_TRUE(SceneManager::UnloadScene(SceneManager::GetSceneByName("Overlay")));
  EXPECT_FALSE(ref);
  EXPECT_EQ(SceneManager::SceneCount(), 1);
  rt::Debug::SetEcho(false);
  EXPECT_FALSE(SceneManager::UnloadScene(SceneManager::GetActiveScene()));  // the last one stays
  EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
  EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
  rt::Debug::SetEcho(true);
}

TEST_F(SceneTest, AsyncLoadReportsProgressAndCanBeAwaited) {
  struct Host : rt::Component {};
  GameObject* runner = GameObject::Create("runner");
  // Without this the single load of "Field" would destroy the runner, and with it the routine
  // waiting for that load.
  rt::Object::DontDestroyOnLoad(runner);
  runner->AddComponent<Host>()->StartRoutine(LoadAndReport(&t, "Field"));
  EXPECT_THAT(t, ElementsAre("requested 0.000000"));
  h.Step();
  EXPECT_TRUE(built.empty());
  h.Step();
  EXPECT_EQ(built.size(), 1u);
  EXPECT_THAT(t, ElementsAre("requested 0.000000", "loaded@2 Field"));
}

TEST_F(SceneTest, AsyncLoadWaitsForActivation) {
  rt::AsyncOperationPtr op = SceneManager::LoadSceneAsync("Title");
  op->SetAllowSceneActivation(false);
  // However many frames pass, progress stops at 0.9 and the builder does not run; once activation
  // is allowed, one step finishes the load.
  h.Step(5);
  EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
  EXPECT_FALSE(op->IsDone());
  EXPECT_TRUE(built.empty());
  op->SetAllowSceneActivation(true);
  h.Step();
  EXPECT_TRUE(op->IsDone());
  EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
  EXPECT_EQ(built.size(), 1u);
}

}  // namespace
}  // namespace engine_test

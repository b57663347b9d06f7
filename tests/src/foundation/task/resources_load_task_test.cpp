/*
 * Runs the resource loading step against small bundles written to a temporary directory and checks
 * what it caches, calls back and releases. Entries are added first, then the step is started as a
 * plain coroutine and the engine is stepped by hand until it ends. The load mode is global state
 * that the fixture resets around each test, so a test that wants bundles has to switch to them
 * itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_harness.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_resources_load_async.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/assets/bundle_format.h"
#include "../../startup_support.h"
#include "temp_dir.h"

namespace startup_test {
namespace {

std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

class ResourcesLoadTask : public ::testing::Test {
 protected:
  void SetUp() override { ResetAll(); }
  void TearDown() override {
    QmTask::Reset();
    ResetAll();
  }
  void Bundle(const std::string& name, std::vector<std::string> assets) {
    std::vector<rt::BundleEntry> entries;
    // The content of each asset is its own name, so a test needs to give nothing but names.
    for (const auto& a : assets) entries.push_back({a, rt::AssetKind::Text, Bytes(a)});
    auto bytes = rt::WriteBundle(entries);
    ASSERT_FALSE(rt::WriteAllBytes(dir.File(name), bytes.data(), bytes.size()));
  }
  // Points loading at the temporary directory. A test that does not call this runs in built-in
  // mode.
  void BundleMode() {
    BuildInfo info;
    info.IsBundleLoad = true;
    QmLoadAsset::SetBuildInfo(info);
    QmAssetBundlesMgr::BaseDownloadingURL = dir.Path().string();
  }
  // Plays the step outside any group; the frames it took.
  int Play(const std::shared_ptr<QmTask_ResourcesLoadAsync>& step) {
    rt::RoutineHandle run = QmTask::Get()->StartCoroutine(step);
    int frames = 0;
    // The cap of 10 frames keeps a step that never ends from hanging the test. A routine that
    // finishes inside StartCoroutine gives 0.
    while (run.IsRunning() && frames < 10) {
      harness.Step();
      ++frames;
    }
    return frames;
  }
  testing_support::TempDir dir;
  testing_support::EngineHarness harness;
};

TEST_F(ResourcesLoadTask, LoadsEntriesCachesThemAndCallsBack) {
  Bundle("sp_com01", {"A", "B"});
  // The file name is the lower-case form of the enumerator Singleton_UIAtlas used below.
  Bundle("singleton_uiatlas", {"Atlas", "Other"});
  BundleMode();
  std::vector<std::string> calls;
  auto step = std::make_shared<QmTask_ResourcesLoadAsync>([&] { calls.push_back("all"); }, 100);
  EXPECT_EQ(step->MyTaskAmount(), 100);
  step->AddLoadInfoAll(eBundleNameType::sp_com01, true,
                       [&](auto main, auto all) {
                         calls.push_back("com01 " + main->Name() + " " +
                                         std::to_string(all.size()));
                       });
  step->AddLoadInfo("Atlas", eBundleNameType::Singleton_UIAtlas,
                    [&](auto main, auto) { calls.push_back("atlas " + main->Name()); });
  // Refused: a single asset of a bundle loaded whole, and a whole bundle already listed.
  step->AddLoadInfo("A", eBundleNameType::sp_com01, [&](auto, auto) { calls.push_back("x"); });
  step->AddLoadInfoAll(eBundleNameType::Singleton_UIAtlas, false,
                       [&](auto, auto) { calls.push_back("y"); });
  ASSERT_EQ(step->LoadInfoList.size(), 2u);
  // This extra reference is what remains after the step: sp_com01 still counts 1 after the run and
  // drops to 0 with AutoUnLoadBundles, while singleton_uiatlas, which nobody else holds, is at 0
  // straight away.
  QmUtil::BeginAssetBundle(eBundleNameType::sp_com01);  // the game's own hold
  EXPECT_EQ(Play(step), 1);
  EXPECT_EQ(step->CurrentStatus(), QmTask_ResourcesLoadAsync::eStatus::Complete);
  // Entry callbacks come in list order and before the step's own. For a whole bundle, main is its
  // first asset and all holds both.
  EXPECT_EQ(calls, (std::vector<std::string>{"com01 A 2", "atlas Atlas", "all"}));
  EXPECT_NE(QmLoadAsset::FindCached("B"), nullptr);
  EXPECT_NE(QmLoadAsset::FindCached("Atlas"), nullptr);
  // Loading a single asset caches that one alone, though its bundle also contains Other.
  EXPECT_EQ(QmLoadAsset::FindCached("Other"), nullptr);
  // The step's holds are gone; automatic unloading drops the next one.
  EXPECT_EQ(QmAssetBundlesMgr::ReferencedCount("singleton_uiatlas"), 0);
  EXPECT_EQ(QmAssetBundlesMgr::ReferencedCount("sp_com01"), 1);
  step->AutoUnLoadBundles();
  EXPECT_EQ(QmAssetBundlesMgr::ReferencedCount("sp_com01"), 0);
  // Once started, nothing more is added.
  step->AddLoadInfo("B", eBundleNameType::sp_ui);
  EXPECT_EQ(step->LoadInfoList.size(), 2u);
}

TEST_F(ResourcesLoadTask, EmptyStepCompletesAtOnceWithFullProgress) {
  std::vector<float> progress;
  bool done = false;
  auto step = std::make_shared<QmTask_ResourcesLoadAsync>([&] { done = true; }, 100);
  auto print = std::make_shared<QmProgressPrint>([&](float v, bool) { progress.push_back(v); });
  // Calls _DoTask directly to pass a print. With no entries the routine ends inside
  // StartCoroutine, so no frame is stepped, and the single output is the final 1.
  rt::RoutineHandle run = QmTask::Get()->StartCoroutine(step->_DoTask(print));
  EXPECT_FALSE(run.IsRunning());
  EXPECT_TRUE(done);
  EXPECT_EQ(progress, std::vector<float>{1.0f});
}

TEST_F(ResourcesLoadTask, InBuiltInModeEntriesFinishWithoutTheirCallbacks) {
  int entryCalls = 0;
  bool done = false;
  auto step = std::make_shared<QmTask_ResourcesLoadAsync>([&] { done = true; }, 100);
  step->AddLoadInfo("A", eBundleNameType::sp_ui, [&](auto, auto) { ++entryCalls; });
  step->AddLoadInfo("A", eBundleNameType::sp_ui, [&](auto, auto) { ++entryCalls; });
  EXPECT_EQ(step->LoadInfoList.size(), 2u);  // the same asset twice is two entries
  Play(step);
  EXPECT_TRUE(done);
  // The step still completes and reports full progress here, so code that relies on an entry
  // callback gets no call in this mode.
  EXPECT_EQ(entryCalls, 0);
  EXPECT_FLOAT_EQ(step->ProgressValue, 1);
}

}  // namespace
}  // namespace startup_test

/*
 * Checks how sprites find their atlas through the atlas manager, how that manager is loaded, and
 * how an atlas material is loaded and freed by the number of sprites using it. The first fixture
 * builds a manager from a template made in memory, the second runs the asynchronous load step
 * frame by frame. The third installs the sprite hooks, so that showing or hiding a sprite
 * registers or unregisters a user of its atlas, and moves a manual clock to run out the wait
 * before a material is freed. The managers keep static state, so the fixtures reset them in their
 * destructors.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "build_paths.h"
#include "engine_harness.h"
#include "runtime/base/clock.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/assets/resources.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/material.h"
#include "runtime/engine/render/texture.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "assets/qm_asset_bundles_mgr.h"
#include "assets/qm_load_asset.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_resources_load_async.h"
#include "ui_base/shared/atlas/qm_ui_atlas_manager.h"
#include "ui_base/shared/atlas/qm_ui_atlas_material_mgr.h"
#include "temp_dir.h"
#include "ui_base/shared/qm_ui_game_status.h"

namespace atlas_test {
namespace {

using rt::ui::UIAtlas;
using Info = QmUIAtlasMaterialInfo;

// The sprites share one 8 by 8 rectangle because the tests look at names and not at pixels. The
// caller has to keep the returned pointer, since parents, managers and sprites are handed the raw
// one.
std::shared_ptr<UIAtlas> MakeAtlas(const std::string& name, std::initializer_list<const char*> sprites,
                                   UIAtlas::AtlasType type = UIAtlas::AtlasType::Normal) {
  auto atlas = UIAtlas::Create(name);
  atlas->SetAtlasType(type);
  for (const char* s : sprites) atlas->AddSprite({s, 0, 0, 8, 8});
  return atlas;
}

class AtlasManagerTest : public ::testing::Test {
 protected:
  AtlasManagerTest() {
    iconRoot = MakeAtlas("icons", {}, UIAtlas::AtlasType::RootAtlas);
    fruit = MakeAtlas("fruit", {"apple", "dummy_item_icon"});
    iconRoot->AddChildAtlas(fruit.get());
    subRoot = MakeAtlas("sub", {}, UIAtlas::AtlasType::RootAtlas);
    veg = MakeAtlas("veg", {"pear"});
    subRoot->AddChildAtlas(veg.get());
    ui = MakeAtlas("ui", {"button"});

    rt::GameObject* templ = rt::GameObject::Create("QmUIAtlasManager");
    auto* m = templ->AddComponent<QmUIAtlasManager>();
    // The position in this list is the kind: ui answers for UIATLAS and iconRoot for ICONATLAS. A
    // kind past the two entries has no atlas of its own.
    m->m_AtlasList = {ui.get(), iconRoot.get()};
    m->m_subIconAtlasList = {subRoot.get()};
    QmUIAtlasManager::OnLoadComplete(templ);
    // The template goes before the manager is fetched, so the tests run on a manager that does not
    // depend on it.
    rt::Object::DestroyImmediate(templ);
    mgr = QmUIAtlasManager::Get();
    sprite = rt::GameObject::Create("icon")->AddComponent<rt::ui::UISprite>();
  }
  // The body runs before the members are destroyed, so the manager is reset while its atlases and
  // the engine still exist.
  ~AtlasManagerTest() override { QmUIAtlasManager::Reset(); }

  testing_support::EngineHarness h;
  std::shared_ptr<UIAtlas> iconRoot, fruit, subRoot, veg, ui;
  QmUIAtlasManager* mgr = nullptr;
  rt::ui::UISprite* sprite = nullptr;
};

TEST_F(AtlasManagerTest, SpritesResolveToTheChildAtlasHoldingThemOrFallBackToTheDummyIcon) {
  ASSERT_NE(mgr, nullptr);
  EXPECT_EQ(QmUIAtlasManager::InstanceState(), QmUIAtlasManager::eQmInstanceState::Complete);
  struct Case {
    Type_AtlasType kind;
    const char* name;
    UIAtlas* atlas;
    const char* shown;
  };
  // The fallback ignores the kind asked for: "apple" under UIATLAS is not looked up among the
  // icons, and the sprite ends on the dummy icon in fruit, an icon atlas.
  const Case cases[] = {
      {Type_AtlasType::ICONATLAS, "apple", fruit.get(), "apple"},
      {Type_AtlasType::ICONATLAS, "pear", veg.get(), "pear"},  // a sub-icon atlas's child
      {Type_AtlasType::ICONATLAS, "nothing", fruit.get(), "dummy_item_icon"},
      {Type_AtlasType::UIATLAS, "button", ui.get(), "button"},
      {Type_AtlasType::UIATLAS, "apple", fruit.get(), "dummy_item_icon"},
      {Type_AtlasType::ROOM, "button", fruit.get(), "dummy_item_icon"},  // a kind outside the list
  };
  // One sprite goes through the whole table, so each case also has to replace the atlas and name
  // left by the case before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mgr->SetSpriteInfo(sprite, c.kind, c.name);
    EXPECT_EQ(sprite->atlas(), c.atlas);
    EXPECT_EQ(sprite->spriteName(), c.shown);
  }
  EXPECT_EQ(mgr->GetSpriteName(Type_AtlasType::ICONATLAS, "apple", "x"), "apple");
  // A name that is not found gives back the caller's own default here, not the dummy icon that
  // SetSpriteInfo falls back to.
  EXPECT_EQ(mgr->GetSpriteName(Type_AtlasType::ICONATLAS, "plum", "x"), "x");
  mgr->SetSpriteInfo(nullptr, Type_AtlasType::ICONATLAS, "apple");  // a missing widget is skipped
}

// The manager's template loaded as a loading-screen step, from the build's sample bundle.
class AtlasManagerLoadTest : public ::testing::Test {
 protected:
  ~AtlasManagerLoadTest() override {
    QmUIAtlasManager::Reset();
    QmTask::Reset();
    // Drops the build info set by a test, so that a test which sets none starts in built-in mode.
    QmLoadAsset::Reset();
  }
  void Play(const std::shared_ptr<QmTask_ResourcesLoadAsync>& step) {
    rt::RoutineHandle run = QmTask::Get()->StartCoroutine(step);
    // The limit of ten frames turns a step that never ends into a failed check instead of a hang.
    for (int i = 0; i < 10 && run.IsRunning(); ++i) h.Step();
    EXPECT_FALSE(run.IsRunning());
  }
  testing_support::EngineHarness h;
};

TEST_F(AtlasManagerLoadTest, TheStepMakesTheManagerOnceAndNoSecondLoadStartsMeanwhile) {
  using State = QmUIAtlasManager::eQmInstanceState;
  BuildInfo info;
  info.IsBundleLoad = true;
  QmLoadAsset::SetBuildInfo(info);
  QmAssetBundlesMgr::BaseDownloadingURL = QM_GAMEDATA_DIR;
  ASSERT_TRUE(QmAssetBundlesMgr::Initialize());

  auto step = QmUIAtlasManager::MakeLoadAsyncTask();
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(step->MyTaskAmount(), 1000);
  // The state changes when the step is made, not when it first runs. That is what makes the second
  // request and Get below return null before any frame has passed.
  EXPECT_EQ(QmUIAtlasManager::InstanceState(), State::Loading);
  EXPECT_EQ(QmUIAtlasManager::MakeLoadAsyncTask(), nullptr) << "one load at a time";
  EXPECT_EQ(QmUIAtlasManager::Get(), nullptr) << "Get does not load beside the step";
  Play(step);
  EXPECT_EQ(QmUIAtlasManager::InstanceState(), State::Complete);
  QmUIAtlasManager* mgr = QmUIAtlasManager::Get();
  ASSERT_NE(mgr, nullptr);
  ASSERT_NE(mgr->GetAtlas(Type_AtlasType::UIATLAS), nullptr);
  EXPECT_EQ(mgr->GetAtlas(Type_AtlasType::UIATLAS)->Name(), "UIAtlas");
  EXPECT_EQ(QmUIAtlasManager::MakeLoadAsyncTask(), nullptr) << "a manager exists";
}

TEST_F(AtlasManagerLoadTest, AStepWithNoBundleToReadLeavesTheManagerLoadableLater) {
  using State = QmUIAtlasManager::eQmInstanceState;
  auto step = QmUIAtlasManager::MakeLoadAsyncTask();  // built-in mode: entries end without callbacks
  ASSERT_NE(step, nullptr);
  Play(step);
  EXPECT_EQ(QmUIAtlasManager::InstanceState(), State::Null) << "not stuck in Loading";
  // Getting a step again needs the state back at Null; had it stayed at Loading, this call would
  // return null as in the test above.
  EXPECT_NE(QmUIAtlasManager::MakeLoadAsyncTask(), nullptr);
}

// ---- materials ----

class AtlasMaterialTest : public ::testing::Test {
 protected:
  // The scoped clock is built from the manual one, so clock has to stay declared before scoped:
  // members are initialised in the order of their declaration.
  AtlasMaterialTest() : clock(std::make_shared<rt::ManualClock>(rt::DateTime(2027, 1, 1))), scoped(clock) {
    rt::Resources::SetRoot(dir.Path().string());
    WritePng("icons.png");
    QmUIAtlasMaterialMgr::InstallSpriteHooks();
    atlas = MakeAtlas("icons", {"apple"});
    info = std::make_shared<Info>();
    info->MaterialAssetBundleName = "atlas_icons";
    info->MaterialResourcesPath = "icons.png";
    info->MaterialDestroyType = Info::eDestroyType::AutoDestroy;
    QmUIAtlasMaterialMgr::SetMaterialInfo(atlas.get(), info);
  }
  ~AtlasMaterialTest() override {
    // The hooks are static and would outlive this test, so they are cleared before the manager's
    // records are reset.
    rt::ui::UISprite::onAtlasRegister = nullptr;
    rt::ui::UISprite::onAtlasUnregister = nullptr;
    QmUIAtlasMaterialMgr::Reset();
    rt::Resources::Reset();
  }
  void WritePng(const std::string& name) {
    rt::PixelImage img;
    img.width = img.height = 4;
    img.pixels.assign(16, rt::Color32{255, 255, 255, 255});
    const std::vector<uint8_t> png = rt::EncodePng(img);
    rt::WriteAllBytes(dir.File(name), png.data(), png.size());
  }
  // The sprite counts as a user of the atlas when this returns; no frame has to pass for the
  // material to be loaded.
  rt::ui::UISprite* Sprite(const char* name) {
    auto* s = rt::GameObject::Create(name)->AddComponent<rt::ui::UISprite>();
    s->SetSpriteName("apple");
    s->SetAtlas(atlas.get());
    return s;
  }
  // Frames while the device clock moves on by `seconds`.
  void Pass(double seconds) {
    // The clock moves before the frame, so the check made in that frame sees the new time. The
    // wait follows this clock, and a single frame is enough for any length.
    clock->Advance(rt::TimeSpan::FromSeconds(seconds));
    h.Step();
  }

  testing_support::TempDir dir;
  testing_support::EngineHarness h;
  std::shared_ptr<rt::ManualClock> clock;
  rt::ScopedClock scoped;
  std::shared_ptr<UIAtlas> atlas;
  std::shared_ptr<Info> info;
};

TEST_F(AtlasMaterialTest, TheMaterialLoadsForTheFirstUserAndIsFreedOnlyAfterTheLastLeftAndTheWaitPassed) {
  rt::ui::UISprite* a = Sprite("a");
  rt::ui::UISprite* b = Sprite("b");
  EXPECT_EQ(info->UserCount(), 2);
  ASSERT_NE(info->LoadedMaterial, nullptr);
  EXPECT_EQ(atlas->material(), info->LoadedMaterial) << "given to the atlas";
  EXPECT_EQ(info->LoadedMaterial->RenderQueueValue(), 3000);
  std::weak_ptr<rt::Material> loaded = info->LoadedMaterial;

  a->GetGameObject()->SetActive(false);
  Pass(5);
  EXPECT_NE(info->LoadedMaterial, nullptr) << "one user left";

  // With the last user gone the atlas loses the material, but the record keeps it and is queued.
  // That lets a user who returns in time get the same material back without a load.
  b->GetGameObject()->SetActive(false);
  EXPECT_EQ(atlas->material(), nullptr) << "taken off the atlas at once";
  EXPECT_EQ(QmUIAtlasMaterialMgr::ZeroUserInfoDic().size(), 1u);
  Pass(0.5);
  EXPECT_NE(info->LoadedMaterial, nullptr) << "within the wait";
  b->GetGameObject()->SetActive(true);
  // Two seconds are longer than the wait, so this shows that the returning user took the record
  // off the queue and did not merely delay it.
  Pass(2);
  EXPECT_NE(info->LoadedMaterial, nullptr) << "a new user came back within the wait";
  EXPECT_TRUE(QmUIAtlasMaterialMgr::ZeroUserInfoDic().empty());
  EXPECT_EQ(atlas->material(), info->LoadedMaterial);

  int freed = 0;
  struct CountedRequests : QmUINoGameStatus {
    int* freed;
    explicit CountedRequests(int* f) : freed(f) {}
    void RequestMaterialGC() override { ++*freed; }
  };
  UIGameStatusSeam().Install(std::make_shared<CountedRequests>(&freed));
  b->GetGameObject()->SetActive(false);
  // The wait has to be exceeded, not just reached: at exactly 1.0 s the material stays, at 1.1 s
  // it is freed.
  Pass(1.0);
  EXPECT_NE(info->LoadedMaterial, nullptr) << "not more than the wait yet";
  Pass(0.1);
  EXPECT_EQ(info->LoadedMaterial, nullptr);
  EXPECT_EQ(freed, 1);
  EXPECT_TRUE(QmUIAtlasMaterialMgr::ZeroUserInfoDic().empty());
}

TEST_F(AtlasMaterialTest, CountsNeverGoBelowZeroAndARecordIsQueuedOnce) {
  rt::ui::UISprite* a = Sprite("a");
  a->GetGameObject()->SetActive(false);
  // This call has no matching registration, as the hidden sprite has already given up its use. The
  // count stays at 0 and the queue keeps its single entry.
  QmUIAtlasMaterialMgr::UnRegister(atlas.get());
  EXPECT_EQ(info->UserCount(), 0);
  EXPECT_EQ(QmUIAtlasMaterialMgr::ZeroUserInfoDic().size(), 1u);
  EXPECT_EQ(atlas->material(), nullptr);
}

TEST_F(AtlasMaterialTest, WaitsOfZeroDontDestroyAndPanoramaModeKeepTheMaterial) {
  struct Case {
    const char* what;
    float wait;
    Info::eDestroyType type;
    bool panorama;
  };
  const Case cases[] = {
      {"a wait of 0", 0, Info::eDestroyType::AutoDestroy, false},
      {"kept once loaded", 1, Info::eDestroyType::DontDestroy, false},
      {"panorama mode", 1, Info::eDestroyType::AutoDestroy, true},
  };
  // In these cases the record is not put in the queue at all, so no amount of time frees the
  // material. It stays loaded from one round to the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QmUIAtlasMaterialMgr::UnLoadWaitSeconds = c.wait;
    QmUIAtlasMaterialMgr::IsPanoramaMode = c.panorama;
    info->MaterialDestroyType = c.type;
    rt::ui::UISprite* s = Sprite("s");
    s->GetGameObject()->SetActive(false);
    for (int i = 0; i < 5; ++i) Pass(1);
    EXPECT_NE(info->LoadedMaterial, nullptr);
    EXPECT_TRUE(QmUIAtlasMaterialMgr::ZeroUserInfoDic().empty());
    // The next case starts with no sprite left from this one.
    rt::Object::DestroyImmediate(s->GetGameObject());
    QmUIAtlasMaterialMgr::IsPanoramaMode = false;
  }
}

TEST_F(AtlasMaterialTest, AMaterialThatFailsToLoadIsNeverTriedAgainAndTheAtlasKeepsItsOwn) {
  auto own = std::make_shared<rt::Material>(nullptr);
  atlas->SetSpriteMaterial(own, true);
  info->MaterialResourcesPath = "missing.png";
  Sprite("a");
  EXPECT_EQ(info->LoadedMaterial, nullptr);
  // The failure is remembered under the bundle name, not under the path of the missing file.
  EXPECT_EQ(QmUIAtlasMaterialMgr::LoadFailHashSet().count("atlas_icons"), 1u);
  EXPECT_EQ(atlas->material(), own);
  // The file now exists and a second attempt could succeed, so the null below comes from the
  // remembered failure alone.
  WritePng("missing.png");
  Sprite("b");
  EXPECT_EQ(info->LoadedMaterial, nullptr) << "not retried";
}

}  // namespace
}  // namespace atlas_test

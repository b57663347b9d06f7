// Linked sprite-collection materials: paths from the records, a synchronous load that leaves no
// bundle open, user counting, the delayed unload, background loads with their limit and bundle
// rule, and names that may not reach the asset layer.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/qm_asset_bundles_mgr.h"
#include "assets/qm_load_asset.h"
#include "engine_harness.h"
#include "skeletal/sprites/qm_tk2d_collection_links.h"
#include "skeletal/sprites/qm_tk2d_material_services.h"
#include "field/sprites/qm_tk2d_material_mgr.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "ui_base/shared/atlas/qm_ui_atlas_material_mgr.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/assets/bundle_format.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/material.h"
#include "runtime/engine/render/texture.h"
#include "temp_dir.h"

namespace {

using rt::sprites::SpriteCollectionData;
using eState = QmTk2dMaterialInfo::eState;

// A material user that counts its callbacks.
class User : public rt::Component, public rt::sprites::SpriteMaterialUser {
 public:
  // Counts the users told through OnMaterialSetting, which happens when the material was already
  // loaded at registration. A finished load goes to the other counter, so the tests can tell the
  // two paths apart.
  int settings = 0;
  int loads = 0;
  std::string MaterialUserName() const override { return "user"; }
  // Each User returns the same name, so only the instance id tells two of them apart.
  int MaterialUserId() const override { return GetInstanceID(); }
  void OnMaterialSetting(SpriteCollectionData&, std::string_view, rt::sprites::MaterialLinkRecord&) override { ++settings; }
  void OnMaterialLoaded(SpriteCollectionData&, rt::sprites::MaterialLinkRecord&) override { ++loads; }
};

// Makes a 2 by 2 picture in memory so that the tests need no asset files. Only texel (0, 0) gets a
// colour, since the tests check whether a texture is there and not what it shows.
std::vector<uint8_t> Png() {
  rt::Texture2D t(2, 2);
  t.SetPixel(0, 0, rt::Color::Red());
  t.Apply();
  return t.EncodeToPNG();
}

class FieldMaterialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // As the client's wiring does: the game's link records and links, loading through the field.
    QmTk2dMaterialInfo::InstallAsLinkRecord();
    SpriteCollectionData::SetMaterialProvider(std::make_shared<QmTk2dSpriteCollectionLinks>());
    Tk2dMaterialMgrSeam().Install(QmTk2dMaterialMgr::AsLinksManager());
    BuildInfo info;
    info.IsBundleLoad = true;
    // Loads go through bundles, and the base path on the next line is the same temporary folder
    // that Bundle() writes into. If the two differed, no load would find its file.
    QmLoadAsset::SetBuildInfo(info);
    QmAssetBundlesMgr::BaseDownloadingURL = dir_.Path().string();
  }
  // The users are destroyed first, while the asset layer still has its settings and harness_ is
  // alive. The two Reset calls then clear static state that would otherwise reach the next test.
  void TearDown() override {
    for (auto* go : made_) rt::Object::DestroyImmediate(go);
    QmLoadAsset::Reset();
    QmAssetBundlesMgr::Reset();
  }
  // Writes one bundle file under its bundle name. A failed write ends only this helper, because an
  // ASSERT macro returns from the function it stands in; the calling test goes on and fails at its
  // own checks.
  void Bundle(const std::string& bundle, const std::vector<std::string>& assets) {
    std::vector<rt::BundleEntry> entries;
    for (const auto& a : assets) entries.push_back({a, rt::AssetKind::Text, Png()});
    auto bytes = rt::WriteBundle(entries);
    ASSERT_FALSE(rt::WriteAllBytes(dir_.File(bundle), bytes.data(), bytes.size()));
  }
  // A collection of one sprite per material, each material in its own bundle.
  std::shared_ptr<SpriteCollectionData> Collection(const std::vector<std::string>& materials) {
    // Sprite i is named "sprite" plus i and uses material record i, so a test can register on
    // "sprite2" and look at Info(c, 2).
    auto c = std::make_shared<SpriteCollectionData>("Char");
    SetMaterialLink(*c, eQmMaterialLinkType::PathName_EachFile);
    c->MaterialResourcesPath = "Assets/ResourcesAssetBundle/Char";
    for (size_t i = 0; i < materials.size(); ++i) {
      auto record = rt::sprites::MaterialLinkRecord::Make();
      record->MaterialName = materials[i];
      c->MaterialInfo.push_back(record);
      rt::sprites::SpriteDefinition def;
      def.name = "sprite" + std::to_string(i);
      // Index into MaterialInfo. Both lists grow once per turn of the loop, which keeps them in
      // step.
      def.materialId = static_cast<int>(i);
      c->spriteDefinitions.push_back(def);
    }
    // Has to come last: the paths and bundle names are worked out from the folder and the material
    // names set above.
    c->Init();
    return c;
  }
  User* MakeUser() {
    auto* go = rt::GameObject::Create("User");
    made_.push_back(go);
    return go->AddComponent<User>();
  }
  // The cast is unchecked. It holds because SetUp installs QmTk2dMaterialInfo as the link record
  // before Collection() asks MaterialLinkRecord::Make() for one.
  static QmTk2dMaterialInfo& Info(SpriteCollectionData& c, size_t i) {
    return static_cast<QmTk2dMaterialInfo&>(*c.MaterialInfo[i]);
  }

  // Declared first and so destroyed last: the folder outlives the engine harness that reads
  // bundles from it.
  testing_support::TempDir dir_;
  testing_support::EngineHarness harness_;
  std::vector<rt::GameObject*> made_;
};

// The bundle name is "raw_" plus the material name in lower case without its " Material" ending,
// so "Hair Material" gives "raw_hair". The resource path keeps what follows the bundle root
// folder, here "Char", and adds the name.
TEST_F(FieldMaterialTest, RecordsGetTheirPathsAndBundleNames) {
  auto c = Collection({"Hair Material", "body"});
  EXPECT_EQ(Info(*c, 0).MaterialAssetBundleName, "raw_hair");
  EXPECT_EQ(Info(*c, 1).MaterialResourcesPath, "Char/body");
  EXPECT_EQ(Info(*c, 1).Index, 1);
  QmTk2dMaterialMgr::UseLowTexture = true;
  auto low = Collection({"body"});
  low->IsCreateLowTexture = true;
  // Collection() has already run Init once, before the low-texture flag was set. Clearing the
  // index and the path puts the record back to its unset state, so that the second Init works out
  // a path again.
  Info(*low, 0).Index = -1;
  Info(*low, 0).MaterialResourcesPath.clear();
  low->Init();
  EXPECT_EQ(Info(*low, 0).MaterialResourcesPath, "Char/Low/body");
}

// LoadType keeps its default here, so the whole load happens inside RegisterMaterialUser and the
// checks need no frame step.
TEST_F(FieldMaterialTest, ASynchronousLoadCountsUsersAndLeavesNoBundleOpen) {
  Bundle("raw_body", {"body"});
  auto c = Collection({"body"});
  User* a = MakeUser();
  User* b = MakeUser();
  c->RegisterMaterialUser(*a, "sprite0", true);
  QmTk2dMaterialInfo& info = Info(*c, 0);
  EXPECT_EQ(info.CurrentStatus, eState::Complete);
  ASSERT_NE(info.LoadedMaterial, nullptr);
  // The sprite definition must receive the material too, as the record alone does not hand it to
  // the sprite.
  EXPECT_EQ(c->spriteDefinitions[0].materialInst, info.LoadedMaterial);
  EXPECT_EQ(a->loads, 1);
  EXPECT_EQ(QmAssetBundlesMgr::ReferencedCount("raw_body"), 0);  // released after the load

  c->RegisterMaterialUser(*a, "sprite0", true);  // counted once, no second callback
  c->RegisterMaterialUser(*b, "sprite0", true);  // already loaded: told at once
  EXPECT_EQ(info.UserCount(), 2);
  // Still the single callback from the first load: registering the same user again adds neither to
  // loads nor to settings.
  EXPECT_EQ(a->settings + a->loads, 1);
  // This user came after the load, so it hears of the material through OnMaterialSetting and not
  // through OnMaterialLoaded.
  EXPECT_EQ(b->settings, 1);
}

// With 30 steps to half a second, the one-second wait lasts about 60 steps. The step counts below
// are chosen to fall clearly on either side of it.
TEST_F(FieldMaterialTest, AMaterialIsUnloadedAfterItsLastUserHasBeenGoneForTheWait) {
  Bundle("raw_body", {"body"});
  auto c = Collection({"body"});
  User* a = MakeUser();
  c->RegisterMaterialUser(*a, "sprite0", true);
  QmTk2dMaterialInfo& info = Info(*c, 0);
  ASSERT_TRUE(QmTk2dMaterialMgr::IsInstancing());

  c->UnRegisterMaterialUser(*a);
  harness_.Step(30);  // half a second
  EXPECT_EQ(info.CurrentStatus, eState::Complete);
  c->RegisterMaterialUser(*a, "sprite0", true);  // back before the wait ends: no reload
  c->UnRegisterMaterialUser(*a);
  // 30 + 50 steps since the first leave would be past the wait. The material is still there only
  // because coming back cancelled the old countdown and the second leave began a new one.
  harness_.Step(50);
  EXPECT_EQ(info.CurrentStatus, eState::Complete);  // the wait started again
  // 70 steps since the second leave, so the wait is now over.
  harness_.Step(20);
  EXPECT_EQ(info.CurrentStatus, eState::None);
  EXPECT_EQ(info.LoadedMaterial, nullptr);
  // The definition has to let go as well, or the sprite would go on pointing at an unloaded
  // material.
  EXPECT_EQ(c->spriteDefinitions[0].materialInst, nullptr);

  // None is a state a material can load from again, so a late user gets it back.
  c->RegisterMaterialUser(*a, "sprite0", true);
  EXPECT_EQ(info.CurrentStatus, eState::Complete);
  c->UnRegisterMaterialUser(*a);
  // No frame is stepped between the leave and the check, which shows that this call does not wait.
  QmTk2dMaterialMgr::UnLoadProcess(false);  // replacing the field: at once
  EXPECT_EQ(info.CurrentStatus, eState::None);
  EXPECT_EQ(QmAssetBundlesMgr::ReferencedCount("raw_body"), 0);
}

TEST_F(FieldMaterialTest, NamesThatAreNotPlainAssetNamesNeverLoad) {
  // A step to the parent folder, a folder separator, a drive prefix and an empty name. Each ends
  // in Failed, and the user gets no load callback.
  for (const std::string name : {"../body", "Char/body", "C:body", ""}) {
    auto c = Collection({name});
    User* a = MakeUser();
    c->RegisterMaterialUser(*a, "sprite0", true);
    EXPECT_EQ(Info(*c, 0).CurrentStatus, eState::Failed) << name;
    EXPECT_EQ(Info(*c, 0).LoadedMaterial, nullptr) << name;
    EXPECT_EQ(a->loads, 0) << name;
  }
  // The counterpart: a check that refused every name would pass the loop above.
  EXPECT_TRUE(QmTk2dMaterialMgr::IsLoadableName("body"));
}

TEST_F(FieldMaterialTest, BackgroundLoadsRunThreeAtATimeAndOneBundleAtATime) {
  QmTk2dMaterialMgr::LoadType = QmTk2dMaterialMgr::eLoadType::Async;
  // "M4 Material" and "m4" both live in raw_m4.
  const std::vector<std::string> names = {"m0", "m1", "m2", "m3", "m4", "M4 Material"};
  // Materials 0 to 3 have a bundle each, while 4 and 5 share raw_m4. That pair is what puts the
  // one-bundle rule to work.
  for (int i = 0; i < 4; ++i) Bundle("raw_m" + std::to_string(i), {names[static_cast<size_t>(i)]});
  Bundle("raw_m4", {"m4", "M4 Material"});
  auto c = Collection(names);
  User* a = MakeUser();
  for (int i = 0; i < 6; ++i) c->RegisterMaterialUser(*a, "sprite" + std::to_string(i), true);
  // In Async mode registering only queues the material. Nothing starts before the next frame.
  EXPECT_EQ(QmTk2dMaterialMgr::AsyncLoadWaitInfos().size(), 6u);
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(Info(*c, i).CurrentStatus, eState::WaitLoading);

  harness_.Step();
  int started = 0;
  // Counts whatever has left the queue rather than what is Loading, so a load that ends within its
  // first frame is counted too.
  for (size_t i = 0; i < 6; ++i) started += Info(*c, i).CurrentStatus != eState::WaitLoading;
  EXPECT_EQ(started, 3);
  for (int frame = 0; frame < 20; ++frame) {
    EXPECT_LE(QmTk2dMaterialMgr::CurrentAsyncLoadCount, 3);
    // Both come from raw_m4, so one has to wait for the other even when a slot is free.
    EXPECT_FALSE(Info(*c, 4).CurrentStatus == eState::Loading && Info(*c, 5).CurrentStatus == eState::Loading);
    harness_.Step();
  }
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(Info(*c, i).CurrentStatus, eState::Complete) << i;
  EXPECT_EQ(a->loads, 6);
  EXPECT_EQ(QmTk2dMaterialMgr::CurrentAsyncLoadCount, 0);
  // A bundle name left in this list would hold back later materials of the same bundle.
  EXPECT_TRUE(QmTk2dMaterialMgr::LoadingBundleNames().empty());
  for (int i = 0; i < 5; ++i) EXPECT_EQ(QmAssetBundlesMgr::ReferencedCount("raw_m" + std::to_string(i)), 0) << i;
}

// The bundle exists on disk, so ending in None shows that the queued entry was dropped and not
// that a load failed.
TEST_F(FieldMaterialTest, AWaitingMaterialWhoseUsersLeaveIsNotLoaded) {
  QmTk2dMaterialMgr::LoadType = QmTk2dMaterialMgr::eLoadType::Async;
  Bundle("raw_body", {"body"});
  auto c = Collection({"body"});
  User* a = MakeUser();
  c->RegisterMaterialUser(*a, "sprite0", true);
  EXPECT_EQ(Info(*c, 0).CurrentStatus, eState::WaitLoading);
  c->UnRegisterMaterialUser(*a);
  harness_.Step(3);
  EXPECT_EQ(Info(*c, 0).CurrentStatus, eState::None);
  EXPECT_EQ(Info(*c, 0).LoadedMaterial, nullptr);
  EXPECT_TRUE(QmTk2dMaterialMgr::AsyncLoadWaitInfos().empty());
}

}  // namespace

namespace {

// The comparison adds 1 or 0 for each record.
int CountIn(SpriteCollectionData& c, eState state) {
  int n = 0;
  for (auto& record : c.MaterialInfo) n += static_cast<QmTk2dMaterialInfo&>(*record).CurrentStatus == state;
  return n;
}

TEST_F(FieldMaterialTest, AForcedUnloadStripsTexturesOverFramesAndTheReloadPutsThemBackIntoTheSameMaterials) {
  std::vector<std::string> names;
  for (int i = 0; i < 12; ++i) {
    names.push_back("m" + std::to_string(i));
    Bundle("raw_m" + std::to_string(i), {names.back()});
  }
  auto c = Collection(names);
  User* user = MakeUser();
  for (int i = 0; i < 12; ++i) c->RegisterMaterialUser(*user, "sprite" + std::to_string(i), true);
  ASSERT_EQ(CountIn(*c, eState::Complete), 12);
  // Kept to compare identity later: stripping and reloading must work on this very object, because
  // users hold it.
  const std::shared_ptr<rt::Material> first = Info(*c, 0).LoadedMaterial;
  ASSERT_NE(first->GetTexture("_MainTex"), nullptr);

  QmTk2dMaterialMgr::AllowMaterialForceUnLoad = true;
  QmTk2dMaterialMgr::Get()->StartRoutine(QmTk2dMaterialMgr::_ForceUnLoadAll());
  // Held straight after StartRoutine, before any frame: the routine takes the lock in its first
  // part, not at the first step.
  EXPECT_TRUE(QmUiServices::IsPacketWaitHeld(eQmLock::_ForceUnLoadAll));
  std::vector<int> stripped;
  for (int frame = 0; frame < 8; ++frame) {
    harness_.Step();
    // A running total, not the number stripped in this frame; the loop below takes the
    // differences.
    stripped.push_back(CountIn(*c, eState::WaitReLoading));
  }
  // 12 / 5 + 1 = 3 a frame: four frames of work.
  int working = 0;
  for (size_t i = 0; i < stripped.size(); ++i) {
    const int before = i == 0 ? 0 : stripped[i - 1];
    EXPECT_LE(stripped[i] - before, 3) << "frame " << i;
    working += stripped[i] != before;
  }
  // Four working frames of at most 3 each that end at 12 leave only the totals 3, 6, 9 and 12.
  EXPECT_EQ(working, 4);
  EXPECT_EQ(stripped.back(), 12);
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::_ForceUnLoadAll));
  EXPECT_EQ(Info(*c, 0).LoadedMaterial, first) << "users keep their material object";
  EXPECT_EQ(first->GetTexture("_MainTex"), nullptr);

  QmTk2dMaterialMgr::ForceReLoadingAll();
  EXPECT_TRUE(QmUiServices::IsPacketWaitHeld(eQmLock::_ForceReLoadingAll));
  harness_.Step(3);
  EXPECT_EQ(CountIn(*c, eState::Complete), 12);
  EXPECT_EQ(Info(*c, 0).LoadedMaterial, first);
  EXPECT_NE(first->GetTexture("_MainTex"), nullptr);
  // The 12 calls are those of the first registrations. Users need no new call, since the texture
  // returns to the material they already have.
  EXPECT_EQ(user->loads, 12) << "a reload tells no user";
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::_ForceReLoadingAll));
  for (int i = 0; i < 12; ++i) EXPECT_EQ(QmAssetBundlesMgr::ReferencedCount("raw_m" + std::to_string(i)), 0) << i;
}

TEST_F(FieldMaterialTest, NoForcedUnloadWithoutPermissionOrWithUnloadingOffAndNoReloadWithNothingStripped) {
  Bundle("raw_body", {"body"});
  auto c = Collection({"body"});
  User* user = MakeUser();
  c->RegisterMaterialUser(*user, "sprite0", true);
  struct Case {
    const char* name;
    bool allow;
    float wait;
  };
  // Each case breaks one condition only: the first has a normal wait but no permission, the second
  // has permission but a negative wait, which turns unloading off.
  for (const Case& k : {Case{"not allowed", false, 1.0f}, Case{"unloading off", true, -1.0f}}) {
    QmTk2dMaterialMgr::AllowMaterialForceUnLoad = k.allow;
    QmTk2dMaterialMgr::UnLoadWaitSeconds = k.wait;
    QmTk2dMaterialMgr::Get()->StartRoutine(QmTk2dMaterialMgr::_ForceUnLoadAll());
    EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::_ForceUnLoadAll)) << k.name;
    harness_.Step(3);
    EXPECT_EQ(Info(*c, 0).CurrentStatus, eState::Complete) << k.name;
  }
  // The wait goes back to a normal value, so the refusal below comes from there being no stripped
  // material and not from unloading being off.
  QmTk2dMaterialMgr::UnLoadWaitSeconds = 1.0f;
  QmTk2dMaterialMgr::ForceReLoadingAll();
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::_ForceReLoadingAll));
}

TEST_F(FieldMaterialTest, RemoteOptionsSetTheWaitTheLoadKindAndTheAtlasDelay) {
  struct Case {
    QmTk2dMaterialMgr::RemoteOptions options;
    QmTk2dMaterialMgr::eLoadType load;
    float atlasDelay;
  };
  using L = QmTk2dMaterialMgr::eLoadType;
  // The atlas delay is the raw wait plus two seconds, 4 to 6 and 60 to 62, but a negative wait
  // gives 0 and not 1. A loading count above zero is not enough for Async: the third row has 2 and
  // stays Normal.
  const Case cases[] = {
      {{4.0f, 3, true, true, false}, L::Async, 6.0f},
      {{60.0f, 0, true, false, true}, L::Normal, 62.0f},
      {{-1.0f, 2, false, false, true}, L::Normal, 0.0f},
  };
  for (const Case& k : cases) {
    QmTk2dMaterialMgr::ApplyRemoteOptions(k.options);
    // Stored as given, the negative value included, since that value means no unloading.
    EXPECT_EQ(QmTk2dMaterialMgr::UnLoadWaitSeconds, k.options.rawRemoveSeconds);
    EXPECT_EQ(QmTk2dMaterialMgr::RawAsyncLoadingCount, k.options.rawAsyncLoadingCount);
    EXPECT_EQ(QmTk2dMaterialMgr::LoadType, k.load);
    EXPECT_EQ(QmTk2dMaterialMgr::AllowMaterialForceUnLoad, k.options.allowMaterialForceUnLoad);
    EXPECT_EQ(QmTk2dMaterialMgr::AllowDestroyAssetMaterial, k.options.allowDestroyAssetMaterial);
    EXPECT_FLOAT_EQ(QmUIAtlasMaterialMgr::UnLoadWaitSeconds, k.atlasDelay);
  }
}

}  // namespace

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
#include "characters/sprites/qm_tk2d_collection_links.h"
#include "characters/sprites/qm_tk2d_material_services.h"
#include "field/sprites/qm_tk2d_material_mgr.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/assets/bundle_format.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/texture.h"
#include "temp_dir.h"

namespace {

using rt::sprites::MaterialLinkKind;
using rt::sprites::SpriteCollectionData;
using eState = QmTk2dMaterialInfo::eState;

// A material user that counts its callbacks.
class User : public rt::Component, public rt::sprites::SpriteMaterialUser {
 public:
  // The two counters stay apart because they tell two paths from each other: loads rises when a
  // material finishes loading for a registered user, settings when the user registers for a
  // material that is already there.
  int settings = 0;
  int loads = 0;
  std::string MaterialUserName() const override { return "user"; }
  int MaterialUserId() const override { return GetInstanceID(); }
  void OnMaterialSetting(SpriteCollectionData&, std::string_view, rt::sprites::MaterialLinkRecord&) override { ++settings; }
  void OnMaterialLoaded(SpriteCollectionData&, rt::sprites::MaterialLinkRecord&) override { ++loads; }
};

// Gives every bundle entry real encoded image bytes, although Bundle stores them under the Text
// kind. The tests look at states and counts, so the picture's content does not matter.
std::vector<uint8_t> Png() {
  rt::Texture2D t(2, 2);
  t.SetPixel(0, 0, rt::Color::Red());
  t.Apply();
  return t.EncodeToPNG();
}

// Each test writes bundle files with Bundle, builds a collection whose records point at them,
// registers users from MakeUser and reads the outcome through Info. The manager's settings and
// counters are static, so a test that needs background loading sets LoadType itself before it
// registers anyone.
class FieldMaterialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // As the client's wiring does: the game's link records and links, loading through the field.
    QmTk2dMaterialInfo::InstallAsLinkRecord();
    SpriteCollectionData::SetMaterialProvider(std::make_shared<QmTk2dSpriteCollectionLinks>());
    Tk2dMaterialMgrSeam().Install(QmTk2dMaterialMgr::AsLinksManager());
    // Bundle loading is switched on and pointed at the temporary directory, so a load finds
    // exactly the files that Bundle wrote there.
    BuildInfo info;
    info.IsBundleLoad = true;
    QmLoadAsset::SetBuildInfo(info);
    QmAssetBundlesMgr::BaseDownloadingURL = dir_.Path().string();
  }
  void TearDown() override {
    // The users go before the asset layer is reset, and immediately, because no further frame runs
    // that could carry out a delayed destroy.
    for (auto* go : made_) rt::Object::DestroyImmediate(go);
    QmLoadAsset::Reset();
    QmAssetBundlesMgr::Reset();
  }
  void Bundle(const std::string& bundle, const std::vector<std::string>& assets) {
    std::vector<rt::BundleEntry> entries;
    // The asset name inside the bundle has to be the material's name as the record holds it, while
    // the file name is the one derived from it: "M4 Material" lies in "raw_m4".
    for (const auto& a : assets) entries.push_back({a, rt::AssetKind::Text, Png()});
    auto bytes = rt::WriteBundle(entries);
    ASSERT_FALSE(rt::WriteAllBytes(dir_.File(bundle), bytes.data(), bytes.size()));
  }
  // A collection of one sprite per material, each material in its own bundle.
  std::shared_ptr<SpriteCollectionData> Collection(const std::vector<std::string>& materials) {
    auto c = std::make_shared<SpriteCollectionData>("Char");
    c->MaterialLink = MaterialLinkKind::PathNameEachFile;
    c->MaterialResourcesPath = "Assets/ResourcesAssetBundle/Char";
    for (size_t i = 0; i < materials.size(); ++i) {
      auto record = rt::sprites::MaterialLinkRecord::Make();
      record->MaterialName = materials[i];
      // Record i and sprite definition i are added together, so materialId i leads from "sprite" +
      // i to MaterialInfo[i]. The tests rely on this pairing when they register by sprite name and
      // check by index.
      c->MaterialInfo.push_back(record);
      rt::sprites::SpriteDefinition def;
      def.name = "sprite" + std::to_string(i);
      def.materialId = static_cast<int>(i);
      c->spriteDefinitions.push_back(def);
    }
    // Init runs last because it works out paths and indexes from the records and the resources
    // path set above.
    c->Init();
    return c;
  }
  User* MakeUser() {
    auto* go = rt::GameObject::Create("User");
    made_.push_back(go);
    return go->AddComponent<User>();
  }
  static QmTk2dMaterialInfo& Info(SpriteCollectionData& c, size_t i) {
    // The downcast holds only because SetUp installs QmTk2dMaterialInfo as the link record before
    // Collection calls Make.
    return static_cast<QmTk2dMaterialInfo&>(*c.MaterialInfo[i]);
  }

  testing_support::TempDir dir_;
  testing_support::EngineHarness harness_;
  std::vector<rt::GameObject*> made_;
};

TEST_F(FieldMaterialTest, RecordsGetTheirPathsAndBundleNames) {
  auto c = Collection({"Hair Material", "body"});
  // The bundle name drops the " Material" ending, turns to lower case and gets "raw_" in front:
  // "Hair Material" becomes "raw_hair".
  EXPECT_EQ(Info(*c, 0).MaterialAssetBundleName, "raw_hair");
  EXPECT_EQ(Info(*c, 1).MaterialResourcesPath, "Char/body");
  EXPECT_EQ(Info(*c, 1).Index, 1);
  QmTk2dMaterialMgr::UseLowTexture = true;
  auto low = Collection({"body"});
  low->IsCreateLowTexture = true;
  // Collection has already run Init once without the low-texture flag. Index and path are cleared
  // so that the second Init must derive them again, now with "Low" between folder and name.
  Info(*low, 0).Index = -1;
  Info(*low, 0).MaterialResourcesPath.clear();
  low->Init();
  EXPECT_EQ(Info(*low, 0).MaterialResourcesPath, "Char/Low/body");
}

TEST_F(FieldMaterialTest, ASynchronousLoadCountsUsersAndLeavesNoBundleOpen) {
  Bundle("raw_body", {"body"});
  auto c = Collection({"body"});
  User* a = MakeUser();
  User* b = MakeUser();
  c->RegisterMaterialUser(*a, "sprite0", true);
  QmTk2dMaterialInfo& info = Info(*c, 0);
  EXPECT_EQ(info.CurrentStatus, eState::Complete);
  ASSERT_NE(info.LoadedMaterial, nullptr);
  // Loading also writes the material into the sprite definition that uses it, and the unload test
  // expects that pointer to be cleared again.
  EXPECT_EQ(c->spriteDefinitions[0].materialInst, info.LoadedMaterial);
  EXPECT_EQ(a->loads, 1);
  EXPECT_EQ(QmAssetBundlesMgr::ReferencedCount("raw_body"), 0);  // released after the load

  c->RegisterMaterialUser(*a, "sprite0", true);  // counted once, no second callback
  c->RegisterMaterialUser(*b, "sprite0", true);  // already loaded: told at once
  // Three registrations by two users give a count of 2, so users are counted by identity and not
  // by call.
  EXPECT_EQ(info.UserCount(), 2);
  // The sum is still the 1 from the first load, which shows that the repeated registration raised
  // neither callback.
  EXPECT_EQ(a->settings + a->loads, 1);
  EXPECT_EQ(b->settings, 1);
}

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
  // At 60 frames a second this is about 0.83 s after the second leave, but 80 frames after the
  // first. A wait still counted from the first leave would have ended by now.
  harness_.Step(50);
  EXPECT_EQ(info.CurrentStatus, eState::Complete);  // the wait started again
  // 70 frames after the second leave the wait is over, so it lies between 50 and 70 frames.
  harness_.Step(20);
  EXPECT_EQ(info.CurrentStatus, eState::None);
  EXPECT_EQ(info.LoadedMaterial, nullptr);
  EXPECT_EQ(c->spriteDefinitions[0].materialInst, nullptr);

  c->RegisterMaterialUser(*a, "sprite0", true);
  EXPECT_EQ(info.CurrentStatus, eState::Complete);
  c->UnRegisterMaterialUser(*a);
  // No frame is stepped between this call and the check, so the unload must happen inside the
  // call.
  QmTk2dMaterialMgr::UnLoadProcess(false);  // replacing the field: at once
  EXPECT_EQ(info.CurrentStatus, eState::None);
  EXPECT_EQ(QmAssetBundlesMgr::ReferencedCount("raw_body"), 0);
}

TEST_F(FieldMaterialTest, NamesThatAreNotPlainAssetNamesNeverLoad) {
  // The cases are a parent path, a folder separator, a drive-style colon and an empty name. Each
  // gets its own collection and user, so no state or count carries over.
  for (const std::string name : {"../body", "Char/body", "C:body", ""}) {
    auto c = Collection({name});
    User* a = MakeUser();
    c->RegisterMaterialUser(*a, "sprite0", true);
    EXPECT_EQ(Info(*c, 0).CurrentStatus, eState::Failed) << name;
    EXPECT_EQ(Info(*c, 0).LoadedMaterial, nullptr) << name;
    EXPECT_EQ(a->loads, 0) << name;
  }
  EXPECT_TRUE(QmTk2dMaterialMgr::IsLoadableName("body"));
}

TEST_F(FieldMaterialTest, BackgroundLoadsRunThreeAtATimeAndOneBundleAtATime) {
  QmTk2dMaterialMgr::LoadType = QmTk2dMaterialMgr::eLoadType::Async;
  // "M4 Material" and "m4" both live in raw_m4.
  const std::vector<std::string> names = {"m0", "m1", "m2", "m3", "m4", "M4 Material"};
  for (int i = 0; i < 4; ++i) Bundle("raw_m" + std::to_string(i), {names[static_cast<size_t>(i)]});
  Bundle("raw_m4", {"m4", "M4 Material"});
  auto c = Collection(names);
  User* a = MakeUser();
  for (int i = 0; i < 6; ++i) c->RegisterMaterialUser(*a, "sprite" + std::to_string(i), true);
  // Registering in Async mode only queues. Nothing may start before the next frame, so all six
  // still wait here.
  EXPECT_EQ(QmTk2dMaterialMgr::AsyncLoadWaitInfos().size(), 6u);
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(Info(*c, i).CurrentStatus, eState::WaitLoading);

  harness_.Step();
  int started = 0;
  // Counts whatever has left the waiting state, so a load that already finished within this frame
  // is counted as started too.
  for (size_t i = 0; i < 6; ++i) started += Info(*c, i).CurrentStatus != eState::WaitLoading;
  EXPECT_EQ(started, 3);
  for (int frame = 0; frame < 20; ++frame) {
    EXPECT_LE(QmTk2dMaterialMgr::CurrentAsyncLoadCount, 3);
    // Records 4 and 5 share raw_m4, so one must wait for the other even when fewer than three
    // loads are running.
    EXPECT_FALSE(Info(*c, 4).CurrentStatus == eState::Loading && Info(*c, 5).CurrentStatus == eState::Loading);
    harness_.Step();
  }
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(Info(*c, i).CurrentStatus, eState::Complete) << i;
  // One user stands behind all six materials and gets one callback for each.
  EXPECT_EQ(a->loads, 6);
  EXPECT_EQ(QmTk2dMaterialMgr::CurrentAsyncLoadCount, 0);
  EXPECT_TRUE(QmTk2dMaterialMgr::LoadingBundleNames().empty());
  for (int i = 0; i < 5; ++i) EXPECT_EQ(QmAssetBundlesMgr::ReferencedCount("raw_m" + std::to_string(i)), 0) << i;
}

TEST_F(FieldMaterialTest, AWaitingMaterialWhoseUsersLeaveIsNotLoaded) {
  QmTk2dMaterialMgr::LoadType = QmTk2dMaterialMgr::eLoadType::Async;
  Bundle("raw_body", {"body"});
  auto c = Collection({"body"});
  User* a = MakeUser();
  c->RegisterMaterialUser(*a, "sprite0", true);
  EXPECT_EQ(Info(*c, 0).CurrentStatus, eState::WaitLoading);
  // The user leaves before any frame has run, so the entry is still queued. The next frames must
  // drop it and return the record to None, without loading or failing.
  c->UnRegisterMaterialUser(*a);
  harness_.Step(3);
  EXPECT_EQ(Info(*c, 0).CurrentStatus, eState::None);
  EXPECT_EQ(Info(*c, 0).LoadedMaterial, nullptr);
  EXPECT_TRUE(QmTk2dMaterialMgr::AsyncLoadWaitInfos().empty());
}

}  // namespace

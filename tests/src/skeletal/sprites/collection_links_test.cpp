/*
 * Checks how sprite collections obtain materials on demand: the path and bundle given to a
 * material, when a registration triggers a load, which callback a user hears, and when a material
 * is let go. QmTk2dSpriteCollectionLinks runs against fakes installed in two seams, which log
 * requests and answer within the call, so results can be read straight afterwards. A registration
 * leads from a sprite name to its definition's material id and on to that id's info, which holds
 * the user count, state and loaded material.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "skeletal/sprites/qm_tk2d_collection_links.h"
#include "skeletal/sprites/qm_tk2d_material_services.h"
#include "runtime/engine/render/material.h"
#include "runtime/ui/sprites/ui_atlas.h"

namespace collection_links_test {
namespace {

using rt::sprites::SpriteCollectionData;
using Info = QmTk2dMaterialInfo;

// Keeps the two callbacks apart, so a test can tell a user notified by a finished load (loaded)
// from one given a material directly (settings, which stores the sprite name it was told).
class RecordingUser final : public rt::sprites::SpriteMaterialUser {
 public:
  explicit RecordingUser(int id) : id_(id) {}
  std::string MaterialUserName() const override { return "user" + std::to_string(id_); }
  int MaterialUserId() const override { return id_; }
  void OnMaterialSetting(SpriteCollectionData&, std::string_view spriteName, rt::sprites::MaterialLinkRecord&) override {
    settings.emplace_back(spriteName);
  }
  void OnMaterialLoaded(SpriteCollectionData&, rt::sprites::MaterialLinkRecord&) override { ++loaded; }
  std::vector<std::string> settings;
  int loaded = 0;

 private:
  int id_;
};

// Loads at once from a material it keeps, the way the field's manager does for a synchronous load.
class ImmediateMaterialMgr final : public IQmTk2dMaterialMgr {
 public:
  bool IsAllowUnRegister() const override { return allowUnRegister; }
  bool UseLowTexture() const override { return low; }
  bool AllowDestroyAssetMaterial() const override { return false; }
  // The material is installed before the user is called, so the callback sees a record that is
  // already filled. With callOnLoaded false the load still happens, just silently. The id indexes
  // MaterialInfo unchecked and must be in range.
  void Register(SpriteCollectionData& c, int materialId, rt::sprites::SpriteMaterialUser& user, bool callOnLoaded) override {
    requests.push_back(materialId);
    QmTk2dSpriteCollectionLinks::SetLoadedMaterial(c, materialId, source, true, Info::eLoadType::AssetBundle);
    if (callOnLoaded) user.OnMaterialLoaded(c, *c.MaterialInfo[static_cast<size_t>(materialId)]);
  }
  std::shared_ptr<rt::Material> source;
  std::vector<int> requests;
  bool low = false;
  // When false, unregistering a user leaves the count as it was; the list registration test relies
  // on this.
  bool allowUnRegister = true;
};

std::shared_ptr<rt::Material> MakeMaterial(const std::string& name) {
  // The look-up comes first so that the shader is registered once and reused by later calls, as
  // SetUp makes a material for every test.
  auto shader = rt::Shader::Find("Test/Links");
  if (!shader) shader = rt::Shader::Register("Test/Links", {"_MainTex"});
  auto m = std::make_shared<rt::Material>(shader);
  m->SetName(name);
  return m;
}

class CollectionLinksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mgr = std::make_shared<ImmediateMaterialMgr>();
    mgr->source = MakeMaterial("hair");
    // The fixture keeps its own pointer to the installed manager, so tests can flip its flags and
    // read its requests afterwards.
    Tk2dMaterialMgrSeam().Install(std::shared_ptr<IQmTk2dMaterialMgr>(mgr));
    collection = std::make_shared<SpriteCollectionData>("chars");
    SetMaterialLink(*collection, eQmMaterialLinkType::PathName_EachFile);
    collection->MaterialResourcesPath = "Assets/ResourcesAssetBundle/Char";
    for (const char* name : {"Hair Material", "body"}) {
      auto info = std::make_shared<Info>();
      info->MaterialName = name;
      collection->MaterialInfo.push_back(info);
    }
    // hair_01 and hair_02 share material 0 while body_01 alone uses material 1. That allows one
    // material to be reached through two sprites, with another left untouched for comparison.
    for (auto [name, id] : std::vector<std::pair<const char*, int>>{{"hair_01", 0}, {"body_01", 1}, {"hair_02", 0}}) {
      rt::sprites::SpriteDefinition d;
      d.name = name;
      d.materialId = id;
      collection->spriteDefinitions.push_back(d);
    }
  }
  // Dereferences the result without a null check, so only the ids of the two materials from SetUp,
  // 0 and 1, may be passed.
  Info& InfoAt(int i) { return *QmTk2dSpriteCollectionLinks::Info(*collection, i); }

  std::shared_ptr<ImmediateMaterialMgr> mgr;
  std::shared_ptr<SpriteCollectionData> collection;
  QmTk2dSpriteCollectionLinks links;
};

TEST_F(CollectionLinksTest, LinkPathsFollowTheLinkKindAndQuality) {
  // The path keeps what follows "Assets/ResourcesAssetBundle/", here "Char", then the material
  // name. A Low or High folder goes between them only if the collection has low textures, and
  // useLow picks which. The bundle is built from the material name for EachFile, so "Hair
  // Material" gives "raw_hair", and is the collection's own for Group.
  struct Case {
    eQmMaterialLinkType kind;
    bool createLow, useLow;
    const char* path0;
    const char* bundle0;
  } cases[] = {
      {eQmMaterialLinkType::PathName_EachFile, false, false, "Char/Hair Material", "raw_hair"},
      {eQmMaterialLinkType::PathName_EachFile, true, true, "Char/Low/Hair Material", "raw_hair"},
      {eQmMaterialLinkType::PathName_Group, true, false, "Char/High/Hair Material", "group_bundle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path0);
    // Builds a new collection and manager for each case, since InitMaterialInfo writes paths and
    // bundles into the infos and one case's results must not feed the next.
    SetUp();
    SetMaterialLink(*collection, c.kind);
    collection->IsCreateLowTexture = c.createLow;
    collection->MaterialAssetBundleName = "group_bundle";
    mgr->low = c.useLow;
    links.InitMaterialInfo(*collection);
    EXPECT_EQ(InfoAt(0).Index, 0);
    EXPECT_EQ(InfoAt(1).Index, 1);
    EXPECT_EQ(InfoAt(0).MaterialResourcesPath, c.path0);
    EXPECT_EQ(InfoAt(0).MaterialAssetBundleName, c.bundle0);
    EXPECT_EQ(collection->materialInsts.size(), 2u);
  }
  // With two materials the valid ids are 0 and 1; the ids just outside on either side must give
  // null.
  EXPECT_EQ(QmTk2dSpriteCollectionLinks::GetMaterialLinkInfo(*collection, -1), nullptr);
  EXPECT_EQ(QmTk2dSpriteCollectionLinks::GetMaterialLinkInfo(*collection, 2), nullptr);
}

TEST_F(CollectionLinksTest, ABodyMaterialWithLowTexturesGetsTheLowFolder) {
  collection->IsCreateLowTexture = true;
  mgr->low = true;
  // InitMaterialInfo is not called in this test, so the look-up by itself has to deliver the
  // finished path.
  EXPECT_EQ(QmTk2dSpriteCollectionLinks::GetMaterialLinkInfo(*collection, 1)->MaterialResourcesPath, "Char/Low/body");
}

TEST_F(CollectionLinksTest, TheFirstUserLoadsTheMaterialAndAnotherUserIsToldAtOnce) {
  RecordingUser first(1), second(2);
  // hair_01 leads to material 0, so exactly that id is requested. The user hears of it through the
  // load callback alone, which is why its settings stay empty.
  links.RegisterMaterialUser(*collection, first, "hair_01", true);
  ASSERT_EQ(mgr->requests, std::vector<int>{0});
  EXPECT_EQ(first.loaded, 1);
  EXPECT_TRUE(first.settings.empty());
  ASSERT_TRUE(InfoAt(0).LoadedMaterial);
  // The link installs a copy, as the name suffix and the different pointer show, so changes made
  // to it do not reach the manager's source.
  EXPECT_EQ(InfoAt(0).LoadedMaterial->Name(), "hair (Clone)");
  EXPECT_EQ(InfoAt(0).LoadedMaterial->RenderQueueValue(), 3000);
  EXPECT_NE(InfoAt(0).LoadedMaterial, mgr->source);
  // Every definition of that material draws with the installed copy; the other material waits.
  EXPECT_EQ(collection->spriteDefinitions[2].materialInst, InfoAt(0).LoadedMaterial);
  EXPECT_EQ(collection->spriteDefinitions[1].materialInst, nullptr);

  // hair_02 also uses material 0, which is already loaded: no second request goes out, and the
  // user is handed the material under its own sprite name.
  links.RegisterMaterialUser(*collection, second, "hair_02", true);
  EXPECT_EQ(mgr->requests.size(), 1u);
  EXPECT_EQ(second.settings, std::vector<std::string>{"hair_02"});
  EXPECT_EQ(InfoAt(0).UserCount(), 2);
}

TEST_F(CollectionLinksTest, TheSameUserTwiceCountsOnceAndHearsNoSecondCallback) {
  RecordingUser user(7);
  links.RegisterMaterialUser(*collection, user, "hair_01", true);
  // Users are counted by who they are, not by sprite. Both names lead to material 0, so the count
  // stays at 1 and a single unregistration brings it to zero.
  links.RegisterMaterialUser(*collection, user, "hair_02", true);
  EXPECT_EQ(InfoAt(0).UserCount(), 1);
  EXPECT_TRUE(user.settings.empty());
  links.UnRegisterMaterialUser(*collection, user);
  EXPECT_TRUE(InfoAt(0).IsUserZero());
}

TEST_F(CollectionLinksTest, UnknownSpritesAndPlainCollectionsRegisterNothing) {
  RecordingUser user(3);
  // If a missing name fell back to sprite 0 here, it would be taken for hair_01 and add a user to
  // material 0, hence the check on that info.
  links.RegisterMaterialUser(*collection, user, "missing", true);
  links.RegisterMaterialUser(*collection, user, "", true);
  EXPECT_TRUE(InfoAt(0).IsUserZero());
  // The one-argument look-up answers 0 for a missing name, the user look-up -1.
  EXPECT_EQ(collection->GetSpriteIdByName("missing"), 0);
  EXPECT_EQ(collection->GetSpriteIdByName("missing", -1), -1);
  SetMaterialLink(*collection, eQmMaterialLinkType::Normal);
  // The name is valid this time, so only the Normal link kind can be what keeps the request from
  // the manager.
  links.RegisterMaterialUser(*collection, user, "hair_01", true);
  EXPECT_TRUE(mgr->requests.empty());
}

TEST_F(CollectionLinksTest, AReloadCopiesIntoTheMaterialUsersHold) {
  RecordingUser user(1);
  links.RegisterMaterialUser(*collection, user, "hair_01", false);
  auto held = InfoAt(0).LoadedMaterial;
  // In this state the next SetLoadedMaterial writes the new values into the existing object
  // instead of replacing it. Whoever kept the pointer then sees the change, here _Cutoff becoming
  // 0.25.
  InfoAt(0).CurrentStatus = Info::eState::WaitReLoading;
  auto fresh = MakeMaterial("hair2");
  fresh->SetFloat("_Cutoff", 0.25f);
  QmTk2dSpriteCollectionLinks::SetLoadedMaterial(*collection, 0, fresh, true, Info::eLoadType::AssetBundle);
  EXPECT_EQ(InfoAt(0).LoadedMaterial, held);
  EXPECT_FLOAT_EQ(held->GetFloat("_Cutoff"), 0.25f);
  // None empties the instance of that id.
  QmTk2dSpriteCollectionLinks::SetLoadedMaterial(*collection, 0, nullptr, true, Info::eLoadType::AssetBundle);
  EXPECT_EQ(InfoAt(0).LoadedMaterial, nullptr);
  EXPECT_EQ(collection->materialInsts[0], nullptr);
}

TEST_F(CollectionLinksTest, AListRegistrationReplacesTheUsersEarlierSprites) {
  RecordingUser user(4);
  links.RegisterMaterialUser(*collection, user, "body_01", false);
  // The list call first drops the user from material 1, where body_01 had put it, and then adds it
  // to material 0.
  links.RegisterMaterialUsers(*collection, user, {"hair_01"}, false);
  EXPECT_TRUE(InfoAt(1).IsUserZero());
  EXPECT_EQ(InfoAt(0).UserCount(), 1);
  mgr->allowUnRegister = false;
  links.UnRegisterMaterialUser(*collection, user);
  EXPECT_EQ(InfoAt(0).UserCount(), 1);
}

// Logs "+" or "-" with the atlas name in one list, so both the order and the number of calls can
// be compared at once. One material serves every atlas.
class RecordingAtlasMaterials final : public IQmAtlasMaterials {
 public:
  void Register(rt::ui::UIAtlas* a) override { log.push_back("+" + a->Name()); }
  void UnRegister(rt::ui::UIAtlas* a) override { log.push_back("-" + a->Name()); }
  std::shared_ptr<rt::Material> LoadedMaterial(const rt::ui::UIAtlas*) override { return material; }
  std::vector<std::string> log;
  std::shared_ptr<rt::Material> material = MakeMaterial("atlas");
};

TEST_F(CollectionLinksTest, AtlasLinksCountUsersAndReleaseTheChildAtlasWithTheLast) {
  auto atlases = std::make_shared<RecordingAtlasMaterials>();
  AtlasMaterialsSeam().Install(std::shared_ptr<IQmAtlasMaterials>(atlases));
  auto root = rt::ui::UIAtlas::Create("root");
  root->SetAtlasType(rt::ui::UIAtlas::AtlasType::RootAtlas);
  auto child0 = rt::ui::UIAtlas::Create("child0");
  auto child1 = rt::ui::UIAtlas::Create("child1");
  // The order of adding matters: material id 0 is served by the first child, so the log below
  // names child0 and never child1. The children go in as raw pointers while the test holds the
  // owning ones.
  root->AddChildAtlas(child0.get());
  root->AddChildAtlas(child1.get());
  SetMaterialLink(*collection, eQmMaterialLinkType::NGUIAtlas);
  collection->uiRootAtlas = root;
  RecordingUser a(1), b(2);
  links.RegisterMaterialUser(*collection, a, "hair_01", true);
  // The second user shares material 0, so the atlas is not registered again and the log keeps its
  // single entry.
  links.RegisterMaterialUser(*collection, b, "hair_02", true);
  EXPECT_EQ(atlases->log, std::vector<std::string>{"+child0"});
  ASSERT_TRUE(InfoAt(0).LoadedMaterial);
  EXPECT_EQ(InfoAt(0).LoadType, Info::eLoadType::NGUIAtlas);
  EXPECT_EQ(a.settings, std::vector<std::string>{"hair_01"});
  // Two users become one, and the material stays. The next call takes the count to zero, which
  // clears the material and logs "-child0".
  links.UnRegisterMaterialUser(*collection, a);
  EXPECT_TRUE(InfoAt(0).LoadedMaterial);
  links.UnRegisterMaterialUser(*collection, b);
  EXPECT_EQ(InfoAt(0).LoadedMaterial, nullptr);
  EXPECT_EQ(atlases->log, (std::vector<std::string>{"+child0", "-child0"}));
}

}  // namespace
}  // namespace collection_links_test

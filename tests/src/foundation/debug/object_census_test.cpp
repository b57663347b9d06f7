/*
 * Checks the object census: a pass takes the objects the seam hands it, groups them by kind, and
 * adds its counts to the history kept in QmDebugMgr::Info. The fixture feeds the seam from a plain
 * list, so a test decides exactly what each pass sees. The last test leaves the seam alone and
 * asks for the loaded scene's objects directly.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine_harness.h"
#include "foundation/debug/qm_debug_mgr.h"
#include "foundation/util/qm_util_resources.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/application.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/texture.h"
#include "temp_dir.h"

namespace {

class Gizmo : public rt::Component {};
// Being local to this file, this type cannot be the target of a cast in the census code, which can
// know it only by its type name.
class QmPlacementObject : public rt::Component {};

class ObjectCensusTest : public ::testing::Test {
 protected:
  ObjectCensusTest() {
    rt::Application::SetRoot(dir_.Path().string());
    QmUtil::ResetDocumentsPath();
    QmDebugMgr::Reset();
    // The lambda reads objects_ at each call, so refilling the list is enough to change what the
    // next census finds.
    ObjectsInMemorySeam().Install(QmObjectsInMemory([this] { return objects_; }));
  }
  ~ObjectCensusTest() override {
    QmDebugMgr::Reset();
    rt::Application::Reset();
    QmUtil::ResetDocumentsPath();
  }
  testing_support::TempDir dir_;
  testing_support::EngineHarness harness_;
  std::vector<rt::Object*> objects_;
};

TEST_F(ObjectCensusTest, CountsKeepAHistoryPerTypeAcrossCensuses) {
  std::vector<rt::GameObject*> gizmos;
  for (int i = 0; i < 5; ++i) {
    gizmos.push_back(rt::GameObject::Create("g"));
    gizmos.back()->AddComponent<Gizmo>();
  }
  auto census = [&](int count) {
    objects_.clear();
    for (int i = 0; i < count; ++i) objects_.push_back(gizmos[i % gizmos.size()]);
    QmDebugMgr::CollectObjectInfos();
  };
  census(5);
  // An empty census still adds a 0 to the Gizmo row, which keeps later counts lined up with their
  // pass.
  census(0);
  // Two more objects bring the total to seven, so the index in census(7) does not wrap round to
  // repeat one.
  for (int i = 0; i < 2; ++i) gizmos.push_back(rt::GameObject::Create("g")), gizmos.back()->AddComponent<Gizmo>();
  census(7);
  const auto& list = QmDebugMgr::Info.ComponentList;
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].countArray, (std::vector<int>{5, 0, 7}));
  EXPECT_EQ(list[0].OutputString, "0 : Gizmo [ 5->0->7 ]");
  // The index has moved on once per census, three in all.
  EXPECT_EQ(QmDebugMgr::Info.InputIndex, 3);
  // The saved file holds JSON despite the ending of its name.
  auto saved = nlohmann::json::parse(*rt::ReadAllText(QmUtil::pathForDocumentsFile("ObjectDebugInfos.xml")));
  EXPECT_EQ(saved["ComponentList"][0]["countArray"], nlohmann::json({5, 0, 7}));
}

TEST_F(ObjectCensusTest, TexturesAndTextAssetsBySizeThenNameAndPlacedObjectsByRoot) {
  rt::Texture2D b(4, 4), a(4, 4), big(8, 8);
  b.SetName("b");
  a.SetName("a");
  big.SetName("big");
  rt::TextAsset text("table", std::vector<uint8_t>(10));
  rt::GameObject* root = rt::GameObject::Create("Room");
  rt::GameObject* chair = rt::GameObject::Create("Chair");
  chair->SetParent(root);
  chair->AddComponent<QmPlacementObject>();
  // b is listed before a on purpose: the 8 x 8 texture must come first, and the two 4 x 4 ones
  // must then be ordered by name.
  objects_ = {&b, &a, &big, &text, chair};
  QmDebugMgr::CollectObjectInfos();
  const auto& tex = QmDebugMgr::Info.TexList;
  ASSERT_EQ(tex.size(), 3u);
  EXPECT_EQ(tex[0].texName, "big");
  EXPECT_EQ(tex[1].texName, "a");
  EXPECT_EQ(tex[2].texName, "b");
  EXPECT_EQ(tex[1].OutputString, "1 a [ 4 x 4, Texture2D, RGBA32 ]");
  EXPECT_EQ(QmDebugMgr::Info.TextAssetList[0].OutputString, "0 table [ 10 bytes ]");
  // The chair is counted under the name of its root, Room, not under its own.
  EXPECT_EQ(QmDebugMgr::PlacementObjectDic["Room"][0], 1);
  DOInfo info;
  // A null texture is recorded under the name "null" instead of being dropped.
  info.AddTexture(nullptr);
  EXPECT_EQ(info.TexList[0].texName, "null");
  // DontSave combines three flags, so the text lists those three and the combined name too, with
  // None in front although bits are set.
  EXPECT_EQ(QmDebugMgr::GetHideFlagsString(rt::HideFlags_DontSave),
            "None, DontSaveInEditor, DontSaveInBuild, DontUnloadUnusedAsset, DontSave");
}

}  // namespace

namespace {

TEST(ObjectCensusStandIn, FindsSceneObjectsAlsoThoseKeptAcrossLoads) {
  testing_support::EngineHarness harness;
  QmDebugMgr::Reset();
  rt::GameObject* kept = rt::GameObject::Create("Kept");
  kept->AddComponent<Gizmo>();
  rt::Object::DontDestroyOnLoad(kept);
  rt::GameObject* child = rt::GameObject::Create("Child");
  child->SetParent(kept);
  // The child is inactive and under a kept parent, and must be found all the same.
  child->SetActive(false);
  const std::vector<rt::Object*> objects = QmDebugMgr::LoadedSceneObjects();
  EXPECT_NE(std::find(objects.begin(), objects.end(), kept), objects.end());
  EXPECT_NE(std::find(objects.begin(), objects.end(), child), objects.end());
  // The kept object must be listed once, not repeated.
  EXPECT_EQ(std::count(objects.begin(), objects.end(), kept), 1);
}

}  // namespace

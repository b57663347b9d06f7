// The list-row templates of every folder under data/ui/slots travel in the UI bundle the client
// loads, and a row comes out of it by its name alone.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "assets/qm_asset_bundles_mgr.h"
#include "assets/qm_load_asset.h"
#include "build_paths.h"
#include "engine_harness.h"
#include "foundation/util/qm_template_assets.h"
#include "foundation/util/qm_util_resources.h"
#include "runtime/base/file_io.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/application.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/assets/asset_bundle.h"
#include "runtime/engine/assets/resources.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui/slots/economy/qm_ui_layout_market_search_slot.h"

namespace {

// Every row template in the source tree, by its asset name (the file name without extension).
std::vector<std::filesystem::path> SlotTemplates() {
  std::vector<std::filesystem::path> files;
  for (const auto& item :
       std::filesystem::recursive_directory_iterator(std::string(QM_SOURCE_DIR) + "/data/ui/slots"))
    if (item.is_regular_file() && item.path().extension() == ".template") files.push_back(item.path());
  return files;
}

TEST(SlotBundleTest, TheUiBundleHoldsEveryRowTemplateOfEveryFolderAndEachCompiles) {
  const std::vector<std::filesystem::path> files = SlotTemplates();
  ASSERT_GT(files.size(), 20u);
  bool nested = false;
  for (const auto& f : files) nested |= f.parent_path().filename() != "slots";
  EXPECT_TRUE(nested) << "rows in subfolders are packed too";
  auto bundle = rt::AssetBundle::LoadFromFile(std::string(QM_GAMEDATA_DIR) + "/ui");
  ASSERT_TRUE(bundle) << "bundle_packer writes the UI bundle at build time";
  for (const auto& file : files) {
    const std::string name = file.stem().string();
    SCOPED_TRACE(file.string());
    ASSERT_TRUE(bundle->Contains(name));
    std::shared_ptr<rt::Asset> asset = bundle->LoadAsset(name);
    ASSERT_NE(asset, nullptr) << "the packed template compiles";
  }
  // The window templates stay beside them.
  EXPECT_TRUE(bundle->Contains("UI_Indicator"));
  bundle->Unload(true);
}

class SlotBundleLoadTest : public ::testing::Test {
 protected:
  SlotBundleLoadTest() {
    rt::Application::SetPlaying(true);
    QmTemplateAssets::Install();
    BuildInfo info;
    info.IsBundleLoad = true;
    QmLoadAsset::SetBuildInfo(info);
    QmAssetBundlesMgr::BaseDownloadingURL = QM_GAMEDATA_DIR;
    rt::Resources::SetRoot("");  // nothing from the source folder
  }
  ~SlotBundleLoadTest() override { rt::ResetGlobalState(); }
  testing_support::EngineHarness harness_;
};

TEST_F(SlotBundleLoadTest, ARowTemplateLoadsByItsNameOnTheClientsAssetPath) {
  ASSERT_TRUE(QmAssetBundlesMgr::Initialize());
  rt::GameObject* go = QmUtil::PrefabToGameObject("MarketSearchSlot", eBundleNameType::UI);
  ASSERT_NE(go, nullptr);
  auto* row = go->GetComponent<QmUILayoutMarketSearchSlot>();
  ASSERT_NE(row, nullptr);
  // The references of the copy point inside it, the picture loader's too.
  ASSERT_TRUE(row->m_UrlLoader);
  const auto loaders = go->GetComponentsInChildren<QmUIUrlImageLoader>(true);
  ASSERT_EQ(loaders.size(), 1u);
  EXPECT_EQ(loaders[0], row->m_UrlLoader.Get());
  ASSERT_TRUE(row->m_UrlLoader->m_UITexture);
  EXPECT_EQ(row->m_UrlLoader->m_UITexture->GetGameObject(), row->m_UrlLoader->GetGameObject());
  EXPECT_EQ(row->m_UrlLoader->m_DefaultDrawGroup.Get(), row->m_DefaultProfileSprite.Get());
  EXPECT_EQ(QmUtil::PrefabToGameObject("NoSuchSlot", eBundleNameType::UI), nullptr);
  QmUtil::DestroyObject(go);
}

}  // namespace

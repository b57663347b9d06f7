// The atlas and UI sound managers made from their data templates, whose fields name atlases and
// clips by asset name: from the build's packed bundles, and from the source folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "assets/qm_asset_bundles_mgr.h"
#include "assets/qm_load_asset.h"
#include "build_paths.h"
#include "engine_harness.h"
#include "engine_log_capture.h"
#include "foundation/sound/qm_sound_mgr.h"
#include "foundation/util/qm_template_assets.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/application.h"
#include "runtime/engine/assets/resources.h"
#include "runtime/engine/audio/audio.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/pool/spawn_pool.h"
#include "runtime/engine/render/material.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/templates/asset_refs.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui_base/shared/atlas/qm_ui_atlas_manager.h"
#include "ui_base/shared/qm_ui_tween_anim.h"
#include "temp_dir.h"
#include "ui_base/shared/qm_ui_sound_manager.h"
#include "ui_base/shared/qm_ui_game_status.h"

namespace {

// The game status past the asset-bundle set-up.
struct PastBundles : QmUINoGameStatus {
  bool CurrentStatusIsAssetBundleAfter() override { return true; }
};

using Quenmar::GameData::Type_AtlasType;

class SingletonTemplatesTest : public ::testing::Test {
 protected:
  SingletonTemplatesTest() {
    rt::Application::SetPlaying(true);
    QmTemplateAssets::Install();
  }
  ~SingletonTemplatesTest() override { rt::ResetGlobalState(); }

  // Bundle mode over the bundles the build packed beside the game data.
  static bool UsePackedBundles() {
    BuildInfo info;
    info.IsBundleLoad = true;
    QmLoadAsset::SetBuildInfo(info);
    QmAssetBundlesMgr::BaseDownloadingURL = QM_GAMEDATA_DIR;
    rt::Resources::SetRoot("");  // nothing from the source folder
    return QmAssetBundlesMgr::Initialize();
  }
  // Built-in mode: each kind is its folder of data/ui/windows.
  static void UseSourceFolders() {
    BuildInfo info;
    for (const char* kind : {"Singleton_UIAtlas", "Singleton_UISound", "Singleton_SoundMgr", "Singleton_UITweenAnim", "AudioClip"})
      info.BundlePaths[kind] = kind;
    QmLoadAsset::SetBuildInfo(info);
    rt::Resources::SetRoot(std::string(QM_SOURCE_DIR) + "/data/ui/windows");
  }

  // The templates again from the packed bundles or from the source folders, with nothing of an
  // earlier load cached; false when the bundles cannot be set up.
  static bool LoadAfresh(bool packed) {
    QmTemplateAssets::ClearCache();
    QmLoadAsset::Reset();
    if (packed) return UsePackedBundles();
    QmAssetBundlesMgr::Reset();
    UseSourceFolders();
    return true;
  }

  // The UI sound of the key plays a pooled copy of its source; the copy that plays now.
  static rt::AudioSource* Played(const std::string& key) {
    QmSoundMgr* fx = QmSoundMgr::Get();
    const int before = fx->Pool->SpawnedCount();
    QmUISoundManager* mgr = QmUISoundManager::Get();
    mgr->PlaySound(key);
    if (fx->Pool->SpawnedCount() != before + 1) return nullptr;
    QmUISoundData* const* data = mgr->UISoundDataDic.Find(key);
    if (!data || !(*data)->Prefab) return nullptr;
    QmSoundMgr::QmSound* record = fx->m_PlayList.Find((*data)->Prefab->GetGameObject()->Name());
    rt::AudioSource* copy = record ? record->m_source.Get() : nullptr;
    return copy && copy != (*data)->Prefab.Get() && copy->IsPlaying() ? copy : nullptr;
  }

  void CheckSounds() {
    UIGameStatusSeam().Install(std::make_shared<PastBundles>());
    QmUISoundManager* mgr = QmUISoundManager::Get();
    ASSERT_NE(mgr, nullptr);
    EXPECT_EQ(mgr->UISoundDatas.size(), 13u) << "made from the template, not an empty manager";
    struct Case {
      const char* key;
      const char* clip;
      float seconds;
    };
    for (const Case& c : {Case{"Btn_Tab_01", "ui_tab", 0.08f}, Case{"Btn_Normal_01", "ui_click", 0.06f},
                          Case{"Show_Alarm_01", "ui_alarm", 0.4f}, Case{"Hide_Normal_01", "ui_popup_close", 0.2f}}) {
      rt::AudioSource* source = Played(c.key);
      ASSERT_NE(source, nullptr) << c.key;
      ASSERT_TRUE(source->Clip()) << c.key;
      EXPECT_EQ(source->Clip()->Name(), c.clip);
      EXPECT_NEAR(source->Clip()->Length(), c.seconds, 1e-3f) << c.key;
    }
    // The engine's records run the clips out (the finished copies go back to the pool); a second
    // key of the alarm plays it again, and it stops after its 0.4 s.
    h.Step(10, 0.1);
    rt::Ref<rt::AudioSource> alarm = Played("Show_Alarm_02");
    ASSERT_TRUE(alarm);
    h.Step(3, 0.1);
    EXPECT_TRUE(alarm->IsPlaying());
    h.Step(3, 0.1);
    EXPECT_TRUE(!alarm || !alarm->IsPlaying());
    EXPECT_EQ(Played("Show_Book_List"), nullptr) << "a key the table does not hold is silent";
  }

  // The tween library from its template, once the game status allows it.
  void CheckTweenLibrary() {
    EXPECT_EQ(QmUITweenAnimManager::Get(), nullptr) << "not before the asset-bundle set-up";
    UIGameStatusSeam().Install(std::make_shared<PastBundles>());
    QmUITweenAnimManager* lib = QmUITweenAnimManager::Get();
    ASSERT_NE(lib, nullptr) << rt::TemplateData::LastError();
    EXPECT_EQ(QmUITweenAnimManager::Get(), lib) << "made once";
    auto button = lib->GetButtonData("Default");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->pressedData->UseData);
    EXPECT_FALSE(button->hoverData->UseData) << "a slot the template leaves out is a default description";
    EXPECT_NE(lib->GetSelfData("Flicker"), nullptr);
    EXPECT_EQ(lib->GetWidgetData("No_Such_Set"), nullptr);
    rt::GameObject* go = rt::GameObject::Create("Popup");
    auto* player = go->AddComponent<QmUITweenAnimPlayer>();
    player->widgetTypeName = "Default";
    EXPECT_FLOAT_EQ(player->WidgetShowActionTotalDuration(), 0.15f);
    EXPECT_FLOAT_EQ(player->WidgetHideActionTotalDuration(), 0.1f);
    player->selfTypeName = "Flicker";
    ASSERT_NE(player->GetAnimData_SelfLoop(), nullptr);
    EXPECT_EQ(player->GetAnimData_SelfLoop()->style, rt::ui::UITweener::Style::PingPong);
  }

  testing_support::EngineHarness h;
};

TEST_F(SingletonTemplatesTest, TheTweenLibraryComesFromThePackedBundleAndTheSourceFolder) {
  for (bool packed : {true, false}) {
    SCOPED_TRACE(packed ? "packed" : "source folder");
    QmUITweenAnimManager::Reset();
    UIGameStatusSeam().Reset();  // before the asset-bundle set-up again
    ASSERT_TRUE(LoadAfresh(packed));
    CheckTweenLibrary();
  }
}

TEST_F(SingletonTemplatesTest, TheAtlasManagerFindsItsAtlasesInThePackedBundles) {
  ASSERT_TRUE(UsePackedBundles());
  QmUIAtlasManager* mgr = QmUIAtlasManager::Get();
  ASSERT_NE(mgr, nullptr) << rt::TemplateData::LastError();
  EXPECT_EQ(QmUIAtlasManager::InstanceState(), QmUIAtlasManager::eQmInstanceState::Complete);
  ASSERT_EQ(mgr->m_AtlasList.size(), static_cast<size_t>(Type_AtlasType::Max));
  rt::ui::UIAtlas* ui = mgr->GetAtlas(Type_AtlasType::UIATLAS);
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(ui->Name(), "UIAtlas");
  EXPECT_NE(ui->GetSprite("button_normal"), nullptr);
  EXPECT_GT(ui->texture().width, 0);
  for (int k = 0; k < static_cast<int>(Type_AtlasType::Max); ++k)
    EXPECT_EQ(mgr->GetAtlas(static_cast<Type_AtlasType>(k)), ui) << k;  // the sample build has one atlas
  EXPECT_EQ(mgr->GetTextAtlas(ui), mgr->m_TextEngAtlas.Get());

  // A sprite widget set by kind and name, and the dummy icon for a name no atlas holds.
  rt::GameObject* go = rt::GameObject::Create("Icon");
  auto* sprite = go->AddComponent<rt::ui::UISprite>();
  mgr->SetSpriteInfo(sprite, Type_AtlasType::ICONATLAS, "icon_coin");
  EXPECT_EQ(sprite->atlas(), ui);
  EXPECT_EQ(sprite->spriteName(), "icon_coin");
  mgr->SetSpriteInfo(sprite, Type_AtlasType::ICONATLAS, "no_such_icon");
  EXPECT_EQ(sprite->spriteName(), QmUIAtlasManager::kDummyIcon);

  // The atlases stay loaded after the template and the resource cache are gone.
  rt::Resources::UnloadUnusedAssets();
  QmLoadAsset::ClearCache();
  h.Step();
  EXPECT_EQ(mgr->GetAtlas(Type_AtlasType::UIATLAS), ui);
}

// The effects' manager comes from its own template, packed or in its source folder, with no
// error for a missing bundle.
TEST_F(SingletonTemplatesTest, TheSoundManagerComesFromItsTemplate) {
  for (bool packed : {true, false}) {
    SCOPED_TRACE(packed ? "packed" : "source folder");
    QmSoundMgr::ResetStatics();
    ASSERT_TRUE(LoadAfresh(packed));
    testing_support::EngineLogCapture log;
    QmSoundMgr* mgr = QmSoundMgr::Get();
    ASSERT_NE(mgr, nullptr);
    EXPECT_TRUE(mgr->Pool);
    EXPECT_TRUE(log.Texts(rt::LogType::Error).empty()) << testing::PrintToString(log.Texts(rt::LogType::Error));
    rt::Object::DestroyImmediate(mgr->GetGameObject());
  }
}

// The sample characters' animations name sound effects by their events ("sfx_..."); the manager
// plays each by name from the sound bundle, with no error for a bundle the build did not pack.
TEST_F(SingletonTemplatesTest, TheCharactersAnimationSoundsPlayByNameFromThePackedBundles) {
  std::set<std::string> names;
  for (const auto& file : std::filesystem::directory_iterator(std::string(QM_SOURCE_DIR) + "/data/characters")) {
    if (file.path().extension() != ".json") continue;
    const auto text = rt::ReadAllText(file.path().string());
    ASSERT_TRUE(text) << file.path();
    const nlohmann::json skeleton = nlohmann::json::parse(*text, nullptr, false);
    ASSERT_FALSE(skeleton.is_discarded()) << file.path();
    const nlohmann::json events = skeleton.value("events", nlohmann::json::object());
    for (const auto& [event, fields] : events.items())
      if (event.rfind("sfx_", 0) == 0) names.insert(event.substr(0, event.find('|')));
  }
  ASSERT_FALSE(names.empty()) << "the sample walk steps to a sound";
  ASSERT_TRUE(UsePackedBundles());
  testing_support::EngineLogCapture log;
  QmSoundMgr* mgr = QmSoundMgr::Get();
  ASSERT_NE(mgr, nullptr);
  for (const std::string& name : names) {
    rt::AudioSource* source = mgr->Play(name);
    ASSERT_NE(source, nullptr) << name;
    EXPECT_TRUE(source->IsPlaying()) << name;
    ASSERT_TRUE(source->Clip()) << name;
    EXPECT_GT(source->Clip()->Length(), 0.0f) << name;
  }
  EXPECT_TRUE(log.Texts(rt::LogType::Error).empty()) << testing::PrintToString(log.Texts(rt::LogType::Error));
}

TEST_F(SingletonTemplatesTest, UiSoundsPlayTheirClipsFromThePackedBundles) {
  ASSERT_TRUE(UsePackedBundles());
  CheckSounds();
}

TEST_F(SingletonTemplatesTest, UiSoundsPlayTheirClipsFromTheSourceFolders) {
  UseSourceFolders();
  CheckSounds();
}

TEST_F(SingletonTemplatesTest, AnAtlasThatIsNotThereLeavesTheManagerWithoutIt) {
  // The source folders hold no atlas (the sample atlas is drawn at build time): every atlas
  // field warns once and stays empty; the manager is still made and falls back quietly.
  UseSourceFolders();
  testing_support::EngineLogCapture log;
  QmUIAtlasManager* mgr = QmUIAtlasManager::Get();
  ASSERT_NE(mgr, nullptr) << rt::TemplateData::LastError();
  EXPECT_EQ(mgr->GetAtlas(Type_AtlasType::UIATLAS), nullptr);
  int warnings = 0;
  for (const auto& line : log.Lines())
    if (line.type == rt::LogType::Warning && line.text.find("QmUIAtlasManager") != std::string::npos &&
        line.text.find("\"UIAtlas\"") != std::string::npos)
      ++warnings;
  EXPECT_EQ(warnings, 9);  // two text atlases and seven kinds
  rt::GameObject* go = rt::GameObject::Create("Icon");
  auto* sprite = go->AddComponent<rt::ui::UISprite>();
  mgr->SetSpriteInfo(sprite, Type_AtlasType::ICONATLAS, "icon_coin");
  EXPECT_EQ(sprite->atlas(), nullptr);
  EXPECT_EQ(sprite->spriteName(), QmUIAtlasManager::kDummyIcon);
}

}  // namespace

namespace {

// The client's resolver on its own: pictures and materials from a kind's folder, kept once made.
TEST_F(SingletonTemplatesTest, PicturesAndMaterialsResolveFromTheirKindsFolder) {
  testing_support::TempDir dir;
  std::filesystem::create_directories(dir.Path() / "pics");
  rt::PixelImage image;
  image.width = 4;
  image.height = 2;
  image.pixels.assign(8, rt::Color32(10, 20, 30, 255));
  const std::vector<uint8_t> png = rt::EncodePng(image);
  ASSERT_FALSE(rt::WriteAllBytes(dir.File("pics/bg.png"), png.data(), png.size()));
  BuildInfo info;
  info.BundlePaths["Sprites_nonAtlas"] = "pics";
  info.BundlePaths["raw_Atlas"] = "pics";
  QmLoadAsset::SetBuildInfo(info);
  rt::Resources::SetRoot(dir.Path().string());

  auto texture = std::dynamic_pointer_cast<rt::Texture2D>(QmTemplateAssets::Resolve({"Texture2D", "bg", "", "t"}));
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Width(), 4);
  EXPECT_EQ(texture->Name(), "bg");
  EXPECT_EQ(QmTemplateAssets::Resolve({"Texture2D", "bg", "", "t"}), texture) << "made once";
  auto material = std::dynamic_pointer_cast<rt::Material>(QmTemplateAssets::Resolve({"Material", "bg", "", "t"}));
  ASSERT_TRUE(material);
  ASSERT_TRUE(material->MainTexture());
  EXPECT_EQ(material->MainTexture()->Width(), 4);
  EXPECT_EQ(QmTemplateAssets::CachedCount(), 2);

  // Nothing for a missing name, a folder no kind has, or a kind the client does not know. A
  // name is read by its last element inside the kind's folder, as every asset: a picture
  // beside the folder is out of reach.
  ASSERT_FALSE(rt::WriteAllBytes(dir.File("outside.png"), png.data(), png.size()));
  EXPECT_FALSE(QmTemplateAssets::Resolve({"Texture2D", "missing", "", "t"}));
  EXPECT_FALSE(QmTemplateAssets::Resolve({"Texture2D", "bg", "Field", "t"}));
  EXPECT_FALSE(QmTemplateAssets::Resolve({"Mesh", "bg", "", "t"}));
  EXPECT_FALSE(QmTemplateAssets::Resolve({"Texture2D", "../outside", "", "t"}));
  QmTemplateAssets::ClearCache();
  EXPECT_EQ(QmTemplateAssets::CachedCount(), 0);
  EXPECT_TRUE(texture->IsAlive()) << "holders keep theirs";
}

}  // namespace

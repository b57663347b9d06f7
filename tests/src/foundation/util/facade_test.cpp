/*
 * Drives the QmUtil loading, path and crash-reporting calls against real files in a temporary
 * folder. The fixture writes resources and bundles there, then points the static QmLoadAsset and
 * QmAssetBundlesMgr at them, so a test writes its files first, picks the mode next and loads last.
 * A manifest counts only once Initialize has read it. Because these settings are static and
 * outlive a test, the fixture resets them before and after each one. Tests that change the
 * application's paths put the old ones back themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_harness.h"
#include "foundation/util/crash_log.h"
#include "foundation/util/qm_util_crash.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/application.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/assets/bundle_format.h"
#include "runtime/engine/game_object.h"
#include "../../startup_support.h"
#include "temp_dir.h"

namespace startup_test {
namespace {

std::string TextOf(const std::shared_ptr<rt::Asset>& a) {
  auto t = std::dynamic_pointer_cast<rt::TextAsset>(a);
  return t ? t->Text() : "<none>";
}

std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

// Each test gets its own instance and so its own empty folder. TearDown runs before the members
// are destroyed, so the static state is reset while the folder still exists.
class Facade : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAll();
    rt::Resources::SetRoot(dir.File("res"));
  }
  void TearDown() override { ResetAll(); }
  // WriteAllText returns an error that is false on success. An ASSERT in a helper leaves only the
  // helper, so after a failed write the test body still runs on and fails at its load as well.
  void Resource(const std::string& path, const std::string& text) {
    ASSERT_FALSE(rt::WriteAllText(dir.File("res/" + path), text));
  }
  void Bundle(const std::string& name, std::vector<rt::BundleEntry> entries) {
    auto bytes = rt::WriteBundle(entries);
    ASSERT_FALSE(rt::WriteAllBytes(dir.File("bundles/" + name), bytes.data(), bytes.size()));
  }
  // The manifest is itself a bundle, with one entry of kind Manifest whose text has one statement
  // per line, such as "depends ui font" or "variant raw_objs.low". Write it before calling
  // Initialize.
  void Manifest(const std::string& text) {
    Bundle("brimelcostrun", {{"AssetBundleManifest", rt::AssetKind::Manifest, Bytes(text)}});
  }
  // Switches loading from resources to bundles and names the two places they come from: "bundles"
  // for the packaged files and "docs" for downloaded copies.
  void BundleMode() {
    BuildInfo info;
    info.IsBundleLoad = true;
    QmLoadAsset::SetBuildInfo(info);
    QmAssetBundlesMgr::BaseDownloadingURL = dir.File("bundles");
    QmAssetBundlesMgr::HybridDownloadingURL = dir.File("docs");
  }
  testing_support::TempDir dir;
};

TEST_F(Facade, BuiltInModeLoadsByPathOrFromTheBundleFolder) {
  BuildInfo info;
  // Only UI gets a folder here; Field has none, which is why its load below gives null although
  // Windows/Popup exists.
  info.BundlePaths["UI"] = "ui_res";
  QmLoadAsset::SetBuildInfo(info);
  Resource("Windows/Popup.txt", "by path");
  Resource("ui_res/Popup.txt", "from the UI folder");
  EXPECT_EQ(TextOf(QmUtil::ResourcesLoad("Windows/Popup", "None")), "by path");
  // With a bundle kind, only the last part of the path is used: "Windows/Popup" is looked up as
  // ui_res/Popup. The extra true in the next call keeps the full path instead.
  EXPECT_EQ(TextOf(QmUtil::ResourcesLoad("Windows/Popup", eBundleNameType::UI)),
            "from the UI folder");
  EXPECT_EQ(TextOf(QmUtil::ResourcesLoad("Windows/Popup", eBundleNameType::UI, true)), "by path");
  EXPECT_EQ(QmUtil::ResourcesLoad("Windows/Popup", eBundleNameType::Field), nullptr);
  // Built-in mode has no async loading: the calls below return null rather than a finished
  // request, so a caller has to ask IsCanLoadAsync or check for null.
  EXPECT_FALSE(QmUtil::IsCanLoadAsync());
  EXPECT_TRUE(QmUtil::ResourcesLoadAll(eBundleNameType::UI).empty());
  EXPECT_EQ(QmUtil::RawLoadAsync("Windows/Popup", "UI"), nullptr);
  EXPECT_EQ(QmUtil::AssetbundleLoadAsync("Windows/Popup", eBundleNameType::UI), nullptr);
  EXPECT_EQ(QmUtil::AssetbundleLoadAsyncAll(eBundleNameType::UI), nullptr);
  EXPECT_EQ(TextOf(QmUtil::RawLoad("Windows/Popup", "UI")), "by path");
}

TEST_F(Facade, TemplatesBecomeSceneObjectsAndMissingOnesAreLogged) {
  testing_support::EngineHarness harness;
  // The file really exists, so the null from GetPrefab comes from the asset's kind and not from a
  // missing path.
  Resource("Tex/Sky.bytes", "pixels");
  rt::Resources::RegisterTemplate("Windows/Thing", [](const rt::TemplateAsset& t) {
    return rt::GameObject::Create(t.Name());
  });
  EXPECT_EQ(QmUtil::GetPrefab("Tex/Sky"), nullptr);  // a texture, not a template
  ASSERT_NE(QmUtil::GetPrefab("Windows/Thing"), nullptr);
  rt::GameObject* go = QmUtil::PrefabToGameObject("Windows/Thing");
  ASSERT_NE(go, nullptr);
  // The template's name is the last part of its registered path, "Thing" from "Windows/Thing", and
  // the factory passes it on to the object.
  EXPECT_EQ(go->Name(), "Thing");
  testing_support::EngineLogCapture log;
  EXPECT_EQ(QmUtil::PrefabToGameObject("Windows/Absent"), nullptr);
  EXPECT_TRUE(log.Has(rt::LogType::Error, "PrefabToGameObject:: prefab is null Windows/Absent"));
}

TEST_F(Facade, BundleModeLoadsReleasesAndCaches) {
  Bundle("ui", {{"Popup", rt::AssetKind::Text, Bytes("popup")}});
  BundleMode();
  // The entry is called "Popup", so here too the folder part of the path is dropped. The last
  // argument asks for the asset to be cached.
  auto popup = QmUtil::ResourcesLoad("Windows/Popup", eBundleNameType::UI, false, true);
  EXPECT_EQ(TextOf(popup), "popup");
  EXPECT_EQ(QmAssetBundlesMgr::ReferencedCount("ui"), 0);  // a single load releases its bundle
  // The cache key is the lower-case name, and the cached asset is the very one returned, still
  // available after its bundle was released.
  EXPECT_EQ(QmLoadAsset::FindCached("popup"), popup);
  // Bracketed, the bundle stays open between loads.
  QmUtil::BeginAssetBundle(eBundleNameType::UI);
  // The load leaves the count at the 1 that the bracket holds; only EndAssetBundle brings it back
  // to 0.
  QmUtil::ResourcesLoad("Popup", eBundleNameType::UI);
  EXPECT_EQ(QmAssetBundlesMgr::ReferencedCount("ui"), 1);
  QmUtil::EndAssetBundle(eBundleNameType::UI);
  EXPECT_EQ(QmAssetBundlesMgr::ReferencedCount("ui"), 0);
  EXPECT_EQ(QmUtil::ResourcesLoad("Absent", eBundleNameType::UI), nullptr);
  EXPECT_EQ(QmUtil::ResourcesLoad("Popup", eBundleNameType::Field), nullptr);  // no such file
}

TEST_F(Facade, ABundleWhoseDependencyIsMissingOrEscapesItsFolderIsWithheld) {
  Bundle("ui", {{"Popup", rt::AssetKind::Text, Bytes("popup")}});
  Bundle("field", {{"Tile", rt::AssetKind::Text, Bytes("tile")}});
  Bundle("font", {{"Glyphs", rt::AssetKind::Text, Bytes("glyphs")}});
  // A bundle file one folder up, which a name from the manifest must never reach.
  auto bytes = rt::WriteBundle({{"Secret", rt::AssetKind::Text, Bytes("secret")}});
  // The file exists exactly where "bundles/../secret" would lead, so the refusal checked below
  // must come from the name, not from a failed open.
  ASSERT_FALSE(rt::WriteAllBytes(dir.File("secret"), bytes.data(), bytes.size()));
  Manifest("depends ui font\ndepends ui shader\ndepends field ../secret\n");
  BundleMode();
  ASSERT_TRUE(QmAssetBundlesMgr::Initialize());
  testing_support::EngineLogCapture log;
  QmAssetBundlesMgr::LoadAssetBundle("ui");
  QmAssetBundlesMgr::LoadAssetBundle("field");
  EXPECT_EQ(QmAssetBundlesMgr::GetLoadedAssetBundle("ui"), nullptr);  // no shader file
  EXPECT_EQ(QmAssetBundlesMgr::GetLoadedAssetBundle("field"), nullptr);
  // Failure withholds the bundle that has the dependency, not the dependencies that could be
  // opened: font is loaded although ui, which wanted it, is not.
  EXPECT_NE(QmAssetBundlesMgr::GetLoadedAssetBundle("font"), nullptr);
  EXPECT_EQ(QmAssetBundlesMgr::ReferencedCount("../secret"), 0);
  EXPECT_TRUE(log.Has(rt::LogType::Error, "QmAssetBundlesMgr: the name \"../secret\" could reach outside its "
                      "folder; refused"));
  // A bundle name has to be one plain file name. Even "a/b", which would stay below the folder,
  // gives an empty path, as do both kinds of slash, a bare ".." and the empty name.
  for (const char* name : {"../secret", "/etc/passwd", "a/b", "a\\b", "..", ""})
    EXPECT_EQ(QmAssetBundlesMgr::FilePathOf(name), "") << name;
  EXPECT_EQ(QmAssetBundlesMgr::FilePathOf("ui"), dir.File("bundles") + "/ui");
}

TEST_F(Facade, DocumentsFilesStayInsideTheDocumentsFolder) {
  std::string saved = rt::Application::DataPath();
  rt::Application::SetDataPath("/data/docs/Assets");  // the desktop's documents: its parent
  testing_support::EngineLogCapture log;
  // Unlike bundle names, documents names may contain subfolders.
  EXPECT_EQ(QmUtil::pathForDocumentsFileNew("save/slot1.json"), "/data/docs/save/slot1.json");
  // "save/../../escape" starts inside the folder and climbs out later, so looking at the start of
  // the name is not enough. "a\..\b" would end up inside again and is refused all the same.
  for (const char* name : {"../escape", "save/../../escape", "/etc/passwd", "a\\..\\b", ""}) {
    EXPECT_EQ(QmUtil::pathForDocumentsFileNew(name), "") << name;
    EXPECT_EQ(QmUtil::pathForDocumentsFile(name), "") << name;
  }
  EXPECT_TRUE(log.Has(rt::LogType::Error, "pathForDocumentsFileNew: the name \"../escape\" could reach outside its "
                      "folder; refused"));
  // The data path is global to the process. The checks above are EXPECTs, which do not leave the
  // test, so a failed one cannot skip this restore.
  rt::Application::SetDataPath(saved);
}

TEST_F(Facade, AsyncLoadsCompleteOverAFrameAndFillTheCache) {
  Bundle("sp_ui", {{"A", rt::AssetKind::Text, Bytes("a")}, {"B", rt::AssetKind::Text, Bytes("b")}});
  BundleMode();
  testing_support::EngineHarness harness;
  ASSERT_TRUE(QmUtil::IsCanLoadAsync());
  auto all = QmUtil::AssetbundleLoadAsyncAll(eBundleNameType::sp_ui);
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(QmAssetBundlesMgr::ReferencedCount("sp_ui"), 1);  // held while loading
  // One frame is enough to finish the request; the bundle's reference is given back by then and
  // both assets are in the cache under lower-case names, "B" as "b".
  harness.Step();
  EXPECT_TRUE(all->IsDone());
  EXPECT_EQ(all->AllAssets().size(), 2u);
  EXPECT_EQ(QmAssetBundlesMgr::ReferencedCount("sp_ui"), 0);
  EXPECT_EQ(TextOf(QmLoadAsset::FindCached("b")), "b");
}

TEST_F(Facade, BeginAllOpensEveryKindButNoneShaderRawAndOptionallyUI) {
  // Starts at 1 to skip the first kind. Every other kind gets a bundle file, so one that stays
  // closed below was left out by choice and not for want of a file.
  for (int i = 1; i < eBundleNameType_Count; ++i) {
    std::string name = rt::AssetKeyOf(QmEnum::eBundleNameType_GetName(
        static_cast<eBundleNameType>(i)));
    Bundle(name, {{"x", rt::AssetKind::Text, Bytes("x")}});
  }
  BundleMode();
  for (bool keepUIOut : {true, false}) {
    QmUtil::BeginAssetBundleAll(keepUIOut);
    auto open = QmAssetBundlesMgr::Store().OpenBundleNames();
    // The two counts differ by the ui bundle alone. They are written out, so a new kind that
    // BeginAssetBundleAll opens changes both.
    EXPECT_EQ(open.size(), keepUIOut ? 38u : 39u);
    for (const std::string& n : open) {
      EXPECT_NE(n, "shader");
      // rfind with position 0 can match only at the start, so it returns 0 exactly when the name
      // begins with "raw_".
      EXPECT_NE(n.rfind("raw_", 0), 0u) << n;
    }
    EXPECT_EQ(QmAssetBundlesMgr::ReferencedCount("ui"), keepUIOut ? 0 : 1);
    // Begin and End get the same flag, so the set that is closed is the set that was opened.
    QmUtil::EndAssetBundleAll(keepUIOut);
    EXPECT_TRUE(QmAssetBundlesMgr::Store().OpenBundleNames().empty());
  }
}

TEST_F(Facade, ManifestGivesDependenciesVariantsAndDownloadedCopies) {
  Manifest("depends ui font\nvariant raw_objs.high\nvariant raw_objs.low\nbundle raw_atlas\n");
  Bundle("ui", {{"Popup", rt::AssetKind::Text, Bytes("packaged")}});
  Bundle("font", {{"Font", rt::AssetKind::Text, Bytes("f")}});
  // Only the low variant has a file. Asking for "raw_objs.high" can therefore give "low" only if
  // the name is remapped before the file is opened.
  Bundle("raw_objs.low", {{"Obj", rt::AssetKind::Text, Bytes("low")}});
  Bundle("raw_atlas", {{"Atlas", rt::AssetKind::Text, Bytes("atlas")}});
  BundleMode();
  ASSERT_TRUE(QmAssetBundlesMgr::Initialize());
  ASSERT_NE(QmAssetBundlesMgr::AssetBundleManifestObject(), nullptr);
  QmUtil::BeginAssetBundle("UI");
  // Opening ui takes a reference on font through the manifest's "depends" line, and closing ui
  // returns it.
  EXPECT_EQ(QmAssetBundlesMgr::ReferencedCount("font"), 1);
  QmUtil::EndAssetBundle("UI");
  EXPECT_EQ(QmAssetBundlesMgr::ReferencedCount("font"), 0);

  QmAssetBundlesMgr::Quality = eBundleQuality::Low;
  EXPECT_EQ(QmAssetBundlesMgr::RemapVariantName("raw_objs.high"), "raw_objs.low");
  // Names without variants pass through unchanged, whether the manifest lists them as a bundle or
  // only in a dependency.
  EXPECT_EQ(QmAssetBundlesMgr::RemapVariantName("raw_atlas"), "raw_atlas");
  EXPECT_EQ(QmAssetBundlesMgr::RemapVariantName("ui"), "ui");
  EXPECT_EQ(TextOf(QmUtil::ResourcesLoad("Obj", "raw_objs.high")), "low");
  QmAssetBundlesMgr::Quality = eBundleQuality::High;
  EXPECT_EQ(QmAssetBundlesMgr::RemapVariantName("raw_objs.low"), "raw_objs.high");

  // A bundle the patcher downloaded comes from the documents folder.
  auto bytes = rt::WriteBundle({{"Popup", rt::AssetKind::Text, Bytes("downloaded")}});
  ASSERT_FALSE(rt::WriteAllBytes(dir.File("docs/ui"), bytes.data(), bytes.size()));
  // The query answers yes for ui alone. A packaged ui still lies in the other folder, so the text
  // "downloaded" shows that the documents copy takes precedence.
  PatchedBundleSeam().Install(QmPatchedBundleQuery([](const std::string& n) { return n == "ui"; }));
  EXPECT_EQ(TextOf(QmUtil::ResourcesLoad("Popup", eBundleNameType::UI)), "downloaded");
}

TEST_F(Facade, ACorruptBundleLoadsNothingAndSaysWhy) {
  auto bytes = rt::WriteBundle({{"Popup", rt::AssetKind::Text, Bytes("popup")}});
  // Cutting two bytes off the end leaves a file that begins correctly but ends too early.
  bytes.resize(bytes.size() - 2);
  ASSERT_FALSE(rt::WriteAllBytes(dir.File("bundles/ui"), bytes.data(), bytes.size()));
  BundleMode();
  testing_support::EngineLogCapture log;
  EXPECT_EQ(QmUtil::ResourcesLoad("Popup", eBundleNameType::UI), nullptr);
  EXPECT_TRUE(log.Has(rt::LogType::Error, "bundles/ui")) << testing::PrintToString(log.Texts(rt::LogType::Error));
  EXPECT_TRUE(log.Has(rt::LogType::Error, "truncated"));
  EXPECT_TRUE(QmAssetBundlesMgr::Store().OpenBundleNames().empty());
}

TEST_F(Facade, UnloadWithObjectsDestroysWhatTheBundleGave) {
  Bundle("etc", {{"Data", rt::AssetKind::Text, Bytes("d")}});
  BundleMode();
  // Without the bracket a single load would release the bundle again, and the unload below would
  // find nothing open.
  QmUtil::BeginAssetBundle(eBundleNameType::Etc);
  auto data = QmUtil::ResourcesLoad("Data", eBundleNameType::Etc);
  ASSERT_TRUE(data);
  QmUtil::UnloadAssetBundle(eBundleNameType::Etc, true);
  // The shared_ptr keeps the C++ object in memory, so IsAlive can still be asked after the engine
  // has destroyed the asset.
  EXPECT_FALSE(data->IsAlive());
}

TEST_F(Facade, AssetAndDataPathsConvertBothWays) {
  std::string saved = rt::Application::DataPath();
  rt::Application::SetDataPath("/game/Assets");
  EXPECT_EQ(QmUtil::DataPath_To_AssetPath("/game/Assets/UI/a.png"), "Assets/UI/a.png");
  // Backslashes are accepted on the way in and come out as forward slashes.
  EXPECT_EQ(QmUtil::DataPath_To_AssetPath("\\game\\Assets\\UI\\a.png"), "Assets/UI/a.png");
  EXPECT_EQ(QmUtil::AssetPath_To_DataPath("Assets/UI/a.png"), "/game/Assets/UI/a.png");
  // Only the leading "Assets" stands for the data path. A second folder of that name, or
  // "MyAssets" further along, has to stay as it is.
  EXPECT_EQ(QmUtil::AssetPath_To_DataPath("Assets/Assets/a.png"), "/game/Assets/Assets/a.png");
  EXPECT_EQ(QmUtil::AssetPath_To_DataPath("Assets/UI/MyAssets/b.png"),
            "/game/Assets/UI/MyAssets/b.png");
  rt::Application::SetDataPath(saved);
}

TEST_F(Facade, DocumentsPathReportsOnlyAChange) {
  std::string saved = rt::Application::PersistentDataPath();
  QmCrashLog::Clear();
  QmUtil::ResetCrashState();
  QmUtil::InitCrashlytics = true;
  // Reports are throttled by the time of the last one; the earliest possible time keeps the
  // throttle from swallowing the report expected below.
  QmUtil::lastSendTime = rt::DateTime::MinValue;
  rt::Application::SetPersistentDataPath("/data/one");
  // The first call only remembers the path. The second sees the same path and stays silent; a
  // report needs a path that differs from the remembered one.
  EXPECT_EQ(QmUtil::pathForDocuments(), "/data/one");
  EXPECT_EQ(QmUtil::pathForDocuments(), "/data/one");
  EXPECT_TRUE(QmCrashLog::Reports().empty());
  rt::Application::SetPersistentDataPath("/data/two");
  EXPECT_EQ(QmUtil::pathForDocuments(), "/data/two");
  ASSERT_EQ(QmCrashLog::Reports().size(), 1u);
  EXPECT_EQ(QmCrashLog::Reports()[0].name, "QmUtil.pathForDocuments Error");
  EXPECT_EQ(QmCrashLog::Reports()[0].reason,
            "QmUtil.pathForDocuments Path Changed [ last = /data/one, current = /data/two ]");
  rt::Application::SetPersistentDataPath(saved);
  QmUtil::ResetCrashState();
  QmUtil::InitCrashlytics = false;
  QmCrashLog::Clear();
}

}  // namespace
}  // namespace startup_test

/*
 * Checks the path from template text to live objects: JSON is written to a temporary folder or
 * packed into a bundle, loaded as a TemplateAsset, and instantiated into a tree whose fields and
 * references are then compared. Nested templates, overrides and references are resolved so that
 * each copy points into itself. Bad input has to fail at load with a message naming the culprit,
 * before any object exists. Resources and layers are state shared between tests, so the fixture
 * resets them around each one.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine_harness.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/assets/asset_bundle.h"
#include "runtime/engine/assets/bundle_format.h"
#include "runtime/engine/assets/bundle_packing.h"
#include "runtime/engine/assets/resources.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/log.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/templates/template_data.h"
#include "temp_dir.h"

namespace engine_test {

// A client-style component: plain fields, references into its own tree.
struct Holder : rt::Cloneable<Holder> {
  RT_DESCRIBED(Holder);
  int count = 0;
  std::string title;
  rt::Color tint;
  rt::CameraClearFlags mode = rt::CameraClearFlags::Skybox;
  rt::Ref<rt::GameObject> target;
  rt::Ref<rt::BoxCollider> box;
  std::vector<rt::Ref<rt::Transform>> items;
  // Left out of the record below, so a template cannot set it. False means either that target was
  // empty in Awake or that Awake never ran, which is how an inactive part shows itself.
  bool sawTargetAtAwake = false;

 protected:
  void Awake() override { sawTargetAtAwake = static_cast<bool>(target); }
};
// These names are the keys a template may use under "fields" for a Holder; another key, such as
// "cnt", makes the load fail.
RT_ROOT_RECORD(Holder, RT_FIELD(count), RT_FIELD(title), RT_FIELD(tint), RT_FIELD(mode),
               RT_FIELD(target), RT_FIELD(box), RT_FIELD(items))
RT_COMPONENT(Holder)

namespace {

using rt::GameObject;

class TemplateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Resources::Reset();
    // Paths given to Load, and those in "template" entries of loose files, are looked up below the
    // temporary folder.
    rt::Resources::SetRoot(dir.Path().string());
  }
  void TearDown() override {
    rt::Resources::Reset();
    rt::LayerMask::Reset();
    rt::SortingLayer::Reset();
  }
  void Write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(dir.File(path)).parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // Load can read it. Opening also truncates, which lets one path be rewritten for each bad
    // case.
    std::ofstream(dir.File(path)) << text;
  }
  // Loads with the error log captured.
  std::shared_ptr<rt::TemplateAsset> Load(const std::string& path, std::string* logged = nullptr) {
    rt::Debug::SetEcho(false);
    std::string last;
    std::shared_ptr<rt::Asset> asset;
    {
      // Keeps just the latest message of whatever type, so a test of the text relies on the load
      // error being logged last. The inner block ends the listening before the result is used.
      rt::Debug::LogListener listen([&](const std::string& text, const std::string&, rt::LogType) { last = text; });
      asset = rt::Resources::Load(path);
    }
    rt::Debug::SetEcho(true);
    if (logged) *logged = last;
    // Gives null both when the load failed and when the asset is of another kind, so callers need
    // a single check.
    return std::dynamic_pointer_cast<rt::TemplateAsset>(asset);
  }

  testing_support::TempDir dir;
  testing_support::EngineHarness h;
};

// "Label" is a path from the root of this template, so after nesting it must still mean the label
// inside the same row.
const char* kRow = R"({
  "name": "Row", "layer": "UI",
  "components": [{"type": "Holder", "fields": {"title": "row", "target": {"ref": "Label"}}}],
  "children": [{"name": "Label", "position": [1, 2, 3],
                "components": [{"type": "BoxCollider", "fields": {"Size": [4, 1, 1]}}]}]
})";

// Paths here start at the List root, also in the override on Row2: "Rows/Row2/Extra" is written
// from the top although it sits on the row itself. The override names a component the nested
// template already has, so it changes that Holder. "Rows" is inactive, which keeps the rows from
// waking.
const char* kList = R"({
  "name": "List",
  "components": [{"type": "Holder", "fields": {
    "count": 2, "tint": "#FF000080", "mode": "SolidColor",
    "target": {"ref": "Rows/Row2/Label"}, "box": {"ref": "Rows/Row1/Label"},
    "items": [{"ref": "Rows/Row1"}, {"ref": "Rows/Row2"}]}}],
  "children": [{"name": "Rows", "active": false, "children": [
      {"template": "Prefabs/Row", "name": "Row1"},
      {"template": "Prefabs/Row", "name": "Row2", "position": [0, 40, 0],
       "components": [{"type": "Holder", "fields": {"title": "second", "target": {"ref": "Rows/Row2/Extra"}}}],
       "children": [{"name": "Extra"}]}]}]
})";

TEST_F(TemplateTest, NestedTemplatesWithInnerReferencesPointInsideEachCopy) {
  Write("Prefabs/Row.template", kRow);
  Write("Prefabs/List.template", kList);
  auto list = Load("Prefabs/List");
  ASSERT_TRUE(list && list->Data());
  // List, Rows, Row1 and its Label, Row2 with its Label and the added Extra make 7: nested
  // templates are counted with their contents.
  EXPECT_EQ(list->Data()->ObjectCount(), 7);

  GameObject* first = list->Instantiate();
  GameObject* second = list->Instantiate();
  ASSERT_TRUE(first && second);
  for (GameObject* copy : {first, second}) {
    auto* holder = copy->GetComponent<Holder>();
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->count, 2);
    EXPECT_EQ(holder->mode, rt::CameraClearFlags::SolidColor);
    // The last two hex digits of "#FF000080" are the alpha: 0x80 is 128, so about 0.502.
    EXPECT_NEAR(holder->tint.a, 128 / 255.f, 1e-6f);
    EXPECT_EQ(holder->target.Get(), copy->FindChild("Rows/Row2/Label"));
    EXPECT_EQ(holder->box.Get(), copy->FindChild("Rows/Row1/Label")->GetComponent<rt::BoxCollider>());
    ASSERT_EQ(holder->items.size(), 2u);
    EXPECT_EQ(holder->items[1].Get(), copy->FindChild("Rows/Row2")->GetTransform());
    EXPECT_TRUE(holder->sawTargetAtAwake) << "references are set before Awake";
    // The nested template's own reference points inside its own copy; an override replaces it.
    GameObject* row1 = copy->FindChild("Rows/Row1");
    EXPECT_EQ(row1->GetComponent<Holder>()->target.Get(), row1->FindChild("Label"));
    EXPECT_EQ(row1->GetComponent<Holder>()->title, "row");
    GameObject* row2 = copy->FindChild("Rows/Row2");
    auto* rowHolder = row2->GetComponent<Holder>();
    EXPECT_EQ(row2->GetComponents<Holder>().size(), 1u) << "the override changed, not added";
    EXPECT_EQ(rowHolder->target.Get(), row2->FindChild("Extra"));
    EXPECT_EQ(rowHolder->title, "second");
    EXPECT_FALSE(rowHolder->sawTargetAtAwake) << "inside an inactive part nothing woke";
    // The layer comes from the nested template and survives, since the override does not mention
    // it.
    EXPECT_EQ(row2->Layer(), rt::LayerMask::NameToLayer("UI"));
    EXPECT_EQ(row2->GetTransform()->LocalPosition(), rt::Vector3(0, 40, 0)) << "placement overridden";
    EXPECT_EQ(row2->FindChild("Label")->GetTransform()->LocalPosition(), rt::Vector3(1, 2, 3));
    EXPECT_EQ(copy->FindChild("Rows/Row1/Label")->GetComponent<rt::BoxCollider>()->Size(), rt::Vector3(4, 1, 1));
    EXPECT_FALSE(copy->FindChild("Rows")->ActiveSelf());
  }
  // Two copies of one template must not share a target, or a change in one would show up in the
  // other.
  EXPECT_NE(first->GetComponent<Holder>()->target.Get(), second->GetComponent<Holder>()->target.Get());
}

TEST_F(TemplateTest, BadTemplatesNameTheFileTheObjectAndTheName) {
  Write("Prefabs/Row.template", kRow);
  struct Case {
    const char* what;
    const char* text;
    // Object names carry their quotes, so "A" matches only the quoted name and not a stray letter
    // elsewhere in the message.
    std::vector<std::string> expect;  // parts of the error
  };
  const Case cases[] = {
      {"unknown component", R"({"name": "W", "children": [{"name": "A", "components": [{"type": "NoSuch"}]}]})",
       {"Bad.template", "\"A\"", "NoSuch"}},
      {"unknown field", R"({"name": "W", "components": [{"type": "Holder", "fields": {"cnt": 1}}]})",
       {"Bad.template", "\"W\"", "\"cnt\""}},
      {"unknown path", R"({"name": "W", "children": [{"name": "B", "components": [{"type": "Holder", "fields": {"target": {"ref": "B/C"}}}]}]})",
       {"Bad.template", "\"B\"", "B/C"}},
      {"bad value", R"({"name": "W", "components": [{"type": "BoxCollider", "fields": {"Size": "big"}}]})",
       {"\"W\"", "BoxCollider.Size"}},
      {"unknown enum name", R"({"name": "W", "components": [{"type": "Holder", "fields": {"mode": "Sky"}}]})",
       {"\"W\"", "Sky"}},
      {"unknown key", R"({"name": "W", "children": [{"name": "A", "colour": 1}]})", {"\"A\"", "colour"}},
      {"missing nested", R"({"name": "W", "children": [{"template": "Prefabs/Nope", "name": "N"}]})",
       {"\"N\"", "Prefabs/Nope"}},
      {"unknown layer", R"({"name": "W", "layer": "NoLayer"})", {"\"W\"", "NoLayer"}},
      {"not json", R"({"name": )", {"Bad.template", "JSON"}},
  };
  for (const Case& c : cases) {
    rt::Resources::UnloadUnusedAssets();
    Write("Prefabs/Bad.template", c.text);
    std::string logged;
    EXPECT_EQ(Load("Prefabs/Bad", &logged), nullptr) << c.what;
    for (const std::string& part : c.expect)
      EXPECT_NE(logged.find(part), std::string::npos) << c.what << ": " << logged;
  }
  EXPECT_EQ(h.Engine().ObjectCount(), 0) << "nothing half-built";

  // The file names itself as a child, so expanding it would never end; the load has to notice this
  // and return null.
  Write("Prefabs/Loop.template", R"({"name": "L", "children": [{"template": "Prefabs/Loop"}]})");
  std::string logged;
  EXPECT_EQ(Load("Prefabs/Loop", &logged), nullptr);
  EXPECT_NE(logged.find("nests itself"), std::string::npos) << logged;
}

TEST_F(TemplateTest, BundleTemplatesNestTheirSiblingsAndBuildersStay) {
  std::vector<rt::BundleEntry> entries = {
      {"Row", rt::AssetKind::Template, std::vector<uint8_t>(kRow, kRow + strlen(kRow))},
      {"Panel", rt::AssetKind::Template,
       [] {
         std::string t = R"({"name": "Panel", "children": [{"template": "Row"}]})";
         return std::vector<uint8_t>(t.begin(), t.end());
       }()},
      {"Built", rt::AssetKind::Template, std::vector<uint8_t>{'K', 'e', 'y'}},
  };
  std::vector<uint8_t> bytes = rt::WriteBundle(entries);
  auto bundle = rt::AssetBundle::LoadFromMemory("ui_bundle", bytes);
  ASSERT_TRUE(bundle);
  auto panel = std::dynamic_pointer_cast<rt::TemplateAsset>(bundle->LoadAsset("Panel"));
  ASSERT_TRUE(panel && panel->Data());
  GameObject* g = panel->Instantiate();
  ASSERT_TRUE(g);
  EXPECT_TRUE(g->FindChild("Row/Label"));

  // The entry "Built" contains the text "Key" and no JSON, and that text is the name under which
  // the builder is registered. Such an asset has no Data, and Instantiate goes through the
  // builder.
  rt::Resources::RegisterTemplate("Key", [](const rt::TemplateAsset&) { return GameObject::Create("from builder"); });
  auto built = std::dynamic_pointer_cast<rt::TemplateAsset>(bundle->LoadAsset("Built"));
  ASSERT_TRUE(built);
  EXPECT_EQ(built->Data(), nullptr);
  EXPECT_EQ(built->Instantiate()->Name(), "from builder");
}

TEST_F(TemplateTest, TemplateFilesArePackedIntoBundlesAsTheyAre) {
  Write("pack/Row.template", kRow);
  Write("pack/List.template", std::string(kList));
  std::string error;
  // Entries are named without the extension: List.template is loaded below as "List".
  auto entries = rt::BundleEntriesFromFolder(dir.File("pack"), &error);
  ASSERT_TRUE(entries) << error;
  auto bytes = rt::WriteBundle(*entries);
  auto bundle = rt::AssetBundle::LoadFromMemory("ui_list", bytes, &error);
  ASSERT_TRUE(bundle) << error;
  // "Prefabs/Row" is found as the sibling "Row" of the same bundle.
  auto list = std::dynamic_pointer_cast<rt::TemplateAsset>(bundle->LoadAsset("List"));
  ASSERT_TRUE(list && list->Data());
  GameObject* g = list->Instantiate();
  ASSERT_TRUE(g);
  EXPECT_EQ(g->GetComponent<Holder>()->target.Get(), g->FindChild("Rows/Row2/Label"));
}

TEST_F(TemplateTest, EngineComponentsAreSetByTheirDescriptions) {
  // "enabled" stands beside "fields" because it belongs to any component rather than to the
  // camera's description. Rect is read as x, y, width and height, so 0.8 is the height, and a
  // colour of three numbers gets an alpha of 1.
  Write("Cam.template", R"({"name": "Cam", "tag": "MainCamera", "rotation": [0, 90, 0],
    "components": [{"type": "Camera", "enabled": false,
      "fields": {"Orthographic": true, "OrthographicSize": 3.5, "Depth": 2, "CullingMask": 32,
                 "Rect": [0, 0.1, 1, 0.8], "ClearFlags": "Depth", "BackgroundColor": [1, 0, 0]}}]})");
  auto t = Load("Cam");
  ASSERT_TRUE(t);
  GameObject* g = t->Instantiate();
  auto* cam = g->GetComponent<rt::Camera>();
  ASSERT_TRUE(cam);
  EXPECT_FALSE(cam->Enabled());
  EXPECT_TRUE(cam->Orthographic());
  EXPECT_FLOAT_EQ(cam->OrthographicSize(), 3.5f);
  EXPECT_EQ(cam->CullingMask(), 32);
  EXPECT_FLOAT_EQ(cam->GetRect().height, 0.8f);
  EXPECT_EQ(cam->ClearFlags(), rt::CameraClearFlags::Depth);
  EXPECT_EQ(cam->BackgroundColor(), rt::Color(1, 0, 0, 1));
  EXPECT_TRUE(g->CompareTag("MainCamera"));
  EXPECT_NEAR(g->GetTransform()->EulerAngles().y, 90, 1e-3f);
  // Looking up the type by instance and by name must lead to the same registered entry, not to two
  // equal ones.
  EXPECT_EQ(rt::ComponentTypeOf(cam), rt::FindComponentType("Camera"));
}

}  // namespace
}  // namespace engine_test

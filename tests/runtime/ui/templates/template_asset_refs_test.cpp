/*
 * Tests how asset references written in template JSON become live objects in component fields.
 * Compile parses the text and asks the installed resolver for each referenced asset; the template
 * keeps what it receives, and Instantiate fills every copy from it without asking again. The
 * fixture supplies the resolver, answering from a table and noting each request. Assets that are
 * missing or of the wrong kind leave the field empty with a warning, while a value of the wrong
 * shape makes Compile fail.
 */
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "engine_log_capture.h"
#include "runtime/engine/audio/audio.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/templates/asset_refs.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "../ui_fixture.h"

namespace ui_test {

// A manager-like component: atlases alone, in a list and inside records.
struct AtlasRow {
  RT_DESCRIBED(AtlasRow);
  std::string key;
  rt::Ref<rt::ui::UIAtlas> atlas;
};
// Covers the places a reference can stand: a plain field, a list, a record within a list, and a
// second asset type. The count shows that ordinary values load beside them and serves as a field
// that must refuse an asset.
struct AtlasUser : rt::Cloneable<AtlasUser> {
  RT_DESCRIBED(AtlasUser);
  rt::Ref<rt::ui::UIAtlas> main;
  std::vector<rt::Ref<rt::ui::UIAtlas>> kinds;
  std::vector<AtlasRow> rows;
  rt::Ref<rt::Texture2D> picture;
  int count = 0;
};
// The JSON in these tests uses the names listed here as its keys, and messages quote them after
// the type, as in AtlasUser.count.
RT_ROOT_RECORD(AtlasRow, RT_FIELD(key), RT_FIELD(atlas))
RT_ROOT_RECORD(AtlasUser, RT_FIELD(main), RT_FIELD(kinds), RT_FIELD(rows), RT_FIELD(picture), RT_FIELD(count))
RT_COMPONENT(AtlasUser)

namespace {

// A resolver over a table of (kind, bundle, name), recording what it was asked.
class TemplateAssetRefsTest : public UITest {
 protected:
  // The resolver is global and captures this, so it must not outlive the fixture; the destructor
  // takes it out again.
  TemplateAssetRefsTest() {
    rt::SetTemplateAssetResolver([this](const rt::AssetRequest& r) -> std::shared_ptr<rt::Object> {
      asked.emplace_back(std::string(r.kind), std::string(r.bundle), std::string(r.name), std::string(r.file));
      // The file is recorded but takes no part in the lookup. An absent entry gives null, which is
      // how a missing asset is reported to the compiler.
      auto it = table.find({std::string(r.kind), std::string(r.bundle), std::string(r.name)});
      return it == table.end() ? nullptr : it->second;
    });
  }
  ~TemplateAssetRefsTest() override { rt::SetTemplateAssetResolver(nullptr); }

  // A null result means the text was refused, with the reason in error. An asset that cannot be
  // found is no such failure.
  std::shared_ptr<const rt::TemplateData> Compile(const std::string& file, const std::string& text,
                                                  std::string* error = nullptr) {
    return rt::TemplateData::Compile(file, text, nullptr, error);
  }

  std::map<std::tuple<std::string, std::string, std::string>, std::shared_ptr<rt::Object>> table;
  std::vector<std::tuple<std::string, std::string, std::string, std::string>> asked;
};

TEST_F(TemplateAssetRefsTest, AtlasAndClipFieldsTakeTheirAssetsByName) {
  auto icons = rt::ui::UIAtlas::Create("Icons");
  auto beep = std::make_shared<rt::AudioClip>("beep", 0.25f);
  table[{"UIAtlas", "sp_ui", "Icons"}] = icons;
  table[{"AudioClip", "", "beep"}] = beep;
  // Taken while the atlas still has its owners, so that the check after the resets can tell
  // whether it is still alive.
  rt::Ref<rt::ui::UIAtlas> iconsRef = icons.get();
  std::string error;
  auto t = Compile("Mgr.template", R"({"name": "Mgr",
    "components": [{"type": "AtlasUser", "fields": {
      "main": {"asset": "Icons", "bundle": "sp_ui"},
      "kinds": [{"asset": "Icons", "bundle": "sp_ui"}, null, {"asset": "Icons", "bundle": "sp_ui"}],
      "rows": [{"key": "a", "atlas": {"asset": "Icons", "bundle": "sp_ui"}}, {"key": "b", "atlas": null}],
      "count": 3}}],
    "children": [{"name": "Speaker", "active": false, "components": [
      {"type": "AudioSource", "fields": {"Clip": {"asset": "beep"}, "Loop": true}}]}]})", &error);
  ASSERT_TRUE(t) << error;
  // The template holds what it got: the assets outlive everyone else's hold.
  icons.reset();
  beep.reset();
  // One for main, two in kinds, one in rows and one for the clip. Nulls add nothing, and the same
  // atlas counts once per reference.
  EXPECT_EQ(t->Assets().size(), 5u);
  EXPECT_TRUE(iconsRef);

  // Two copies show that the first does not use up what the template holds.
  for (int copy = 0; copy < 2; ++copy) {
    rt::GameObject* go = t->Instantiate(rootObject);
    ASSERT_NE(go, nullptr);
    auto* user = go->GetComponent<AtlasUser>();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->main, iconsRef);
    ASSERT_EQ(user->kinds.size(), 3u);
    EXPECT_EQ(user->kinds[0], iconsRef);
    // A null entry keeps its place in the list as an empty reference, so the indices after it do
    // not shift.
    EXPECT_FALSE(user->kinds[1]);
    EXPECT_EQ(user->kinds[2], iconsRef);
    ASSERT_EQ(user->rows.size(), 2u);
    EXPECT_EQ(user->rows[0].atlas, iconsRef);
    EXPECT_FALSE(user->rows[1].atlas);
    EXPECT_EQ(user->count, 3);
    auto* source = go->FindChild("Speaker")->GetComponent<rt::AudioSource>();
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(source->Clip());
    EXPECT_EQ(source->Clip()->Name(), "beep");
    EXPECT_FLOAT_EQ(source->Clip()->Length(), 0.25f);
    EXPECT_TRUE(source->Loop());
  }
  // Asked once per reference while compiling, with the field's kind and the template's name.
  ASSERT_EQ(asked.size(), 5u);
  // The clip comes last because the root's components are resolved before its children's. Its
  // reference names no bundle, so the resolver receives an empty one.
  EXPECT_EQ(asked.back(), std::make_tuple(std::string("AudioClip"), std::string(), std::string("beep"),
                                          std::string("Mgr.template")));
}

TEST_F(TemplateAssetRefsTest, ASpriteNamesItsAtlasAndCountsAsItsUserOnceShown) {
  auto icons = rt::ui::UIAtlas::Create("Icons");
  icons->AddSprite({"coin", 0, 0, 8, 8});
  table[{"UIAtlas", "sp_ui", "Icons"}] = icons;
  std::vector<std::string> events;
  // Set before compiling, so a registration made during Compile would show up in events as well.
  rt::ui::UISprite::onAtlasRegister = [&](rt::ui::UIAtlas* a) { events.push_back("+" + a->Name()); };
  rt::ui::UISprite::onAtlasUnregister = [&](rt::ui::UIAtlas* a) { events.push_back("-" + a->Name()); };
  std::string error;
  auto t = Compile("Row.template", R"({"name": "Row", "children": [{"name": "Icon", "components": [
      {"type": "UISprite", "fields": {"atlas": {"asset": "Icons", "bundle": "sp_ui"}, "spriteName": "coin",
                                      "width": 8, "height": 8}}]}]})", &error);
  ASSERT_TRUE(t) << error;
  rt::GameObject* row = t->Instantiate(rootObject);
  auto* sprite = row->FindChild("Icon")->GetComponent<rt::ui::UISprite>();
  EXPECT_EQ(sprite->atlas(), icons.get());
  EXPECT_NE(sprite->GetAtlasSprite(), nullptr);
  // A single entry: compiling the template registers nothing, and the one copy counts once.
  EXPECT_EQ(events, std::vector<std::string>{"+Icons"});
  // The parent is switched off, not the sprite's own object, and that is enough to release the
  // atlas.
  row->SetActive(false);
  EXPECT_EQ(events, (std::vector<std::string>{"+Icons", "-Icons"}));
  rt::ui::UISprite::onAtlasRegister = nullptr;
  rt::ui::UISprite::onAtlasUnregister = nullptr;
}

TEST_F(TemplateAssetRefsTest, AnUnknownNameLeavesTheFieldEmptyWithOneWarning) {
  testing_support::EngineLogCapture log;
  std::string error;
  auto t = Compile("Sounds.template", R"({"name": "Sounds", "children": [
      {"name": "Body", "children": [{"name": "Speaker", "components": [
        {"type": "AudioSource", "fields": {"Clip": {"asset": "missing", "bundle": "AudioClip"}, "Volume": 0.5}}]}]}]})",
                   &error);
  ASSERT_TRUE(t) << error;  // the template still loads
  auto lines = log.Take();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].type, rt::LogType::Warning);
  const std::string& text = lines[0].text;
  // The warning has to lead to the spot: file, object path below the root, component and field,
  // asset name and bundle. The path leaves out the root's own name, Sounds.
  for (const char* part : {"Sounds.template", "\"Body/Speaker\"", "AudioSource.Clip", "\"missing\"", "AudioClip"})
    EXPECT_NE(text.find(part), std::string::npos) << part << " not in: " << text;
  for (int copy = 0; copy < 2; ++copy) {
    rt::GameObject* go = t->Instantiate(rootObject);
    auto* source = go->FindChild("Body")->FindChild("Speaker")->GetComponent<rt::AudioSource>();
    EXPECT_FALSE(source->Clip());
    // A missing clip does not stop the other fields of the same component from loading.
    EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
  }
  EXPECT_TRUE(log.Take().empty()) << "warned when compiling, not per copy";

  // Without any resolver nothing resolves, the same way.
  rt::SetTemplateAssetResolver(nullptr);
  auto again = Compile("Mgr.template", R"({"name": "Mgr", "components": [
      {"type": "AtlasUser", "fields": {"kinds": [{"asset": "Icons"}]}}]})", &error);
  ASSERT_TRUE(again) << error;
  lines = log.Take();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].text.find("AtlasUser.kinds[0]"), std::string::npos) << lines[0].text;
  // The element is still there but empty; at(0) would throw had the list been shortened.
  EXPECT_FALSE(again->Instantiate(rootObject)->GetComponent<AtlasUser>()->kinds.at(0));
}

TEST_F(TemplateAssetRefsTest, AssetsOfTheWrongKindAreRefused) {
  testing_support::EngineLogCapture log;
  // The resolver hands back a clip for an atlas field and an atlas for a texture field.
  table[{"UIAtlas", "", "Icons"}] = std::make_shared<rt::AudioClip>("Icons", 1.f);
  // The table stores plain objects under any key, so a wrong type gets through the lookup and has
  // to be caught when the field is filled.
  table[{"Texture2D", "", "Bg"}] = rt::ui::UIAtlas::Create("Bg");
  std::string error;
  auto t = Compile("Mgr.template", R"({"name": "Mgr", "components": [{"type": "AtlasUser", "fields": {
      "main": {"asset": "Icons"}, "picture": {"asset": "Bg"}}}]})", &error);
  ASSERT_TRUE(t) << error;
  auto* user = t->Instantiate(rootObject)->GetComponent<AtlasUser>();
  EXPECT_FALSE(user->main);
  EXPECT_FALSE(user->picture);
  // Refused assets are not kept by the template either.
  EXPECT_TRUE(t->Assets().empty());
  auto lines = log.Take();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].text.find("not a UIAtlas"), std::string::npos) << lines[0].text;
  EXPECT_NE(lines[1].text.find("not a Texture2D"), std::string::npos) << lines[1].text;

  // A value of the wrong shape fails the load, with the field named.
  struct Case {
    const char* fields;
    const char* expect;
  };
  // Each text is placed inside the braces of the fields object. Unlike a wrong kind of asset,
  // which only warns, these must make Compile return null.
  const Case cases[] = {
      {R"("count": {"asset": "Icons"})", "AtlasUser.count"},            // not an asset field
      {R"("main": {"ref": ""})", "AtlasUser.main: expected {\"asset\""},  // a scene path for an asset
      {R"("main": "Icons")", "AtlasUser.main"},
      {R"("main": {"asset": "Icons", "kind": "x"})", "AtlasUser.main"},
      {R"("kinds": [{"ref": ""}])", "AtlasUser.kinds"},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_FALSE(Compile("Bad.template",
                         std::string(R"({"name": "Bad", "components": [{"type": "AtlasUser", "fields": {)") +
                             c.fields + "}}]}",
                         &why))
        << c.fields;
    // Only a part of the message is compared, so its wording may change as long as the field is
    // still named.
    EXPECT_NE(why.find(c.expect), std::string::npos) << c.fields << ": " << why;
  }
}

}  // namespace
}  // namespace ui_test

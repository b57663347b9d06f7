/*
 * Checks bindings that each turn one context value into an effect on a component or object: active
 * state, colour, sprite and atlas, alignment, greyscale, anchors, particles and a loaded picture.
 * A test adds the target and the binding below a root that carries the context, sets the path, and
 * steps the harness once so that the binding takes hold. Later SetValue calls are expected to act
 * at once, except for the alignment, which waits for a frame. Tests that need atlases use a
 * derived fixture that also fills the shared atlas manager and resets it afterwards.
 */
#include <gtest/gtest.h>

#include "engine_harness.h"
#include "runtime/base/members.h"
#include "runtime/binding/context.h"
#include "runtime/binding/data_context.h"
#include "runtime/binding/property.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/particle_system.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "ui_base/shared/atlas/qm_ui_atlas_manager.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui_base/kit/qm_effect.h"
#include "ui_base/kit/qm_ngui_bindings.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"

namespace kit_test {

// One property for each kind of value bound below: a flag, two texts and an atlas kind. Kind
// starts at Max, with which a sprite keeps the atlas it already has.
class FlagContext : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(FlagContext);
  rt::binding::Property<bool> Open{false};
  rt::binding::Property<std::string> Grade{"Normal"};
  rt::binding::Property<std::string> Icon{"apple"};
  rt::binding::Property<Type_AtlasType> Kind{Type_AtlasType::Max};
};
// The registered names carry a "Property" ending that the paths leave out, so the path "Open"
// reaches "OpenProperty".
RT_RECORD(FlagContext, rt::binding::Context, RT_FIELD_AS("OpenProperty", Open), RT_FIELD_AS("GradeProperty", Grade),
          RT_FIELD_AS("IconProperty", Icon), RT_FIELD_AS("KindProperty", Kind))

namespace {

class NguiBindingTest : public ::testing::Test {
 protected:
  NguiBindingTest() {
    root = rt::GameObject::Create("root");
    rt::binding::RootContext::FindOrAdd(root)->SetContext(ctx);
  }
  rt::GameObject* Child(const char* name) {
    rt::GameObject* go = rt::GameObject::Create(name);
    go->SetParent(root, false);
    return go;
  }
  testing_support::EngineHarness h;
  std::shared_ptr<FlagContext> ctx = std::make_shared<FlagContext>();
  rt::GameObject* root = nullptr;
};

TEST_F(NguiBindingTest, ActiveAndBoolColourBindingsFollowTheFlag) {
  rt::GameObject* target = Child("badge");
  rt::GameObject* holder = Child("holder");
  // The binding sits on a separate holder, so the object that carries it stays active while the
  // target is switched off.
  auto* active = holder->AddComponent<QmNguiActiveBinding>();
  active->SetPath("Open");
  active->Object = target;
  active->InvertObject = true;
  auto* w = holder->AddComponent<rt::ui::UIWidget>();
  auto* colour = holder->AddComponent<QmNguiBoolColorBinding>();
  colour->SetPath("Open");
  colour->Color = rt::Color(1, 0, 0, 1);
  h.Step();
  EXPECT_TRUE(target->ActiveSelf());  // false XOR invert
  // Taken while Open is still false, to prove at the end that the true value really changed the
  // colour.
  const rt::Color before = w->color();
  ctx->Open.SetValue(true);
  EXPECT_FALSE(target->ActiveSelf());
  EXPECT_EQ(w->color(), rt::Color(1, 0, 0, 1));
  ctx->Open.SetValue(false);  // applies on true only: the colour stays
  EXPECT_EQ(w->color(), rt::Color(1, 0, 0, 1));
  EXPECT_NE(before, w->color());
}

TEST_F(NguiBindingTest, EnumColoursTakeTheFirstEntryOfAName) {
  rt::GameObject* go = Child("grade");
  // The object stays inactive while the components are added and the colour list is filled, so the
  // binding first becomes active with its entries in place.
  go->SetActive(false);
  auto* sprite = go->AddComponent<rt::ui::UISprite>();
  auto* b = go->AddComponent<QmNguiEnumColorBinding>();
  b->SetPath("Grade");
  QmEnumColor rare{"Rare", rt::Color(0, 0, 1, 1)};
  QmEnumColor rare2{"Rare", rt::Color(0, 1, 0, 1)};
  // Two entries share a name, blue before green. The conversion to a map still reports success,
  // and the blue one is the colour that shows.
  b->EnumColorDatas = {rare, rare2};
  std::map<std::string, QmEnumColor> dic;
  EXPECT_TRUE(b->ListToDic(dic));
  go->SetActive(true);
  h.Step();
  const rt::Color normal = sprite->color();
  ctx->Grade.SetValue("Rare");
  EXPECT_EQ(sprite->color(), rt::Color(0, 0, 1, 1));
  ctx->Grade.SetValue("Unknown");  // no entry: unchanged
  EXPECT_EQ(sprite->color(), rt::Color(0, 0, 1, 1));
  EXPECT_NE(normal, sprite->color());
  const rt::Color c = QmColor::IntToColor(255, 128, 0);
  // 128 / 255 is 0.50196, and the alpha, which is not passed, comes out as 1.
  EXPECT_NEAR(c.g, 0.50196f, 1e-5f);
  EXPECT_EQ(c.a, 1);
}

// The atlas manager with a UI atlas and a root icon atlas whose child holds "apple".
class AtlasBindingTest : public NguiBindingTest {
 protected:
  AtlasBindingTest() {
    icons->SetAtlasType(rt::ui::UIAtlas::AtlasType::RootAtlas);
    fruit->AddSprite({"apple", 0, 0, 8, 8});
    fruit->AddSprite({"dummy_item_icon", 0, 0, 4, 4});
    icons->AddChildAtlas(fruit.get());
    // "apple" is in the UI atlas as well, so the sprite name stays valid whichever of the two
    // kinds a test picks and only the atlas changes.
    ui->AddSprite({"apple", 0, 0, 8, 8});
    rt::GameObject* templ = rt::GameObject::Create("QmUIAtlasManager");
    templ->AddComponent<QmUIAtlasManager>()->m_AtlasList = {ui.get(), icons.get()};
    QmUIAtlasManager::OnLoadComplete(templ);
    // The template is gone before any test body runs, so the tests rely only on what the manager
    // took over in OnLoadComplete.
    rt::Object::DestroyImmediate(templ);
  }
  // The manager is shared by all tests and was given raw pointers to the atlases below. A
  // destructor body runs before the members are destroyed, so the manager is reset while those
  // atlases are still owned here.
  ~AtlasBindingTest() override { QmUIAtlasManager::Reset(); }
  std::shared_ptr<rt::ui::UIAtlas> icons = rt::ui::UIAtlas::Create("icons"), fruit = rt::ui::UIAtlas::Create("fruit"),
                                   ui = rt::ui::UIAtlas::Create("ui"), other = rt::ui::UIAtlas::Create("other");
};

TEST_F(AtlasBindingTest, ASpriteTakesItsAtlasFromASecondPathAndKeepsItsOwnForMax) {
  rt::GameObject* go = Child("icon");
  auto* sprite = go->AddComponent<rt::ui::UISprite>();
  // An atlas that the manager does not know, so keeping it cannot be confused with a lookup that
  // found something.
  sprite->SetAtlas(other.get());
  auto* b = go->AddComponent<QmNguiSpriteBinding>();
  b->SetPath("Icon");
  b->atlasPath = "Kind";
  h.Step();
  EXPECT_EQ(sprite->spriteName(), "apple");
  EXPECT_EQ(sprite->atlas(), other.get()) << "Max keeps the sprite's atlas";
  ctx->Kind.SetValue(Type_AtlasType::ICONATLAS);
  EXPECT_EQ(sprite->atlas(), fruit.get()) << "the root's child that holds the sprite";
  ctx->Kind.SetValue(Type_AtlasType::UIATLAS);
  EXPECT_EQ(sprite->atlas(), ui.get());
  ctx->Kind.SetValue(Type_AtlasType::ROOM);  // a kind the manager has no atlas for
  EXPECT_EQ(sprite->atlas(), ui.get());
}

TEST_F(AtlasBindingTest, AnIconNameGoesThroughTheIconAtlasWithTheDummyForAMissingOne) {
  rt::GameObject* go = Child("icon");
  auto* sprite = go->AddComponent<rt::ui::UISprite>();
  auto* b = go->AddComponent<QmNguiIconSpriteBinding>();
  b->SetPath("Icon");
  b->SetPixelPerfect(true);
  h.Step();
  EXPECT_EQ(sprite->atlas(), fruit.get());
  EXPECT_EQ(sprite->spriteName(), "apple");
  EXPECT_EQ(sprite->width(), 8) << "pixel perfect";
  // No atlas here holds "plum", so the sprite name itself is replaced.
  ctx->Icon.SetValue("plum");
  EXPECT_EQ(sprite->spriteName(), "dummy_item_icon");
}

TEST_F(NguiBindingTest, AnAlignBindingReAlignsOneFrameAfterItIsSwitchedOnWhileTrue) {
  rt::GameObject* row = Child("row");
  auto* align = row->AddComponent<QmUIChildWidgetAlign>();
  int realigns = 0;
  rt::GameObject* holder = Child("holder");
  auto* b = holder->AddComponent<QmNguiAlignBinding>();
  b->SetPath("Open");
  b->Align = align;
  h.Step();
  // Hooked up only after the first step, so an alignment during start-up is not counted.
  align->onReAlign = [&] { ++realigns; };
  for (bool open : {false, true}) {
    SCOPED_TRACE(open);
    realigns = 0;
    ctx->Open.SetValue(open);
    // Two frames are more than the one that a re-align waits for, so a delayed reaction to the
    // change would be counted too.
    h.Step(2);
    EXPECT_EQ(realigns, 0) << "a change alone does nothing";
    // Switching the holder off and on is what asks for a re-align. The count has to stay 0 until
    // the next step, and in the round with false it stays 0 after that as well.
    holder->SetActive(false);
    holder->SetActive(true);
    EXPECT_EQ(realigns, 0) << "not at once";
    h.Step();
    EXPECT_EQ(realigns, open ? 1 : 0);
    h.Step(3);
    EXPECT_EQ(realigns, open ? 1 : 0) << "once";
  }
}

TEST_F(NguiBindingTest, AGreyscaleBindingGreysEverySpriteBelowOrOnlyItsOwn) {
  auto normal = rt::ui::UIAtlas::Create("normal");
  auto grey = rt::ui::UIAtlas::Create("grey");
  // The two atlases refer to each other: the normal one names its grey partner, and the grey one
  // has the normal one as its replacement. The test needs the way there and the way back.
  grey->SetReplacement(normal.get());
  normal->SetGrayAtlas(grey.get());
  for (bool onlyOwn : {false, true}) {
    SCOPED_TRACE(onlyOwn);
    rt::GameObject* go = Child("slot");
    auto* own = go->AddComponent<rt::ui::UISprite>();
    rt::GameObject* part = rt::GameObject::Create("part");
    part->SetParent(go, false);
    part->SetActive(false);
    auto* below = part->AddComponent<rt::ui::UISprite>();
    own->SetAtlas(normal.get());
    below->SetAtlas(normal.get());
    auto* b = go->AddComponent<QmNguiGrayscaleBinding>();
    b->SetPath("Open");
    // With true only the sprite on the binding's own object turns grey; with false the sprites
    // below it do too.
    b->ApplyChildAll = onlyOwn;
    h.Step();
    ctx->Open.SetValue(true);
    EXPECT_EQ(own->atlas(), grey.get());
    EXPECT_EQ(below->atlas(), onlyOwn ? normal.get() : grey.get()) << "inactive ones included";
    ctx->Open.SetValue(false);
    EXPECT_EQ(own->atlas(), normal.get());
    EXPECT_EQ(below->atlas(), normal.get());
    // Both rounds use the same context, so this round's binding has to be gone before the next
    // round sets Open again.
    rt::Object::DestroyImmediate(go);
  }
}

TEST_F(NguiBindingTest, AnAnchorBindingMakesItsTargetFollowItsAnchorsOnEveryChange) {
  rt::GameObject* mark = Child("mark");
  rt::GameObject* tag = Child("tag");
  auto* w = tag->AddComponent<rt::ui::UIWidget>();
  // With OnStart the widget does not follow later moves by itself, so a move after the first step
  // can reach it only through the binding.
  w->updateAnchors = rt::ui::UIRect::AnchorUpdate::OnStart;
  // The offsets reach 10 to each side, so the widget's centre lies on the mark and its x can be
  // compared with the mark's: 0 at first, 100 after the update.
  w->SetAnchor(mark->GetTransform(), -10, -10, 10, 10);
  auto* b = tag->AddComponent<QmNguiUpdateAnchorBinding>();
  b->SetPath("Grade");  // a text: any type of value will do
  b->updateAnchorTarget = w;
  h.Step();
  mark->GetTransform()->SetLocalPosition({100, 0, 0});
  h.Step(2);
  EXPECT_NEAR(tag->GetTransform()->LocalPosition().x, 0, 0.01f) << "anchored at its start only";
  ctx->Grade.SetValue("Rare");
  EXPECT_NEAR(tag->GetTransform()->LocalPosition().x, 100, 0.01f);
}

TEST_F(NguiBindingTest, AnEffectBindingRestartsOnTrueAndStopsOnlyALoopOnFalse) {
  for (bool loop : {false, true}) {
    SCOPED_TRACE(loop ? "looping" : "one-shot");
    rt::GameObject* go = Child("fx");
    auto* ps = go->AddComponent<rt::ParticleSystem>();
    ps->SetLoop(loop);
    ps->SetPlayOnAwake(false);
    auto* b = go->AddComponent<QmNguiEffectPlayBinding>();
    b->SetPath("Open");
    // Makes sure that the control found further down was not there from the start.
    ASSERT_EQ(go->GetComponent<QmEffectControl>(), nullptr);
    h.Step();
    // Switched off by hand to show two things at once: the binding still receives the value while
    // its object is inactive, and a true value activates that object.
    go->SetActive(false);
    ctx->Open.SetValue(true);
    EXPECT_NE(go->GetComponent<QmEffectControl>(), nullptr) << "added when missing";
    EXPECT_TRUE(go->ActiveSelf());
    EXPECT_TRUE(ps->EmissionEnabled());
    ctx->Open.SetValue(false);
    // Read as emission on for the one-shot (loop is false) and off for the looping system.
    EXPECT_EQ(ps->EmissionEnabled(), !loop) << "a one-shot plays out";
    ctx->Open.SetValue(false);
    rt::Object::DestroyImmediate(go);
  }
}

// An address the image gate refuses (not https) never loads: the placeholder shows instead.
TEST_F(NguiBindingTest, AUrlImageBindingShowsThePlaceholderForARefusedAddress) {
  rt::GameObject* go = Child("photo");
  rt::GameObject* placeholder = rt::GameObject::Create("Default");
  placeholder->SetParent(go, false);
  // Hidden at the start, so finding it active later means that it was switched on.
  placeholder->SetActive(false);
  auto* loader = go->AddComponent<QmUIUrlImageLoader>();
  loader->m_DefaultDrawGroup = placeholder;
  auto* b = go->AddComponent<QmNguiUrlImageBinding>();
  // Any text property can serve as the address, so Grade is reused for it.
  b->SetPath("Grade");
  ctx->Grade.SetValue("http://pictures.example/me.png");
  h.Step();
  EXPECT_TRUE(placeholder->ActiveSelf());
}

}  // namespace
}  // namespace kit_test

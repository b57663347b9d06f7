/*
 * Checks that context values reach widgets through bindings. The fixture puts one FlagContext on a
 * root object, the tests hang their bindings on children of that root, and a frame step lets them
 * bind. From then on SetValue on a property is expected to change the target at once, without
 * another step.
 */
#include <gtest/gtest.h>

#include "engine_harness.h"
#include "runtime/base/members.h"
#include "runtime/binding/context.h"
#include "runtime/binding/data_context.h"
#include "runtime/binding/property.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "src/ui/kit/qm_ngui_bindings.h"

namespace kit_test {

class FlagContext : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(FlagContext);
  rt::binding::Property<bool> Open{false};
  rt::binding::Property<std::string> Grade{"Normal"};
};
// The fields are registered with the ending "Property", while the bindings' paths leave it out:
// path "Open" reaches "OpenProperty". Renaming either side alone breaks the match.
RT_RECORD(FlagContext, rt::binding::Context, RT_FIELD_AS("OpenProperty", Open), RT_FIELD_AS("GradeProperty", Grade))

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
  // Declared first, so the engine runs before the constructor body creates root, and is torn down
  // after ctx is released.
  testing_support::EngineHarness h;
  std::shared_ptr<FlagContext> ctx = std::make_shared<FlagContext>();
  rt::GameObject* root = nullptr;
};

TEST_F(NguiBindingTest, ActiveAndBoolColourBindingsFollowTheFlag) {
  rt::GameObject* target = Child("badge");
  rt::GameObject* holder = Child("holder");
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
  // Kept so that the last check proves the red came from the binding and was not the starting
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
  // Stays inactive until the path and the colour list are set, so the binding starts with both in
  // place.
  go->SetActive(false);
  auto* sprite = go->AddComponent<rt::ui::UISprite>();
  auto* b = go->AddComponent<QmNguiEnumColorBinding>();
  b->SetPath("Grade");
  QmEnumColor rare{"Rare", rt::Color(0, 0, 1, 1)};
  QmEnumColor rare2{"Rare", rt::Color(0, 1, 0, 1)};
  // Two entries share a name: blue comes first and must win over green.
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
  EXPECT_NEAR(c.g, 0.50196f, 1e-5f);
  EXPECT_EQ(c.a, 1);
}

}  // namespace
}  // namespace kit_test

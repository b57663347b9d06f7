/*
 * Checks bindings that combine two values of one context and show the result as a text, as an
 * object's active state or as the fill of a progress bar. The fixture puts one context on a root
 * object; each test hangs a child below it, adds the target and the binding, and fills in the
 * paths. One harness step lets the binding take hold, and from then on a SetValue is expected to
 * show at once, without another step. Where a test changes an option of the binding later, it
 * follows with a SetValue, and that brings the new result.
 */
#include <gtest/gtest.h>

#include "engine_harness.h"
#include "runtime/base/members.h"
#include "runtime/binding/context.h"
#include "runtime/binding/data_context.h"
#include "runtime/binding/property.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/controls/ui_progress_bar.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/qm_ngui_math_binding.h"

namespace kit_test {

// Two doubles and two 32-bit integers, so that a test can pair properties of the same or of
// different value types.
class CounterContext : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CounterContext);
  rt::binding::Property<double> A{0};
  rt::binding::Property<double> B{0};
  rt::binding::Property<int32_t> Cur{0};
  rt::binding::Property<int32_t> Max{0};
};
// Paths name a property member without its "Property" ending.
RT_RECORD(CounterContext, rt::binding::Context, RT_FIELD_AS("AProperty", A), RT_FIELD_AS("BProperty", B),
          RT_FIELD_AS("CurProperty", Cur), RT_FIELD_AS("MaxProperty", Max))

namespace {

class MathBindingTest : public ::testing::Test {
 protected:
  MathBindingTest() {
    root = rt::GameObject::Create("root");
    rt::binding::RootContext::FindOrAdd(root)->SetContext(ctx);
  }
  rt::GameObject* Child(const char* name) {
    rt::GameObject* go = rt::GameObject::Create(name);
    go->SetParent(root, false);
    return go;
  }
  // Declared first because members are built in this order and destroyed in reverse: the harness
  // is there before the constructor body creates objects, and it outlives the context pointer.
  testing_support::EngineHarness h;
  std::shared_ptr<CounterContext> ctx = std::make_shared<CounterContext>();
  rt::GameObject* root = nullptr;
};

TEST_F(MathBindingTest, TwoPathsCombineIntoALabel) {
  rt::GameObject* go = Child("sum");
  auto* label = go->AddComponent<rt::ui::UILabel>();
  auto* b = go->AddComponent<QmNguiMathTextBinding>();
  b->FirstPath = "A";
  b->SecondPath = "B";
  b->Operation = QmNguiMathBinding::eOperation::Divide;
  ctx->A.SetValue(6.5);
  h.Step();
  EXPECT_EQ(label->text(), "6.5");  // divided by 0: the first value
  ctx->B.SetValue(2);
  EXPECT_EQ(label->text(), "3.25");
  b->Output = QmNguiMathTextBinding::eOutput::Round;
  ctx->A.SetValue(5);  // 2.5 rounds to the even 2
  EXPECT_EQ(label->text(), "2");
  // 7 / 2 is 3.5, and the even neighbour is 4, so a half can go up as well as down.
  ctx->A.SetValue(7);
  EXPECT_EQ(label->text(), "4");
  b->Output = QmNguiMathTextBinding::eOutput::Truncate;
  // -5.4 / 2 is -2.7; cutting the fraction off gives -2, where rounding would give -3.
  ctx->A.SetValue(-5.4);
  EXPECT_EQ(label->text(), "-2");
}

TEST_F(MathBindingTest, ARangeCheckShowsItsObjectAndTheDefaultsShowWhileNotZero) {
  rt::GameObject* go = Child("badge");
  auto* b = go->AddComponent<QmNguiMathBoolBinding>();
  b->FirstPath = "A";
  b->SecondPath = "B";
  b->Operation = QmNguiMathBinding::eOperation::Minus;
  h.Step();
  EXPECT_FALSE(go->ActiveSelf());  // 0 - 0 is 0: hidden
  ctx->A.SetValue(3);
  EXPECT_TRUE(go->ActiveSelf());
  b->CheckType = QmNguiMathBoolBinding::CHECK_TYPE::RANGE_IN_REFERENCE;
  b->Reference = 1;
  b->ReferenceMax = 5;
  b->Invert = false;
  // B is still 0, so the difference is A itself: 0.5 lies below the range of 1 to 5, while 5 sits
  // on its upper end, which counts as inside.
  ctx->A.SetValue(0.5);
  EXPECT_FALSE(go->ActiveSelf());
  ctx->A.SetValue(5);
  EXPECT_TRUE(go->ActiveSelf());
}

// The current and the maximum must be of one value type: an int over a double makes no pair and
// leaves the bar as it was; two doubles divide in double precision.
TEST_F(MathBindingTest, AProgressBarPairsOnlyPropertiesOfOneValueType) {
  rt::GameObject* go = Child("bar");
  auto* bar = go->AddComponent<rt::ui::UIProgressBar>();
  bar->SetValue(0.5f);
  auto* mixed = go->AddComponent<QmNguiProgressBarBinding>();
  mixed->CurPath = "Cur";
  mixed->MaxPath = "B";
  // 1 over 4 would give 0.25, so the 0.5 set by hand tells a refused pair from a used one.
  ctx->Cur.SetValue(1);
  ctx->B.SetValue(4);
  h.Step();
  EXPECT_FLOAT_EQ(bar->value(), 0.5f);

  rt::GameObject* other = Child("doubles");
  auto* bar2 = other->AddComponent<rt::ui::UIProgressBar>();
  auto* doubles = other->AddComponent<QmNguiProgressBarBinding>();
  doubles->CurPath = "A";
  doubles->MaxPath = "B";
  // B still holds the 4 from above, so the bar shows 1 / 4.
  ctx->A.SetValue(1);
  h.Step();
  EXPECT_FLOAT_EQ(bar2->value(), 0.25f);
}

TEST_F(MathBindingTest, AProgressBarOfCurrentOverMaximum) {
  rt::GameObject* go = Child("bar");
  auto* bar = go->AddComponent<rt::ui::UIProgressBar>();
  auto* b = go->AddComponent<QmNguiProgressBarBinding>();
  b->CurPath = "Cur";
  b->MaxPath = "Max";
  ctx->Cur.SetValue(30);
  h.Step();
  EXPECT_FLOAT_EQ(bar->value(), 1);  // a maximum of 0 counts as full
  ctx->Max.SetValue(100);
  EXPECT_FLOAT_EQ(bar->value(), 0.3f);
  // 150 / 100 is 1.5, which is held at the full bar.
  ctx->Cur.SetValue(150);
  EXPECT_FLOAT_EQ(bar->value(), 1);
  b->InvertProgressValue = true;
  // 25 / 100 is 0.25, and the inverted bar shows the rest, 0.75.
  ctx->Cur.SetValue(25);
  EXPECT_FLOAT_EQ(bar->value(), 0.75f);
}

}  // namespace
}  // namespace kit_test

/*
 * Ties a button, a slider, a toggle and an input to one shared context and checks both directions:
 * a property set on the context shows in the control, and a tap or typed text on the control lands
 * in the property. The context hangs on the panel's object, and the bindings sit on widgets below
 * it and name their property by a path. Bindings are added first and a frame step lets them start;
 * after that, context changes are read back from the controls without another step.
 */
#include <gtest/gtest.h>

#include <memory>

#include "runtime/base/members.h"
#include "runtime/binding/context.h"
#include "runtime/binding/data_context.h"
#include "runtime/binding/property.h"
#include "runtime/sdk/touch_keyboard.h"
#include "runtime/ui/controls/control_bindings.h"
#include "runtime/ui/controls/control_fixture.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/controls/ui_input.h"
#include "runtime/ui/controls/ui_slider.h"
#include "runtime/ui/controls/ui_toggle.h"

namespace ui_test {

class FormContext : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(FormContext);
  rt::binding::Property<bool> enabled{true};
  rt::binding::Property<float> volume{0.5f};
  rt::binding::Property<int32_t> level{0};
  rt::binding::Property<bool> sound{false};
  rt::binding::Property<std::string> name;
};

// Binding paths leave out the suffix: the path "Enabled" reaches the entry registered here as
// "EnabledProperty". Renaming an entry breaks the BindTo calls that use it.
RT_RECORD(FormContext, rt::binding::Context, RT_FIELD_AS("EnabledProperty", enabled),
          RT_FIELD_AS("VolumeProperty", volume), RT_FIELD_AS("LevelProperty", level),
          RT_FIELD_AS("SoundProperty", sound), RT_FIELD_AS("NameProperty", name))

namespace {

class ControlBindingTest : public ControlTest {
 protected:
  ControlBindingTest() {
    // The keyboard's state is static, so it is reset before and after each test to keep typed text
    // from reaching the next one.
    rt::sdk::TouchKeyboard::Reset();
    // `form` is already set here although it is declared further down, since member initialisers
    // run before the constructor's body.
    rt::binding::RootContext::FindOrAdd(panel->GetGameObject())->SetContext(form);
  }
  ~ControlBindingTest() override { rt::sdk::TouchKeyboard::Reset(); }
  template <class B>
  B* BindTo(QuadWidget* w, const char* path) {
    auto* b = w->GetGameObject()->AddComponent<B>();
    b->SetPath(path);
    return b;
  }
  std::shared_ptr<FormContext> form = std::make_shared<FormContext>();
};

TEST_F(ControlBindingTest, ControlsFollowTheContextAndThePlayersChangesGoBack) {
  QuadWidget* bw = Hit("button", 0, 200);
  auto* button = bw->GetGameObject()->AddComponent<rt::ui::UIButton>();
  int clicks = 0;
  button->onClick.emplace_back([&] { ++clicks; });
  BindTo<rt::ui::UIButtonEnabledBinding>(bw, "Enabled");

  QuadWidget* sw = Hit("slider", 0, 0, 200, 40);
  auto* slider = sw->GetGameObject()->AddComponent<rt::ui::UISlider>();
  slider->backgroundWidget = sw;
  BindTo<rt::ui::UIProgressValueBinding>(sw, "Volume");

  QuadWidget* tw = Hit("toggle", 0, -100);
  auto* toggle = tw->GetGameObject()->AddComponent<rt::ui::UIToggle>();
  BindTo<rt::ui::UIToggleValueBinding>(tw, "Sound");

  QuadWidget* iw = Hit("input", 0, -200, 300, 60);
  auto* input = iw->GetGameObject()->AddComponent<rt::ui::UIInput>();
  BindTo<rt::ui::UIInputValueBinding>(iw, "Name");
  form->name.SetValue("Mia");
  h.Step();

  // Bound at start.
  EXPECT_TRUE(button->isEnabled());
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
  EXPECT_FALSE(toggle->value());
  EXPECT_EQ(input->value(), "Mia");

  // The context changes; the controls follow.
  form->enabled.SetValue(false);
  form->volume.SetValue(0.25f);
  form->sound.SetValue(true);
  form->name.SetValue("Noa");
  EXPECT_FALSE(button->isEnabled());
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
  EXPECT_TRUE(toggle->value());
  EXPECT_EQ(input->value(), "Noa");
  // The button was disabled through the context just above, so this tap must not count as a click.
  Tap(0, 200);
  EXPECT_EQ(clicks, 0);

  // The player changes them; the context follows.
  Tap(50, 0);  // three quarters along the slider
  // The slider is 200 wide and centred on 0, so it spans -100 to 100 and a tap at 50 gives (50 +
  // 100) / 200 = 0.75.
  EXPECT_FLOAT_EQ(form->volume.GetValue(), 0.75f);
  Tap(0, -100);
  EXPECT_FALSE(form->sound.GetValue());
  Tap(0, -200);
  rt::sdk::TouchKeyboard::ReplaceText(u"Ren");
  // The replaced text reaches the input, and through it the context, during this frame.
  h.Step();
  EXPECT_EQ(form->name.GetValue(), "Ren");
  form->enabled.SetValue(true);
  Tap(0, 200);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlBindingTest, ANumberOfAnotherTypeIsShownButNotWrittenBack) {
  QuadWidget* sw = Hit("bar", 0, 0, 200, 40);
  auto* slider = sw->GetGameObject()->AddComponent<rt::ui::UISlider>();
  slider->backgroundWidget = sw;
  BindTo<rt::ui::UIProgressValueBinding>(sw, "Level");
  form->level.SetValue(1);
  h.Step();
  EXPECT_FLOAT_EQ(slider->value(), 1);
  // The slider itself moves to (-50 + 100) / 200 = 0.25, but its float is not stored in the
  // int32_t property, which keeps its 1.
  Tap(-50, 0);
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
  EXPECT_EQ(form->level.GetValue(), 1);
}

TEST_F(ControlBindingTest, ADestroyedReceiverNoLongerWritesBack) {
  QuadWidget* tw = Hit("toggle", 0, 0);
  auto* toggle = tw->GetGameObject()->AddComponent<rt::ui::UIToggle>();
  auto* b = BindTo<rt::ui::UIToggleValueBinding>(tw, "Sound");
  h.Step();
  rt::Object::Destroy(b);
  h.Step();
  Tap(0, 0);
  EXPECT_TRUE(toggle->value());
  EXPECT_FALSE(form->sound.GetValue());
  // An empty list shows that the binding took its own handler off the toggle when it went, while
  // the toggle itself still reacts to the tap.
  EXPECT_EQ(toggle->onChange.size(), 0u);
}

}  // namespace
}  // namespace ui_test

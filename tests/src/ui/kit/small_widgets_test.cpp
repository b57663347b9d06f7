#include <gtest/gtest.h>

#include "engine_harness.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/controls/ui_input.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "src/ui/kit/qm_ui_small_widgets.h"

namespace kit_test {
namespace {

TEST(GaugeTest, TheBackLayerShowsTheChangeWhileTheFrontMoves) {
  testing_support::EngineHarness h;
  rt::GameObject* go = rt::GameObject::Create("gauge");
  auto* gauge = go->AddComponent<QmUIGauge>();
  auto* back = rt::GameObject::Create("back")->AddComponent<rt::ui::UISprite>();
  auto* front = rt::GameObject::Create("front")->AddComponent<rt::ui::UISprite>();
  gauge->BackImage = back;
  gauge->FrontImage = front;
  gauge->UseColor = true;
  gauge->UpColor = rt::Color(0, 1, 0, 1);
  gauge->DownColor = rt::Color(1, 0, 0, 1);
  gauge->SetFillAmountForce(0.3f);
  // A rise from 0.3 to 0.8: the back layer jumps to the goal in UpColor, and the front catches up
  // over the next frames, still moving after 6 and there after 16.
  gauge->SetFillAmount(0.8f);
  EXPECT_NEAR(back->fillAmount(), 0.8f, 1e-6f);
  EXPECT_NEAR(front->fillAmount(), 0.3f, 1e-6f);
  EXPECT_EQ(back->color(), rt::Color(0, 1, 0, 1));
  h.Step(6);
  EXPECT_GT(front->fillAmount(), 0.3f);
  h.Step(10);
  EXPECT_NEAR(front->fillAmount(), 0.8f, 1e-6f);
  // Down from the last goal: the front at once, the back animates in the down colour.
  gauge->SetFillAmount(0.1f);
  EXPECT_NEAR(front->fillAmount(), 0.1f, 1e-6f);
  EXPECT_NEAR(back->fillAmount(), 0.8f, 1e-6f);
  EXPECT_EQ(back->color(), rt::Color(1, 0, 0, 1));
  // The fall gets the same 16 frames as the rise above, now for the back layer.
  h.Step(16);
  EXPECT_NEAR(back->fillAmount(), 0.1f, 1e-6f);
  // Out of range: shown clamped, kept as given.
  gauge->SetFillAmountForce(1.7f);
  EXPECT_NEAR(back->fillAmount(), 1, 1e-6f);
  EXPECT_EQ(gauge->GoalAmount, 1.7f);
}

// The captcha context as the widget sees it: a fixed captcha.
class FixedCaptcha : public QmUICaptchaContextPort {
 public:
  bool IsCheckCaptcha() override { return due; }
  // Asking makes a captcha due, so IsCheckCaptcha answers true afterwards and the widget's own
  // TryUseCaptcha can report true.
  void TryUseCaptcha(bool, int minPass) override {
    askedWith = minPass;
    due = true;
  }
  void InitCaptcha(int maxValue) override { madeWith = maxValue; }
  bool IsEquals(const std::string& typed) override { return typed == "4071"; }
  void SetIsSuccessCaptcha(bool s) override { success = s; }
  bool due = false, success = false;
  // -1 means not called yet; the test expects the widget's defaults, 5 and 9, here.
  int askedWith = -1, madeWith = -1;
};

TEST(CaptchaTest, AskedWithItsDefaultsAndSolvedOnlyByTheExactDigits) {
  testing_support::EngineHarness h;
  auto port = std::make_shared<FixedCaptcha>();
  QmUICaptchaContextPort::Install(port);
  rt::GameObject* go = rt::GameObject::Create("captcha");
  auto* input = go->AddComponent<rt::ui::UIInput>();
  auto* captcha = go->AddComponent<QmUICaptcha>();
  captcha->m_inputCaptcha = input;
  EXPECT_TRUE(captcha->TryUseCaptcha());
  EXPECT_EQ(port->askedWith, 5);
  captcha->SettingCaptcha();
  EXPECT_EQ(port->madeWith, 9);
  // The right digits with a trailing space must fail: the widget may not trim the input.
  input->SetValue("4071 ");
  captcha->OnChange_InputCaptcha();
  EXPECT_FALSE(port->success);
  input->SetValue("4071");
  captcha->OnChange_InputCaptcha();
  EXPECT_TRUE(port->success);
  captcha->OnCloseUI();
  EXPECT_EQ(input->value(), "");
  // The installed port outlives this test's local variables, so it is removed here to keep it from
  // reaching later tests.
  QmUICaptchaContextPort::Install(nullptr);
}

TEST(SpriteColorsTest, TwoTintsMultiply) {
  testing_support::EngineHarness h;
  rt::GameObject* go = rt::GameObject::Create("tinted");
  auto* w = go->AddComponent<rt::ui::UIWidget>();
  auto* colors = go->AddComponent<QmUISpriteColors>();
  // With only the second tint set, the first has to count as white: alpha 1 x 0.5 = 0.5.
  colors->SetSecondColor(rt::Color(1, 1, 1, 0.5f));
  EXPECT_FLOAT_EQ(w->color().a, 0.5f);
  // Setting the first tint keeps the second: red 0.5 x 1 = 0.5, alpha 1 x 0.5 = 0.5.
  colors->SetFirstColor(rt::Color(0.5f, 1, 1, 1));
  EXPECT_FLOAT_EQ(w->color().r, 0.5f);
  EXPECT_FLOAT_EQ(w->color().a, 0.5f);
}

}  // namespace
}  // namespace kit_test

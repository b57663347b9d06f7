/*
 * Drives three small UI components inside an engine harness and checks what they show on the
 * widgets they control: a gauge with two fill layers, a four-digit captcha and a pair of
 * multiplied tints. Each test creates its harness first, then its objects, and wires the
 * components' fields by hand. The gauge test advances frames with Step because its fill moves over
 * time, while the other two read results straight after each call. The captcha test works on the
 * context returned by CDCaptcha::Get(), so it sets the due flag itself before relying on it.
 */
#include <gtest/gtest.h>

#include "engine_harness.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/controls/ui_input.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui_base/kit/qm_ui_small_widgets.h"
#include "context/trade/cd_captcha.h"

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
  // The forced fill gives the rise a known start: right after the change to 0.8 the front must
  // still read 0.3.
  gauge->SetFillAmountForce(0.3f);
  gauge->SetFillAmount(0.8f);
  EXPECT_NEAR(back->fillAmount(), 0.8f, 1e-6f);
  EXPECT_NEAR(front->fillAmount(), 0.3f, 1e-6f);
  EXPECT_EQ(back->color(), rt::Color(0, 1, 0, 1));
  // Six frames only have to show that the front has started moving; its exact position depends on
  // the curve. The end value is required after 16 frames in total.
  h.Step(6);
  EXPECT_GT(front->fillAmount(), 0.3f);
  h.Step(10);
  EXPECT_NEAR(front->fillAmount(), 0.8f, 1e-6f);
  // Down from the last goal: the front at once, the back animates in the down colour.
  gauge->SetFillAmount(0.1f);
  EXPECT_NEAR(front->fillAmount(), 0.1f, 1e-6f);
  EXPECT_NEAR(back->fillAmount(), 0.8f, 1e-6f);
  EXPECT_EQ(back->color(), rt::Color(1, 0, 0, 1));
  h.Step(16);
  EXPECT_NEAR(back->fillAmount(), 0.1f, 1e-6f);
  // Out of range: shown clamped, kept as given.
  gauge->SetFillAmountForce(1.7f);
  EXPECT_NEAR(back->fillAmount(), 1, 1e-6f);
  EXPECT_EQ(gauge->GoalAmount, 1.7f);
}

TEST(CaptchaTest, AskedWithItsDefaultsAndSolvedOnlyByTheExactDigits) {
  testing_support::EngineHarness h;
  CDCaptcha* context = CDCaptcha::Get();
  ASSERT_NE(context, nullptr);
  rt::GameObject* go = rt::GameObject::Create("captcha");
  auto* input = go->AddComponent<rt::ui::UIInput>();
  auto* captcha = go->AddComponent<QmUICaptcha>();
  captcha->m_inputCaptcha = input;
  // The first check starts the pass count at the widget's minimum; whether a captcha is due
  // then is the context's draw.
  EXPECT_EQ(captcha->TryUseCaptcha(), context->IsCheckCaptcha());
  EXPECT_EQ(context->m_nPassedCount, 5);
  context->SetIsCheckCaptcha(true);
  EXPECT_TRUE(captcha->TryUseCaptcha()) << "a due captcha stays due";
  captcha->SettingCaptcha();
  EXPECT_EQ(captcha->GetContext().get(), context) << "the digits bind to the context";
  const std::vector<int32_t> digits = {context->CaptchaValue1(), context->CaptchaValue2(), context->CaptchaValue3(),
                                       context->CaptchaValue4()};
  std::string typed;
  for (int32_t d : digits) {
    EXPECT_GE(d, 0);
    EXPECT_LE(d, 9) << "digits up to the widget's maximum";
    typed += std::to_string(d);
  }
  // The match is made without trimming: with digits 4, 0, 7, 2 the text "4072 " must fail and
  // "4072" must pass.
  input->SetValue(typed + " ");
  captcha->OnChange_InputCaptcha();
  EXPECT_FALSE(context->IsSuccessCaptcha());
  input->SetValue(typed);
  captcha->OnChange_InputCaptcha();
  EXPECT_TRUE(context->IsSuccessCaptcha());
  captcha->OnCloseUI();
  EXPECT_EQ(input->value(), "");
}

TEST(SpriteColorsTest, TwoTintsMultiply) {
  testing_support::EngineHarness h;
  rt::GameObject* go = rt::GameObject::Create("tinted");
  auto* w = go->AddComponent<rt::ui::UIWidget>();
  auto* colors = go->AddComponent<QmUISpriteColors>();
  colors->SetSecondColor(rt::Color(1, 1, 1, 0.5f));
  EXPECT_FLOAT_EQ(w->color().a, 0.5f);
  // The second tint was set first and has to survive this call: red is 0.5 x 1 and alpha 1 x 0.5.
  colors->SetFirstColor(rt::Color(0.5f, 1, 1, 1));
  EXPECT_FLOAT_EQ(w->color().r, 0.5f);
  EXPECT_FLOAT_EQ(w->color().a, 0.5f);
}

}  // namespace
}  // namespace kit_test

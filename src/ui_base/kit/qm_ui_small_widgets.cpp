/*
 * Moves two stacked fill sprites towards a new amount, passes typed text to the login's captcha,
 * tints a widget and fills one console line. The gauge remembers its last goal, so SetFillAmount
 * runs from there to the new value while QmUITweenSpriteAmount animates one of the sprites. The
 * captcha widget keeps no result itself: SettingCaptcha prepares CDCaptcha and binds it as
 * context, and input changes store their outcome there.
 */
#include "ui_base/kit/qm_ui_small_widgets.h"

#include <algorithm>

#include "context/trade/cd_captcha.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/controls/ui_input.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/qm_ui_value_tweens.h"

// --- gauge

namespace {
void SetAmount(rt::ui::UISprite* s, float v) {
  if (s) s->SetFillAmount(std::clamp(v, 0.0f, 1.0f));
}
void Run(QmUIGauge& g, rt::ui::UISprite* s, float from, float to) {
  if (!s) return;
  auto* t = QmUITweenSpriteAmount::Begin(s->GetGameObject(), g.Seconds, std::clamp(from, 0.0f, 1.0f),
                                         std::clamp(to, 0.0f, 1.0f));
  if (t && g.animationCurve) t->animationCurve = g.animationCurve;
}
}  // namespace

// Back shows the larger amount in both directions. From 0.3 to 0.8, back jumps to 0.8 and front
// grows after it; from 0.8 to 0.3, front drops to 0.3 and back shrinks down to it. Equal values
// set both without a run.
void QmUIGauge::UpdateAmount(float start, float goal) {
  StartAmount = start;
  GoalAmount = goal;
  rt::ui::UISprite* back = BackImage.Get();
  rt::ui::UISprite* front = FrontImage.Get();
  if (start < goal) {
    SetAmount(back, goal);
    SetAmount(front, start);
    // A run left over from an earlier fall would overwrite the goal just set on back.
    if (back) QmUITweenSpriteAmount::Stop(back->GetGameObject());
    Run(*this, front, start, goal);
    if (UseColor && back) back->SetColor(UpColor);
    return;
  }
  SetAmount(back, start);
  SetAmount(front, goal);
  if (start > goal) {
    if (front) QmUITweenSpriteAmount::Stop(front->GetGameObject());
    Run(*this, back, start, goal);
    if (UseColor && back) back->SetColor(DownColor);
  }
}

void QmUIGauge::SetFillAmount(float v) {
  // One shared sprite, or two unset ones, leaves no second layer to animate against.
  if (BackImage.Get() == FrontImage.Get()) {
    SetFillAmountForce(v);
    return;
  }
  if (v != GoalAmount) UpdateAmount(GoalAmount, v);
}

void QmUIGauge::SetFillAmountForce(float v) {
  StartAmount = GoalAmount = v;
  SetAmount(BackImage.Get(), v);
  SetAmount(FrontImage.Get(), v);
}

// --- captcha

namespace {
// The captcha context lives for the login; the widget only borrows it.
std::shared_ptr<rt::binding::Context> BorrowedCaptcha(CDCaptcha* captcha) {
  // Aliasing an empty owner gives a usable pointer without a reference count, so dropping the
  // context does not delete the captcha.
  return std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), captcha);
}
}  // namespace

bool QmUICaptcha::TryUseCaptcha() {
  CDCaptcha* c = CDCaptcha::Get();
  if (!c) return false;
  if (c->IsCheckCaptcha()) return true;
  c->TryUseCaptcha(m_nMinPassCount, false);
  return c->IsCheckCaptcha();
}

void QmUICaptcha::SettingCaptcha() {
  CDCaptcha* c = CDCaptcha::Get();
  if (!c) return;
  c->InitCaptcha(m_nRandomMaxValue);
  SetContext(BorrowedCaptcha(c));
}

void QmUICaptcha::OnChange_InputCaptcha() {
  CDCaptcha* c = CDCaptcha::Get();
  if (rt::ui::UIInput* in = m_inputCaptcha.Get(); in && c) c->SetIsSuccessCaptcha(c->IsEquals(in->value()));
}

void QmUICaptcha::OnCloseUI() {
  if (rt::ui::UIInput* in = m_inputCaptcha.Get()) in->SetValue("");
}

// --- sprite colours

void QmUISpriteColors::Awake() { myWidget = GetGameObject()->GetComponent<rt::ui::UIWidget>(); }

void QmUISpriteColors::Apply() {
  // Covers a colour set before Awake has looked the widget up.
  if (!myWidget) myWidget = GetGameObject()->GetComponent<rt::ui::UIWidget>();
  if (rt::ui::UIWidget* w = myWidget.Get())
    w->SetColor({FirstColor.r * SecondColor.r, FirstColor.g * SecondColor.g, FirstColor.b * SecondColor.b,
                 FirstColor.a * SecondColor.a});
}

void QmUISpriteColors::SetFirstColor(rt::Color c) {
  FirstColor = c;
  Apply();
}

void QmUISpriteColors::SetSecondColor(rt::Color c) {
  SecondColor = c;
  Apply();
}

// --- console line

void QmUIConsoleSlot::SetConsoleSlot(const std::string& text) {
  if (rt::ui::UILabel* l = m_ConsoleLabel.Get()) l->SetText(text);
}

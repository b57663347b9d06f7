#pragma once
// Small widgets of the kit: a two-layer fill gauge that animates to a new value, the market's
// purchase captcha widget, a widget coloured by the product of two colours, and one line of the
// developer console list.

#include <functional>
#include <memory>
#include <string>

#include "runtime/base/members_decl.h"
#include "runtime/binding/data_context.h"
#include "runtime/engine/math/color.h"
#include "ui_base/kit/qm_ui_list_view.h"

namespace rt::binding {
class Context;
}
namespace rt::ui {
class UIInput;
class UILabel;
class UISprite;
class UIWidget;
}

class QmUIGauge : public rt::Cloneable<QmUIGauge> {
 public:
  RT_DESCRIBED(QmUIGauge);
  rt::Ref<rt::ui::UISprite> BackImage, FrontImage;
  bool UseColor = false;
  rt::Color UpColor = rt::Color::White(), DownColor = rt::Color::White();
  float Seconds = 0.2f;
  std::function<float(float)> animationCurve;  // none: the straight line
  float StartAmount = 1, GoalAmount = 1;

  void SetFillAmount(float v);
  void SetFillAmountForce(float v);
  void UpdateAmount(float start, float goal);
};

// The market's purchase captcha. It is a convenience for the player, not a security check: the
// digits are made and compared on this device only, so anything that drives the client can pass
// it; purchase limits and any anti-bot check belong to the server.
class QmUICaptcha : public rt::Cloneable<QmUICaptcha, rt::binding::DataContext> {
 public:
  RT_DESCRIBED(QmUICaptcha);
  QmUICaptcha() = default;
  QmUICaptcha(const QmUICaptcha& o)
      : rt::Cloneable<QmUICaptcha, rt::binding::DataContext>(), m_nRandomMaxValue(o.m_nRandomMaxValue),
        m_nMinPassCount(o.m_nMinPassCount), m_inputCaptcha(o.m_inputCaptcha) {}

  int m_nRandomMaxValue = 9;
  int m_nMinPassCount = 5;
  rt::Ref<rt::ui::UIInput> m_inputCaptcha;

  bool TryUseCaptcha();
  void SettingCaptcha();
  void OnCloseUI();
  void OnChange_InputCaptcha();
};

class QmUISpriteColors : public rt::Cloneable<QmUISpriteColors> {
 public:
  RT_DESCRIBED(QmUISpriteColors);
  rt::Color FirstColor = rt::Color::White(), SecondColor = rt::Color::White();
  void SetFirstColor(rt::Color c);
  void SetSecondColor(rt::Color c);

 protected:
  void Awake() override;

 private:
  void Apply();
  rt::Ref<rt::ui::UIWidget> myWidget;
};

class QmUIConsoleSlot : public QmUIListViewItem {
 public:
  rt::Ref<rt::ui::UILabel> m_ConsoleLabel;
  void SetConsoleSlot(const std::string& text);
  void EmptySlot() { SetConsoleSlot(""); }
};

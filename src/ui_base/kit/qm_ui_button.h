#pragma once
// The game's button: per-state label effect colours and transform tweens, a click sound by name,
// extra colour targets, and the tutorial click gate (while a tutorial runs only the awaited
// button, or an always-allowed one, reacts to a click). Beside it: a second colour target by
// state, a signal repeated while a widget is held, and the objects the back key closes at once.

#include <string>
#include <vector>

#include "runtime/base/members_decl.h"
#include "runtime/engine/math/color.h"
#include "runtime/ui/controls/ui_button.h"

namespace rt::ui {
class UILabel;
class UIWidget;
}

class QmUIButtonColor : public rt::Cloneable<QmUIButtonColor> {
 public:
  RT_DESCRIBED(QmUIButtonColor);
  using State = rt::ui::UIButtonColor::State;
  rt::Ref<rt::GameObject> tweenTarget;
  rt::Color Target_Normal{225 / 255.f, 200 / 255.f, 150 / 255.f, 1}, Target_Hover{225 / 255.f, 200 / 255.f, 150 / 255.f, 1};
  rt::Color Target_Pressed{183 / 255.f, 163 / 255.f, 123 / 255.f, 1}, Target_Disabled{0.5f, 0.5f, 0.5f, 1};
  bool UseTweenEffectColor = false;
  rt::Color Effect_Normal{225 / 255.f, 200 / 255.f, 150 / 255.f, 1}, Effect_Hover{225 / 255.f, 200 / 255.f, 150 / 255.f, 1};
  rt::Color Effect_Pressed{225 / 255.f, 200 / 255.f, 150 / 255.f, 1}, Effect_Disabled{225 / 255.f, 200 / 255.f, 150 / 255.f, 1};

  void Init();
  void SetState(State state, float duration, bool instant);

 private:
  bool isInit = false;
  rt::Ref<rt::ui::UIWidget> mWidget;
  rt::Ref<rt::ui::UILabel> mLabel;
};

// The tutorial's click gate, which every control a player clicks goes through: while a tutorial
// runs, only the awaited object or an always-allowed one passes.
enum class eQmTutorialClick {
  Free,           // no tutorial holds the clicks
  Blocked,        // the step awaits another object
  Allowed,        // an always-allowed control: passes unreported
  Awaited,        // passes and is reported to the tutorial
  AwaitedByName,  // the same, and the step's target names are let go of afterwards
};
eQmTutorialClick QmTutorialClickGate(rt::GameObject* control);
// After a click the gate let through: reports an awaited one to the tutorial by the object's
// name, then lets go of the target names when it passed by them.
void QmTutorialClickPassed(rt::GameObject* control, eQmTutorialClick how);

class QmUIButton : public rt::Cloneable<QmUIButton, rt::ui::UIButton> {
 public:
  RT_DESCRIBED(QmUIButton);
  bool useTweenEffectColor = true;
  rt::Color hoverEffectColor{0, 0, 0, 1}, pressedEffectColor{0, 0, 0, 1}, disableEffectColor{0, 0, 0, 1};
  std::string soundTypeName = "Default";
  std::string buttonTypeName = "Default";
  bool useGrayScaleAtlasByDisable = false;
  bool useShineAtlasByEnable = false;

  rt::Color defaultEffectColor();
  void SetDefaultEffectColor(rt::Color c);
  void ResetDefaultColor();
  void SetState(State s, bool immediate) override;
  // The click itself: handlers, sound, click tween.
  void OnClickEvent();

 protected:
  void OnInit() override;
  void OnClick() override;
  void OnDragOver() override;
  void OnDragOut() override;
  void UpdateColor(bool instant) override;

 private:
  rt::Ref<rt::ui::UILabel> mLabel;
  rt::Color mStartingEffectColor{0, 0, 0, 1}, mDefaultEffectColor{0, 0, 0, 1};
  std::vector<rt::Ref<QmUIButtonColor>> mButtonColors;
};

class QmUIPressSignal : public rt::Cloneable<QmUIPressSignal> {
 public:
  RT_DESCRIBED(QmUIPressSignal);
  float SignalSeconds = 0.5f;
  std::vector<rt::ui::EventDelegate> onSignal;
  bool IsPressed = false;
  float ElapsedSeconds = 0;
  static QmUIPressSignal* current;

  void ClearPress() { IsPressed = false; }
  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};



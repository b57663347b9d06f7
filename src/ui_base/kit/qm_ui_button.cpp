/*
 * Runs a button's colours, grey and shine looks, tweens, sounds and clicks, and a signal that
 * repeats while a control is held. SetState switches the atlas looks and passes the state on to
 * the extra colour targets, while UpdateColor starts the colour and transform tweens for the
 * current state. A click first goes through the tutorial gate, which decides whether it runs and
 * whether the tutorial is told afterwards. The press signals share one list of enabled instances,
 * so that a press on one releases the others.
 */
#include "ui_base/kit/qm_ui_button.h"

#include <algorithm>
#include <exception>

#include "runtime/engine/game_object.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/time.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/events/ui_event_names.h"
#include "runtime/ui/tweens/tweens.h"
#include "runtime/ui/widgets/ui_label.h"
#include "foundation/debug/qm_debug.h"
#include "foundation/util/qm_util_widget_kit.h"
#include "ui_base/shared/qm_ui_sound_manager.h"
#include "ui_base/shared/qm_ui_tutorial.h"
#include "ui_base/shared/qm_ui_tween_anim.h"
#include "ui_base/kit/qm_ui_value_tweens.h"

namespace {
void PlayUISound(const std::string& name) {
  // Both an empty name and "None" mean silence.
  if (name.empty() || name == "None" || !QmUISoundManager::IsInstancing()) return;
  if (QmUISoundManager* m = QmUISoundManager::Get()) m->PlaySound(name);
}
std::shared_ptr<QmUITweenButtonData> ButtonSet(const std::string& name) {
  QmUITweenAnimManager* lib = QmUITweenAnimManager::IsInstancing() ? QmUITweenAnimManager::Get() : nullptr;
  return lib ? lib->GetButtonData(name) : nullptr;
}
// A label colour tween to (colour, effect); at once when instant or when none could start.
void TintLabel(rt::ui::UILabel* label, rt::GameObject* on, rt::Color c, rt::Color e, float duration, bool instant) {
  QmUITweenLabelColor* t = on ? QmUITweenLabelColor::Begin(on, duration, c, e) : nullptr;
  if (t && instant) {
    // Jumps to the end of the tween, then disables it so that it does not run on from there.
    t->Sample(1, true);
    t->SetEnabled(false);
  } else if (!t && label) {
    label->SetColor(c);
    label->SetEffectColor(e);
  }
}
}  // namespace

// --- second colour target

void QmUIButtonColor::Init() {
  // The target is resolved once; changing tweenTarget after the first SetState has no effect on
  // the cached widget and label.
  if (isInit) return;
  isInit = true;
  if (rt::GameObject* t = tweenTarget.Get()) {
    mWidget = t->GetComponent<rt::ui::UIWidget>();
    mLabel = t->GetComponent<rt::ui::UILabel>();
  }
}

void QmUIButtonColor::SetState(State state, float duration, bool instant) {
  Init();
  rt::ui::UIWidget* w = mWidget.Get();
  if (!w) return;
  const rt::Color c = state == State::Hover ? Target_Hover : state == State::Pressed ? Target_Pressed
                                                        : state == State::Disabled ? Target_Disabled
                                                                                   : Target_Normal;
  const rt::Color e = state == State::Hover ? Effect_Hover : state == State::Pressed ? Effect_Pressed
                                                        : state == State::Disabled ? Effect_Disabled
                                                                                   : Effect_Normal;
  // The label tween handles the text and effect colours together, so the plain colour tween below
  // must not also run.
  if (UseTweenEffectColor && mLabel) {
    TintLabel(mLabel.Get(), tweenTarget.Get(), c, e, duration, instant);
    return;
  }
  rt::ui::TweenColor* t = rt::ui::TweenColor::Begin(w->GetGameObject(), duration, c);
  if (instant) {
    if (t) {
      t->Sample(1, true);
      t->SetEnabled(false);
    } else {
      w->SetColor(c);
    }
  }
}

// --- the button

void QmUIButton::OnInit() {
  UIButton::OnInit();
  if (rt::GameObject* t = tweenTarget.Get()) mLabel = t->GetComponent<rt::ui::UILabel>();
  // The starting colour is kept apart from the default, so ResetDefaultColor can restore it after
  // SetDefaultEffectColor.
  if (rt::ui::UILabel* l = mLabel.Get()) mDefaultEffectColor = mStartingEffectColor = l->effectColor();
  // Cleared first so that a repeated OnInit does not list a colour target twice.
  mButtonColors.clear();
  for (QmUIButtonColor* c : GetGameObject()->GetComponents<QmUIButtonColor>()) mButtonColors.push_back(c);
}

rt::Color QmUIButton::defaultEffectColor() {
  if (!isInitialised()) OnInit();
  return mDefaultEffectColor;
}

void QmUIButton::SetDefaultEffectColor(rt::Color c) {
  if (!isInitialised()) OnInit();
  mDefaultEffectColor = c;
}

void QmUIButton::ResetDefaultColor() {
  UIButtonColor::ResetDefaultColor();
  mDefaultEffectColor = mStartingEffectColor;
}

void QmUIButton::SetState(State s, bool immediate) {
  // Compared before the base call receives the new state. The atlas work is skipped when nothing
  // changes, unless the caller asks for an immediate update.
  if (s != state() || immediate) {
    rt::GameObject* go = GetGameObject();
    const bool disabled = s == State::Disabled;
    // Shine and grey never show together: the one going away goes first.
    if (useGrayScaleAtlasByDisable && useShineAtlasByEnable) {
      if (disabled) {
        QmUtil::SetShineAtlas(go, false, true);
        QmUtil::SetGrayScale(go, true, true);
      } else {
        QmUtil::SetGrayScale(go, false, true);
        QmUtil::SetShineAtlas(go, true, true);
      }
    } else if (useGrayScaleAtlasByDisable) {
      QmUtil::SetGrayScale(go, disabled, true);
    } else if (useShineAtlasByEnable) {
      QmUtil::SetShineAtlas(go, !disabled, true);
    }
  }
  UIButton::SetState(s, immediate);
  // The extra targets take this button's duration and follow the same state. References that no
  // longer resolve are skipped.
  for (auto& c : mButtonColors)
    if (QmUIButtonColor* bc = c.Get()) bc->SetState(s, duration, immediate);
}

void QmUIButton::UpdateColor(bool instant) {
  rt::ui::UILabel* label = mLabel.Get();
  if (useTweenEffectColor && label) {
    // Normal uses the default colours, which the switch leaves in place.
    rt::Color c = defaultColor(), e = mDefaultEffectColor;
    switch (state()) {
      case State::Hover: c = hover, e = hoverEffectColor; break;
      case State::Pressed: c = pressed, e = pressedEffectColor; break;
      case State::Disabled: c = disabledColor, e = disableEffectColor; break;
      default: break;
    }
    TintLabel(label, tweenTarget.Get(), c, e, duration, instant);
  } else {
    UIButton::UpdateColor(instant);
  }
  auto set = ButtonSet(buttonTypeName);
  if (!set) return;
  QmUITweenAnimDataPtr d;
  switch (state()) {
    case State::Normal: d = set->normalData; break;
    // Only Hover has a fallback: without usable hover data it plays the normal tween. Pressed and
    // Disabled play nothing when their data is absent or off.
    case State::Hover: d = set->hoverData && set->hoverData->UseData ? set->hoverData : set->normalData; break;
    case State::Pressed: d = set->pressedData; break;
    case State::Disabled: d = set->disableData; break;
  }
  if (!d || !d->UseData) return;
  d->PlaySound();
  rt::GameObject* on = tweenTarget.Get() ? tweenTarget.Get() : GetGameObject();
  QmUITweenTransform::Begin(on, d, instant);
}

// Sorts a click during the tutorial by a fixed order of checks. Free means no tutorial is running,
// Blocked drops the click, Allowed runs it without telling the tutorial, and the two Awaited
// results run it and report it.
eQmTutorialClick QmTutorialClickGate(rt::GameObject* control) {
  IQmUITutorial& tut = UITutorialSeam().Get();
  if (!tut.IsStartTutorial() || !tut.HasManager()) return eQmTutorialClick::Free;
  // Tested before the exceptions below, so even common controls are blocked during a camera move
  // or with more than one touch.
  if (tut.OnCameraMoving() || rt::ui::UICamera::activeTouchCount() > 1) return eQmTutorialClick::Blocked;
  const std::string& name = control->Name();
  const bool common = control->Layer() == rt::LayerMask::NameToLayer("UI_Common");
  if (common || tut.IsLoginBonusResultShown() ||
      (tut.IsCutSceneShown() && (name == "Btn_Next" || name == "Sprite_btn_bg")))
    return eQmTutorialClick::Allowed;
  // While clicks are not being held back, any control passes and its click is reported.
  if (!tut.IsStopClick()) return eQmTutorialClick::Awaited;
  const int64_t id = tut.ObjectIdOf(control);
  // Requiring at least 1 keeps two unset ids of 0 from matching each other.
  if (id >= 1 && id == tut.TargetItemId()) return eQmTutorialClick::Awaited;
  if (name != tut.TargetButtonName() && name != tut.ClickTargetButtonName()) return eQmTutorialClick::Blocked;
  return eQmTutorialClick::AwaitedByName;
}

void QmTutorialClickPassed(rt::GameObject* control, eQmTutorialClick how) {
  if (how != eQmTutorialClick::Awaited && how != eQmTutorialClick::AwaitedByName) return;
  IQmUITutorial& tut = UITutorialSeam().Get();
  tut.CheckTutorial_ButtonClick(control->Name());
  // Target names are cleared only after a match by name, and only after the check above has run,
  // so a match by item id leaves them in place.
  if (how == eQmTutorialClick::AwaitedByName && !tut.KeepsTargetNames()) tut.ClearTargetNames();
}

void QmUIButton::OnClick() {
  // Decided before the handlers run, so a handler that moves the tutorial on does not change how
  // this click is reported.
  const eQmTutorialClick how = QmTutorialClickGate(GetGameObject());
  if (how == eQmTutorialClick::Free) {
    OnClickEvent();
    return;
  }
  if (how == eQmTutorialClick::Blocked) return;
  // OnClickEvent ignores a disabled button, so a click the tutorial lets through enables it first.
  SetIsEnabled(true);
  OnClickEvent();
  QmTutorialClickPassed(GetGameObject(), how);
}

void QmUIButton::OnClickEvent() {
  // A non-null current means a click is still being handled; a click raised from inside a handler
  // is dropped. Each exit below must reset it, or later clicks would be ignored.
  if (current || !isEnabled()) return;
  current = this;
  try {
    rt::ui::EventDelegate::Execute(onClick);
  } catch (const std::exception& e) {
    // A handler that throws ends this click only; the next one works.
    current = nullptr;
    QmDebug::Fabric_Critical_Exception(e.what());
    return;
  }
  // Sound and click tween follow the handlers, so a handler that throws leaves both out.
  PlayUISound(soundTypeName);
  if (auto set = ButtonSet(buttonTypeName); set && set->clickData && set->clickData->UseData) {
    set->clickData->PlaySound();
    QmUITweenTransform::Begin(GetGameObject(), set->clickData, false);
  }
  current = nullptr;
}

void QmUIButton::OnDragOver() {
  // While a tutorial runs, dragging on or off the button does not reach the base class.
  if (!UITutorialSeam()->IsStartTutorial()) UIButton::OnDragOver();
}

void QmUIButton::OnDragOut() {
  if (!UITutorialSeam()->IsStartTutorial()) UIButton::OnDragOut();
}

// --- press signal

QmUIPressSignal* QmUIPressSignal::current = nullptr;

namespace {
std::vector<rt::Ref<QmUIPressSignal>>& Signals() {
  static std::vector<rt::Ref<QmUIPressSignal>> list;
  return list;
}
}  // namespace

void QmUIPressSignal::OnEnable() { Signals().push_back(this); }

void QmUIPressSignal::OnDisable() {
  auto& l = Signals();
  // Also sweeps out references whose component is gone.
  l.erase(std::remove_if(l.begin(), l.end(), [this](const rt::Ref<QmUIPressSignal>& r) { return !r || r.Get() == this; }),
          l.end());
}

bool QmUIPressSignal::OnMessage(std::string_view name, const std::any& arg) {
  if (name == rt::ui::UIEvent::OnPress) {
    const bool* b = std::any_cast<bool>(&arg);
    if (!b) return false;
    current = this;
    // A release clears the others as well, so at most one signal stays held after either message.
    for (auto& r : Signals())
      if (QmUIPressSignal* s = r.Get(); s && s != this) s->IsPressed = false;
    // Only a fresh press restarts the clock; a repeated press message while held keeps the elapsed
    // time.
    if (*b && !IsPressed) ElapsedSeconds = 0;
    IsPressed = *b;
    current = nullptr;
    return true;
  }
  if (name == rt::ui::UIEvent::OnHover) {
    // Leaving the control ends the hold, and hovering back does not resume it; that takes a new
    // press.
    if (const bool* b = std::any_cast<bool>(&arg); b && !*b && IsPressed) IsPressed = false;
    return true;
  }
  return Component::OnMessage(name, arg);
}

bool QmUIPressSignal::HandlesMessage(std::string_view name) const {
  // Must name the same events that OnMessage handles.
  return name == rt::ui::UIEvent::OnPress || name == rt::ui::UIEvent::OnHover || Component::HandlesMessage(name);
}

// Fires at most once per frame and carries the remainder over. With SignalSeconds 0.5 and frames
// of 0.2, the fourth update finds 0.6, signals, keeps 0.1 and ends at 0.3. Unscaled time keeps the
// rhythm independent of the game's time scale.
void QmUIPressSignal::Update() {
  if (!IsPressed || SignalSeconds <= 0) return;
  if (ElapsedSeconds > SignalSeconds) {
    ElapsedSeconds -= SignalSeconds;
    current = this;
    rt::ui::EventDelegate::Execute(onSignal);
    current = nullptr;
  }
  ElapsedSeconds += rt::Time::UnscaledDeltaTime();
}


/*
 * Turns clicks, presses and drags into one boolean and reports its flips. Start picks the object
 * that receives the swipe, either through a listener on the background or through OnMessage on the
 * switch itself. Both routes end in OnAreaPress and OnAreaDrag, which lead to a comparison of the
 * pointer with the picked position and then to SetValue. Until Start has run, setters just record
 * the starting state. QmUIToggledObjects subscribes to onChange and shows or hides its objects to
 * match.
 */
#include "ui_base/kit/qm_ui_swipe_toggle.h"

#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/events/ui_event_names.h"
#include "runtime/ui/tweens/tweens.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/shared/qm_ui_sound_manager.h"
#include "ui_base/shared/qm_ui_tutorial.h"
#include "ui_base/shared/qm_ui_tween_anim.h"

bool QmUISwipeToggle::TutorialAllows() const {
  IQmUITutorial& t = UITutorialSeam().Get();
  if (!t.IsStartTutorial()) return true;
  const std::string& name = GetGameObject()->Name();
  // Both names have to match, so a switch that is merely one of the two targets stays locked.
  return name == t.TargetButtonName() && name == t.ClickTargetButtonName();
}

void QmUISwipeToggle::SetValue(bool v) {
  if (mStarted)
    Set(v, false);
  else
    startsActive = v;
}

void QmUISwipeToggle::Set(bool state, bool ignoreEvent) {
  // No handlers run before Start; Start reports the recorded state itself unless
  // ignoreEventWhenActivate is set.
  if (!mStarted) {
    mIsActive = startsActive = state;
    if (rt::ui::UIWidget* s = activeSprite.Get()) s->SetAlpha(state ? 1 : 0);
    return;
  }
  if (state == mIsActive) return;
  mIsActive = state;
  if (rt::ui::UIWidget* s = activeSprite.Get()) {
    if (IsActiveAndEnabled())
      rt::ui::TweenAlpha::Begin(s->GetGameObject(), 0.15f, state ? 1 : 0);
    else
      s->SetAlpha(state ? 1 : 0);
  }
  if (!ignoreEvent) ValueChangeEvent();
}

bool QmUISwipeToggle::isColliderEnabled() const {
  if (auto* c = GetGameObject()->GetComponent<rt::Collider>()) return c->Enabled();
  return false;
}

void QmUISwipeToggle::ValueChangeEvent() {
  if (!TutorialAllows()) return;
  if (rt::ui::EventDelegate::IsValid(onChange)) rt::ui::EventDelegate::Execute(onChange);
  // The side is chosen after onChange has run, so a handler there that flips the switch also
  // decides which list follows.
  auto& side = mIsActive ? onChangeActive : onChangeInActive;
  if (rt::ui::EventDelegate::IsValid(side)) rt::ui::EventDelegate::Execute(side);
}

void QmUISwipeToggle::SwipeEvent() {
  if (!TutorialAllows()) return;
  if (rt::ui::EventDelegate::IsValid(onSwipe)) rt::ui::EventDelegate::Execute(onSwipe);
  if (soundTypeName != "None" && !soundTypeName.empty() && QmUISoundManager::IsInstancing())
    if (QmUISoundManager* m = QmUISoundManager::Get()) m->PlaySound(soundTypeName);
}

void QmUISwipeToggle::Start() {
  rt::GameObject* area = GetGameObject();
  rt::ui::UIWidget* bg = backgroundWidget.Get();
  if (bg && bg->GetGameObject()->GetComponent<rt::Collider>()) {
    area = bg->GetGameObject();
  } else {
    // Without a collider on the background, the switch's own widget replaces it, and
    // UpdatePickingValue then measures that one.
    backgroundWidget = GetGameObject()->GetComponent<rt::ui::UIWidget>();
  }
  if (area != GetGameObject()) {
    // The listener sits on another object, so it holds a reference it checks at each event rather
    // than assuming the switch still exists.
    rt::Ref<QmUISwipeToggle> self(this);
    auto* l = rt::ui::UIEventListener::Get(area);
    l->onPress = [self](rt::GameObject*, bool p) {
      if (QmUISwipeToggle* s = self.Get()) s->OnAreaPress(p);
    };
    l->onDrag = [self](rt::GameObject*, rt::Vector2) {
      if (QmUISwipeToggle* s = self.Get()) s->OnAreaDrag();
    };
  }
  mStarted = true;
  // Starting from the opposite value makes Set see a change; otherwise its equality test would
  // return before the sprite and handlers are brought in line. mStarted has to be true first, or
  // Set would take its early branch.
  mIsActive = !startsActive;
  Set(startsActive, ignoreEventWhenActivate);
}

bool QmUISwipeToggle::OnMessage(std::string_view name, const std::any& arg) {
  if (name == rt::ui::UIEvent::OnClick) {
    if (!Enabled() || ignoreOnClick || !isColliderEnabled() || rt::ui::UICamera::currentTouchID == -2) return true;
    // A flip the tutorial would not report is not made either.
    if (!TutorialAllows()) return true;
    SetValue(!value());
    return true;
  }
  // The switch's own object is the swipe area when the background has no collider.
  if (backgroundWidget && backgroundWidget->GetGameObject() == GetGameObject() && mStarted) {
    if (name == rt::ui::UIEvent::OnPress) {
      if (const bool* b = std::any_cast<bool>(&arg)) OnAreaPress(*b);
      return true;
    }
    if (name == rt::ui::UIEvent::OnDrag) {
      OnAreaDrag();
      return true;
    }
  }
  return Component::OnMessage(name, arg);
}

bool QmUISwipeToggle::HandlesMessage(std::string_view name) const {
  return name == rt::ui::UIEvent::OnClick || name == rt::ui::UIEvent::OnPress || name == rt::ui::UIEvent::OnDrag || Component::HandlesMessage(name);
}

void QmUISwipeToggle::OnAreaPress(bool pressed) {
  if (!TutorialAllows()) return;
  if (pressed) {
    m_isPicked = true;
    m_PickedPos = rt::ui::UICamera::lastEventPosition;
    return;
  }
  // With updateWhenDragging off, the whole drag is judged once, at release.
  if (!updateWhenDragging) UpdatePickingValue();
  m_isPicked = false;
}

void QmUISwipeToggle::OnAreaDrag() {
  if (!TutorialAllows()) return;
  if (m_isPicked && updateWhenDragging) UpdatePickingValue();
}

void QmUISwipeToggle::UpdatePickingValue() {
  rt::ui::UIWidget* bg = backgroundWidget.Get();
  if (!bg) return;
  const rt::Vector2 p = rt::ui::UICamera::lastEventPosition;
  const auto c = bg->localCorners();
  const bool horizontal = direction == Direction::Horizontal;
  const float size = horizontal ? c[2].x - c[0].x : c[2].y - c[0].y;
  const float delta = horizontal ? p.x - m_PickedPos.x : p.y - m_PickedPos.y;
  const float t = size * dragSizeFactor;
  // With a width of 200 and the factor 0.325, t is 65: a move of +70 switches on, -70 switches
  // off, and 40 decides nothing and keeps m_PickedPos, so slow drags add up.
  if (delta > -t && delta < t) return;
  const bool before = value();
  SetValue(delta >= t);
  // A real flip has already run the change handlers inside SetValue, so just the swipe is left to
  // report. With forceExecuteEvent, a swipe towards the current side reports both.
  if (value() != before) {
    SwipeEvent();
  } else if (forceExecuteEvent) {
    ValueChangeEvent();
    SwipeEvent();
  }
  // Measuring restarts here, so one long drag can flip the switch and then flip it back.
  m_PickedPos = p;
}

// --- toggled objects

void QmUIToggledObjects::Setup() {
  swipeToggle = GetGameObject()->GetComponent<QmUISwipeToggle>();
  if (!swipeToggle) {
    UIToggledObjects::Setup();
    return;
  }
  rt::Ref<QmUIToggledObjects> self(this);
  swipeToggle->onChange.push_back(rt::ui::EventDelegate([self] {
    if (QmUIToggledObjects* s = self.Get()) s->Toggle();
  }));
}

void QmUIToggledObjects::Toggle() {
  QmUISwipeToggle* st = swipeToggle.Get();
  if (!st) {
    UIToggledObjects::Toggle();
    return;
  }
  if (!Enabled()) return;
  const bool v = st->value();
  for (auto& o : activate) Set(o.Get(), v, false);
  for (auto& o : deactivate) Set(o.Get(), !v, false);
}

void QmUIToggledObjects::Set(rt::GameObject* go, bool state, bool instant) {
  if (!go) return;
  // A swipe switch overrides the caller's instant flag, so objects with an animation player change
  // through their tween.
  if (swipeToggle) instant = false;
  if (auto* p = go->GetComponent<QmUITweenAnimPlayer>())
    p->SetActiveWithTween(state, instant, false);
  else
    go->SetActive(state);
}

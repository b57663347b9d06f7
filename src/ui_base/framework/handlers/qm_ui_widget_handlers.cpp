/*
 * Gives windows and templates small helpers for back-key routing, animation and reward targets,
 * taps and long presses, grey scale, attached panels, sizes, countdowns and table texts. Back-key,
 * spine and result handlers are found through static lists of refs that can turn null, so entries
 * are swept on removal. The hold timer and the result manager are reached through seams, and their
 * steps are skipped while nothing is installed. Touch, attached-panel and countdown helpers keep
 * state between frames and move on in Update, so their start and cancel calls have to leave that
 * state consistent.
 */
#include "ui_base/framework/handlers/qm_ui_widget_handlers.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "foundation/util/qm_open_url_gate.h"
#include "foundation/util/qm_util_widget_kit.h"
#include "gamedata/framework/qm_language.h"
#include "gamedata/access/qm_string.h"
#include "ui_base/framework/qm_ui_window.h"
#include "runtime/base/members.h"
#include "runtime/base/text.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider_2d.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/time.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/controls/ui_progress_bar.h"
#include "runtime/ui/events/ui_event_names.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "assets/qm_reset_stage.h"

using Quenmar::GameData::QmLanguage;
using Quenmar::GameData::QmString;

RT_ROOT_RECORD(QmUIBackButtonHandler)
RT_COMPONENT(QmUIBackButtonHandler)
RT_ROOT_RECORD(QmUISpineEventHandler, RT_FIELD(targetObject), RT_FIELD(text))
RT_COMPONENT(QmUISpineEventHandler)
RT_ROOT_RECORD(QmUIResultTargetHandler, RT_FIELD(TargetKind), RT_FIELD(IsFront))
RT_COMPONENT(QmUIResultTargetHandler)
RT_ROOT_RECORD(QmUITouchEventHandler, RT_FIELD(IsShowTimerUI), RT_FIELD(ShowTimerUI_Duration),
               RT_FIELD(LongTouch_Duration), RT_FIELD(Consistently_LongTouchEvent))
RT_COMPONENT(QmUITouchEventHandler)
RT_ROOT_RECORD(QmUIGrayscaleHandler, RT_FIELD(WaitSeconds))
RT_COMPONENT(QmUIGrayscaleHandler)
RT_ROOT_RECORD(QmUIPanelAttachHandler, RT_FIELD(ShowWaitSeconds), RT_FIELD(HideWaitSeconds), RT_FIELD(AutoHideSeconds))
RT_COMPONENT(QmUIPanelAttachHandler)
RT_ROOT_RECORD(QmUIRectSizeHandler, RT_FIELD(TargetRect))
RT_COMPONENT(QmUIRectSizeHandler)
RT_ROOT_RECORD(QmUIProgressTimer, RT_FIELD(MaxTime), RT_FIELD(progressBar), RT_FIELD(progressText))
RT_COMPONENT(QmUIProgressTimer)
RT_ROOT_RECORD(QmUIString, RT_FIELD(stringID), RT_FIELD(FilterName))
RT_COMPONENT(QmUIString)
RT_ROOT_RECORD(QmUIStringFreeBundle, RT_FIELD(stringID), RT_FIELD(FilterName))
RT_COMPONENT(QmUIStringFreeBundle)
RT_ROOT_RECORD(QmUIOpenURL, RT_FIELD(m_url))
RT_COMPONENT(QmUIOpenURL)
#if QM_DEVELOPMENT_BUILD
RT_ROOT_RECORD(QmUICheatHandler, RT_FIELD(cheatMessage))
RT_COMPONENT(QmUICheatHandler)
#endif
RT_ROOT_RECORD(QmUIEditorPauseHandler)
RT_COMPONENT(QmUIEditorPauseHandler)
RT_ROOT_RECORD(QmUIEventSender)
RT_COMPONENT(QmUIEventSender)

// ---- back key ----

namespace {
// The order of this list is the order of adding, and ExecuteBackButtonHandler relies on it to
// settle equal depths. The static is built on first use, so it is ready whichever caller comes
// first.
std::vector<rt::Ref<QmUIBackButtonHandler>>& BackHandlers() {
  static std::vector<rt::Ref<QmUIBackButtonHandler>> list;
  return list;
}
}  // namespace

// Duplicates are not checked: a handler added twice has two entries, and one removal takes out
// both.
void QmUIBackButtonHandler::AddBackButtonHandler(QmUIBackButtonHandler* handler) {
  if (handler) BackHandlers().emplace_back(handler);
}

void QmUIBackButtonHandler::RemoveBackButtonHandler(QmUIBackButtonHandler* handler) {
  // Dead refs are swept along the way, whatever handler was passed.
  std::erase_if(BackHandlers(), [handler](const rt::Ref<QmUIBackButtonHandler>& r) { return !r || r.Get() == handler; });
}

// Counts entries, not usable handlers: dead refs stay in the number until a removal or a reset.
int QmUIBackButtonHandler::RegisteredCount() { return static_cast<int>(BackHandlers().size()); }

void QmUIBackButtonHandler::Reset() {
  BackHandlers().clear();
  // Cleared with the list, or a block set before the reset would carry over into the next session.
  BlockExecuteBackButtonHandler = false;
}
RT_GLOBAL_RESET(kQmResetStageUi, "QmUIBackButtonHandler::Reset", &QmUIBackButtonHandler::Reset)

namespace {

// A handler needs a button to receive the click and a panel to take its depth from; without either
// it cannot compete for the back key.
bool OnScreen(rt::GameObject* go) {
  return go && go->ActiveInHierarchy() && go->GetComponent<rt::ui::UIButton>() &&
         rt::ui::UIPanel::Find(go->GetTransform());
}

// Looks at the nearest window above the object. An object outside any window does not count as
// leaving.
bool InLeavingWindow(rt::GameObject* go) {
  const QmUIWindow* window = go->GetComponentInParent<QmUIWindow>();
  return window && window->CurUIState() == QmUIWindow::UIState::HideAction;
}

}  // namespace

bool QmUIBackButtonHandler::IsValidHandler() const {
  // A window on its way out stays on screen until its hide ends; the back key is for what the
  // player sees next, and a second press must not close it twice.
  rt::GameObject* go = GetGameObject();
  return OnScreen(go) && !InLeavingWindow(go);
}

// INT_MIN puts a handler that cannot answer below every real panel depth, so comparisons need no
// special case.
int QmUIBackButtonHandler::GetPanelDepth() const {
  if (!IsValidHandler()) return INT_MIN;
  rt::ui::UIPanel* panel = rt::ui::UIPanel::Find(GetGameObject()->GetTransform());
  return panel ? panel->depth() : INT_MIN;
}

// Gathers the usable handlers, picks the one on the deepest-numbered panel and clicks its button.
// True means the key was used up; false leaves it to the caller.
bool QmUIBackButtonHandler::ExecuteBackButtonHandler() {
  if (BackHandlers().empty()) return false;
  std::vector<QmUIBackButtonHandler*> valid;
  bool leaving = false;
  for (const auto& ref : BackHandlers()) {
    QmUIBackButtonHandler* h = ref.Get();
    if (!h) continue;
    if (h->IsValidHandler()) {
      valid.push_back(h);
    } else if (OnScreen(h->GetGameObject())) {
      leaving = true;
    }
  }
  // A quick second press while the top window hides, before the one below it is back: the
  // leaving window takes it, rather than the quit question. An answered box has turned its
  // handlers off, so a press then reaches the game again.
  if (valid.empty()) return leaving;
  // Equal depths: the one enabled last wins (it is the newest on screen).
  QmUIBackButtonHandler* top = valid.front();
  // For depths 10, 30, 30, 20 the third entry wins: >= moves on at the second 30, and 20 falls
  // short.
  for (QmUIBackButtonHandler* h : valid)
    if (h->GetPanelDepth() >= top->GetPanelDepth()) top = h;
  // Sent as an ordinary click, so the back key does what a tap on that button does. The list is no
  // longer being walked here, so the click may add or remove handlers.
  top->GetGameObject()->SendMessage(rt::ui::UIEvent::OnClick);
  return true;
}

// ---- animation-event targets ----

namespace {
std::map<std::string, rt::Ref<QmUISpineEventHandler>>& SpineHandlers() {
  static std::map<std::string, rt::Ref<QmUISpineEventHandler>> dic;
  return dic;
}
}  // namespace

// The first live handler keeps the name and a later one of the same name is ignored; a slot whose
// handler has died is taken over.
void QmUISpineEventHandler::AddHandler(QmUISpineEventHandler* handler) {
  if (!handler) return;
  rt::Ref<QmUISpineEventHandler>& slot = SpineHandlers()[handler->GetGameObject()->Name()];
  if (!slot) slot = handler;
}

void QmUISpineEventHandler::RemoveHandler(QmUISpineEventHandler* handler) {
  // Matched by handler, not by name: a handler that lost the name to another must not remove that
  // one's entry, and a rename after adding does no harm.
  std::erase_if(SpineHandlers(), [handler](const auto& e) { return !e.second || e.second.Get() == handler; });
}

// Null stands for an unknown name and for a handler that has died, so callers need one check for
// both.
QmUISpineEventHandler* QmUISpineEventHandler::GetHandler(const std::string& handlerName) {
  auto it = SpineHandlers().find(handlerName);
  return it == SpineHandlers().end() ? nullptr : it->second.Get();
}

std::vector<QmUISpineEventHandler*> QmUISpineEventHandler::GetHandlerAll() {
  std::vector<QmUISpineEventHandler*> out;
  // Comes out in name order, as the map sorts it. Dead refs are not filtered, so an element can be
  // null.
  for (const auto& [name, ref] : SpineHandlers()) out.push_back(ref.Get());
  return out;
}

void QmUISpineEventHandler::Reset() { SpineHandlers().clear(); }
RT_GLOBAL_RESET(kQmResetStageUi, "QmUISpineEventHandler::Reset", &QmUISpineEventHandler::Reset)

void QmUISpineEventHandler::SetText(const std::string& stringEnum) {
  // An unknown name leaves the label as it was, while a known id without a text empties it.
  auto id = rt::EnumFromName<Quenmar::GameData::Ref_GameString>(stringEnum);
  if (!id || !text) return;
  text->SetText(QmString::Get(*id).value_or(""));
}

// ---- result-object targets ----

namespace {
std::vector<rt::Ref<QmUIResultTargetHandler>>& ResultPlaces() {
  static std::vector<rt::Ref<QmUIResultTargetHandler>> list;
  return list;
}
}  // namespace

rt::Seam<IQmUIResultObjectTargets>& UIResultObjectTargetsSeam() {
  static rt::Seam<IQmUIResultObjectTargets> seam("IQmUIResultObjectTargets", "");
  return seam;
}
RT_SEAM_AT_START(UIResultObjectTargetsSeam);

int QmUIResultTargetHandler::HandlerCount() {
  std::erase_if(ResultPlaces(), [](const auto& r) { return !r; });
  return static_cast<int>(ResultPlaces().size());
}

// The panel is looked up once, so moving the object under another panel later does not change
// which depth counts. The depth itself is read anew at each selection.
void QmUIResultTargetHandler::Awake() { MyPanel = rt::ui::UIPanel::Find(GetTransform()); }

void QmUIResultTargetHandler::OnEnable() {
  // Without a panel there is no depth to compare, so the handler stays out of the list.
  if (!MyPanel) return;
  ResultPlaces().emplace_back(this);
  SelectHandler();
}

void QmUIResultTargetHandler::OnDisable() {
  // The size tells whether anything left the list. A handler that did not join, with no dead refs
  // to sweep, causes no new selection.
  const size_t before = ResultPlaces().size();
  std::erase_if(ResultPlaces(), [this](const auto& r) { return !r || r.Get() == this; });
  if (ResultPlaces().size() != before) SelectHandler();
}

// Rebuilds all targets from scratch: for each kind, the live place with the highest score gets it.
void QmUIResultTargetHandler::SelectHandler() {
  const std::shared_ptr<IQmUIResultObjectTargets> manager = UIResultObjectTargetsSeam().Installed();
  if (!manager) return;
  // Cleared first, so a kind whose last place has gone ends without a target instead of keeping
  // the old one.
  manager->ClearTargets();
  for (eQmUIResultTargetKind kind : {eQmUIResultTargetKind::Exp, eQmUIResultTargetKind::Gold, eQmUIResultTargetKind::Cash,
                                     eQmUIResultTargetKind::Heart, eQmUIResultTargetKind::Item}) {
    QmUIResultTargetHandler* best = nullptr;
    int bestScore = INT_MIN;
    for (const auto& ref : ResultPlaces()) {
      QmUIResultTargetHandler* h = ref.Get();
      // TargetKind is a bit mask, so one place can serve several kinds, such as gold and cash, and
      // is weighed for each separately.
      if (!h || !h->MyPanel || (h->TargetKind & static_cast<int32_t>(kind)) == 0) continue;
      // Front adds one and back takes one off: a front place at depth 10 scores 11 and beats a
      // back place at 11, which scores 10. A back place at 12 also scores 11, and then the earlier
      // entry stays.
      const int score = h->MyPanel->depth() + (h->IsFront ? 1 : -1);
      if (!best || score > bestScore) {
        best = h;
        bestScore = score;
      }
    }
    if (best) manager->SetTarget(kind, best, best->GetTransform()->Position());
  }
}

void QmUIResultTargetHandler::OnResultObjectArrive() { rt::ui::EventDelegate::Execute(OnArrive); }

// ---- taps and long presses ----

rt::Seam<IQmUIHoldTimer>& UIHoldTimerSeam() {
  static rt::Seam<IQmUIHoldTimer> seam("IQmUIHoldTimer", "");
  return seam;
}
RT_SEAM_AT_START(UIHoldTimerSeam);

rt::Seam<std::function<void(const std::string&)>>& UICheatCommandSeam() {
  static rt::Seam<std::function<void(const std::string&)>> seam("RequestCheatCommand");
  return seam;
}
RT_SEAM_AT_START(UICheatCommandSeam);

void QmUITouchEventHandler::InitTouchEvent(std::function<void()> touchFunc, std::function<void()> longtouchFunc,
                                           bool consistently_LongTouchEvent, bool isShowTimer,
                                           float showTimerUI_Duration, float longtouchDuration) {
  // Replaces the timing values set in the template too, not just the callbacks. An empty function
  // switches its kind of touch off.
  TouchEventFunc = std::move(touchFunc);
  LongTouchEventFunc = std::move(longtouchFunc);
  // Read from the members, because the parameters have already been moved from.
  UseTouchEvent = static_cast<bool>(TouchEventFunc);
  UseLongTouchEvent = static_cast<bool>(LongTouchEventFunc);
  Consistently_LongTouchEvent = consistently_LongTouchEvent;
  IsShowTimerUI = isShowTimer;
  ShowTimerUI_Duration = showTimerUI_Duration;
  LongTouch_Duration = longtouchDuration;
}

void QmUITouchEventHandler::OnTouchProcess() {
  if (TouchEventFunc) TouchEventFunc();
}
void QmUITouchEventHandler::OnLongTouchProcess() {
  if (LongTouchEventFunc) LongTouchEventFunc();
}

// The collider is looked up on first need and kept; without one the hold timer is placed at the
// zero point.
rt::Vector3 QmUITouchEventHandler::ButtonColliderCenter() {
  if (!m_ButtonCollider) m_ButtonCollider = GetComponent<rt::BoxCollider2D>();
  return m_ButtonCollider ? m_ButtonCollider->GetBounds().center : rt::Vector3::Zero();
}

bool QmUITouchEventHandler::OnMessage(std::string_view name, const std::any& arg) {
  if (name != rt::ui::UIEvent::OnPress) return rt::Component::OnMessage(name, arg);
  // A press message without a bool is swallowed but changes nothing; other messages go on to the
  // base.
  if (const bool* pressed = std::any_cast<bool>(&arg)) OnPress(*pressed);
  return true;
}

bool QmUITouchEventHandler::HandlesMessage(std::string_view name) const {
  // Has to name the same message as OnMessage, or a sender that asks first would skip the press.
  return name == rt::ui::UIEvent::OnPress || rt::Component::HandlesMessage(name);
}

void QmUITouchEventHandler::OnPress(bool pressed) {
  if (!UseTouchEvent && !UseLongTouchEvent) return;
  if (pressed) {
    IsTouchNow = true;
    PressTime = rt::Time::Time();
    return;
  }
  // A release counts as a tap only while the touch is still short: Update clears IsTouchNow once
  // the long press begins.
  if (IsTouchNow && UseTouchEvent) OnTouchProcess();
  TouchCancel();
}

void QmUITouchEventHandler::CloseTimer() {
  // The timer behind the seam is shared, so only the handler that showed it closes it.
  if (IsShowTimerUI && mTimerShowing) {
    if (const std::shared_ptr<IQmUIHoldTimer> timer = UIHoldTimerSeam().Installed()) timer->Close();
    mTimerShowing = false;
  }
}

void QmUITouchEventHandler::TouchCancel() {
  PressTime = 0;
  IsTouchNow = false;
  IsLongPressNow = false;
  CloseTimer();
}

// With durations of 0.2 and 1, the hold timer appears from 0.2 seconds and the long press starts
// just after 1. Releasing in between gives a tap and closes the timer.
void QmUITouchEventHandler::Update() {
  if ((!UseTouchEvent && !UseLongTouchEvent) || (!IsTouchNow && !IsLongPressNow)) return;
  const float elapsed = rt::Time::Time() - PressTime;
  if (IsTouchNow && elapsed >= ShowTimerUI_Duration && IsShowTimerUI && !mTimerShowing) {
    if (const std::shared_ptr<IQmUIHoldTimer> timer = UIHoldTimerSeam().Installed()) {
      timer->Show(GetGameObject()->Layer(), ButtonColliderCenter(), ShowTimerUI_Duration, LongTouch_Duration);
      // Set only when a timer was there, so one installed during the press can still appear.
      mTimerShowing = true;
    }
  }
  if (elapsed <= LongTouch_Duration) return;
  // Done before the callback and even without a long-press callback: holding too long cancels the
  // tap either way.
  IsTouchNow = false;
  IsLongPressNow = true;
  CloseTimer();
  if (UseLongTouchEvent) OnLongTouchProcess();
  // When the flag stays set, Update calls the callback again every frame until the release resets
  // it.
  if (!Consistently_LongTouchEvent) IsLongPressNow = false;
}

// ---- grey scale ----

void QmUIGrayscaleHandler::Run(const char* name, void (QmUIGrayscaleHandler::*now)()) {
  // No wait runs the action within this call, so its effect is there on return; otherwise it is
  // queued under the given name.
  if (WaitSeconds <= 0) (this->*now)();
  else Invoke(name, WaitSeconds, [this, now] { (this->*now)(); });
}

void QmUIGrayscaleHandler::Invoke_Self_GrayScale_Toggle() {
  // The state is read when the toggle runs, so it flips what is on screen then.
  QmUtil::SetGrayScale(GetComponent<rt::ui::UISprite>(), !QmUtil::IsGrayScale(GetGameObject()));
}
void QmUIGrayscaleHandler::Invoke_Self_GrayScale_On() { QmUtil::SetGrayScale(GetComponent<rt::ui::UISprite>(), true); }
void QmUIGrayscaleHandler::Invoke_Self_GrayScale_Off() { QmUtil::SetGrayScale(GetComponent<rt::ui::UISprite>(), false); }
void QmUIGrayscaleHandler::Invoke_All_GrayScale_Toggle() {
  QmUtil::SetGrayScale(GetGameObject(), !QmUtil::IsGrayScale(GetGameObject()), true);
}
void QmUIGrayscaleHandler::Invoke_All_GrayScale_On() { QmUtil::SetGrayScale(GetGameObject(), true, true); }
void QmUIGrayscaleHandler::Invoke_All_GrayScale_Off() { QmUtil::SetGrayScale(GetGameObject(), false, true); }

// ---- attached template ----

void QmUIPanelAttachHandler::Awake() {
  if (!AttachInfo->AttachTrans) AttachInfo->AttachTrans = GetTransform();
}

// Both pending calls are dropped first, so an earlier delayed hide or auto-hide cannot close the
// panel just asked for, and repeated shows do not pile up.
void QmUIPanelAttachHandler::ShowAction() {
  CancelInvoke("Do_ShowAction");
  CancelInvoke("Do_HideAction");
  if (ShowWaitSeconds <= 0) Do_ShowAction();
  else Invoke("Do_ShowAction", ShowWaitSeconds, [this] { Do_ShowAction(); });
}

void QmUIPanelAttachHandler::HideAction() {
  // A show still waiting is dropped too, or the panel would open after it was told to hide.
  CancelInvoke("Do_ShowAction");
  CancelInvoke("Do_HideAction");
  if (HideWaitSeconds <= 0) AttachInfo->SelfDisable();
  else Invoke("Do_HideAction", HideWaitSeconds, [this] { Do_HideAction(); });
}

void QmUIPanelAttachHandler::Do_ShowAction() {
  AttachInfo->SelfEnable();
  // Counted from the real show: a wait of 1 and an auto-hide of 3 hide it about 4 seconds after
  // ShowAction().
  if (AutoHideSeconds > 0) Invoke("Do_HideAction", AutoHideSeconds, [this] { Do_HideAction(); });
}

void QmUIPanelAttachHandler::Do_HideAction() { AttachInfo->SelfDisable(); }

void QmUIPanelAttachHandler::Update() {
  // SelfDisable() may still be playing its tween, so the template is given back only once that has
  // finished.
  if (AttachInfo->IsSelfDisableTweenFinished()) AttachInfo->Despawn();
}

void QmUIPanelAttachHandler::OnDisable() { AttachInfo->SelfDisableInstant(); }

// ---- size following ----

void QmUIRectSizeHandler::Awake() {
  myWidget = GetComponent<rt::ui::UIWidget>();
  if (rt::ui::UIRect* target = TargetRect.Get()) {
    // Looked up once from the target, so a TargetRect changed after Awake is not followed.
    targetPanel = target->GetComponent<rt::ui::UIPanel>();
    targetWidget = target->GetComponent<rt::ui::UIWidget>();
  }
}

void QmUIRectSizeHandler::UpdateRectSize() {
  rt::ui::UIWidget* mine = myWidget.Get();
  if (!mine) return;
  // A widget on the target wins over a panel; with neither, the size stays as it is.
  if (rt::ui::UIWidget* w = targetWidget.Get()) mine->SetDimensions(w->width(), w->height());
  else if (rt::ui::UIPanel* p = targetPanel.Get()) mine->SetDimensions(p->width(), p->height());
}

void QmUIRectSizeHandler::OnEnable() {
  if (UpdateKind == eUpdateKind::onEnable) UpdateRectSize();
}
void QmUIRectSizeHandler::Start() {
  if (UpdateKind == eUpdateKind::onStart) UpdateRectSize();
}
void QmUIRectSizeHandler::Update() {
  if (UpdateKind == eUpdateKind::onUpdate) UpdateRectSize();
}

// ---- countdown bar ----

bool QmUIProgressTimer::StartTimer() {
  // With MaxTime 10 the text starts at 9, and the first tick raises timerCount to 2 and shows 8.
  if (progressText) progressText->SetText(std::to_string(static_cast<int>(MaxTime) - 1));
  textTime = rt::Time::Time();
  isStart = true;
  timerCount = 1;
  return true;
}

bool QmUIProgressTimer::StopTimer() {
  isStart = false;
  // The bar goes back to full, ready for the next run. The return value mirrors the running state,
  // as in StartTimer().
  if (progressBar) progressBar->SetValue(1);
  timerCount = 1;
  rate = textTime = time = delta = 0;
  return false;
}

void QmUIProgressTimer::Update() {
  if (!isStart) return;
  // A MaxTime of zero or less runs as one second instead of dividing by zero.
  rate = MaxTime > 0 ? 1 / MaxTime : 1;
  // Tested before this frame's time is added, so the empty bar is drawn for one frame before
  // StopTimer() refills it.
  if (delta >= 1) {
    StopTimer();
    return;
  }
  time += rt::Time::DeltaTime();
  delta += rate * rt::Time::DeltaTime();
  // The last step can overshoot: a delta of 1.02 would give -0.02, which is held at 0.
  if (progressBar) progressBar->SetValue(std::clamp(1 - delta, 0.0f, 1.0f));
  if (progressText && rt::Time::Time() - textTime > 1) {
    textTime = rt::Time::Time();
    timerCount += 1;
    progressText->SetText(std::to_string(static_cast<int>(MaxTime - timerCount)));
  }
}

// ---- table-text labels ----

void QmUIString::Start() {
  // Opens the way for OnEnable, which does nothing until the first text has been set here.
  mStarted = true;
  CurrentLanguage = static_cast<int>(QmLanguage::CurrentLanguage);
  SettingLabel();
}

void QmUIString::OnEnable() {
  // The text is fetched again only if the language changed while the label was off.
  if (!mStarted || CurrentLanguage == static_cast<int>(QmLanguage::CurrentLanguage)) return;
  CurrentLanguage = static_cast<int>(QmLanguage::CurrentLanguage);
  SettingLabel();
}

void QmUIString::SettingLabel() {
  auto* label = GetComponent<rt::ui::UILabel>();
  if (!label) return;
  // Max stands for no string chosen and empties the label, as does an id whose lookup finds no
  // text.
  if (stringID == Quenmar::GameData::Ref_UIString::Max) {
    label->SetText("");
    return;
  }
  label->SetText(QmString::Get(stringID).value_or(""));
}

void QmUIStringFreeBundle::SettingLabel() {
  auto* label = GetComponent<rt::ui::UILabel>();
  if (!label) return;
  if (stringID == Quenmar::GameData::Ref_FreeBundleString::Max) {
    label->SetText("");
    return;
  }
  label->SetText(QmString::Get(stringID).value_or(""));
}

// ---- single-purpose ----

bool QmUIOpenURL::OnOpenURL() { return !m_url.empty() && QmOpenUrlGate::Open(m_url); }

int32_t QmUIEventSender::s_Hash() {
  static const int32_t hash = rt::StringHash32("QmUIEventSender");
  return hash;
}

const Int_Comparer& Int_Comparer::Instance() {
  static const Int_Comparer instance;
  return instance;
}

const Int_Reverse_Comparer& Int_Reverse_Comparer::Instance() {
  static const Int_Reverse_Comparer instance;
  return instance;
}

/*
 * Moves a window through its show and hide states and runs the hooks, sub-states and animations
 * that belong to each. Requests enter at SetCurUIState, which may refuse them or collect them in
 * the open batch; otherwise Transition stores the state, tells the listeners and calls
 * WorkOfState. An action that takes time ends in ActionRoutine or with an animator message, which
 * moves the window on to Show or Hide. The batch maps, the listener list and the table of dims are
 * shared by all windows.
 */
#include "ui_base/framework/qm_ui_window.h"

#include <algorithm>
#include <atomic>
#include <map>

#include "runtime/base/members.h"
#include "runtime/engine/animation/animator.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/core/ui_math.h"
#include "runtime/ui/geometry/ui_rect.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "ui_base/framework/qm_ui_framework_neighbours.h"
#include "ui_base/framework/qm_ui_window_auto_anchor.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui_base/shared/qm_ui_tween_anim.h"

RT_ENUM_NAMES(QmUIWindow::UIState, QM_UI_STATE_MEMBERS)
RT_ENUM_NAMES(QmUIWindow::eUIAnimationType, QM_UI_ANIMATION_TYPE_MEMBERS)
RT_FLAGS_ENUM_NAMES(QmUIWindow::eUITweenOption, QM_UI_TWEEN_OPTION_MEMBERS)
RT_ROOT_RECORD(QmUIWindow, RT_FIELD(UseAutoDestroyWhenHide), RT_FIELD(ApplyShowHideBatchProcessing),
               RT_FIELD_AS("WindowCloseLock", mCloseLock), RT_FIELD(AnimationType), RT_FIELD(TweenOption),
               RT_FIELD(UseForceActionMode))
RT_COMPONENT(QmUIWindow)

using UIState = QmUIWindow::UIState;

std::string QmUIWindow::mBatchProcessKeyName;
bool QmUIWindow::mUseShowHideBatchProcessing = false;
// Both maps are keyed by instance id, and SetCurUIState keeps a window in at most one of them.
std::map<int, rt::Ref<QmUIWindow>> QmUIWindow::mShowBatchWindows;
std::map<int, rt::Ref<QmUIWindow>> QmUIWindow::mHideBatchWindows;
int64_t QmUIWindow::mUIStartBatchingNumber = 0;
// Below the first batch number (0), so that the first batch's wait step waits for it.
int64_t QmUIWindow::mUICompleteBatchingNumber = -1;

namespace {

struct StateListener {
  int id;
  QmUIWindow::WindowStateDelegate call;
};
using StateListeners = std::vector<StateListener>;
// A published list is not changed any more; edits replace it whole. A reader can therefore walk
// the list it loaded without a lock.
std::atomic<std::shared_ptr<const StateListeners>> gStateListeners{std::make_shared<const StateListeners>()};
std::atomic<int> gNextListenerId{1};

// Replaces the list with an edited copy, retrying when another thread replaced it meanwhile.
template <class Edit>
void EditListeners(Edit edit) {
  std::shared_ptr<const StateListeners> old = gStateListeners.load();
  for (;;) {
    // A failed exchange reloads old, so the next round copies the current list. The edit may run
    // several times and must therefore change nothing but the list it is given.
    auto next = std::make_shared<StateListeners>(*old);
    edit(*next);
    if (gStateListeners.compare_exchange_weak(old, std::shared_ptr<const StateListeners>(std::move(next)))) return;
  }
}

bool HasFlag(QmUIWindow::eUITweenOption options, QmUIWindow::eUITweenOption flag) {
  return (static_cast<int32_t>(options) & static_cast<int32_t>(flag)) != 0;
}

bool IsShowRequest(UIState s) { return s == UIState::ShowAction || s == UIState::Show; }
bool IsHideRequest(UIState s) { return s == UIState::HideAction || s == UIState::Hide; }
// A window that is still closing counts as away, so showing it again runs the full opening work.
bool IsAway(UIState s) { return s == UIState::None || s == UIState::HideAction || s == UIState::Hide; }

// A window's own full-screen dim and the alpha its template gives it.
struct WindowDim {
  rt::Ref<rt::ui::UIWidget> widget;
  // Has to be remembered here because RefreshWindowDims overwrites the widget's own alpha with 0
  // while another window is on top.
  float alpha = 0;
};
// The windows alive with a dim of their own.
std::map<QmUIWindow*, WindowDim>& WindowDims() {
  // The keys are plain pointers, so a window must leave the map before it is gone; OnDestroy and
  // the destructor both see to that.
  static std::map<QmUIWindow*, WindowDim> dims;
  return dims;
}

// A plain widget dim draws nothing and only holds the taps; it never stands for the others.
void FindWindowDim(QmUIWindow* window) {
  rt::GameObject* go = window->GetGameObject();
  rt::GameObject* dim = go->FindChild("Dim");
  // Only a direct child of the window counts, not a "Dim" deeper in its tree.
  if (!dim || dim->GetTransform()->Parent() != go->GetTransform()) return;
  if (auto* sprite = dim->GetComponent<rt::ui::UISprite>()) WindowDims()[window] = {sprite, sprite->alpha()};
}

bool DimsTheScreen(const QmUIWindow* window, const WindowDim& dim) {
  // A dim of alpha 0.05 or less is too faint to count, so it cannot become the top one and take
  // the dim from a window below.
  const rt::ui::UIWidget* widget = dim.widget.Get();
  return widget && window->IsShowWindow() && dim.alpha > 0.05f && widget->GetGameObject()->ActiveInHierarchy();
}

// Drawn after `b`: the panels' own order.
bool PanelDrawnAbove(const rt::ui::UIPanel* a, const rt::ui::UIPanel* b) {
  if (a->depth() != b->depth()) return a->depth() > b->depth();
  // Equal depths are decided by instance id, which keeps the choice of the top window stable.
  return a->GetInstanceID() > b->GetInstanceID();
}

// Only the top-most of the shown windows draws its dim, so that a popup over a window darkens
// the field once; the others draw theirs again when they are the top one.
void RefreshWindowDims() {
  // The first pass finds the top window, the second writes the alphas. With window A at 0.6 under
  // popup B at 0.5, A is set to 0 and B keeps 0.5; once B is hidden, A is the top one and returns
  // to 0.6.
  const QmUIWindow* top = nullptr;
  const rt::ui::UIPanel* topPanel = nullptr;
  for (const auto& [window, dim] : WindowDims()) {
    if (!DimsTheScreen(window, dim)) continue;
    const rt::ui::UIPanel* panel = rt::ui::UIPanel::Find(dim.widget->GetTransform());
    if (panel && (!top || PanelDrawnAbove(panel, topPanel))) {
      top = window;
      topPanel = panel;
    }
  }
  for (const auto& [window, dim] : WindowDims()) {
    rt::ui::UIWidget* widget = dim.widget.Get();
    if (!widget) continue;
    // A window that is not dimming now gets its template alpha back, so it is ready when shown
    // again.
    const float alpha = top && window != top && DimsTheScreen(window, dim) ? 0.0f : dim.alpha;
    if (widget->alpha() != alpha) widget->SetAlpha(alpha);
  }
}

}  // namespace

QmUIWindow::QmUIWindow() {
  RegisterMessage(std::string(QmAnimMessages::OnAnimationStart), [this](const std::any& a) {
    // The pointer form of any_cast gives null for a payload of another type, so such a message is
    // ignored instead of throwing.
    if (auto* info = std::any_cast<QmAnimChangeInfo>(&a)) OnAnimationStart(*info);
  });
  RegisterMessage(std::string(QmAnimMessages::OnAnimationEnd), [this](const std::any& a) {
    if (auto* info = std::any_cast<QmAnimChangeInfo>(&a)) OnAnimationEnd(*info);
  });
}

QmUIWindow::~QmUIWindow() {
  // A batch still being collected must not keep an entry for a window that no longer exists.
  for (auto* map : {&mShowBatchWindows, &mHideBatchWindows}) map->erase(GetInstanceID());
  WindowDims().erase(this);
}

const std::array<int, QmUIWindow::eAni_Max>& QmUIWindow::defaultHash() {
  // The order has to match the eAni_ indexes, which are used as subscripts into this array.
  static const std::array<int, eAni_Max> hashes = {rt::Animator::StringToHash("UI.Hide"),
                                                   rt::Animator::StringToHash("UI.Show"),
                                                   rt::Animator::StringToHash("UI.HideAction"),
                                                   rt::Animator::StringToHash("UI.ShowAction")};
  return hashes;
}

// The returned id is what RemoveWindowStateChanged needs to find the listener again.
int QmUIWindow::AddWindowStateChanged(WindowStateDelegate listener) {
  const int id = gNextListenerId++;
  EditListeners([&](StateListeners& list) { list.push_back({id, listener}); });
  return id;
}

void QmUIWindow::RemoveWindowStateChanged(int id) {
  EditListeners([&](StateListeners& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [&](const StateListener& l) { return l.id == id; }),
               list.end());
  });
}

void QmUIWindow::Awake() {
  rt::GameObject* go = GetGameObject();
  mSubStates = go->GetComponentsInChildren<QmUISubState>(true);
  auto* animator = go->GetComponent<rt::Animator>();
  // Without an enabled animator that has a controller, AnimatorReady stays false and an Animator
  // window goes from its action state straight to the final one.
  if (animator && animator->HasController() && animator->Enabled()) {
    mAnimator = animator;
    QmAnimControl* watcher = go->GetOrAddComponent<QmAnimControl>();
    mQmAnimCtrl = watcher;
    mDefaultAnimationReady = true;
    watcher->useLookWeight = false;
    for (int hash : defaultHash()) watcher->RegisterHash(hash);
  }
  mTweenPlayers = go->GetComponentsInChildren<QmUITweenAnimPlayer>(true);
  // Emptied first, so that a repeated Awake does not enter the players twice.
  mTweenPlayerPiriorityDic.clear();
  // Only players with a widget tween join the timed groups of ActionRoutine. The others are
  // reached through mTweenPlayers by PlayAllTweens.
  for (QmUITweenAnimPlayer* p : mTweenPlayers)
    if (p->IsHaveWidgetTween()) mTweenPlayerPiriorityDic[p->executeOrder].push_back(p);
  FindWindowDim(this);
  OnAwakeUI();
}

void QmUIWindow::OnDestroy() {
  OnDestroyUI();
  rt::binding::DataContext::OnDestroy();
  // If this window had the top dim, the next one below has to draw its own again.
  if (WindowDims().erase(this) > 0) RefreshWindowDims();
}

void QmUIWindow::EventExecute(Events& events) { rt::ui::EventDelegate::Execute(events); }

// ---- requests ----

void QmUIWindow::CloseWindow() {
  // The lock stops this call and the closing half of ToggleWindow, but not ForceCloseWindow.
  if (!mCloseLock) SetCurUIState(UIState::HideAction);
}

void QmUIWindow::ToggleWindow() {
  // During HideAction the toggle shows the window again, and during ShowAction it closes it if
  // IsShowWindow already counts that state as shown.
  if (IsAway(m_CurUIState))
    SetCurUIState(UIState::ShowAction);
  else if (IsShowWindow())
    CloseWindow();
}

void QmUIWindow::ForceShowWindow() {
  // Sets the tweens to the end of their action first, then asks for Show directly, so no
  // ShowAction state is passed. The request still goes through the limit check and an open batch.
  OnTweenPlayShowAction(true);
  SetCurUIState(UIState::Show);
}

void QmUIWindow::ForceCloseWindow() {
  // Going directly to Hide leaves out the work of HideAction: its start hooks and the sub-states
  // for hiding.
  OnTweenPlayHideAction(true);
  SetCurUIState(UIState::Hide);
}

void QmUIWindow::ShowWindow(QmUIWindow* w) {
  if (w) w->ShowWindow();
}
void QmUIWindow::CloseWindow(QmUIWindow* w) {
  if (w) w->CloseWindow();
}
void QmUIWindow::ForceShowWindow(QmUIWindow* w) {
  if (w) w->ForceShowWindow();
}
void QmUIWindow::ForceCloseWindow(QmUIWindow* w) {
  if (w) w->ForceCloseWindow();
}
void QmUIWindow::ToggleWindow(QmUIWindow* w) {
  if (w) w->ToggleWindow();
}

// Writes the state directly instead of going through Transition, so listeners, hide hooks,
// batching and automatic destruction are all bypassed. What Transition would clear has to be
// cleared here.
void QmUIWindow::HideForAccess() {
  OnTweenPlayHideAction(true);
  m_CurUIState = UIState::Hide;
  mWhileShown.clear();
  OnTweenPlay(UIState::Hide, true);
  GetGameObject()->SetActive(false);
}

// ---- the state machine ----

void QmUIWindow::SetCurUIState(UIState value) {
  IQmUIWindowManager& n = UIWindowManagerSeam().Get();
  // Checked before the batch, so a limited window is never collected for showing. Hide requests
  // are not checked.
  if (IsShowRequest(value) && n.IsLimitedBuild(MyLimitOption)) {
    n.OnWindowLimit(MyLimitOption, MyWindowType);
    return;
  }
  if (mUseShowHideBatchProcessing && ApplyShowHideBatchProcessing) {
    const int id = GetInstanceID();
    if (IsShowRequest(value)) {
      // The last request wins: a show followed by a hide in the same batch leaves the window only
      // in the hide map. The state itself does not change while requests are collected.
      mShowBatchWindows.try_emplace(id, this);
      mHideBatchWindows.erase(id);
    } else if (IsHideRequest(value)) {
      mHideBatchWindows.try_emplace(id, this);
      mShowBatchWindows.erase(id);
    }
    return;
  }
  Transition(value);
}

void QmUIWindow::Transition(UIState value) {
  if (value == m_CurUIState) return;
  if (!UseForceActionMode) {
    // A shown window does not replay its action, but a new custom sub-state is still applied. If
    // "Bag" was applied last, asking for "Shop" switches the sub-states, while asking for "Bag"
    // again does nothing.
    if (value == UIState::ShowAction && m_CurUIState == UIState::Show) {
      const bool custom = !mCustomSubStateName.empty() || !mCustomSubStateNameByUIMode.empty();
      const bool differs =
          mCustomSubStateName != mLastSubStateName || mCustomSubStateNameByUIMode != mLastSubStateNameByUIMode;
      if (custom && differs) ApplyShowSubStates(false);
      return;
    }
    if (value == UIState::HideAction && m_CurUIState == UIState::Hide) return;
  }
  const UIState prev = m_CurUIState;
  // Stored before any listener or hook runs, so they see the new state, and a request they make
  // starts from it.
  m_CurUIState = value;
  if (!IsShowWindow()) mWhileShown.clear();
  if (MyWindowType != eQmWindowType::None) {
    // The loaded list is held for the whole loop. A listener added during the calls is first told
    // at the next change, and one removed meanwhile may still be called this time.
    const std::shared_ptr<const StateListeners> listeners = gStateListeners.load();
    for (const StateListener& l : *listeners) l.call(this, MyWindowType, prev, value);
  }
  // This can call Transition again, for instance from ShowAction to Show when nothing has to be
  // waited for, so m_CurUIState may differ from value afterwards.
  WorkOfState(prev, value);
  // Follows the state's work because whether a dim counts depends on the object being active.
  if (WindowDims().count(this)) RefreshWindowDims();
}

// Runs the show once without delay, so that the show-after hooks see the finished layout. Then it
// sets the tweens to the end of the hide action, restores the sub-states and applies them again
// for the visible action. The caller must not run these hooks a second time.
void QmUIWindow::ShowActionLayoutPass() {
  // ApplyShowSubStates clears both custom names when it is done, so the second call at the end
  // needs them restored.
  backupCustomSubState = mCustomSubStateName;
  backupCustomSubStateByUIMode = mCustomSubStateNameByUIMode;
  backupSubStateNames.clear();
  for (QmUISubState* s : mSubStates) backupSubStateNames.push_back(s->LastSubStateName());
  ApplyShowSubStates(true);
  PlayAllTweens(&QmUITweenAnimPlayer::Play_Window_ShowAction, true);
  EventExecute(eventShowAfter);
  OnShowAfter();
  EventExecute(eventUpdateInfo);
  PlayAllTweens(&QmUITweenAnimPlayer::Play_Window_HideAction, true);
  // The names are paired with the sub-states by index, which only holds while the hooks have left
  // their number unchanged.
  if (backupSubStateNames.size() == mSubStates.size())
    for (size_t i = 0; i < mSubStates.size(); ++i)
      if (!mSubStates[i]->IgnoreWindowShowHideAction) mSubStates[i]->SetState(backupSubStateNames[i], true);
  mCustomSubStateName = backupCustomSubState;
  mCustomSubStateNameByUIMode = backupCustomSubStateByUIMode;
  ApplyShowSubStates(false);
}

// The before-hooks run while the object has not yet been activated by this call, so they can
// prepare content before it appears.
void QmUIWindow::BeforeShow() {
  EventExecute(eventShowBefore);
  OnShowBefore();
  GetGameObject()->SetActive(true);
}

// True when the window now waits for its action to end.
bool QmUIWindow::StartAction(bool show) {
  if (AnimationType == eUIAnimationType::TweenPlayer) return show ? OnTweenPlayShowAction(false) : OnTweenPlayHideAction(false);
  if (AnimationType != eUIAnimationType::Animator) return false;
  // In Animator mode the tween players run alongside, but only the animator decides when the
  // action ends.
  PlayAllTweens(show ? &QmUITweenAnimPlayer::Play_Window_ShowAction : &QmUITweenAnimPlayer::Play_Window_HideAction, false);
  if (!AnimatorReady()) return false;
  Animation_CrossFade(defaultHash()[show ? eAni_ShowAction : eAni_HideAction], 0);
  return true;
}

void QmUIWindow::WorkOfState(UIState prev, UIState value) {
  rt::GameObject* go = GetGameObject();
  switch (value) {
    case UIState::ShowAction: {
      // With UseForceActionMode a window can come here from Show; it then only replays the action,
      // without the opening work.
      if (IsAway(prev)) {
        BeforeShow();
        // The layout pass runs the show-after hooks itself, so just one of the two branches may
        // run.
        if (AnimationType == eUIAnimationType::TweenPlayer && !UseForceActionMode) {
          ShowActionLayoutPass();
        } else {
          ApplyShowSubStates(false);
          EventExecute(eventShowAfter);
          OnShowAfter();
          EventExecute(eventUpdateInfo);
        }
      }
      if (m_CurUIState != UIState::ShowAction) return;  // a hook moved the window on
      // With nothing to wait for, the nested transition arrives with ShowAction as its previous
      // state and so still runs the finish hooks.
      if (!StartAction(true)) Transition(UIState::Show);
      return;
    }
    case UIState::Show:
      if (prev == UIState::ShowAction) {
        // Brings tweens that are still running to their end before the finish hooks look at the
        // window.
        PlayAllTweens(&QmUITweenAnimPlayer::Play_Window_ShowAction, true);
        EventExecute(eventShowActionFinish);
        OnShowActionFinish();
      } else if (IsAway(prev)) {
        // No ShowAction came before, as after ForceShowWindow, so the opening work is done here.
        BeforeShow();
        ApplyShowSubStates(false);
        EventExecute(eventShowAfter);
        OnShowAfter();
      }
      PlayAllTweens(&QmUITweenAnimPlayer::Play_Window_Show, false);
      if (AnimationType == eUIAnimationType::Animator && AnimatorReady())
        Animation_CrossFade(defaultHash()[eAni_Show], 0);
      return;
    case UIState::HideAction:
      // An object that is inactive in the hierarchy cannot play an action, so it goes on to Hide
      // without the start hooks.
      if (go->ActiveInHierarchy()) {
        EventExecute(eventHideActionStart);
        OnHideActionStart();
        ApplyHideSubStates(true);
        // Leaves when a hook has already moved the window on, or when the action has started and
        // will finish by itself.
        if (m_CurUIState != UIState::HideAction || StartAction(false)) return;
      }
      Transition(UIState::Hide);
      return;
    case UIState::Hide:
      if (prev == UIState::HideAction) PlayAllTweens(&QmUITweenAnimPlayer::Play_Window_HideAction, true);
      // An object already switched off gets no hide hooks and no automatic destruction.
      if (!go->ActiveSelf()) return;
      EventExecute(eventHideBefore);
      OnHideBefore();
      PlayAllTweens(&QmUITweenAnimPlayer::Play_Window_Hide, false);
      if (AnimationType == eUIAnimationType::Animator && AnimatorReady())
        Animation_CrossFade(defaultHash()[eAni_Hide], 0);
      StopAllRoutines();
      go->SetActive(false);
      // These hooks run with the object already inactive, so they cannot rely on an active host.
      EventExecute(eventHideAfter);
      OnHideAfter();
      // Comes after the hide-after hooks, so that they still run on a living window.
      if (UseAutoDestroyWhenHide) UIWindowManagerSeam()->DestroyWindow(MyWindowType);
      return;
    case UIState::None:
    case UIState::Max:
      return;
  }
}

// ---- sub-states at show and hide ----

void QmUIWindow::ApplyShowSubStates(bool instant) {
  // Each sub-state takes the custom name if it knows it, else the UI mode's name if it knows that,
  // else its own default for showing. With custom "Bag" and mode "Town", a component knowing both
  // goes to "Bag", one knowing only "Town" goes there, and one knowing neither takes its default.
  bool customTaken = false, modeTaken = false;
  for (QmUISubState* s : mSubStates) {
    if (s->IgnoreWindowShowHideAction) continue;
    if (!mCustomSubStateName.empty() && s->IsSubStateName(mCustomSubStateName)) {
      s->SetState(mCustomSubStateName, false);
      customTaken = true;
    } else if (mCustomSubStateNameByUIMode.empty()) {
      s->SetStateByWindowShow(instant);
    } else if (s->IsSubStateName(mCustomSubStateNameByUIMode)) {
      s->SetState(mCustomSubStateNameByUIMode, false);
      modeTaken = true;
    } else {
      s->SetStateByWindowShow(instant);
    }
  }
  // A name is remembered only if a sub-state accepted it. Transition compares against it, so a
  // name nobody took is tried again at the next request.
  if (mCustomSubStateNameByUIMode.empty())
    mLastSubStateNameByUIMode.clear();
  else if (modeTaken)
    mLastSubStateNameByUIMode = mCustomSubStateNameByUIMode;
  if (mCustomSubStateName.empty())
    mLastSubStateName.clear();
  else if (customTaken)
    mLastSubStateName = mCustomSubStateName;
  // The names count for one show; the next one starts from the defaults unless they are set again.
  mCustomSubStateName.clear();
  mCustomSubStateNameByUIMode.clear();
}

void QmUIWindow::ApplyHideSubStates(bool instant) {
  for (QmUISubState* s : mSubStates)
    if (!s->IgnoreWindowShowHideAction) s->SetStateByWindowHide(instant);
  // After hiding, no name counts as applied any more.
  mLastSubStateName.clear();
  mLastSubStateNameByUIMode.clear();
}

// ---- presentation ----

void QmUIWindow::PlayAllTweens(void (QmUITweenAnimPlayer::*play)(bool), bool instant) {
  for (QmUITweenAnimPlayer* p : mTweenPlayers) (p->*play)(instant);
}

void QmUIWindow::OnTweenPlay(UIState uiState, bool immediate) {
  switch (uiState) {
    case UIState::ShowAction: PlayAllTweens(&QmUITweenAnimPlayer::Play_Window_ShowAction, immediate); break;
    case UIState::Show: PlayAllTweens(&QmUITweenAnimPlayer::Play_Window_Show, immediate); break;
    case UIState::HideAction: PlayAllTweens(&QmUITweenAnimPlayer::Play_Window_HideAction, immediate); break;
    case UIState::Hide: PlayAllTweens(&QmUITweenAnimPlayer::Play_Window_Hide, immediate); break;
    default: break;
  }
}

bool QmUIWindow::OnTweenPlayShowAction(bool immediate) { return OnTweenPlayAction(true, immediate); }
bool QmUIWindow::OnTweenPlayHideAction(bool immediate) { return OnTweenPlayAction(false, immediate); }

// The result tells the caller whether to wait: true only when a routine was started that will end
// the action itself.
bool QmUIWindow::OnTweenPlayAction(bool show, bool immediate) {
  if (mTweenPlayers.empty()) return false;
  if (immediate) {
    PlayAllTweens(show ? &QmUITweenAnimPlayer::Play_Window_ShowAction : &QmUITweenAnimPlayer::Play_Window_HideAction,
                  true);
    return false;
  }
  // A routine needs an active host; without one the action cannot wait and ends at once.
  if (!IsActiveAndEnabled()) return false;
  // Ends an earlier action that is still waiting. Otherwise the routine of an interrupted hide
  // could later switch off a window that has been opened again.
  StopAllRoutines();
  StartRoutine(ActionRoutine(show));
  return true;
}

rt::Routine QmUIWindow::ActionRoutine(bool show) {
  // Example: group 0 has players of 0.3 and 0.2 seconds, group 1 one of 0.5. Ordered, group 1
  // starts after 0.3 and the action ends after 0.8; unordered, both start together and it ends
  // after 0.5.
  const bool ordered =
      HasFlag(TweenOption, show ? eUITweenOption::UseExecuteOrder_ShowAction : eUITweenOption::UseExecuteOrder_HideAction);
  // Copied: hooks run during the waits may change the players.
  std::vector<std::vector<QmUITweenAnimPlayer*>> groups;
  for (auto& entry : mTweenPlayerPiriorityDic) groups.push_back(entry.second);
  // The map runs from the lowest execute order up; a hide plays the groups the other way round, so
  // what appeared last leaves first.
  if (!show) std::reverse(groups.begin(), groups.end());
  float longestOfAll = 0;
  for (const auto& group : groups) {
    float longest = 0;
    for (QmUITweenAnimPlayer* p : group) {
      if (show)
        p->Play_Window_ShowAction(false);
      else
        p->Play_Window_HideAction(false);
      longest = std::max(longest, show ? p->WidgetShowActionTotalDuration() : p->WidgetHideActionTotalDuration());
    }
    longestOfAll = std::max(longestOfAll, longest);
    if (ordered && longest > 0) {
      rt::WaitForSeconds wait{longest};
      co_await wait;
    }
  }
  if (!ordered && longestOfAll > 0) {
    rt::WaitForSeconds wait{longestOfAll};
    co_await wait;
  }
  // The action's end is not a request: an open batch or the limit check does not hold it.
  Transition(show ? UIState::Show : UIState::Hide);
}

// Adds up the longest player of each group, which is the time the groups take one after another:
// groups with longest times of 0.3 and 0.5 give 0.8.
float QmUIWindow::ActionTotalDuration(float (QmUITweenAnimPlayer::*duration)() const) const {
  float total = 0;
  for (const auto& [order, group] : mTweenPlayerPiriorityDic) {
    float longest = 0;
    for (QmUITweenAnimPlayer* p : group) longest = std::max(longest, (p->*duration)());
    total += longest;
  }
  return total;
}

float QmUIWindow::WidgetShowActionTotalDuration() const {
  return ActionTotalDuration(&QmUITweenAnimPlayer::WidgetShowActionTotalDuration);
}

float QmUIWindow::WidgetHideActionTotalDuration() const {
  return ActionTotalDuration(&QmUITweenAnimPlayer::WidgetHideActionTotalDuration);
}

// Asked at each use, because the animator may have been disabled or destroyed since Awake.
bool QmUIWindow::AnimatorReady() const { return mDefaultAnimationReady && mAnimator && mAnimator->Enabled(); }

void QmUIWindow::Animation_CrossFade(int hash, float blendingTime) {
  if (mAnimator) mAnimator->CrossFade(hash, blendingTime);
}

void QmUIWindow::Animation_CrossFade(const std::string& name, float blendingTime) {
  if (mAnimator) mAnimator->CrossFade(name, blendingTime);
}

void QmUIWindow::OnAnimationStart(const QmAnimChangeInfo& info) {
  // Only layer 0 speaks for the window's state; other layers and the other animation types are
  // ignored.
  if (info.layerIndex != 0 || AnimationType != eUIAnimationType::Animator) return;
  // The start of the "UI.Show" state marks the end of the show action. The animator controller
  // therefore has to lead from "UI.ShowAction" to "UI.Show" itself, or the window stays in
  // ShowAction; hiding works the same way.
  if (info.startHash == defaultHash()[eAni_Show]) SetCurUIState(UIState::Show);
  else if (info.startHash == defaultHash()[eAni_Hide]) SetCurUIState(UIState::Hide);
}

rt::Transform* QmUIWindow::MyTransform() {
  if (!mMyTransform) mMyTransform = GetTransform();
  return mMyTransform.Get();
}

rt::ui::UIPanel* QmUIWindow::basePanel() {
  if (!mBasePanel) mBasePanel = GetComponent<rt::ui::UIPanel>();
  return mBasePanel.Get();
}

rt::Camera* QmUIWindow::BaseCamera() {
  // Searched again only while the reference is empty, so a change of parent has to reset it, as
  // AttachToCamera does.
  if (!mBaseCamera) mBaseCamera = GetComponentInParent<rt::Camera>(true);
  return mBaseCamera.Get();
}

void QmUIWindow::AttachToCamera(rt::Camera* targetCamera) {
  if (targetCamera) {
    GetGameObject()->SetParent(targetCamera->GetGameObject(), false);
    rt::Transform* t = MyTransform();
    t->SetLocalPosition(rt::Vector3::Zero());
    t->SetLocalScale(rt::Vector3::One());
    t->SetLocalRotation(rt::Quaternion::Identity());
    // The cached camera belongs to the old parent; the next BaseCamera call looks it up from the
    // new place.
    mBaseCamera = nullptr;
  }
  // Done without a target camera as well, so a call with null just refreshes the anchors.
  if (auto* autoAnchor = GetComponent<QmUIWindowAutoAnchorToCamera>()) autoAnchor->UpdateAnchor();
  UpdateWindowModeAnchors(GetGameObject());
}

void QmUIWindow::UpdateWindowModeAnchors(rt::GameObject* root) { QmUpdateWindowModeAnchors(root); }

// Shifts the target so that its bounds lie within the camera's view. Nothing moves without a
// camera, a target or valid bounds.
void QmUIWindow::SetRestrictInCamera(rt::Transform* targetTrans, bool ignoreRoot) {
  rt::Camera* camera = BaseCamera();
  if (!camera || !targetTrans) return;
  static const rt::Vector3 kCorners[4] = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
  const rt::Vector3 first = camera->ViewportToWorldPoint(kCorners[0]);
  rt::Vector2 areaMin{first.x, first.y}, areaMax = areaMin;
  // Taking the minimum and maximum over all four corners gives an upright box even when the camera
  // is rotated.
  for (const rt::Vector3& c : kCorners) {
    const rt::Vector3 w = camera->ViewportToWorldPoint(c);
    areaMin = {std::min(areaMin.x, w.x), std::min(areaMin.y, w.y)};
    areaMax = {std::max(areaMax.x, w.x), std::max(areaMax.y, w.y)};
  }
  rt::Vector3 wMin, wMax;
  if (!RestrictRect(targetTrans, ignoreRoot, wMin, wMax)) return;
  const rt::Vector2 offset = rt::ui::UIMath::ConstrainRect({wMin.x, wMin.y}, {wMax.x, wMax.y}, areaMin, areaMax);
  // Only x and y are corrected; the target keeps its depth in z.
  if (offset.x != 0 || offset.y != 0) targetTrans->SetPosition(targetTrans->Position() + rt::Vector3{offset.x, offset.y, 0});
}

bool QmUIWindow::RestrictRect(rt::Transform* targetTrans, bool ignoreRoot, rt::Vector3& min, rt::Vector3& max) {
  const rt::ui::UIBounds b = rt::ui::UIMath::CalculateRelativeWidgetBounds(targetTrans, targetTrans, false, true, ignoreRoot);
  if (!b.valid) return false;
  // The bounds are in the target's own space, so its own matrix carries them to the world.
  const rt::Matrix4x4& m = targetTrans->LocalToWorldMatrix();
  min = m.MultiplyPoint3x4(b.min);
  max = m.MultiplyPoint3x4(b.max);
  return true;
}

// ---- batches ----

bool QmUIWindow::BeginShowHideBatchProcessing(const std::string& keyName) {
  // There is one batch at a time: a second Begin fails and leaves the running batch and its key
  // untouched.
  if (mUseShowHideBatchProcessing) return false;
  mBatchProcessKeyName = keyName;
  mUseShowHideBatchProcessing = true;
  // Requests left over from an earlier batch must not mix with the new ones.
  mShowBatchWindows.clear();
  mHideBatchWindows.clear();
  return true;
}

bool QmUIWindow::EndShowHideBatchProcessing(const std::string& keyName) {
  // Only the key given at Begin closes the batch. The collected windows stay in the maps; from
  // here on, requests act at once again.
  if (!mUseShowHideBatchProcessing || keyName != mBatchProcessKeyName) return false;
  mUseShowHideBatchProcessing = false;
  return true;
}

void QmUIWindow::StopShowHideBatchProcessing() {
  // Ends the batch whatever its key, but keeps the collected windows, unlike
  // ClearShowHideBatchProcessing.
  mBatchProcessKeyName.clear();
  mUseShowHideBatchProcessing = false;
}

void QmUIWindow::ClearShowHideBatchProcessing() {
  StopShowHideBatchProcessing();
  mShowBatchWindows.clear();
  mHideBatchWindows.clear();
}

bool QmUIWindow::IsPresentedAs(eQmWindowType type) const {
  IQmUiPresenter& presenter = QmUiServices::Presenter();
  // Asks whether the type has a window before fetching it, then compares identity, so another
  // window registered for the same type gives false.
  return presenter.IsHaveWindow(type) && presenter.GetWindow(type) == this;
}

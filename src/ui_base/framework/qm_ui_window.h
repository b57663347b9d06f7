#pragma once
// The base of every window: a component on the root of a widget tree made from a window
// template. It owns the show and hide state machine (five states), plays the show and hide
// actions through the window's tween players or an animator, switches the window's sub-states
// at show and hide, runs the hook lists and virtual hooks in a fixed order, refuses a show the
// build's limit options forbid, and collects requests while a show/hide batch is open. Every
// state change of a typed window is reported through OnWindowStateChanged.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/base/members_decl.h"
#include "runtime/base/signal.h"
#include "runtime/binding/data_context.h"
#include "runtime/engine/render/camera.h"
#include "runtime/ui/events/event_delegate.h"
#include "foundation/debug/qm_settings.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_util_state.h"
#include "ui_base/framework/qm_anim_control.h"

class QmUISubState;
class QmUITweenAnimPlayer;
class QmUIListViewItem;
class QmUIModeArgs;
namespace rt {
class Animator;
class Transform;
namespace ui {
class UIPanel;
}
}  // namespace rt

#define QM_UI_STATE_MEMBERS(X) X(None, 0) X(ShowAction, 1) X(Show, 2) X(HideAction, 3) X(Hide, 4) X(Max, 5)
#define QM_UI_ANIMATION_TYPE_MEMBERS(X) X(None, 0) X(Animator, 1) X(TweenPlayer, 2)
#define QM_UI_TWEEN_OPTION_MEMBERS(X) X(None, 0) X(UseExecuteOrder_ShowAction, 1) X(UseExecuteOrder_HideAction, 2)

class QmUIWindow : public rt::binding::DataContext {
 public:
  RT_DESCRIBED(QmUIWindow);
  RT_NESTED_ENUM(UIState, int32_t, QM_UI_STATE_MEMBERS);
  RT_NESTED_ENUM(eUIAnimationType, int32_t, QM_UI_ANIMATION_TYPE_MEMBERS);
  RT_NESTED_ENUM(eUITweenOption, int32_t, QM_UI_TWEEN_OPTION_MEMBERS);
  enum eAni { eAni_Hide = 0, eAni_Show = 1, eAni_HideAction = 2, eAni_ShowAction = 3, eAni_Max = 4 };

  using WindowStateDelegate = std::function<void(QmUIWindow* window, eQmWindowType winType, UIState prevState,
                                                 UIState newState)>;
  using Events = std::vector<rt::ui::EventDelegate>;

  QmUIWindow();
  ~QmUIWindow() override;

  // Template data and the fields the manager copies from the window data.
  eQmWindowType MyWindowType = eQmWindowType::None;
  eQmUILimitOption MyLimitOption{};
  eQmPerformanceOption MyPerformanceOption{};
  bool UseAutoDestroyWhenHide = false;
  int64_t MyShowBatchingNumber = 0;
  bool ApplyShowHideBatchProcessing = true;
  eUIAnimationType AnimationType = eUIAnimationType::TweenPlayer;
  eUITweenOption TweenOption = eUITweenOption::UseExecuteOrder_ShowAction;
  bool UseForceActionMode = false;
  Events eventShowBefore, eventShowAfter, eventShowActionFinish, eventHideActionStart, eventHideBefore,
      eventHideAfter, eventUpdateInfo;

  // Listeners of every state change of a typed window; the returned id removes one.
  static int AddWindowStateChanged(WindowStateDelegate listener);
  static void RemoveWindowStateChanged(int id);

  UIState CurUIState() const { return m_CurUIState; }
  void SetCurUIState(UIState value);
  bool IsShowWindow() const { return m_CurUIState == UIState::ShowAction || m_CurUIState == UIState::Show; }
  bool IsShowState() const { return IsShowWindow(); }

  static void ShowWindow(QmUIWindow* window);
  static void CloseWindow(QmUIWindow* window);
  static void ForceShowWindow(QmUIWindow* window);
  static void ForceCloseWindow(QmUIWindow* window);
  static void ToggleWindow(QmUIWindow* window);
  // A subscription to a context's signal that lasts while the window shows: it ends when the
  // window leaves the shown states (its hide action starts, or it is hidden) or is destroyed.
  // Windows connect in OnShowBefore, so a hidden window hears nothing and reads its context
  // again at its next show.
  void ListenWhileShown(rt::Connection connection) { mWhileShown.emplace_back(std::move(connection)); }
  bool IsListeningWhileShown() const { return !mWhileShown.empty(); }
  // The window the presenter holds for the type is this one: an ask by type is its to answer,
  // not a copy's a test made beside it.
  bool IsPresentedAs(eQmWindowType type) const;
  // Hidden with no notification, hook, batch or limit check.
  void HideForAccess();

  bool WindowCloseLock() const { return mCloseLock; }
  void SetWindowCloseLock(bool locked) { mCloseLock = locked; }
  const std::string& CustomSubState() const { return mCustomSubStateName; }
  void SetCustomSubState(std::string name) { mCustomSubStateName = std::move(name); }
  const std::string& CustomSubStateByUIMode() const { return mCustomSubStateNameByUIMode; }
  void SetCustomSubStateByUIMode(std::string name) { mCustomSubStateNameByUIMode = std::move(name); }
  const std::string& LastSubStateName() const { return mLastSubStateName; }
  const std::string& LastSubStateNameByUIMode() const { return mLastSubStateNameByUIMode; }

  // Presentation.
  void OnTweenPlay(UIState uiState, bool immediate);
  bool OnTweenPlayShowAction(bool immediate);
  bool OnTweenPlayHideAction(bool immediate);
  float WidgetShowActionTotalDuration() const;
  float WidgetHideActionTotalDuration() const;
  void Animation_CrossFade(int hash, float blendingTime);
  void Animation_CrossFade(const std::string& name, float blendingTime);
  bool IsHaveAnimation() const { return AnimationType != eUIAnimationType::None; }
  bool DefaultAnimationReady() const { return mDefaultAnimationReady; }
  rt::Transform* MyTransform();
  rt::ui::UIPanel* basePanel();
  rt::Camera* BaseCamera();
  void AttachToCamera(rt::Camera* targetCamera);
  void SetRestrictInCamera() { SetRestrictInCamera(MyTransform(), true); }
  // Moves the target by what brings RestrictRect inside the camera's view.
  void SetRestrictInCamera(rt::Transform* targetTrans, bool ignoreRoot);
  // Recomputes the anchors of the active rectangles under `root` updated in the window's mode.
  static void UpdateWindowModeAnchors(rt::GameObject* root);
  const std::vector<QmUITweenAnimPlayer*>& TweenPlayers() const { return mTweenPlayers; }
  const std::vector<QmUISubState*>& SubStates() const { return mSubStates; }

  static const std::array<int, eAni_Max>& defaultHash();

  // Show/hide batches.
  static bool BeginShowHideBatchProcessing(const std::string& keyName);
  static bool EndShowHideBatchProcessing(const std::string& keyName);
  static void StopShowHideBatchProcessing();
  static void ClearShowHideBatchProcessing();
  static bool IsBatchProcessing() { return mUseShowHideBatchProcessing; }
  static const std::string& BatchProcessKeyName() { return mBatchProcessKeyName; }
  static std::map<int, rt::Ref<QmUIWindow>>& ShowBatchWindows() { return mShowBatchWindows; }
  static std::map<int, rt::Ref<QmUIWindow>>& HideBatchWindows() { return mHideBatchWindows; }
  static int64_t mUIStartBatchingNumber;
  static int64_t mUICompleteBatchingNumber;

  // Hooks of derived windows, in their fixed order.
  virtual void OnAnimationEnd(const QmAnimChangeInfo&) {}
  virtual void OnAnimationStart(const QmAnimChangeInfo& info);
  virtual void OnStartUI() {}
  virtual void OnAwakeUI() {}
  virtual void OnDestroyUI() {}
  virtual void OnUpdateUI() {}
  virtual void OnHideBefore() {}
  virtual void OnHideAfter() {}
  virtual void OnHideActionStart() {}
  virtual void OnShowBefore() {}
  virtual void OnShowAfter() {}
  virtual void OnShowActionFinish() {}
  virtual void OnShowBatchProcessing(const std::string&, const QmUIModeArgs*) {}
  virtual void OnListViewItemChanged(QmUIListViewItem*) {}
  virtual void ClearLayoutScrollView(bool) {}

 protected:
  // The world rectangle SetRestrictInCamera keeps in view: the target's widgets; false when there
  // is nothing to keep.
  virtual bool RestrictRect(rt::Transform* targetTrans, bool ignoreRoot, rt::Vector3& min, rt::Vector3& max);
  void ShowWindow() { SetCurUIState(UIState::ShowAction); }
  void CloseWindow();
  void ToggleWindow();
  void ForceShowWindow();
  void ForceCloseWindow();
  void EventExecute(Events& events);
  void EventExecuteUpdateInfo() { EventExecute(eventUpdateInfo); }

  void Awake() override;
  void Start() override { OnStartUI(); }
  void Update() override { OnUpdateUI(); }
  void OnDestroy() override;

 private:
  void ApplyShowSubStates(bool instant);
  void ApplyHideSubStates(bool instant);
  void WorkOfState(UIState prev, UIState value);
  void ShowActionLayoutPass();
  void BeforeShow();
  bool StartAction(bool show);
  bool OnTweenPlayAction(bool show, bool immediate);
  float ActionTotalDuration(float (QmUITweenAnimPlayer::*duration)() const) const;
  void Transition(UIState value);
  void PlayAllTweens(void (QmUITweenAnimPlayer::*play)(bool), bool instant);
  rt::Routine ActionRoutine(bool show);
  bool AnimatorReady() const;

  static std::string mBatchProcessKeyName;
  static bool mUseShowHideBatchProcessing;
  static std::map<int, rt::Ref<QmUIWindow>> mShowBatchWindows;
  static std::map<int, rt::Ref<QmUIWindow>> mHideBatchWindows;

  rt::Ref<rt::ui::UIPanel> mBasePanel;
  rt::Ref<rt::Transform> mMyTransform;
  bool mCloseLock = false;
  rt::Ref<rt::Camera> mBaseCamera;
  rt::Ref<rt::Animator> mAnimator;
  rt::Ref<QmAnimControl> mQmAnimCtrl;
  bool mDefaultAnimationReady = false;
  std::vector<QmUITweenAnimPlayer*> mTweenPlayers;
  // Execute order -> players with window tweens; the hide action walks it backwards.
  std::map<int, std::vector<QmUITweenAnimPlayer*>> mTweenPlayerPiriorityDic;
  std::vector<QmUISubState*> mSubStates;
  std::string mLastSubStateName, mCustomSubStateName, mLastSubStateNameByUIMode, mCustomSubStateNameByUIMode;
  UIState m_CurUIState = UIState::None;
  std::string backupCustomSubState, backupCustomSubStateByUIMode;
  std::vector<std::string> backupSubStateNames;
  std::vector<rt::ScopedConnection> mWhileShown;
};

#pragma once
// Small components that give the widgets of a window template a behaviour without code in the
// window class: the back-key button, animation-event targets, result-object targets, taps and
// long presses, grey scale, attached templates, size following, a countdown bar, table-text
// labels and the open-URL button. Registries hold weak references only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/base/seam.h"
#include "gamedata/tables/ref_free_bundle_string.h"
#include "gamedata/tables/ref_ui_string.h"
#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/vector3.h"
#include "runtime/engine/object.h"
#include "runtime/ui/events/event_delegate.h"
#include "ui_base/framework/pools/qm_ui_prefab_attach.h"

namespace rt {
class BoxCollider2D;
}
namespace rt::ui {
class UILabel;
class UIPanel;
class UIProgressBar;
class UIRect;
class UIWidget;
}  // namespace rt::ui

// ---- back key ----

class QmUIBackButtonHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmUIBackButtonHandler);
  static inline bool BlockExecuteBackButtonHandler = false;

  static void AddBackButtonHandler(QmUIBackButtonHandler* handler);
  static void RemoveBackButtonHandler(QmUIBackButtonHandler* handler);
  // Clicks the valid handler on the top-most panel. Without one, a handler of a window still on
  // its way out takes the key unclicked; false when there is neither.
  static bool ExecuteBackButtonHandler();
  static QmUIBackButtonHandler* GetHandler(const rt::Ref<QmUIBackButtonHandler>& weakRef) { return weakRef.Get(); }
  static int RegisteredCount();
  static void Reset();

  bool IsValidHandler() const;
  int GetPanelDepth() const;

 protected:
  void OnEnable() override { AddBackButtonHandler(this); }
  void OnDisable() override { RemoveBackButtonHandler(this); }
};

// ---- animation-event targets ----

class QmUISpineEventHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmUISpineEventHandler);
  rt::Ref<rt::GameObject> targetObject;
  rt::Ref<rt::ui::UILabel> text;

  // A second handler under a name already registered is not registered (the first keeps it).
  static void AddHandler(QmUISpineEventHandler* handler);
  static void RemoveHandler(QmUISpineEventHandler* handler);
  static QmUISpineEventHandler* GetHandler(const std::string& handlerName);
  static std::vector<QmUISpineEventHandler*> GetHandlerAll();
  static void Reset();
  // The game text named `stringEnum` into the label.
  void SetText(const std::string& stringEnum);

 protected:
  void OnEnable() override { AddHandler(this); }
  void OnDisable() override { RemoveHandler(this); }
};

// ---- result-object targets ----

enum class eQmUIResultTargetKind : int32_t { Exp = 1, Gold = 2, Cash = 4, Heart = 8, Item = 16 };

class QmUIResultTargetHandler;
// What the selection gives the field's result-object manager (none until the field has one:
// nothing is chosen).
class IQmUIResultObjectTargets {
 public:
  virtual ~IQmUIResultObjectTargets() = default;
  virtual void ClearTargets() = 0;
  virtual void SetTarget(eQmUIResultTargetKind kind, QmUIResultTargetHandler* place, rt::Vector3 worldPos) = 0;
};
rt::Seam<IQmUIResultObjectTargets>& UIResultObjectTargetsSeam();

class QmUIResultTargetHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmUIResultTargetHandler);
  int32_t TargetKind = 0;
  bool IsFront = true;
  std::vector<rt::ui::EventDelegate> OnArrive;
  rt::Ref<rt::ui::UIPanel> MyPanel;

  static void SelectHandler();
  static int HandlerCount();
  void OnResultObjectArrive();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

// ---- taps and long presses ----

// The field's hold-timer indicator (none until the room layer has one: nothing is shown).
class IQmUIHoldTimer {
 public:
  virtual ~IQmUIHoldTimer() = default;
  virtual void Show(int layer, rt::Vector3 worldPos, float showSeconds, float runSeconds) = 0;
  virtual void Close() = 0;
};
rt::Seam<IQmUIHoldTimer>& UIHoldTimerSeam();

class QmUITouchEventHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmUITouchEventHandler);
  std::function<void()> TouchEventFunc, LongTouchEventFunc;
  bool UseTouchEvent = false, UseLongTouchEvent = false;
  bool IsTouchNow = false, IsLongPressNow = false;
  bool IsShowTimerUI = false;
  float ShowTimerUI_Duration = 0.5f;
  float LongTouch_Duration = 1.0f;
  bool Consistently_LongTouchEvent = true;
  float Consistently_Call_Delay = 0.1f;
  float PressTime = 0;

  void InitTouchEvent(std::function<void()> touchFunc, std::function<void()> longtouchFunc,
                      bool consistently_LongTouchEvent, bool isShowTimer, float showTimerUI_Duration,
                      float longtouchDuration);
  void OnTouchProcess();
  void OnLongTouchProcess();
  void TouchCancel();
  rt::Vector3 ButtonColliderCenter();

 protected:
  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;
  void Update() override;

 private:
  void OnPress(bool pressed);
  void CloseTimer();
  bool mTimerShowing = false;
  rt::Ref<rt::BoxCollider2D> m_ButtonCollider;
};

// ---- grey scale ----

class QmUIGrayscaleHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmUIGrayscaleHandler);
  float WaitSeconds = 0;

  void Self_GrayScale_Toggle() { Run("Invoke_Self_GrayScale_Toggle", &QmUIGrayscaleHandler::Invoke_Self_GrayScale_Toggle); }
  void Self_GrayScale_On() { Run("Invoke_Self_GrayScale_On", &QmUIGrayscaleHandler::Invoke_Self_GrayScale_On); }
  void Self_GrayScale_Off() { Run("Invoke_Self_GrayScale_Off", &QmUIGrayscaleHandler::Invoke_Self_GrayScale_Off); }
  void All_GrayScale_Toggle() { Run("Invoke_All_GrayScale_Toggle", &QmUIGrayscaleHandler::Invoke_All_GrayScale_Toggle); }
  void All_GrayScale_On() { Run("Invoke_All_GrayScale_On", &QmUIGrayscaleHandler::Invoke_All_GrayScale_On); }
  void All_GrayScale_Off() { Run("Invoke_All_GrayScale_Off", &QmUIGrayscaleHandler::Invoke_All_GrayScale_Off); }
  void Invoke_Self_GrayScale_Toggle();
  void Invoke_Self_GrayScale_On();
  void Invoke_Self_GrayScale_Off();
  void Invoke_All_GrayScale_Toggle();
  void Invoke_All_GrayScale_On();
  void Invoke_All_GrayScale_Off();

 private:
  void Run(const char* name, void (QmUIGrayscaleHandler::*now)());
};

// ---- attached template ----

class QmUIPanelAttachHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmUIPanelAttachHandler);
  std::shared_ptr<QmUIPrefabAttachInfo> AttachInfo = std::make_shared<QmUIPrefabAttachInfo>();
  float ShowWaitSeconds = 0, HideWaitSeconds = 0, AutoHideSeconds = 0;
  bool doHideInvoke = false;

  // A later show or hide replaces a pending one, so the last call wins.
  void ShowAction();
  void HideAction();
  void Do_ShowAction();
  void Do_HideAction();

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;
};

// ---- size following ----

class QmUIRectSizeHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmUIRectSizeHandler);
  enum class eUpdateKind { onEnable = 0, onUpdate = 1, onStart = 2 };
  eUpdateKind UpdateKind = eUpdateKind::onUpdate;
  rt::Ref<rt::ui::UIRect> TargetRect;
  void UpdateRectSize();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  rt::Ref<rt::ui::UIWidget> myWidget, targetWidget;
  rt::Ref<rt::ui::UIPanel> targetPanel;
};

// ---- countdown bar ----

class QmUIProgressTimer : public rt::Component {
 public:
  RT_DESCRIBED(QmUIProgressTimer);
  float MaxTime = 0;
  rt::Ref<rt::ui::UIProgressBar> progressBar;
  rt::Ref<rt::ui::UILabel> progressText;
  bool isStart = false;
  float time = 0, delta = 0, rate = 0, textTime = 0, timerCount = 1;

  bool StartTimer();
  bool StopTimer();

 protected:
  void Update() override;
};

// ---- table-text labels ----

class QmUIString : public rt::Component {
 public:
  RT_DESCRIBED(QmUIString);
  Quenmar::GameData::Ref_UIString stringID = Quenmar::GameData::Ref_UIString::Max;
  std::string FilterName;
  int CurrentLanguage = -1;
  void SettingLabel();

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  bool mStarted = false;
};

class QmUIStringFreeBundle : public rt::Component {
 public:
  RT_DESCRIBED(QmUIStringFreeBundle);
  Quenmar::GameData::Ref_FreeBundleString stringID = Quenmar::GameData::Ref_FreeBundleString::Max;
  std::string FilterName;
  void SettingLabel();

 protected:
  void Start() override { SettingLabel(); }
};

// ---- single-purpose ----

class QmUIOpenURL : public rt::Component {
 public:
  RT_DESCRIBED(QmUIOpenURL);
  std::string m_url;
  // Only through the open-URL gate: a refused address never reaches the system.
  bool OnOpenURL();
};

// The cheat console window's request (development builds).
rt::Seam<std::function<void(const std::string&)>>& UICheatCommandSeam();

#if QM_DEVELOPMENT_BUILD
// Hands its text to the cheat console's request (a development-build feature only).
class QmUICheatHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmUICheatHandler);
  std::string cheatMessage;
  void OnClick() {
    if (const std::function<void(const std::string&)>& request = UICheatCommandSeam().Get()) request(cheatMessage);
  }
};
#endif

class QmUIEditorPauseHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmUIEditorPauseHandler);
  void OnEditorPause() {}
};

class QmUIEventSender : public rt::Component {
 public:
  RT_DESCRIBED(QmUIEventSender);
  static int32_t s_Hash();
};

class Int_Comparer {
 public:
  static const Int_Comparer& Instance();
  int Compare(int32_t x, int32_t y) const { return x < y ? -1 : x > y ? 1 : 0; }
};

class Int_Reverse_Comparer {
 public:
  static const Int_Reverse_Comparer& Instance();
  int Compare(int32_t x, int32_t y) const { return -Int_Comparer::Instance().Compare(x, y); }
};

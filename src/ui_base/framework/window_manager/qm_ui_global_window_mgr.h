#pragma once
// The registry of the game's windows, on the root of the UI root template "UI_Main" beside the
// HUD camera every window lives under. From the window table it makes each window the first
// time it is needed, shows, hides, toggles and destroys windows by type or by name, runs
// show/hide batches as steps of its task group "UITaskGroup" (hide, wait, show, wait, with
// notifications before and after), and decides which windows and modes the running build may
// open. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/base/seam.h"
#include "runtime/base/signal.h"
#include "runtime/engine/component.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/routine.h"
#include "foundation/util/qm_util_state.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/framework/window_manager/qm_ui_window_data.h"

class IQmUIWindowManager;
class QmTaskGroup;
namespace rt {
class Camera;
}

class QmUIGlobalWindowMgr : public rt::Component {
 public:
  RT_DESCRIBED(QmUIGlobalWindowMgr);

  static constexpr float ShowHideBatchProcessing_MaxWaitSeconds = 3.0f;
  static inline const std::string PrefabPath = "Prefabs_UI/UI_Main";
  // The root template's name in the UI bundle.
  static inline std::string RootTemplateName = "UI_Main";

  // Made on first use from the root template; none once the application quits or when the
  // template cannot be loaded.
  static QmUIGlobalWindowMgr* Get();
  static bool IsInstancing();
  static bool IsQmUIGlobalWindowMgrExist() { return IsInstancing(); }
  // Forgets the instance (destroying its object) and allows making one again; tests and reset.
  static void Reset();

  static rt::Signal<void(const std::string&, const QmUIModeArgs&)> OnEvent_ShowHideBatchProcessingBefore;
  static rt::Signal<void(const std::string&, const QmUIModeArgs&)> OnEvent_ShowHideBatchProcessingAfter;
  static rt::Signal<void(eQmUILimitOption)> OnEvent_CheckedLimitOption;
  static rt::Signal<void(eQmUILimitOption, eQmWindowType)> OnEvent_CheckedLimitOption_Window;
  static rt::Signal<void(eQmUILimitOption, eQmUIMode)> OnEvent_CheckedLimitOption_Mode;
  static rt::Signal<void(eQmPerformanceOption, eQmPerformanceOption)> OnEvent_PerformanceOption;
  // The manager's answers to what the windows ask of it (UIWindowManagerSeam); each asks the
  // manager only while one exists.
  static std::shared_ptr<IQmUIWindowManager> MakeWindowManagerAnswers();

  static inline bool UseDestroyUIPrefab = false;

  // The running build's limit options, computed at first use (AOS | Live | a sign-in bit from
  // the platform's sign-in kind).
  static eQmUILimitOption BuildLimitOption();
  // True (and the general notification raised with the shared bits) when `option` hits the build.
  static bool IsCheckLimitOption(eQmUILimitOption option);
  static void Call_CheckLimitOption_Window(eQmUILimitOption option, eQmWindowType windowType);
  static void Call_CheckLimitOption_Mode(eQmUILimitOption option, eQmUIMode modeType);

  QmUIGlobalWindowMgr() = default;
  ~QmUIGlobalWindowMgr() override;

  // Template data.
  rt::Ref<rt::Camera> HudCamera;
  std::vector<QmUIWindowData> WindowDatas;
  std::vector<QmUIModeData> ModeDatas;
  bool IsBatchProcessDoing = false;

  void ShowWindow(eQmWindowType windowType, bool show, const std::string& customSubState = {});
  void ShowWindow(const std::string& windowName, bool show, const std::string& customSubState = {});
  void ToggleWindow(eQmWindowType windowType, const std::string& customSubState = {});
  void ToggleWindow(const std::string& windowName, const std::string& customSubState = {});
  void ShowWindowsByUIMode(const std::vector<eQmWindowType>& windowTypes,
                           const std::vector<std::string>& customSubStatesByUIMode);
  void HideWindows(bool bForce);
  void DestroyWindow(eQmWindowType windowType);
  void DestroyWindow(const std::string& windowName);
  void MakeWindow(eQmWindowType windowType);

  // The window typed as T, made hidden on first need; none (reported) when it cannot be.
  // `className` names T in the fault reports.
  template <class T>
  T* GetWindow(eQmWindowType windowType, const char* className = "QmUIWindow") {
    return static_cast<T*>(GetWindowAs(
        windowType, [](rt::GameObject* go) -> QmUIWindow* { return go->GetComponent<T>(); },
        [](QmUIWindow* w) { return dynamic_cast<T*>(w) != nullptr; }, className));
  }
  QmUIWindow* GetWindow(eQmWindowType windowType) { return GetWindow<QmUIWindow>(windowType); }

  bool IsHaveWindow(eQmWindowType windowType) const;
  bool IsShowWindow(eQmWindowType windowType) const;
  std::vector<eQmWindowType> GetShowWindowList() const;
  bool IsShowWindowWithBatchProcessing(eQmWindowType windowType) const;
  void ClearLayoutScrollView(eQmWindowType windowType, bool withDrawItem);
  std::vector<eQmWindowType> GetWindowTypeList(eQmWindowGroup group) const;
  std::vector<QmUIWindowData*> GetWindowDatasByPrefabName(const std::string& prefabName);
  QmUIWindowData* GetWindowData(eQmWindowType windowType);
  QmUIWindowData* GetWindowData(const std::string& windowName);
  QmUIModeData* GetModeData(eQmUIMode modeType, bool bMakeByEditor = false);
  bool Mode_Have_WindowType_None() const;
  bool IsCheckLimitOption(eQmWindowType windowType, bool callback);
  bool IsCheckLimitOption(eQmUIMode modeType, bool callback);

  void BeginShowHideBatchProcessing(const std::string& keyName);
  void EndShowHideBatchProcessing(const std::string& keyName, const QmUIModeArgs& batchEventArgs, bool useTask);
  QmTaskGroup* UITaskGroup();
  void Init();
  void Clear() {}

  // Rebuilds the name maps from the tables (also after a test edits them).
  void BuildNameMaps();

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

 private:
  using Finder = QmUIWindow* (*)(rt::GameObject*);
  using Checker = bool (*)(QmUIWindow*);
  QmUIWindow* GetWindowAs(eQmWindowType windowType, Finder find, Checker check, const char* className);
  std::string CustomSubStateOfMode(eQmWindowType type, const std::string* name) const;
  void DestroyHiddenWindows(int64_t batchNumber);
  friend rt::Routine QmUIBatchRoutine(QmUIGlobalWindowMgr* mgr, int64_t n, std::string key, QmUIModeArgs args,
                                      std::map<int, rt::Ref<QmUIWindow>> show,
                                      std::map<int, rt::Ref<QmUIWindow>> hide);

  std::map<std::string, int> NameToWindowData;  // name -> row index
  std::map<std::string, int> NameToModeData;
  std::vector<int> registeredRows;              // row indexes in registration order
  rt::Ref<QmTaskGroup> m_UITaskGroup;
};

// The window of that type when it has been made (getter returns it), else none; asking never
// makes it.
template <class W>
W* QmExistingWindow(eQmWindowType type, W* (*getter)()) {
  if (!QmUIGlobalWindowMgr::IsInstancing()) return nullptr;
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  return mgr && mgr->IsHaveWindow(type) ? getter() : nullptr;
}

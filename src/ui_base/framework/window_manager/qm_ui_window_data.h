#pragma once
// The records of the window manager's two tables (set on the UI root template): one row per
// window (type, template, group, build limits, performance options) and one record per UI mode
// (the windows it shows); the reference to a window template outside the table; the arguments
// of a show/hide batch.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "runtime/base/members_decl.h"
#include "runtime/engine/object.h"
#include "foundation/debug/qm_settings.h"
#include "foundation/ui_services/qm_ui_enums.h"
#include "ui_base/framework/qm_ui_window.h"

class QmUIWindow;
namespace rt {
class Camera;
class GameObject;
}  // namespace rt

// The mode that became current and the mode that ended (None when a mode was begun).
class QmUIModeArgs {
 public:
  QmUIModeArgs() = default;
  QmUIModeArgs(eQmUIMode currentMode, eQmUIMode endMode) : CurrentMode(currentMode), EndMode(endMode) {}
  eQmUIMode CurrentMode = eQmUIMode::None;
  eQmUIMode EndMode = eQmUIMode::None;
};

class QmUIWindowData {
 public:
  RT_DESCRIBED(QmUIWindowData);

  std::string WindowName = "None";
  eQmWindowType WindowType = eQmWindowType::None;
  std::string PrefabName;
  std::string GroupName = "None";
  eQmWindowGroup GroupType = eQmWindowGroup::None;
  rt::Ref<QmUIWindow> Instance;
  eQmUILimitOption LimitOptionOr{};
  int32_t PerformanceOption = 0;  // eQmPerformanceOption bits
  bool UseAutoDestroyWhenHide = false;
  bool bMakeProcess = false;

  QmUIWindow* Inst() const { return Instance.Get(); }
  void ReSettingInstance(QmUIWindow* win) { Instance = win; }
  // The window made from the template, when its root carries a component `check` accepts.
  QmUIWindow* MakeInst(rt::Camera* targetCamera, QmUIWindow* (*check)(rt::GameObject*));
  QmUIWindow* MakeInst(rt::Camera* targetCamera);
  void Show(bool show, const std::string& customSubState, const std::string& customSubStateByUIMode,
            rt::Camera* targetCamera);
  void Toggle(const std::string& customSubState, const std::string& customSubStateByUIMode,
              rt::Camera* targetCamera);
  void Destroy();
  // The template path in the UI bundle: the editor's folder prefix and extension taken off.
  std::string TemplatePath() const;
};

// A window template outside the window table; owns the object it made.
class QmUIWindowPrefab {
 public:
  RT_DESCRIBED(QmUIWindowPrefab);

  std::string PrefabObject;  // the template's path in the UI bundle
  rt::Ref<rt::GameObject> mInstanceObject;
  rt::Ref<QmUIWindow> mWindow;

  bool IsHaveWindow() const { return static_cast<bool>(mWindow); }
  bool IsShowWindow() const;
  // Made on first need under the camera (hidden); a failed make is tried again next time.
  QmUIWindow* GetWindow(rt::Camera* targetCamera);
  template <class T>
  T* GetWindow(rt::Camera* targetCamera) {
    return dynamic_cast<T*>(GetWindow(targetCamera));
  }
};

class QmUIModeWindowInfo {
 public:
  RT_DESCRIBED(QmUIModeWindowInfo);

  std::string WindowName = "None";
  eQmWindowType WindowType = eQmWindowType::None;
  bool IsDefaultShow = true;
  bool UseSubState = false;
  std::string CustomSubState;
  std::string CustomSubStateByEndMode;
  std::map<eQmUIMode, bool> PrevModeShowDic;  // run time only

  void SetPrevModeShow(eQmUIMode prevMode, bool show) { PrevModeShowDic[prevMode] = show; }
  bool IsPrevModeShow(eQmUIMode prevMode) const {
    auto it = PrevModeShowDic.find(prevMode);
    return it != PrevModeShowDic.end() && it->second;
  }
  void ClearPrevModeShow() { PrevModeShowDic.clear(); }
};

class QmUIModeData {
 public:
  RT_DESCRIBED(QmUIModeData);

  std::string ModeName;
  eQmUIMode ModeType = eQmUIMode::None;
  std::vector<QmUIModeWindowInfo> ShowWindowInfos;
  eQmUILimitOption LimitOptionOr{};

  void AddInfo() { ShowWindowInfos.emplace_back(); }
  bool HaveWindowType() const {
    for (const auto& info : ShowWindowInfos)
      if (info.WindowType != eQmWindowType::None) return true;
    return false;
  }
};

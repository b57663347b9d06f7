#pragma once
// What the windows and their handlers ask of the window manager (limits, destroy, shown state,
// the name and type forms of show, hide and toggle). The manager's answers are wired at start
// and ask the manager only while it exists; the fallback limits nothing, destroys nothing and
// knows no manager. (The tutorial's part is the shared tutorial seam.)

#include <string>

#include "runtime/base/seam.h"
#include "foundation/debug/qm_settings.h"
#include "foundation/ui_services/qm_ui_services.h"


class IQmUIWindowManager {
 public:
  virtual ~IQmUIWindowManager() = default;

  // The manager's limit check for the running build; raises the general limit notification.
  virtual bool IsLimitedBuild(eQmUILimitOption option) = 0;
  // The manager's window-limit notification.
  virtual void OnWindowLimit(eQmUILimitOption option, eQmWindowType type) = 0;
  // The manager's limit check by window type (true: refused, with notification).
  virtual bool IsCheckLimitOption(eQmWindowType type, bool notify) = 0;
  virtual void DestroyWindow(eQmWindowType type) = 0;
  virtual bool HasManager() = 0;
  virtual bool IsShownWindow(eQmWindowType type) = 0;
  // The manager's name and type forms of show, hide and toggle.
  virtual void ShowWindow(const std::string& name, bool show, const std::string& custom) = 0;
  virtual void ToggleWindow(const std::string& name, const std::string& custom) = 0;
  virtual void ShowWindow(eQmWindowType type, bool show, const std::string& custom) = 0;
  virtual void ToggleWindow(eQmWindowType type, const std::string& custom) = 0;
};

// No manager: nothing is limited, shown or destroyed. Tests derive from it.
class QmUINoWindowManager : public IQmUIWindowManager, public rt::SeamFallback {
 public:
  bool IsLimitedBuild(eQmUILimitOption) override { return false; }
  void OnWindowLimit(eQmUILimitOption, eQmWindowType) override {}
  bool IsCheckLimitOption(eQmWindowType, bool) override { return false; }
  void DestroyWindow(eQmWindowType) override {}
  bool HasManager() override { return false; }
  bool IsShownWindow(eQmWindowType) override { return false; }
  void ShowWindow(const std::string&, bool, const std::string&) override {}
  void ToggleWindow(const std::string&, const std::string&) override {}
  void ShowWindow(eQmWindowType, bool, const std::string&) override {}
  void ToggleWindow(eQmWindowType, const std::string&) override {}
};

rt::Seam<IQmUIWindowManager>& UIWindowManagerSeam();

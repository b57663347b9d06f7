#pragma once
// What the windows and their handlers ask of the code built around them (the window manager,
// the tutorial): one seam with the least behaviour, replaced by that code when it lands.
// The defaults limit nothing, destroy nothing and know no tutorial.

#include <string>

#include "src/foundation/debug/qm_settings.h"
#include "src/foundation/ui_services/qm_ui_services.h"

class QmUIWindow;

class QmUIWindowNeighbours {
 public:
  virtual ~QmUIWindowNeighbours() = default;

  // The manager's limit check for the running build; raises the general limit notification.
  virtual bool IsLimitedBuild(eQmUILimitOption) { return false; }
  // The manager's window-limit notification.
  virtual void OnWindowLimit(eQmUILimitOption, eQmWindowType) {}
  // The manager's limit check by window type (true: refused, with notification).
  virtual bool IsCheckLimitOption(eQmWindowType, bool /*notify*/) { return false; }
  virtual void DestroyWindow(eQmWindowType) {}
  virtual bool HasManager() { return false; }
  virtual bool IsShownWindow(eQmWindowType) { return false; }
  // The manager's name and type forms of show, hide and toggle.
  virtual void ShowWindow(const std::string& /*name*/, bool /*show*/, const std::string& /*custom*/) {}
  virtual void ToggleWindow(const std::string& /*name*/, const std::string& /*custom*/) {}
  virtual void ShowWindow(eQmWindowType, bool /*show*/, const std::string& /*custom*/) {}
  virtual void ToggleWindow(eQmWindowType, const std::string& /*custom*/) {}

  // The tutorial: whether it runs, the button it targets, and its manager's view.
  virtual bool IsStartTutorial() { return false; }
  virtual std::string TutoTargetButtonName() { return {}; }
  virtual bool HasTutorialManager() { return false; }
  virtual bool TutorialCameraMoving() { return false; }
  virtual std::string TutorialClickTargetButtonName() { return {}; }

  // Set by the parts that answer; none restores the defaults.
  static void Set(QmUIWindowNeighbours* neighbours);
  static QmUIWindowNeighbours& Get();
};

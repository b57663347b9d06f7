#pragma once
// The UI mode stack: which windows are on screen. Beginning a mode covers the current one and
// shows the new mode's windows; ending it uncovers the mode below and shows again that mode's
// default windows and those that were on screen when it was covered. Every change goes through
// one show/hide batch of the window manager. The typed window getters are declared in
// qm_ui_mode_windows.h. Static state, main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/ui_services/qm_ui_enums.h"
#include "ui_base/framework/modes/qm_ui_mode_window_list.h"

// Every class a getter returns, bare or built by a feature.
#define QM_UI_MODE_DECLARE_CLASS(getter, windowType, windowClass) class windowClass;
QM_UI_MODE_WINDOW_GETTERS(QM_UI_MODE_DECLARE_CLASS)
#undef QM_UI_MODE_DECLARE_CLASS

class QmUIMode {
 public:
  enum eOption : int32_t { useModeTask = 1, useWindowTask = 2 };

  static eQmUIMode Current();
  static eQmUIMode Default();
  // Top first.
  static std::vector<eQmUIMode> Array();
  static eQmUIMode EndMode();

  static void Init(eQmUIMode defaultMode);
  static eQmUIMode NameToMode(const std::string& keyName);
  static bool IsCanBegin(eQmUIMode mode);
  static bool Begin(eQmUIMode mode, int32_t option);
  static bool Begin(const std::string& modeName, int32_t option);
  static bool BeginList(int32_t option, const std::vector<eQmUIMode>& modes);
  static bool SecondMode(eQmUIMode mode, int32_t option);
  static void End(eQmUIMode mode, int32_t option);
  static void End(const std::string& modeName, int32_t option);
  static void ForceEnd();
  static void EndList(int32_t option, const std::vector<eQmUIMode>& modes);
  static bool Remove(eQmUIMode mode, int32_t option);
  static void SetMode(eQmUIMode curMode, eQmUIMode endMode, eQmUIMode saveMode, int32_t option);
  static void SetModeImmediate(eQmUIMode curMode, eQmUIMode endMode, eQmUIMode saveMode, int32_t option);

  // Listeners of Init, with the new default mode; the id removes one.
  static int AddUIModeInit(std::function<void(eQmUIMode)> listener);
  static void RemoveUIModeInit(int id);

  // The stack and the default back to start-up (tests, re-login).
  static void Reset();

  // One getter per window: the window's instance as its own class, made hidden on first read
  // (never shown); none, with the window manager's report, when it cannot be had.
#define QM_UI_MODE_DECLARE_GETTER(getter, windowType, windowClass) static windowClass* getter();
  QM_UI_MODE_WINDOW_GETTERS(QM_UI_MODE_DECLARE_GETTER)
#undef QM_UI_MODE_DECLARE_GETTER
};

// A choice of a mode by name in template data, parsed once.
class eQmUIModeSelect {
 public:
  eQmUIModeSelect() = default;
  explicit eQmUIModeSelect(eQmUIMode mode);
  std::string enumName;
  eQmUIMode enumValue = eQmUIMode::None;
  bool init = false;
  eQmUIMode Get();
  static eQmUIMode GetEnumByName(const std::string& findName, eQmUIMode defaultValue);
};

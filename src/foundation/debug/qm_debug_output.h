#pragma once
// The on-device log collector for developers: the latest 256 lines with a colour each, fed by
// the engine's log and by the debug log's console callback, and the state and actions of its
// log window (fold, pages, font size, clear, the draw-mask page). Sending the log exists only in
// development builds; it asks first and takes ids, tokens and addresses out of the text.

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/log.h"
#include "runtime/engine/math/color.h"
#include "runtime/engine/math/rect.h"
#include "foundation/debug/qm_debug.h"

class QmDebugOutput : public rt::Component {
 public:
  RT_DESCRIBED(QmDebugOutput);
  struct LogData {
    rt::Color textColor;
    std::string message;
  };

  // Makes the collector on first use (an object kept across scene loads) and shows or hides it.
  static void SetEnable(bool state);
  static QmDebugOutput* instance();

  int m_MaxLength = 256;
  bool m_prevHide = true, m_bHide = true, m_bLog = true, m_exit = false;
  rt::Rect m_rcHide, m_rcShow, m_rc{0, 0, 400, 400};
  std::string memoryCountString;
  int m_LogFontSize = 20;

  void Init();
  void OnConsoleLog(const std::string& condition, const std::string& stackTrace, rt::LogType type);
  void OnAddConsoleLog(eQmDebug level, const std::string& text);
  void AddLogData(std::string message, rt::Color color);
  // Newest first.
  std::vector<LogData> Logs() const;
  static std::string EscapeURL(const std::string& text);

  // The window's buttons.
  void ToggleHide() { m_bHide = !m_bHide; }
  void ShowLogPage() { m_bLog = true; }
  void ShowMaskPage() { m_bLog = false; }
  void FontUp() { ++m_LogFontSize; }
  void FontDown() { m_LogFontSize = std::max(10, m_LogFontSize - 1); }
  void Clear();
  void Exit() { m_exit = true; }
  void CollectGarbage();
  // The mask page: every channel, ticked when all its bits are in the base mask.
  static bool IsMaskTicked(eQmDebug channel);
  static void SetMaskTicked(eQmDebug channel, bool on);

#if QM_DEVELOPMENT_BUILD
  // Asks the player first; on yes, opens a mail to the report address (a setting) with every
  // line, newest first, with ids, tokens and addresses taken out. False when nothing was asked
  // (no address set).
  bool Send();
  static inline std::string ReportAddress;
  // The mail link itself, for the text as it will be sent.
  std::string ComposeMail() const;
#endif
  // Long numbers, hex and base-64 runs, e-mail addresses and the values of id, token, key,
  // secret, password, session and auth fields become "***".
  static std::string Redact(const std::string& text);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  mutable std::mutex mLock;  // engine log lines may come from other threads
  std::deque<LogData> m_logs;
  std::unique_ptr<rt::Debug::LogListener> mListener;
  QmDebug::_OnAddConsoleLog mPrevious;
};

#include "foundation/debug/qm_debug_output.h"

#include <regex>

#include "foundation/ui_services/qm_ui_services.h"
#include "runtime/base/clock.h"
#include "runtime/base/culture.h"
#include "runtime/base/date_time_format.h"
#include "runtime/base/members.h"
#include "runtime/engine/application.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/scene_queries.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/url_escape.h"

RT_ROOT_RECORD(QmDebugOutput, RT_FIELD(m_MaxLength), RT_FIELD(m_LogFontSize))
RT_COMPONENT(QmDebugOutput)

namespace {
QmDebugOutput* gOutput = nullptr;
}

QmDebugOutput* QmDebugOutput::instance() { return gOutput; }

void QmDebugOutput::SetEnable(bool state) {
  if (!gOutput) {
    rt::GameObject* go = rt::GameObject::Create("QmDebugOutput");
    if (!go) return;
    rt::Object::DontDestroyOnLoad(go);
    gOutput = go->AddComponent<QmDebugOutput>();
    gOutput->Init();
  }
  gOutput->GetGameObject()->SetActive(state);
}

void QmDebugOutput::Init() {
  const float w = static_cast<float>(rt::Screen::Width()), h = static_cast<float>(rt::Screen::Height());
  m_rcShow = {10, 0.35f * h, w - 20, 0.6f * h};
  m_rcHide = {10, 0.35f * h, 200, 70};
  m_rc = m_bHide ? m_rcHide : m_rcShow;
  m_prevHide = m_bHide;
}

void QmDebugOutput::Awake() {
  // The console callback keeps whatever was there and passes every text on to it.
  mPrevious = QmDebug::OnAddConsoleLog();
  QmDebug::SetOnAddConsoleLog([this](eQmDebug level, const std::string& text) {
    if (mPrevious) mPrevious(level, text);
    OnAddConsoleLog(level, text);
  });
  mListener = std::make_unique<rt::Debug::LogListener>(
      [this](const std::string& condition, const std::string& stack, rt::LogType type) {
        OnConsoleLog(condition, stack, type);
      });
}

void QmDebugOutput::OnDestroy() {
  mListener.reset();
  QmDebug::SetOnAddConsoleLog(mPrevious);
  if (gOutput == this) gOutput = nullptr;
}

void QmDebugOutput::OnConsoleLog(const std::string& condition, const std::string&, rt::LogType type) {
  eQmDebug level = eQmDebug::Normal;
  if (type == rt::LogType::Error || type == rt::LogType::Assert || type == rt::LogType::Exception)
    level = eQmDebug::Error;
  else if (type == rt::LogType::Warning)
    level = eQmDebug::Warning;
  OnAddConsoleLog(level, condition);
}

void QmDebugOutput::OnAddConsoleLog(eQmDebug level, const std::string& text) {
  rt::Color color = rt::Color::White();
  if (level == eQmDebug::Warning) color = rt::Color{1, 0.92f, 0.016f, 1};
  else if (level == eQmDebug::Error || level == eQmDebug::Critical) color = rt::Color{1, 0, 0, 1};
  const char* name = rt::EnumName(level);
  const std::string levelName = name && *name ? name : std::to_string(static_cast<uint64_t>(level));
  AddLogData("<" + levelName + ">  " + text, color);
}

void QmDebugOutput::AddLogData(std::string message, rt::Color color) {
  std::lock_guard<std::mutex> lock(mLock);
  m_logs.push_front({color, std::move(message)});
  while (static_cast<int>(m_logs.size()) > m_MaxLength) m_logs.pop_back();
}

std::vector<QmDebugOutput::LogData> QmDebugOutput::Logs() const {
  std::lock_guard<std::mutex> lock(mLock);
  return {m_logs.begin(), m_logs.end()};
}

void QmDebugOutput::Clear() {
  std::lock_guard<std::mutex> lock(mLock);
  m_logs.clear();
}

void QmDebugOutput::CollectGarbage() { rt::GC::Collect(); }

bool QmDebugOutput::IsMaskTicked(eQmDebug channel) {
  return (QmDebug::BaseDrawMask() & channel) == channel;
}

void QmDebugOutput::SetMaskTicked(eQmDebug channel, bool on) {
  QmDebug::SetBaseDrawMask(on ? QmDebug::BaseDrawMask() | channel : QmDebug::BaseDrawMask() & ~channel);
}

std::string QmDebugOutput::EscapeURL(const std::string& text) {
  std::string out = rt::EscapeURL(text);
  std::string result;
  for (char c : out) {
    if (c == '+') result += "%20";
    else result += c;
  }
  return result;
}

std::string QmDebugOutput::Redact(const std::string& text) {
  static const std::regex kField(
      R"(((?:[A-Za-z_]*)(?:id|Id|ID|token|Token|TOKEN|key|Key|KEY|secret|Secret|password|Password|session|Session|auth|Auth)[A-Za-z_]*)(\s*["']?\s*[:=]\s*["']?)(?!Bearer\b|Basic\b)([^\s"',;&}]+))");
  static const std::regex kEmail(R"([A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,})");
  static const std::regex kBearer(R"((Bearer|Basic)\s+[A-Za-z0-9._~+/=-]+)");
  static const std::regex kLongRun(R"([A-Za-z0-9+/_=-]{24,})");
  static const std::regex kHex(R"(\b[0-9A-Fa-f-]{16,}\b)");
  static const std::regex kDigits(R"(\b\d{6,}\b)");
  std::string out = std::regex_replace(text, kBearer, "$1 ***");
  out = std::regex_replace(out, kField, "$1$2***");
  out = std::regex_replace(out, kEmail, "***");
  out = std::regex_replace(out, kLongRun, "***");
  out = std::regex_replace(out, kHex, "***");
  out = std::regex_replace(out, kDigits, "***");
  return out;
}

#if QM_DEVELOPMENT_BUILD
std::string QmDebugOutput::ComposeMail() const {
  std::string body;
  for (const LogData& line : Logs()) body += Redact(line.message) + "\n";
  const std::string when =
      rt::FormatDateTime(rt::Clock::Current()->LocalNow(), "yyyy-MM-dd HH:mm:ss", rt::Culture::Invariant().DateTimeFormat)
          .value_or("");
  return "mailto:" + ReportAddress + "?subject=" + EscapeURL("Debug Log - " + when) + "&body=" + EscapeURL(body);
}

bool QmDebugOutput::Send() {
  if (ReportAddress.empty()) return false;
  QmMsgBoxSpec spec;
  spec.source = QmMsgBoxSource::Literal;
  spec.kind = 3;  // OkCancel
  spec.text = "Send the on-device log by mail? Ids, tokens and addresses are removed first.";
  const rt::Ref<QmDebugOutput> self = this;
  QmUiServices::MsgBox(std::move(spec), [self](QmMsgBox&, QmMsgBoxAnswer answer) {
    if (answer == QmMsgBoxAnswer::OkYes && self) rt::Application::OpenURL(self->ComposeMail());
  });
  return true;
}
#endif

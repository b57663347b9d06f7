#include "foundation/debug/qm_debug.h"

#include <optional>

#include "foundation/neighbour_services.h"
#include "foundation/util/qm_util_crash.h"
#include "runtime/base/text.h"
#include "runtime/engine/log.h"

namespace {

struct State {
  std::map<int, std::string> logDict;
  int nextLogKey = 0;
  QmDebug::_OnAddConsoleLog onAddConsoleLog;
  eQmDebug baseDrawMask = static_cast<eQmDebug>(0);
  eQmDebug forceDrawMask = static_cast<eQmDebug>(0);
  bool initDrawMask = false;
};

State& S() {
  static State state;
  return state;
}

// A text that does not match its values is logged as it stands rather than lost.
std::string FormatText(std::string_view format, std::span<const rt::FormatArg> param) {
  std::optional<std::string> text = rt::TryFormat(format, param);
  return text ? *text : std::string(format);
}

}  // namespace

const std::vector<std::pair<eQmDebug, const char*>>& eQmDebugValues() {
  static const std::vector<std::pair<eQmDebug, const char*>> values = {
#define QM_DEBUG_VALUE(name) {eQmDebug::name, #name}
      QM_DEBUG_VALUE(UnDefine),     QM_DEBUG_VALUE(Normal),
      QM_DEBUG_VALUE(Warning),      QM_DEBUG_VALUE(Error),
      QM_DEBUG_VALUE(Critical),     QM_DEBUG_VALUE(PopUp),
      QM_DEBUG_VALUE(Editor),       QM_DEBUG_VALUE(UILayout),
      QM_DEBUG_VALUE(Singleton),    QM_DEBUG_VALUE(UIWindow),
      QM_DEBUG_VALUE(Task),         QM_DEBUG_VALUE(ByTamsel),
      QM_DEBUG_VALUE(Network),      QM_DEBUG_VALUE(GameData),
      QM_DEBUG_VALUE(Field),        QM_DEBUG_VALUE(AnimObject),
      QM_DEBUG_VALUE(Billing),      QM_DEBUG_VALUE(ByPellow),
      QM_DEBUG_VALUE(Binding),      QM_DEBUG_VALUE(ContextData),
      QM_DEBUG_VALUE(UI),           QM_DEBUG_VALUE(PathFinder),
      QM_DEBUG_VALUE(RoomDepth),    QM_DEBUG_VALUE(FieldMgr),
      QM_DEBUG_VALUE(FieldObject),  QM_DEBUG_VALUE(Patch),
      QM_DEBUG_VALUE(ByOriq),       QM_DEBUG_VALUE(LitJson),
      QM_DEBUG_VALUE(Orvik),        QM_DEBUG_VALUE(Tutorial),
      QM_DEBUG_VALUE(AWS),          QM_DEBUG_VALUE(ByMiro),
      QM_DEBUG_VALUE(SpriteCollection), QM_DEBUG_VALUE(Memory),
      QM_DEBUG_VALUE(Appsflyer),    QM_DEBUG_VALUE(AtlasMaterial),
      QM_DEBUG_VALUE(ByQuasp),      QM_DEBUG_VALUE(ByHesk),
      QM_DEBUG_VALUE(ByWilmarch),   QM_DEBUG_VALUE(Room),
      QM_DEBUG_VALUE(FieldLoading), QM_DEBUG_VALUE(GameDesign),
      QM_DEBUG_VALUE(Max),
#undef QM_DEBUG_VALUE
  };
  return values;
}

eQmDebug QmDebug::BaseDrawMask() { return S().baseDrawMask; }
void QmDebug::SetBaseDrawMask(eQmDebug mask) { S().baseDrawMask = mask; }

void QmDebug::InitForceDrawMask() {
  if (S().initDrawMask) return;
  S().initDrawMask = true;
  S().forceDrawMask = eQmDebug::Critical;
}

eQmDebug QmDebug::ForceDrawMask() {
  InitForceDrawMask();
  return S().forceDrawMask;
}

void QmDebug::SetForceDrawMask(eQmDebug mask) {
  InitForceDrawMask();
  S().forceDrawMask = mask;
}

bool QmDebug::IsDraw(eQmDebug mask) {
  if (HasAny(mask, eQmDebug::Billing)) return true;
  if (HasAny(mask, eQmDebug::Editor)) return false;
  if (HasAny(mask, ForceDrawMask())) return true;
  return (mask & BaseDrawMask()) == mask;
}

void QmDebug::Write(Member member, eQmDebug errType, const rt::Object* context,
                    std::string_view format, std::span<const rt::FormatArg> param) {
  eQmDebug level = eQmDebug::Normal;
  rt::LogType kind = rt::LogType::Log;
  bool developmentOnly = false;
  switch (member) {
    case Member::Log: developmentOnly = true; break;
    case Member::LogContext: break;
    case Member::Warning: level = eQmDebug::Warning; kind = rt::LogType::Warning; break;
    case Member::WarningContext:
      level = eQmDebug::Warning;
      kind = rt::LogType::Warning;
      developmentOnly = true;
      break;
    case Member::Error:
    case Member::ErrorContext: level = eQmDebug::Error; kind = rt::LogType::Error; break;
  }
  if (!IsDraw(errType | level)) return;
  if (developmentOnly && !rt::Debug::IsDevelopmentBuild()) return;

  // Only the plain message form formats a text without values ("{{" and all).
  const bool alwaysFormat = member == Member::Log;
  std::string text = alwaysFormat || !param.empty() ? FormatText(format, param)
                                                    : std::string(format);
  if (member == Member::Log) {
    State& s = S();
    s.logDict[s.nextLogKey++] = text;
    while (s.logDict.size() > kLogDictCapacity) s.logDict.erase(s.logDict.begin());
  }
  rt::Debug::Write(kind, "QmDebug " + text, context);
  ShowPopUp(errType, text, context);
  // A copy: the callback may replace itself.
  if (_OnAddConsoleLog callback = S().onAddConsoleLog) callback(errType, text);
}

void QmDebug::ShowPopUp(eQmDebug errType, std::string_view printString, const rt::Object*) {
  if (HasAny(errType, eQmDebug::Critical)) CriticalReport(printString, {});
}

void QmDebug::CriticalReport(std::string_view format, std::span<const rt::FormatArg> param) {
  if (!QmNeighbourServices::IsApplicationPlayingRecorded()) return;
  std::string text = param.empty() ? std::string(format) : FormatText(format, param);
  std::string name = "QmDebug.Critical = " + std::to_string(rt::StringHash32(text));
  QmUtil::Fabric_Exception(name, text, 2);
}

void QmDebug::OutputCurrentMask() {
  const auto write = [](eQmDebug mask, const char* label) {
    for (const auto& [value, name] : eQmDebugValues())
      if ((mask & value) == value) rt::Debug::LogWarning(std::string(label) + " = " + name);
  };
  write(BaseDrawMask(), "BaseDrawMask");
  write(ForceDrawMask(), "ForceDrawMask");
}

const std::map<int, std::string>& QmDebug::LogDict() { return S().logDict; }

const QmDebug::_OnAddConsoleLog& QmDebug::OnAddConsoleLog() { return S().onAddConsoleLog; }

void QmDebug::SetOnAddConsoleLog(_OnAddConsoleLog callback) {
  S().onAddConsoleLog = std::move(callback);
}

void QmDebug::Reset() { S() = State(); }

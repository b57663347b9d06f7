/*
 * Decides whether a debug line is written, formats it and passes it on to the engine log, the
 * history, the critical report and the console callback. The header's templates call ShouldWrite
 * first and reach Write only when it agrees, so a closed channel costs no formatting. Masks,
 * history and callback live in one static State that is used without a lock and that Reset
 * replaces as a whole.
 */
#include "foundation/debug/qm_debug.h"

#include <optional>

#include "foundation/neighbour_services.h"
#include "foundation/util/qm_util_crash.h"
#include "runtime/base/text.h"
#include "runtime/engine/log.h"
#include "assets/qm_reset_stage.h"

namespace {

// initDrawMask tells a force mask that was never set from one set to zero on purpose.
struct State {
  std::map<int, std::string> logDict;
  int nextLogKey = 0;
  QmDebug::_OnAddConsoleLog onAddConsoleLog;
  eQmDebug baseDrawMask = static_cast<eQmDebug>(0);
  eQmDebug forceDrawMask = static_cast<eQmDebug>(0);
  bool initDrawMask = false;
};

// Built on first use, so code that runs during static initialisation can log too.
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

RT_FLAGS_ENUM_NAMES(eQmDebug, QM_DEBUG_MEMBERS)

eQmDebug QmDebug::BaseDrawMask() { return S().baseDrawMask; }
void QmDebug::SetBaseDrawMask(eQmDebug mask) { S().baseDrawMask = mask; }

void QmDebug::InitForceDrawMask() {
  // Runs once until Reset; without the flag each read would put Critical back over a mask set by
  // the caller.
  if (S().initDrawMask) return;
  S().initDrawMask = true;
  S().forceDrawMask = eQmDebug::Critical;
}

eQmDebug QmDebug::ForceDrawMask() {
  InitForceDrawMask();
  return S().forceDrawMask;
}

void QmDebug::SetForceDrawMask(eQmDebug mask) {
  // Marks the mask as initialised before the write; otherwise the next read would replace the new
  // value with Critical.
  InitForceDrawMask();
  S().forceDrawMask = mask;
}

bool QmDebug::IsDraw(eQmDebug mask) {
  // Billing lines carry purchase details: never in a release build, and otherwise only when the
  // channel is open like any other.
  if (HasAny(mask, eQmDebug::Billing) && !rt::Debug::IsDevelopmentBuild()) return false;
  // Stands before the force mask test, so forcing cannot open an Editor line.
  if (HasAny(mask, eQmDebug::Editor)) return false;
  // One shared bit is enough here: Critical with the Error level is 0x18, which meets the default
  // force mask 0x10 even when the base mask is empty.
  if (HasAny(mask, ForceDrawMask())) return true;
  // The base mask must hold every bit, level included: a Network log asks for 0x1002, so a base
  // mask of 0x1000 without Normal keeps it silent.
  return (mask & BaseDrawMask()) == mask;
}

eQmDebug QmDebug::LevelOf(Member member) {
  switch (member) {
    case Member::Log:
    case Member::LogContext:
      return eQmDebug::Normal;
    case Member::Warning:
    case Member::WarningContext:
      return eQmDebug::Warning;
    case Member::Error:
    case Member::ErrorContext:
      break;
  }
  return eQmDebug::Error;
}

bool QmDebug::IsDevelopmentOnly(Member member) {
  // The split is uneven: Log is limited without a context, Warning is limited with one, and errors
  // are not limited at all.
  return member == Member::Log || member == Member::WarningContext;
}

bool QmDebug::ShouldWrite(Member member, eQmDebug errType) {
  // The level bit is added for this test only; Write receives the caller's errType without it.
  if (!IsDraw(errType | LevelOf(member))) return false;
  return !IsDevelopmentOnly(member) || rt::Debug::IsDevelopmentBuild();
}

void QmDebug::Write(Member member, eQmDebug errType, const rt::Object* context,
                    std::string_view format, std::span<const rt::FormatArg> param) {
  // The engine's log type follows the member called, not the channel bits, so a Log call with the
  // Error bit is still written as Log.
  const eQmDebug level = LevelOf(member);
  const rt::LogType kind = level == eQmDebug::Normal    ? rt::LogType::Log
                           : level == eQmDebug::Warning ? rt::LogType::Warning
                                                        : rt::LogType::Error;
  // Only the plain message form formats a text without values ("{{" and all).
  const bool alwaysFormat = member == Member::Log;
  // The other members leave a text without values untouched, so braces in it survive.
  std::string text =
      alwaysFormat || !param.empty() ? FormatText(format, param) : std::string(format);
  if (member == Member::Log) {
    State& s = S();
    // Keys only grow, so the first map entry is the oldest: after 1025 texts key 0 is gone and 1
    // to 1024 remain.
    s.logDict[s.nextLogKey++] = text;
    while (s.logDict.size() > kLogDictCapacity) s.logDict.erase(s.logDict.begin());
  }
  rt::Debug::Write(kind, "QmDebug " + text, context);
  ShowPopUp(errType, text, context);
  // A copy: the callback may replace itself.
  if (_OnAddConsoleLog callback = S().onAddConsoleLog) callback(errType, text);
}

void QmDebug::ShowPopUp(eQmDebug errType, std::string_view printString, const rt::Object*) {
  // The text is already formatted, so it goes on with no values and is not parsed for braces
  // again.
  if (HasAny(errType, eQmDebug::Critical)) CriticalReport(printString, {});
}

void QmDebug::CriticalReport(std::string_view format, std::span<const rt::FormatArg> param) {
  if (!QmNeighbourServices::IsApplicationPlayingRecorded()) return;
  std::string text = param.empty() ? std::string(format) : FormatText(format, param);
  // The hash covers the finished text, so one format with different values gives different report
  // names.
  std::string name = "QmDebug.Critical = " + std::to_string(rt::StringHash32(text));
  QmUtil::Fabric_Exception(name, text, 2);
}

std::vector<std::string> QmDebug::MaskNames(eQmDebug mask) {
  std::vector<std::string> names;
  for (const rt::EnumMember& member : rt::EnumInfoOf<eQmDebug>().DeclaredMembers()) {
    const auto value = static_cast<eQmDebug>(member.value);
    // Needs all bits of the value: 0x6 gives Normal and Warning, while Max appears only for a mask
    // with all 64 bits set.
    if ((mask & value) == value) names.emplace_back(member.name);
  }
  return names;
}

eQmDebug QmDebug::MaskFromNames(const std::vector<std::string>& names) {
  eQmDebug mask = static_cast<eQmDebug>(0);
  for (const std::string& name : names)
    if (auto value = rt::EnumFromName<eQmDebug>(name)) mask = mask | *value;
  return mask;
}

void QmDebug::OutputCurrentMask() {
  const auto write = [](eQmDebug mask, const char* label) {
    for (const std::string& name : MaskNames(mask))
      rt::Debug::LogWarning(std::string(label) + " = " + name);
  };
  write(BaseDrawMask(), "BaseDrawMask");
  write(ForceDrawMask(), "ForceDrawMask");
}

const std::map<int, std::string>& QmDebug::LogDict() { return S().logDict; }

const QmDebug::_OnAddConsoleLog& QmDebug::OnAddConsoleLog() { return S().onAddConsoleLog; }

void QmDebug::SetOnAddConsoleLog(_OnAddConsoleLog callback) {
  // An empty function switches the callback off, as Write tests it before calling.
  S().onAddConsoleLog = std::move(callback);
}

// Assigns into the same object, so references from LogDict stay valid but see an empty map; keys
// restart at 0 and the force mask reads as Critical again.
void QmDebug::Reset() { S() = State(); }
RT_GLOBAL_RESET(kQmResetStageFoundation, "QmDebug::Reset", &QmDebug::Reset)

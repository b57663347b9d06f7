#pragma once
// Development builds only: a logging double of the analytics event recorder. Each operation,
// under the recorder's name, writes one debug line with its arguments and then records through
// a recorder of its own, looked up by name in one table of operations and their parameters.
// A name the recorder does not have (Record, the "sub..." family), a wrong argument count or a
// failing record answers -1 after its line. Main thread only.

#if QM_DEVELOPMENT_BUILD

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// One argument: absent (an optional left out), a text, a whole number, a quantity, a flag or a
// list of texts.
using TPDebugArg = std::variant<std::monostate, std::string, int64_t, float, bool, std::vector<std::string>>;

// The owned recorder: records an event of the operation's kind with its named parameters.
class TPStashEventRecorder {
 public:
  // The parameter names of an operation, player_uuid (or method_name) first; none when the
  // recorder has no such operation.
  static const std::vector<std::string>* Parameters(const std::string& methodName);
  // The recorder's answer; -1 when the arguments do not fit.
  int Call(const std::string& methodName, const std::vector<TPDebugArg>& args);
};

class TPStashEvent_Debug {
 public:
  TPStashEvent_Debug() = default;

  // Logs "StashEvent->{name}( {args joined by " , "} )", then calls the owned recorder.
  int Func_Debug(const std::string& methodName, const std::vector<TPDebugArg>& args);
  static std::string ArgText(const TPDebugArg& arg);
  // Every operation name the mirror offers (103).
  static const std::vector<std::string>& OperationNames();

#define QM_TP_DEBUG_OP(Name) \
  int Name(std::vector<TPDebugArg> args) { return Func_Debug(#Name, args); }
  QM_TP_DEBUG_OP(Join)
  QM_TP_DEBUG_OP(LoginApp)
  QM_TP_DEBUG_OP(LoginAsCharacter)
  QM_TP_DEBUG_OP(WatchAd)
  QM_TP_DEBUG_OP(PlayQuest)
  QM_TP_DEBUG_OP(GetBonus)
  QM_TP_DEBUG_OP(ChangeCharacterArchetype)
  QM_TP_DEBUG_OP(GetCharacter)
  QM_TP_DEBUG_OP(DismissCharacter)
  QM_TP_DEBUG_OP(LevelUpCharacter)
  QM_TP_DEBUG_OP(ChangeStat)
  QM_TP_DEBUG_OP(ChangeCustomAbility)
  QM_TP_DEBUG_OP(PlayStage)
  QM_TP_DEBUG_OP(GetCurrency)
  QM_TP_DEBUG_OP(UseCurrency)
  QM_TP_DEBUG_OP(StashAdviceEvent)
  QM_TP_DEBUG_OP(StashOfferEvent)
  QM_TP_DEBUG_OP(Record)
  QM_TP_DEBUG_OP(subWinPvEStage)
#undef QM_TP_DEBUG_OP
  // The others by name (the table holds every one).
  int Call(const std::string& methodName, std::vector<TPDebugArg> args) { return Func_Debug(methodName, args); }

 private:
  TPStashEventRecorder stashEventHandler;
};

#endif  // QM_DEVELOPMENT_BUILD

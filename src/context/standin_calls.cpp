/*
 * Keeps one program-wide list of call names in arrival order, which grows until Clear, also
 * registered for the context reset stage, empties it.
 */
#include "context/standin_calls.h"
#include "assets/qm_reset_stage.h"

namespace {
std::vector<std::string>& Log() {
  static std::vector<std::string> calls;
  return calls;
}
}  // namespace

void QmStandInCalls::Record(std::string_view call) { Log().emplace_back(call); }
const std::vector<std::string>& QmStandInCalls::Calls() { return Log(); }
void QmStandInCalls::Clear() { Log().clear(); }
RT_GLOBAL_RESET(kQmResetStageContext, "QmStandInCalls::Clear", &QmStandInCalls::Clear)

#include "context/standin_calls.h"

namespace {
std::vector<std::string>& Log() {
  static std::vector<std::string> calls;
  return calls;
}
}  // namespace

void QmStandInCalls::Record(std::string_view call) { Log().emplace_back(call); }
const std::vector<std::string>& QmStandInCalls::Calls() { return Log(); }
void QmStandInCalls::Clear() { Log().clear(); }

/*
 * Checks that global reset callbacks run from the highest stage down, in registration order within
 * a stage, and that a repeated name is ignored. The callbacks write to a shared trace.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/base/global_reset.h"

namespace {

// Callbacks capture nothing and reach the trace through this function.
std::vector<std::string>& Trace() {
  static std::vector<std::string> trace;
  return trace;
}

TEST(GlobalResetTest, HigherStagesResetFirstAndANameRegistersOnce) {
  Trace().clear();
  rt::RegisterGlobalReset(5, "test.low", [] { Trace().push_back("low"); });
  rt::RegisterGlobalReset(90, "test.high", [] { Trace().push_back("high"); });
  rt::RegisterGlobalReset(50, "test.middle.a", [] { Trace().push_back("middle a"); });
  rt::RegisterGlobalReset(50, "test.middle.b", [] { Trace().push_back("middle b"); });
  // Made on first use again after a reset: the second registration is ignored.
  rt::RegisterGlobalReset(90, "test.high", [] { Trace().push_back("high again"); });
  rt::ResetGlobalState();
  EXPECT_EQ(Trace(), (std::vector<std::string>{"high", "middle a", "middle b", "low"}));

  const std::vector<std::string> names = rt::GlobalResetNames();
  auto at = [&](const std::string& n) { return std::find(names.begin(), names.end(), n) - names.begin(); };
  // Listed names carry their stage as a prefix. Positions are compared because other code may have
  // registered resets too.
  EXPECT_LT(at("90 test.high"), at("50 test.middle.a"));
  EXPECT_LT(at("50 test.middle.b"), at("5 test.low"));
}

}  // namespace

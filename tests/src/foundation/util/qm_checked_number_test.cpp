/*
 * Checks that converting a double to a whole number cuts the fraction, and that a value outside
 * the target range, NaN or infinity gives the caller's fallback and one labelled warning.
 */
#include "foundation/util/qm_checked_number.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine_log_capture.h"
#include "runtime/engine/log.h"

namespace {

TEST(CheckedNumber, WholeNumbersInRangeOnlyElseTheNeutralValueAndAWarning) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case32 {
    double value;
    int32_t want;
    bool warned;
  };
  // The fraction goes before the range counts: 2147483647.9 becomes INT32_MAX without a warning,
  // while 2147483648.0 is one too many and gives -1.
  const Case32 cases32[] = {
      {12.9, 12, false},          {-12.9, -12, false},          {2147483647.0, INT32_MAX, false},
      {2147483647.9, INT32_MAX, false}, {2147483648.0, -1, true}, {-2147483648.0, INT32_MIN, false},
      {-2147483649.0, -1, true},  {nan, -1, true},              {inf, -1, true},
      {-inf, -1, true},           {1e300, -1, true},
  };
  testing_support::EngineLogCapture log;
  for (const Case32& c : cases32) {
    log.Clear();
    EXPECT_EQ(QmUtil::CheckedToInt32(c.value, -1, "what"), c.want) << c.value;
    std::vector<std::string> warnings = log.Texts(rt::LogType::Warning);
    EXPECT_EQ(warnings.size(), c.warned ? 1u : 0u) << c.value;
    if (c.warned && !warnings.empty()) {
      EXPECT_EQ(warnings[0].rfind("what: ", 0), 0u);
    }
  }
  EXPECT_EQ(QmUtil::CheckedToInt64(9e18, 0, "w"), int64_t{9000000000000000000});
  // The 64-bit limit is about 9.22e18, so 9e18 fits and 9.3e18 falls back to 7. The lower limit,
  // -2^63, is exact as a double and still allowed.
  EXPECT_EQ(QmUtil::CheckedToInt64(9.3e18, 7, "w"), 7);
  EXPECT_EQ(QmUtil::CheckedToInt64(-9223372036854775808.0, 0, "w"), INT64_MIN);
  EXPECT_EQ(QmUtil::CheckedToInt64(nan, 7, "w"), 7);
}

}  // namespace

/*
 * Checks that the version text contains exactly two dots.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "runtime/base/version.h"

TEST(Version, IsDottedTriple) {
  std::string v = rt::Version();
  EXPECT_EQ(std::count(v.begin(), v.end(), '.'), 2) << v;
}

#pragma once
// JSON text as the platform's value tree, for the client's tests: a parse failure fails the
// test (with the parser's message) and reads as none.

#include <gtest/gtest.h>

#include <string_view>

#include "platform/ov_json.h"

namespace testing_support {

inline OVValue ParseJson(std::string_view json) {
  auto parsed = OVJson::Parse(json);
  EXPECT_TRUE(parsed.value) << parsed.error;
  return parsed.value ? *parsed.value : OVValue();
}

}  // namespace testing_support

#pragma once
// A test in a running engine whose global state is reset before and after it.

#include <gtest/gtest.h>

#include "engine_harness.h"
#include "runtime/base/global_reset.h"

namespace testing_support {

class FreshEngineTest : public ::testing::Test {
 protected:
  void SetUp() override { rt::ResetGlobalState(); }
  void TearDown() override { rt::ResetGlobalState(); }
  EngineHarness harness_;
};

}  // namespace testing_support

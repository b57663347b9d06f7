// Every case of this program starts from the state a fresh process has: CI runs each case in
// its own process, and the one-process run must see the same. The walk resets what registered
// itself (runtime/base/global_reset.h).

#include <gtest/gtest.h>

#include "runtime/base/global_reset.h"

namespace {

class GlobalResetListener : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override { rt::ResetGlobalState(); }
};

[[maybe_unused]] const bool kListening = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new GlobalResetListener);
  return true;
}();

}  // namespace

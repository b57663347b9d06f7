// Several window families fill one seam: each lays its answers over what was installed before,
// so a family installed later never hides an earlier family's windows.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/base/global_reset.h"
#include "requests/qm_request_benefits.h"
#include "ui/windows/luckybox/qm_lucky_box_answers.h"
#include "ui/windows/luckybox/qm_lucky_box_mgr.h"

namespace {

using Calls = std::vector<std::string>;

// The log is held by shared_ptr because the layers installed in the global seam keep it as well as
// the test. The reset in TearDown empties the seam, so no layer carries over into the next test.
class WindowSeamLayersTest : public testing::Test {
 protected:
  void TearDown() override { rt::ResetGlobalState(); }
  std::shared_ptr<Calls> calls_ = std::make_shared<Calls>();
};

TEST_F(WindowSeamLayersTest, BenefitRepliesReachTheWelcomeEventAndTheMPointWindowsBoth) {
  // Overrides a single call; QmBenefitWindowsLayer hands the others to the object given as below.
  class MPoint final : public QmBenefitWindowsLayer {
   public:
    MPoint(std::shared_ptr<IQmBenefitWindows> below, std::shared_ptr<Calls> calls)
        : QmBenefitWindowsLayer(std::move(below)), calls_(std::move(calls)) {}
    void CloseMPointWindows() override { calls_->push_back("m-point closed"); }
    std::shared_ptr<Calls> calls_;
  };
  class Welcome final : public QmBenefitWindowsLayer {
   public:
    Welcome(std::shared_ptr<IQmBenefitWindows> below, std::shared_ptr<Calls> calls)
        : QmBenefitWindowsLayer(std::move(below)), calls_(std::move(calls)) {}
    void WelcomeStepDone(const std::string& condition) override { calls_->push_back("welcome " + condition); }
    std::shared_ptr<Calls> calls_;
  };
  BenefitWindowsSeam().Install(std::make_shared<MPoint>(BenefitWindowsSeam().Installed(), calls_));
  // Installed() is read before Install replaces it, so Welcome gets MPoint as its below. Passing
  // anything else here would cut MPoint off.
  BenefitWindowsSeam().Install(std::make_shared<Welcome>(BenefitWindowsSeam().Installed(), calls_));
  // Welcome is on top and doesn't override this call, so it falls through to MPoint, which logs
  // it.
  BenefitWindowsSeam()->CloseMPointWindows();
  BenefitWindowsSeam()->WelcomeStepDone("day2");
  // Neither layer overrides this one, so it must add no entry: the log stays at exactly two.
  BenefitWindowsSeam()->CloseGiftWrite();  // nobody's
  EXPECT_EQ(*calls_, (Calls{"m-point closed", "welcome day2"}));
}

}  // namespace

// The windows' one answer to the utility helpers: each family's calls reach it, whatever the
// order in which the families were wired.

#include "ui/windows/qm_util_screens_answers.h"

#include <gtest/gtest.h>

#include <memory>

#include "context/util/qm_util_screens.h"
#include "runtime/base/global_reset.h"
#include "ui/windows/luckybox/qm_lucky_box_mgr.h"

namespace {

class UtilScreensAnswersTest : public ::testing::Test {
 protected:
  void TearDown() override { rt::ResetGlobalState(); }
};

TEST_F(UtilScreensAnswersTest, TheLuckyBoxLinkChoosesTheMainGroupAndNoOtherLinkDoes) {
  using Quenmar::GameData::Ref_UiLinkType;
  std::shared_ptr<IQmUtilScreens> screens = MakeQmUtilScreens();
  QmLuckyBoxMgr::ShowLuckyBoxGroup = 0;
  screens->OpenLinkScreen(Ref_UiLinkType::INVENTORY);  // its window side is the mode alone
  EXPECT_EQ(QmLuckyBoxMgr::ShowLuckyBoxGroup, 0);
  // Without the group the list would show no box at all.
  screens->OpenLinkScreen(Ref_UiLinkType::LUCKYBOX);
  EXPECT_EQ(QmLuckyBoxMgr::ShowLuckyBoxGroup, QmLuckyBoxMgr::LuckyBoxGroup_Dovrel);
}

TEST_F(UtilScreensAnswersTest, NoCashShopIsShownBeforeItsWindowIsMade) {
  EXPECT_FALSE(MakeQmUtilScreens()->IsCashShopShown());
}

}  // namespace

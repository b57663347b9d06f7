// What a new main photo changes outside the preview: the home top bar shows it, and a deleted
// last photo hides the bar's picture.

#include <gtest/gtest.h>

#include "../../../framework_fixture.h"
#include "context/edit/cd_edit_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui/windows/home_edit/qm_ui_window_room_top.h"
#include "ui/windows/photo/qm_photo_preview_answers.h"
#include "ui/windows/photo/qm_ui_window_popup_photo_preview.h"

namespace framework_test {
namespace {

class PhotoPreviewAnswersTest : public FrameworkTest {};

TEST_F(PhotoPreviewAnswersTest, TheMainPhotoShowsInTheHomeTopBar) {
  PhotoPreviewNeighboursSeam().Install(MakeQmPhotoPreviewAnswers());
  QmUIWindowRoomTop* top = QmUIMode::WindowRoomTop();
  ASSERT_NE(top, nullptr) << rt::TemplateData::LastError();
  ASSERT_TRUE(top->m_MainProfile);

  PhotoPreviewNeighboursSeam()->SetRoomTopProfileUrl("https://images.example/main.png");
  EXPECT_EQ(CDEditMode::Get()->MainProfileUrl().value_or(""), "https://images.example/main.png");
  EXPECT_TRUE(top->m_MainProfile->GetGameObject()->ActiveSelf());
  PhotoPreviewNeighboursSeam()->SetRoomTopProfileUrl("");
  EXPECT_FALSE(top->m_MainProfile->GetGameObject()->ActiveSelf()) << "the last photo deleted";
}

}  // namespace
}  // namespace framework_test

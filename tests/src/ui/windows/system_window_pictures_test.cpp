// Pictures of the login and account creation windows (software renderer), each compared at a
// few points with the colours its template sets.

#include <gtest/gtest.h>

#include "engine_harness.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/items/char_tables.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui/windows/qm_ui_window_account_create.h"
#include "ui/windows/qm_ui_window_login_main.h"
#include "../../windows_pictures.h"
#include "windows_stage.h"

namespace windows_test {
namespace {

class SystemWindowPicturesTest : public ::testing::Test {
 protected:
  // Makes the window from the named template, paints it, shows it and steps the engine so that it
  // can reach the Show state. Returns null when the window could not be made, so callers assert on
  // the result before using it. A window that has not reached Show by then fails the test but is
  // still returned.
  template <class T>
  T* Show(const char* name) {
    T* w = stage.Make<T>(name);
    if (!w) return nullptr;
    Paint(w->GetGameObject());
    QmUIWindow::ShowWindow(w);
    h.Step(40);
    EXPECT_EQ(w->CurUIState(), QmUIWindow::UIState::Show);
    return w;
  }
  // Declared before the stage, so the harness is built first and destroyed last; swapping the two
  // would leave the stage without it at both ends.
  testing_support::EngineHarness h;
  WindowStage stage;
};

TEST_F(SystemWindowPicturesTest, TheLoginWindowWithItsSignInChoices) {
  auto* w = Show<QmUIWindowLoginMain>(QmUIWindowLoginMain::kTemplate);
  ASSERT_NE(w, nullptr);
  // The sign-in choices belong to this sub state, so it is set and given its own steps before the
  // capture.
  w->SetTargetSubState(eQmUISubState::Login_Input);
  h.Step(30);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  // Points count from the middle of the screen with y upwards: the sky is read at y 340 and the
  // ground at -340. Colour checks use EXPECT, so one run reports each point that is off.
  EXPECT_TRUE(Near(At(*pic, -620, 340), 0.55f, 0.78f, 0.9f)) << "sky";
  EXPECT_TRUE(Near(At(*pic, -620, -340), 0.42f, 0.7f, 0.38f)) << "ground";
  EXPECT_TRUE(Near(At(*pic, -270, 230), 1, 0.93f, 0.7f)) << "logo plate";
  EXPECT_TRUE(Near(At(*pic, -395, -140), 0.96f, 0.62f, 0.22f)) << "guest button";
  EXPECT_TRUE(Near(At(*pic, -185, -140), 0.9f, 0.3f, 0.25f)) << "provider button";
  // Absence is shown by colour: this is the same sky colour as in the first check, so nothing is
  // drawn over it here.
  EXPECT_TRUE(Near(At(*pic, 605, -140), 0.55f, 0.78f, 0.9f)) << "no Apple button on this device";
  KeepPicture("QM_LOGIN_WINDOW_PNG");
}

TEST_F(SystemWindowPicturesTest, TheAccountCreationWindowInBothSteps) {
  auto* w = Show<QmUIWindowAccountCreate>("UI/Account_Create");
  ASSERT_NE(w, nullptr);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  EXPECT_TRUE(Near(At(*pic, -620, 340), 0.2f, 0.24f, 0.45f)) << "background";
  EXPECT_TRUE(Near(At(*pic, -400, -60), 0.95f, 0.55f, 0.6f)) << "the first tree's button";
  EXPECT_TRUE(Near(At(*pic, 400, -60), 0.95f, 0.85f, 0.45f)) << "the fourth tree's button";
  EXPECT_TRUE(Near(At(*pic, -120, -220), 0.96f, 0.62f, 0.22f)) << "the choose button";
  KeepPicture("QM_ACCOUNT_CREATE_TREE_PNG");

  // Three body types to list (body types are offered whatever the body).
  std::string sql =
      "CREATE TABLE CharPartData (CharPartId INTEGER, CharPartType INTEGER, Name_Kor TEXT, Name_Eng TEXT, "
      "Name_Jpn TEXT, IconId TEXT, IconId_ColorA TEXT, IconId_ColorB TEXT, ReqBodyType INTEGER, DefaultCharId "
      "INTEGER, DefaultEyeColorId INTEGER, DefaultHairSkin TEXT, DefaultHairColorId INTEGER, DefaultClothSkin TEXT, "
      "DefaultClothSkinColorAMeterialType INTEGER, DefaultClothSkinColorAId INTEGER, "
      "DefaultClothSkinColorBMeterialType INTEGER, DefaultClothSkinColorBId INTEGER, DefaultBodyColorId INTEGER, "
      "DefaultFaceSkin TEXT, IconTagType INTEGER, IsCreate INTEGER, IsDressroom INTEGER, SortIndex INTEGER, "
      "IsTestData INTEGER);INSERT INTO CharPartData VALUES ";
  // The comma goes before each row but the first, which works because 100 is the lowest id:
  // (100,6,...),(200,6,...),(300,6,...). The INSERT names no columns, so the 25 values must keep
  // the order of the CREATE TABLE.
  for (int id : {100, 200, 300})
    sql += (id > 100 ? "," : "") + std::string("(") + std::to_string(id) +
           ",6,'k','Body','j','','','',0,0,0,'',0,'',0,0,0,0,0,'',0,1,1,0,0)";
  auto built = Quenmar::GameData::QmBuildImage({sql}, "");
  ASSERT_TRUE(built.bytes.has_value()) << built.error;
  // The table is shared by the whole process, hence the Clear at the end of the test. The bytes
  // are moved out, so built.bytes must not be read afterwards.
  Quenmar::GameData::DBC_CharPartData::LoadByEditor(Quenmar::GameData::MakeImageBytes(std::move(*built.bytes)));
  // These calls come after the load so that the three rows are there to list; 6 is the
  // CharPartType each of them was given.
  w->SubState->SetState("CreateAccount_InputName", true);
  w->UpdateCharEditItemList();
  w->SelectPartType(6, true);
  h.Step(10);
  // A capture is a still picture, so the second step needs a fresh one.
  pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  EXPECT_TRUE(Near(At(*pic, -90, 200), 0.95f, 0.8f, 0.65f)) << "the avatar's place";
  EXPECT_TRUE(Near(At(*pic, -200, -110), 1, 1, 1)) << "the name field";
  EXPECT_TRUE(Near(At(*pic, -120, -240), 0.36f, 0.72f, 0.34f)) << "the done button";
  // The background colour from the first step, now seen on the side where the first tree's button
  // was.
  EXPECT_TRUE(Near(At(*pic, -400, 150), 0.2f, 0.24f, 0.45f)) << "the trees are gone";
  EXPECT_TRUE(Near(At(*pic, -560, 170), 0.45f, 0.6f, 0.5f)) << "the body-type button";
  EXPECT_TRUE(Near(At(*pic, 560, 30), 0.75f, 0.55f, 0.35f)) << "the random-look button";
  EXPECT_TRUE(Near(At(*pic, -388, 177), 0.3f, 0.34f, 0.42f)) << "the first part row";
  // Same height as the row check but 40 to the right, where white tells the icon from the row's
  // dark plate.
  EXPECT_TRUE(Near(At(*pic, -348, 177), 1, 1, 1)) << "its icon";
  // The picture with the avatar's body is window_bodies_test.cpp's.
  Quenmar::GameData::DBC_CharPartData::Clear();
}

}  // namespace
}  // namespace windows_test

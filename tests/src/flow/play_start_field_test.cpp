// The home's field at the start of play: the field's scenery step runs before the field build in
// the running sequence, so the build finds the field's template already shown; the room scene's
// field camera draws the field under the UI and takes the built field's zoom limits.

#include <mutex>
#include <string>
#include <vector>

#include "context/home/cd_field.h"
#include "context/home/cd_home.h"
#include "context/user/cd_user.h"
#include "field/camera/camera_ctrl.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "../flow_fixture.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/log.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/screen.h"

namespace {

using S = eQmGameStatus;

TEST_F(FlowTest, ThePlayStartSetsTheFieldsSceneryUpBeforeItsBuild) {
  std::mutex lock;  // any thread may log
  std::vector<std::string> events;
  const std::string kMark = "SettingEvnrionment._DoTask ";
  rt::Debug::LogListener marks([&](const std::string& text, const std::string&, rt::LogType) {
    if (text.rfind(kMark, 0) != 0) return;
    std::lock_guard<std::mutex> hold(lock);
    events.push_back("scenery " + text.substr(kMark.size()));
  });
  // The wired field set-up, watched: it queues the build of the field's objects.
  const QmFlowFieldSetup build = FlowFieldSetupSeam().Get();
  int32_t shownAtBuild = -1;
  FlowFieldSetupSeam().Install(QmFlowFieldSetup([&, build](int32_t fieldId) {
    {
      std::lock_guard<std::mutex> hold(lock);
      events.push_back("build " + std::to_string(fieldId));
    }
    const QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
    shownAtBuild = mgr ? mgr->FieldID : 0;
    build(fieldId);
  }));

  QmHeadlessUi()->QueueAnswer(QmMsgBoxAnswer::OkYes);  // the welcome notice
  QmHeadlessUi()->QueueAnswer(QmMsgBoxAnswer::OkYes);  // the download size
  Begin();
  ASSERT_TRUE(RunUntilStatus(S::Playing)) << testing::PrintToString(Statuses());

  CDUser* me = ClientData::MyUser();
  ASSERT_TRUE(me && me->Home && me->Home->CurrentField());
  const int32_t fieldId = me->Home->CurrentField()->Field_ID;
  ASSERT_NE(fieldId, 0);
  std::lock_guard<std::mutex> hold(lock);
  EXPECT_EQ(events, (std::vector<std::string>{"scenery Start", "scenery End", "build " + std::to_string(fieldId)}));
  EXPECT_EQ(shownAtBuild, fieldId) << "the scenery step loads the field's template before the build";
  const QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  ASSERT_NE(mgr, nullptr);
  EXPECT_EQ(mgr->FieldID, fieldId);
}

TEST_F(FlowTest, TheRoomScenesFieldCameraFramesTheBuiltFieldUnderTheUi) {
  QmHeadlessUi()->QueueAnswer(QmMsgBoxAnswer::OkYes);  // the welcome notice
  QmHeadlessUi()->QueueAnswer(QmMsgBoxAnswer::OkYes);  // the download size
  Begin();
  ASSERT_TRUE(RunUntilStatus(S::Playing)) << testing::PrintToString(Statuses());

  CameraCtrl* ctrl = CameraCtrl::instance();
  ASSERT_NE(ctrl, nullptr) << "the room scene makes the field camera";
  ASSERT_NE(ctrl->MainCamera, nullptr);
  EXPECT_TRUE(ctrl->GetGameObject()->CompareTag("MainCamera")) << "pointer events that miss the UI reach it";
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  ASSERT_NE(mgr, nullptr);
  // Set up again once the field was built: the field's zoom range, not the creation default.
  ASSERT_NE(mgr->Field_ZoomLimit, rt::Vector2(0, 0));
  EXPECT_EQ(ctrl->m_ConvertZoomFactor, mgr->Field_ZoomLimit);

  // Each layer is drawn by one kind of camera: the field's by the field camera, the UI's by
  // the UI cameras over it, each UI layer by one of them.
  const int field = rt::LayerMask::NameToLayer("Field");
  const int ui = rt::LayerMask::NameToLayer("UI");
  const int common = rt::LayerMask::NameToLayer("UI_Common");
  const int dialog = rt::LayerMask::NameToLayer("UI_Dialog");
  ASSERT_GE(field, 0);
  ASSERT_GE(common, 0);
  ASSERT_GE(dialog, 0);
  int uiDrawers = 0, commonDrawers = 0, dialogDrawers = 0;
  for (rt::Camera* camera : rt::Camera::AllCameras()) {
    SCOPED_TRACE(camera->GetGameObject()->Name());
    const bool isField = camera == ctrl->MainCamera;
    EXPECT_EQ(camera->Culls(field), isField);
    EXPECT_EQ(camera->Culls(ui) || camera->Culls(common) || camera->Culls(dialog), !isField);
    uiDrawers += camera->Culls(ui);
    commonDrawers += camera->Culls(common);
    dialogDrawers += camera->Culls(dialog);
    if (!isField) {
      EXPECT_GT(camera->Depth(), ctrl->MainCamera->Depth());
    }
  }
  EXPECT_EQ(uiDrawers, 1);
  EXPECT_EQ(commonDrawers, 1);
  // The characters' balloons have a camera of their own, under the windows' one.
  EXPECT_EQ(dialogDrawers, 1);
  // The middle of the home's first zone is on screen.
  const rt::Vector3 middle = ctrl->MainCamera->WorldToScreenPoint(mgr->GetWorldPosByTileCoord({10, 9}, eQmFieldZValue::Zero));
  EXPECT_GT(middle.x, 0);
  EXPECT_LT(middle.x, rt::Screen::Width());
  EXPECT_GT(middle.y, 0);
  EXPECT_LT(middle.y, rt::Screen::Height());
}

}  // namespace

// The home's screenshot window, opened through its mode over a field camera and the field's
// overlay panels: the panels and the zoom range while it is open, a saved capture with its
// message, share controls and hint balloon, a second capture after the first, failures, the
// whole-home view and its roll-back, the room case, the timeline post and the messenger share.

#include <unistd.h>

#include <filesystem>
#include <thread>

#include "../../../framework_fixture.h"
#include "field/camera/camera_ctrl.h"
#include "field_overlay/qm_ui_panel_field_balloon.h"
#include "field_overlay/qm_ui_panel_indicator_mgr.h"
#include "field_overlay/qm_ui_panel_result_obj_mgr.h"
#include "field/placement/object_manager.h"
#include "gamedata/tables/ref_message_box.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/application.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/transform.h"
#include "runtime/sdk/build_info.h"
#include "runtime/sdk/media_gallery.h"
#include "runtime/sprites/sprite_camera.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/widgets/ui_label.h"
#include "integration/qm_resize_texture_thread.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui/windows/capture/qm_capture_manager.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"
#include "ui/windows/timeline/qm_ui_window_tollo_share.h"

namespace framework_test {
namespace {

using Quenmar::GameData::Ref_MessageBox;

// Fixture for the screenshot window. SetUp builds a field camera, three overlay panels and an
// object registry, with both application paths pointed into a folder of the test's own. A test
// calls Open, starts a capture on the window it gets, lets FinishCapture run the frames, and
// clears the message boxes with CloseBoxes before it looks for a box again.
class CaptureWindowTest : public FrameworkTest {
 protected:
  void SetUp() override {
    // Each test process writes its pictures into its own folder.
    folder_ = std::filesystem::temp_directory_path() /
              ("qm_capture_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A process id can come round again, so a folder left by a killed run may still hold pictures;
    // it is emptied before use.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    rt::Application::SetPersistentDataPath(folder_.string());
    // The desktop's documents (the timeline's pictures) sit beside the data folder.
    savedDataPath_ = rt::Application::DataPath();
    // Documents lie beside the data folder, so a data path of folder_/Assets makes folder_ itself
    // the documents folder.
    rt::Application::SetDataPath((folder_ / "Assets").string());
    UseTexts();
    // A failed assertion here ends SetUp and skips the test body, but TearDown still runs, with
    // the pointers below still null.
    ASSERT_NE(Mgr(), nullptr);
    ASSERT_NE(Common(), nullptr);

    field_ = rt::GameObject::Create("FieldCamera");
    // The object stays inactive until its three components are on it and the sprite camera has its
    // height, so activation meets the complete set.
    field_->SetActive(false);
    field_->AddComponent<rt::Camera>();
    field_->AddComponent<rt::sprites::SpriteCamera>()->nativeResolutionHeight = 720;
    camera_ = field_->AddComponent<CameraCtrl>();
    field_->SetActive(true);
    // These limits and the zoom of 1.0 are the field's own values; the window replaces the limits
    // while open, and the first test expects exactly 0.5 and 2.0 back.
    camera_->m_ConvertZoomFactor = {0.5f, 2.0f};
    camera_->SetZoomFactor(1.0f);

    // Child hangs the panels under this object, so it has to exist first, and destroying it takes
    // all three along.
    overlays_ = rt::GameObject::Create("Overlays");
    balloons_ = Child("Balloons")->AddComponent<QmUIPanelFieldBalloon>();
    results_ = Child("Results")->AddComponent<QmUIPanelResultObjMgr>();
    indicators_ = Child("Indicators")->AddComponent<QmUIPanelIndicatorMgr>();
    registry_ = rt::GameObject::Create("Objects")->AddComponent<ObjectManager>();
  }
  void TearDown() override {
    // A test may end with the window open. The mode is ended before the camera and the panels are
    // destroyed, because closing gives the zoom range back to the one and shows the others again.
    if (QmUIMode::Current() == eQmUIMode::Screenshot) QmUIMode::End(eQmUIMode::Screenshot, 0);
    h.Step(5);
    for (rt::Component* c : {static_cast<rt::Component*>(camera_), static_cast<rt::Component*>(registry_)})
      if (c) rt::Object::DestroyImmediate(c->GetGameObject());
    rt::Object::DestroyImmediate(overlays_);
    QmUIGlobalWindowMgr::Reset();
    // The data path belongs to the whole process, so a test that runs later would otherwise
    // inherit this folder.
    rt::Application::SetDataPath(savedDataPath_);
    // A resize still running writes its picture into the folder after it is gone.
    while (QmResizeTextureThread::RunningWorkers() > 0) std::this_thread::yield();
    std::filesystem::remove_all(folder_);
  }

  // The common UI brings its own fly-out panel when it is made; the newest one is the field's.
  rt::GameObject* Results() {
    QmUIPanelResultObjMgr* results = QmUIPanelResultObjMgr::Get();
    EXPECT_NE(results, nullptr);
    // EXPECT_NE only records the failure and goes on, so the fixture's own panel stands in to
    // spare the caller a null pointer.
    return results ? results->GetGameObject() : results_->GetGameObject();
  }
  rt::GameObject* Child(const char* name) {
    rt::GameObject* go = rt::GameObject::Create(name);
    go->GetTransform()->SetParent(overlays_->GetTransform());
    return go;
  }

  // Builds a message table with a text for a saved capture, a failed one and refused access. Only
  // the Japanese name carries a real text; the Korean and English ones are fillers.
  void UseTexts() {
    gamedata_test::UseTextImage({
        DBC_CreateTableSql(DBC_MessageBox::TableInfo()),
        "INSERT INTO MessageBox (String_ID, MessageBoxKind, IgnoreBackButton, IsTestData, Name_Kor, Name_Eng, "
        "Name_Jpn, TextOkYes_Jpn, TextNo_Jpn, TextCancel_Jpn) VALUES "
        "(7166, 1, 0, 0, 'k', 'e', 'Saved.', '', '', ''),"
        "(7167, 1, 0, 0, 'k', 'e', 'Not saved.', '', '', ''),"
        "(7203, 1, 0, 0, 'k', 'e', 'No access.', '', '', '');",
    });
  }

  // Begins the screenshot mode, runs the batches and a few frames, and returns its window. The
  // result may be null: a fatal assertion cannot be used in a function that returns a value, so
  // callers assert on the pointer themselves.
  QmCaptureManager* Open() {
    QmUIMode::Begin(eQmUIMode::Screenshot, 0);
    RunBatches();
    h.Step(5);
    QmCaptureManager* w = QmUIMode::WindowCaptureManager();
    EXPECT_TRUE(w && w->IsShowWindow());
    return w;
  }
  // Frames until the capture has ended (its routine, the flash and the save).
  void FinishCapture(QmCaptureManager* w) {
    // Stops at the first frame after the capture ends. The limit of 120 frames, two seconds at 60
    // a second, turns a capture that never ends into a failure instead of a hang.
    for (int i = 0; i < 120 && w->IsCapturing(); ++i) h.Step();
    EXPECT_FALSE(w->IsCapturing());
  }
  // True while a box with this message is open. A box stays until it is answered, so one left from
  // an earlier capture would satisfy a later check.
  bool Box(Ref_MessageBox id) { return Common()->IsHaveMsgBox(id); }
  void CloseBoxes() {
    for (QmUIMessageBox* box : Common()->GetMsgBox()) box->OnButtonOk();
    h.Step(10);
  }

  std::filesystem::path folder_;
  std::string savedDataPath_;
  rt::GameObject* field_ = nullptr;
  rt::GameObject* overlays_ = nullptr;
  CameraCtrl* camera_ = nullptr;
  QmUIPanelFieldBalloon* balloons_ = nullptr;
  // Only the fallback of Results(); checks go through that method because another panel may be the
  // current one.
  QmUIPanelResultObjMgr* results_ = nullptr;
  QmUIPanelIndicatorMgr* indicators_ = nullptr;
  ObjectManager* registry_ = nullptr;
};

TEST_F(CaptureWindowTest, OpenWindowHidesTheOverlaysAndKeepsItsZoomRangeUntilClosed) {
  QmCaptureManager* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(balloons_->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(Results()->ActiveSelf());
  EXPECT_FALSE(indicators_->GetGameObject()->ActiveSelf());
  // x is the lower and y the upper limit; both now come from the window.
  EXPECT_EQ(camera_->m_ConvertZoomFactor.x, w->ZoomFactor_Min);
  EXPECT_EQ(camera_->m_ConvertZoomFactor.y, w->ZoomFactor_Max);
  EXPECT_TRUE(w->SceenshotGroup->ActiveSelf());
  EXPECT_FALSE(w->WaterMark->ActiveSelf());
  EXPECT_FALSE(w->Button_Share->ActiveSelf());
  ASSERT_TRUE(w->iOSReceiver);
  EXPECT_EQ(w->iOSReceiver->Name(), "QmCaptureReceiver");
  EXPECT_TRUE(w->btnCaptureFullShot->isEnabled()) << "outside rooms";

  // Zoomed out beyond the field's range while open: closing snaps the zoom back into it.
  camera_->SetZoomFactor(0.2f);
  QmUIMode::End(eQmUIMode::Screenshot, 0);
  h.Step(20);
  // Closing hides the window but keeps the object, so its fields can still be read through w.
  EXPECT_FALSE(w->IsShowWindow());
  EXPECT_EQ(camera_->m_ConvertZoomFactor.x, 0.5f);
  EXPECT_EQ(camera_->m_ConvertZoomFactor.y, 2.0f);
  // 0.2 lies under the field's minimum of 0.5, so the zoom lands on 0.5, the nearest allowed
  // value, and not on the 1.0 it had before the window opened.
  EXPECT_FLOAT_EQ(camera_->ZoomFactor(), 0.5f);
  EXPECT_TRUE(balloons_->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(Results()->ActiveSelf());
  EXPECT_TRUE(indicators_->GetGameObject()->ActiveSelf());
  // The receiver lives only while the window is open: it was there after Open and is gone now.
  EXPECT_FALSE(w->iOSReceiver);
}

TEST_F(CaptureWindowTest, ASavedCaptureConfirmsOffersTheShareAndASecondOneSavesToo) {
  QmCaptureManager* w = Open();
  ASSERT_NE(w, nullptr);
  // The second round starts with the share controls up and a path already stored, so it shows that
  // leftovers of one capture do not disturb the next.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    w->OnScreenShot();
    // Checked before any frame is stepped: OnScreenShot itself has to swap the controls for the
    // watermark, or the captured frame could still show them.
    EXPECT_FALSE(w->SceenshotGroup->ActiveSelf()) << "the controls stay out of the picture";
    EXPECT_TRUE(w->WaterMark->ActiveSelf());
    FinishCapture(w);
    EXPECT_TRUE(Box(Ref_MessageBox::Capture_Success));
    EXPECT_FALSE(Box(Ref_MessageBox::Capture_Failure));
    // Fatal on purpose, since file_size throws for a path that does not exist.
    ASSERT_FALSE(w->lastSavePath.empty());
    EXPECT_GT(std::filesystem::file_size(w->lastSavePath), 0u);
    EXPECT_TRUE(w->SceenshotGroup->ActiveSelf());
    EXPECT_FALSE(w->WaterMark->ActiveSelf());
    EXPECT_TRUE(w->Button_Share->ActiveSelf());
    EXPECT_TRUE(w->Ballon_Share->ActiveSelf());
    // The window's input lock must be given back once the capture is over, or the player could tap
    // nothing.
    EXPECT_FALSE(QmUiServices::IsInputLockHeld(eQmLock::_QmCaptureManager));
    // Without this the success box of round 0 would make the check of round 1 pass by itself.
    CloseBoxes();
  }

  // The hint balloon goes after 7 s; the share button stays.
  h.Step(60 * 4);
  EXPECT_TRUE(w->Ballon_Share->ActiveSelf());
  h.Step(60 * 4);
  EXPECT_FALSE(w->Ballon_Share->ActiveSelf());
  EXPECT_TRUE(w->Button_Share->ActiveSelf());
  EXPECT_TRUE(std::filesystem::exists(w->lastSavePath)) << "kept on the desktop";
}

TEST_F(CaptureWindowTest, AnExportThatCannotBeWrittenFailsWithNothingToShare) {
  QmCaptureManager* w = Open();
  ASSERT_NE(w, nullptr);
  // The package writes below a plain file, where no folder can be made.
  ASSERT_FALSE(rt::WriteAllText((folder_ / "plain").string(), "x"));
  // Changed only after the window has opened, so the capture has to take the path as it stands
  // when the picture is written.
  rt::Application::SetPersistentDataPath((folder_ / "plain" / "deeper").string());
  w->OnScreenShot();
  FinishCapture(w);
  EXPECT_TRUE(Box(Ref_MessageBox::Capture_Failure));
  EXPECT_FALSE(Box(Ref_MessageBox::Capture_Success));
  // An empty path is how the window says that there is no picture to share.
  EXPECT_TRUE(w->lastSavePath.empty());
  EXPECT_FALSE(w->Button_Share->ActiveSelf());
  EXPECT_FALSE(w->Ballon_Share->ActiveSelf());
  EXPECT_TRUE(w->SceenshotGroup->ActiveSelf());
  EXPECT_FALSE(QmUiServices::IsInputLockHeld(eQmLock::_QmCaptureManager));

  // Nothing saved: the timeline post opens nothing.
  w->OnTimeLineShare();
  h.Step(3);
  QmUIWindowTimelineWrite* write = QmUIMode::WindowTimelineWrite();
  // The getter may give no window at all or one that is not shown; both count as not opened.
  EXPECT_TRUE(!write || !write->IsShowWindow());
}

TEST_F(CaptureWindowTest, TheWholeHomeIsShotFromTheCaptureViewAndTheViewComesBack) {
  QmCaptureManager* w = Open();
  ASSERT_NE(w, nullptr);
  // Position and zoom are moved off their starting values, so a view that fell back to defaults
  // instead of the saved one would be noticed.
  camera_->GetTransform()->SetLocalPosition({3, 4, -100});
  camera_->SetZoomFactor(1.5f);
  w->SetFullShot();
  // SetFullShot moves the camera at once, before any frame runs, so the shot is taken from the
  // capture view.
  EXPECT_FLOAT_EQ(camera_->ZoomFactor(), camera_->ZoomFactor_Capture);
  EXPECT_EQ(camera_->GetTransform()->Position().x, camera_->Position_Capture.x);
  FinishCapture(w);
  EXPECT_TRUE(Box(Ref_MessageBox::Capture_Success));
  // The earlier view has to be back by the time IsCapturing turns false, not some frames later.
  EXPECT_FLOAT_EQ(camera_->ZoomFactor(), 1.5f);
  EXPECT_FLOAT_EQ(camera_->GetTransform()->LocalPosition().x, 3.0f);
  EXPECT_FLOAT_EQ(camera_->GetTransform()->LocalPosition().y, 4.0f);
}

TEST_F(CaptureWindowTest, InsideARoomTheWholeHomeButtonIsOffAndDoesNothing) {
  // The field type is set before Open, so the window already finds itself in a room when it sets
  // up its button.
  registry_->SetCurFieldType(FieldType::Room);
  QmCaptureManager* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->btnCaptureFullShot->isEnabled());
  camera_->SetZoomFactor(1.5f);
  // Called directly, past the disabled button: the method has to refuse by itself. The zoom of 1.5
  // would change if it went to the capture view.
  w->SetFullShot();
  EXPECT_FALSE(w->IsCapturing());
  EXPECT_FLOAT_EQ(camera_->ZoomFactor(), 1.5f);
  EXPECT_TRUE(w->SceenshotGroup->ActiveSelf());
}

TEST_F(CaptureWindowTest, ThePostOpensTheTimelineWithTheFieldPicture) {
  QmCaptureManager* w = Open();
  ASSERT_NE(w, nullptr);
  w->OnScreenShot();
  FinishCapture(w);
  CloseBoxes();
  ASSERT_FALSE(w->lastSavePath.empty());
  w->OnTimeLineShare();
  // The hint goes in the call itself, together with its remaining time, without waiting for a
  // frame.
  EXPECT_FALSE(w->Ballon_Share->ActiveSelf());
  EXPECT_EQ(w->ballonShowtime, 0);
  h.Step(10);
  QmUIWindowTimelineWrite* write = QmUIMode::WindowTimelineWrite();
  ASSERT_NE(write, nullptr);
  EXPECT_TRUE(write->IsShowWindow());
  EXPECT_EQ(write->GameFeed, 10);
  EXPECT_EQ(write->CapturePath, w->lastSavePath);
  // The post's own copy goes to the documents, not wherever the process happens to run.
  EXPECT_EQ(std::filesystem::path(write->SavePath).parent_path(), folder_);
}

TEST_F(CaptureWindowTest, GalleryAnswersReachTheLiveWindow) {
  QmCaptureManager* w = Open();
  ASSERT_NE(w, nullptr);
  QmCaptureReceiver* receiver = w->iOSReceiver->GetComponent<QmCaptureReceiver>();
  ASSERT_NE(receiver, nullptr);
  // No capture was made here; the gallery's answer alone brings up the message and the share
  // button.
  receiver->OnSaveComplete("ignored");
  EXPECT_TRUE(Box(Ref_MessageBox::Capture_Success));
  EXPECT_TRUE(w->Button_Share->ActiveSelf());
  receiver->OnSaveFailPermission("ignored");
  EXPECT_TRUE(Box(Ref_MessageBox::Capture_ios_auth_failed));
  // The refusal comes after a success, so it must also take back the share controls that the
  // success had shown.
  EXPECT_FALSE(w->Button_Share->ActiveSelf());
  EXPECT_FALSE(w->Ballon_Share->ActiveSelf());
}

TEST_F(CaptureWindowTest, OnThePhoneTheSavedFileGoesWithTheHintAndOnClose) {
  // Set before Open, so the window runs as on a phone from the start. The platform is process-wide
  // and is put back at the end.
  rt::Application::SetPlatform(rt::RuntimePlatform::IPhonePlayer);
  QmCaptureManager* w = Open();
  ASSERT_NE(w, nullptr);
  w->OnScreenShot();
  FinishCapture(w);
  ASSERT_FALSE(w->lastSavePath.empty());
  // A copy, because the next capture stores its own path in the same field.
  const std::string first = w->lastSavePath;
  // 480 frames are 8 s, just past the 7 s of the hint balloon.
  h.Step(60 * 8);
  EXPECT_FALSE(std::filesystem::exists(first)) << "deleted with the hint balloon";
  CloseBoxes();

  w->OnScreenShot();
  FinishCapture(w);
  ASSERT_TRUE(std::filesystem::exists(w->lastSavePath));
  // Closed while the second hint is still up: 20 frames are far short of 7 s, so it is the closing
  // that deletes the file.
  QmUIMode::End(eQmUIMode::Screenshot, 0);
  h.Step(20);
  EXPECT_FALSE(std::filesystem::exists(w->lastSavePath)) << "deleted when the window closes";
  rt::Application::SetPlatform(rt::RuntimePlatform::LinuxPlayer);
}

TEST_F(CaptureWindowTest, OnThePhoneAnEmptySaveWaitsForTheGalleryButNotForever) {
  rt::Application::SetPlatform(rt::RuntimePlatform::IPhonePlayer);
  QmCaptureManager* w = Open();
  ASSERT_NE(w, nullptr);
  // One round in which the gallery answers and one in which it stays silent and the wait runs out.
  for (bool answered : {true, false}) {
    SCOPED_TRACE(answered);
    CloseBoxes();
    w->OnScreenShot();
    // The export is written at the end of the capture frame; the flash follows. Emptied
    // before the check, the file counts as not saved.
    const std::string path = (folder_ / "screenshot_1280x720.png").string();
    // Steps one frame at a time to catch the file between its writing and its check. The previous
    // round removed its file, so one found here belongs to this round.
    for (int i = 0; i < 30 && !std::filesystem::exists(path); ++i) h.Step();
    ASSERT_TRUE(std::filesystem::exists(path));
    ASSERT_FALSE(rt::WriteAllText(path, ""));
    FinishCapture(w);
    EXPECT_TRUE(w->lastSavePath.empty());
    EXPECT_FALSE(std::filesystem::exists(path)) << "the empty file is removed";
    // The capture itself counts as ended, yet input stays locked until the gallery answers or the
    // wait runs out.
    EXPECT_TRUE(QmUiServices::IsInputLockHeld(eQmLock::_QmCaptureManager)) << "waiting for the gallery";
    EXPECT_FALSE(Box(Ref_MessageBox::Capture_Failure));
    if (answered) {
      w->iOSReceiver->GetComponent<QmCaptureReceiver>()->OnSaveComplete("");
      EXPECT_FALSE(QmUiServices::IsInputLockHeld(eQmLock::_QmCaptureManager));
      EXPECT_TRUE(Box(Ref_MessageBox::Capture_Success));
      // A timeout of an answered save changes nothing later.
      h.Step(60 * 11);
      EXPECT_FALSE(Box(Ref_MessageBox::Capture_Failure));
    } else {
      // The limit is bracketed: after 540 frames (9 s) the lock still holds, and 120 frames later
      // (11 s) it is gone and the failure is shown.
      h.Step(60 * 9);
      EXPECT_TRUE(QmUiServices::IsInputLockHeld(eQmLock::_QmCaptureManager));
      h.Step(60 * 2);
      EXPECT_FALSE(QmUiServices::IsInputLockHeld(eQmLock::_QmCaptureManager));
      EXPECT_TRUE(Box(Ref_MessageBox::Capture_Failure));
    }
  }
  rt::Application::SetPlatform(rt::RuntimePlatform::LinuxPlayer);
}

TEST_F(CaptureWindowTest, TheMessengerShareHandsTheResizedBandToTheShareWindow) {
  QmCaptureManager* w = Open();
  ASSERT_NE(w, nullptr);
  w->OnShareTolloFeed();
  h.Step();
  EXPECT_TRUE(QmUiServices::IsInputLockHeld(eQmLock::OnShareTolloFeedProcess));
  // The resize runs on its worker: frames go on (yielding to it) until the lock is lowered.
  for (int i = 0; i < 200000 && QmUiServices::IsInputLockHeld(eQmLock::OnShareTolloFeedProcess); ++i) {
    h.Step();
    std::this_thread::yield();
  }
  EXPECT_FALSE(QmUiServices::IsInputLockHeld(eQmLock::OnShareTolloFeedProcess));
  QmUIWindowTolloShare* share = QmUIMode::WindowTolloShare();
  ASSERT_NE(share, nullptr);
  ASSERT_NE(share->thread, nullptr);
  ASSERT_NE(share->thread->resizedTexture(), nullptr);
  EXPECT_EQ(share->thread->resizedTexture()->Width(), 690);
  EXPECT_EQ(share->thread->resizedTexture()->Height(), 380);
}

TEST_F(CaptureWindowTest, TheResultToggleHidesTheFlyOutsAndWithTheOptionTheBalloonsToo) {
  QmCaptureManager* w = Open();
  ASSERT_NE(w, nullptr);
  // Closing brings both back whatever the toggle says.
  struct Case {
    // Goes into Hide_UIBallons, which works against its name here: true leaves the balloons up,
    // false lets them go with the fly-outs.
    bool hideBalloons;
    bool balloonsFollow;
  } cases[] = {{true, false}, {false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hideBalloons);
    w->Hide_UIBallons = c.hideBalloons;
    // Both panels are switched on first, so that a case does not depend on what the one before it
    // left hidden.
    QmUIPanelFieldBalloon::SetFieldBalloonActive(true);
    w->SetResultPanelHidden(false);
    EXPECT_TRUE(Results()->ActiveSelf());
    w->SetResultPanelHidden(true);
    EXPECT_FALSE(Results()->ActiveSelf());
    EXPECT_EQ(balloons_->GetGameObject()->ActiveSelf(), !c.balloonsFollow);
  }
}

TEST_F(CaptureWindowTest, AndroidsGalleryIsToldByTheWayItsSystemLevelTakes) {
  rt::Application::SetPlatform(rt::RuntimePlatform::Android);
  rt::sdk::BuildInfo build;
  // The level is put in place before Open, because the window takes it into android_sdk_level,
  // from where RefreshAndroidGallery chooses its way.
  build.sdkInt = 18;
  rt::sdk::Build::SetOverride(build);
  QmCaptureManager* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->android_sdk_level, 18);
  w->RefreshAndroidGallery("/roll/a.png");
  // Written straight into the window to cross the boundary: 18 still broadcasts, 19 adds the
  // picture. From level 19 Android refuses this broadcast from ordinary apps.
  w->android_sdk_level = 19;
  w->RefreshAndroidGallery("/roll/b.png");
  const auto& calls = rt::sdk::MediaGallery::Calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].kind, rt::sdk::MediaGallery::Call::Kind::Broadcast);
  EXPECT_EQ(calls[0].action, "android.intent.action.MEDIA_MOUNTED");
  EXPECT_EQ(calls[0].target, "file:///roll/a.png");
  EXPECT_EQ(calls[1].kind, rt::sdk::MediaGallery::Call::Kind::AddPicture);
  EXPECT_EQ(calls[1].target, "/roll/b.png");
  EXPECT_FALSE(calls[1].activity.IsNone());
  // The platform is looked up at each call, so the same open window stops telling the gallery and
  // the count stays at 2.
  rt::Application::SetPlatform(rt::RuntimePlatform::LinuxPlayer);
  w->RefreshAndroidGallery("/roll/c.png");
  EXPECT_EQ(rt::sdk::MediaGallery::Calls().size(), 2u) << "nothing off Android";
}

TEST_F(CaptureWindowTest, TheShareRewardShowsItsAmount) {
  QmCaptureManager* w = Open();
  ASSERT_NE(w, nullptr);
  w->SetTolloShareRewardInfo(0, 30);
  EXPECT_EQ(w->TolloShareRewardLabel->text(), "+30");
  // Once the day's reward has been taken, its display is hidden, whatever amount was set.
  w->SetIsGetDailyRoomShareReward(true);
  EXPECT_TRUE(w->IsGetDailyRoomShareReward());
  EXPECT_FALSE(w->TolloShareReward->ActiveSelf());
}

}  // namespace
}  // namespace framework_test

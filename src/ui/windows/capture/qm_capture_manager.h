#pragma once
// The home's screenshot window (window type Screenshot_main, mode Screenshot). While it is open
// the field shows no balloons, indicators or reward fly-outs and the camera keeps to the
// window's own zoom range. Its buttons capture the current view or the whole home through the
// scene's screenshot package, confirm the save, and then offer the picture to the timeline; a
// messenger share reads a centred band of the screen, resized on a worker thread.
//
// QmCaptureReceiver sits on its own object while the window is open and hands the phone
// gallery's answers to the live window.

#include <memory>
#include <string>
#include <vector>

#include "runtime/engine/math/vector2.h"
#include "runtime/engine/routine.h"
#include "runtime/screenshot/screenshot_manager.h"
#include "ui_base/framework/qm_ui_window.h"

namespace rt {
class Sprite;
class Texture2D;
namespace ui {
class UIButton;
class UILabel;
class UISprite;
class UIToggle;
}  // namespace ui
}  // namespace rt

class QmPacketWaitHold;

class QmCaptureManager : public QmUIWindow {
 public:
  RT_DESCRIBED(QmCaptureManager);
  QmCaptureManager();
  ~QmCaptureManager() override;

  static QmCaptureManager* instance();
  static QmCaptureManager* GET() { return instance(); }
  static void ForgetInstance();

  bool Hide_UIBallons = true;
  float ZoomFactor_Min = 0.125f;
  float ZoomFactor_Max = 0.9f;
  rt::Ref<rt::GameObject> SceenshotGroup;
  rt::Ref<rt::GameObject> WaterMark;
  rt::Ref<rt::GameObject> Button_Share;
  rt::Ref<rt::GameObject> Ballon_Share;
  std::shared_ptr<rt::Sprite> Sprite_WaterMark_01;
  std::shared_ptr<rt::Sprite> Sprite_WaterMark_02;
  float duration_FadeIn = 0.2f;
  float duration_FadeOut = 0.2f;
  std::string fileName = "dovrel_capture_";
  std::string SS_Path_Android = "mnt/sdcard/DCIM/Camera/";
  rt::Vector2 originZoomFactor;
  std::string lastSavePath;
  int CaptureSizeX = 1280;
  int CaptureSizeY = 720;
  rt::Ref<rt::GameObject> iOSReceiver;
  rt::Ref<rt::GameObject> TolloShareObject;
  rt::Ref<rt::GameObject> TolloShareReward;
  rt::Ref<rt::ui::UISprite> TolloShareRewardIcon;
  rt::Ref<rt::ui::UILabel> TolloShareRewardLabel;
  rt::Ref<rt::ui::UIButton> btnCaptureFullShot;
  bool m_IsGetDailyRoomShareReward = false;
  float ballonShowtime = 0;
  int ToLloFeedTextureWidth = 690;
  int ToLloFeedTextureHeight = 380;
  bool captureCheckFlag = false;
  int padding = 10;
  int android_sdk_level = 0;
  // The screenshot package's resolutions when the window first met it: the package forgets
  // its resolutions after every capture, and the next capture gives them back.
  std::vector<rt::screenshot::Resolution> packageResolutions;

  bool IsGetDailyRoomShareReward() const { return m_IsGetDailyRoomShareReward; }
  void SetIsGetDailyRoomShareReward(bool value);
  void SetTolloShareRewardInfo(int32_t itemId, int32_t amount);
  void UpdateByShareReward();

  // Buttons.
  void OnScreenShot();
  void SetFullShot();
  void OnTimeLineShare();
  void OnShareTolloFeed();
  // The result-panel toggle (the toggle that changed is the toolkit's current one).
  void OnTogglePanelResultOBject();
  void SetResultPanelHidden(bool hidden);

  // The gallery's answers.
  void OnSaveComplete();
  void OnSaveFail();
  void OnSaveFailPermission();

  // Picture operations the capture flows do not use.
  std::shared_ptr<rt::Texture2D> ScaleTexture(const rt::Texture2D* source, int width, int height) const;
  std::shared_ptr<rt::Texture2D> AddWatermark(std::shared_ptr<rt::Texture2D> background,
                                              const rt::Texture2D* watermark) const;
  std::shared_ptr<rt::Texture2D> textureFromSprite(const rt::Sprite* sprite) const;
  std::string GetPathCameraRoll(const std::string& name) const;
  void RefreshAndroidGallery(const std::string& path) const;
  void SaveToIOSCameraRoll(const std::string&) const {}
  rt::Routine OnCapture();

  bool IsCapturing() const { return capture_.IsRunning(); }
  // How long a save on the phone waits for the gallery's answer before it counts as failed.
  static constexpr float kGalleryAnswerSeconds = 10.0f;

 protected:
  void OnAwakeUI() override;
  void OnShowAfter() override;
  void OnHideBefore() override;
  void OnHideAfter() override;
  void OnUpdateUI() override;
  void OnDestroyUI() override;

 private:
  static rt::Routine Capture(rt::Ref<QmCaptureManager> self, bool rollBack);
  static rt::Routine AfterCapture(rt::Ref<QmCaptureManager> self, rt::Ref<rt::screenshot::ScreenshotManager> package);
  static rt::Routine GalleryAnswerTimeout(rt::Ref<QmCaptureManager> self, int generation);
  static rt::Routine ShareTolloFeed(rt::Ref<QmCaptureManager> self, int width, int height);
  void OnCaptureEnded();
  void StartCapture(bool rollBack);
  void ShowShareControls(bool shown);
  void SetDialogBalloonsActive(bool active);
  void DeleteLastSaveOnPhone();
  rt::screenshot::ScreenshotManager* Package();

  rt::RoutineHandle capture_;
  rt::Connection captureEnded_;
  rt::Ref<rt::screenshot::ScreenshotManager> package_;
  // The input locks of a save and of a messenger share, lowered by their ends.
  std::unique_ptr<QmPacketWaitHold> saveLock_;
  std::unique_ptr<QmPacketWaitHold> shareLock_;
  int saveGeneration_ = 0;  // one a save lock, so a late timeout leaves a newer save alone
  bool resultPanelHidden_ = false;  // the result-panel toggle's last value
};

// On the object "QmCaptureReceiver": the gallery's messages for the live window.
class QmCaptureReceiver : public rt::Component {
 public:
  RT_DESCRIBED(QmCaptureReceiver);
  void OnSaveComplete(const std::string& msg);
  void OnSaveFail(const std::string& msg);
  void OnSaveFailPermission(const std::string& msg);
};

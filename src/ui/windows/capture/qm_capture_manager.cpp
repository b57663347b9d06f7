/*
 * Runs the screenshot window from the tap to the offered share. A capture button swaps the
 * window's buttons for the watermark and starts Capture, which triggers the screenshot package and
 * then waits on captureCheckFlag. The package's end signal starts AfterCapture, which exports the
 * picture, judges the file on disk, ends in one of the OnSave methods and raises the flag last.
 * lastSavePath carries the saved file on to the timeline share, while the messenger share reads
 * the screen itself and needs no save. Showing the window takes over the camera's zoom range and
 * the field overlays, and hiding it hands both back.
 */
#include "ui/windows/capture/qm_capture_manager.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "assets/qm_reset_stage.h"
#include "runtime/base/file_io.h"
#include "runtime/base/global_reset.h"
#include "runtime/base/members.h"
#include "runtime/engine/application.h"
#include "runtime/engine/assets/resources.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/pool/spawn_pool.h"
#include "runtime/engine/render/screen_capture.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/time.h"
#include "runtime/sdk/activity.h"
#include "runtime/sdk/build_info.h"
#include "runtime/sdk/media_gallery.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "context/social/cd_popup_profile.h"
#include "context/util/qm_util_widget_kit.h"
#include "field/camera/camera_ctrl.h"
#include "field_overlay/qm_ui_panel_field_balloon.h"
#include "field_overlay/qm_ui_panel_indicator_mgr.h"
#include "field_overlay/qm_ui_panel_result_obj_mgr.h"
#include "field/placement/object_manager.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_util_resources.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/ref_message_box.h"
#include "integration/qm_platform_mgr.h"
#include "integration/qm_resize_texture_thread.h"
#include "ui_base/framework/balloons/qm_ui_balloons.h"
#include "ui_base/framework/common/qm_ui_global_common.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui/windows/capture/qm_capture_pictures.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"
#include "ui/windows/timeline/qm_ui_window_tollo_share.h"

using Quenmar::GameData::DBC_ItemData;
using Quenmar::GameData::QmString;
using Quenmar::GameData::Ref_MessageBox;

RT_RECORD(QmCaptureManager, QmUIWindow, RT_FIELD(Hide_UIBallons), RT_FIELD(ZoomFactor_Min), RT_FIELD(ZoomFactor_Max),
          RT_FIELD(SceenshotGroup), RT_FIELD(WaterMark), RT_FIELD(Button_Share), RT_FIELD(Ballon_Share),
          RT_FIELD(duration_FadeIn), RT_FIELD(duration_FadeOut), RT_FIELD(fileName), RT_FIELD(SS_Path_Android),
          RT_FIELD(CaptureSizeX), RT_FIELD(CaptureSizeY), RT_FIELD(TolloShareObject), RT_FIELD(TolloShareReward),
          RT_FIELD(TolloShareRewardIcon), RT_FIELD(TolloShareRewardLabel), RT_FIELD(btnCaptureFullShot),
          RT_FIELD(ToLloFeedTextureWidth), RT_FIELD(ToLloFeedTextureHeight), RT_FIELD(padding))
RT_ROOT_RECORD(QmCaptureReceiver)
QM_UI_WINDOW_REGISTER(WindowCaptureManager, Screenshot_main, QmCaptureManager)

#define QM_CAPTURE_METHODS(X) \
  X(OnScreenShot) X(SetFullShot) X(OnTimeLineShare) X(OnShareTolloFeed) X(OnTogglePanelResultOBject)
RT_MESSAGE_NAMES(QmCaptureMessages, QM_CAPTURE_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_CAPTURE_METHODS)

namespace {

// A plain pointer that owns nothing: the window sets it on awake and on show, and clears it when
// it is destroyed.
QmCaptureManager* gInstance = nullptr;
RT_GLOBAL_RESET(kQmResetStageUi, "QmCaptureManager", [] { QmCaptureManager::ForgetInstance(); })

constexpr float kShareBalloonSeconds = 7.0f;
constexpr const char* kReceiverName = "QmCaptureReceiver";
constexpr const char* kPackageName = "QmScreenshotPackage";

// References to scene objects may be unset, and an unset one is skipped.
void SetActive(const rt::Ref<rt::GameObject>& go, bool active) {
  if (go) go->SetActive(active);
}

bool OnPhone() { return rt::Application::Platform() == rt::RuntimePlatform::IPhonePlayer; }

void SetFieldOverlaysActive(bool active) {
  QmUIPanelFieldBalloon::SetFieldBalloonActive(active);
  if (QmUIPanelResultObjMgr* results = QmUIPanelResultObjMgr::Get()) results->GetGameObject()->SetActive(active);
  if (QmUIPanelIndicatorMgr* indicators = QmUIPanelIndicatorMgr::Get()) indicators->GetGameObject()->SetActive(active);
}

// Without an object registry the answer is false, so the full shot stays available.
bool InRoom() {
  ObjectManager* registry = ObjectManager::instance();
  return registry && registry->InRoom();
}

// Fourteen digits, year first and seconds last, so file names sort by time; with the closing zero
// they fit the 32 bytes.
std::string LocalStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &local);
  return text;
}

rt::Routine EndOfFrame() {
  rt::WaitForEndOfFrame end;
  co_await end;
}

}  // namespace

QmCaptureManager* QmCaptureManager::instance() { return gInstance; }
void QmCaptureManager::ForgetInstance() { gInstance = nullptr; }

QmCaptureManager::QmCaptureManager() { RT_MESSAGE_METHODS(QmCaptureMessages, QM_CAPTURE_METHODS); }

QmCaptureManager::~QmCaptureManager() {
  // Only the window that is still the current one clears the pointer, so a late destruction can't
  // wipe out a newer window's entry.
  if (gInstance == this) gInstance = nullptr;
}

void QmCaptureManager::OnAwakeUI() {
  gInstance = this;
  const CDPopupProfile* profile = CDPopupProfile::Get();
  // Without a profile the reward counts as not yet received, and the icon and amount keep what
  // they had.
  SetIsGetDailyRoomShareReward(profile && profile->IsGetDailyRoomShareReward);
  if (profile) SetTolloShareRewardInfo(profile->RoomShareRewardItemId, profile->RoomShareRewardItemAmount);
}

void QmCaptureManager::OnDestroyUI() {
  captureEnded_.Disconnect();
  if (iOSReceiver) rt::Object::DestroyImmediate(iOSReceiver.Get());
  if (gInstance == this) gInstance = nullptr;
}

void QmCaptureManager::SetIsGetDailyRoomShareReward(bool value) {
  m_IsGetDailyRoomShareReward = value;
  // The reward mark needs both an unclaimed reward and IsIdpTollo2(); passing true hides it in
  // either case.
  SetActive(TolloShareReward, !value && QmPlatformMgr::IsIdpTollo2());
  UpdateByShareReward();
  rt::Ref<QmCaptureManager> self = this;
  // The update is sent once now and once 0.1 seconds later. The window can go away during the
  // wait, so the reference is tested before use.
  StartRoutine([](rt::Ref<QmCaptureManager> w) -> rt::Routine {
    rt::WaitForSeconds wait{0.1f};
    co_await wait;
    if (w) w->UpdateByShareReward();
  }(self));
}

void QmCaptureManager::SetTolloShareRewardInfo(int32_t itemId, int32_t amount) {
  // An amount of 5 reads "+5". The label is set even when the item is unknown; in that case only
  // the icon stays as it was.
  if (TolloShareRewardLabel) TolloShareRewardLabel->SetText("+" + std::to_string(amount));
  if (const DBC_ItemData* item = DBC_ItemData::GetData(itemId); item && TolloShareRewardIcon)
    QmUtil::SetSpriteInfo(TolloShareRewardIcon.Get(), item->AtlasType, std::string(item->IconId()));
}

void QmCaptureManager::UpdateByShareReward() { EventExecuteUpdateInfo(); }

void QmCaptureManager::OnShowAfter() {
  // Set again on each show, because another window's awake may have taken the pointer since.
  gInstance = this;
  SetActive(SceenshotGroup, true);
  SetActive(WaterMark, false);
  ShowShareControls(false);
  SetActive(TolloShareObject, QmPlatformMgr::IsIdpTollo2());
  SetFieldOverlaysActive(false);
  if (CameraCtrl* camera = CameraCtrl::instance()) {
    // The camera's own range must be read before it is overwritten, since OnHideBefore restores it
    // from originZoomFactor.
    originZoomFactor = camera->m_ConvertZoomFactor;
    camera->m_ConvertZoomFactor = {ZoomFactor_Min, ZoomFactor_Max};
  }
  // Stays 0 on other platforms; its one reader, RefreshAndroidGallery, checks for Android first.
  if (rt::Application::Platform() == rt::RuntimePlatform::Android) android_sdk_level = rt::sdk::Build::Get().sdkInt;
  // OnHideBefore destroys the receiver and clears the reference, so each show after a hide builds
  // a new one.
  if (!iOSReceiver) {
    rt::GameObject* receiver = rt::GameObject::Create(kReceiverName);
    receiver->AddComponent<QmCaptureReceiver>();
    iOSReceiver = receiver;
  }
  if (btnCaptureFullShot) btnCaptureFullShot->SetIsEnabled(!InRoom());
  UpdateByShareReward();
}

void QmCaptureManager::OnHideBefore() {
  // A capture cut short by the close still gives the view and the dialogues back.
  if (capture_.IsRunning()) {
    // Stopping the routine cuts off the rollback at the end of Capture, so the camera is rolled
    // back here instead.
    StopRoutine(capture_);
    captureEnded_.Disconnect();
    if (CameraCtrl* camera = CameraCtrl::instance(); camera && camera->tempProp_Capture) camera->RollBackCaputure();
    SetDialogBalloonsActive(true);
  }
  // Dropping the locks gives input back whatever was pending. A gallery timeout still running then
  // finds no save lock and does nothing.
  saveLock_.reset();
  shareLock_.reset();
  SetFieldOverlaysActive(true);
  if (CameraCtrl* camera = CameraCtrl::instance()) {
    // The old range goes back first, then the current zoom is pulled into it. With an original
    // range of 0.3 to 0.8, a zoom of 0.2 picked in this window becomes 0.3, 0.85 becomes 0.8 and
    // 0.5 stays.
    camera->m_ConvertZoomFactor = originZoomFactor;
    const float zoom = camera->ZoomFactor();
    if (zoom < originZoomFactor.x)
      camera->SetZoomFactor(originZoomFactor.x);
    else if (zoom > originZoomFactor.y)
      camera->SetZoomFactor(originZoomFactor.y);
    camera->Reset();
  }
  if (iOSReceiver) rt::Object::DestroyImmediate(iOSReceiver.Get());
  iOSReceiver = nullptr;
  if (OnPhone()) DeleteLastSaveOnPhone();
}

// The engine frees at once what is no longer held: nothing to collect after hiding.
void QmCaptureManager::OnHideAfter() {}

void QmCaptureManager::OnUpdateUI() {
  // Zero means no balloon is timed. One shown at 12.0 is hidden on the first update after 19.0,
  // and setting the time back to zero makes that happen once.
  if (ballonShowtime <= 0 || rt::Time::Time() - ballonShowtime <= kShareBalloonSeconds) return;
  SetActive(Ballon_Share, false);
  ballonShowtime = 0;
  if (OnPhone()) DeleteLastSaveOnPhone();
}

void QmCaptureManager::DeleteLastSaveOnPhone() {
  // Both the balloon's timeout and the hide come here, so the file may already be gone; the
  // existence check makes the second call harmless.
  if (!lastSavePath.empty() && rt::FileExists(lastSavePath)) rt::DeleteFile(lastSavePath);
}

void QmCaptureManager::ShowShareControls(bool shown) {
  SetActive(Button_Share, shown);
  SetActive(Ballon_Share, shown);
  // The start time doubles as the running mark for OnUpdateUI, so hiding the controls must set it
  // to zero.
  ballonShowtime = shown ? rt::Time::Time() : 0;
}

void QmCaptureManager::SetDialogBalloonsActive(bool active) {
  QmUIGlobalDialogMgr* dialogs = QmUIGlobalDialogMgr::Get();
  if (dialogs && dialogs->DialogPool) dialogs->DialogPool->GetGameObject()->SetActive(active);
}

rt::screenshot::ScreenshotManager* QmCaptureManager::Package() {
  // The package is looked up once and kept. A scene's own package is preferred, and one is created
  // under this window only when none is found.
  if (!package_) {
    rt::screenshot::ScreenshotManager* found = rt::screenshot::ScreenshotManager::Find();
    if (!found) {
      // The home scene carries no package of its own: the window brings one sized like the
      // timeline's field pictures.
      rt::GameObject* go = rt::GameObject::Create(kPackageName);
      go->GetTransform()->SetParent(GetTransform());
      found = go->AddComponent<rt::screenshot::ScreenshotManager>();
      rt::screenshot::Resolution resolution;
      resolution.width = CaptureSizeX;
      resolution.height = CaptureSizeY;
      found->AddResolution(resolution);
    }
    package_ = found;
    // Copied at the first meeting, before a capture has emptied the list, so there is something to
    // restore from.
    packageResolutions = found->resolutions;
  }
  // Every capture ends by removing the package's resolutions; the next one needs them again.
  if (package_ && package_->resolutions.empty()) package_->resolutions = packageResolutions;
  return package_.Get();
}

void QmCaptureManager::OnScreenShot() {
  // One capture at a time, because captureCheckFlag and captureEnded_ are shared between captures.
  if (capture_.IsRunning()) return;
  SetActive(SceenshotGroup, false);
  SetActive(WaterMark, true);
  StartCapture(false);
}

void QmCaptureManager::SetFullShot() {
  // The button is disabled in a room when the window opens; this check also holds if the call
  // comes another way.
  if (InRoom() || capture_.IsRunning()) return;
  // The camera zooms out before the capture starts. Passing true to StartCapture pairs this with
  // the rollback at the end of Capture.
  if (CameraCtrl* camera = CameraCtrl::instance()) camera->SetCameraZoomMax(CameraCtrl::ZoomMaxType::CAPTURE);
  SetDialogBalloonsActive(false);
  SetActive(SceenshotGroup, false);
  SetActive(WaterMark, true);
  StartCapture(true);
}

// The kept handle is what the buttons test for a running capture and what OnHideBefore stops.
void QmCaptureManager::StartCapture(bool rollBack) { capture_ = StartRoutine(Capture(this, rollBack)); }

rt::Routine QmCaptureManager::Capture(rt::Ref<QmCaptureManager> self, bool rollBack) {
  // Cleared before the package is started, or a flag left from the last capture would end the wait
  // at once.
  self->captureCheckFlag = false;
  rt::screenshot::ScreenshotManager* package = self->Package();
  if (package) {
    rt::Ref<QmCaptureManager> w = self;
    // Connected before CaptureAll, so an end signalled during that call is not missed.
    self->captureEnded_ = package->CaptureEnded().Connect([w] {
      if (w) w->OnCaptureEnded();
    });
  }
  if (!package || !package->CaptureAll()) {
    // Nothing can be captured: the same end as a failed export.
    self->captureEnded_.Disconnect();
    // The flag set at the end of this branch lets the wait below fall through at once, so a full
    // shot that couldn't start still rolls its camera back.
    SetActive(self->SceenshotGroup, true);
    SetActive(self->WaterMark, false);
    self->SetDialogBalloonsActive(true);
    self->OnSaveFail();
    self->captureCheckFlag = true;
  }
  while (self && !self->captureCheckFlag) co_await rt::NextFrame{};
  // The camera moves back only after AfterCapture has finished with the picture and the package.
  if (self && rollBack)
    if (CameraCtrl* camera = CameraCtrl::instance()) camera->RollBackCaputure();
}

void QmCaptureManager::OnCaptureEnded() {
  // Each capture connects anew, so the connection is dropped as soon as it has fired. The work
  // runs in its own routine while Capture keeps waiting for the flag.
  captureEnded_.Disconnect();
  StartRoutine(AfterCapture(this, package_));
}

rt::Routine QmCaptureManager::AfterCapture(rt::Ref<QmCaptureManager> self,
                                           rt::Ref<rt::screenshot::ScreenshotManager> package) {
  // Every early end with a live window must raise the flag, or Capture would wait on and the
  // capture buttons would stay blocked.
  if (!package) {
    self->OnSaveFail();
    self->captureCheckFlag = true;
    co_return;
  }
  // The export result and path are taken now, before the flash and before the package's
  // resolutions are removed below.
  const bool exported = package->ExportAllToFiles();
  const std::string path = package->FirstActiveFilePath();
  if (QmUIGlobalCommon* common = QmUIGlobalCommon::Get()) {
    rt::Routine flash = common->ScreenShotFadeInOut(self->duration_FadeIn);
    co_await flash;
  }
  // The window may have been destroyed during the flash.
  if (!self) co_return;
  // Input is locked before the buttons return, and the OnSave methods release it.
  self->saveLock_ = std::make_unique<QmPacketWaitHold>(QmUiServices::RaiseInputLock(eQmLock::_QmCaptureManager));
  // Marks this save for its timeout. If save 3 waits for the gallery and save 4 begins, the timer
  // of 3 sees the number 4 and leaves the new lock alone.
  ++self->saveGeneration_;
  SetActive(self->SceenshotGroup, true);
  SetActive(self->WaterMark, false);
  self->SetDialogBalloonsActive(true);
  if (exported) {
    std::error_code error;
    // The overloads with an error code don't throw. A file that is simply missing is no error
    // here: it gives size 0 and takes the last branch, as an empty file does.
    const bool exists = std::filesystem::exists(path, error);
    const auto size = exists && !error ? std::filesystem::file_size(path, error) : 0;
    if (error) {
      self->saveLock_.reset();
    } else if (exists && size > 0) {
      // Set before OnSaveComplete, which shows the share controls that rely on this path.
      self->lastSavePath = path;
      self->OnSaveComplete();
    } else {
      // An empty file is removed so it doesn't stay behind. On the phone the lock stays up until
      // QmCaptureReceiver brings an answer or the ten seconds run out.
      if (rt::FileExists(path)) rt::DeleteFile(path);
      self->lastSavePath.clear();
      // On the phone the gallery's own answer decides; without one in time, the save failed
      // (the lock must not outlive a gallery that never answers).
      if (OnPhone())
        self->StartRoutine(GalleryAnswerTimeout(self, self->saveGeneration_));
      else
        self->OnSaveFail();
    }
  } else {
    self->OnSaveFail();
  }
  rt::Routine end = EndOfFrame();
  co_await end;
  // The package is cleaned up even if the window has gone meanwhile. Package() puts the
  // resolutions back for the next capture.
  if (package) {
    package->ClearCache();
    package->RemoveAllResolutions();
  }
  // Raised last, since it ends Capture and with that allows the next capture, which uses the same
  // package.
  if (self) self->captureCheckFlag = true;
}

rt::Routine QmCaptureManager::GalleryAnswerTimeout(rt::Ref<QmCaptureManager> self, int generation) {
  rt::WaitForSeconds wait{kGalleryAnswerSeconds};
  co_await wait;
  // Acts only if the same save is still waiting. An answer in time has already dropped the lock,
  // so no second message appears.
  if (self && self->saveGeneration_ == generation && self->saveLock_) self->OnSaveFail();
}

// Reached from AfterCapture when the file is on disk, or from the gallery's answer through
// QmCaptureReceiver.
void QmCaptureManager::OnSaveComplete() {
  QmString::MsgBox(Ref_MessageBox::Capture_Success);
  ShowShareControls(true);
  saveLock_.reset();
}

void QmCaptureManager::OnSaveFail() {
  QmString::MsgBox(Ref_MessageBox::Capture_Failure);
  ShowShareControls(false);
  saveLock_.reset();
}

// The gallery refused access: a message of its own, but the share controls and the lock end as in
// any failed save.
void QmCaptureManager::OnSaveFailPermission() {
  QmString::MsgBox(Ref_MessageBox::Capture_ios_auth_failed);
  ShowShareControls(false);
  rt::Resources::UnloadUnusedAssets();
  saveLock_.reset();
}

void QmCaptureManager::OnTimeLineShare() {
  if (!Ballon_Share || lastSavePath.empty()) return;
  Ballon_Share->SetActive(false);
  // Stopping the timer also keeps OnUpdateUI from deleting the picture on the phone seven seconds
  // after the balloon appeared, when the timeline may be using it.
  ballonShowtime = 0;
  if (QmUIWindowTimelineWrite* write = QmUIMode::WindowTimelineWrite())
    write->SetGameFeedWrite_Field(lastSavePath, CaptureSizeX, CaptureSizeY);
}

// The toolkit's toggles also report when they start: only a change of value acts.
void QmCaptureManager::OnTogglePanelResultOBject() {
  rt::ui::UIToggle* toggle = rt::ui::UIToggle::current;
  if (toggle && toggle->value() != resultPanelHidden_) SetResultPanelHidden(toggle->value());
}

void QmCaptureManager::SetResultPanelHidden(bool hidden) {
  // Remembered first, so a repeated report of the same value is ignored by the toggle handler.
  resultPanelHidden_ = hidden;
  if (QmUIPanelResultObjMgr* results = QmUIPanelResultObjMgr::Get()) results->GetGameObject()->SetActive(!hidden);
  // With Hide_UIBallons at its default of true, the balloons stay hidden as they were on show,
  // whatever the toggle says.
  if (!Hide_UIBallons) QmUIPanelFieldBalloon::SetFieldBalloonActive(!hidden);
}

void QmCaptureManager::OnShareTolloFeed() {
  // The lock doubles as the mark of a running share, so a second tap does nothing.
  if (shareLock_) return;
  StartRoutine(ShareTolloFeed(this, ToLloFeedTextureWidth, ToLloFeedTextureHeight));
}

rt::Routine QmCaptureManager::ShareTolloFeed(rt::Ref<QmCaptureManager> self, int width, int height) {
  self->shareLock_ = std::make_unique<QmPacketWaitHold>(QmUiServices::RaiseInputLock(eQmLock::OnShareTolloFeedProcess));
  // ReadPixels copies what has been drawn, so the frame must be complete before the band is read.
  rt::Routine frameEnd = EndOfFrame();
  co_await frameEnd;
  if (!self) co_return;
  const qm_capture::ShareBand band =
      qm_capture::CentredShareBand(rt::Screen::Width(), rt::Screen::Height(), width, height);
  // The height is kept at 1 or more, so a band of height 0 still gives a valid texture.
  auto bandTexture = std::make_shared<rt::Texture2D>(band.width, std::max(band.height, 1), rt::TextureFormat::RGB24, false);
  bandTexture->ReadPixels(rt::Rect(0, static_cast<float>(band.top), static_cast<float>(band.width),
                                   static_cast<float>(band.height)),
                          0, 0);
  bandTexture->Apply(false);
  // Shared because the job must live through the wait and is then handed to the share window with
  // its result.
  auto job = std::make_shared<QmResizeTextureThread>();
  job->Init(bandTexture, static_cast<float>(width), static_cast<float>(height));
  // This routine gives up its own hold on the unscaled band before waiting for the resize.
  bandTexture.reset();
  rt::Routine resize = job->_ResizeTexture();
  co_await resize;
  if (job->isSuccess() && job->resizedTexture())
    if (QmUIWindowTolloShare* share = QmUIMode::WindowTolloShare()) share->ShowRoomSharePostFeed(job);
  rt::Resources::UnloadUnusedAssets();
  // Released whether or not the resize succeeded, so the next share can start.
  if (self) self->shareLock_.reset();
}

std::shared_ptr<rt::Texture2D> QmCaptureManager::ScaleTexture(const rt::Texture2D* source, int width, int height) const {
  return qm_capture::ScaleTexture(source, width, height);
}

std::shared_ptr<rt::Texture2D> QmCaptureManager::AddWatermark(std::shared_ptr<rt::Texture2D> background,
                                                              const rt::Texture2D* watermark) const {
  // The picture is handed over rather than shared, and the window's padding sets the margin.
  return qm_capture::AddWatermark(std::move(background), watermark, padding);
}

std::shared_ptr<rt::Texture2D> QmCaptureManager::textureFromSprite(const rt::Sprite* sprite) const {
  return qm_capture::TextureFromSprite(sprite);
}

std::string QmCaptureManager::GetPathCameraRoll(const std::string& name) const {
  return qm_capture::PathCameraRoll(name, SS_Path_Android);
}

void QmCaptureManager::RefreshAndroidGallery(const std::string& path) const {
  if (rt::Application::Platform() != rt::RuntimePlatform::Android) return;
  const rt::sdk::Activity activity = rt::sdk::CurrentActivity::Get();
  // From level 19 on Android no longer lets ordinary apps send the media-mounted broadcast, so 18
  // broadcasts and 19 adds the picture directly. The level is read in OnShowAfter and is 0 before
  // that.
  if (android_sdk_level < 19)
    rt::sdk::MediaGallery::Broadcast(activity, "android.intent.action.MEDIA_MOUNTED", "file://" + path);
  else
    rt::sdk::MediaGallery::AddPicture(activity, path);
}

// A capture without the package: it writes the screen to a file, flashes, and then goes by whether
// the file exists. It takes no input lock.
rt::Routine QmCaptureManager::OnCapture() {
  rt::Ref<QmCaptureManager> self = this;
  // With the default prefix the name is "dovrel_capture_", the fourteen digits of the local time
  // and ".png", so two captures within one second share a name.
  const std::string path = QmUtil::pathForDocumentsFile(fileName + LocalStamp() + ".png");
  rt::ScreenCapture::CaptureScreenshot(path);
  // The screenshot is not written at once, so the routine pauses here, and the fades below add
  // more time before the file is looked for.
  rt::WaitForSeconds wait{0.1f};
  co_await wait;
  if (!self) co_return;
  if (QmUIGlobalCommon* common = QmUIGlobalCommon::Get()) {
    rt::Routine out = common->_FadeOut(self->duration_FadeOut, rt::Color(1, 1, 1, 1));
    co_await out;
    rt::Routine in = common->_FadeIn(self->duration_FadeIn);
    co_await in;
  }
  // Both fades wait, so the window is tested again before its fields are used.
  if (!self) co_return;
  SetActive(self->SceenshotGroup, true);
  SetActive(self->WaterMark, false);
  if (rt::FileExists(path)) {
    self->lastSavePath = path;
    QmString::MsgBox(Ref_MessageBox::Capture_Success);
    self->ShowShareControls(true);
  } else {
    // Cleared so that OnTimeLineShare can't offer an earlier picture after this failure.
    self->lastSavePath.clear();
    QmString::MsgBox(Ref_MessageBox::Capture_Failure);
    self->ShowShareControls(false);
  }
  rt::Routine end = EndOfFrame();
  co_await end;
}

void QmCaptureReceiver::OnSaveComplete(const std::string&) {
  // The message text is not used. An answer that arrives with no live window is dropped.
  if (QmCaptureManager* w = QmCaptureManager::instance()) w->OnSaveComplete();
}
void QmCaptureReceiver::OnSaveFail(const std::string&) {
  if (QmCaptureManager* w = QmCaptureManager::instance()) w->OnSaveFail();
}
void QmCaptureReceiver::OnSaveFailPermission(const std::string&) {
  if (QmCaptureManager* w = QmCaptureManager::instance()) w->OnSaveFailPermission();
}

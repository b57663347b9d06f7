/*
 * Counts the time since the last touch and, once it is long enough, puts the UI into the HideAll
 * mode; a double tap does the same at once. Update does the timing and calls PanoramaOn or
 * PanoramaOff, with onPanorama choosing which half of it runs. Both ways in pass CanStart and a
 * check that no window beyond the mode's default ones is showing. lastTouchTime is the clock they
 * share, so a path that moves it also moves the next idle start.
 */
#include "field/camera/qm_panorama_manager.h"

#include <algorithm>

#include "field/field_reset_stage.h"
#include "field/grid/constants.h"
#include "field/placement/object_manager.h"
#include "network/qm_network.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/time.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/framework/window_manager/qm_ui_window_data.h"
#include "ui_base/shared/atlas/qm_ui_atlas_material_mgr.h"

// The fallback host answers that the game is not playing, so with it in place Update keeps pushing
// the idle time forward and CanStart refuses both ways in.
rt::Seam<IQmPanoramaHost>& PanoramaHostSeam() {
  static rt::Seam<IQmPanoramaHost> seam("IQmPanoramaHost", "",
                                        [] { return std::shared_ptr<IQmPanoramaHost>(std::make_shared<QmNoPanoramaHost>()); });
  return seam;
}
RT_SEAM_AT_START(PanoramaHostSeam);

RT_GLOBAL_RESET(kQmResetStageField, "QmPanoramaManager", [] { QmPanoramaManager::ForgetInstance(); })

namespace {
bool Touching() { return rt::Input::GetMouseButton(0) || rt::Input::TouchCount() > 0; }
}  // namespace

void QmPanoramaManager::Awake() {
  sInstance = this;
  // The platform service's network arms the timer once the home's NPCs are set up.
  if (QmNetwork::Kind != eQmNetworkKind::Orvik) SetStartPanorama();
}

void QmPanoramaManager::OnDestroy() {
  // A newer instance may have taken the pointer in its own Awake, so the older one must not clear
  // it when it goes.
  if (sInstance == this) sInstance = nullptr;
}

void QmPanoramaManager::SetStartPanorama() {
  StartPanorama = true;
  // Idle time counts from the arming, so an idle start needs a full PanoramaDelay after this call
  // even if the last touch was long ago.
  lastTouchTime = rt::Time::Time();
}

// Disarms the timer but leaves a panorama in progress as it is; SetDisable also ends one.
void QmPanoramaManager::StopPanrama() {
  StartPanorama = false;
  lastTouchTime = rt::Time::Time();
}

void QmPanoramaManager::SetDisable() {
  PanoramaOff();
  StartPanorama = false;
}

void QmPanoramaManager::Update() {
  if (!StartPanorama) return;
  const float now = rt::Time::Time();
  if (Constants::IsStartTutorial || !PanoramaHostSeam().Get().IsPlaying(true)) {
    // The idle time counts from the moment play begins: a tutorial's end (with the bag it opened
    // still up) is not time the player left the screen untouched.
    lastTouchTime = now;
    return;
  }
  // With PanoramaDelay at 20 and the last touch at time 100, a frame at exactly 120 does nothing
  // and the first one after it calls PanoramaOn.
  if (!onPanorama) {
    if (Touching()) lastTouchTime = now;
    ObjectManager* registry = ObjectManager::instance();
    if (registry && !registry->isSquare() && registry->CurFieldType() != FieldType::Association && lastTouchTime > 0 &&
        now - lastTouchTime > PanoramaDelay)
      PanoramaOn(false);
    return;
  }
  // The finger of the second tap does not end a panorama it just started.
  if (Touching() && !(isDobleClick && now - lastTouchTime < 0.1f)) PanoramaOff();
}

void QmPanoramaManager::FillDefaultWindows() {
  defaultWindows.clear();
  QmUIGlobalWindowMgr* windows = QmUIGlobalWindowMgr::Get();
  // Without a window manager or mode data the list stays empty, and any shown window then counts
  // as a non-default one.
  QmUIModeData* data = windows ? windows->GetModeData(QmUIMode::Default()) : nullptr;
  if (!data) return;
  for (const QmUIModeWindowInfo& info : data->ShowWindowInfos)
    if (info.IsDefaultShow && std::find(defaultWindows.begin(), defaultWindows.end(), info.WindowType) == defaultWindows.end())
      defaultWindows.push_back(info.WindowType);
}

// Tests one direction: every shown window must be a default one, but a default window that is
// closed does not matter.
bool QmPanoramaManager::IsDefaultUIGroup() {
  FillDefaultWindows();
  QmUIGlobalWindowMgr* windows = QmUIGlobalWindowMgr::Get();
  if (!windows) return true;
  for (eQmWindowType shown : windows->GetShowWindowList())
    if (std::find(defaultWindows.begin(), defaultWindows.end(), shown) == defaultWindows.end()) return false;
  return true;
}

// The onPanorama test also protects lastViewMode: a second start is refused before it could
// overwrite the saved mode.
bool QmPanoramaManager::CanStart() const {
  return !Constants::IsStartTutorial && QmUIMode::Current() == QmUIMode::Default() && !onPanorama &&
         PanoramaHostSeam().Get().IsPlaying(false);
}

void QmPanoramaManager::PanoramaOn(bool doubleClick) {
  isDobleClick = doubleClick;
  const float now = rt::Time::Time();
  if (!CanStart()) {
    // A refused start costs a whole new delay, unlike the window check below, which leaves the
    // clock alone.
    lastTouchTime = now;
    return;
  }
  if (!IsDefaultUIGroup()) return;  // tried again next frame once the window closes
  QmUIAtlasMaterialMgr::IsPanoramaMode = true;
  onPanorama = true;
  lastTouchTime = now;
  // Read before HideAll begins, because PanoramaOff writes this value back.
  if (ObjectManager* registry = ObjectManager::instance()) lastViewMode = registry->CurrentViewMode;
  PanoramaHostSeam().Get().SetOverlaysActive(false);
  QmUIMode::Begin(eQmUIMode::HideAll, QmUIMode::useWindowTask);
}

void QmPanoramaManager::PanoramaOn_DoubleClick() {
  const float now = rt::Time::Time();
  if (!CanStart()) {
    lastTouchTime = now;
    return;
  }
  PanoramaHostSeam().Get().SetOverlaysActive(false);
  // An already filled list is reused here, while IsDefaultUIGroup rebuilds it on every call.
  if (defaultWindows.empty()) FillDefaultWindows();
  QmUIGlobalWindowMgr* windows = QmUIGlobalWindowMgr::Get();
  if (windows)
    for (eQmWindowType shown : windows->GetShowWindowList())
      if (std::find(defaultWindows.begin(), defaultWindows.end(), shown) == defaultWindows.end()) return;
  isDobleClick = true;
  // Set ahead of the clock to lengthen the grace in Update: a double tap at 10.0 stores 10.5, so
  // touches are ignored until about 10.6.
  lastTouchTime = now + 0.5f;
  onPanorama = true;
  QmUIMode::Begin(eQmUIMode::HideAll, QmUIMode::useWindowTask);
}

void QmPanoramaManager::PanoramaOff() {
  // Makes the call harmless when nothing is hidden, which SetDisable relies on as it calls this
  // unconditionally.
  if (QmUIMode::Current() != eQmUIMode::HideAll) return;
  QmUIAtlasMaterialMgr::IsPanoramaMode = false;
  PanoramaHostSeam().Get().SetOverlaysActive(true);
  onPanorama = false;
  lastTouchTime = rt::Time::Time();
  QmUIMode::End(eQmUIMode::HideAll, QmUIMode::useWindowTask);
  // The view the room had before comes back.
  if (ObjectManager* registry = ObjectManager::instance()) {
    // The mode goes back before the loop, so initViewMode runs on the furniture with the restored
    // value in place.
    registry->CurrentViewMode = lastViewMode;
    for (QmPlacementObject* object : registry->furnitures()) object->initViewMode();
  }
}

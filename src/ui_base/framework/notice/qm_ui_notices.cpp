/*
 * Drives the notice line, the splash sequence, the platform root and the patch progress view. The
 * line is a small state machine moved by elapsed time. The splash keeps one current root in
 * gSplash and runs permission, scene loading and a timed stay in one routine; it and the platform
 * root move the game status through MoveSplashStatus. The patch view polls its seam every frame
 * and writes the label and bars only during a download.
 */
#include "ui_base/framework/notice/qm_ui_notices.h"

#include <algorithm>
#include <cmath>

#include "runtime/base/clock.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/engine/animation/animator.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/scene_manager.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/time.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_progress_bar.h"
#include "runtime/ui/core/ui_math.h"
#include "runtime/ui/core/ui_root.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/widgets/ui_label.h"
#include "foundation/util/qm_util_crash.h"
#include "gamedata/access/qm_free_bundle_data_manager.h"
#include "integration/pyrel_support.h"
#include "integration/qm_game_flow_port.h"
#include "integration/qm_platform_mgr.h"
#include "integration/qm_scene_instance.h"
#include "ui_base/framework/common/qm_ui_global_common.h"
#include "ui_base/shared/qm_ui_cameras.h"
#include "ui_base/shared/qm_ui_tween_anim.h"

RT_ROOT_RECORD(QmUINoticeBarItem, RT_FIELD(m_NoticeBarTextLabel), RT_FIELD(m_speed))
RT_COMPONENT(QmUINoticeBarItem)
RT_ROOT_RECORD(QmUIRootSplash, RT_FIELD(cameraSplash), RT_FIELD(splashAnimator), RT_FIELD(mainRoot), RT_FIELD(mainPanel))
RT_COMPONENT(QmUIRootSplash)
RT_ROOT_RECORD(QmUIRootPlatform)
RT_COMPONENT(QmUIRootPlatform)
RT_ROOT_RECORD(QmUIPatcher, RT_FIELD(laPatchInfo), RT_FIELD(CurProgress), RT_FIELD(TotalProgress))
RT_COMPONENT(QmUIPatcher)

// ---- notice-bar line ----

void QmUINoticeBarItem::Init(float panelWidth, float speed) {
  m_pos = 0;
  m_width = 0;
  m_speed = speed;
  m_panelWidth = panelWidth;
  // In None the line does not move: it waits at x = panelWidth until SetText starts the flow.
  m_state = State::None;
  UpdatePosition();
}

void QmUINoticeBarItem::SetText(const std::string& txt) {
  if (m_NoticeBarTextLabel) m_NoticeBarTextLabel->SetText(txt);
  const rt::ui::UIBounds b = rt::ui::UIMath::CalculateRelativeWidgetBounds(GetTransform(), GetTransform());
  // Measured after the text is set, so the width is that of the new line. The extra 20 units delay
  // the cue for the next line and so leave a gap between them; with no valid bounds the width is
  // just 20.
  m_width = (b.valid ? b.max.x - b.min.x : 0) + 20;
  m_pos = 0;
  m_state = State::Flow;
  UpdatePosition();
}

void QmUINoticeBarItem::UpdatePosition() {
  rt::Transform* t = GetTransform();
  const rt::Vector3 p = t->LocalPosition();
  // m_pos is the distance travelled to the left: in a panel of 600, a position of 0 puts the line
  // at x = 600 and a position of 600 puts it at x = 0.
  t->SetLocalPosition({m_panelWidth - m_pos, p.y, p.z});
}

void QmUINoticeBarItem::Advance(float realSeconds) {
  if (m_state == State::None || m_state == State::Finish) return;
  // A speed of 1 is 50 units a second, so a frame of 0.02 seconds at speed 2 moves the line by 2
  // units.
  m_pos += realSeconds * m_speed * 50;
  // A line that has scrolled past finishes, whether or not the bar has started the next one;
  // it gets one frame in ShowNextItem first, so the bar always sees its cue.
  if (m_state == State::Flow) {
    // With a width of 220 in a panel of 600, the cue comes at position 220 and the finish at 820,
    // where x is -220. The finish test below covers both ShowNextItem and DoneNextItem.
    if (m_pos >= m_width) m_state = State::ShowNextItem;
  } else if (m_pos >= m_width + m_panelWidth) {
    m_state = State::Finish;
  }
  UpdatePosition();
}

// Unscaled time keeps the line scrolling when the game's time scale is zero.
void QmUINoticeBarItem::LateUpdate() { Advance(rt::Time::UnscaledDeltaTime()); }

// ---- splash and platform roots ----

namespace {
QmUIRootSplash* gSplash = nullptr;

// The splash hands the status on only where the status machine has not moved past it: the patch
// scene moves it through Splash and LoadingLogin on its own timer, and a splash that finishes
// after that must not pull a player at the login back to LoadingLogin.
void MoveSplashStatus(eQmGameStatus status) {
  IQmGameFlow& flow = GameFlowSeam().Get();
  const eQmGameStatus now = flow.CurrentStatus();
  // Splash is accepted only from None, and LoadingLogin only from Splash or LoadingPlatform. The
  // splash and the platform root both ask for LoadingLogin; the first to succeed moves the status
  // and the other then changes nothing.
  const bool ahead = status == eQmGameStatus::Splash
                         ? now == eQmGameStatus::None
                         : now == eQmGameStatus::Splash || now == eQmGameStatus::LoadingPlatform;
  if (ahead) flow.SetCurrentStatus(status);
}

float CommonUICameraDepth() {
  // Without the common UI or its camera the depth reads as 0, which still gives the splash a
  // defined place on either side of it.
  QmUIGlobalCommon* common = QmUIGlobalCommon::Get();
  rt::Camera* camera = common ? common->MyCamera() : nullptr;
  return camera ? camera->Depth() : 0;
}
}  // namespace

QmUIRootSplash* QmUIRootSplash::instance() { return gSplash; }
// No splash root counts as finished. An existing one counts as playing from its creation, before
// splashInit runs, because m_isPlaying starts out true.
bool QmUIRootSplash::isSplashFinish() { return !gSplash || !gSplash->m_isPlaying; }

bool QmUIRootSplash::DestroySplash() {
  if (!gSplash) return false;
  rt::GameObject* go = gSplash->GetGameObject();
  // Cleared before the destroy, so instance() and isSplashFinish() already answer as if the splash
  // were gone, without waiting for OnDestroy.
  gSplash = nullptr;
  rt::Object::Destroy(go);
  return true;
}

void QmUIRootSplash::Awake() {
  if (gSplash && gSplash != this) rt::Object::Destroy(gSplash->GetGameObject());
  gSplash = this;
  rt::Object::DontDestroyOnLoad(GetGameObject());
  UICamerasSeam()->ApplySafeArea(cameraSplash.Get());
}

void QmUIRootSplash::OnDestroy() {
  // A replaced root must not clear the pointer that its successor has taken.
  if (gSplash == this) gSplash = nullptr;
}

void QmUIRootSplash::Start() {
  if (gSplash != this) return;  // replaced by a newer splash root before its first frame
  QmUtil::InitCrashlytics = true;
  if (mainRoot) mainRoot->SetEnabled(true);
  if (mainPanel) mainPanel->GetGameObject()->SetActive(true);
  // The attribution wrapper sits on the platform scene object, where that exists already.
  if (PyrelAdjustManager* attribution = QmSceneInstance<PyrelAdjustManager>::Find()) attribution->Initialize();
  StartRoutine(SplashRoutine());
}

void QmUIRootSplash::splashInit() {
  m_isPlaying = true;
  if (splashAnimator) splashAnimator->SetEnabled(true);
  MoveSplashStatus(eQmGameStatus::Splash);
}

void QmUIRootSplash::SplashFinish() {
  m_isPlaying = false;
  MoveSplashStatus(eQmGameStatus::LoadingLogin);
}

rt::Routine QmUIRootSplash::SplashRoutine() {
  rt::WaitForEndOfFrame endOfFrame;
  co_await endOfFrame;
  // A newer root may have taken over during the wait; this routine then leaves the sequence to it.
  if (gSplash != this) co_return;
  // Held still until splashInit enables it, so the animation does not run while permission is
  // being asked.
  if (splashAnimator) splashAnimator->SetEnabled(false);
  // The platform manager is not made here: before it exists there is nothing to ask.
  QmPlatformMgr* platform = QmPlatformMgr::IsInstancing() ? QmPlatformMgr::Get() : nullptr;
  if (platform && platform->NeedCheckPermission()) {
    // The permission boxes need the early texts.
    Quenmar::GameData::QmFreeBundleDataManager::RegisterTemplate();
    if (auto* texts = Quenmar::GameData::QmFreeBundleDataManager::Get()) texts->InitData();
    // With the common camera at depth 10 the splash goes to 9, beneath what that camera draws, and
    // after the permission is granted to 11, above it.
    if (cameraSplash) cameraSplash->SetDepth(CommonUICameraDepth() - 1);
    rt::Routine permission = platform->_CheckAndroidPermission();
    co_await permission;
    // Asked for again because the manager may have gone during the wait. If it has, or the
    // permission was not given, the routine ends here and the splash still counts as playing.
    platform = QmPlatformMgr::IsInstancing() ? QmPlatformMgr::Get() : nullptr;
    if (!platform || !platform->IsAndroidPermissionOk) co_return;
    if (cameraSplash) cameraSplash->SetDepth(CommonUICameraDepth() + 1);
  }
  // Taken before the scene loads, so loading counts towards the five seconds: a load of 3 seconds
  // leaves about 2 more, and one of 6 seconds ends the splash at the first tick after it.
  const rt::DateTime start = rt::Clock::Current()->UtcNow();
  splashInit();
  rt::WaitForEndOfFrame again;
  co_await again;
  if (rt::SceneManager::HasScene("MainPlatform")) {
    rt::AsyncOperationPtr load = rt::SceneManager::LoadSceneAsync("MainPlatform", rt::LoadSceneMode::Additive);
    if (load) co_await load;
  }
  for (;;) {
    rt::WaitForSeconds tick{0.3f};
    co_await tick;
    if ((rt::Clock::Current()->UtcNow() - start).TotalSeconds() > 5) {
      SplashFinish();
      co_return;
    }
  }
}

void QmUIRootPlatform::Start() { StartRoutine(MoveOn()); }

rt::Routine QmUIRootPlatform::MoveOn() {
  rt::WaitForSeconds wait{0.1f};
  co_await wait;
  MoveSplashStatus(eQmGameStatus::LoadingLogin);
}

// ---- patch progress ----

std::string QmUIPatcher::PatchInfoText(float total, int32_t done, int32_t need) {
  if (need <= 0) return rt::Format("{0:F2}%", {total * 100});
  // The file being fetched is one past those done: a total of 0.45 with 4 of 10 done reads "45.00%
  // (5/10)". With all 10 done the minimum holds the count at 10.
  return rt::Format("{0:F2}% ({1}/{2})", {total * 100, std::min(done + 1, need), need});
}

namespace {

// The seam's default: it reports no patcher, so the view's Update returns before it touches a
// widget.
class NoPatchProgress final : public IQmUIPatchProgress {
 public:
  std::optional<QmUIPatchState> Current() override { return std::nullopt; }
};

}  // namespace

rt::Seam<IQmUIPatchProgress>& UIPatchProgressSeam() {
  static rt::Seam<IQmUIPatchProgress> seam(
      "IQmUIPatchProgress", "", [] { return std::shared_ptr<IQmUIPatchProgress>(std::make_shared<NoPatchProgress>()); });
  return seam;
}
RT_SEAM_AT_START(UIPatchProgressSeam);

void QmUIPatcher::Update() {
  std::optional<QmUIPatchState> current = UIPatchProgressSeam()->Current();
  // Outside a download the label and bars keep what they last showed.
  if (!current || !current->IsDownLoading) return;
  // Refers to this frame's own copy, so the write to fCurDownprogress below does not reach the
  // patcher.
  QmUIPatchState& p = *current;
  float total = 0;
  // Nothing to download reads as no progress instead of a division by zero.
  if (p.nDownNeedFileCount > 0) {
    if (p.HasCurrentDownload) {
      p.fCurDownprogress = p.CurrentDownloadProgress;
      // The finished share plus the current file's part: 3 of 10 complete gives 0.3, and a
      // progress of 0.5 over an fFilePercentage of 10 adds 0.05, for 0.35 in all. A divisor of
      // zero or less adds nothing.
      total = p.fDownCompleteCount / static_cast<float>(p.nDownNeedFileCount) +
              (p.fFilePercentage > 0 ? p.fCurDownprogress / p.fFilePercentage : 0);
    } else {
      total = static_cast<float>(p.downSuccessCount) / static_cast<float>(p.nDownNeedFileCount);
    }
  }
  fTotalDownprogress = total;
  if (laPatchInfo) laPatchInfo->SetText(PatchInfoText(total, p.downSuccessCount, p.nDownNeedFileCount));
  if (CurProgress) CurProgress->SetValue(p.fCurDownprogress);
  if (TotalProgress) TotalProgress->SetValue(total);
}

#pragma once
// Small pieces of the common UI: the notice-bar line that scrolls through the bar (the notice
// window, a toast with one text, is in qm_ui_common_notify.h), the splash root of the patch scene and the platform root after
// it and the patch progress view (the component that anchors a window's panel to its camera is
// in ui_base/framework/qm_ui_window_auto_anchor.h, below the window).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "runtime/base/date_time.h"
#include "runtime/base/members_decl.h"
#include "runtime/base/seam.h"
#include "runtime/binding/context.h"
#include "runtime/engine/component.h"
#include "runtime/engine/object.h"
#include "runtime/engine/routine.h"
#include "ui_base/framework/notice/qm_ui_common_notify.h"
#include "ui_base/framework/qm_ui_window.h"

namespace rt {
class Animator;
class Camera;
}  // namespace rt
namespace rt::ui {
class UICamera;
class UILabel;
class UIPanel;
class UIProgressBar;
class UIRoot;
}  // namespace rt::ui

// ---- notice-bar line ----

class QmUINoticeBarItem : public rt::Component {
 public:
  RT_DESCRIBED(QmUINoticeBarItem);
  enum class State : int32_t { None = 0, Flow = 1, ShowNextItem = 2, DoneNextItem = 3, Finish = 4 };

  rt::Ref<rt::ui::UILabel> m_NoticeBarTextLabel;
  float m_speed = 1;
  float m_pos = 0;
  float m_width = 0;
  float m_panelWidth = 0;

  State curState() const { return m_state; }
  void Init(float panelWidth, float speed);
  void SetText(const std::string& txt);
  void SetSpeed(float speed) { m_speed = speed; }
  void DoneNextItem() { m_state = State::DoneNextItem; }
  void UpdatePosition();
  // One frame's move by `realSeconds`; the bar's per-frame call.
  void Advance(float realSeconds);

 protected:
  void LateUpdate() override;

 private:
  State m_state = State::None;
};

// ---- splash and platform roots ----

class QmUIRootSplash : public rt::Component {
 public:
  RT_DESCRIBED(QmUIRootSplash);
  static QmUIRootSplash* instance();
  static bool isSplashFinish();
  static bool DestroySplash();

  bool m_isPlaying = true;
  rt::Ref<rt::Camera> cameraSplash;
  rt::Ref<rt::Animator> splashAnimator;
  rt::Ref<rt::ui::UIRoot> mainRoot;
  rt::Ref<rt::ui::UIPanel> mainPanel;

  void splashInit();
  void SplashFinish();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  rt::Routine SplashRoutine();
};

class QmUIRootPlatform : public rt::Component {
 public:
  RT_DESCRIBED(QmUIRootPlatform);

 protected:
  void Start() override;

 private:
  rt::Routine MoveOn();
};

// ---- patch progress ----

// The patcher's download state as the view reads it.
struct QmUIPatchState {
  bool IsDownLoading = false;
  bool HasCurrentDownload = false;
  float CurrentDownloadProgress = 0;  // 0..1
  float fDownCompleteCount = 0;
  int32_t nDownNeedFileCount = 0;
  float fFilePercentage = 0;
  int32_t downSuccessCount = 0;
  float fCurDownprogress = 0;
};

// The game flow's patcher, read by the view every frame.
class IQmUIPatchProgress {
 public:
  virtual ~IQmUIPatchProgress() = default;
  // None while there is no patcher.
  virtual std::optional<QmUIPatchState> Current() = 0;
};
rt::Seam<IQmUIPatchProgress>& UIPatchProgressSeam();

class QmUIPatcher : public rt::Component {
 public:
  RT_DESCRIBED(QmUIPatcher);
  rt::Ref<rt::ui::UILabel> laPatchInfo;
  rt::Ref<rt::ui::UIProgressBar> CurProgress;
  rt::Ref<rt::ui::UIProgressBar> TotalProgress;
  float fTotalDownprogress = 0;

  // The label's text: the total percentage and the file count, never past the file count; no
  // count when nothing is to be downloaded.
  static std::string PatchInfoText(float total, int32_t done, int32_t need);

 protected:
  void Update() override;
};

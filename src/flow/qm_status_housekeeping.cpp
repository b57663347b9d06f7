// The status manager's per-frame housekeeping: unused-asset unloading and collection asked by
// other components (each at most once per accumulated second of fixed steps), and the back key.

#include "flow/qm_status_housekeeping.h"

#include <memory>

#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_util_resources.h"
#include "foundation/util/qm_util_strings.h"
#include "gamedata/access/qm_string.h"
#include "runtime/engine/assets/resources.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/scene_queries.h"
#include "runtime/engine/time.h"
#include "runtime/ui/events/ui_camera.h"
#include "ui_base/framework/common/qm_ui_global_common.h"
#include "ui_base/framework/handlers/qm_ui_widget_handlers.h"
#include "ui_base/shared/qm_ui_tutorial.h"
#include "ui_base/framework/qm_ui_touch_hider.h"

using Quenmar::GameData::QmString;
using Quenmar::GameData::Ref_FreeBundleString;

namespace {

// An expired weak pointer locks to null, which counts as not open.
bool BoxOpen(const std::shared_ptr<QmMsgBox>& box) { return box && !box->IsClosed(); }

}  // namespace

void QmStatusHousekeeping::Update(eQmGameStatus status) {
  HouseKeeping();
  BackKey(status);
}

// Lowers only the shared flags. The elapsed times and run counts belong to the instance and carry
// on, so a request raised afterwards may be served at once.
void QmStatusHousekeeping::ResetRequests() {
  Need_UnLoad = Need_GC = false;
  IsGC_TextureDestroy = IsGC_RendererClippingByNGUI = IsGC_Tk2dMaterialMgr = false;
  IsGC_SkeletonDataMgr = IsGC_RoomEdit = IsGC_UIModeInit = IsGC_ImageUrlLoadMgr = false;
}

void QmStatusHousekeeping::HouseKeeping() {
  // Each call adds one fixed step whatever the frame really took, so the limits below count calls.
  // With a step of 0.25 the fourth call reaches exactly 1, which the > tests refuse, and the fifth
  // passes.
  const float step = rt::Time::FixedDeltaTime();
  texture_GCElapsedSeconds += step;
  min_GCElapsedSeconds += step;
  min_UnLoadElapsedSeconds += step;
  // Until more than 10 seconds have gathered the flag stays raised, so many texture requests share
  // one clean-up. The timer also runs while nothing is asked, so a request after a long quiet is
  // taken immediately.
  if (IsGC_TextureDestroy && texture_GCElapsedSeconds > 10) {
    Need_GC = Need_UnLoad = true;
    IsGC_TextureDestroy = false;
    texture_GCElapsedSeconds = 0;
  }
  // The sources ask for different work: this one only unloads, room edit only collects, the others
  // do both. Each source flag is lowered once its wish has moved into the Need_ flags.
  if (IsGC_RendererClippingByNGUI) {
    Need_UnLoad = true;
    IsGC_RendererClippingByNGUI = false;
  }
  if (IsGC_Tk2dMaterialMgr || IsGC_SkeletonDataMgr) {
    Need_GC = Need_UnLoad = true;
    IsGC_Tk2dMaterialMgr = IsGC_SkeletonDataMgr = false;
  }
  if (IsGC_RoomEdit) {
    Need_GC = true;
    IsGC_RoomEdit = false;
  }
  if (IsGC_UIModeInit) {
    Need_GC = Need_UnLoad = true;
    IsGC_UIModeInit = false;
  }
  // Only an actual run lowers Need_UnLoad, so a request that comes too early is kept until the
  // timer allows it, not dropped.
  if (Need_UnLoad && min_UnLoadElapsedSeconds > 1) {
    rt::Resources::UnloadUnusedAssetsCount();
    ++unloadCount_;
    Need_UnLoad = false;
    min_UnLoadElapsedSeconds = 0;
  }
  if (Need_GC && min_GCElapsedSeconds > 1) {
    rt::GC::Collect();
    ++collectCount_;
    Need_GC = false;
    min_GCElapsedSeconds = 0;
  }
}

void QmStatusHousekeeping::BackKey(eQmGameStatus status) {
  if (!rt::Input::GetKeyDown(rt::KeyCode::Escape)) return;
  // Relies on the order of the enum's values: the key does nothing up to and including
  // LoadingLogin.
  if (status <= eQmGameStatus::LoadingLogin) return;
  rt::ui::UICamera::ClearAllTouches();
  QmUITouchHider::HideAll();
  // The first taker wins: a running tutorial, the top message box, the block flag, then the
  // top-most back-button handler (the window on top closes); only then the quit question.
  if (UITutorialSeam()->IsStartTutorial()) return;
  if (QmUIGlobalCommon::IsInstancing() && QmUIGlobalCommon::Get()->ExecuteBackButton()) return;
  if (QmUIBackButtonHandler::BlockExecuteBackButtonHandler) return;
  if (QmUIBackButtonHandler::ExecuteBackButtonHandler()) return;
  // Weak, so remembering the box does not keep it alive. A second press while the question is open
  // cancels it instead of stacking another.
  static std::weak_ptr<QmMsgBox> quitBox;
  if (auto open = quitBox.lock(); BoxOpen(open)) {
    open->Close(QmMsgBoxAnswer::Cancel);
    return;
  }
  quitBox = QmString::MsgBox(Ref_FreeBundleString::Game_Quit_Ask, [](QmMsgBox&, QmMsgBoxAnswer a) {
    if (a == QmMsgBoxAnswer::OkYes) QmUtil::ApplicationQuit();
  });
}

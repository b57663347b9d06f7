/*
 * Turns requests that arrive through the UI seam into calls on the common UI, the window manager
 * and the mode stack. A message box request is opened as a window by its text source, and the two
 * are then tied together: an answer closes the request, the request's closer closes the window,
 * and a window that hides dismisses the request. Wait and lock notices only make the common UI
 * read its current state again. Window calls cast components back to windows; a missing manager
 * gives null, false or an empty list.
 */
#include "ui_base/framework/common/qm_ui_framework_presenter.h"

#include "foundation/ui_services/qm_msg_box_names.h"
#include "runtime/base/format.h"
#include "runtime/engine/log.h"
#include "runtime/ui/events/ui_camera.h"
#include "gamedata/access/qm_string.h"
#include "ui_base/framework/common/qm_ui_global_common.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/notice/qm_ui_notices.h"
#include "ui_base/framework/qm_ui_utils.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"

using namespace Quenmar::GameData;
using Kind = QmUIMessageBox::Kind;

namespace {

QmUIGlobalCommon* Common() { return QmUIGlobalCommon::Get(); }
QmUIGlobalWindowMgr* Mgr() { return QmUIGlobalWindowMgr::Get(); }
// A component that is null or not a window comes back as null, which the queries below turn into
// false or 0.
QmUIWindow* AsWindow(rt::Component* c) { return dynamic_cast<QmUIWindow*>(c); }
const QmUIWindow* AsWindow(const rt::Component* c) { return dynamic_cast<const QmUIWindow*>(c); }

QmMsgBoxAnswer Answer(QmUIMessageBox::Result r) {
  switch (r) {
    case QmUIMessageBox::Result::OkYes: return QmMsgBoxAnswer::OkYes;
    case QmUIMessageBox::Result::No: return QmMsgBoxAnswer::No;
    // Results other than OkYes and No are all reported as a cancel.
    default: return QmMsgBoxAnswer::Cancel;
  }
}

// One line when a box goes on screen and one when the player answers it, so a run's log tells
// which boxes were seen and what was chosen (the inserts may carry player text: not written).
std::string BoxName(const QmMsgBoxSpec& spec) {
  return rt::Format("source={0} id={1}", {QmMsgBoxSourceName(spec.source), spec.textId});
}

}  // namespace

// Ends either with a window tied to the request or with a refusal. The refusal comes when the
// common UI can't be made, when the text is a notice and not a box, when the same box is already
// open, or when spawning or setup fails.
void QmUIFrameworkPresenter::ShowMsgBox(const std::shared_ptr<QmMsgBox>& box) {
  QmUIGlobalCommon* common = Common();
  if (!common) {
    box->Refuse();
    return;
  }
  // The seam's box closes with the window's answer; the window keeps it alive until then.
  std::shared_ptr<QmMsgBox> keep = box;
  auto answer = [keep](QmUIMessageBox*, QmUIMessageBox::Result r) {
    const QmMsgBoxAnswer given = Answer(r);
    rt::Debug::Log("message box answered: " + BoxName(keep->Spec()) + " answer=" + QmMsgBoxAnswerName(given));
    keep->Close(given);
  };
  const QmMsgBoxSpec& spec = box->Spec();
  // Points into the request's own spec, so it stays valid for the calls below; null leaves the
  // text to be built from the inserts.
  const std::string* formatted = spec.formattedText ? &*spec.formattedText : nullptr;
  QmUIMessageBox* opened = nullptr;
  switch (spec.source) {
    case QmMsgBoxSource::MessageBox:
      opened = spec.addString.empty()
                   ? common->MsgBox(static_cast<Ref_MessageBox>(spec.textId), answer, spec.inserts, formatted)
                   : common->MsgBoxAddString(static_cast<Ref_MessageBox>(spec.textId), spec.addString, answer,
                                             spec.inserts, formatted);
      break;
    case QmMsgBoxSource::FreeBundleString:
      opened = spec.addString.empty()
                   ? common->MsgBox(static_cast<Ref_FreeBundleString>(spec.textId), answer, spec.inserts, formatted)
                   : common->MsgBoxAddString(static_cast<Ref_FreeBundleString>(spec.textId), spec.addString,
                                             answer, spec.inserts, formatted);
      break;
    case QmMsgBoxSource::GameString:
      opened = common->MsgBox(static_cast<Ref_GameString>(spec.textId), answer, spec.inserts, formatted);
      break;
    case QmMsgBoxSource::CmdResult:
      opened = common->MsgBox(static_cast<Ref_CmdResult>(spec.textId), answer, spec.inserts, formatted);
      break;
    case QmMsgBoxSource::UIString:
      // Shown as a passing notice: Kind::None opens no window, so `opened` stays null and the
      // request is refused below even though the text was shown. A missing string becomes an empty
      // text.
      common->MsgBox(Kind::None, QmString::Get(static_cast<Ref_UIString>(spec.textId)).value_or(""), true);
      break;
    case QmMsgBoxSource::Literal:
      opened = common->MsgBox(static_cast<Kind>(spec.kind), spec.text, spec.ignoreBackButton, spec.addString, answer,
                              spec.inserts, formatted);
      break;
  }
  if (!opened) {
    box->Refuse();
    return;
  }
  rt::Debug::Log("message box shown: " + BoxName(spec));
  // The closer may be called after the window object is gone; the Ref then tests false and nothing
  // is closed, where a raw pointer would dangle.
  rt::Ref<QmUIMessageBox> window = opened;
  box->SetCloser([window] {
    if (window) window->CloseMsgBox();
  });
  // Held weakly, so the hidden hook doesn't keep the request alive by itself.
  std::weak_ptr<QmMsgBox> seam = box;
  opened->OnHidden = [seam] {
    if (auto b = seam.lock()) b->Dismiss();
  };
}

// The flag is ignored, as the common UI works out the state itself. The IsInstancing test matters
// because Common() would otherwise create the whole common UI just to update a wait window.
void QmUIFrameworkPresenter::SetPacketWaitShown(bool) {
  if (QmUIGlobalCommon::IsInstancing()) Common()->UpdatePacketWaitWindow();
}
// A lock taken before the common UI exists is not lost: its Awake and Start both set the lock
// panel from the current state.
void QmUIFrameworkPresenter::SetInputLocked(bool) {
  if (QmUIGlobalCommon::IsInstancing()) Common()->UpdateGlobalInputLock();
}
void QmUIFrameworkPresenter::SetPacketWaitPlatformShown(bool) {
  if (QmUIGlobalCommon::IsInstancing()) Common()->UpdatePacketWaitPlatform();
}
void QmUIFrameworkPresenter::OnHoldRaised() { rt::ui::UICamera::ClearAllTouches(); }

void QmUIFrameworkPresenter::MakeWindow(eQmWindowType type) {
  if (auto* m = Mgr()) m->MakeWindow(type);
}
rt::Component* QmUIFrameworkPresenter::GetWindow(eQmWindowType type) {
  auto* m = Mgr();
  return m ? m->GetWindow(type) : nullptr;
}
bool QmUIFrameworkPresenter::IsHaveWindow(eQmWindowType type) {
  auto* m = Mgr();
  return m && m->IsHaveWindow(type);
}
std::vector<eQmWindowType> QmUIFrameworkPresenter::GetWindowTypeList(eQmWindowGroup group) {
  auto* m = Mgr();
  return m ? m->GetWindowTypeList(group) : std::vector<eQmWindowType>{};
}
void QmUIFrameworkPresenter::ShowWindow(rt::Component* window) { QmUIWindow::ShowWindow(AsWindow(window)); }
void QmUIFrameworkPresenter::CloseWindow(rt::Component* window) { QmUIWindow::CloseWindow(AsWindow(window)); }
bool QmUIFrameworkPresenter::IsShowWindow(const rt::Component* window) {
  const QmUIWindow* w = AsWindow(window);
  return w && w->IsShowWindow();
}
float QmUIFrameworkPresenter::WidgetShowActionTotalDuration(const rt::Component* window) {
  const QmUIWindow* w = AsWindow(window);
  return w ? w->WidgetShowActionTotalDuration() : 0;
}
float QmUIFrameworkPresenter::WidgetHideActionTotalDuration(const rt::Component* window) {
  const QmUIWindow* w = AsWindow(window);
  return w ? w->WidgetHideActionTotalDuration() : 0;
}
int64_t QmUIFrameworkPresenter::UICompleteBatchingNumber() { return QmUIWindow::mUICompleteBatchingNumber; }
bool QmUIFrameworkPresenter::UIModeBegin(eQmUIMode mode, int32_t option) { return QmUIMode::Begin(mode, option); }
eQmUIMode QmUIFrameworkPresenter::UIModeCurrent() { return QmUIMode::Current(); }
std::vector<eQmUIMode> QmUIFrameworkPresenter::UIModeArray() { return QmUIMode::Array(); }
void QmUIFrameworkPresenter::UIModeEnd(eQmUIMode mode, int32_t option) { QmUIMode::End(mode, option); }
// Tells whether a wait window prefab is configured, not whether the window is on screen. Unlike
// the updates above, this may create the common UI.
bool QmUIFrameworkPresenter::HasPacketWaitWindow() {
  QmUIGlobalCommon* common = Common();
  return common && !common->PacketWaitWindow.PrefabObject.empty();
}
// sceneType has to be a valid eQmSceneType value: when the level is to be loaded, the common UI
// uses it as an index into its table of scene names.
void QmUIFrameworkPresenter::Loading(int32_t sceneType, int32_t loadingOption) {
  if (QmUIGlobalCommon* common = Common())
    common->Loading(static_cast<QmUIGlobalCommon::eQmSceneType>(sceneType), loadingOption);
}
void QmUIFrameworkPresenter::DestroySplash() { QmUIRootSplash::DestroySplash(); }
std::string QmUIFrameworkPresenter::WindowTypeName(eQmWindowType type) { return QmUIUtils::eQmWindowType_GetName(type); }
eQmWindowType QmUIFrameworkPresenter::WindowTypeValue(const std::string& name) {
  return QmUIUtils::eQmWindowType_GetValue(name);
}
std::string QmUIFrameworkPresenter::WindowGroupName(eQmWindowGroup group) {
  return QmUIUtils::eQmWindowGroup_GetName(group);
}
std::string QmUIFrameworkPresenter::UIModeName(eQmUIMode mode) { return QmUIUtils::eQmUIMode_GetName(mode); }

/*
 * Connects the game flow to the subsystems around it and keeps the few values the login steps
 * share. The seams hold what the wiring or a test installs; the static methods look a seam or
 * manager up at the time of the call, so a later installation takes effect without telling the
 * callers. Splash, login-ready and sub-state values live in one private struct that Reset puts
 * back.
 */
#include "flow/qm_flow_ports.h"
#include "flow/qm_flow_play_start.h"

#include "foundation/util/qm_util_strings.h"
#include "gamedata/access/qm_string.h"
#include "network/messages/login_messages.h"
#include "network/qm_game_server_message.h"
#include "network/qm_online_push.h"
#include "network/qm_network.h"
#include "platform/ov_auth.h"
#include "integration/qm_platform_mgr.h"
#include "platform/ov_core.h"
#include "foundation/task/qm_task_group.h"
#include "integration/qm_tracking_mgr.h"
#include "ui_base/framework/common/qm_ui_global_common.h"
#include "ui_base/framework/notice/qm_ui_notices.h"
#include "ui/windows/qm_ui_window_notice_bar.h"
#include "platform/ov_host.h"
#include "runtime/base/format.h"
#include "runtime/engine/log.h"
#include "assets/qm_reset_stage.h"

using Quenmar::GameData::QmString;
using Quenmar::GameData::Ref_CmdResult;
using Quenmar::GameData::Ref_FreeBundleString;

namespace {

// Held in one struct so that Reset restores the start values by a single assignment; a value added
// here is reset with the others.
struct Ports {
  bool splashFinished = false;
  bool loginReady = false;
  eQmLoginSubState loginSubState = eQmLoginSubState::None;
};

Ports& State() {
  static Ports ports;
  return ports;
}

}  // namespace

rt::Seam<IQmFlowPlatform>& FlowPlatformSeam() {
  static rt::Seam<IQmFlowPlatform> seam("IQmFlowPlatform");
  return seam;
}
RT_SEAM_AT_START(FlowPlatformSeam);
rt::Seam<IQmFlowRequests>& FlowRequestsSeam() {
  static rt::Seam<IQmFlowRequests> seam("IQmFlowRequests");
  return seam;
}
RT_SEAM_AT_START(FlowRequestsSeam);

// The fallback is a callable that only logs the id, which lets SetupField call the result without
// testing it.
rt::Seam<QmFlowFieldSetup>& FlowFieldSetupSeam() {
  static rt::Seam<QmFlowFieldSetup> seam("QmFlowFieldSetup", "", [] {
    return std::make_shared<QmFlowFieldSetup>([](int32_t fieldId) {
      rt::Debug::Log(rt::Format("QmFieldSetup: field {0} set up, no field is drawn (the field world "
                                "is not built)",
                                {fieldId}));
    });
  });
  return seam;
}
RT_SEAM_AT_START(FlowFieldSetupSeam);
void QmFlowPorts::SetupField(int32_t fieldId) { FlowFieldSetupSeam().Get()(fieldId); }

rt::Seam<IQmFlowFieldScene>& FlowFieldSceneSeam() {
  static rt::Seam<IQmFlowFieldScene> seam("IQmFlowFieldScene", "",
                                          [] { return std::shared_ptr<IQmFlowFieldScene>(std::make_shared<QmNoFlowFieldScene>()); });
  return seam;
}
RT_SEAM_AT_START(FlowFieldSceneSeam);

// Unlike the field set-up there is no fallback, so OfferStep has to test the function before
// awaiting it.
rt::Seam<QmFlowOffers>& FlowOffersSeam() {
  static rt::Seam<QmFlowOffers> seam("QmFlowOffers", "promotions and commerce requests");
  return seam;
}
RT_SEAM_AT_START(FlowOffersSeam);

rt::Seam<QmFlowReport>& FlowReportSeam() {
  static rt::Seam<QmFlowReport> seam("QmFlowReport");
  return seam;
}
RT_SEAM_AT_START(FlowReportSeam);

bool QmFlowPorts::IsSplashFinished() { return State().splashFinished; }
void QmFlowPorts::SetSplashFinished(bool finished) { State().splashFinished = finished; }
void QmFlowPorts::DestroySplash() {
  QmUIRootSplash::DestroySplash();
  rt::Debug::Log("QmFlow splash closed");
}
bool QmFlowPorts::IsLoginReady() { return State().loginReady; }
void QmFlowPorts::SetLoginReady(bool ready) { State().loginReady = ready; }

void QmFlowPorts::Report(const std::string& line) {
  rt::Debug::Log("QmFlow " + line);
  // The log line above does not depend on a report being installed; an empty function is skipped
  // here.
  if (const QmFlowReport& report = FlowReportSeam().Get()) report(line);
}

void QmFlowPorts::TrackLevelUp(int32_t level) {
  // Without a tracker the event is dropped.
  if (QmTrackingMgr* tracker = QmTrackingMgr::Get()) tracker->LevelUp(level);
}

void QmFlowPorts::ShowNotice(const std::string& content, int64_t endTime, bool scheduled) {
  // A dynamic_cast of null gives null, so a missing common UI, a missing window and a window of
  // another type all end in the log line below.
  QmUIGlobalCommon* common = QmUIGlobalCommon::IsInstancing() ? QmUIGlobalCommon::Get() : nullptr;
  if (auto* bar = dynamic_cast<QmUIWindowNoticeBar*>(common ? common->WindowNoticeBar() : nullptr))
    return bar->SetNotice(content, endTime, scheduled);
  rt::Debug::Log(rt::Format("QmFlow notice ({0} chars, {1}) without a notice bar",
                            {static_cast<int>(content.size()), scheduled ? "scheduled" : "immediate"}));
}

void QmFlowPorts::UploadLog(const std::string& text) {
  // Without a platform manager the text is dropped, not kept for later.
  if (QmPlatformMgr::IsInstancing()) QmPlatformMgr::Get()->HttpPutLog(text);
}

void QmFlowPorts::SetLoginSubState(eQmLoginSubState state) { State().loginSubState = state; }
eQmLoginSubState QmFlowPorts::LoginSubState() { return State().loginSubState; }

// `offers` is a copy held in the coroutine frame, so it stays valid if another service is
// installed while the routine is awaited. An empty function ends the step at once.
rt::Routine QmFlowPorts::OfferStep(bool show) {
  // Taken when the step runs, so a service installed after the group was queued still counts.
  if (QmFlowOffers offers = FlowOffersSeam().Get()) co_await offers(show);
}

void QmFlowPorts::Reset() {
  // Restores only the stored values; what is installed in the seams stays.
  State() = Ports{};
}
RT_GLOBAL_RESET(kQmResetStageFlow, "QmFlowPorts::Reset", &QmFlowPorts::Reset)

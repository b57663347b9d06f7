#include "flow/wiring/qm_client_wiring.h"

#include "context/context_neighbours.h"
#include "foundation/task/qm_task_group.h"
#include "integration/qm_platform_mgr.h"
#include "requests/qm_request.h"

// The request routines where the layers below ask for them: the daily reset timer's expiry, the
// network core's refresh handler, the platform manager's go-background request and player-level
// report, and the login's handovers to the progression and trade contexts.
void QmWireRequests() {
  ResetDailyGameDataSeam().Install(QmContextRequest([] { QmRequest::Do_ResetDailyGameData(); }));
  PlayerLevelReportSeam().Install(QmPlayerLevelReport([](int32_t level) { QmPlatformMgr::SetPlayerLevel(level); }));
  GoBackgroundSeam().Install(QmGoBackgroundAction([] { QmRequest::Do_GoBackground(); }));
  QmRequest::RegisterRefreshHandler();
  QmRequest::InstallProgressHandover();
  QmRequest::InstallTradeHandover();
}

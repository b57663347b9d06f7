#include "flow/wiring/qm_client_wiring.h"

#include "context/guild/cd_guild_office.h"
#include "context/quest/qm_quest_neighbours.h"
#include "context/social/cd_popup_profile.h"
#include "context/timer/cd_timer.h"
#include "flow/managers/qm_global_local_db_mgr.h"
#include "integration/qm_tracking_mgr.h"
#include "ui/kit/qm_ui_kit_util_hooks.h"

// The seams src/context declares whose answers exist today.
void QmWireContext() {
  // The profile pop-up's guild slot reads the guild office (a feature context beside it).
  GuildMarkUrlSeam().Install(QmGuildMarkUrl([] { return CDGuildOffince::Get()->GuildMarkURL().value_or(""); }));
  CDTimer::InstallPauseShift();
  // The trade contexts' local files are the local file store's.
  QmGlobalLocalDBMgr::InstallTradeLocalFiles();
  UtilWidgetKitSeam().Install(std::make_shared<QmUIKitUtilWidgetKit>());
  TutorialCompleteTrackingSeam().Install(QmTutorialCompleteTracking(&QmAppsFlyer::TrackEvent_TutorialComplete));
}

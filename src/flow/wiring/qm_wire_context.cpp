#include "flow/wiring/qm_client_wiring.h"

#include <memory>
#include <vector>

#include "context/client_data.h"
#include "context/edit/qm_edit_field_objects.h"
#include "context/expedition/qm_expedition_records.h"
#include "context/guild/cd_guild_office.h"
#include "context/home/qm_home_neighbours.h"
#include "context/quest/qm_quest_neighbours.h"
#include "context/shop/cd_shop.h"
#include "context/social/cd_popup_profile.h"
#include "context/timer/cd_timer.h"
#include "context/inventory/qm_derived_data_client.h"
#include "flow/managers/qm_global_local_db_mgr.h"
#include "flow/managers/qm_player_post_box.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "integration/qm_tracking_mgr.h"
#include "network/qm_net_orvik_msg_post.h"
#include "ui_base/kit/qm_ui_kit_util_hooks.h"

// The seams src/context declares whose answers exist today.
void QmWireContext() {
  // The profile pop-up's guild slot reads the guild office (a feature context beside it).
  GuildMarkUrlSeam().Install(QmGuildMarkUrl([] { return CDGuildOffince::Get()->GuildMarkURL().value_or(""); }));
  // The profile's expedition and season records go on to the expedition contexts above it.
  ExpeditionRecordsSeam().Install(std::make_shared<QmExpeditionRecords>());
  // The home's food codes change the edit's working copies while editing.
  EditFieldObjectsSeam().Install(MakeQmEditFieldObjects());
  CDTimer::InstallPauseShift();
  // The trade contexts' local files are the local file store's.
  QmGlobalLocalDBMgr::InstallTradeLocalFiles();
  UtilWidgetKitSeam().Install(std::make_shared<QmUIKitUtilWidgetKit>());
  PostBoxStateSeam().Install(MakeQmPlayerPostBox());
  Quenmar::GameData::DerivedDataClientSeam().Install(QmUtil::MakeDerivedDataClient());
  // The local mode's new-goods marks of the money shop's tabs live in the local file's record.
  Quenmar::GameData::LocalShopTagCheckSeam().Install(Quenmar::GameData::QmLocalShopTagCheck(
      [](int32_t tabId, const std::vector<const Quenmar::GameData::DBC_ShopGoods*>& goods) {
        ShopTagCheckInfo::Local().SetItemListByTab(tabId, &goods);
      }));
  TutorialCompleteTrackingSeam().Install(QmTutorialCompleteTracking(&QmAppsFlyer::TrackEvent_TutorialComplete));
}

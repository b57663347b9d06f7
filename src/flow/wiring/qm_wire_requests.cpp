#include "flow/wiring/qm_client_wiring.h"

#include <memory>

#include "context/context_neighbours.h"
#include "context/inventory/cd_perfume.h"
#include "context/quest/qm_quest_neighbours.h"
#include "context/social/qm_social_neighbours.h"
#include "context/commerce/qm_trade_ports.h"
#include "flow/qm_flow_play_start.h"
#include "flow/qm_flow_ports.h"
#include "flow/qm_play_start_answers.h"
#include "flow/qm_room_field_steps.h"
#include "flow/qm_visit_field_steps.h"
#include "field/objects/qm_util_placement.h"
#include "foundation/task/qm_task_group.h"
#include "integration/qm_platform_mgr.h"
#include "requests/qm_aws_mgr.h"
#include "requests/qm_login_promotions.h"
#include "requests/qm_request.h"
#include "requests/qm_request_board.h"
#include "requests/qm_request_food_password.h"
#include "requests/qm_request_mission.h"
#include "requests/qm_request_perfume.h"
#include "requests/qm_request_profile_images.h"
#include "requests/qm_request_room.h"
#include "requests/qm_request_visit.h"
#include "requests/qm_social_field.h"
#include "requests/qm_social_requests.h"
#include "requests/qm_trade_requests.h"
#include "requests/qm_zozaz_offer_step.h"
#include "requests/zozaz_play_offers.h"
#include "ui_base/framework/handlers/qm_ui_widget_handlers.h"
#include "ui_base/framework/window_manager/qm_offer_controller_parent.h"
#include "ui_base/shared/qm_uploaded_image_cache.h"
#include "ui/windows/qm_game_option_answers.h"
#include "ui/windows/qm_ui_window_game_option.h"
#include "ui/windows/start_steps/qm_start_of_play_promotions.h"
#include "ui/windows/start_steps/qm_start_of_play_steps.h"

// The request routines where the layers below ask for them: the daily reset timer's expiry, the
// network core's refresh handler, the platform manager's go-background request and player-level
// report, the login's handovers to the progression and trade contexts, and the social contexts'
// requests, and the home contexts' food-password and friend's-food requests.
void QmWireRequests() {
  SocialRequestsSeam().Install(MakeQmSocialRequests());
  // Visits, hearts and meals ask the field world which field shows and whose home it is.
  SocialFieldSeam().Install(std::make_shared<QmSocialFieldOfWorld>());
  GameOptionProfileSeam().Install(MakeQmGameOptionProfile());
  ResetDailyGameDataSeam().Install(QmContextRequest([] { QmRequest::Do_ResetDailyGameData(); }));
  PlayerLevelReportSeam().Install(QmPlayerLevelReport([](int32_t level) { QmPlatformMgr::SetPlayerLevel(level); }));
  GoBackgroundSeam().Install(QmGoBackgroundAction([] { QmRequest::Do_GoBackground(); }));
  QmRequest::RegisterRefreshHandler();
  // Commerce and progression.
  TradeRequestsSeam().Install(MakeQmTradeRequests());
  RefreshDailyMissionSeam().Install(QmContextRequest([] { QmRequestMission::Do_RefreshDailyMission(); }));
  HomeRequestsSeam().Install(std::make_shared<QmHomeLifeRequests>());
  ExpiredPerfumeRequestSeam().Install(QmRequestExpiredPerfume([] { QmRequestPerfume::RequestExpiredPerfume(); }));
  // Cash promotions of the login and of a tutorial save.
  LoginPromotionsSeam().Install(MakeQmLoginPromotions());
  TutorialPromotionSeam().Install(MakeQmTutorialPromotion());
  FlowOffersSeam().Install(QmFlowOffers(&QmZozazOfferStep));
  PlayStartServicesSeam().Install(MakeQmPlayStartServices());
  StartOfPlayPromotionsSeam().Install(MakeQmStartOfPlayPromotions());
  // Picture uploads, and the stored pictures handed to the URL image cache.
  ImageUploadSeam().Install(MakeAwsImageUpload());
  UploadedImageCacheSeam().Install(MakeQmUploadedImageCache());
  // A room is bought only while its field's zone groups are open at home (the placement rules).
  RoomFieldZonesOpenSeam().Install(QmRoomFieldZonesOpen(&QmUtil::IsOpenRoomFieldZone));
  // The room visit, leave and swap rebuild the shown field behind the loading screen.
  RoomFieldSeam().Install(std::make_shared<QmRoomFieldSteps>());
  // A visit's loaded home, and the way home when a visit from a shared space loads none.
  VisitLoadingSeam().Install(std::make_shared<QmVisitFieldSteps>());
  // Offer windows draw with the UI, under the window manager's HUD camera.
  OfferControllerParentSeam().Install(MakeQmOfferControllerParent());
  // The back key stays blocked while a request-board fill is under way.
  BackButtonBlockSeam().Install(QmBackButtonBlock([](bool on) { QmUIBackButtonHandler::BlockExecuteBackButtonHandler = on; }));
}

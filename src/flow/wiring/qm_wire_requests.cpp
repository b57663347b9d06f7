#include "flow/wiring/qm_client_wiring.h"

#include <memory>
#include <string>

#include "context/context_neighbours.h"
#include "context/inventory/cd_perfume.h"
#include "context/quest/qm_quest_neighbours.h"
#include "context/social/qm_social_neighbours.h"
#include "context/commerce/qm_trade_ports.h"
#include "flow/qm_flow_play_start.h"
#include "flow/qm_flow_ports.h"
#include "flow/qm_room_field_steps.h"
#include "flow/qm_visit_field_steps.h"
#include "field/objects/qm_util_placement.h"
#include "foundation/task/qm_task_group.h"
#include "integration/qm_local_notification.h"
#include "integration/qm_platform_mgr.h"
#include "network/messages/account_messages.h"
#include "network/messages/login_messages.h"
#include "network/messages/shop_messages.h"
#include "requests/qm_aws_mgr.h"
#include "requests/qm_cash_promotion_mgr.h"
#include "requests/qm_popup_promotion_mgr.h"
#include "requests/qm_request.h"
#include "requests/qm_request_benefits.h"
#include "requests/qm_request_board.h"
#include "requests/qm_request_food_password.h"
#include "requests/qm_request_friends.h"
#include "requests/qm_request_guild.h"
#include "requests/qm_request_lucky_box.h"
#include "requests/qm_request_market.h"
#include "requests/qm_request_mission.h"
#include "requests/qm_request_perfume.h"
#include "requests/qm_request_profile_images.h"
#include "requests/qm_request_room.h"
#include "requests/qm_request_shop_stock.h"
#include "requests/qm_request_visit.h"
#include "requests/qm_social_field.h"
#include "requests/zozaz_play_offers.h"
#include "runtime/engine/component.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/transform.h"
#include "ui_base/framework/handlers/qm_ui_widget_handlers.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/shared/qm_url_image_load_manager.h"
#include "ui/windows/home_edit/qm_ui_window_room_top.h"
#include "ui/windows/qm_ui_window_game_option.h"
#include "ui/windows/start_steps/qm_start_of_play_steps.h"

namespace {

// The friend window's list refresh and the guild office's recommendation and search.
class SocialRequests final : public IQmSocialRequests {
 public:
  void RequestFriendListAgain() override { QmRequestFriend::QueueGetFriendList(); }
  void QueueRecommendGuild() override {
    QmRequestGuild::Queue("QmRequest._RecommendGuild", QmRequestGuild::_RecommendGuild());
  }
  void QueueSearchGuild(const std::string& text) override {
    QmRequestGuild::Queue("QmRequest._GetSearchGuilds", QmRequestGuild::_GetSearchGuilds(text));
  }
};

// The trade contexts' requests: the board's list and hot time, the market's purchases left
// today, the NPC shop's stock, and the set and season lists the new-tag check starts beside the
// queue.
class CommerceTradeRequests final : public QmNoTradeRequests {
 public:
  void GetRequestList(bool) override {
    // A list whose wait ended: no packet-wait window over the screen.
    QmRequest::Request("QmRequest._Get_Request_List", QmRequestBoard::_Get_Request_List(false));
  }
  void GetRequestBoardHotTime() override {
    QmRequest::Request("QmRequest._GetRequestBoardHotTime", QmRequestBoard::_GetRequestBoardHotTime());
  }
  void DailyResetMarketPurchaseCount() override {
    QmRequest::Request("QmRequest._DailyReset_MarketPurchaseCount", QmRequestMarket::_DailyReset_MarketPurchaseCount());
  }
  void GetShopNpcGoodsList(bool isForceUpdate, bool isLevelup, bool isDailyReset) override {
    QmRequest::Request("QmRequest._GetShopNpc_GoodsList",
                       QmRequestShopStock::_GetShopNpc_GoodsList(isForceUpdate, isLevelup, isDailyReset));
  }
  void GetSetGoods() override { QmRequest::DirectHost()->StartRoutine(QmRequestShopStock::_TagUpdate_Get_SetGoods()); }
  void GetSeasonShopSet() override {
    QmRequest::DirectHost()->StartRoutine(QmRequestShopStock::_Get_SeasonOffInfoGoods());
  }
};

// The login's cash promotions, and its boxes on sale with the player's free draws for the
// lucky-box manager.
class CommerceLoginPromotions final : public IQmLoginPromotions {
 public:
  void PopupPromotions(const Login2Res& res) override {
    if (QmCashPromotionMgr* mgr = QmCashPromotionMgr::Get())
      mgr->SetLogin_Orvik(res.userPopupPromotions ? &*res.userPopupPromotions : nullptr);
  }
  void LuckyBoxes(const Login2Res& res) override {
    GetLuckyBoxRes boxes;
    boxes.luckyBoxes = res.luckyBoxes;
    if (res.userInfo) boxes.userLuckyBoxInfos = res.userInfo->userLuckyBoxInfos;
    LuckyBoxManagerSeam().Get().SetByOrvik(boxes);
  }
};

// A manager's routine run on the manager's own object, so it ends with the manager.
rt::Routine RunOnHost(rt::Component* host, rt::Routine routine) {
  rt::RoutineHandle run = host->StartRoutine(std::move(routine));
  co_await run;
}

// The start of play's promotion steps: the login's cash promotions shown, the pop-up check's
// list taken (an earlier day's skips dropped first) and shown. The lucky-box step waits for
// the lucky-box manager's etc-data routine.
class CommerceStartOfPlayPromotions final : public IQmStartOfPlayPromotions {
 public:
  rt::Routine LuckyBoxEtcData() override { return LuckyBoxManagerSeam().Get()._Request_EtcData(); }
  rt::Routine ShowCashPromotion() override {
    if (!QmCashPromotionMgr::IsInstancing()) co_return;
    QmCashPromotionMgr* mgr = QmCashPromotionMgr::Get();
    rt::Routine run = RunOnHost(mgr, mgr->_ShowCashPromotion());
    co_await run;
  }
  void SetPopupPromotions(const CheckInGamePoupPromotionRes& res) override {
    QmPopupPromotionMgr* mgr = QmPopupPromotionMgr::Get();
    if (!mgr) return;
    mgr->InitSkipTodayPromtion();
    mgr->SetPromotion_Orvik(res.promotions ? &*res.promotions : nullptr);
  }
  rt::Routine ShowPopupPromotions() override {
    if (!QmPopupPromotionMgr::IsInstancing()) co_return;
    QmPopupPromotionMgr* mgr = QmPopupPromotionMgr::Get();
    rt::Routine run = RunOnHost(mgr, mgr->_ShowCashPromotion());
    co_await run;
  }
};

// The local notifications' options (made and set up on first use) and this session's NPC list.
class CommercePlayStartServices final : public IQmPlayStartServices {
 public:
  void SetPushAlarm() override {
    QmLocalNotificationMgr* mgr = QmLocalNotificationMgr::Get();
    if (!mgr->IsInitialized()) {
      mgr->Init();
    } else {
      mgr->SetPushAlarm();
    }
  }
  bool IsShopNpcGoodsListRequested() override { return QmRequestShopStock::IsRequest_GetShopNpc_GoodsList; }
};

// The start of play's offer steps: the fetch, and the show of every fetched offer.
rt::Routine CommerceOfferStep(bool show) {
  if (show) {
    QmTask_ZozazShowAllOffer step;
    rt::Routine run = step._DoTask(nullptr);
    co_await run;
  } else {
    QmTask_ZozazGetOffer step;
    rt::Routine run = step._DoTask(nullptr);
    co_await run;
  }
}

// The options window's profile side: the home top bar's picture loaded again, and the gift
// policy sent (the request reads the stored option; a refusal puts it back).
class OptionProfileRequests final : public IQmGameOptionProfile {
 public:
  void ReloadProfileImage() override {
    if (QmUIWindowRoomTop* top = QmUIMode::WindowRoomTop()) top->ReLoadUrlImageLoader();
  }
  void EditAllowGift(int32_t) override {
    QmRequest::Request("QmRequest.EditAllowGift", QmRequestBenefits::EditAllowGift());
  }
};

}  // namespace

// The request routines where the layers below ask for them: the daily reset timer's expiry, the
// network core's refresh handler, the platform manager's go-background request and player-level
// report, the login's handovers to the progression and trade contexts, and the social contexts'
// requests, and the home contexts' food-password and friend's-food requests.
void QmWireRequests() {
  SocialRequestsSeam().Install(std::make_shared<SocialRequests>());
  // Visits, hearts and meals ask the field world which field shows and whose home it is.
  SocialFieldSeam().Install(std::make_shared<QmSocialFieldOfWorld>());
  GameOptionProfileSeam().Install(std::make_shared<OptionProfileRequests>());
  ResetDailyGameDataSeam().Install(QmContextRequest([] { QmRequest::Do_ResetDailyGameData(); }));
  PlayerLevelReportSeam().Install(QmPlayerLevelReport([](int32_t level) { QmPlatformMgr::SetPlayerLevel(level); }));
  GoBackgroundSeam().Install(QmGoBackgroundAction([] { QmRequest::Do_GoBackground(); }));
  QmRequest::RegisterRefreshHandler();
  // Commerce and progression.
  TradeRequestsSeam().Install(std::make_shared<CommerceTradeRequests>());
  RefreshDailyMissionSeam().Install(QmContextRequest([] { QmRequestMission::Do_RefreshDailyMission(); }));
  HomeRequestsSeam().Install(std::make_shared<QmHomeLifeRequests>());
  ExpiredPerfumeRequestSeam().Install(QmRequestExpiredPerfume([] { QmRequestPerfume::RequestExpiredPerfume(); }));
  // Cash promotions of the login and of a tutorial save.
  LoginPromotionsSeam().Install(std::make_shared<CommerceLoginPromotions>());
  TutorialPromotionSeam().Install(QmTutorialPromotion([](const SaveTutorialRes& res) {
    if (QmCashPromotionMgr* mgr = QmCashPromotionMgr::Get())
      mgr->SetPromotion_Orvik(res.userPopupPromotions ? &*res.userPopupPromotions : nullptr);
  }));
  FlowOffersSeam().Install(QmFlowOffers(&CommerceOfferStep));
  PlayStartServicesSeam().Install(std::make_shared<CommercePlayStartServices>());
  StartOfPlayPromotionsSeam().Install(std::make_shared<CommerceStartOfPlayPromotions>());
  // Picture uploads, and the stored pictures handed to the URL image cache.
  ImageUploadSeam().Install(MakeAwsImageUpload());
  UploadedImageCacheSeam().Install(QmUploadedImageCache([](const std::string& url, std::shared_ptr<rt::Texture2D> tex) {
    if (QmUrlImageLoadManager* cache = QmUrlImageLoadManager::Get()) cache->ApplyURlImageLoadInfo(url, std::move(tex));
  }));
  // A room is bought only while its field's zone groups are open at home (the placement rules).
  RoomFieldZonesOpenSeam().Install(QmRoomFieldZonesOpen(&QmUtil::IsOpenRoomFieldZone));
  // The room visit, leave and swap rebuild the shown field behind the loading screen.
  RoomFieldSeam().Install(std::make_shared<QmRoomFieldSteps>());
  // A visit's loaded home, and the way home when a visit from a shared space loads none.
  VisitLoadingSeam().Install(std::make_shared<QmVisitFieldSteps>());
  // Offer windows draw with the UI, under the window manager's HUD camera.
  OfferControllerParentSeam().Install(QmOfferControllerParent([]() -> rt::Transform* {
    QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
    return mgr && mgr->HudCamera ? mgr->HudCamera->GetTransform() : nullptr;
  }));
  // The back key stays blocked while a request-board fill is under way.
  BackButtonBlockSeam().Install(QmBackButtonBlock([](bool on) { QmUIBackButtonHandler::BlockExecuteBackButtonHandler = on; }));
}

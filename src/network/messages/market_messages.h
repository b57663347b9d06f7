#pragma once
// Messages of the market and the request board.

#include <cstdint>

#include "network/messages/catalogue_pattern.h"

struct RequestBoardHotTime;
struct SaleSummaryInfo;
struct UserBriefProfile;
struct UserDressroomItem;
struct UserGFInfo;
struct UserMarketSale;
struct UserMoney;
struct UserNpcRequest;
struct UserPlayerRequest;
struct UserStackItem;

struct SaleSummaryInfo {
  QM_RECORD(SaleSummaryInfo);
  int32_t itemId = 0;
  int32_t saleCount = 0;
};

struct BuySaleReq : Req_Orvik {
  QM_REQUEST(BuySaleReq, "dovrel_game://v1/market/buySale");
  proto::String saleId;
};

struct CancelMySaleReq : Req_Orvik {
  QM_REQUEST(CancelMySaleReq, "dovrel_game://v1/market/cancelmySale");
  proto::String saleId;
};

struct CompleteSaleReq : Req_Orvik {
  QM_REQUEST(CompleteSaleReq, "dovrel_game://v1/market/completeSale");
  proto::String saleId;
};

struct ExpandSaleTableReq : Req_Orvik {
  QM_REQUEST(ExpandSaleTableReq, "dovrel_game://v1/market/expandSaleTable");
};

struct GetMySalesReq : Req_Orvik {
  QM_REQUEST(GetMySalesReq, "dovrel_game://v1/market/getMySales");
};

struct GetRecentMarketSaleSummaryReq : Req_Orvik {
  QM_REQUEST(GetRecentMarketSaleSummaryReq, "dovrel_game://v1/market/getRecentMarketSaleSummary");
  int32_t itemId = 0;
};

struct GetSalesByItemIdReq : Req_Orvik {
  QM_REQUEST(GetSalesByItemIdReq, "dovrel_game://v1/market/getSalesByItemId");
  int32_t itemId = 0;
  int32_t offset = 0;
  int32_t limit = 0;
  int32_t itemCount = 0;
};

struct RegisterSaleReq : Req_Orvik {
  QM_REQUEST(RegisterSaleReq, "dovrel_game://v1/market/registerSale");
  int32_t itemId = 0;
  int32_t itemPrice = 0;
  int32_t itemCount = 0;
  int64_t dressroomItemId = 0;
};

struct SearchSaleSummaryReq : Req_Orvik {
  QM_REQUEST(SearchSaleSummaryReq, "dovrel_game://v1/market/searchSaleSummarys");
  proto::List<int32_t> itemIds;
};

struct AccomplishUserNpcRequestReq : Req_Orvik {
  QM_REQUEST(AccomplishUserNpcRequestReq, "dovrel_game://v1/request/accomplishUserNpcRequest");
  int64_t npcRequestId = 0;
};

struct AccomplishUserPlayerRequestReq : Req_Orvik {
  QM_REQUEST(AccomplishUserPlayerRequestReq,
             "dovrel_game://v1/request/accomplishUserPlayerRequest");
  proto::String requestId;
};

struct CancelUserPlayerRequestReq : Req_Orvik {
  QM_REQUEST(CancelUserPlayerRequestReq, "dovrel_game://v1/request/cancelUserPlayerRequest");
  proto::String requestId;
};

struct GetMyRequestsReq : Req_Orvik {
  QM_REQUEST(GetMyRequestsReq, "dovrel_game://v1/request/getMyRequests");
};

struct GetRecentRequestSummaryReq : Req_Orvik {
  QM_REQUEST(GetRecentRequestSummaryReq, "dovrel_game://v1/request/getRecentRequestSummary");
  int32_t itemId = 0;
};

struct GetRequestBoardHotTimeReq : Req_Orvik {
  QM_REQUEST(GetRequestBoardHotTimeReq, "dovrel_game://v1/request/getRequestBoardHotTime");
};

struct GetSquareRequestsReq : Req_Orvik {
  QM_REQUEST(GetSquareRequestsReq, "dovrel_game://v1/request/getSquareRequests");
  proto::List<proto::String> squarePlayerIds;
};

struct GiveUpAllRequestReq : Req_Orvik {
  QM_REQUEST(GiveUpAllRequestReq, "dovrel_game://v1/request/giveUpAllRequest");
};

struct GiveUpUserNpcRequestReq : Req_Orvik {
  QM_REQUEST(GiveUpUserNpcRequestReq, "dovrel_game://v1/request/giveUpUserNpcRequest");
  int64_t npcRequestId = 0;
};

struct GiveUpUserPlayerRequestReq : Req_Orvik {
  QM_REQUEST(GiveUpUserPlayerRequestReq, "dovrel_game://v1/request/giveUpUserPlayerRequest");
  proto::String requestId;
};

struct RegisterUserPlayerRequestReq : Req_Orvik {
  QM_REQUEST(RegisterUserPlayerRequestReq, "dovrel_game://v1/request/registerUserPlayerRequest");
  int32_t itemId = 0;
  int64_t itemPrice = 0;
  int32_t itemCount = 0;
};

struct ResetUserNpcRequestReq : Req_Orvik {
  QM_REQUEST(ResetUserNpcRequestReq, "dovrel_game://v1/request/resetUserNpcRequest");
  int64_t requestId = 0;
};

struct ResetUserPlayerRequestReq : Req_Orvik {
  QM_REQUEST(ResetUserPlayerRequestReq, "dovrel_game://v1/request/resetUserPlayerRequest");
  proto::String requestId;
  bool useCash = false;
  proto::List<proto::String> squarePlayerIds;
};

struct SetShareTimeUserPlayerRequestReq : Req_Orvik {
  QM_REQUEST(SetShareTimeUserPlayerRequestReq,
             "dovrel_game://v1/request/setShareTimeUserPlayerRequest");
  proto::String requestId;
};

struct AccomplishUserNpcRequestRes : Res_Orvik {
  QM_RESPONSE(AccomplishUserNpcRequestRes);
  int64_t userExp = 0;
  int32_t userLevel = 0;
  proto::Obj<UserMoney> money;
  proto::Obj<UserNpcRequest> completedNpcRequest;
  proto::List<proto::Obj<UserNpcRequest>> newNpcRequests;
  bool sendPostReward = false;
  proto::Map<int32_t, proto::Obj<UserGFInfo>> modifiedNpcGfInfos;
  proto::Obj<ModifiedInfo<int32_t, UserStackItem>> modifiedStackItems;
  proto::Obj<ModifiedInfo<int64_t, UserDressroomItem>> modifiedDressroomItems;
};

struct AccomplishUserPlayerRequestRes : Res_Orvik {
  QM_RESPONSE(AccomplishUserPlayerRequestRes);
  proto::Obj<UserMoney> money;
  proto::Obj<UserPlayerRequest> completedPlayerRequest;
  proto::List<proto::Obj<UserPlayerRequest>> newPlayerRequests;
  proto::Obj<ModifiedInfo<int32_t, UserStackItem>> modifiedStackItems;
  proto::Obj<ModifiedInfo<int64_t, UserDressroomItem>> modifiedDressroomItems;
};

struct BuySaleRes : Res_Orvik {
  QM_RESPONSE(BuySaleRes);
  proto::Obj<UserMarketSale> sale;
  proto::Obj<UserMoney> money;
  bool sendPost = false;
  proto::Obj<UserStackItem> addedStackItem;
  proto::Obj<UserDressroomItem> addedDressroomItem;
  int32_t userMarketUseLimitCount = 0;
};

struct CancelMySaleRes : Res_Orvik {
  QM_RESPONSE(CancelMySaleRes);
  proto::Obj<UserMoney> money;
  bool sendPost = false;
  proto::Obj<UserStackItem> addedStackItem;
  proto::Obj<UserDressroomItem> addedDressroomItem;
};

struct CancelUserPlayerRequestRes : Res_Orvik {
  QM_RESPONSE(CancelUserPlayerRequestRes);
  proto::Obj<UserMoney> money;
};

struct CompleteSaleRes : Res_Orvik {
  QM_RESPONSE(CompleteSaleRes);
  proto::Obj<UserMoney> money;
  proto::Obj<UserMarketSale> sale;
};

struct ExpandSaleTableRes : Res_Orvik {
  QM_RESPONSE(ExpandSaleTableRes);
  int32_t userMarketId = 0;
  proto::Obj<UserMoney> money;
};

struct GetMyRequestsRes : Res_Orvik {
  QM_RESPONSE(GetMyRequestsRes);
  proto::List<proto::Obj<UserPlayerRequest>> myRequests;
  proto::List<proto::Obj<UserPlayerRequest>> friendRequests;
  proto::List<proto::Obj<UserNpcRequest>> npcRequests;
  proto::Obj<RequestBoardHotTime> currentHotTime;
};

struct GetMySalesRes : Res_Orvik {
  QM_RESPONSE(GetMySalesRes);
  int32_t userMarketId = 0;
  proto::List<proto::Obj<UserMarketSale>> sales;
  proto::Map<std::string, proto::Obj<UserBriefProfile>> salesProfileInfo;
};

struct GetRecentMarketSaleSummaryRes : Res_Orvik {
  QM_RESPONSE(GetRecentMarketSaleSummaryRes);
  int32_t itemId = 0;
  int32_t sumItemCount = 0;
  int32_t minItemCount = 0;
  int32_t maxItemCount = 0;
  int32_t avgItemCount = 0;
  int64_t sumItemPrice = 0;
  int64_t minItemPrice = 0;
  int64_t maxItemPrice = 0;
  int64_t avgItemPrice = 0;
  int64_t popularPrice = 0;
};

struct GetRecentRequestSummaryRes : Res_Orvik {
  QM_RESPONSE(GetRecentRequestSummaryRes);
  int32_t itemId = 0;
  int32_t sumItemCount = 0;
  int32_t minItemCount = 0;
  int32_t maxItemCount = 0;
  int32_t avgItemCount = 0;
  int64_t sumItemPrice = 0;
  int64_t minItemPrice = 0;
  int64_t maxItemPrice = 0;
  int64_t avgItemPrice = 0;
  int64_t popularPrice = 0;
};

struct GetRequestBoardHotTimeRes : Res_Orvik {
  QM_RESPONSE(GetRequestBoardHotTimeRes);
  proto::Obj<RequestBoardHotTime> currentHotTime;
};

struct GetSalesByItemIdRes : Res_Orvik {
  QM_RESPONSE(GetSalesByItemIdRes);
  proto::List<proto::Obj<UserMarketSale>> sales;
  proto::Map<std::string, proto::Obj<UserBriefProfile>> salesProfileInfo;
};

struct GetSquareRequestsRes : Res_Orvik {
  QM_RESPONSE(GetSquareRequestsRes);
  proto::List<proto::Obj<UserPlayerRequest>> myRequests;
  proto::List<proto::Obj<UserPlayerRequest>> friendRequests;
  proto::List<proto::Obj<UserNpcRequest>> npcRequests;
  proto::List<proto::Obj<UserPlayerRequest>> squarePlayerRequests;
  proto::Map<std::string, proto::Obj<UserBriefProfile>> squarePlayerInfo;
  proto::Obj<RequestBoardHotTime> currentHotTime;
};

struct GiveUpAllRequestRes : Res_Orvik {
  QM_RESPONSE(GiveUpAllRequestRes);
  proto::List<proto::Obj<UserPlayerRequest>> myRequests;
  proto::List<proto::Obj<UserPlayerRequest>> friendRequests;
  proto::List<proto::Obj<UserNpcRequest>> npcRequests;
};

struct GiveUpUserNpcRequestRes : Res_Orvik {
  QM_RESPONSE(GiveUpUserNpcRequestRes);
  proto::Obj<UserNpcRequest> abandonedNpcRequest;
};

struct GiveUpUserPlayerRequestRes : Res_Orvik {
  QM_RESPONSE(GiveUpUserPlayerRequestRes);
  proto::Obj<UserPlayerRequest> abandonedPlayerRequest;
};

struct RegisterSaleRes : Res_Orvik {
  QM_RESPONSE(RegisterSaleRes);
  proto::Obj<UserMarketSale> sale;
};

struct RegisterUserPlayerRequestRes : Res_Orvik {
  QM_RESPONSE(RegisterUserPlayerRequestRes);
  proto::Obj<UserMoney> money;
  proto::Obj<UserPlayerRequest> playerRequest;
};

struct ResetUserNpcRequestRes : Res_Orvik {
  QM_RESPONSE(ResetUserNpcRequestRes);
  proto::Obj<UserMoney> money;
  proto::List<proto::Obj<UserPlayerRequest>> myRequests;
  proto::List<proto::Obj<UserPlayerRequest>> friendRequests;
  proto::List<proto::Obj<UserNpcRequest>> npcRequests;
};

struct ResetUserPlayerRequestRes : Res_Orvik {
  QM_RESPONSE(ResetUserPlayerRequestRes);
  proto::Obj<UserMoney> money;
  proto::List<proto::Obj<UserPlayerRequest>> myRequests;
  proto::List<proto::Obj<UserPlayerRequest>> friendRequests;
  proto::List<proto::Obj<UserNpcRequest>> npcRequests;
  proto::List<proto::Obj<UserPlayerRequest>> squarePlayerRequests;
  proto::Map<std::string, proto::Obj<UserBriefProfile>> squarePlayerInfo;
};

struct SearchSaleSummaryRes : Res_Orvik {
  QM_RESPONSE(SearchSaleSummaryRes);
  proto::List<proto::Obj<SaleSummaryInfo>> summarys;
};

struct SetShareTimeUserPlayerRequestRes : Res_Orvik {
  QM_RESPONSE(SetShareTimeUserPlayerRequestRes);
};

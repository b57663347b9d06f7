#include "network/messages/market_messages.h"

#include "network/messages/home_records.h"
#include "network/messages/shared_records.h"
#include "network/messages/social_records.h"
#include "runtime/base/members.h"

RT_ROOT_RECORD(SaleSummaryInfo, RT_FIELD(itemId), RT_FIELD(saleCount))
RT_RECORD(BuySaleReq, Req_Orvik, RT_FIELD(saleId))
RT_RECORD(CancelMySaleReq, Req_Orvik, RT_FIELD(saleId))
RT_RECORD(CompleteSaleReq, Req_Orvik, RT_FIELD(saleId))
RT_RECORD(ExpandSaleTableReq, Req_Orvik)
RT_RECORD(GetMySalesReq, Req_Orvik)
RT_RECORD(GetRecentMarketSaleSummaryReq, Req_Orvik, RT_FIELD(itemId))
RT_RECORD(GetSalesByItemIdReq, Req_Orvik, RT_FIELD(itemId), RT_FIELD(offset), RT_FIELD(limit),
          RT_FIELD(itemCount))
RT_RECORD(RegisterSaleReq, Req_Orvik, RT_FIELD(itemId), RT_FIELD(itemPrice), RT_FIELD(itemCount),
          RT_FIELD(dressroomItemId))
RT_RECORD(SearchSaleSummaryReq, Req_Orvik, RT_FIELD(itemIds))
RT_RECORD(AccomplishUserNpcRequestReq, Req_Orvik, RT_FIELD(npcRequestId))
RT_RECORD(AccomplishUserPlayerRequestReq, Req_Orvik, RT_FIELD(requestId))
RT_RECORD(CancelUserPlayerRequestReq, Req_Orvik, RT_FIELD(requestId))
RT_RECORD(GetMyRequestsReq, Req_Orvik)
RT_RECORD(GetRecentRequestSummaryReq, Req_Orvik, RT_FIELD(itemId))
RT_RECORD(GetRequestBoardHotTimeReq, Req_Orvik)
RT_RECORD(GetSquareRequestsReq, Req_Orvik, RT_FIELD(squarePlayerIds))
RT_RECORD(GiveUpAllRequestReq, Req_Orvik)
RT_RECORD(GiveUpUserNpcRequestReq, Req_Orvik, RT_FIELD(npcRequestId))
RT_RECORD(GiveUpUserPlayerRequestReq, Req_Orvik, RT_FIELD(requestId))
RT_RECORD(RegisterUserPlayerRequestReq, Req_Orvik, RT_FIELD(itemId), RT_FIELD(itemPrice),
          RT_FIELD(itemCount))
RT_RECORD(ResetUserNpcRequestReq, Req_Orvik, RT_FIELD(requestId))
RT_RECORD(ResetUserPlayerRequestReq, Req_Orvik, RT_FIELD(requestId), RT_FIELD(useCash),
          RT_FIELD(squarePlayerIds))
RT_RECORD(SetShareTimeUserPlayerRequestReq, Req_Orvik, RT_FIELD(requestId))
RT_RECORD(AccomplishUserNpcRequestRes, Res_Orvik, RT_FIELD(userExp), RT_FIELD(userLevel),
          RT_FIELD(money), RT_FIELD(completedNpcRequest), RT_FIELD(newNpcRequests),
          RT_FIELD(sendPostReward), RT_FIELD(modifiedNpcGfInfos), RT_FIELD(modifiedStackItems),
          RT_FIELD(modifiedDressroomItems))
RT_RECORD(AccomplishUserPlayerRequestRes, Res_Orvik, RT_FIELD(money),
          RT_FIELD(completedPlayerRequest), RT_FIELD(newPlayerRequests),
          RT_FIELD(modifiedStackItems), RT_FIELD(modifiedDressroomItems))
RT_RECORD(BuySaleRes, Res_Orvik, RT_FIELD(sale), RT_FIELD(money), RT_FIELD(sendPost),
          RT_FIELD(addedStackItem), RT_FIELD(addedDressroomItem), RT_FIELD(userMarketUseLimitCount))
RT_RECORD(CancelMySaleRes, Res_Orvik, RT_FIELD(money), RT_FIELD(sendPost), RT_FIELD(addedStackItem),
          RT_FIELD(addedDressroomItem))
RT_RECORD(CancelUserPlayerRequestRes, Res_Orvik, RT_FIELD(money))
RT_RECORD(CompleteSaleRes, Res_Orvik, RT_FIELD(money), RT_FIELD(sale))
RT_RECORD(ExpandSaleTableRes, Res_Orvik, RT_FIELD(userMarketId), RT_FIELD(money))
RT_RECORD(GetMyRequestsRes, Res_Orvik, RT_FIELD(myRequests), RT_FIELD(friendRequests),
          RT_FIELD(npcRequests), RT_FIELD(currentHotTime))
RT_RECORD(GetMySalesRes, Res_Orvik, RT_FIELD(userMarketId), RT_FIELD(sales),
          RT_FIELD(salesProfileInfo))
RT_RECORD(GetRecentMarketSaleSummaryRes, Res_Orvik, RT_FIELD(itemId), RT_FIELD(sumItemCount),
          RT_FIELD(minItemCount), RT_FIELD(maxItemCount), RT_FIELD(avgItemCount),
          RT_FIELD(sumItemPrice), RT_FIELD(minItemPrice), RT_FIELD(maxItemPrice),
          RT_FIELD(avgItemPrice), RT_FIELD(popularPrice))
RT_RECORD(GetRecentRequestSummaryRes, Res_Orvik, RT_FIELD(itemId), RT_FIELD(sumItemCount),
          RT_FIELD(minItemCount), RT_FIELD(maxItemCount), RT_FIELD(avgItemCount),
          RT_FIELD(sumItemPrice), RT_FIELD(minItemPrice), RT_FIELD(maxItemPrice),
          RT_FIELD(avgItemPrice), RT_FIELD(popularPrice))
RT_RECORD(GetRequestBoardHotTimeRes, Res_Orvik, RT_FIELD(currentHotTime))
RT_RECORD(GetSalesByItemIdRes, Res_Orvik, RT_FIELD(sales), RT_FIELD(salesProfileInfo))
RT_RECORD(GetSquareRequestsRes, Res_Orvik, RT_FIELD(myRequests), RT_FIELD(friendRequests),
          RT_FIELD(npcRequests), RT_FIELD(squarePlayerRequests), RT_FIELD(squarePlayerInfo),
          RT_FIELD(currentHotTime))
RT_RECORD(GiveUpAllRequestRes, Res_Orvik, RT_FIELD(myRequests), RT_FIELD(friendRequests),
          RT_FIELD(npcRequests))
RT_RECORD(GiveUpUserNpcRequestRes, Res_Orvik, RT_FIELD(abandonedNpcRequest))
RT_RECORD(GiveUpUserPlayerRequestRes, Res_Orvik, RT_FIELD(abandonedPlayerRequest))
RT_RECORD(RegisterSaleRes, Res_Orvik, RT_FIELD(sale))
RT_RECORD(RegisterUserPlayerRequestRes, Res_Orvik, RT_FIELD(money), RT_FIELD(playerRequest))
RT_RECORD(ResetUserNpcRequestRes, Res_Orvik, RT_FIELD(money), RT_FIELD(myRequests),
          RT_FIELD(friendRequests), RT_FIELD(npcRequests))
RT_RECORD(ResetUserPlayerRequestRes, Res_Orvik, RT_FIELD(money), RT_FIELD(myRequests),
          RT_FIELD(friendRequests), RT_FIELD(npcRequests), RT_FIELD(squarePlayerRequests),
          RT_FIELD(squarePlayerInfo))
RT_RECORD(SearchSaleSummaryRes, Res_Orvik, RT_FIELD(summarys))
RT_RECORD(SetShareTimeUserPlayerRequestRes, Res_Orvik)

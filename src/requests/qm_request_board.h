#pragma once
// The request board's requests: the lists and the hot-time event, posting an own request,
// filling, giving up or cancelling one, giving up everything, replacing a request, the owner's
// profile, sharing and the recent price. The replies tell the board's context (CDRequest) and
// the details' (CDRequestInfo), which the windows hear. In the plaza the lists ask only for the channel players
// the server listed, never for ids the client made up. A refusal because the day was reset or
// the request is gone fetches the board again and says so; each flow keeps those marks for
// itself, so one flow's reply never shows in another's. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "network/qm_network.h"
#include "runtime/base/seam.h"
#include "runtime/engine/routine.h"

enum class eRequestType : int32_t;
class CDRequestItem;
struct GetMyRequestsRes;
struct GetRequestBoardHotTimeRes;
struct GetSquareRequestsRes;

// The plaza channel's players as the chat server listed them (the player excluded); none while
// the player is not in the plaza.
using QmPlazaChannelPlayers = std::function<std::optional<std::vector<std::string>>()>;
rt::Seam<QmPlazaChannelPlayers>& PlazaChannelPlayersSeam();

// The back key's block while a fill is under way (set at the send, freed by a failure or by the
// end of the reward sequence).
using QmBackButtonBlock = std::function<void(bool)>;
rt::Seam<QmBackButtonBlock>& BackButtonBlockSeam();

class QmRequestBoard {
 public:
  static constexpr int32_t kRequest_Failed_Already_Done = 7058;
  static constexpr int32_t kBlock_User_Profile_Failed = 7140;
  static constexpr int32_t kRequest_Pass_Failed = 7149;
  static constexpr int32_t kRequest_Daily_Reset = 7158;
  static constexpr int32_t kMarket_GetPrice_Fail = 7308;

  static rt::Routine _Get_Request_List(bool lock);
  static rt::Routine _GetRequestBoardHotTime();
  // unitPrice: the price the player confirmed in the ready window; the commission is the
  // server's to work out and is not sent.
  static rt::Routine _Signup_Request(int32_t itemId, int32_t count, int64_t unitPrice);
  // kind Me cancels the player's own request, Friend and Npc give up another's.
  static rt::Routine _GiveUp_OrvikRequest(eRequestType kind, std::string playerRequestId, int64_t npcRequestId);
  // Fills a request with items from the inventory; ownerId: the player who posted it (none for
  // an NPC request). A request whose owner blocked the player is not sent and counts as gone.
  static rt::Routine _Accept_OrvikRequest(eRequestType kind, std::string playerRequestId, int64_t npcRequestId,
                                          std::string ownerId);
  // The owner's profile for a friend's request row (its friend info names the owner).
  static rt::Routine _GetProfile_RequestInfo(std::shared_ptr<CDRequestItem> row);
  static rt::Routine _GiveUpAllRequest_Orvik();
  // Replaces a request by a new one: free for a request already filled by someone else, paid in
  // cash when the player confirmed the pay-to-refresh box (an NPC replace never sends the flag).
  static rt::Routine _Reset_Request(std::shared_ptr<CDRequestItem> item, bool useCash);
  static rt::Routine _SetShareTimeUserPlayerRequest(std::string playerRequestId);
  static rt::Routine _Get_RecentRequestSaleSummary(int32_t itemId);

  static eCommonResponse OnRes_GetMyRequests_Orvik(Ref_CmdResult code, GetMyRequestsRes& res);
  static eCommonResponse OnRes_GetSquareRequests_Orvik(Ref_CmdResult code, GetSquareRequestsRes& res);
  static eCommonResponse OnResGetRequestBoardHotTime_Orvik(Ref_CmdResult code, GetRequestBoardHotTimeRes& res);
};

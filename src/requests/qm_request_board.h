#pragma once
// The request board's lists, its hot-time event and giving up or cancelling a request. In the
// plaza the list asks only for the channel players the server listed, never for ids the client
// made up. A refusal because the day was reset or the request is gone fetches the board again
// and says so. Main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "network/qm_network.h"
#include "runtime/base/seam.h"
#include "runtime/engine/routine.h"

enum class eRequestType : int32_t;
struct GetMyRequestsRes;
struct GetRequestBoardHotTimeRes;
struct GetSquareRequestsRes;

// The plaza channel's players as the chat server listed them (the player excluded); none while
// the player is not in the plaza.
using QmPlazaChannelPlayers = std::function<std::optional<std::vector<std::string>>()>;
rt::Seam<QmPlazaChannelPlayers>& PlazaChannelPlayersSeam();

// The board window as far as the replies reach it; nothing until it lands.
class IQmBoardWindows {
 public:
  virtual ~IQmBoardWindows() = default;
  virtual void SetByUpdateList() {}
  virtual void UpdateByRequestAccept() {}
  // The new own request shown in the request-info window (reopened with the board).
  virtual void ShowOwnRequest(const std::string& /*requestId*/) {}
};
rt::Seam<IQmBoardWindows>& BoardWindowsSeam();

class QmRequestBoard {
 public:
  static constexpr int32_t kRequest_Failed_Already_Done = 7058;
  static constexpr int32_t kRequest_Daily_Reset = 7158;

  static rt::Routine _Get_Request_List(bool lock);
  static rt::Routine _GetRequestBoardHotTime();
  // unitPrice: the price the player confirmed in the ready window; the commission is the
  // server's to work out and is not sent.
  static rt::Routine _Signup_Request(int32_t itemId, int32_t count, int64_t unitPrice);
  // kind Me cancels the player's own request, Friend and Npc give up another's.
  static rt::Routine _GiveUp_OrvikRequest(eRequestType kind, std::string playerRequestId, int64_t npcRequestId);

  static eCommonResponse OnRes_GetMyRequests_Orvik(Ref_CmdResult code, GetMyRequestsRes& res);
  static eCommonResponse OnRes_GetSquareRequests_Orvik(Ref_CmdResult code, GetSquareRequestsRes& res);
  static eCommonResponse OnResGetRequestBoardHotTime_Orvik(Ref_CmdResult code, GetRequestBoardHotTimeRes& res);
};

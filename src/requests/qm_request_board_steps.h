#pragma once
// The steps the board's request files share: what one flow's reply told its routine, the codes
// that mark the day reset or the request gone, the hot-time record, and the refresh step
// that fetches the board again after such a reply. Main thread only.

#include <memory>

#include "context/trade/cd_request.h"
#include "network/qm_network.h"
#include "runtime/engine/routine.h"

struct RequestBoardHotTime;

namespace qm_board {

// What one flow's reply told its routine.
struct BoardFlow {
  bool refreshedGameData = false;
  bool alreadyComplete = false;
};

// 100008 marks the day reset; with goneCounts, 100010 and 590010 mark the request gone. True
// when the code was one of them.
bool TakeRefusal(Ref_CmdResult code, BoardFlow& flow, bool goneCounts);

// The hot-time record; the field's balloon is rebuilt only when the event turned on or off.
void ApplyHotTime(const RequestBoardHotTime* hotTime);

// After a day reset or a gone request: the lists again, then the message(s).
rt::Routine Refresh(BoardFlow flow);

// The plaza channel's players for a plaza list or replace; none outside the plaza.
std::optional<std::vector<std::string>> PlazaPlayers();

}  // namespace qm_board

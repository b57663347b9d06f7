#pragma once
// The two board requests the request rows queue. Until the requests land nothing is queued.

#include <cstdint>
#include <functional>
#include <memory>

#include "runtime/base/seam.h"
#include "runtime/engine/routine.h"

class CDRequestItem;

// The routine that resets one request (an NPC request by id; another player's with the cash
// flag); its reply updates the wallet and the board.
using QmSlotResetRequest = std::function<rt::Routine(std::shared_ptr<CDRequestItem> request, bool useCash)>;
rt::Seam<QmSlotResetRequest>& SlotResetRequestSeam();
// The routine that fetches a friend request's requester and opens the request info window.
using QmSlotProfileRequestInfo = std::function<rt::Routine(std::shared_ptr<CDRequestItem> request)>;
rt::Seam<QmSlotProfileRequestInfo>& SlotProfileRequestInfoSeam();

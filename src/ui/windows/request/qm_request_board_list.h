#pragma once
// The request board's entries in display order: own requests and empty own slots, then the
// NPC and friend requests the player can fill now, then those still short of items, then those
// in their waiting time. The server lists come from CDRequest (or the visited home), the local
// lists from CDRequest's local map (or the visited friend's). A request whose table row is
// missing is left out and logged; the rest of the board stays.

#include <memory>
#include <vector>

#include "ui_base/kit/qm_ui_layout.h"

class CDFriendHome;
class CDRequest;

struct QmRequestBoardView {
  // Visiting a friend's home without the quick move: only that friend's requests.
  bool friendView = false;
  // On the plaza the friend groups come first, plaza-placed requests first within them.
  bool plaza = false;
};

using QmRequestBoardEntries = std::vector<std::shared_ptr<QmUILayoutItem::DrawData>>;

// Server lists. friendHome: the visited home (none when no visit is loaded).
QmRequestBoardEntries QmAssembleOrvikRequestBoard(CDRequest& board, const CDFriendHome* friendHome,
                                                  QmRequestBoardView view);
// Local lists: no plaza ordering, and holding an item counts without the dye check.
QmRequestBoardEntries QmAssembleLocalRequestBoard(CDRequest& board, const CDFriendHome* friendHome,
                                                  QmRequestBoardView view);

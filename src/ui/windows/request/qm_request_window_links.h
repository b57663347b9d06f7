#pragma once
// The request board windows' steps that the other families' windows, the get-item shortcut, the
// online push and the block handler take: the details shown again or closed, the item choice and
// the registration opened, a request filled elsewhere, a blocked player's requests removed. It
// stands above the request windows (none of them includes it); they reach the board through
// CDRequestBoardAsks.

#include <functional>
#include <memory>
#include <string>

namespace Quenmar::GameData {
class DBC_ItemData;
}

// The details window shown again for its last request; closed wherever it shows.
void QmRequestInfoShowAgain();
void QmRequestInfoCloseForce();
// The item choice for a new own request.
void QmRequestSelectOpen();
// The registration window for an item (a search row's tap).
void QmRequestReadyOpen(const Quenmar::GameData::DBC_ItemData* item);
// A friend's request on the board was filled by another player (the online push): the board,
// when it was made, marks it done and closes the details.
void QmRequestFilledElsewhere(const std::string& friendRequestId);

// A blocked player's requests leave the board.
void QmRemoveBlockedPlayerFromBoard(const std::string& playerId);

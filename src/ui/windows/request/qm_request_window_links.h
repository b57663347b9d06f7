#pragma once
// What the board requests, the rows, the trade contexts, the get-item shortcut and the block
// handler ask of the request board windows, answered by the board, its details, registration
// and item select windows. Each layer answers the board's calls and hands the rest to what was
// installed below it. The wiring installs these.

#include <functional>
#include <memory>
#include <string>

class IQmBoardWindows;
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

std::shared_ptr<IQmBoardWindows> MakeQmRequestBoardReplies();
// A blocked player's requests leave the board.
void QmRemoveBlockedPlayerFromBoard(const std::string& playerId);

#pragma once
// The local command handlers: the rooms' (add, visit, swap with the home field, upgrade, rename
// and save) here, and through Register also those of farming, perfume, pets, avatar presets,
// quests and achievements (qm_local_*_handlers.cpp). Each reads a refreshed copy of the acting
// user (the session's user, never the id a message names), changes the copy and stores it only
// on success, so a failed command leaves the stored user as it was.

#include <string>

#include "network/local/qm_local_mode.h"
#include "offline/qm_local_names.h"

class QmNetwork;
struct REQ_ROOM_ADD;
struct REQ_ROOM_VISIT;
struct REQ_ROOM_SWAP;
struct REQ_ROOM_UPGRADE;
struct REQ_ROOM_SETNAME;
struct REQ_ROOM_DATASAVE;
struct REQ_CHEAT_COMMAND;

class QmNetPacketProcess {
 public:
  // Registers every local handler under its request's local name; false when one was taken already.
  static bool Register(QmNetwork& network);

  static QmCmdResult RoomAdd(const REQ_ROOM_ADD& packet);
  static QmCmdResult RoomVisit(const REQ_ROOM_VISIT& packet);
  static QmCmdResult RoomSwap(const REQ_ROOM_SWAP& packet);
  static QmCmdResult RoomUpgrade(const REQ_ROOM_UPGRADE& packet);
  static QmCmdResult RoomSetName(const REQ_ROOM_SETNAME& packet);
  static QmCmdResult RoomDataSave(const REQ_ROOM_DATASAVE& packet);
#if QM_DEVELOPMENT_BUILD
  // The developer command on the acting user (development builds only).
  static QmCmdResult CheatCommand(const REQ_CHEAT_COMMAND& packet);
#endif

  // A room name as stored: empty, or nothing but blanks, longer than kRoomNameMaxLength UTF-16
  // units or holding a forbidden word (the NgWord table) is refused (false); markup is escaped.
  static constexpr int kRoomNameMaxLength = kLocalNameMaxLength;
  static bool MakeRoomName(const std::string& requested, std::string& stored);
};

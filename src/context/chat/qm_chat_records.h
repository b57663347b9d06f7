#pragma once
// What the shared spaces carry over a chat channel: each member's player data (JSON text kept in
// the channel's player properties under the member's user id) and a walk (JSON text in the path
// of a move). Declared once for the object mapper; other clients read these texts, so the field
// names, their order and the forms of StartDateTime (a string of milliseconds since 1970 UTC)
// and targetPostion ({"x","y"}) are part of the protocol.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/character/game_feed_avatar.h"
#include "network/json/json_date_time.h"
#include "network/messages/protocol_types.h"

struct PlayerInfo2;

struct UserSimplePetInfo {
  RT_DESCRIBED(UserSimplePetInfo);
  bool isEquip = false;
  int32_t PetId = 0;
  int32_t EvolutionLv = 0;
};

struct Square_PlayerData {
  RT_DESCRIBED(Square_PlayerData);
  proto::Obj<GameFeed_Avatar> avatar;
  int32_t level = 0;
  proto::String title;
  proto::String ProfileUrl;
  proto::List<int32_t> PerfumeItems = std::vector<int32_t>{};
  proto::Obj<UserSimplePetInfo> petInfo = std::make_shared<UserSimplePetInfo>();
};

// The guild square's twin: GuildMaster 1 marks the guild master (0 when a sender left it out).
struct Guild_PlayerData {
  RT_DESCRIBED(Guild_PlayerData);
  proto::Obj<GameFeed_Avatar> avatar;
  int32_t level = 0;
  proto::String title;
  proto::String ProfileUrl;
  int32_t GuildMaster = 0;
  proto::List<int32_t> PerfumeItems = std::vector<int32_t>{};
  proto::Obj<UserSimplePetInfo> petInfo = std::make_shared<UserSimplePetInfo>();
};

// A world position on the field plane.
struct MovePathVector2 {
  RT_DESCRIBED(MovePathVector2);
  float x = 0;
  float y = 0;
};

// Route segments: way-point node ids in walking order, each with the run to the next one.
using QmPathSegments = proto::Dictionary<int32_t, proto::List<int32_t>>;

struct MovePathData {
  RT_DESCRIBED(MovePathData);
  rt::DateTime StartDateTime;
  proto::Obj<MovePathVector2> targetPostion = std::make_shared<MovePathVector2>();
  proto::Map<int32_t, proto::List<int32_t>> MovePaths = QmPathSegments{};
  proto::Map<int32_t, proto::List<int32_t>> MovePetPaths = QmPathSegments{};
};

// The look changed between two avatar records: any part id, the number of worn slots, a slot
// worn on one side only, or a worn item's id or colours. False when either is missing.
bool IsModefiedAvatar(const GameFeed_Avatar* before, const GameFeed_Avatar* after);

// The text a player's channel properties keep under its own id: none without an entry.
std::optional<std::string> PlayerPropertyText(const PlayerInfo2& player);

// Parsed player data of a member; none when the entry is missing or does not read.
std::shared_ptr<Square_PlayerData> ParseSquarePlayerData(const PlayerInfo2& player);
std::shared_ptr<Guild_PlayerData> ParseGuildPlayerData(const PlayerInfo2& player);
std::shared_ptr<MovePathData> ParseMovePathData(const std::string& text);

#pragma once
// The JSON payloads that game-feed articles carry in their second value, as the timeline write
// window writes them; their JSON keys are the field names. The avatar payload is the look
// context's GameFeed_Avatar.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "network/messages/protocol_types.h"

struct Reward;

struct GameFeed_ContentInfo {
  RT_DESCRIBED(GameFeed_ContentInfo);
  int32_t ID = 0;
  int32_t Type = 0;  // Ref_OpenContentType
};

struct GameFeed_OpenContent {
  RT_DESCRIBED(GameFeed_OpenContent);
  proto::List<proto::Obj<GameFeed_ContentInfo>> ContentInfoList;
};

struct GameFeed_DyeColor {
  RT_DESCRIBED(GameFeed_DyeColor);
  int32_t SkinColorAId = 0;
  int32_t SkinColorBId = 0;
  int32_t ColorId = 0;
};

struct GameFeed_Request {
  RT_DESCRIBED(GameFeed_Request);
  int32_t ItemID = 0;
  int64_t ItemPrictValue = 0;
  int32_t ItemCount = 0;
};

struct GameFeed_Market {
  RT_DESCRIBED(GameFeed_Market);
  int32_t ItemID = 0;
  int64_t ItemPrictValue = 0;
  int32_t ItemCount = 0;
  int32_t SkinColorAId = 0;
  int32_t SkinColorBId = 0;
};

struct GameFeed_LuckBox {
  RT_DESCRIBED(GameFeed_LuckBox);
  proto::List<int32_t> LBGoodsIDs;
};

struct GameFeed_Box {
  RT_DESCRIBED(GameFeed_Box);
  proto::List<proto::Obj<Reward>> GivenRewards;
};

namespace QmGameFeedPayload {
// A payload read from its JSON text; none for a missing or unreadable text.
std::optional<GameFeed_OpenContent> OpenContent(const std::optional<std::string>& text);
std::optional<GameFeed_DyeColor> DyeColor(const std::optional<std::string>& text);
std::optional<GameFeed_Request> Request(const std::optional<std::string>& text);
std::optional<GameFeed_Market> Market(const std::optional<std::string>& text);
std::optional<GameFeed_LuckBox> LuckBox(const std::optional<std::string>& text);
std::optional<GameFeed_Box> Box(const std::optional<std::string>& text);
}  // namespace QmGameFeedPayload

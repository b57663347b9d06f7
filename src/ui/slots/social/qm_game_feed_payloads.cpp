/*
 * Turns the JSON text of a game-feed article into typed payloads. The record descriptions below
 * tell the JSON reader which fields each struct has, and the named functions all go through the
 * one Read template, differing only in the type they ask for.
 */
#include "ui/slots/social/qm_game_feed_payloads.h"

#include "network/json/qm_net_function.h"
#include "network/messages/shared_records.h"
#include "runtime/base/members.h"

// A field missing from its list here is not described to the reader, so a new struct member needs
// an entry as well. The names are the JSON keys, so they keep their spelling, ItemPrictValue
// included.
RT_ROOT_RECORD(GameFeed_ContentInfo, RT_FIELD(ID), RT_FIELD(Type))
RT_ROOT_RECORD(GameFeed_OpenContent, RT_FIELD(ContentInfoList))
RT_ROOT_RECORD(GameFeed_DyeColor, RT_FIELD(SkinColorAId), RT_FIELD(SkinColorBId), RT_FIELD(ColorId))
RT_ROOT_RECORD(GameFeed_Request, RT_FIELD(ItemID), RT_FIELD(ItemPrictValue), RT_FIELD(ItemCount))
RT_ROOT_RECORD(GameFeed_Market, RT_FIELD(ItemID), RT_FIELD(ItemPrictValue), RT_FIELD(ItemCount),
               RT_FIELD(SkinColorAId), RT_FIELD(SkinColorBId))
RT_ROOT_RECORD(GameFeed_LuckBox, RT_FIELD(LBGoodsIDs))
RT_ROOT_RECORD(GameFeed_Box, RT_FIELD(GivenRewards))

namespace QmGameFeedPayload {
namespace {
template <class T>
std::optional<T> Read(const std::optional<std::string>& text) {
  // Missing and empty text both end here, before the parser is called.
  if (!text || text->empty()) return std::nullopt;
  return Quenmar::Network::QmNetFunction::ToObject<T>(*text);
}
}  // namespace

std::optional<GameFeed_OpenContent> OpenContent(const std::optional<std::string>& t) { return Read<GameFeed_OpenContent>(t); }
std::optional<GameFeed_DyeColor> DyeColor(const std::optional<std::string>& t) { return Read<GameFeed_DyeColor>(t); }
std::optional<GameFeed_Request> Request(const std::optional<std::string>& t) { return Read<GameFeed_Request>(t); }
std::optional<GameFeed_Market> Market(const std::optional<std::string>& t) { return Read<GameFeed_Market>(t); }
std::optional<GameFeed_LuckBox> LuckBox(const std::optional<std::string>& t) { return Read<GameFeed_LuckBox>(t); }
std::optional<GameFeed_Box> Box(const std::optional<std::string>& t) { return Read<GameFeed_Box>(t); }
}  // namespace QmGameFeedPayload

/*
 * Registers the channel records with the object mapper, turns their JSON text into objects and
 * compares two avatar looks. Player data passes through PlayerPropertyText, which finds the
 * member's entry, and then ParseText; a walk's text goes to ParseText directly. Failures come back
 * as a null pointer, so callers must check before use.
 */
#include "context/chat/qm_chat_records.h"

#include "network/json/qm_net_function.h"
#include "network/messages/chat_messages.h"
#include "platform/ov_json.h"
#include "runtime/base/members.h"

RT_ROOT_RECORD(UserSimplePetInfo, RT_FIELD(isEquip), RT_FIELD(PetId), RT_FIELD(EvolutionLv))
RT_ROOT_RECORD(Square_PlayerData, RT_FIELD(avatar), RT_FIELD(level), RT_FIELD(title), RT_FIELD(ProfileUrl),
               RT_FIELD(PerfumeItems), RT_FIELD(petInfo))
RT_ROOT_RECORD(Guild_PlayerData, RT_FIELD(avatar), RT_FIELD(level), RT_FIELD(title), RT_FIELD(ProfileUrl),
               RT_FIELD(GuildMaster), RT_FIELD(PerfumeItems), RT_FIELD(petInfo))
RT_ROOT_RECORD(MovePathVector2, RT_FIELD(x), RT_FIELD(y))
RT_ROOT_RECORD(MovePathData, RT_FIELD(StartDateTime), RT_FIELD(targetPostion), RT_FIELD(MovePaths),
               RT_FIELD(MovePetPaths))

namespace {
constexpr int32_t kEquipSlots = 7;  // Hair .. Accessory4

// Null stands alike for a missing map, a slot without an entry and an entry holding a null object.
const GameFeed_Equip* Worn(const GameFeed_Avatar& avatar, int32_t slot) {
  if (!avatar.Equips) return nullptr;
  auto it = avatar.Equips->find(slot);
  return it == avatar.Equips->end() ? nullptr : it->second.get();
}
size_t WornCount(const GameFeed_Avatar& avatar) { return avatar.Equips ? avatar.Equips->size() : 0; }

// Missing text, empty text and text the mapper rejects all give null.
template <class T>
std::shared_ptr<T> ParseText(const std::optional<std::string>& text) {
  if (!text || text->empty()) return nullptr;
  std::optional<T> parsed = Quenmar::Network::QmNetFunction::ToObject<T>(*text);
  if (!parsed) return nullptr;
  return std::make_shared<T>(std::move(*parsed));
}
}  // namespace

bool IsModefiedAvatar(const GameFeed_Avatar* before, const GameFeed_Avatar* after) {
  if (!before || !after) return false;
  if (before->CI != after->CI || before->EC != after->EC || before->HS != after->HS || before->HC != after->HC ||
      before->CS != after->CS || before->BC != after->BC || before->FS != after->FS)
    return true;
  if (WornCount(*before) != WornCount(*after)) return true;
  // Equal counts can still hide a moved item: slots 0 and 2 against 0 and 3 are two each, and slot
  // 2 shows the difference. Slots outside 0 to 6 matter only through the count above.
  for (int32_t slot = 0; slot < kEquipSlots; ++slot) {
    const GameFeed_Equip* a = Worn(*before, slot);
    const GameFeed_Equip* b = Worn(*after, slot);
    if ((a == nullptr) != (b == nullptr)) return true;
    // The check before this one leaves both null or both set, so testing a alone also covers b.
    if (a && (a->ID != b->ID || a->CA != b->CA || a->CB != b->CB)) return true;
  }
  return false;
}

// The value may be a JSON string that already holds the text, or a JSON value such as an object,
// which is written back to text. Both forms thus reach the same parser. A null value counts as no
// entry.
std::optional<std::string> PlayerPropertyText(const PlayerInfo2& player) {
  if (!player.properties || !player.playerId) return std::nullopt;
  auto it = player.properties->find(*player.playerId);
  if (it == player.properties->end() || it->second.IsNull()) return std::nullopt;
  if (const std::string* text = it->second.AsString()) return *text;
  return OVJson::ObjectToJson(it->second);
}

std::shared_ptr<Square_PlayerData> ParseSquarePlayerData(const PlayerInfo2& player) {
  return ParseText<Square_PlayerData>(PlayerPropertyText(player));
}
std::shared_ptr<Guild_PlayerData> ParseGuildPlayerData(const PlayerInfo2& player) {
  return ParseText<Guild_PlayerData>(PlayerPropertyText(player));
}
std::shared_ptr<MovePathData> ParseMovePathData(const std::string& text) { return ParseText<MovePathData>(text); }


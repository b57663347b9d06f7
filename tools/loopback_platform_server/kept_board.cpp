/*
 * Rebuilds the request board on each call from the scripted list and three records: requests
 * waiting, ids filled and own requests posted. Answer first builds the current board, then takes
 * the branch for the uri; give-ups look a request up in that board and store a waiting copy of it.
 * Giving up everything and renewals build the board a second time, so the reply shows the change
 * just made. Callers must check Handles first, because Answer treats a uri it has no branch for as
 * a renewal.
 */
#include "kept_board.h"

#include <algorithm>
#include <string>

namespace loopback {

namespace {

using Json = KeptBoard::Json;

constexpr const char* kFriends = "friendRequests";
constexpr const char* kNpcs = "npcRequests";
constexpr int64_t kRegistered = 0;  // a request that can be filled
constexpr int64_t kWaiting = 2;     // a request cooling down

// A request's id as text: a player's is one already, an NPC's a number.
std::string IdText(const Json& id) {
  // The number 12 and the string "12" give the same text, so a request may send either form.
  // Anything else gives an empty text, which stands for no id.
  if (id.is_string()) return id.get<std::string>();
  if (id.is_number_integer()) return id.dump();
  return {};
}

std::string IdOf(const Json& object, const char* key) {
  if (!object.is_object()) return {};
  auto it = object.find(key);
  return it != object.end() ? IdText(*it) : std::string();
}

}  // namespace

bool KeptBoard::Handles(const std::string& uri) {
  for (const char* handled : {kListUri, kGiveUpPlayerUri, kGiveUpNpcUri, kGiveUpAllUri, kResetPlayerUri, kResetNpcUri,
                              kPostUri, kCancelUri, kFillPlayerUri, kFillNpcUri})
    if (uri == handled) return true;
  return false;
}

Json KeptBoard::Board(const Json& scriptedList, int64_t nowMs) {
  Json board = Json::object();
  for (const char* list : {"myRequests", kFriends, kNpcs}) {
    Json listed = Json::array();
    // A scripted list that is missing or not an array still leaves an empty list on the board, so
    // GiveUp and Answer can index the three names without a check.
    auto scripted = scriptedList.is_object() ? scriptedList.find(list) : scriptedList.end();
    if (scripted != scriptedList.end() && scripted->is_array()) {
      std::map<std::string, Json>& waiting = waiting_[list];
      const std::set<std::string>& filled = filled_[list];
      for (const Json& entry : *scripted) {
        if (filled.count(IdOf(entry, "id"))) continue;
        auto kept = waiting.find(IdOf(entry, "id"));
        // With kWaitMs at 600000, a request given up at 1000 is listed as waiting up to 600999 and
        // as scripted from 601000 on.
        if (kept != waiting.end() && nowMs >= kept->second.value("modTime", int64_t{0}) + kWaitMs) {
          waiting.erase(kept);
          // The erased iterator must not be used again; end() makes the push below take the
          // scripted entry.
          kept = waiting.end();
        }
        listed.push_back(kept != waiting.end() ? kept->second : entry);
      }
    }
    board[list] = std::move(listed);
  }
  for (const Json& own : own_) board["myRequests"].push_back(own);
  return board;
}

Json KeptBoard::GiveUp(const Json& board, const char* list, const std::string& id, int64_t nowMs) {
  for (const Json& entry : board[list]) {
    if (id.empty() || IdOf(entry, "id") != id) continue;
    Json given = entry;
    given["state"] = kWaiting;
    given["modTime"] = nowMs;
    // Giving up a request that already waits overwrites its copy and starts the wait anew.
    waiting_[list][id] = given;
    return given;
  }
  return nullptr;
}

void KeptBoard::Answer(const std::string& uri, const Json& request, const Json& scriptedList, Json& data,
                       int64_t nowMs) {
  if (!data.is_object()) return;
  Json board = Board(scriptedList, nowMs);
  if (uri == kListUri) {
    for (const char* list : {"myRequests", kFriends, kNpcs})
      if (data.contains(list)) data[list] = board[list];
    return;
  }
  if (uri == kPostUri) {
    auto posted = data.find("playerRequest");
    if (posted == data.end() || !posted->is_object()) return;
    // A scripted answer names one id for every post: each kept request gets one of its own.
    const std::string scriptedId = IdOf(*posted, "id");
    std::string id = scriptedId;
    // With the scripted id r1, the first post keeps r1, the next becomes r1-2 and the one after
    // r1-3; the board includes own_, so earlier posts are seen.
    for (int n = 2; std::any_of(board["myRequests"].begin(), board["myRequests"].end(),
                                [&](const Json& listed) { return IdOf(listed, "id") == id; });
         ++n)
      id = scriptedId + "-" + std::to_string(n);
    (*posted)["id"] = id;
    own_.push_back(*posted);
    return;
  }
  if (uri == kCancelUri) {
    const std::string id = IdOf(request, "requestId");
    std::erase_if(own_, [&](const Json& own) { return IdOf(own, "id") == id; });
    return;
  }
  if (uri == kFillPlayerUri || uri == kFillNpcUri) {
    const bool npc = uri == kFillNpcUri;
    if (const std::string id = IdOf(request, npc ? "npcRequestId" : "requestId"); !id.empty())
      filled_[npc ? kNpcs : kFriends].insert(id);
    return;
  }
  if (uri == kGiveUpPlayerUri || uri == kGiveUpNpcUri) {
    const bool npc = uri == kGiveUpNpcUri;
    Json given = GiveUp(board, npc ? kNpcs : kFriends, IdOf(request, npc ? "npcRequestId" : "requestId"), nowMs);
    // An id the board does not list keeps the scripted answer.
    if (!given.is_null()) data[npc ? "abandonedNpcRequest" : "abandonedPlayerRequest"] = std::move(given);
    return;
  }
  if (uri == kGiveUpAllUri) {
    // Requests already waiting are passed over, so they keep the time of their first give-up.
    for (const char* list : {kFriends, kNpcs})
      for (const Json& entry : board[list])
        if (entry.value("state", int64_t{-1}) == kRegistered) GiveUp(board, list, IdOf(entry, "id"), nowMs);
  } else {
    // A renewal: the request is ready again at once.
    waiting_[uri == kResetNpcUri ? kNpcs : kFriends].erase(IdOf(request, "requestId"));
  }
  board = Board(scriptedList, nowMs);
  for (const char* list : {"myRequests", kFriends, kNpcs}) data[list] = board[list];
}

}  // namespace loopback

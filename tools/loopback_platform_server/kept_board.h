#pragma once
// What the player did to the request board here, kept for as long as the server runs: a scripted
// list knows none of it. A request given up (alone or with the rest) waits, from the give-up on,
// for the board's cool time, and every later list and renewal answers it waiting until then; a
// renewal (or the end of the wait) lists it as scripted again. A request filled is listed no more;
// the player's own requests posted are listed after the scripted ones (each under an id of its
// own) until cancelled. Not thread-safe: the server calls it under its own lock.

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace loopback {

class KeptBoard {
 public:
  using Json = nlohmann::ordered_json;

  static constexpr const char* kListUri = "dovrel_game://v1/request/getMyRequests";
  static constexpr const char* kGiveUpPlayerUri = "dovrel_game://v1/request/giveUpUserPlayerRequest";
  static constexpr const char* kGiveUpNpcUri = "dovrel_game://v1/request/giveUpUserNpcRequest";
  static constexpr const char* kGiveUpAllUri = "dovrel_game://v1/request/giveUpAllRequest";
  static constexpr const char* kResetPlayerUri = "dovrel_game://v1/request/resetUserPlayerRequest";
  static constexpr const char* kResetNpcUri = "dovrel_game://v1/request/resetUserNpcRequest";
  static constexpr const char* kPostUri = "dovrel_game://v1/request/registerUserPlayerRequest";
  static constexpr const char* kCancelUri = "dovrel_game://v1/request/cancelUserPlayerRequest";
  static constexpr const char* kFillPlayerUri = "dovrel_game://v1/request/accomplishUserPlayerRequest";
  static constexpr const char* kFillNpcUri = "dovrel_game://v1/request/accomplishUserNpcRequest";
  // The client's default cool time of a request given up (its server constants name no other).
  static constexpr int64_t kWaitMs = 600 * 1000;

  static bool Handles(const std::string& uri);
  // Keeps what a successful request did and fills its answer's data. `scriptedList` is the data
  // the script gives the board's list.
  void Answer(const std::string& uri, const Json& request, const Json& scriptedList, Json& data, int64_t nowMs);

 private:
  // The waiting requests by list ("friendRequests", "npcRequests") and id as text.
  std::map<std::string, std::map<std::string, Json>> waiting_;
  std::map<std::string, std::set<std::string>> filled_;  // by list, the ids filled
  std::vector<Json> own_;                                 // the own requests posted, in order
  // Starts the wait of the listed request of that id; null when the list has none.
  Json GiveUp(const Json& board, const char* list, const std::string& id, int64_t nowMs);
  // The scripted lists with the requests still waiting as they were left; a wait that ended is
  // forgotten.
  Json Board(const Json& scriptedList, int64_t nowMs);
};

}  // namespace loopback

#pragma once
// The day's mission board as the player left it here, kept for as long as the server runs: a
// scripted reward reply alone would answer any claim. The board a player's first login lists
// becomes the player's; a step's reward is paid once, for a step done and not yet rewarded, and
// the day's total reward once, after every step's reward; any other claim is refused and pays
// nothing. Every later login lists the board as it was left. A player whose login listed no
// board is left to the scripts. Not thread-safe: the server calls it under its own lock.

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace loopback {

class KeptMissions {
 public:
  using Json = nlohmann::ordered_json;

  static constexpr const char* kLoginUri = "dovrel_game://v1/session/login2";
  static constexpr const char* kStepRewardUri = "dovrel_game://v1/mission/receiveEachReward";
  static constexpr const char* kTotalRewardUri = "dovrel_game://v1/mission/receiveCompleteReward";
  // The refusal of a reward that is not (or no longer) due: no finished mission to pay.
  static constexpr int64_t kNotDue = 306004;

  // The step and board states of the game's records.
  static constexpr int64_t kProgressing = 0;
  static constexpr int64_t kCompleted = 1;
  static constexpr int64_t kRewarded = 2;

  static bool Handles(const std::string& uri) { return uri == kStepRewardUri || uri == kTotalRewardUri; }
  // Takes the board of the player's first login that lists one; writes the kept board into every
  // later login (`content` is the reply's content, its "data" holding the board).
  void FillLogin(const std::string& player, Json& content);
  // 200 when the reward asked for is due (or the player's board is not kept), else kNotDue.
  int64_t Check(const std::string& player, const std::string& uri, const Json& request) const;
  // Keeps a reward paid (after a 200 answer).
  void Paid(const std::string& player, const std::string& uri, const Json& request);

 private:
  struct Board {
    std::map<int64_t, int64_t> steps;  // by mission id, its state
    int64_t state = kProgressing;      // the day's: completed once every step is rewarded
    bool EveryStepRewarded() const;
  };
  std::map<std::string, Board> boards_;
};

}  // namespace loopback

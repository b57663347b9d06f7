#pragma once
// The loopback's tutorial records, kept per player for the server's life as the game server keeps
// them: the save points each player reached (with the tutorial and reward of each) and the overall
// state (0 nothing done, 1 the home's tutorial done, 2 every tutorial done). The login reply
// carries the state in its player record and the login's tutorial push the records; a tutorial
// save stores its save point and answers with the state it leaves. Configured from the "tutorial"
// member of a reply script (data/loopback/README.md). Not thread-safe: the server calls it under
// its own lock.

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace loopback {

class TutorialProgress {
 public:
  using Json = nlohmann::ordered_json;

  static constexpr const char* kSaveUri = "dovrel_game://v1/user/tutorial/save";
  static constexpr const char* kLoginUri = "dovrel_game://v1/session/login2";
  static constexpr const char* kRecordsPush = "login/UserTutorialsGsm";
  static constexpr int64_t kUnknownTutorial = 308001;
  static constexpr int64_t kAlreadyCompletedTutorial = 308003;

  struct SavePoint {
    int32_t tutorialId = 0;
    int32_t rewardId = 0;
    int32_t completes = 0;  // the overall state a player reaches by saving it (0: none)
    Json reply = Json::object();  // what its save's answer carries besides (its reward)
  };
  struct Record {
    int32_t savePointId = 0;
    int32_t tutorialId = 0;
    int32_t rewardId = 0;
    int64_t regTime = 0;
  };
  struct Player {
    int32_t completedAllTutorial = 0;
    std::vector<Record> records;
  };
  struct Outcome {
    int64_t status = 200;
    Json data = Json::object();
  };

  // {"savePoints": {"ID": {"tutorialId", "rewardId", "completes", "reply"}},
  //  "start": {"completedAllTutorial": N, "savePoints": [ID, ...]},
  //  "players": {"PLAYER": {the same as "start"}}}
  // A save point's "reply" holds members its save's answer carries besides its id and the state
  // (the reward: "popUp", "money", "stackItemInventory"), written as a followed reply of the
  // player's records is, against the login's wallet and bag.
  // Every member is optional: "savePoints" replaces the table, "start" the state of players not
  // seen yet, and each of "players" that player's state from now on. Throws on a malformed
  // section, leaving everything as it was.
  void Configure(const Json& section);
  bool Hosting() const { return hosting_; }

  // The login reply's content ({"data": {"userInfo": {"gameData": ...}}}) gets the player's
  // state; a reply without a player record is left alone.
  void FillLogin(const std::string& player, Json& content);
  // The login's tutorial push body: {"userTutorials": [the player's records, oldest first]}.
  Json RecordsPush(const std::string& player);
  // A tutorial save: an unknown save point is refused (308001), one already reached is answered
  // 308003 and changes nothing; otherwise it is recorded at nowMs and answered with its id, the
  // player's state and the save point's reply.
  Outcome Save(const std::string& player, const Json& body, int64_t nowMs);

  const Player* Find(const std::string& player) const;

 private:
  Player& Of(const std::string& player);
  Player PlayerFromJson(const Json& j, const std::map<int32_t, SavePoint>& table) const;

  bool hosting_ = false;
  std::map<int32_t, SavePoint> savePoints_;
  Player start_;
  std::map<std::string, Player> players_;
};

}  // namespace loopback

#pragma once
// What a player set of the own profile here, given back wherever a reply carries that profile: a
// profile write's (`user/profile/set`) title, today's words, gender and birthday, and the name a
// nickname change bought. The name the player's login ends with (the chosen one of an account
// made here, else the scripted login's) is the one a reply's "{nickname}" texts stand for. A
// scripted reply knows none of them. Not thread-safe: the server calls it under its own lock.

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace loopback {

class PlayerProfiles {
 public:
  using Json = nlohmann::ordered_json;

  static constexpr const char* kLoginUri = "dovrel_game://v1/session/login2";
  static constexpr const char* kSetUri = "dovrel_game://v1/user/profile/set";
  static constexpr const char* kRenameUri = "dovrel_game://v1/user/change/nickname";
  static constexpr const char* kFriendInfoUri = "dovrel_game://v1/social/getFriendInfo";
  static constexpr const char* kCheckNicknameUri = "dovrel_game://v1/user/profile/checkNickname";

  // A request of the player's that was answered with success: a profile write's members and a
  // nickname change's name are kept.
  void Remember(const std::string& player, const std::string& uri, const Json& body);
  // A success's content ({"data": ...}): the login's own profile (and its guild membership's
  // name), a profile write's profile and the player's own friend info carry what was kept. The
  // name the login's profile then names becomes the player's. A nickname check answers for the
  // name it checked.
  void Fill(const std::string& player, const std::string& uri, const Json& request, Json& content);
  // The player's name; none before a login named one.
  std::optional<std::string> Nickname(const std::string& player) const;

 private:
  struct Kept {
    Json set = Json::object();           // profile members as a profile record names them
    std::optional<std::string> renamed;  // a nickname change's
    std::optional<std::string> name;     // the one the last login answered
  };
  // Writes the kept members and name into one profile record (brief: the name and today's words).
  void Write(const Kept& kept, Json& profile, bool brief) const;

  std::map<std::string, Kept> players_;
};

// The text with every "{nickname}" string, also one inside a JSON text held in a string
// (\"{nickname}\"), replaced by the name as a JSON string.
std::string FillNickname(std::string text, const std::string& name);

}  // namespace loopback

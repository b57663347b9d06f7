#pragma once
// The name and look a player chose when the account was made here, given to that player's later
// logins: a scripted login reply knows neither. Not thread-safe: the server calls it under its own
// lock.

#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace loopback {

class CreatedAccounts {
 public:
  using Json = nlohmann::ordered_json;

  static constexpr const char* kCreateUri = "dovrel_game://v1/user/create";
  static constexpr const char* kLoginUri = "dovrel_game://v1/session/login2";

  // An answered account creation: the members of its body that a profile carries.
  void Remember(const std::string& player, const Json& body);
  // A login reply's content ({"data": {"userInfo": {"profile": ...}}}): a player who made an
  // account here gets the chosen name and look in the profile, and the name in the profile of
  // the player's guild membership when the login has one; every other member stays.
  void FillLogin(const std::string& player, Json& content) const;
  bool Knows(const std::string& player) const { return chosen_.count(player) != 0; }

 private:
  std::map<std::string, Json> chosen_;  // player -> profile members
};

}  // namespace loopback

/*
 * Keeps per player what was changed of the own profile and writes it over the scripted replies
 * that show that profile again. Remember takes in the requests, Fill patches the replies through
 * Write, and both share one record per player. A name from a nickname change wins over the one a
 * login carried. Nickname gives that name out, and FillNickname puts it into reply texts as
 * properly escaped JSON.
 */
#include "player_profiles.h"

#include "text_fill.h"

namespace loopback {

namespace {

using Json = PlayerProfiles::Json;

// The members of a profile write a profile record carries, by the write's name and the record's.
struct SetMember {
  const char* request;
  const char* profile;
  Json::value_t type;
};
// The two names differ for some members: a request's "todayWords" is kept as "todayWord", and
// "showBirthDay" as "showBirthday".
constexpr SetMember kSetMembers[] = {{"todayWords", "todayWord", Json::value_t::string},
                                     {"gender", "gender", Json::value_t::number_integer},
                                     {"birthday", "birthday", Json::value_t::number_integer},
                                     {"showBirthDay", "showBirthday", Json::value_t::boolean},
                                     {"titleId", "titleId", Json::value_t::number_integer}};

// The JSON library stores a parsed non-negative integer as unsigned, so comparing the type
// directly would refuse a 1; is_number_integer accepts both signs.
bool Fits(const Json& value, Json::value_t type) {
  if (type == Json::value_t::number_integer) return value.is_number_integer();
  return value.type() == type;
}

// Null when the parent is no object or the member is missing or no object, so callers can walk
// down a reply step by step without adding members to it.
Json* Object(Json& parent, const char* key) {
  if (!parent.is_object()) return nullptr;
  auto it = parent.find(key);
  return it != parent.end() && it->is_object() ? &*it : nullptr;
}

}  // namespace

// Takes only members of the expected type; the others are ignored and leave the earlier value. An
// empty nickname is not kept.
void PlayerProfiles::Remember(const std::string& player, const std::string& uri, const Json& body) {
  if (!body.is_object()) return;
  if (uri == kSetUri) {
    Kept& kept = players_[player];
    for (const SetMember& member : kSetMembers)
      if (auto it = body.find(member.request); it != body.end() && Fits(*it, member.type)) kept.set[member.profile] = *it;
  } else if (uri == kRenameUri) {
    if (auto it = body.find("nickname"); it != body.end() && it->is_string() && !it->get<std::string>().empty())
      players_[player].renamed = it->get<std::string>();
  }
}

// A changed name is written even where the record has none, while a login's name only replaces one
// already there. With `brief`, kept members go only where the record has that member, so a short
// record does not grow.
void PlayerProfiles::Write(const Kept& kept, Json& profile, bool brief) const {
  if (!profile.is_object()) return;
  if (kept.renamed)
    profile["nickname"] = *kept.renamed;
  else if (kept.name && profile.contains("nickname"))
    profile["nickname"] = *kept.name;
  for (const auto& [member, value] : kept.set.items())
    if (!brief || profile.contains(member)) profile[member] = value;
}

// Patches the reply in place and leaves it alone when the expected objects are missing.
void PlayerProfiles::Fill(const std::string& player, const std::string& uri, const Json& request, Json& content) {
  Json* data = Object(content, "data");
  if (!data) return;
  Kept& kept = players_[player];
  if (uri == kLoginUri) {
    Json* user = Object(*data, "userInfo");
    Json* profile = user ? Object(*user, "profile") : nullptr;
    if (!profile) return;
    // Cleared before Write, or the previous login's name would overwrite the one this login
    // brings. The name the profile ends with is stored below, so a nickname change carries
    // through.
    kept.name.reset();  // the login names the player anew
    Write(kept, *profile, false);
    if (Json* member = Object(*user, "guildMember"))
      if (Json* brief = Object(*member, "profile"); brief && kept.renamed) (*brief)["nickname"] = *kept.renamed;
    if (auto name = profile->find("nickname"); name != profile->end() && name->is_string()) kept.name = name->get<std::string>();
  } else if (uri == kSetUri) {
    if (Json* profile = Object(*data, "profile")) Write(kept, *profile, false);
  } else if (uri == kCheckNicknameUri) {
    auto checked = request.is_object() ? request.find("nickname") : request.end();
    if (request.is_object() && checked != request.end() && checked->is_string() && data->contains("nickname"))
      (*data)["nickname"] = *checked;
  } else if (uri == kFriendInfoUri) {
    auto named = request.is_object() ? request.find("objectPlayerId") : request.end();
    // Another player's friend info stays as scripted; only a request naming the player itself is
    // patched.
    if (!request.is_object() || named == request.end() || !named->is_string() || named->get<std::string>() != player) return;
    Json* info = Object(*data, "friendInfo");
    if (!info) return;
    if (Json* profile = Object(*info, "profile")) Write(kept, *profile, false);
    if (Json* brief = Object(*info, "briefProfile")) Write(kept, *brief, true);
  }
}

std::optional<std::string> PlayerProfiles::Nickname(const std::string& player) const {
  auto found = players_.find(player);
  if (found == players_.end()) return std::nullopt;
  if (found->second.renamed) return found->second.renamed;
  return found->second.name;
}

std::string FillNickname(std::string text, const std::string& name) {
  // For the name Ann, `quoted` is "Ann" with its quotes and `inner` is \"Ann\", the second dump
  // having its outer quotes cut off. Quotes or backslashes in the name are thereby escaped once or
  // twice as the place needs. The two patterns cannot match the same spot, since in the nested
  // form a backslash stands between the brace and the closing quote.
  const std::string quoted = Json(name).dump();
  std::string inner = Json(quoted).dump();  // the quoted name as it stands inside a JSON text's string
  inner = inner.substr(1, inner.size() - 2);
  text = ReplaceText(std::move(text), "\\\"{nickname}\\\"", inner);
  return ReplaceText(std::move(text), "\"{nickname}\"", quoted);
}

}  // namespace loopback

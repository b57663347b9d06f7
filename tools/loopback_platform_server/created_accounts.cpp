/*
 * Keeps, per player, the usable profile members of an account creation and writes them over the
 * profile in later login replies. Storing filters the input, so filling in can copy each stored
 * member without checking it again.
 */
#include "created_accounts.h"

namespace loopback {

namespace {
constexpr const char* kLookMembers[] = {"characterId", "eyeColorId",  "hairSkinId", "hairColorId",
                                        "clothSkinId", "bodyColorId", "faceSkinId"};
}  // namespace

// A second creation by the same player replaces the stored members as a whole. A body with nothing
// usable leaves the earlier ones in place.
void CreatedAccounts::Remember(const std::string& player, const Json& body) {
  if (!body.is_object()) return;
  Json profile = Json::object();
  if (auto it = body.find("nickname"); it != body.end() && it->is_string() && !it->get<std::string>().empty())
    profile["nickname"] = *it;
  // Zero counts as not chosen, so a look member sent as 0 leaves the login reply's own value
  // standing.
  for (const char* member : kLookMembers)
    if (auto it = body.find(member); it != body.end() && it->is_number_integer() && it->get<int64_t>() != 0)
      profile[member] = *it;
  if (!profile.empty()) chosen_[player] = std::move(profile);
}

void CreatedAccounts::FillLogin(const std::string& player, Json& content) const {
  auto chosen = chosen_.find(player);
  if (chosen == chosen_.end() || !content.is_object()) return;
  auto data = content.find("data");
  if (data == content.end() || !data->is_object()) return;
  auto user = data->find("userInfo");
  if (user == data->end() || !user->is_object()) return;
  // Indexing adds a null profile when there is none, and the next line makes it an object. Adding
  // a member can move the others in this insertion-ordered JSON type, so guildMember is looked up
  // only afterwards.
  Json& profile = (*user)["profile"];
  if (!profile.is_object()) profile = Json::object();
  for (const auto& [member, value] : chosen->second.items()) profile[member] = value;
  // The player's own guild membership carries a brief profile: the name, and no look.
  auto member = user->find("guildMember");
  if (member == user->end() || !member->is_object()) return;
  auto brief = member->find("profile");
  auto name = chosen->second.find("nickname");
  if (brief != member->end() && brief->is_object() && name != chosen->second.end()) (*brief)["nickname"] = *name;
}

}  // namespace loopback

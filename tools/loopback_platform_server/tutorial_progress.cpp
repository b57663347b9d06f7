#include "tutorial_progress.h"

#include <algorithm>
#include <stdexcept>

namespace loopback {
namespace {

int32_t IntMember(const nlohmann::ordered_json& j, const char* key) {
  if (!j.contains(key)) return 0;
  const auto& value = j.at(key);
  if (!value.is_number_integer()) throw std::invalid_argument(std::string("tutorial: \"") + key + "\" is not a whole number");
  return value.get<int32_t>();
}

}  // namespace

TutorialProgress::Player TutorialProgress::PlayerFromJson(const Json& j, const std::map<int32_t, SavePoint>& table) const {
  if (!j.is_object()) throw std::invalid_argument("tutorial: a player's state is not an object");
  Player player;
  player.completedAllTutorial = IntMember(j, "completedAllTutorial");
  if (j.contains("savePoints")) {
    const Json& ids = j.at("savePoints");
    if (!ids.is_array()) throw std::invalid_argument("tutorial: \"savePoints\" of a player is not a list");
    for (const Json& id : ids) {
      if (!id.is_number_integer()) throw std::invalid_argument("tutorial: a reached save point is not a whole number");
      const int32_t savePointId = id.get<int32_t>();
      auto row = table.find(savePointId);
      if (row == table.end())
        throw std::invalid_argument("tutorial: save point " + std::to_string(savePointId) + " is not in the table");
      player.records.push_back({savePointId, row->second.tutorialId, row->second.rewardId, 0});
    }
  }
  return player;
}

void TutorialProgress::Configure(const Json& section) {
  if (!section.is_object()) throw std::invalid_argument("tutorial: not an object");
  std::map<int32_t, SavePoint> table = savePoints_;
  if (section.contains("savePoints")) {
    const Json& rows = section.at("savePoints");
    if (!rows.is_object()) throw std::invalid_argument("tutorial: \"savePoints\" is not an object");
    table.clear();
    for (const auto& [key, row] : rows.items()) {
      size_t used = 0;
      int32_t id = 0;
      try {
        id = std::stoi(key, &used);
      } catch (const std::exception&) {
        used = 0;
      }
      if (used == 0 || used != key.size() || id <= 0)
        throw std::invalid_argument("tutorial: save point key \"" + key + "\" is not a positive id");
      if (!row.is_object()) throw std::invalid_argument("tutorial: save point " + key + " is not an object");
      Json reply = row.contains("reply") ? row.at("reply") : Json::object();
      if (!reply.is_object()) throw std::invalid_argument("tutorial: the reply of save point " + key + " is not an object");
      table[id] = SavePoint{IntMember(row, "tutorialId"), IntMember(row, "rewardId"), IntMember(row, "completes"),
                            std::move(reply)};
    }
  }
  Player start = start_;
  if (section.contains("start")) start = PlayerFromJson(section.at("start"), table);
  std::map<std::string, Player> players;
  if (section.contains("players")) {
    const Json& list = section.at("players");
    if (!list.is_object()) throw std::invalid_argument("tutorial: \"players\" is not an object");
    for (const auto& [id, state] : list.items()) players[id] = PlayerFromJson(state, table);
  }
  hosting_ = true;
  savePoints_ = std::move(table);
  start_ = std::move(start);
  for (auto& [id, state] : players) players_[id] = std::move(state);
}

TutorialProgress::Player& TutorialProgress::Of(const std::string& player) {
  auto found = players_.find(player);
  if (found == players_.end()) found = players_.emplace(player, start_).first;
  return found->second;
}

const TutorialProgress::Player* TutorialProgress::Find(const std::string& player) const {
  auto found = players_.find(player);
  return found == players_.end() ? nullptr : &found->second;
}

void TutorialProgress::FillLogin(const std::string& player, Json& content) {
  if (!content.is_object() || !content.contains("data")) return;
  Json& data = content["data"];
  if (!data.is_object() || !data.contains("userInfo") || !data["userInfo"].is_object()) return;
  Json& info = data["userInfo"];
  if (!info.contains("gameData") || !info["gameData"].is_object()) return;
  info["gameData"]["completedAllTutorial"] = Of(player).completedAllTutorial;
}

TutorialProgress::Json TutorialProgress::RecordsPush(const std::string& player) {
  Json records = Json::array();
  for (const Record& r : Of(player).records)
    records.push_back({{"playerId", player},
                       {"savePointId", r.savePointId},
                       {"tutorialId", r.tutorialId},
                       {"rewardId", r.rewardId},
                       {"regTime", r.regTime}});
  return Json{{"userTutorials", std::move(records)}};
}

TutorialProgress::Outcome TutorialProgress::Save(const std::string& player, const Json& body, int64_t nowMs) {
  Outcome outcome;
  const bool named = body.is_object() && body.contains("savePointId") && body["savePointId"].is_number_integer();
  const int32_t savePointId = named ? body["savePointId"].get<int32_t>() : 0;
  auto row = savePoints_.find(savePointId);
  if (row == savePoints_.end()) {
    outcome.status = kUnknownTutorial;
    return outcome;
  }
  Player& state = Of(player);
  const bool reached = std::any_of(state.records.begin(), state.records.end(),
                                   [&](const Record& r) { return r.savePointId == savePointId; });
  if (reached) {
    outcome.status = kAlreadyCompletedTutorial;
    return outcome;
  }
  state.records.push_back({savePointId, row->second.tutorialId, row->second.rewardId, nowMs});
  state.completedAllTutorial = std::max(state.completedAllTutorial, row->second.completes);
  outcome.data = Json{{"savePointId", savePointId},
                      {"completedAllTutorial", state.completedAllTutorial},
                      {"popUp", false}};
  for (const auto& [key, value] : row->second.reply.items()) outcome.data[key] = value;
  return outcome;
}

}  // namespace loopback

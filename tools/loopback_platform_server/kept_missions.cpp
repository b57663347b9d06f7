/*
 * Keeps one mission board per player and decides from it whether a reward is due. FillLogin stores
 * the board at the first login that lists steps and from then on writes the kept states into the
 * reply. Check answers a claim without changing anything, and Paid records it afterwards; Paid
 * does not test again whether a step was completed, so it must follow a Check that gave 200.
 */
#include "kept_missions.h"

#include <algorithm>
#include <optional>

namespace loopback {
namespace {

using Json = KeptMissions::Json;

Json* Member(Json& object, const char* key) {
  return object.is_object() && object.contains(key) ? &object[key] : nullptr;
}

int64_t IntOr(const Json& object, const char* key, int64_t fallback) {
  return object.is_object() && object.contains(key) && object[key].is_number_integer() ? object[key].get<int64_t>()
                                                                                       : fallback;
}

// A listed step's mission id: its own member, else the key it is listed under.
std::optional<int64_t> MissionId(const std::string& key, const Json& step) {
  if (step.is_object() && step.contains("missionId") && step["missionId"].is_number_integer())
    return step["missionId"].get<int64_t>();
  try {
    size_t used = 0;
    // The whole key must be a number: "12" gives 12, while "12a" stops after two of three
    // characters and gives none. stoll throws on text without a number or out of range, which also
    // ends as none.
    const int64_t id = std::stoll(key, &used);
    if (used == key.size()) return id;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

}  // namespace

bool KeptMissions::Board::EveryStepRewarded() const {
  // True for an empty board as well, but FillLogin stores no board without steps.
  return std::all_of(steps.begin(), steps.end(), [](const auto& step) { return step.second == kRewarded; });
}

void KeptMissions::FillLogin(const std::string& player, Json& content) {
  Json* data = Member(content, "data");
  Json* info = data ? Member(*data, "userDailyMissionInfo") : nullptr;
  Json* steps = info ? Member(*info, "userDailyMissionSteps") : nullptr;
  if (!steps || !steps->is_object() || steps->empty()) return;
  Json* day = Member(*info, "userDailyMission");
  auto kept = boards_.find(player);
  if (kept == boards_.end()) {
    Board board;
    for (const auto& [key, step] : steps->items())
      if (std::optional<int64_t> id = MissionId(key, step)) board.steps[*id] = IntOr(step, "state", kProgressing);
    if (board.steps.empty()) return;
    if (day) board.state = IntOr(*day, "state", kProgressing);
    boards_.emplace(player, std::move(board));
    return;
  }
  for (auto& [key, step] : steps->items()) {
    std::optional<int64_t> id = MissionId(key, step);
    if (!id || !step.is_object()) continue;
    // A step the kept board does not know keeps its scripted state.
    if (auto found = kept->second.steps.find(*id); found != kept->second.steps.end()) step["state"] = found->second;
  }
  if (day && day->is_object()) (*day)["state"] = kept->second.state;
}

int64_t KeptMissions::Check(const std::string& player, const std::string& uri, const Json& request) const {
  auto kept = boards_.find(player);
  if (kept == boards_.end()) return 200;
  const Board& board = kept->second;
  if (uri == kStepRewardUri) {
    // A missing missionId becomes -1, which is refused unless the board lists a step under that
    // id.
    auto step = board.steps.find(IntOr(request, "missionId", -1));
    return step != board.steps.end() && step->second == kCompleted ? 200 : kNotDue;
  }
  if (uri == kTotalRewardUri) {
    return board.EveryStepRewarded() && board.state != kRewarded ? 200 : kNotDue;
  }
  return 200;
}

void KeptMissions::Paid(const std::string& player, const std::string& uri, const Json& request) {
  auto kept = boards_.find(player);
  if (kept == boards_.end()) return;
  Board& board = kept->second;
  if (uri == kTotalRewardUri) {
    board.state = kRewarded;
    return;
  }
  if (uri != kStepRewardUri) return;
  auto step = board.steps.find(IntOr(request, "missionId", -1));
  if (step == board.steps.end()) return;
  step->second = kRewarded;
  // With step 1 rewarded and step 2 completed, paying step 2 moves the day from 0 to 1. Paying the
  // total then sets 2, and Check refuses the next claim with kNotDue.
  if (board.state == kProgressing && board.EveryStepRewarded()) board.state = kCompleted;
}

}  // namespace loopback

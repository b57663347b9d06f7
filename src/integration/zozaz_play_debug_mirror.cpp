/*
 * Keeps one table of operation names and their parameter names, and uses it to turn a positional
 * argument list into a named analytics event. TPStashEvent_Debug::Func_Debug renders the arguments
 * as text, writes the log line, then hands the same arguments to TPStashEventRecorder::Call, which
 * finds the parameter names, checks the count and records. The table is built once on first use
 * and is only read afterwards. Arguments are matched to names purely by position, so the order of
 * each parameter list in the table is part of the contract with callers.
 */
#include "integration/zozaz_play_debug_mirror.h"

#if QM_DEVELOPMENT_BUILD

#include <map>

#include "runtime/base/number_format.h"
#include "runtime/engine/log.h"
#include "runtime/sdk/player_analytics.h"

namespace {

using Params = std::vector<std::string>;

// The two containers differ on purpose: the map answers lookups and holds only recordable
// operations, while the vector keeps the order of insertion and also holds names that can only be
// logged.
struct Table {
  std::map<std::string, Params> recorder;  // the operations the recorder has
  std::vector<std::string> offered;         // every operation the mirror offers, in order
};

// params is taken by value because player_uuid is inserted at its front, and the caller's list is
// often shared by several operations. With recorded false only the name is kept, so Parameters
// later answers null for it.
void Add(Table& t, const std::string& name, Params params, bool recorded = true) {
  t.offered.push_back(name);
  if (!recorded) return;
  params.insert(params.begin(), "player_uuid");
  t.recorder.emplace(name, std::move(params));
}

// Lists here omit player_uuid, which Add puts first, so an operation needs one argument more than
// its list shows: Join takes 1, and UseToken takes 7 for the six names in use. Swapping two names
// in a list raises no error, as the count still fits, but files the values under each other's
// names.
Table MakeTable() {
  Table t;
  const Params item = {"character_uuid", "item_slug", "item_quantity", "from_entity", "from_category_slug", "from_slug"};
  const Params use = {"character_uuid", "item_slug", "item_quantity", "where_to_entity", "where_to_category_slug",
                      "where_to_slug"};
  const Params stageWith = {"character_uuid", "item_slug", "stage_slug", "stage_type", "stage_category_slug"};
  const Params storage = {"character_uuid", "item_slug", "item_quantity", "storage_type", "storage_slug",
                          "storage_category_slug"};
  Add(t, "Join", {});
  Add(t, "LoginApp", {"app_version"});
  Add(t, "LoginAsCharacter", {"character_uuid"});
  Add(t, "WatchAd", {"character_uuid", "ad_slug", "ad_type", "placed_at", "ad_status", "placed_at_slug"});
  Add(t, "PlayQuest", {"character_uuid", "quest_slug", "quest_status", "quest_category_slug"});
  Add(t, "GetBonus", {"character_uuid", "bonus_slug", "is_automated", "bonus_category_slug"});
  Add(t, "ChangeCharacterArchetype", {"character_uuid", "characterarchetype_to_slug", "characterarchetype_from_slug"});
  Add(t, "GetCharacter", {"character_uuid", "characterarchetype_slug", "from_entity", "from_category_slug", "from_slug"});
  Add(t, "DismissCharacter", {"character_uuid", "characterarchetype_slug"});
  Add(t, "LevelUpCharacter", {"character_uuid", "level_to", "level_from"});
  Add(t, "ChangeStat", {"character_uuid", "stat_slug", "stat_to", "stat_category_slug", "stat_from"});
  Add(t, "ChangeCustomAbility", {"character_uuid", "custom_ability_slug", "custom_ability_to",
                                 "custom_ability_category_slug", "custom_ability_from"});
  Add(t, "PlayStage", {"character_uuids", "stage_type", "stage_slug", "stage_status", "stage_category_slug",
                       "stage_level", "stage_score", "stage_playtime"});
  for (const char* kind : {"Infrastructure", "Pet", "Consumable", "Equipment", "Cosmetic"})
    Add(t, std::string("PlayStageWith") + kind, stageWith);
  Add(t, "PlayStageWithSkill", {"character_uuid", "skill_slug", "stage_slug", "skill_category_slug", "stage_type",
                                "stage_category_slug"});
  for (const char* kind : {"Infrastructure", "Pet", "Token", "Consumable", "Material", "Equipment", "Cosmetic", "RandomBox"})
    Add(t, std::string("Get") + kind, item);
  Add(t, "GetCurrency", {"character_uuid", "currency_slug", "currency_quantity", "currency_total_quantity", "from_entity",
                         "from_category_slug", "from_slug"});
  for (const char* kind : {"Token", "Consumable", "Material"}) Add(t, std::string("Use") + kind, use);
  Add(t, "OpenRandomBox", use);
  Add(t, "UseCurrency", {"character_uuid", "currency_slug", "currency_quantity", "currency_total_quantity",
                         "where_to_entity", "where_to_category_slug", "where_to_slug"});
  for (const char* kind : {"Infrastructure", "Pet", "Token", "Consumable", "Material", "Equipment", "Cosmetic", "RandomBox"})
    Add(t, std::string("Dismiss") + kind, {"character_uuid", "item_slug", "item_quantity"});
  for (const char* move : {"Deposit", "Withdraw"}) {
    for (const char* kind : {"Infrastructure", "Pet", "Token", "Consumable", "Material", "Equipment", "Cosmetic", "RandomBox"})
      Add(t, std::string(move) + kind, storage);
    Add(t, std::string(move) + "Currency", {"character_uuid", "currency_slug", "currency_quantity", "storage_type",
                                            "storage_slug", "storage_category_slug"});
  }
  for (const char* kind : {"Infrastructure", "Pet", "Consumable", "Material", "Equipment", "Cosmetic"})
    Add(t, std::string("LevelUp") + kind, {"character_uuid", "item_slug", "item_level_to", "item_level_from"});
  Add(t, "LevelUpSkill", {"character_uuid", "skill_slug", "skill_level_to", "skill_category_slug", "skill_level_from"});
  for (const char* kind : {"Infrastructure", "Pet", "Equipment", "Cosmetic"})
    Add(t, std::string("Equip") + kind, {"character_uuid", "item_slug", "equip_status", "character_level", "item_level"});
  Add(t, "EquipSkill", {"character_uuid", "skill_slug", "equip_status", "skill_category_slug", "skill_level",
                        "character_level"});
  // These two lists already start with player_uuid, so they are entered directly; Add would put a
  // second one in front.
  t.offered.push_back("StashAdviceEvent");
  t.recorder.emplace("StashAdviceEvent", Params{"player_uuid", "advice_id", "advice_status", "advice_detail"});
  t.offered.push_back("StashOfferEvent");
  t.recorder.emplace("StashOfferEvent", Params{"player_uuid", "offer_id", "message_status", "message_detail"});
  // The recorder has none of these: the mirror logs them and answers -1.
  for (const char* outcome : {"Accept", "Clear", "Fail", "Abandon", "Timeover"})
    Add(t, std::string("sub") + outcome + "Quest", {}, false);
  // The outcome comes before the mode, so "Win" and "PvE" give subWinPvEStage, the same spelling
  // that the header's method passes as its name. Seven outcomes in two modes make 14 names.
  for (const char* outcome : {"Start", "Win", "Lose", "Draw", "Quit", "Timeout", "Error"})
    for (const char* mode : {"PvE", "PvP"}) Add(t, std::string("sub") + outcome + mode + "Stage", {}, false);
  for (const char* equip : {"Equip", "Unequip"})
    for (const char* kind : {"Infrastructure", "Pet", "Equipment", "Cosmetic"})
      Add(t, std::string("sub") + equip + kind, {}, false);
  Add(t, "subEquipSkill", {}, false);
  Add(t, "subUnequipSkill", {}, false);
  Add(t, "Record", {}, false);
  return t;
}

// A function-local static is built on the first call and never changed, so the pointers and
// references handed out by Parameters and OperationNames stay valid while the program runs.
const Table& Operations() {
  static const Table table = MakeTable();
  return table;
}

}  // namespace

const std::vector<std::string>* TPStashEventRecorder::Parameters(const std::string& methodName) {
  const auto& recorder = Operations().recorder;
  auto found = recorder.find(methodName);
  return found == recorder.end() ? nullptr : &found->second;
}

int TPStashEventRecorder::Call(const std::string& methodName, const std::vector<TPDebugArg>& args) {
  const Params* params = Parameters(methodName);
  // An unknown name and a wrong count are refused alike, before an event is built. An optional
  // that is left out must still be passed as an empty argument, because it counts towards the
  // size.
  if (!params || params->size() != args.size()) return -1;
  rt::sdk::AnalyticsEvent event{methodName, {}};
  for (size_t i = 0; i < args.size(); ++i) {
    // Skipping the value but not the index keeps the later arguments lined up with their names.
    if (std::holds_alternative<std::monostate>(args[i])) continue;  // an optional left out
    event.Parameters.emplace_back((*params)[i], TPStashEvent_Debug::ArgText(args[i]));
  }
  return rt::sdk::PlayerAnalytics::Record(std::move(event));
}

// The same text serves the log line and the recorded value. Flags become "True" or "False", and a
// list of a and b becomes "[a,b]".
std::string TPStashEvent_Debug::ArgText(const TPDebugArg& arg) {
  struct Text {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(int64_t n) const { return std::to_string(n); }
    std::string operator()(float f) const { return rt::FloatToString(f); }
    std::string operator()(bool b) const { return b ? "True" : "False"; }
    std::string operator()(const std::vector<std::string>& list) const {
      std::string joined;
      for (const std::string& s : list) joined += (joined.empty() ? "" : ",") + s;
      return "[" + joined + "]";
    }
  };
  return std::visit(Text{}, arg);
}

const std::vector<std::string>& TPStashEvent_Debug::OperationNames() { return Operations().offered; }

// The line is written before the call, so a refused operation still leaves its trace. Arguments
// "u1", 3 and true are shown as "u1 , 3 , True", and an empty argument shows as nothing between
// its separators.
int TPStashEvent_Debug::Func_Debug(const std::string& methodName, const std::vector<TPDebugArg>& args) {
  std::string joined;
  for (size_t i = 0; i < args.size(); ++i) joined += (i ? " , " : "") + ArgText(args[i]);
  rt::Debug::Log("[TPDebug] StashEvent->" + methodName + "( " + joined + " )");
  return stashEventHandler.Call(methodName, args);
}

#endif  // QM_DEVELOPMENT_BUILD

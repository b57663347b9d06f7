// The developer command interpreter of the local mode: a text such as "gold.1000" or
// "item.101,102.5" changes a local user. Compiled into development builds only.

#include "offline/qm_net_function_local.h"

#if QM_DEVELOPMENT_BUILD

#include <charconv>
#include <functional>
#include <optional>
#include <string_view>

#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/items/expand_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/level_tables.h"
#include "gamedata/world/world_enums.h"
#include "gamedata/world/zone_list.h"
#include "offline/qm_db_home.h"
#include "offline/qm_db_inventory.h"
#include "offline/qm_db_level.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_db_quest.h"
#include "offline/qm_db_trade.h"
#include "offline/qm_db_user.h"
#include "offline/qm_local_item_messages.h"

using namespace Quenmar::GameData;

namespace {
using Command = RES_CHEAT_COMMAND::Command;

// None serves as the one failure answer: an unknown word, an unreadable number and a missing part
// of the user all return it.
int32_t Answer(Command command) { return static_cast<int32_t>(command); }

// Empty pieces are dropped, so "gold..1000" splits like "gold.1000" and a text of separators alone
// gives an empty list. The pieces are views into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(separator, start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

// A whole 32-bit decimal, an optional sign first.
std::optional<int32_t> Number(std::string_view text) {
  // std::from_chars accepts a minus sign but not a plus sign, so the plus is removed by hand.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing text such as "12a", and the error check refuses values beyond
  // 32 bits such as 3000000000.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Carries out one command on one user. The parts of the user may be null, so each command checks
// the ones it needs before it touches them.
class Interpreter {
 public:
  Interpreter(const std::string& userID, QmDBUser& user, bool ignoreMaxCheck,
              QmNetFunction::ZoneOpenDic& zoneOpenDic, QmNetFunction::ChangeQuestDic& changeQuests,
              ResLevelUpInfo* levelUpInfo)
      : userID_(userID), user_(user), ignoreMaxCheck_(ignoreMaxCheck), zoneOpenDic_(zoneOpenDic),
        changeQuests_(changeQuests), levelUpInfo_(levelUpInfo) {}

  // The number of pieces picks the handler, so the same word can mean different things: "ulv.5"
  // goes to Two and "ulv.5.200" to Three. An empty message or more than three pieces answers None.
  int32_t Run(std::string_view message) {
    const auto pieces = Split(message, '.');
    switch (pieces.size()) {
      case 1: return One(pieces[0]);
      case 2: return Two(pieces[0], pieces[1]);
      case 3: return Three(pieces[0], pieces[1], pieces[2]);
      default: return Answer(Command::None);
    }
  }

 private:
  int32_t One(std::string_view word) {
    if (word == "zoneopenall") return ZoneOpenAll();
    if (word == "invenslot") return InvenSlot();
    if (word == "questclear") {
      if (!user_.Quest) return Answer(Command::None);
      user_.Quest->QuestRemoveAll();
      return Answer(Command::QuestAdd);
    }
    return Answer(Command::None);
  }

  int32_t Two(std::string_view word, std::string_view argument) {
    // Stands before the number check because its argument is compared as text with the row's
    // version.
    if (word == "itemver")
      return GrantAll(1, [&](const DBC_ItemData& row) { return row.UpdateVersion() == argument; }, Command::GetItem);
    const std::optional<int32_t> n = Number(argument);
    if (!n) return Answer(Command::None);
    QmDBProfile* profile = user_.Profile.get();
    // The comma runs the change first and then returns the answer. Without a profile the word
    // matches nothing further down and ends at None.
    if (word == "gold" && profile) return profile->AddGold(*n), Answer(Command::GetGold);
    if (word == "cash_f" && profile) return profile->AddCashfree(*n), Answer(Command::GetCash_free);
    if (word == "heart" && profile) return profile->AddHeart(*n), Answer(Command::GetHeart);
    if (word == "ulv" && user_.LevelInfo) {
      // The level is set before the quests are searched and checked, since both calls read the
      // user and have to see the new level.
      user_.LevelInfo->SetUserLevelWithExp(*n);
      if (user_.Quest) user_.Quest->FindEnableQuest(user_);
      CheckQuests(Ref_StepType::LEVELUP);
      return Answer(Command::SetUserLevel);
    }
    if (word == "uexp" && user_.LevelInfo) {
      user_.LevelInfo->AddUserExp(*n, user_.Home.get(), levelUpInfo_);
      CheckQuests(Ref_StepType::LEVELUP);
      return Answer(Command::AddUserExp);
    }
    if (word == "quest") {
      // The extra reward is added only after the quest itself was accepted; a refused quest leaves
      // it out.
      if (!user_.Quest || !user_.Quest->QuestAdd(*n, user_)) return Answer(Command::None);
      user_.Quest->QuestRewardExtraAdd(*n, user_);
      return Answer(Command::QuestAdd);
    }
    if (word == "dayofweek" && user_.ShopNpc) {
      user_.ShopNpc->CheatDayofWeek = *n;
      return Answer(Command::SetShopNpcDayofWeek);
    }
    // Tests the item type first, so the place type is only compared for placeable items.
    auto place = [](const DBC_ItemData& row, std::initializer_list<Type_ItemPlaceType> kinds) {
      if (row.ItemType != Ref_ItemType::PLACEITEM) return false;
      for (Type_ItemPlaceType kind : kinds)
        if (row.PlaceType == kind) return true;
      return false;
    };
    using P = Type_ItemPlaceType;
    if (word == "mitem")
      return GrantAll(*n, [](const DBC_ItemData& r) { return r.ItemType == Ref_ItemType::MATERIALITEM; },
                      Command::GetAllMaterialItems);
    if (word == "uitem")
      return GrantAll(*n, [](const DBC_ItemData& r) { return r.ItemType == Ref_ItemType::USEITEM; },
                      Command::GetAllUseItems);
    if (word == "pitem")
      return GrantAll(*n, [&](const DBC_ItemData& r) { return place(r, {P::PRODUCETYPE}); }, Command::GetItem);
    if (word == "fitem")
      return GrantAll(*n, [&](const DBC_ItemData& r) { return place(r, {P::FUNITURETYPE, P::SKINTYPE}); },
                      Command::GetAllFurnitureItems);
    if (word == "citem")
      return GrantAll(*n, [](const DBC_ItemData& r) { return r.ItemType == Ref_ItemType::CLOTHITEM; },
                      Command::GetAllClothItems);
    // The same rows as "fitem", narrowed to those marked eatable.
    if (word == "eitem")
      return GrantAll(*n, [&](const DBC_ItemData& r) { return place(r, {P::FUNITURETYPE, P::SKINTYPE}) && r.Eatable(); },
                      Command::GetAllEatableItems);
    return Answer(Command::None);
  }

  int32_t Three(std::string_view word, std::string_view first, std::string_view second) {
    if (word == "item") return GrantList(first, second);
    if (word == "ulv") {
      const auto level = Number(first);
      const auto missing = Number(second);
      if (!level || !missing || !user_.LevelInfo) return Answer(Command::None);
      user_.LevelInfo->UserLevel = *level;
      // The second number is the experience still missing to the next level.
      const auto* next = DBC_LevelTable::GetData(*level + 1, false);
      // With 1000 as the next level's experience, 200 missing gives 800. Zero missing would give
      // 1000, so the second bound holds it at 999, one short of the next level. Without a next
      // level the experience is 0.
      user_.LevelInfo->UserExp = next ? std::min(next->UserExp() - *missing, next->UserExp() - 1) : 0;
      return Answer(Command::SetUserLevel);
    }
    return Answer(Command::None);
  }

  // Ids and counts are paired by position. "item.101,102.5" grants five of 101 and, as the counts
  // have run out, one of 102.
  int32_t GrantList(std::string_view idText, std::string_view countText) {
    const auto ids = Split(idText, ',');
    const auto counts = Split(countText, ',');
    if (ids.empty() || !CanGrant()) return Answer(Command::None);
    for (size_t i = 0; i < ids.size(); ++i) {
      const auto id = Number(ids[i]);
      if (!id) return Answer(Command::None);  // what was granted before stays
      // A count that is present but unreadable becomes 0, unlike an absent one, which becomes 1.
      const int32_t count = i < counts.size() ? Number(counts[i]).value_or(0) : 1;
      if (!Grant(*id, count, "Cheat")) return Answer(Command::None);
    }
    return Answer(Command::GetItem);
  }

  // Grants the same count of each row that the test accepts. If no row matches, nothing has failed
  // and the success answer is returned.
  int32_t GrantAll(int32_t count, const std::function<bool(const DBC_ItemData&)>& wanted, Command answer) {
    const auto* rows = DBC_ItemData::GetAll();
    if (!rows || !CanGrant()) return Answer(Command::None);
    bool granted = true;
    for (const auto* row : *rows)
      if (row && wanted(*row)) granted = Grant(row->ItemId(), count, "CheatAddItem") && granted;
    return granted ? Answer(answer) : Answer(Command::None);
  }

  bool CanGrant() const { return user_.Inventory != nullptr; }

  // Within the capacity unless told otherwise; what does not fit goes to the post box.
  // False when the items could neither be stored nor posted.
  bool Grant(int32_t itemId, int32_t count, const char* reason) {
    // The result is held while the quests are checked, so the check runs whether or not the items
    // were stored, once per granted item.
    const bool stored =
        user_.Inventory->AddItemToInventory(userID_, reason, itemId, count, ignoreMaxCheck_, user_, levelUpInfo_);
    CheckQuests(Ref_StepType::HAVE_ITEM);
    return stored;
  }

  void CheckQuests(Ref_StepType type) {
    if (user_.Quest) user_.Quest->CheckQuest(0, 0, changeQuests_, user_, {static_cast<int32_t>(type)});
  }

  int32_t ZoneOpenAll() {
    // Cleared before the checks, so an early return hands back an empty map rather than old
    // entries. The answer is ZoneOpen either way, and the map's content tells what was opened.
    zoneOpenDic_.clear();
    const QmNetGameData* data = QmNetGameData::Get();
    if (!user_.Home || !user_.Profile || !data) return Answer(Command::ZoneOpen);
    for (const auto& [key, field] : user_.Home->FieldDic) {
      const auto* zones = field ? data->GetZoneList(field->Field_ID) : nullptr;
      if (!zones) continue;
      for (const auto& [zoneId, row] : *zones) {
        // A group the field already has is skipped, so zones the user owns are not created again.
        if (!row || field->HasZoneByGroupID(row->ZoneGroupId())) continue;
        if (auto zone = user_.Home->CreateZone(userID_, user_, field.get(), row->ZoneId()))
          zoneOpenDic_[row->ZoneId()] =
              field->MakePresetFieldObjects(userID_, zone.get(), user_, user_.Profile->StarTreeID);
      }
    }
    return Answer(Command::ZoneOpen);
  }

  // Picks the row with the largest MaxCnt in each table; on a tie the earlier row stays. The two
  // tables are handled apart, so a missing one does not hold back the other.
  int32_t InvenSlot() {
    if (!user_.Inventory) return Answer(Command::None);
    if (const auto* rows = DBC_InventoryExpandData::GetAll()) {
      const DBC_InventoryExpandData* best = nullptr;
      for (const auto* row : *rows)
        if (row && (!best || row->MaxCnt() > best->MaxCnt())) best = row;
      if (best) user_.Inventory->SetInventorySlotExpandID(best->InvenId());
    }
    if (const auto* rows = DBC_DressroomExpandData::GetAll()) {
      const DBC_DressroomExpandData* best = nullptr;
      for (const auto* row : *rows)
        if (row && (!best || row->MaxCnt() > best->MaxCnt())) best = row;
      if (best) user_.Inventory->DressRoomExpandDataID = best->DressroomId();
    }
    return Answer(Command::AddInventorySlotCount);
  }

  // References to the caller's objects: the interpreter must not outlive the call that supplied
  // them.
  const std::string& userID_;
  QmDBUser& user_;
  bool ignoreMaxCheck_;
  QmNetFunction::ZoneOpenDic& zoneOpenDic_;
  QmNetFunction::ChangeQuestDic& changeQuests_;
  ResLevelUpInfo* levelUpInfo_;
};
}  // namespace

int32_t QmNetFunction::CheatCommand(const std::string& userID, QmDBUser& dbUser, const std::string& cheatMessage,
                                    bool ignoreMaxCheck, ZoneOpenDic& zoneOpenDic, ChangeQuestDic& ChangeQuestDict,
                                    ResLevelUpInfo* levelUpInfo) {
  // The temporary lives until Run has returned, which is as long as its references are needed.
  return Interpreter(userID, dbUser, ignoreMaxCheck, zoneOpenDic, ChangeQuestDict, levelUpInfo).Run(cheatMessage);
}

#endif  // QM_DEVELOPMENT_BUILD

// A release build carries no developer command: neither the interpreter nor its messages.
namespace {
// The test depends on T, so a class without CheatCommand makes it false instead of stopping the
// build.
template <class T>
concept HasCheatInterpreter = requires { &T::CheatCommand; };
}  // namespace
#if QM_DEVELOPMENT_BUILD
// Keeps the release check meaningful: if the command were renamed, the concept would be false
// everywhere and the release assertion would pass without proving anything.
static_assert(HasCheatInterpreter<QmNetFunction>);
#else
// Sits outside the development block, so that a release build compiles it and fails if the command
// is declared there.
static_assert(!HasCheatInterpreter<QmNetFunction>, "the developer command must not reach a release build");
#endif

/*
 * Turns a dotted developer command into a command code with its arguments, and brings the answer
 * to such a command into the live player. Parse cuts the text at the dots and chooses its rules by
 * the number of pieces. It sets the command last, after the arguments have been read, so None
 * means refusal even when the word or some items are filled in. UpdateByCheat works at the other
 * end: it reads the code in the answer as the same enum and reloads the parts that belong to it.
 */
#include "context/cheat/qm_cheat_command.h"

#if QM_DEVELOPMENT_BUILD

#include <charconv>
#include <map>
#include <optional>

#include "context/home/cd_home.h"
#include "context/level/cd_level_info.h"
#include "context/postbox/cd_post_box.h"
#include "context/profile/cd_profile.h"
#include "context/quest/cd_quest.h"
#include "context/user/cd_user.h"
#include "offline/qm_db_level.h"
#include "offline/qm_db_postbox.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_db_quest.h"
#include "offline/qm_local_item_messages.h"

namespace {

// The pieces are views into the caller's text and must not outlive it. "gold..5" gives the same
// two pieces as "gold.5", and an empty text gives none.
std::vector<std::string_view> Split(std::string_view text, char sep) {
  std::vector<std::string_view> pieces;
  while (true) {
    const size_t at = text.find(sep);
    // Without a further separator, at is npos and substr takes the whole rest, so the last piece
    // is stored before the loop ends.
    const std::string_view piece = text.substr(0, at);
    if (!piece.empty()) pieces.push_back(piece);
    if (at == std::string_view::npos) break;
    text.remove_prefix(at + 1);
  }
  return pieces;
}

// Reads the whole text as a decimal int32_t or gives nothing: "+5" is 5 and "-5" is -5, but "5x",
// "+", an empty text and 2147483648 are refused.
std::optional<int32_t> Number(std::string_view text) {
  int32_t value = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  // from_chars accepts a minus sign but no plus, so the plus is stepped over first.
  if (begin != end && *begin == '+') ++begin;
  const auto r = std::from_chars(begin, end, value);
  // from_chars stops at the first foreign character without an error; comparing r.ptr with end is
  // what refuses "5x".
  if (r.ec != std::errc() || r.ptr != end || begin == end) return std::nullopt;
  return value;
}

using Command = QmCheatCommand::Command;

}  // namespace

QmCheatCommand::Parsed QmCheatCommand::Parse(std::string_view text) {
  Parsed out;
  const auto pieces = Split(text, '.');
  if (pieces.empty()) return out;
  // Set before any match, so the word is there even when the command stays None.
  out.word = std::string(pieces[0]);
  if (pieces.size() == 1) {
    static const std::map<std::string_view, Command> kOne = {
        {"zoneopenall", Command::ZoneOpen}, {"invenslot", Command::AddInventorySlotCount},
        {"questclear", Command::QuestAdd}};
    if (auto it = kOne.find(pieces[0]); it != kOne.end()) out.command = it->second;
    return out;
  }
  if (pieces.size() == 2) {
    // Handled before the number table because its argument is free text, which Number would
    // refuse. A text with a dot inside makes three pieces and does not get here.
    if (pieces[0] == "itemver") {
      out.text = std::string(pieces[1]);
      out.command = Command::GetItem;
      return out;
    }
    static const std::map<std::string_view, Command> kTwo = {
        {"gold", Command::GetGold},          {"cash_f", Command::GetCash_free},
        {"heart", Command::GetHeart},        {"ulv", Command::SetUserLevel},
        {"uexp", Command::AddUserExp},       {"mitem", Command::GetAllMaterialItems},
        {"uitem", Command::GetAllMaterialItems}, {"pitem", Command::GetAllMaterialItems},
        {"fitem", Command::GetAllFurnitureItems}, {"citem", Command::GetAllClothItems},
        {"eitem", Command::GetAllEatableItems}, {"dayofweek", Command::SetShopNpcDayofWeek},
        {"quest", Command::QuestAdd}};
    const auto it = kTwo.find(pieces[0]);
    const auto n = Number(pieces[1]);
    // An unknown word and a bad number end alike: None, with value still 0.
    if (it == kTwo.end() || !n) return out;
    out.value = *n;
    out.command = it->second;
    return out;
  }
  if (pieces.size() == 3) {
    if (pieces[0] == "item") {
      const auto ids = Split(pieces[1], ',');
      const auto counts = Split(pieces[2], ',');
      // Reached by a piece made only of commas, which is not empty itself but holds no ids.
      if (ids.empty()) return out;
      for (size_t i = 0; i < ids.size(); ++i) {
        const auto id = Number(ids[i]);
        if (!id) return out;  // the grants before it stay listed
        // A missing count means 1, an unreadable one 0: "item.101,102.5" gives (101, 5) and (102,
        // 1), "item.101.x" gives (101, 0). Split drops empty counts, so later ones move up:
        // "item.1,2.,5" gives (1, 5) and (2, 1).
        const int32_t count = i < counts.size() ? Number(counts[i]).value_or(0) : 1;
        out.items.emplace_back(*id, count);
      }
      out.command = Command::GetItem;
      return out;
    }
    if (pieces[0] == "ulv") {
      const auto level = Number(pieces[1]);
      const auto missing = Number(pieces[2]);
      // Both numbers must be readable before either is stored, so a refused "ulv" leaves value and
      // second at 0.
      if (!level || !missing) return out;
      out.value = *level;
      out.second = *missing;
      out.command = Command::SetUserLevel;
    }
  }
  return out;
}

// The local mode's answer to a command: what it changed in the player record is read back into
// the player's parts.
void CDUser::UpdateByCheat(const RES_CHEAT_COMMAND& res) {
  using Command = QmCheatCommand::Command;
  const QmDBUser& dbUser = res.dbUser;
  // The enum has a fixed int32_t base, so a code outside its list is still a valid cast and lands
  // in default.
  switch (static_cast<Command>(res.cheatCommand)) {
    case Command::GetGold:
      if (dbUser.Profile) Profile->SetGold(dbUser.Profile->Gold);
      break;
    case Command::GetCash_free:
      if (dbUser.Profile) Profile->SetCash_Free(dbUser.Profile->Cash_Free);
      break;
    case Command::GetHeart:
      if (dbUser.Profile) Profile->SetHeart(dbUser.Profile->Heart);
      break;
    case Command::GetItem:
    case Command::GetAllMaterialItems:
    case Command::GetAllUseItems:
    case Command::GetAllFurnitureItems:
    case Command::GetAllClothItems:
    case Command::GetAllEatableItems:
    case Command::AddInventorySlotCount:
      SetInventoryByDB(dbUser.Inventory.get());
      PostBox->SetByDB(dbUser.PostBox.get());
      Quest->SetByDB(dbUser.Quest.get());
      break;
    case Command::SetUserLevel:
    case Command::AddUserExp:
    case Command::SetWorldLevel:
    case Command::AddWorldExp:
    case Command::SetCraftingLevel:
    case Command::AddCraftingExp:
      LevelInfo->SetByDB(dbUser.LevelInfo.get());
      Quest->SetByDB(dbUser.Quest.get());
      break;
    case Command::QuestAdd:
      Quest->SetByDB(dbUser.Quest.get());
      break;
    case Command::ZoneOpen:
      Home->UpdateByCheatZoneOpen(res);
      break;
    default:  // GetActionPoint, SetShopNpcDayofWeek: nothing
      break;
  }
  LateUpdateInfo();
}

#endif  // QM_DEVELOPMENT_BUILD

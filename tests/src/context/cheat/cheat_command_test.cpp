/*
 * Runs developer cheat texts through QmCheatCommand::Parse and compares the command, numbers, text
 * and item list that come back. A text is split at dots into a name and its arguments, and one
 * that does not fit yields Command::None. The tests exist just where QM_DEVELOPMENT_BUILD is set.
 */
#include <gtest/gtest.h>

#include "context/cheat/qm_cheat_command.h"

#if QM_DEVELOPMENT_BUILD

namespace {

using Command = QmCheatCommand::Command;

TEST(CheatCommand, ExistsInDevelopmentBuildsAndParsesEachForm) {
  struct Case {
    const char* text;
    Command command;
    int32_t value;
  };
  // Empty pieces are skipped, so "..gold...5." reads as gold and 5. Names are case-sensitive, and
  // the name has to be the first piece.
  const Case cases[] = {
      {"gold.1000", Command::GetGold, 1000}, {"gold.x", Command::None, 0},
      {"GOLD.10", Command::None, 0},         {"..gold...5.", Command::GetGold, 5},
      {"a.gold.5", Command::None, 0},        {"uitem.3", Command::GetAllMaterialItems, 3},
      {"heart.-4", Command::GetHeart, -4},   {"zoneopenall", Command::ZoneOpen, 0},
      {"invenslot", Command::AddInventorySlotCount, 0}, {"questclear", Command::QuestAdd, 0},
      {"nothing", Command::None, 0},         {"", Command::None, 0},
      {"ulv.10.50", Command::SetUserLevel, 10}, {"ulv.10.x", Command::None, 0},
  };
  for (const Case& c : cases) {
    const auto parsed = QmCheatCommand::Parse(c.text);
    EXPECT_EQ(parsed.command, c.command) << c.text;
    EXPECT_EQ(parsed.value, c.value) << c.text;
  }
  EXPECT_EQ(QmCheatCommand::Parse("ulv.10.50").second, 50);
  EXPECT_EQ(QmCheatCommand::Parse("itemver.1.2").command, Command::None);  // three pieces
  const auto version = QmCheatCommand::Parse("itemver.v2");
  EXPECT_EQ(version.command, Command::GetItem);
  EXPECT_EQ(version.text, "v2");
}

TEST(CheatCommand, ItemListsPairIdsWithCountsAndStopAtABadId) {
  const auto both = QmCheatCommand::Parse("item.101,102.5");
  EXPECT_EQ(both.command, Command::GetItem);
  // Ids and counts are paired by position; 102 has no count of its own and gets 1.
  EXPECT_EQ(both.items, (std::vector<std::pair<int32_t, int32_t>>{{101, 5}, {102, 1}}));
  const auto bad = QmCheatCommand::Parse("item.101,abc.5");
  EXPECT_EQ(bad.command, Command::None);
  // The pairs read before the bad id stay in the list, so a caller has to look at the command
  // first.
  EXPECT_EQ(bad.items, (std::vector<std::pair<int32_t, int32_t>>{{101, 5}}));
  // A count that is not a number becomes 0, unlike a missing one, which becomes 1.
  EXPECT_EQ(QmCheatCommand::Parse("item.101.x").items, (std::vector<std::pair<int32_t, int32_t>>{{101, 0}}));
}

}  // namespace

#else
// A release build compiles the developer command out entirely.
static_assert(true);
#endif

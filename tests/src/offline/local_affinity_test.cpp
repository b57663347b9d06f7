// The local NPC affinity record: entries made from the preset's starting experience, levels by
// the affinity table.

#include <gtest/gtest.h>

#include "offline/qm_db_affinity.h"
#include "offline/qm_db_user.h"
#include "src/offline/local_fixture.h"

namespace offline_test {
namespace {

using namespace Quenmar::GameData;

class LocalAffinityTest : public LocalTest {
 protected:
  // NPC 4 uses the affinity table and NPC 5 does not; both start from 15 experience. The argument
  // is a list of (level, experience) rows.
  void Open(const std::string& levels) {
    Tables("INSERT INTO UserPreset (UserLevel, GFExp) VALUES (1, 15);"
           "INSERT INTO NpcData (NpcId, IsGFTable) VALUES (4, 1), (5, 0);"
           "INSERT INTO GFTable (GFLv, GFExp) VALUES " + levels + ";");
  }
};

TEST_F(LocalAffinityTest, LevelsFollowTheTableSpans) {
  Open("(1, 0), (2, 100), (3, 300)");
  QmDBGFInfo info;
  struct Case {
    int32_t exp, level;
  };
  // A level begins exactly at its row's experience, so 99 is level 1 and 100 is level 2; the last
  // level has no upper end.
  for (Case c : {Case{0, 1}, Case{99, 1}, Case{100, 2}, Case{299, 2}, Case{300, 3}, Case{5000, 3}, Case{-1, 0}})
    EXPECT_EQ(info.GetGFLevel(c.exp), c.level) << c.exp;
}

TEST_F(LocalAffinityTest, ExperienceBelowTheFirstLevelAndASingleLevelGiveZero) {
  Open("(1, 10), (2, 100)");
  QmDBGFInfo below;
  EXPECT_EQ(below.GetGFLevel(5), 0);
  Open("(1, 0)");
  QmDBGFInfo single;
  // With a single row there is no level at all, although 50 is above its start.
  EXPECT_EQ(single.GetGFLevel(50), 0);
}

TEST_F(LocalAffinityTest, ReadingMakesTheEntryFromTheStartingExperience) {
  Open("(1, 0), (2, 30)");
  QmDBGFInfo info;
  EXPECT_EQ(info.GetGFExp(4), 15);
  EXPECT_EQ(info.GF_Dic.at(4), 15);
  EXPECT_EQ(info.AddGFExp(4, 20), 35);
  EXPECT_EQ(info.GetGFLevelByNPCId(4), 2);
  EXPECT_EQ(info.GetGFExp(5), 0);  // no affinity: no entry
  EXPECT_FALSE(info.GF_Dic.contains(5));
  // Adding makes the entry even for NPC 5, 15 + 20, but its level stays 0.
  EXPECT_EQ(info.AddGFExp(5, 20), 35);
  EXPECT_EQ(info.GetGFLevelByNPCId(5), 0);
}

TEST_F(LocalAffinityTest, AnAffinityRewardRaisesTheCopyOnly) {
  Open("(1, 0), (2, 30)");
  QmDBUser user;
  user.GFInfo = std::make_shared<QmDBGFInfo>();
  // Adding nothing still creates the entry at 15.
  user.GFInfo->AddGFExp(4, 0);
  // The clone needs its own affinity record; a shared one would raise the original to 35 too.
  auto copy = user.Clone();
  copy->GetRewardValue(nullptr, Ref_RewardType::GOODFEELING, 20, 4);
  EXPECT_EQ(copy->GFInfo->GF_Dic.at(4), 35);
  EXPECT_EQ(user.GFInfo->GF_Dic.at(4), 15);
}

}  // namespace
}  // namespace offline_test

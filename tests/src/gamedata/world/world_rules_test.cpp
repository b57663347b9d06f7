/*
 * Exercises the rule functions that sit on top of the world tables, from quest offers and farm
 * prices to NPC visits, and the path their error messages take to the engine log. Cases that need
 * a whole table build it in memory with Rows, and cases that involve chance pass a Draws script,
 * so both the picked row and the counts asked for can be compared. The WorldRowsFromImage cases
 * load an SQLite image through QmSqliteDBMgr instead and read the static tables, so their fixture
 * clears that state on both sides. LogCapture is created just before the calls whose errors it
 * should count, and its count adds up until it leaves scope.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <limits>
#include <string>
#include <vector>

#include "../../gamedata_support.h"
#include "gamedata/framework/dbc_column.h"
#include "gamedata/access/qm_game_data_mgr.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "runtime/engine/log.h"
#include "gamedata/world/affinity_rules.h"
#include "gamedata/world/cutscene_rules.h"
#include "gamedata/world/deco_rules.h"
#include "gamedata/world/farm_rules.h"
#include "gamedata/world/field_rules.h"
#include "gamedata/world/npc_rules.h"
#include "gamedata/world/quest_rules.h"
#include "gamedata/world/world_ranges.h"
#include "gamedata/world/zone_rules.h"
#include "world_tables.h"

namespace world_test {
namespace {

using namespace Quenmar::GameData;
using gamedata_test::LogCapture;

// Rows owned by the test, handed out as the tables' lists.
template <class Row>
struct Rows {
  // A deque keeps its elements in place when it grows at the end, so the pointers already put in
  // list stay valid after further Add calls; a vector could move the rows and leave them dangling.
  std::deque<Row> store;
  typename Row::List list;
  Row& Add() {
    list.push_back(&store.emplace_back());
    return store.back();
  }
};

// Scripted draws: each call takes the next value and records the count it was asked for.
struct Draws {
  // The function from Fn() holds a pointer to this object, so the Draws must outlive each use of
  // it. Once the script is used up the answer is 0, and the count is still recorded.
  explicit Draws(std::vector<int32_t> scripted) : values(std::move(scripted)) {}
  std::vector<int32_t> values;
  std::vector<int32_t> counts;
  size_t next = 0;
  QmDraw Fn() {
    return [this](int32_t count) {
      counts.push_back(count);
      return next < values.size() ? values[next++] : 0;
    };
  }
};

// Each row gives the answer of both range rules for the same numbers. Value 5 in 2..0 passes the
// first, since a zero maximum sets no limit, but fails the second, where 0 is a real upper end. A
// zero maximum does not lift the minimum: 1 in 2..0 fails both.
TEST(WorldRanges, ZeroIsNoBoundOnlyWhereTheRowsSaySo) {
  struct Case {
    int value, min, max;
    bool zeroUnbounded, inclusive;
  } cases[] = {
      {0, 0, 0, true, true},  {1, 0, 0, true, false}, {5, 2, 0, true, false},
      {1, 2, 0, false, false}, {3, 0, 3, true, true},  {4, 0, 3, false, false},
      {2, 2, 2, true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QmInRangeZeroUnbounded(c.value, c.min, c.max), c.zeroUnbounded)
        << c.value << " in " << c.min << ".." << c.max;
    EXPECT_EQ(QmInRangeInclusive(c.value, c.min, c.max), c.inclusive)
        << c.value << " in " << c.min << ".." << c.max;
  }
}

TEST(QuestRules, OffersRewardsAndGenderVariants) {
  DBC_QuestInfoTable q;
  q.SetReqMinLv(3);
  q.SetReqNpcGFMaxLv(2);
  // Level 2 is under the minimum of 3. The next two calls use level 99, which passes because no
  // maximum level was set, so the affinity maximum of 2 alone decides between them.
  EXPECT_FALSE(QmQuestLevelsAllow(q, 2, 0));
  EXPECT_TRUE(QmQuestLevelsAllow(q, 99, 2));
  EXPECT_FALSE(QmQuestLevelsAllow(q, 99, 3));

  q.RewType1 = Ref_RewardType::ITEM;
  q.SetRewItemId1(7);
  q.SetRewItemId1_Male(8);
  q.SetRewItemCnt1(2);
  q.SetRewStatusValue1(500);  // not read for ITEM
  q.RewType2 = Ref_RewardType::GOODFEELING;
  q.SetRewGfNpcId2(3);
  q.SetRewGfValue2(15);
  q.RewType3 = Ref_RewardType::MPOINT;
  q.SetRewStatusValue3(40);
  struct Case {
    bool genderFlag, isBoy;
    int32_t item;
  } cases[] = {{false, true, 7}, {true, false, 7}, {true, true, 8}, {false, false, 7}};
  // The male item 8 is given only when the slot's gender flag is set and the player is a boy; the
  // other three combinations fall back to the plain item 7.
  for (const Case& c : cases) {
    q.SetIsGenderCheck1(c.genderFlag);
    QmTableReward r = QmQuestReward(q, 1, c.isBoy);
    EXPECT_EQ(r, (QmTableReward{.type = Ref_RewardType::ITEM, .itemId = c.item, .itemCount = 2}))
        << c.genderFlag << c.isBoy;
  }
  EXPECT_EQ(QmQuestReward(q, 2, false),
            (QmTableReward{.type = Ref_RewardType::GOODFEELING, .npcId = 3, .gfValue = 15}));
  // For MPOINT the result carries the type alone: the 40 stored in the slot's status value does
  // not appear in it. QmMissionReward differs here and does fill in the amount.
  EXPECT_EQ(QmQuestReward(q, 3, false), QmTableReward{.type = Ref_RewardType::MPOINT});
  // Captured from here on, so the single error belongs to slot 4, which lies outside the three
  // slots and yields an empty reward.
  LogCapture log;
  EXPECT_EQ(QmQuestReward(q, 4, false), QmTableReward{});
  EXPECT_EQ(log.error.size(), 1u);
}

// The price is the full price times the share still to do, rounded up. With price 10 and Value2 3,
// progress 2 leaves 10 * 1 / 3 = 3.33, so 4, and progress 1 leaves 6.67, so 7. Finished steps cost
// 0, while a fixed price ignores progress and stays at 10.
TEST(QuestRules, StepPassPriceShrinksWithProgressAndIsGuarded) {
  DBC_QuestStepTable step;
  step.SetPassPriceValue(10);
  step.SetValue2(3);
  struct Case {
    bool fixed;
    int32_t progress, price;
  } cases[] = {{false, 0, 10}, {false, 2, 4}, {false, 1, 7}, {false, 3, 0}, {true, 2, 10}};
  for (const Case& c : cases) {
    step.SetPassValueFixed(c.fixed);
    EXPECT_EQ(QmStepPassPrice(step, c.progress), c.price) << c.progress << " " << c.fixed;
  }
  step.SetPassValueFixed(false);
  step.SetValue2(0);
  LogCapture log;
  // A Value2 of 0 would be a division by zero, so the guard logs one error and charges the full
  // price.
  EXPECT_EQ(QmStepPassPrice(step, 0), 10);
  EXPECT_EQ(log.error.size(), 1u);
  // A product beyond 32 bits stays exact enough and does not wrap.
  step.SetValue2(100000);
  // The product here is 100000 * 100000 = 10^10, which needs 64-bit arithmetic before the division
  // brings it back to 100000.
  step.SetPassPriceValue(100000);
  EXPECT_EQ(QmStepPassPrice(step, 0), 100000);
  // Progress outside 0..Value2 prices neither above the full price nor below nothing, and the
  // ceiling is exact at the largest values (a float quotient gave 2^31, out of range).
  step.SetValue2(3);
  step.SetPassPriceValue(10);
  // Negative progress is held to 0 and progress past Value2 to Value2. INT32_MIN is tried as well
  // because subtracting it from 3 does not fit in 32 bits.
  EXPECT_EQ(QmStepPassPrice(step, -1000), 10);
  EXPECT_EQ(QmStepPassPrice(step, INT32_MIN), 10);
  EXPECT_EQ(QmStepPassPrice(step, 7), 0);
  step.SetValue2(INT32_MAX);
  step.SetPassPriceValue(INT32_MAX);
  // With price and Value2 equal, the quotient is exactly the remaining count: INT32_MAX - 1 after
  // one unit of progress, and 1 when a single unit is left. Any rounding error in the ceiling
  // would show up here.
  EXPECT_EQ(QmStepPassPrice(step, 1), INT32_MAX - 1);
  EXPECT_EQ(QmStepPassPrice(step, INT32_MAX - 1), 1);

  step.SetValue1(11);
  step.SetValue6(12);
  step.SetIsGenderCheck(true);
  // Value6 replaces Value1 only when the step has its gender check on and the caller passes true;
  // either one alone gives Value1, 11.
  EXPECT_EQ(QmStepTarget(step, true), 12);
  EXPECT_EQ(QmStepTarget(step, false), 11);
  step.SetIsGenderCheck(false);
  EXPECT_EQ(QmStepTarget(step, true), 11);
}

TEST(QuestRules, TimeWindowIsReadAsUtcAndHoldsOnlyStrictlyInside) {
  DBC_QuestInfoTable q;
  auto at = [](int y, int mo, int d, int h, int mi, int s) {
    return rt::DateTime(y, mo, d, h, mi, s, rt::DateTimeKind::Utc);
  };
  struct Case {
    const char* start;
    const char* end;
    rt::DateTime now;
    bool limited;
  } cases[] = {
      {"2026-03-01 00:00:00", "2026-03-10 12:00:00", at(2026, 3, 5, 0, 0, 0), true},
      {"2026/03/01 00:00:00", "2026/03/10 12:00:00", at(2026, 3, 5, 0, 0, 0), true},
      {"2026-03-01 00:00:00", "", at(2026, 3, 5, 0, 0, 0), false},
      {"", "2026-03-10 12:00:00", at(2026, 3, 5, 0, 0, 0), false},
      {"2026-03-01 00:00:00", "2026-03-10 12:00:00", at(2026, 3, 10, 12, 0, 0), false},
      {"2026-03-01 00:00:00", "2026-03-10 12:00:00", at(2026, 3, 1, 0, 0, 0), false},
      {"2026-03-01 00:00:00", "2026-03-10 12:00:00", at(2026, 3, 11, 0, 0, 0), false},
      {"not a date", "2026-03-10 12:00:00", at(2026, 3, 5, 0, 0, 0), false},
  };
  // A limit is reported only if both ends parse and now lies between them, so an empty or
  // unreadable end means no time limit rather than an expired quest. Dashes and slashes are both
  // accepted as date separators.
  for (const Case& c : cases) {
    q.SetLimitTimeStart(c.start);
    q.SetLimitTimeEnd(c.end);
    auto end = QmQuestLimitEnd(q, c.now);
    ASSERT_EQ(end.has_value(), c.limited) << c.start << " / " << c.end;
    if (end) {
      // 2026-03-10 12:00:00 UTC, with no shift by any time zone.
      EXPECT_EQ(end->ToUnixTimeSeconds(), 1773144000);
    }
  }
}

TEST(QuestRules, GroupConfirmationListsTheOtherTitlesInTableOrder) {
  // The rows below fill only the English title, so the language has to be switched before any text
  // is built from them.
  QmLanguage::CurrentLanguage = QmLanguage::eDefine::_Eng;
  Rows<DBC_QuestInfoTable> quests;
  struct Def {
    int id, group;
    const char* title;
  } defs[] = {{1, 0, "Alone"}, {2, 7, "Left"}, {3, 7, "Middle"}, {4, 8, "Other"}, {5, 7, "Right"}};
  for (const Def& d : defs) {
    auto& q = quests.Add();
    q.SetQuestId(d.id);
    q.SetQuestGroupId(d.group);
    q.SetQuestTitle_Eng(d.title);
  }
  // Group 0 means the quest belongs to no group and gives nullopt. A quest that is alone in a real
  // group, like quest 4 in group 8, gives an empty string instead, so callers can tell the two
  // apart.
  EXPECT_EQ(QmQuestGroupOthersText(quests.store[0], quests.list), std::nullopt);
  // The quest's own title is left out, the others are separated by a line break, and one comma
  // closes the text.
  EXPECT_EQ(QmQuestGroupOthersText(quests.store[2], quests.list), "Left\nRight,");
  EXPECT_EQ(QmQuestGroupOthersText(quests.store[1], quests.list), "Middle\nRight,");
  EXPECT_EQ(QmQuestGroupOthersText(quests.store[3], quests.list), "");
  // The language is a static setting that outlives this test, so it is set to _Jpn again for
  // whatever runs next in the same process.
  QmLanguage::CurrentLanguage = QmLanguage::eDefine::_Jpn;
}

TEST(QuestRules, RequestOffersAndMissionRewards) {
  DBC_RequestData r;
  r.SetRequestType(3);
  struct Case {
    int minLv, maxLv, gfMin, gfMax, level, gf;
    bool offered;
  } cases[] = {
      {0, 0, 0, 3, 1, 3, true},  {0, 0, 0, 3, 1, 4, false}, {0, 0, 2, 0, 1, 9, true},
      {0, 0, 2, 0, 1, 1, false}, {1, 0, 0, 0, 0, 0, true},  {2, 5, 0, 0, 6, 0, false},
  };
  // A zero maximum leaves affinity open upwards, so 9 passes a minimum of 2 while 1 does not. The
  // levels behave differently: level 0 is offered against a minimum of 1 with no maximum, whereas
  // level 6 is refused by 2..5.
  for (const Case& c : cases) {
    r.SetRequestMinLv(c.minLv);
    r.SetRequestMaxLv(c.maxLv);
    r.SetNpcGFMinLv(c.gfMin);
    r.SetNpcGFMaxLv(c.gfMax);
    EXPECT_EQ(QmRequestOffered(r, c.level, c.gf), c.offered) << c.level << " " << c.gf;
  }
  r.SetRequestType(1);
  r.SetNpcGFMinLv(0);
  r.SetNpcGFMaxLv(0);
  r.SetRequestMinLv(0);
  // RequestMaxLv is still 5 from the last case and level 5 does not exceed it, so the refusal
  // comes from the request type alone.
  EXPECT_FALSE(QmRequestOffered(r, 5, 0));
  // The scaled value is cut to a whole number and never drops below 1: 1 * 0.5 = 0.5 becomes 1,
  // and 5 * 1.5 = 7.5 becomes 7. The same floor turns the -10 from a rate of -2 into 1.
  EXPECT_EQ(QmRequestItemValue(1, 0.5f), 1);
  EXPECT_EQ(QmRequestItemValue(5, 1.5f), 7);
  // Rates that would leave the 32-bit range or are no number keep the plain value.
  EXPECT_EQ(QmRequestItemValue(5, std::numeric_limits<float>::quiet_NaN()), 5);
  EXPECT_EQ(QmRequestItemValue(INT32_MAX, 2.0f), INT32_MAX);
  EXPECT_EQ(QmRequestItemValue(5, -2.0f), 1);

  DBC_DailyMissionInfoTable m;
  m.RewType1 = Ref_RewardType::ITEM;
  m.SetRewItemId1(4);
  m.SetRewItemCnt1(2);
  m.SetRewStatusValue1(99);
  m.RewType2 = Ref_RewardType::MPOINT;
  m.SetRewStatusValue2(30);
  m.SetRewItemId2(5);
  // Each type reads only its own columns: the ITEM slot ignores the status value 99, and the
  // MPOINT slot takes its amount of 30 but drops item 5.
  EXPECT_EQ(QmMissionReward(m, 1),
            (QmTableReward{.type = Ref_RewardType::ITEM, .itemId = 4, .itemCount = 2}));
  EXPECT_EQ(QmMissionReward(m, 2), (QmTableReward{.type = Ref_RewardType::MPOINT, .amount = 30}));
  LogCapture log;
  EXPECT_EQ(QmMissionReward(m, 0), QmTableReward{});
  EXPECT_EQ(log.error.size(), 1u);
}

TEST(ZoneRules, DefaultZonesPriceTotalsGroupsAndSprites) {
  DBC_ZoneList z;
  z.BuyPriceTypeArray = {Ref_PriceType::GOLD, Ref_PriceType::DEFAULT, Ref_PriceType::HEART,
                         Ref_PriceType::CASH, Ref_PriceType::MPOINT, Ref_PriceType::GOLD,
                         Ref_PriceType::CASH};
  z.BuyPriceValueArray = {100, 50, 7, 0, 30, 20};  // the last cash pair has no amount
  // One DEFAULT entry anywhere in the price types is enough to make a zone default; here it is the
  // second of seven.
  EXPECT_TRUE(QmZoneIsDefault(z));
  // Types and values are paired by index and added up per currency, so gold is 100 + 20 = 120. The
  // DEFAULT 50 and the MPOINT 30 go into none of the three totals, and the seventh type adds
  // nothing because its value is absent.
  EXPECT_EQ(QmZoneOpenPrice(z), (QmZonePriceTotals{.gold = 120, .cash = 0, .heart = 7}));
  z.BuyPriceTypeArray = {Ref_PriceType::GOLD};
  EXPECT_FALSE(QmZoneIsDefault(z));

  Rows<DBC_ZoneList> zones;
  struct Def {
    int zone, field, group;
  } defs[] = {{1, 1, 1}, {2, 1, 2}, {9, 1, 1}, {3, 2, 1}};
  for (const Def& d : defs) {
    auto& row = zones.Add();
    row.SetZoneId(d.zone);
    row.SetFieldId(d.field);
    row.SetZoneGroupId(d.group);
  }
  // Zones 1 and 9 share field 1 and group 1, and the row that comes later in the table, zone 9, is
  // the answer.
  EXPECT_EQ(QmZoneIdOfGroup(zones.list, 1, 1), 9);
  EXPECT_EQ(QmZoneIdOfGroup(zones.list, 2, 1), 3);
  EXPECT_EQ(QmZoneIdOfGroup(zones.list, 2, 2), std::nullopt);

  DBC_ZoneIconType icon;
  struct Case {
    const char* name;
    const char* selected;
  } cases[] = {{"zone_Off", "zone_On"}, {"Off_a_Off", "On_a_On"}, {"zone", "zone"}, {"", ""}};
  // Every "Off" in the name is replaced by "On", not just the last one, and a name without it
  // comes back unchanged.
  for (const Case& c : cases) {
    icon.SetIconSpriteName(c.name);
    EXPECT_EQ(QmZoneSelectedSprite(icon), c.selected);
  }
}

TEST(DecoRules, BonusRangesAndPenaltyShare) {
  Rows<DBC_DecoBonus> rows;
  struct Def {
    int min, max, rate;
  } defs[] = {{500, 999, 10}, {0, 99, 1}, {100, 499, 5}, {100, 200, 99}};
  for (const Def& d : defs) {
    auto& row = rows.Add();
    row.SetMinDeco(d.min);
    row.SetMaxDeco(d.max);
    row.SetDecoRate(d.rate);
  }
  QmDecoBonusScale scale(rows.list);
  struct Case {
    int points, rate;
  } cases[] = {{0, 1}, {99, 1}, {100, 5}, {150, 5}, {999, 10}, {1000, 0}, {-1, 0}};
  // Two rows start at 100, with rates 5 and 99. Points 100 and 150 must give 5, so the row that
  // comes first in the table wins. Points outside all ranges, such as 1000 or -1, give a rate of
  // 0.
  for (const Case& c : cases) EXPECT_EQ(scale.RateOf(c.points), c.rate) << c.points;
  EXPECT_EQ(scale.MinBound(), 0);
  EXPECT_EQ(scale.MaxBound(), 999);
  EXPECT_EQ(rows.list.front()->MinDeco(), 500);  // the table's own list is left unsorted

  struct Share {
    int total, used, rate;
  } shares[] = {{40, 0, 100}, {40, 10, 75}, {3, 1, 66}, {40, 40, 0}, {40, 55, 0}, {40, -40, 100}};
  // The rate is the percentage of tiles left empty, cut to a whole number: (3 - 1) * 100 / 3 = 66.
  // Using more tiles than exist gives 0 and a negative use gives 100, so the result stays within
  // 0..100.
  for (const Share& s : shares) EXPECT_EQ(QmEmptyTileRate(s.total, s.used), s.rate) << s.used;
  LogCapture log;
  EXPECT_EQ(QmEmptyTileRate(0, 0), 0);
  EXPECT_EQ(QmDecoPenaltyOf(0, 5), 0);
  EXPECT_EQ(log.error.size(), 2u);
}

TEST(AffinityRules, LevelIsTheSpanThatHoldsThePoints) {
  Rows<DBC_GFTable> rows;
  struct Def {
    int level, exp;
  } defs[] = {{2, 100}, {1, 10}, {3, 300}, {2, 150}};
  for (const Def& d : defs) {
    auto& row = rows.Add();
    row.SetGFLv(d.level);
    row.SetGFExp(d.exp);
  }
  // The curve reports repeated levels while it is being built, so the capture has to exist before
  // the constructor runs.
  LogCapture log;
  QmAffinityCurve curve(rows.list);
  EXPECT_EQ(log.error.size(), 1u);  // the repeated level 2
  EXPECT_EQ(curve.MaxExp(), 300);
  struct Case {
    int points, level;
  } cases[] = {{0, 0}, {9, 0}, {10, 1}, {99, 1}, {100, 2}, {299, 2}, {300, 3}, {100000, 3}};
  // Points 100 already reach level 2, which shows that the first row for that level is kept and
  // the later one asking for 150 is dropped. Below the first threshold of 10 the level is 0, and
  // past 300 it stays at 3.
  for (const Case& c : cases) EXPECT_EQ(curve.LevelOf(c.points), c.level) << c.points;

  DBC_NpcData npc;
  npc.SetIsGFTable(false);
  // An NPC whose row is not marked for the affinity table has level 0 whatever its points, and so
  // does a null NPC.
  EXPECT_EQ(curve.LevelOf(&npc, 500), 0);
  npc.SetIsGFTable(true);
  EXPECT_EQ(curve.LevelOf(&npc, 500), 3);
  EXPECT_EQ(curve.LevelOf(nullptr, 500), 0);
  EXPECT_EQ(QmAffinityCurve(DBC_GFTable::List{}).LevelOf(50), 0);
}

TEST(FarmRules, ProductsRareDrawAndPassPrice) {
  DBC_FarmData farm;
  farm.GetItemIdArray = {6, 7, 8};
  farm.GetItemValueArray = {2, 1};
  // Item 8 has no count at the same index, so it is left out instead of being given an assumed
  // amount.
  EXPECT_EQ(QmFarmProducts(farm), (std::vector<QmFarmProduct>{{6, 2}, {7, 1}}));

  farm.RareItemIdArray = {9, 10};
  farm.RareItemValueArray = {1, 3};
  farm.RareItemRateArray = {10, 30};
  farm.SetRareItemRateMax(100);
  struct Case {
    int32_t draw;
    std::optional<QmFarmProduct> got;
  } cases[] = {{0, QmFarmProduct{9, 1}},   {9, QmFarmProduct{9, 1}}, {10, QmFarmProduct{10, 3}},
               {39, QmFarmProduct{10, 3}}, {40, std::nullopt},       {99, std::nullopt}};
  // The rates are weights laid end to end over one draw out of RareItemRateMax. Weight 10 covers
  // draws 0..9 and weight 30 covers 10..39; draws 40..99 hit nothing, which is an ordinary miss.
  for (const Case& c : cases) {
    Draws d({c.draw});
    EXPECT_EQ(QmDrawRareItem(farm, d.Fn()), c.got) << c.draw;
    EXPECT_EQ(d.counts, std::vector<int32_t>{100});
  }
  LogCapture log;
  farm.RareItemRateArray = {10, 30, 20};  // a third weight without its item
  Draws beyond({45});
  // Draw 45 falls in the third weight's span, 40..59, for which there is no item to hand out, so
  // the result is empty and an error is logged.
  EXPECT_EQ(QmDrawRareItem(farm, beyond.Fn()), std::nullopt);
  farm.SetRareItemRateMax(0);
  Draws none({0});
  EXPECT_EQ(QmDrawRareItem(farm, none.Fn()), std::nullopt);
  // With a maximum of 0 there is no valid range to draw from, so the source must not be asked at
  // all.
  EXPECT_TRUE(none.counts.empty());
  EXPECT_EQ(log.error.size(), 2u);

  farm.SetPassPriceValue(10);
  farm.SetGrowthTime(60);
  struct Price {
    int32_t remaining, price;
  } prices[] = {{60, 10}, {30, 5}, {31, 6}, {1, 1}, {0, 1}, {-5, 1}};
  // The price follows the time left and is rounded up: 10 * 31 / 60 = 5.17 becomes 6. Unlike a
  // quest step, it never falls under 1, even when no time is left or the remainder is negative.
  for (const Price& p : prices) EXPECT_EQ(QmFarmPassPrice(farm, p.remaining), p.price);
  farm.SetGrowthTime(0);
  EXPECT_EQ(QmFarmPassPrice(farm, 10), 10);
  EXPECT_EQ(log.error.size(), 3u);
}

TEST(FieldRules, CollectLimitsArrivalTilesAndSquares) {
  DBC_FieldCollectData row;
  row.LimitCntLevelArray = {1, 5, 10, 20};
  row.LimitCntArray = {2, 3, 5};  // the level 20 entry has no count
  struct Case {
    int level, limit;
  } cases[] = {{0, 0}, {1, 2}, {4, 2}, {5, 3}, {10, 5}, {30, 5}};
  // The entry with the highest level not above the player's applies: level 4 still uses the entry
  // for 1, and below level 1 the limit is 0. Level 30 stops at the entry for 10, since the one for
  // 20 has no count to read.
  for (const Case& c : cases) EXPECT_EQ(QmFieldCollectLimit(row, c.level), c.limit) << c.level;

  Rows<DBC_FieldSpawnTileCoord> spawns;
  struct Def {
    int from, to, x, y, w, h;
  } defs[] = {{1, 2, 10, 20, 3, 2}, {2, 1, 0, 0, 1, 1}, {1, 2, 50, 60, 4, 4}, {1, 2, 7, 8, 0, 2}};
  for (const Def& d : defs) {
    auto& s = spawns.Add();
    s.SetFromFieldId(d.from);
    s.SetToFieldId(d.to);
    s.SetStartPosTileX(d.x);
    s.SetStartPosTileY(d.y);
    s.SetStartPosWidth(d.w);
    s.SetStartPosHeight(d.h);
  }
  Draws d({1, 3, 2});
  // Three rows lead from field 1 to field 2. The first draw, 1, selects the one at 50,60 with size
  // 4 by 4, then 3 and 2 are added as offsets, giving 53,62. The order of draws is row, x, y.
  EXPECT_EQ(QmPickArrivalTile(spawns.list, 1, 2, d.Fn()), (QmTile{53, 62}));
  EXPECT_EQ(d.counts, (std::vector<int32_t>{3, 4, 4}));
  LogCapture log;
  Draws zeroWidth({2, 1});
  // A width of 0 leaves no column to choose, so an error is logged, x stays at the start tile 7
  // and no draw is spent on it. The second scripted value therefore goes to y: 8 + 1 = 9.
  EXPECT_EQ(QmPickArrivalTile(spawns.list, 1, 2, zeroWidth.Fn()), (QmTile{7, 9}));
  EXPECT_EQ(log.error.size(), 1u);
  Draws any({0});
  EXPECT_EQ(QmPickArrivalTile(spawns.list, 2, 2, any.Fn()), std::nullopt);
  // A source that answers outside the range is held to it.
  Draws wild({7, 0, 0});
  // Answer 7 for three rows is held to the last index, 2, which is the row at 7,8.
  EXPECT_EQ(QmPickArrivalTile(spawns.list, 1, 2, wild.Fn()), (QmTile{7, 8}));

  Rows<DBC_FieldList> fields;
  struct Field {
    int id;
    Type_FieldType type;
    bool first;
  } fdefs[] = {{1, Type_FieldType::Square, false}, {2, Type_FieldType::Association, true},
               {3, Type_FieldType::Square, true},  {4, Type_FieldType::Square, true}};
  for (const Field& f : fdefs) {
    auto& row = fields.Add();
    row.SetFieldId(f.id);
    row.FieldType = f.type;
    row.SetisFirstSquare(f.first);
  }
  // Field 1 has the right type but not the first-square flag, and fields 3 and 4 have both, so the
  // earlier of those two is returned.
  EXPECT_EQ(QmFirstSquareFieldId(fields.list, Type_FieldType::Square), 3);
  EXPECT_EQ(QmFirstSquareFieldId(fields.list, Type_FieldType::Association), 2);
  EXPECT_EQ(QmFirstSquareFieldId(fields.list, Type_FieldType::Room), std::nullopt);
}

TEST(NpcRules, SummonLinesInvitationsAndVisits) {
  Rows<DBC_SummonNpcScript> lines;
  struct Line {
    int id, npc;
    Type_SummonNpcActionType action;
  } ldefs[] = {{1, 1, Type_SummonNpcActionType::IDLE},
               {2, 2, Type_SummonNpcActionType::IDLE},
               {3, 1, Type_SummonNpcActionType::SIT2},
               {4, 1, Type_SummonNpcActionType::IDLE},
               {5, 1, Type_SummonNpcActionType::SIT2}};
  for (const Line& l : ldefs) {
    auto& row = lines.Add();
    row.SetScriptId(l.id);
    row.SetNpcId(l.npc);
    row.ActionType = l.action;
  }
  Draws d({1});
  // Rows 1 and 4 fit this NPC and action, so the draw is out of 2 and answer 1 means the second of
  // them.
  EXPECT_EQ(QmPickSummonScript(lines.list, 1, Type_SummonNpcActionType::IDLE, d.Fn())->ScriptId(),
            4);
  EXPECT_EQ(d.counts, std::vector<int32_t>{2});
  Draws sit({1});
  // SIT2 takes the first matching row without drawing. The script holds a 1, so a draw would have
  // shown up as row 5.
  EXPECT_EQ(QmPickSummonScript(lines.list, 1, Type_SummonNpcActionType::SIT2, sit.Fn())->ScriptId(),
            3);
  EXPECT_TRUE(sit.counts.empty());
  EXPECT_EQ(QmPickSummonScript(lines.list, 3, Type_SummonNpcActionType::IDLE, d.Fn()), nullptr);

  Rows<DBC_NpcInviteRewTable> rew;
  struct Rew {
    int id, npc;
  } rdefs[] = {{5, 1}, {2, 1}, {3, 2}, {1, 3}};
  for (const Rew& r : rdefs) {
    auto& row = rew.Add();
    row.SetNpcRewId(r.id);
    row.SetNpcId(r.npc);
  }
  std::vector<int> kept;
  for (const auto* row : QmInvitationRows(rew.list)) kept.push_back(row->NpcRewId());
  // One row per NPC is kept, the one with the lowest id, and the result is sorted by that id: NPC
  // 1 keeps 2 over 5. The table's own list must keep its order, as the next check shows.
  EXPECT_EQ(kept, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(rew.list.front()->NpcRewId(), 5);

  Rows<DBC_NpcInviteScriptTable> invite;
  struct Inv {
    int id, npc, min, max;
  } idefs[] = {{1, 1, 0, 0}, {2, 1, 1, 2}, {3, 1, 2, 5}, {4, 2, 0, 9}};
  for (const Inv& i : idefs) {
    auto& row = invite.Add();
    row.SetScriptId(i.id);
    row.SetNpcId(i.npc);
    row.SetNpcGFMinLv(i.min);
    row.SetNpcGFMaxLv(i.max);
  }
  struct Pick {
    int level;
    int32_t draw;
    int script;  // 0: none
    int32_t among;
  } picks[] = {{0, 0, 1, 1}, {2, 1, 3, 2}, {2, 0, 2, 2}, {6, 0, 0, 0}};
  // Here a maximum of 0 is a real bound: script 1 with 0..0 fits level 0 but not level 2, where
  // scripts 2 and 3 remain. A single candidate still costs a draw out of 1, and no candidate costs
  // none.
  for (const Pick& p : picks) {
    Draws pd({p.draw});
    const auto* row = QmPickInviteScript(invite.list, 1, p.level, pd.Fn());
    EXPECT_EQ(row ? row->ScriptId() : 0, p.script) << p.level;
    EXPECT_EQ(pd.counts, p.among ? std::vector<int32_t>{p.among} : std::vector<int32_t>{});
  }

  Rows<DBC_NPCAIDataGroup> groups;
  struct Group {
    int id, target, npc, min, max;
  } gdefs[] = {{10, 2, 1, 0, 0}, {11, 2, 1, 3, 5}, {12, 1, 2, 0, 9}, {13, 2, 3, 0, 9},
               {14, 2, 4, 0, 9}};
  for (const Group& g : gdefs) {
    auto& row = groups.Add();
    row.SetAIGroupId(g.id);
    row.SetAITargetType(g.target);
    row.SetNPCId(g.npc);
    row.SetNpcGFMinLv(g.min);
    row.SetNpcGFMaxLv(g.max);
  }
  auto level = [](int32_t npc) { return npc == 1 ? 4 : 0; };
  auto out = [](int32_t npc) { return npc == 4; };
  // NPC 1 fits through group 11 only, yet either of its visit groups may be sent.
  Draws v({0, 0});
  // The first draw picks an NPC and the second one of its groups. NPC 2 has another target type
  // and NPC 4 is already out, which leaves NPCs 1 and 3, hence a count of 2; NPC 1 then has groups
  // 10 and 11.
  EXPECT_EQ(QmPickVisitGroup(groups.list, level, out, v.Fn())->AIGroupId(), 10);
  EXPECT_EQ(v.counts, (std::vector<int32_t>{2, 2}));
  Draws v2({1});
  EXPECT_EQ(QmPickVisitGroup(groups.list, level, out, v2.Fn())->AIGroupId(), 13);
  auto allOut = [](int32_t) { return true; };
  EXPECT_EQ(QmPickVisitGroup(groups.list, level, allOut, v.Fn()), nullptr);
}

// The columns that the rows' readers rely on, read from an image: NULL lists, float cells,
// text lists left unparsed and untrimmed, the two penalty columns and the empty other languages.
class WorldRowsFromImage : public ::testing::Test {
 protected:
  // The tables and the framework are static state shared by the whole process, so rows or settings
  // left by an earlier test could otherwise be taken for those of the image.
  void SetUp() override {
    gamedata_test::ResetFramework();
    ClearWorldTables();
  }
  void TearDown() override {
    ClearWorldTables();
    gamedata_test::ResetFramework();
  }
};

TEST_F(WorldRowsFromImage, CellsReadAsTheRowsExpect) {
  std::string sql;
  for (const DBC_TableInfo* info :
       {&DBC_DecoPenalty::TableInfo(), &DBC_FishData::TableInfo(), &DBC_FieldList::TableInfo(),
        &DBC_FarmData::TableInfo(), &DBC_ZoneList::TableInfo()})
    sql += DBC_CreateTableSql(*info) + "\n";
  sql +=
      "INSERT INTO DecoPenalty VALUES (30, 5, 7, 0);\n"
      "INSERT INTO FishData (FishId, ObjType, Speed, GroupValue) VALUES (1, 2, 1.5, NULL);\n"
      "INSERT INTO FieldList (FieldId, AssetBundleName, BuyPriceTypeList) "
      "VALUES (1, ' a |b', NULL);\n"
      "INSERT INTO FarmData (FarmId, IsPass, HBRewHeartCntRateList, RareItemId) "
      "VALUES (1, 'x|1', '0.25|1.5', NULL);\n"
      "INSERT INTO ZoneList (ZoneId, Name_Kor, Name_Eng, Name_Jpn) VALUES (1, 'k', 'e', 'j');\n";
  // The image must load before any lookup below makes sense, so a failure ends the test here.
  ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, gamedata_test::MakeImage(sql)));

  const DBC_DecoPenalty* penalty = DBC_DecoPenalty::GetData(30);
  ASSERT_NE(penalty, nullptr);
  EXPECT_EQ(penalty->DecoPenaltyValue(), 5);
  EXPECT_EQ(penalty->DecoPenaltyVaule(), 7);
  // With 3 of 10 tiles empty the row for 30 is used, and the answer 7 is its DecoPenaltyVaule
  // column, not the 5 in DecoPenaltyValue.
  EXPECT_EQ(QmDecoPenaltyOf(10, 7), 7);  // 30 percent empty
  LogCapture log;
  EXPECT_EQ(QmDecoPenaltyOf(10, 0), 0);  // no row of 100 percent
  EXPECT_EQ(log.error.size(), 1u);

  const DBC_FishData* fish = DBC_FishData::GetData(1);
  ASSERT_NE(fish, nullptr);
  EXPECT_FLOAT_EQ(fish->Speed(), 1.5f);
  EXPECT_EQ(fish->ObjType, Type_MinigameObjType::GROUP);
  EXPECT_TRUE(fish->GroupValueArray.empty());

  const DBC_FieldList* field = DBC_FieldList::GetData(1);
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->AssetBundleNameArray, (std::vector<std::string>{" a ", "b"}));
  EXPECT_TRUE(field->BuyPriceTypeListArray.empty());

  const DBC_FarmData* farm = DBC_FarmData::GetData(1);
  ASSERT_NE(farm, nullptr);
  EXPECT_EQ(farm->IsPassArray, (std::vector<std::string>{"x", "1"}));
  // Both numbers are exact in binary, so the float lists can be compared with plain equality.
  EXPECT_EQ(farm->HBRewHeartCntRateListArray, (std::vector<float>{0.25f, 1.5f}));
  EXPECT_TRUE(farm->RareItemIdArray.empty());

  const DBC_ZoneList* zone = DBC_ZoneList::GetData(1);
  ASSERT_NE(zone, nullptr);
  EXPECT_EQ(zone->Name(), "j");
  EXPECT_EQ(zone->Name_Kor(), "");
  EXPECT_EQ(zone->Name_Eng(), "");
}

}  // namespace
}  // namespace world_test

namespace world_test {
namespace {

TEST_F(WorldRowsFromImage, CutScenesArePage1AndTableOrder) {
  std::string sql = DBC_CreateTableSql(DBC_QuestCutSceneTable::TableInfo()) + "\n" +
                    "INSERT INTO QuestCutSceneTable (CutSceneId, QuestId, MyAvataAnim) VALUES "
                    "(702, 7, '1|100'), (701, 7, '100|1'), (802, 8, NULL), (902, 9, '7');\n";
  ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, gamedata_test::MakeImage(sql)));
  LogCapture log;
  struct Case {
    int32_t quest;
    bool has;
  } cases[] = {{7, true}, {8, false}, {9, false}, {5, false}, {2147483647, false}};
  // Having rows is not enough: quests 8 and 9 own 802 and 902 but lack the page ending in 01 that
  // quest 7 has as 701. For the largest quest number, a page id formed that way no longer fits in
  // 32 bits, and the answer must still be false.
  for (const Case& c : cases) EXPECT_EQ(QmQuestHasCutScene(c.quest), c.has) << c.quest;
  EXPECT_TRUE(log.error.empty());  // the page test looks up without logging
  const DBC_QuestCutSceneTable::List* all = DBC_QuestCutSceneTable::GetAll();
  ASSERT_NE(all, nullptr);
  std::vector<int> pages;
  for (const auto* p : QmCutScenePages(*all, 7)) pages.push_back(p->CutSceneId());
  EXPECT_EQ(pages, (std::vector<int>{702, 701}));
  // Row 701 lists 100 first and hides the avatar; what follows the first entry does not matter.
  EXPECT_TRUE(QmCutSceneHidesAvatar(*all->at(1)));
  EXPECT_TRUE(all->at(2)->MyAvataAnimArray.empty());
}

TEST(CutSceneRules, PagesAvatarAndThoughts) {
  Rows<DBC_QuestCutSceneTable> rows;
  struct Def {
    int id, quest;
    std::vector<Ref_UserEmotion> avatar;
  } defs[] = {{702, 7, {Ref_UserEmotion::HAPPY, Ref_UserEmotion::NOTHING}},
              {801, 8, {}},
              {701, 7, {Ref_UserEmotion::NOTHING}}};
  for (const Def& d : defs) {
    auto& row = rows.Add();
    row.SetCutSceneId(d.id);
    row.SetQuestId(d.quest);
    row.MyAvataAnimArray = d.avatar;
  }
  std::vector<int> pages;
  for (const auto* p : QmCutScenePages(rows.list, 7)) pages.push_back(p->CutSceneId());
  EXPECT_EQ(pages, (std::vector<int>{702, 701}));
  // The avatar is hidden only if NOTHING is the first entry, so HAPPY followed by NOTHING shows
  // it, and so does an empty list.
  EXPECT_FALSE(QmCutSceneHidesAvatar(rows.store[0]));
  EXPECT_FALSE(QmCutSceneHidesAvatar(rows.store[1]));
  EXPECT_TRUE(QmCutSceneHidesAvatar(rows.store[2]));

  Rows<DBC_IdeaScript> ideas;
  Draws none({0});
  // An empty table returns null before drawing, so the source is never asked for a number out of
  // 0.
  EXPECT_EQ(QmPickIdea(ideas.list, none.Fn()), nullptr);
  EXPECT_TRUE(none.counts.empty());
  for (int id : {1, 2, 3}) ideas.Add().SetIdeaId(id);
  Draws d({2});
  EXPECT_EQ(QmPickIdea(ideas.list, d.Fn())->IdeaId(), 3);
  EXPECT_EQ(d.counts, std::vector<int32_t>{3});
}

}  // namespace

// In the running game the guards' messages reach the engine log as warnings; the framework's
// ordinary chatter does not.
TEST(GameDataLog, GuardMessagesReachTheEngineLogAsWarnings) {
  std::vector<std::pair<rt::LogType, std::string>> lines;
  {
    // The listener writes into lines by reference, so lines is declared outside this block and
    // outlives it.
    rt::Debug::LogListener listener([&lines](const std::string& text, const std::string&,
                                             rt::LogType type) { lines.emplace_back(type, text); });
    DataLogSeam().Install(QmGameDataMgr::MakeDataLog());
    DBC_QuestStepTable step;
    step.SetPassPriceValue(10);
    step.SetValue2(0);
    // Value2 is 0, so the price guard logs an error, and that is the one message expected to
    // arrive, turned into a warning. The two direct manager calls after it must add no line.
    EXPECT_EQ(QmStepPassPrice(step, 0), 10);
    QmSqliteDBMgr::LogWarning("QmSqliteDBMgr.Clear");
    QmSqliteDBMgr::LogNormal("chatter");
    // The log seam is shared, so the engine's log is taken out again before other tests report
    // through it.
    DataLogSeam().Reset();
  }
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].first, rt::LogType::Warning);
  EXPECT_NE(lines[0].second.find("QmStepPassPrice: step"), std::string::npos) << lines[0].second;
}

}  // namespace world_test

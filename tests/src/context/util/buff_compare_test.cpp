// The buff lists of a look and their comparison (dress room and perfume change).

#include "context/character/cd_char.h"
#include "context/pet/qm_util_buff.h"
#include "src/util_support.h"

namespace util_test {
namespace {

// Buff 5 sums (percent), 6 sums (count), 7 is item-valued (ITEMNAME, add/remove).
// Items 1 and 2 both give 10 of buff 5; 3 gives item 300 by buff 7; 4 gives 5 of buff 5 and
// 3 of buff 6; 5 gives 15 of buff 5.
const char* kBuffItems = R"(
INSERT INTO BuffDesc (Value, BuffType, ValueFormat, IsAddRemoveType) VALUES
  (5, 1, 2, 0), (6, 2, 3, 0), (7, 3, 4, 1);
INSERT INTO ItemData (ItemId, BuffDesc, BuffDescValue, Name_Jpn) VALUES
  (1, '5', '10', 'Hat'), (2, '5', '10', 'Coat'), (3, '7', '300', 'Ring'), (4, '5|6', '5|3', 'Belt'),
  (5, '5', '15', 'Cape'), (300, NULL, NULL, 'Seed');
INSERT INTO ValueFormatType (Value, ValueFormat_Jpn) VALUES (2, '+{0}%'), (3, '{0}'), (4, 'get {0}');
)";

// These name the rows 5, 6 and 7 of the fixture above, and mean nothing until OpenFixture has
// loaded it.
constexpr Ref_BuffDesc kPercent = static_cast<Ref_BuffDesc>(5);
constexpr Ref_BuffDesc kCount = static_cast<Ref_BuffDesc>(6);
constexpr Ref_BuffDesc kItemBuff = static_cast<Ref_BuffDesc>(7);

// Builds a line directly, without worn items. An item-valued line carries its item in ItemId and
// leaves the value at 0.
BuffValueInfo Buff(Ref_BuffDesc desc, int32_t value, int32_t itemId = 0) {
  BuffValueInfo b;
  b.BuffDesc = desc;
  b.DefaultValue = value;
  b.ItemId = itemId;
  return b;
}

// Dresses a temporary character and returns its buff lines by value, so they outlive it. Slots are
// handed out from 0 upwards whatever the item is, since only the order matters here. Needs
// OpenFixture first, as the items are looked up by id.
std::vector<BuffValueInfo> Wearing(std::initializer_list<int32_t> itemIds) {
  CDChar worn;
  int32_t slot = 0;
  for (int32_t id : itemIds) {
    auto item = std::make_shared<CDEquipItem>();
    item->SetByItemId(id);
    worn.EquipItems[static_cast<eEquip>(slot++)] = item;
  }
  return QmUtil::GetBuffValueInfos(&worn, {}, nullptr);
}

TEST_F(UtilTest, BuffStatusFollowsTheChangeAndTheValueKind) {
  OpenFixture(kBuffItems);
  using S = eBuffValueStatus;
  // For summed kinds a given status wins over the sign of the change, and with None the sign
  // decides: -3 is Decreased, 5 is Increased, 0 clears an older status. For the item-valued kind
  // with no change, Decreased becomes Removed and Increased becomes Added, while a given Removed
  // leaves the earlier status standing.
  struct Case {
    Ref_BuffDesc desc;
    int32_t change;
    S before, given, expected;
  } cases[] = {
      {kPercent, 0, S::Added, S::None, S::None},      {kPercent, -3, S::None, S::None, S::Decreased},
      {kPercent, 5, S::None, S::None, S::Increased},  {kPercent, 5, S::None, S::Decreased, S::Decreased},
      {kPercent, 0, S::None, S::Removed, S::Removed}, {kItemBuff, 0, S::None, S::Decreased, S::Removed},
      {kItemBuff, 0, S::None, S::Increased, S::Added}, {kItemBuff, 0, S::Increased, S::Removed, S::Increased},
      {kItemBuff, 4, S::None, S::None, S::Increased},
      // No BuffDesc row: not item-valued, the given status is stored.
      {static_cast<Ref_BuffDesc>(99), 0, S::None, S::Decreased, S::Decreased},
  };
  for (const Case& c : cases) {
    BuffValueInfo b = Buff(c.desc, 0);
    b.ChangeValue = c.change;
    b.CurBuffValueStatus = static_cast<int32_t>(c.before);
    QmUtil::UpdateStatus(b, c.given);
    EXPECT_EQ(QmUtil::CurBuffValueStatus(b), c.expected) << static_cast<int>(c.desc) << " " << c.change;
  }
  // The BuffDesc row decides whether a value is an item id; a kind without a row counts as an
  // ordinary number.
  EXPECT_TRUE(QmUtil::UsedItemIdType(Buff(kItemBuff, 0)));
  EXPECT_FALSE(QmUtil::UsedItemIdType(Buff(kPercent, 0)));
  EXPECT_FALSE(QmUtil::UsedItemIdType(Buff(static_cast<Ref_BuffDesc>(99), 0)));
}

TEST_F(UtilTest, WornItemsSumIntoOneBuffPerKind) {
  OpenFixture(kBuffItems);
  const std::vector<BuffValueInfo> buffs = Wearing({1, 2, 3});
  // Three items give two lines: 10 + 10 of buff 5 become one line of 20, placed where the kind was
  // first met, and the ring keeps its own.
  ASSERT_EQ(buffs.size(), 2u);
  EXPECT_EQ(buffs[0].BuffDesc, kPercent);
  EXPECT_EQ(buffs[0].DefaultValue, 20);
  // For an item-valued line GetValue returns the item id, here 300, and not an amount.
  EXPECT_EQ(buffs[1].GetValue(), 300);

  // Perfume rows count after the worn items, in their order.
  const std::vector<BuffValueInfo> withPerfume =
      QmUtil::GetBuffValueInfos(nullptr, {DBC_ItemData::GetData(4), DBC_ItemData::GetData(1)}, nullptr);
  // Item 4 opens the lines for buffs 5 and 6, then item 1 adds its 10 to the first: 5 + 10 = 15.
  // No character is needed for this.
  ASSERT_EQ(withPerfume.size(), 2u);
  EXPECT_EQ(withPerfume[0].DefaultValue, 15);
  EXPECT_EQ(withPerfume[1].BuffDesc, kCount);
  EXPECT_TRUE(QmUtil::GetPerfumeItemDatas(nullptr).empty());
}

TEST_F(UtilTest, DressRoomComparisonMarksEveryChange) {
  OpenFixture(kBuffItems);
  using S = eBuffValueStatus;
  struct Expect {
    Ref_BuffDesc desc;
    int32_t value, change;
    S status;
  };
  // The table calls Wearing while it is being initialised, so the fixture has to be open before
  // this point.
  struct Case {
    const char* name;
    std::vector<BuffValueInfo> before, after;
    std::vector<Expect> expected;  // in list order, before sorting
  } cases[] = {
      {"10 to 15", Wearing({1}), Wearing({5}), {{kPercent, 15, 5, S::Increased}}},
      {"15 to 10", Wearing({5}), Wearing({1}), {{kPercent, 10, -5, S::Decreased}}},
      {"unchanged", Wearing({1}), Wearing({2}), {{kPercent, 10, 0, S::None}}},
      {"item buff taken off", Wearing({1, 3}), Wearing({1}),
       {{kPercent, 10, 0, S::None}, {kItemBuff, 0, 0, S::Removed}}},
      {"item buff put on", Wearing({1}), Wearing({1, 3}),
       {{kPercent, 10, 0, S::None}, {kItemBuff, 0, 0, S::Added}}},
      {"buff gone keeps a zero line", Wearing({4}), Wearing({1}),
       {{kPercent, 10, 5, S::Increased}, {kCount, 0, -3, S::Decreased}}},
      {"buff only after", Wearing({1}), Wearing({4}),
       {{kPercent, 5, -5, S::Decreased}, {kCount, 3, 3, S::Increased}}},
  };
  for (const Case& c : cases) {
    const std::vector<BuffValueInfo> got =
        QmUtil::CompareBuffValueInfos(c.before, c.after, QmUtil::eBuffCompareMarks::EveryChange);
    // Must stop the test on a length mismatch, because the loop indexes both lists. From {4} to
    // {1}, for example, buff 5 goes from 5 to 10 (+5) and buff 6 from 3 to 0 (-3), and the
    // vanished buff still has its line.
    ASSERT_EQ(got.size(), c.expected.size()) << c.name;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].BuffDesc, c.expected[i].desc) << c.name << " " << i;
      EXPECT_EQ(got[i].DefaultValue, c.expected[i].value) << c.name << " " << i;
      EXPECT_EQ(got[i].ChangeValue, c.expected[i].change) << c.name << " " << i;
      EXPECT_EQ(QmUtil::CurBuffValueStatus(got[i]), c.expected[i].status) << c.name << " " << i;
    }
  }
  // An item buff whose item differs is one removal and one addition.
  const auto swapped = QmUtil::CompareBuffValueInfos({Buff(kItemBuff, 0, 300)}, {Buff(kItemBuff, 0, 301)},
                                                     QmUtil::eBuffCompareMarks::EveryChange);
  // Summed kinds would merge into one line with a change; here the item is part of what makes two
  // lines equal, so both stay, the old one first.
  ASSERT_EQ(swapped.size(), 2u);
  EXPECT_EQ(QmUtil::CurBuffValueStatus(swapped[0]), S::Removed);
  EXPECT_EQ(swapped[0].GetValue(), 300);
  EXPECT_EQ(QmUtil::CurBuffValueStatus(swapped[1]), S::Added);
  EXPECT_EQ(swapped[1].GetValue(), 301);
}

TEST_F(UtilTest, PerfumeComparisonMarksOnlyBuffsThatAppearOrVanish) {
  OpenFixture(kBuffItems);
  const auto got = QmUtil::CompareBuffValueInfos(Wearing({4}), Wearing({5}), QmUtil::eBuffCompareMarks::AppearOrVanish);
  // From item 4 to item 5, buff 5 grows from 5 to 15 and buff 6 vanishes. The change of 10 is
  // still computed in this mode; only the mark is held back.
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].DefaultValue, 15);
  EXPECT_EQ(got[0].ChangeValue, 10);
  EXPECT_EQ(QmUtil::CurBuffValueStatus(got[0]), eBuffValueStatus::None);  // changed, yet unmarked
  EXPECT_EQ(QmUtil::CurBuffValueStatus(got[1]), eBuffValueStatus::Decreased);
}

TEST_F(UtilTest, ComparisonSortsIncreasesFirstAndDecreasesLast) {
  std::vector<BuffValueInfo> list(4);
  const int32_t changes[] = {-5, 0, 7, 0};
  for (size_t i = 0; i < list.size(); ++i) {
    list[i].ChangeValue = changes[i];
    // ItemId serves as a tag for the starting position, so the order can be read back after
    // sorting.
    list[i].ItemId = static_cast<int32_t>(i);
  }
  QmUtil::SortBuffValueInfosByChange(list);
  // The changes -5, 0, 7, 0 must end as 7, 0, 0, -5. Positions 1 and 3 both have 0 and keep their
  // order, so the sort has to be stable.
  const int32_t order[] = {2, 1, 3, 0};
  for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].ItemId, order[i]) << i;
}

}  // namespace
}  // namespace util_test

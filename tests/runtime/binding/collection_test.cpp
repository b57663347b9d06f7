/*
 * Pins down the order of a collection's notifications and how its selection follows rows as they
 * come and go. Log turns each signal into one line of text, so a whole series of edits is compared
 * as a list of strings. The table tests fill three rows, make a selection and attach the Log only
 * then, so that it records the removal alone.
 */
#include "runtime/binding/collection.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "test_contexts.h"

namespace {

using rt::binding::Collection;
using rt::binding::Context;
using namespace bindtest;

std::shared_ptr<TestItem> Row(const char* name) { return std::make_shared<TestItem>(name); }

// Every notification as text, with the selection seen at that moment.
struct Log {
  std::vector<std::string> events;
  // The handlers capture this, so a Log has to stay where it was built; a moved one would leave
  // them writing to the old object.
  std::vector<rt::ScopedConnection> connections;
  explicit Log(Collection& c) {
    // The collection hands rows out as Context. The cast is unchecked and holds because these
    // tests insert nothing but TestItem.
    auto name = [](const std::shared_ptr<Context>& row) {
      return std::static_pointer_cast<TestItem>(row)->NameProperty().GetValue();
    };
    connections.emplace_back(c.ItemInserted().Connect([this, name](int i, const auto& row) {
      Add("insert " + std::to_string(i) + " " + name(row));
    }));
    connections.emplace_back(c.ItemRemoved().Connect([this, name](int i, const auto& row) {
      Add("remove " + std::to_string(i) + " " + name(row));
    }));
    connections.emplace_back(c.ItemsCleared().Connect([this] { Add("clear"); }));
    // The signal is handled without an index, so the text shows what SelectedIndex already returns
    // at that moment.
    connections.emplace_back(c.SelectionChanged().Connect(
        [this, &c] { Add("select " + std::to_string(c.SelectedIndex())); }));
  }
  void Add(std::string e) { events.push_back(std::move(e)); }
};

TEST(CollectionTest, ChangesAreNotifiedInOrder) {
  Collection c;
  Log log(c);
  EXPECT_TRUE(c.Add(Row("a")));
  EXPECT_TRUE(c.Add(Row("c")));
  EXPECT_TRUE(c.Insert(1, Row("b")));
  // Row "c" is selected at 2. Inserting "z" shifts it to 3, and the two removals below bring it
  // back to 2 and then 1. None of this raises a selection event, because the selected row stays
  // the same.
  EXPECT_TRUE(c.SelectItem(2));
  EXPECT_TRUE(c.Insert(0, Row("z")));  // the selected row keeps its selection
  EXPECT_EQ(c.SelectedIndex(), 3);
  EXPECT_TRUE(c.RemoveAt(0));
  EXPECT_TRUE(c.Remove(c.GetItem(0).get()));
  c.Clear();
  EXPECT_EQ(log.events, (std::vector<std::string>{"insert 0 a", "insert 1 c", "insert 1 b",
                                                  "select 2", "insert 0 z", "remove 0 z",
                                                  "remove 0 a", "clear", "select -1"}));
  EXPECT_EQ(c.ItemsCount(), 0);
  EXPECT_EQ(c.SelectedItem(), nullptr);
}

TEST(CollectionTest, RefusesNoneRowsAndPositionsOutOfRange) {
  Collection c;
  Log log(c);
  EXPECT_FALSE(c.Add(nullptr));
  EXPECT_FALSE(c.Insert(1, Row("a")));
  EXPECT_FALSE(c.Insert(-1, Row("a")));
  EXPECT_FALSE(c.RemoveAt(0));
  EXPECT_FALSE(c.SelectItem(0));
  // The temporary row lives until the end of the statement, so the raw pointer is valid during the
  // call.
  EXPECT_FALSE(c.Remove(Row("x").get()));
  EXPECT_TRUE(log.events.empty());
  EXPECT_EQ(c.GetItem(0), nullptr);
}

struct SelectCase {
  const char* name;
  bool autoSelect;
  int select;      // selected before the removal (-1 none)
  int remove;      // row removed
  int expected;    // selected afterwards
  bool announced;  // a selection change was raised by the removal
};

class CollectionSelectTable : public ::testing::TestWithParam<SelectCase> {};

TEST_P(CollectionSelectTable, RemovingRowsMovesOrDropsTheSelection) {
  const SelectCase& s = GetParam();
  Collection c(s.autoSelect);
  for (const char* n : {"a", "b", "c"}) c.Add(Row(n));
  EXPECT_EQ(c.SelectedIndex(), s.autoSelect ? 0 : -1);  // auto-select takes the first row
  c.SelectItem(s.select);
  Log log(c);
  c.RemoveAt(s.remove);
  EXPECT_EQ(c.SelectedIndex(), s.expected);
  // Searching from position 0 makes rfind a starts-with test. The last event is enough, as a
  // selection change comes after the removal.
  bool announced = !log.events.empty() && log.events.back().rfind("select", 0) == 0;
  EXPECT_EQ(announced, s.announced);
}

// With auto-select, removing 1 of 0..2 keeps index 1 but puts "c" there, so it is announced.
// Removing 0 while 2 is selected gives index 1 for the same row, so it is not.
INSTANTIATE_TEST_SUITE_P(
    Selection, CollectionSelectTable,
    ::testing::Values(SelectCase{"AutoRemoveSelectedMiddle", true, 1, 1, 1, true},
                      SelectCase{"AutoRemoveSelectedLast", true, 2, 2, 1, true},
                      SelectCase{"AutoRemoveBefore", true, 2, 0, 1, false},
                      SelectCase{"AutoRemoveAfter", true, 0, 2, 0, false},
                      SelectCase{"PlainRemoveSelected", false, 1, 1, -1, true},
                      SelectCase{"PlainRemoveBefore", false, 2, 1, 1, false},
                      SelectCase{"PlainNothingSelected", false, -1, 0, -1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CollectionTest, AutoSelectPicksTheOnlyRowLeftAndNothingWhenEmpty) {
  Collection c(true);
  c.Add(Row("a"));
  c.RemoveAt(0);
  EXPECT_EQ(c.SelectedIndex(), -1);
  c.Add(Row("b"));
  EXPECT_EQ(c.SelectedIndex(), 0);
}

}  // namespace

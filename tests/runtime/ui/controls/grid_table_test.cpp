/*
 * Checks how UIGrid and UITable place, sort and skip their children. A test makes a layout through
 * Make, hangs quads on it through Item, then runs frames or asks for a layout directly and
 * compares local positions, child order or the number of onReposition callbacks. Make stores the
 * new object in layoutObject and Item uses that as the parent, so Make has to come first. Tests
 * that loop over rows destroy the layout and run a frame before building the next one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/control_fixture.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/controls/ui_grid.h"
#include "runtime/ui/controls/ui_table.h"

namespace ui_test {
namespace {

using rt::ui::UIGrid;
using rt::ui::UILayoutGroup;
using rt::ui::UITable;
using Sorting = rt::ui::UILayoutGroup::Sorting;

class LayoutTest : public ControlTest {
 protected:
  // Points layoutObject at the new object, so later Item calls fill this layout and no longer the
  // previous one. The callback adds to the shared counter without clearing it; loops that check
  // the count set it back to 0 themselves.
  template <class T>
  T* Make() {
    layoutObject = Child(panel->GetGameObject(), "layout");
    auto* l = layoutObject->AddComponent<T>();
    l->onReposition.emplace_back([this] { ++repositions; });
    return l;
  }
  // The position is local to the current layout object and holds until a layout runs, which lets a
  // test choose the sort keys or prove that a child was moved.
  rt::GameObject* Item(std::string name, rt::Vector3 pos = {}, int w = 10, int hgt = 10) {
    return Quad(layoutObject, std::move(name), 1, &src, pos, w, hgt)->GetGameObject();
  }
  // Local position, so the result does not depend on where the layout itself stands. Depth is
  // dropped here and checked separately where it matters.
  static rt::Vector2 At(rt::GameObject* go) {
    const rt::Vector3 p = go->GetTransform()->LocalPosition();
    return {p.x, p.y};
  }
  // Asks the layout for its child list directly, so sorting can be checked without running a
  // frame.
  std::vector<std::string> Order(const UILayoutGroup* l) const {
    std::vector<std::string> names;
    for (rt::Transform* t : l->GetChildList()) names.push_back(t->GetGameObject()->Name());
    return names;
  }
  rt::GameObject* layoutObject = nullptr;
  int repositions = 0;
  int onceCalls = 0;
};

TEST_F(LayoutTest, AGridPlacesItsChildrenOnCellsByArrangementAndLineLength) {
  struct Row {
    UIGrid::Arrangement arrangement;
    int maxPerLine;
    std::vector<rt::Vector2> at;
  };
  // With two cells a line, item 3 is the second on the second line: x 50 and y -20 in both
  // arrangements. Item 2 tells them apart, at {0, -20} when lines run across and {50, 0} when they
  // run down. A maxPerLine of 0 never wraps.
  const std::vector<Row> rows = {
      {UIGrid::Arrangement::Horizontal, 2, {{0, 0}, {50, 0}, {0, -20}, {50, -20}, {0, -40}}},
      {UIGrid::Arrangement::Vertical, 2, {{0, 0}, {0, -20}, {50, 0}, {50, -20}, {100, 0}}},
      {UIGrid::Arrangement::Horizontal, 0, {{0, 0}, {50, 0}, {100, 0}, {150, 0}, {200, 0}}},
  };
  for (const Row& r : rows) {
    repositions = 0;
    auto* grid = Make<UIGrid>();
    grid->arrangement = r.arrangement;
    grid->maxPerLine = r.maxPerLine;
    grid->cellWidth = 50;
    grid->cellHeight = 20;
    std::vector<rt::GameObject*> items;
    // The start at 7, 7 is on no cell, so a child the grid failed to move would show up.
    for (int i = 0; i < 5; ++i) items.push_back(Item("i" + std::to_string(i), {7, 7, 3}));
    h.Step();
    for (size_t i = 0; i < items.size(); ++i) {
      EXPECT_EQ(At(items[i]).x, r.at[i].x) << i;
      EXPECT_EQ(At(items[i]).y, r.at[i].y) << i;
      EXPECT_EQ(items[i]->GetTransform()->LocalPosition().z, 3);  // depth kept
    }
    EXPECT_EQ(repositions, 1);
    // The next row puts a new layout under the same panel, so the old one goes first.
    rt::GameObject::Destroy(layoutObject);
    h.Step();
  }
}

TEST_F(LayoutTest, CellSnapRoundsToTheCellsWithHalvesToEven) {
  auto* grid = Make<UIGrid>();
  grid->arrangement = UIGrid::Arrangement::CellSnap;
  grid->cellWidth = 10;
  grid->cellHeight = 10;
  struct Row {
    rt::Vector3 from;
    rt::Vector2 to;
  };
  // The halves show the rule: 25 is 2.5 cells and goes to 2, 35 is 3.5 cells and goes to 4, and
  // -15 is -1.5 cells and goes to -2. Plain rounding away from zero would give 30 for the first.
  const std::vector<Row> rows = {{{14, -16, 0}, {10, -20}}, {{25, 35, 0}, {20, 40}}, {{-15, 4, 0}, {-20, 0}}};
  std::vector<rt::GameObject*> items;
  for (const Row& r : rows) items.push_back(Item("s", r.from));
  h.Step();
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(At(items[i]).x, rows[i].to.x) << i;
    EXPECT_EQ(At(items[i]).y, rows[i].to.y) << i;
  }
}

TEST_F(LayoutTest, SortingAndHideInactiveChooseTheChildrenAndTheirOrder) {
  struct Row {
    Sorting sorting;
    bool hideInactive;
    std::vector<std::string> order;
  };
  // Horizontal sorts by rising x: c at -5, a at 1, b at 5. Vertical sorts from the top down, by
  // falling y: d at 9, b at 1, a at 0, c at -1. None keeps the order of creation.
  const std::vector<Row> rows = {
      {Sorting::None, false, {"b", "c", "a", "d"}},
      {Sorting::Alphabetic, false, {"a", "b", "c", "d"}},
      {Sorting::Alphabetic, true, {"a", "b", "c"}},
      {Sorting::Horizontal, true, {"c", "a", "b"}},
      {Sorting::Vertical, false, {"d", "b", "a", "c"}},
      {Sorting::Custom, true, {"a", "b", "c"}},  // by name without a comparer
  };
  for (const Row& r : rows) {
    auto* grid = Make<UIGrid>();
    grid->sorting = r.sorting;
    grid->hideInactive = r.hideInactive;
    Item("b", {5, 1, 0});
    Item("c", {-5, -1, 0});
    Item("a", {1, 0, 0});
    // The one inactive child: it is listed unless hideInactive is set.
    Item("d", {9, 9, 0})->SetActive(false);
    // Read before any frame runs, while the children still stand at the positions that serve as
    // sort keys.
    EXPECT_EQ(Order(grid), r.order) << static_cast<int>(r.sorting);
    rt::GameObject::Destroy(layoutObject);
    h.Step();
  }
  auto* grid = Make<UIGrid>();
  grid->sorting = Sorting::Custom;
  // True means that the first argument comes earlier, so comparing with > gives falling names, the
  // reverse of the fallback order by name.
  grid->onCustomSort = [](rt::Transform* a, rt::Transform* b) {
    return a->GetGameObject()->Name() > b->GetGameObject()->Name();
  };
  Item("a");
  Item("c");
  Item("b");
  EXPECT_THAT(Order(grid), testing::ElementsAre("c", "b", "a"));
}

TEST_F(LayoutTest, RepositionRunsNowOrOnceNextFrameAndTellsTheCallbackEachTime) {
  auto* grid = Make<UIGrid>();
  grid->cellWidth = 30;
  rt::GameObject* a = Item("a");
  // Asked before the start: the start's layout is the only one.
  grid->Reposition();
  grid->RepositionNextFrame();
  h.Step();
  EXPECT_EQ(repositions, 1);
  h.Step(3);
  EXPECT_EQ(repositions, 1);
  rt::GameObject* b = Item("b");
  // Two requests in one frame are merged into a single layout, so the count rises by one.
  grid->RepositionNextFrame();
  grid->RepositionNextFrame();
  // The request alone moves nothing: b keeps its place until the next frame puts it on the second
  // cell, at x 30.
  EXPECT_EQ(At(b).x, 0);
  h.Step();
  EXPECT_EQ(At(b).x, 30);
  EXPECT_EQ(repositions, 2);
  h.Step(3);
  EXPECT_EQ(repositions, 2);
  // With a hidden from the list, b moves up to the first cell. Reposition works at once, so no
  // frame is needed before the check.
  a->SetActive(false);
  grid->hideInactive = true;
  grid->Reposition();
  EXPECT_EQ(At(b).x, 0);
  EXPECT_EQ(repositions, 3);
  // A callback removed is not told again.
  rt::ui::EventDelegate once([this] { ++onceCalls; });
  rt::ui::EventDelegate::Add(grid->onReposition, once);
  grid->Reposition();
  rt::ui::EventDelegate::Remove(grid->onReposition, once);
  // Both direct calls reach the counting callback, taking it from 3 to 5, while the removed one
  // has heard just the first.
  grid->Reposition();
  EXPECT_EQ(onceCalls, 1);
  EXPECT_EQ(repositions, 5);
}

TEST_F(LayoutTest, ATappedButtonAddsARowAndTheGridLaysItOutWithOneCallback) {
  auto* grid = Make<UIGrid>();
  grid->cellHeight = 20;
  grid->maxPerLine = 1;
  Item("r0");
  QuadWidget* add = Hit("add", 300, 0);
  auto* button = add->GetGameObject()->AddComponent<rt::ui::UIButton>();
  rt::GameObject* added = nullptr;
  // The handler holds references to locals of this test, so it must not run after the test
  // returns.
  button->onClick.emplace_back([&] {
    added = Item("r1");
    grid->RepositionNextFrame();
  });
  h.Step();
  ASSERT_EQ(repositions, 1);
  Tap(300, 0);
  h.Step();
  ASSERT_NE(added, nullptr);
  // With one cell a line, the new row is the second line, one cell height down.
  EXPECT_EQ(At(added).y, -20);
  EXPECT_EQ(repositions, 2);
}

TEST_F(LayoutTest, ATablePlacesCellsByColumnsPaddingAndDirection) {
  struct Row {
    int columns;
    UITable::Direction direction;
    rt::Vector2 padding;
    std::vector<rt::Vector2> at;  // centres of the 20x10, 40x30 and 10x10 items (centre pivot)
  };
  // A column is as wide as its widest cell and a row as high as its highest. In the first row c
  // starts below b's 30 and its centre is 5 further, at -35. Padding goes on both sides of a cell:
  // a takes 2 + 20 + 2 = 24, so b's centre is at 24 + 2 + 20 = 46.
  const std::vector<Row> rows = {
      {2, UITable::Direction::Down, {0, 0}, {{10, -5}, {40, -15}, {5, -35}}},
      {2, UITable::Direction::Up, {0, 0}, {{10, 5}, {40, 15}, {5, 35}}},
      {0, UITable::Direction::Down, {2, 1}, {{12, -6}, {46, -16}, {75, -6}}},
      {1, UITable::Direction::Down, {0, 0}, {{10, -5}, {20, -25}, {5, -45}}},
  };
  for (const Row& r : rows) {
    repositions = 0;
    auto* table = Make<UITable>();
    table->columns = r.columns;
    table->direction = r.direction;
    table->padding = r.padding;
    // Braced initialisers are evaluated left to right, so the children are created in the order a,
    // b, c that the expected positions assume.
    std::vector<rt::GameObject*> items = {Item("a", {99, 99, 0}, 20, 10), Item("b", {}, 40, 30), Item("c", {}, 10, 10)};
    h.Step();
    for (size_t i = 0; i < items.size(); ++i) {
      // Measured through the widgets' corners: float noise.
      EXPECT_NEAR(At(items[i]).x, r.at[i].x, 0.01f) << r.columns << " " << i;
      EXPECT_NEAR(At(items[i]).y, r.at[i].y, 0.01f) << r.columns << " " << i;
    }
    EXPECT_EQ(repositions, 1);
    rt::GameObject::Destroy(layoutObject);
    h.Step();
  }
}

TEST_F(LayoutTest, ATableMeasuresScaledChildrenAndSortsAndHidesLikeAGrid) {
  auto* table = Make<UITable>();
  table->sorting = Sorting::Alphabetic;
  table->hideInactive = true;
  // Created before a, so b would come first if the sorting were not applied.
  rt::GameObject* b = Item("b", {}, 10, 10);
  rt::GameObject* a = Item("a", {}, 10, 10);
  a->GetTransform()->SetLocalScale({2, 2, 1});
  Item("c", {}, 50, 50)->SetActive(false);
  h.Step();
  // a (20 wide once scaled) first, then b after it.
  EXPECT_NEAR(At(a).x, 10, 0.01f);
  EXPECT_NEAR(At(a).y, -10, 0.01f);
  // b starts at a's scaled right edge, 20, and its centre lies 5 further.
  EXPECT_NEAR(At(b).x, 25, 0.01f);
  EXPECT_NEAR(At(b).y, -5, 0.01f);
  EXPECT_EQ(repositions, 1);
  table->RepositionNextFrame();
  table->RepositionNextFrame();
  h.Step(2);
  EXPECT_EQ(repositions, 2);
}

TEST_F(LayoutTest, TemplatesMakeGridsAndTablesByName) {
  for (const char* name : {"UIGrid", "UITable"}) {
    const rt::ComponentType* type = rt::FindComponentType(name);
    ASSERT_NE(type, nullptr) << name;
    EXPECT_NE(type->create(), nullptr) << name;
  }
  auto* grid = Make<UIGrid>();
  grid->cellWidth = 64;
  // Reads the field by its name through the type info, the way a value is reached without knowing
  // the C++ member.
  auto w = rt::GetMemberAs<float>(rt::ConstRef(grid, &UIGrid::StaticTypeInfo()), "cellWidth");
  ASSERT_TRUE(w);
  EXPECT_EQ(*w, 64);
}

}  // namespace
}  // namespace ui_test

/*
 * Drives a popup list by simulated touches and by direct calls, then checks its value, its open
 * state and its notifications. The fixture builds one popup at height 200 with three items and a
 * row template, and each test continues from "red" being chosen. Two records are compared: the
 * popup's own log of virtual steps, and the values seen by its change listener. Both start empty
 * once setup ends, so they hold only what a test caused.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/engine/templates/component_types.h"
#include "runtime/ui/controls/control_fixture.h"
#include "runtime/ui/controls/ui_popup_list.h"
#include "runtime/ui/controls/ui_popup_list_item.h"

namespace ui_test {
namespace {

using rt::ui::UIPopupList;
using testing::ElementsAre;

// The row used as itemTemplate carries this quad. Going through Cloneable lets it take part in
// copying, since the open list holds one object per item.
class CopyableQuad : public rt::Cloneable<CopyableQuad, QuadWidget> {};

// Writes the virtual steps it goes through.
class LoggingPopup : public rt::Cloneable<LoggingPopup, UIPopupList> {
 public:
  std::vector<std::string> log;
  void Show() override {
    log.push_back("show");
    UIPopupList::Show();
  }
  void Close() override {
    // Logged before the base call, while isOpen() still tells whether there is a list to close. A
    // Close on a closed popup leaves no entry, which the exact log comparisons rely on.
    if (isOpen()) log.push_back("close");
    UIPopupList::Close();
  }

 protected:
  void OnValueChange() override {
    log.push_back("change:" + value());
    UIPopupList::OnValueChange();
  }
};

class PopupListTest : public ControlTest {
 protected:
  PopupListTest() {
    rt::GameObject* t = Child(panel->GetGameObject(), "row");
    auto* quad = t->AddComponent<CopyableQuad>();
    quad->source = &src;
    quad->SetDimensions(200, 40);
    rt::ui::UIWidget::AddWidgetCollider(quad);
    t->SetActive(false);
    popup = Hit("popup", 0, 200, 200, 40)->GetGameObject()->AddComponent<LoggingPopup>();
    popup->itemTemplate = t;
    popup->itemHeight = 50;
    popup->AddItem("red", 1);
    popup->AddItem("green", 2);
    popup->AddItem("blue", 3);
    popup->SetValue("red");
    // Choosing "red" above is setup, so its log entry is dropped; the listener is added only
    // afterwards and never sees that choice.
    popup->log.clear();
    popup->onChange.emplace_back([this] { changes.push_back(UIPopupList::current->value()); });
    h.Step();
  }
  // Where the item of `index` lies while the list is open.
  static float ItemY(int index) { return 200 - 50.f * static_cast<float>(index + 1); }
  LoggingPopup* popup = nullptr;
  std::vector<std::string> changes;
};

TEST_F(PopupListTest, ATapOpensTheListAndATapOnAnItemChoosesItAndCloses) {
  struct Row {
    int index;
    std::string value;
    int data;
    std::vector<std::string> changes;
  };
  // The rows run in order on the same popup, so each starts from the value the row before it left.
  const std::vector<Row> rows = {
      {1, "green", 2, {"green"}},
      {1, "green", 2, {}},  // the item already chosen changes nothing
      {2, "blue", 3, {"blue"}},
      {0, "red", 1, {"red"}},
  };
  for (const Row& r : rows) {
    changes.clear();
    Tap(0, 200);
    ASSERT_TRUE(popup->isOpen());
    EXPECT_EQ(popup->listObject()->GetTransform()->ChildCount(), 3);
    // Item 1, for example, lies at 200 - 50 * 2 = 100.
    Tap(0, ItemY(r.index));
    EXPECT_FALSE(popup->isOpen()) << r.index;
    EXPECT_EQ(popup->value(), r.value);
    EXPECT_EQ(std::any_cast<int>(popup->data()), r.data);
    EXPECT_EQ(popup->selectedIndex(), r.index);
    EXPECT_EQ(changes, r.changes) << r.index;
    h.Step();
    EXPECT_EQ(popup->GetGameObject()->GetTransform()->Find("List"), nullptr);
  }
}

TEST_F(PopupListTest, TheTouchThatOpenedTheListChoosesByBeingLiftedOverAnItem) {
  Down(0, 200);
  EXPECT_TRUE(popup->isOpen());
  EXPECT_EQ(popup->openTouchId(), 0);
  // Passes 190, 170 and so on to 70, crossing the first two items without lifting; the last move
  // below lands on "blue" at 50.
  for (float y = 190; y > ItemY(2); y -= 20) Move(0, y);
  Move(0, ItemY(2));
  Up();
  EXPECT_FALSE(popup->isOpen());
  EXPECT_EQ(popup->value(), "blue");
  EXPECT_THAT(changes, ElementsAre("blue"));
  // The new value is already set and announced before the list closes.
  EXPECT_THAT(popup->log, ElementsAre("show", "change:blue", "close"));
}

TEST_F(PopupListTest, ADragFromAnotherObjectOntoAnItemChoosesNothing) {
  Hit("other", 300, ItemY(1));
  Tap(0, 200);
  ASSERT_TRUE(popup->isOpen());
  Down(300, ItemY(1));
  // The press began on "other", so lifting over "green" must not count as a choice.
  for (float x = 250; x > 0; x -= 50) Move(x, ItemY(1));
  Move(0, ItemY(1));
  Up();
  EXPECT_EQ(popup->value(), "red");
  EXPECT_TRUE(changes.empty());
}

TEST_F(PopupListTest, APressOnTheListOrElsewhereClosesItWithoutAChange) {
  Hit("other", 300, -200);
  struct Row {
    float x, y;
  };
  // In turn: the popup itself, another object, and empty space.
  for (const Row& r : std::vector<Row>{{0, 200}, {300, -200}, {-400, -300}}) {
    Tap(0, 200);
    ASSERT_TRUE(popup->isOpen());
    Tap(r.x, r.y);
    EXPECT_FALSE(popup->isOpen()) << r.x;
  }
  EXPECT_EQ(popup->value(), "red");
  EXPECT_TRUE(changes.empty());
  // A single "close" per round also shows that the tap on the popup does not open it again.
  EXPECT_THAT(popup->log, ElementsAre("show", "close", "show", "close", "show", "close"));
}

TEST_F(PopupListTest, OnlyTheChosenInputOpensTheList) {
  popup->openOn = UIPopupList::OpenOn::Manual;
  Tap(0, 200);
  EXPECT_FALSE(popup->isOpen());
  popup->openOn = UIPopupList::OpenOn::DoubleClick;
  Settle();  // past the double-click time of the tap before
  Tap(0, 200);
  EXPECT_FALSE(popup->isOpen());
  Tap(0, 200);
  EXPECT_TRUE(popup->isOpen());
  // A switched-off list closes.
  popup->SetEnabled(false);
  EXPECT_FALSE(popup->isOpen());
}

TEST_F(PopupListTest, CodeSetsTheValueWithOrWithoutTheChangeListAndEditsTheItems) {
  popup->Set("blue", false);
  EXPECT_TRUE(changes.empty());
  popup->SetValue("green");
  EXPECT_THAT(changes, ElementsAre("green"));
  // Removing the chosen item leaves no selection: the index becomes -1 and the data empty.
  popup->RemoveItem("green");
  EXPECT_THAT(popup->items, ElementsAre("red", "blue"));
  EXPECT_EQ(popup->selectedIndex(), -1);
  EXPECT_FALSE(popup->data().has_value());
  popup->Clear();
  Tap(0, 200);
  EXPECT_FALSE(popup->isOpen());  // nothing to show
}

TEST_F(PopupListTest, TemplatesMakeThePopupComponentsByName) {
  for (const char* name : {"UIPopupList", "UIPopupListItem"}) {
    const rt::ComponentType* type = rt::FindComponentType(name);
    ASSERT_NE(type, nullptr) << name;
    EXPECT_NE(type->create(), nullptr) << name;
  }
}

}  // namespace
}  // namespace ui_test

// The item info window's food parts and the captions of its left column, as a player sees them: a
// food's portions (what is left of a placed one), what putting its emptied plate away gives, the
// lock or unlock of an own placed food's password, its share to the timeline, and the deco points, owned count and portions
// each after the caption that says what the number is.

#include "../item_info_fixture.h"

#include <memory>
#include <string>
#include <vector>

#include "context/home/cd_field_object.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"

namespace items_test {
namespace {

// Item 40 is a food of three portions whose emptied plate gives two of wood (1) and 50 gold; 41 a
// furniture piece of 8 deco points that a player may own 3 of. A food's post to the timeline costs
// 2 hearts.
constexpr const char* kFoodRows =
    "INSERT INTO ItemData (ItemId, ItemType, PlaceType, Eatable, EatableCnt, EFBonusItemId, EFBounsCnt,"
    " EFBonusRewPriceTypeList, EFBonusRewPriceValueList, IsSell, Name_Jpn, InvenTapType) VALUES"
    " (40, 2, 0, 1, 3, '1', '2', '0', '50', 1, 'stew table', 2);"
    "INSERT INTO ItemData (ItemId, ItemType, PlaceType, DecoPoint, IsLimit, LimitCnt, IsSell, Name_Jpn, InvenTapType)"
    " VALUES (41, 2, 0, 8, 1, '3', 1, 'stool', 2);"
    "INSERT INTO GameFeed (Value, TemplateType, SharePriceType, SharePriceValue) VALUES (11, 2, 2, 2);";

class ItemInfoFoodPartsTest : public ItemInfoWindowTest {
 protected:
  ItemInfoFoodPartsTest() : ItemInfoWindowTest(kFoodRows) {}

  rt::GameObject* At(const std::string& path) { return Window()->GetGameObject()->FindChild(path); }
  bool ActiveAt(const std::string& path) {
    rt::GameObject* go = At(path);
    return go && go->ActiveInHierarchy();
  }
  // A label's text as shown; "<none>" when the label is missing or hidden.
  std::string Text(const std::string& path) {
    rt::GameObject* go = At(path);
    rt::ui::UILabel* label = go ? go->GetComponent<rt::ui::UILabel>() : nullptr;
    return label && go->ActiveInHierarchy() ? label->text() : std::string("<none>");
  }
  std::shared_ptr<CDFieldObject> Plate(int32_t remain, bool password) {
    auto plate = std::make_shared<CDFieldObject>();
    plate->Item_ID = 40;
    plate->RemainCount = remain;
    plate->IsHavePassword = password;
    return plate;
  }
  // A touch on the object's place in the window (the window stands at the screen's centre).
  void TapOn(const std::string& path) {
    rt::GameObject* go = At(path);
    ASSERT_NE(go, nullptr) << path;
    const rt::Vector3 p = Window()->GetTransform()->InverseTransformPoint(go->GetTransform()->Position());
    Tap(p.x, p.y);
    h.Step(2);
  }
};

// A food in the bag shows its portions, a placed one what is left of them; both show what its
// emptied plate gives, an item with its count and money with its amount, and no more entries
// than it gives. A material shows none of it.
TEST_F(ItemInfoFoodPartsTest, AFoodShowsItsPortionsAndWhatPuttingItsPlateAwayGives) {
  QmUIWindowItemInfo* w = Window();
  ASSERT_NE(w, nullptr);
  struct Case {
    const char* what;
    bool placed;
    const char* portions;  // the unplaced food's block
    const char* left;      // the placed food's
  };
  const Case cases[] = {{"in the bag", false, "3", "<none>"}, {"placed", true, "<none>", "2/3"}};
  for (const Case& c : cases) {
    if (c.placed) w->ShowFoodInfo(Plate(2, false), true);
    else w->ShowItemInfo(Stack(40, 1), nullptr, nullptr, true);
    Settle();
    ASSERT_TRUE(Shown()) << c.what;
    EXPECT_EQ(Text("Body/Food"), c.portions) << c.what;
    EXPECT_EQ(Text("Body/Eat"), c.left) << c.what;
    ASSERT_TRUE(ActiveAt("Body/FoodBonus")) << c.what << ": the put-away bonus";
    EXPECT_TRUE(ActiveAt("Body/FoodBonus/Bonus0/Icon")) << c.what;
    EXPECT_EQ(Text("Body/FoodBonus/Bonus0/Count"), "2") << c.what << ": two of wood";
    EXPECT_EQ(Text("Body/FoodBonus/Bonus0/Value"), "<none>") << c.what;
    EXPECT_TRUE(ActiveAt("Body/FoodBonus/Bonus1/Icon")) << c.what;
    EXPECT_EQ(Text("Body/FoodBonus/Bonus1/Value"), "50") << c.what << ": 50 gold";
    EXPECT_EQ(Text("Body/FoodBonus/Bonus1/Count"), "<none>") << c.what;
    EXPECT_FALSE(ActiveAt("Body/FoodBonus/Bonus2/Icon")) << c.what << ": nothing more";
    EXPECT_EQ(Text("Body/FoodBonus/Bonus2/Count"), "<none>") << c.what;
    EXPECT_EQ(Text("Body/FoodBonus/Bonus2/Value"), "<none>") << c.what;
  }

  w->ShowItemInfo(Stack(1, 12), nullptr, nullptr, true);
  Settle();
  EXPECT_FALSE(ActiveAt("Body/FoodBonus"));
  EXPECT_FALSE(ActiveAt("Body/Food"));
  EXPECT_FALSE(ActiveAt("Body/Eat"));
}

// An own placed food offers to lock it with a password, or, locked, to unlock it; each opens its
// window. Someone else's food offers neither.
TEST_F(ItemInfoFoodPartsTest, AnOwnPlacedFoodOffersToLockOrUnlockItsPassword) {
  QmUIWindowItemInfo* w = Window();
  ASSERT_NE(w, nullptr);
  struct Case {
    bool password;
    const char* shown;
    const char* hidden;
    eQmWindowType opens;
  };
  const Case cases[] = {{false, "Food/Btn_FoodLock", "Food/Btn_FoodUnlock", eQmWindowType::Food_Password_Keypad},
                        {true, "Food/Btn_FoodUnlock", "Food/Btn_FoodLock", eQmWindowType::Food_Password_Unlock}};
  for (const Case& c : cases) {
    w->ShowFoodInfo(Plate(2, c.password), true);
    Settle();
    ASSERT_TRUE(Shown()) << c.shown;
    ASSERT_TRUE(ActiveAt(c.shown)) << c.shown;
    EXPECT_FALSE(ActiveAt(c.hidden)) << c.shown;
    ASSERT_FALSE(Mgr()->IsShowWindow(c.opens)) << c.shown;
    TapOn(c.shown);
    Settle();
    EXPECT_TRUE(Mgr()->IsShowWindow(c.opens)) << c.shown << " opens its window";
    QmUIWindow::CloseWindow(Mgr()->GetWindow(c.opens));
    Settle();
  }

  w->ShowFoodInfo(Plate(2, false), false);
  Settle();
  EXPECT_FALSE(ActiveAt("Food/Btn_FoodLock")) << "someone else's food";
  EXPECT_FALSE(ActiveAt("Food/Btn_FoodUnlock")) << "someone else's food";
}

// An own placed food can be shared to the timeline for the post's price; the share opens the
// timeline writer. Someone else's food cannot.
TEST_F(ItemInfoFoodPartsTest, AnOwnPlacedFoodIsSharedToTheTimelineForItsPrice) {
  QmUIWindowItemInfo* w = Window();
  ASSERT_NE(w, nullptr);
  w->ShowFoodInfo(Plate(2, false), true);
  Settle();
  ASSERT_TRUE(Shown());
  ASSERT_TRUE(ActiveAt("Food/Btn_FoodShare"));
  EXPECT_EQ(Text("Food/Btn_FoodShare/Price"), "2") << "two hearts";
  rt::GameObject* mark = At("Food/Btn_FoodShare/PriceIcon");
  rt::ui::UISprite* icon = mark && mark->ActiveInHierarchy() ? mark->GetComponent<rt::ui::UISprite>() : nullptr;
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->spriteName(), "heart_m");
  ASSERT_FALSE(Mgr()->IsShowWindow(eQmWindowType::TimeLine_Write));
  TapOn("Food/Btn_FoodShare");
  Settle();
  EXPECT_TRUE(Mgr()->IsShowWindow(eQmWindowType::TimeLine_Write)) << "the share opens the timeline writer";
  QmUIWindow::CloseWindow(Mgr()->GetWindow(eQmWindowType::TimeLine_Write));
  Settle();

  w->ShowFoodInfo(Plate(2, false), false);
  Settle();
  EXPECT_FALSE(ActiveAt("Food/Btn_FoodShare")) << "someone else's food";
}

// Each number of the left column stands after the caption that says what it is.
TEST_F(ItemInfoFoodPartsTest, TheLeftColumnsNumbersStandAfterTheirCaptions) {
  QmUIWindowItemInfo* w = Window();
  ASSERT_NE(w, nullptr);
  User().Inventory->AddStackItem(41, 8);
  struct Case {
    const char* what;
    const char* label;
    const char* caption;
  };
  const Case cases[] = {{"furniture", "Body/Deco", "Deco"},
                        {"furniture", "Body/Count", "Owned"},
                        {"food in the bag", "Body/Food", "Portions"},
                        {"placed food", "Body/Eat", "Portions"}};
  for (const Case& c : cases) {
    const std::string what = std::string(c.what) + " " + c.label;
    if (std::string(c.what) == "furniture") w->ShowItemInfo(User().Inventory->GetStackItem(41), nullptr, nullptr, true);
    else if (std::string(c.what) == "placed food") w->ShowFoodInfo(Plate(2, false), true);
    else w->ShowItemInfo(Stack(40, 1), nullptr, nullptr, true);
    Settle();
    ASSERT_TRUE(Shown()) << what;
    ASSERT_NE(Text(c.label), "<none>") << what;
    ASSERT_NE(Text(c.label), "") << what;
    const std::string caption = std::string(c.label) + "/Caption";
    EXPECT_EQ(Text(caption), c.caption) << what;
    if (rt::GameObject* shown = At(caption)) {
      EXPECT_LT(shown->GetTransform()->Position().x, At(c.label)->GetTransform()->Position().x)
          << what << ": the caption stands before its number";
    }
  }
  w->ShowItemInfo(User().Inventory->GetStackItem(41), nullptr, nullptr, true);
  Settle();
  EXPECT_EQ(Text("Body/Deco"), "+8");
  EXPECT_EQ(Text("Body/Count"), "8/3");
}

}  // namespace
}  // namespace items_test

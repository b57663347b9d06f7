// The item info window's parts for a seed, a garment and a dye, as a player sees them: how long a
// seed grows (shortened by the player's growth buff) and the experience its harvest gives (with
// the buff's share), which body a garment is for, and a dye's button to preview its colours.

#include "../item_info_fixture.h"

#include <memory>
#include <string>

#include "context/character/cd_char.h"
#include "foundation/util/qm_util_time.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/widgets/ui_label.h"

namespace items_test {
namespace {

// Item 50 is a seed growing in an hour and giving 30 experience; 51 a garment for boys, 52 one for
// girls, 53 one for both; 55 a worn hat that grows seeds 10 percent faster and adds 10 percent to
// the farming experience.
constexpr const char* kFarmRows =
    "INSERT INTO ItemData (ItemId, ItemType, PlaceType, FarmId, IsSell, Name_Jpn, InvenTapType) VALUES"
    " (50, 2, 2, 50, 1, 'carrot seed', 1);"
    "INSERT INTO FarmData (FarmId, ItemId, GrowthTime, UserExp) VALUES (50, 50, 3600, 30);"
    "INSERT INTO ItemData (ItemId, ItemType, IsUnique, ReqBodyType, Name_Jpn) VALUES (51, 3, 1, '200', 'overalls'),"
    " (52, 3, 1, '100', 'sweater'), (53, 3, 1, '100|200', 'scarf');"
    "INSERT INTO ItemData (ItemId, ItemType, IsUnique, BuffDesc, BuffDescValue, BuffID, BuffValue, Name_Jpn) VALUES"
    " (55, 3, 1, '10|1', '10|10', '10|1', '10|10', 'farm hat');";

class ItemInfoFarmAndWearTest : public ItemInfoWindowTest {
 protected:
  // The packed UI bundle: the dye preview's colour list nests the colour row's template.
  ItemInfoFarmAndWearTest() : ItemInfoWindowTest(kFarmRows) { EXPECT_TRUE(framework_test::UseSampleBundleFiles()); }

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
  void WearFarmHat() {
    auto hat = std::make_shared<CDEquipItem>();
    hat->Item_UniqueKey = 1;
    hat->SetByItemId(55);
    User().Char->AddEquip(eEquip::Clothes, hat);
  }
  void TapOn(const std::string& path) {
    rt::GameObject* go = At(path);
    ASSERT_NE(go, nullptr) << path;
    const rt::Vector3 p = Window()->GetTransform()->InverseTransformPoint(go->GetTransform()->Position());
    Tap(p.x, p.y);
    h.Step(2);
  }
};

// A seed tells how long it grows and what experience its harvest gives, each after its caption; a
// growth buff shows the shortened time instead, an experience buff its share beside the
// experience. A material shows neither.
TEST_F(ItemInfoFarmAndWearTest, ASeedShowsItsGrowthTimeAndExperience) {
  QmUIWindowItemInfo* w = Window();
  ASSERT_NE(w, nullptr);
  struct Case {
    const char* what;
    bool buffed;
    const char* plain;     // the plain growth time's block
    const char* shortened; // the buffed one's
    const char* buffExp;
  };
  const std::string hour = QmUtil::GetLabelTime(3600, false);
  const std::string shorter = QmUtil::GetLabelTime(3240, false);
  ASSERT_NE(hour, shorter);
  const Case cases[] = {{"no buff", false, hour.c_str(), "<none>", "<none>"},
                        {"with the farm hat", true, "<none>", shorter.c_str(), "(+3)"}};
  for (const Case& c : cases) {
    if (c.buffed) WearFarmHat();
    w->ShowItemInfo(Stack(50, 1), nullptr, nullptr, true);
    Settle();
    ASSERT_TRUE(Shown()) << c.what;
    EXPECT_EQ(Text("Body/Growth"), c.plain) << c.what;
    EXPECT_EQ(Text("Body/GrowthBuff"), c.shortened) << c.what;
    const char* time = c.buffed ? "Body/GrowthBuff/Caption" : "Body/Growth/Caption";
    EXPECT_EQ(Text(time), "Grows in") << c.what;
    EXPECT_EQ(Text("Body/Exp"), "+30") << c.what;
    EXPECT_EQ(Text("Body/Exp/Caption"), "Exp") << c.what;
    EXPECT_EQ(Text("Body/Exp/Buff"), c.buffExp) << c.what;
  }

  w->ShowItemInfo(Stack(1, 3), nullptr, nullptr, true);
  Settle();
  EXPECT_FALSE(ActiveAt("Body/Growth"));
  EXPECT_FALSE(ActiveAt("Body/GrowthBuff"));
  EXPECT_FALSE(ActiveAt("Body/Exp"));
}

// A garment for one body only says which; one for both, or for no listed body, says nothing.
TEST_F(ItemInfoFarmAndWearTest, AGarmentForOneBodySaysWhichItIsFor) {
  QmUIWindowItemInfo* w = Window();
  ASSERT_NE(w, nullptr);
  struct Case {
    int32_t item;
    const char* boy;
    const char* girl;
  };
  const Case cases[] = {{51, "For boys", "<none>"}, {52, "<none>", "For girls"}, {53, "<none>", "<none>"},
                        {6, "<none>", "<none>"}};
  int64_t key = 300;
  for (const Case& c : cases) {
    auto garment = User().Inventory->AddCDInventoryUniqItem(++key, c.item);
    ASSERT_NE(garment, nullptr) << c.item;
    w->ShowItemInfo(garment, true);
    Settle();
    ASSERT_TRUE(Shown()) << c.item;
    EXPECT_EQ(Text("Top/Gender/Boy"), c.boy) << c.item;
    EXPECT_EQ(Text("Top/Gender/Girl"), c.girl) << c.item;
  }
}

// A dye offers to preview its colours on the avatar, and the button opens the preview; other items
// offer the item preview or nothing, never the dye's.
TEST_F(ItemInfoFarmAndWearTest, ADyeOffersToPreviewItsColours) {
  QmUIWindowItemInfo* w = Window();
  ASSERT_NE(w, nullptr);
  struct Case {
    int32_t item;
    bool dyePreview;
    bool itemPreview;
  };
  const Case cases[] = {{8801, true, false}, {5, false, true}, {2, false, false}};
  for (const Case& c : cases) {
    w->ShowItemInfo(Stack(c.item, 1), nullptr, nullptr, true);
    Settle();
    ASSERT_TRUE(Shown()) << c.item;
    EXPECT_EQ(ActiveAt("Btn_DyePreview"), c.dyePreview) << c.item;
    EXPECT_EQ(ActiveAt("Btn_Preview"), c.itemPreview) << c.item;
  }

  w->ShowItemInfo(Stack(8801, 1), nullptr, nullptr, true);
  Settle();
  ASSERT_FALSE(Mgr()->IsShowWindow(eQmWindowType::Dye_Preview));
  TapOn("Btn_DyePreview");
  Settle();
  EXPECT_TRUE(Mgr()->IsShowWindow(eQmWindowType::Dye_Preview)) << "the button opens the dye preview";
}

}  // namespace
}  // namespace items_test

// The dye layers of an item icon and the custom colour groups, as a player sees them.

#include <optional>
#include <vector>

#include "context/util/qm_util_look.h"
#include "src/context/util/widget_support.h"

namespace util_test {
namespace {

// Colours: 1 plain red; 2 custom (green, red); 3 custom with empty lists. Items: 60 a colour
// potion of 2; 61 clothes of 1; 62 a placeable of 1; 63 a colour potion without a B sprite.
constexpr const char* kDyeRows = R"(
INSERT INTO ColorListData (ColorId, CustomColorId, ColorR, ColorG, ColorB, ColorA,
  CustomColorsCnt, CustomColorsRList, CustomColorsGList, CustomColorsBList, CustomColorsAList)
  VALUES
  (1, 0, 255, 0, 0, 255, 0, NULL, NULL, NULL, NULL),
  (2, 7, 0, 0, 0, 255, 2, '0|255', '255|0', '0|0', '255|255'),
  (3, 0, 0, 0, 0, 255, 1, NULL, NULL, NULL, NULL);
INSERT INTO ItemData (ItemId, ItemType, UseAloneType, SkinColorAId, SkinColorBId, AtlasType,
  IconId_ColorA, IconId_ColorB) VALUES
  (60, 1, 1, 2, 0, 1, 'dyeA', 'dyeB'), (61, 3, 0, 1, 0, 1, 'dyeA', 'dyeB'),
  (62, 2, 0, 1, 0, 1, 'dyeA', 'dyeB'), (63, 1, 1, 2, 0, 1, 'dyeA', '');
)";

class LookWidgetTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    OpenFixture(kDyeRows);
    Atlas(Type_AtlasType::ICONATLAS, {"dyeA", "dyeB"});
  }
};

TEST_F(LookWidgetTest, DyeLayersShowTheirSpriteInTheirColour) {
  const rt::Color red(1, 0, 0, 1), green(0, 1, 0, 1), white = rt::Color::White();
  struct Case {
    int32_t item, idA, idB;
    bool showA;
    rt::Color colourA;
    bool showB;
    rt::Color colourB;
  } cases[] = {
      // A colour potion's custom colour: entries 0 and 1, layer B shown though both B ids are 0.
      {60, 0, 0, true, green, true, red},
      {61, 0, 0, true, red, false, white},  // clothes without a B colour
      {61, 0, 1, true, red, true, red},     // the caller's B
      // The widget form keeps the caller's ids for any item (2 is not a potion here: entry 0).
      {62, 2, 0, true, green, true, white},
      {63, 0, 0, true, green, false, white},  // no B sprite to show
  };
  for (const Case& c : cases) {
    auto* layerA = Widget<rt::ui::UISprite>("A", !c.showA);
    auto* layerB = Widget<rt::ui::UISprite>("B", !c.showB);
    QmUtil::SetIconSkinColorBGLayer(DBC_ItemData::GetData(c.item), layerA, layerB, c.idA, c.idB);
    const std::string what = std::to_string(c.item) + " " + std::to_string(c.idA) + "/" +
                             std::to_string(c.idB);
    EXPECT_EQ(Shown(layerA), c.showA) << what;
    EXPECT_EQ(Shown(layerB), c.showB) << what;
    if (c.showA) {
      EXPECT_EQ(layerA->spriteName(), "dyeA") << what;
      EXPECT_EQ(layerA->atlas(), atlases_[Type_AtlasType::ICONATLAS].get()) << what;
    }
    if (c.showB) {
      EXPECT_EQ(layerB->spriteName(), "dyeB") << what;
    }
    EXPECT_EQ(layerA->color(), c.colourA) << what;
    EXPECT_EQ(layerB->color(), c.colourB) << what;
  }
}

TEST_F(LookWidgetTest, WithoutAnItemBothLayersHide) {
  auto* layerA = Widget<rt::ui::UISprite>("A");
  auto* layerB = Widget<rt::ui::UISprite>("B");
  QmUtil::SetIconSkinColorBGLayer(DBC_ItemData::GetData(999), layerA, layerB, 1, 1);
  EXPECT_FALSE(Shown(layerA));
  EXPECT_FALSE(Shown(layerB));
  // A missing layer widget is skipped; the other is still set.
  QmUtil::SetIconSkinColorBGLayer(DBC_ItemData::GetData(61), layerA, nullptr, 0, 0);
  EXPECT_TRUE(Shown(layerA));
  EXPECT_EQ(layerA->spriteName(), "dyeA");
}

TEST_F(LookWidgetTest, CustomColourGroupsTakeTheFirstIdWithCustomColours) {
  std::vector<std::optional<int32_t>> given;
  kit_->colorGroups = [&](rt::GameObject* info, const DBC_ColorListData* row, bool lens) {
    EXPECT_EQ(info, slot_);
    EXPECT_FALSE(lens);
    given.push_back(row ? std::optional<int32_t>(row->ColorId()) : std::nullopt);
  };
  QmUtil::SetCustomColor(slot_, 2, 1);
  QmUtil::SetCustomColor(slot_, 1, 2);
  QmUtil::SetCustomColor(slot_, 1, 0);  // none: the groups hide
  QmUtil::SetCustomColor(slot_, 3, 2);
  QmUtil::SetCustomColor(nullptr, 2, 2);  // no widget: nothing
  const std::vector<std::optional<int32_t>> expected{2, 2, std::nullopt, 3};
  EXPECT_EQ(given, expected);
}

}  // namespace
}  // namespace util_test

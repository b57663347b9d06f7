#include <gtest/gtest.h>

#include <vector>

#include "characters/look/qm_char_color_table.h"

namespace char_color_table_test {
namespace {

using Kind = QmColorKind;

// Hair presets compared at layer 1: a red one and a darker one.
class CharColorTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QmCharColorSet hair;
    hair.ColorKind = Kind::HAIR;
    hair.CalculateLayerKind = QmSpine::Attachment::eLayerKind::Layer1;
    QmCharColor red{"red"};  // six layers, set below
    QmCharColor dark{"dark"};  // six layers, set below
    for (size_t i = 0; i < 6; ++i) {
      red.layerColors[i] = rt::Color(0.8f, 0.4f, 0.2f * static_cast<float>(i) / 5, 1);
      dark.layerColors[i] = rt::Color(0.2f, 0.0f, 0.1f, 1);
    }
    QmCharColor twin = red;  // as near as red at layer 1, different elsewhere
    twin.colorName = "twin";
    twin.layerColors[0] = rt::Color(0.1f, 0.1f, 0.1f, 1);
    hair.ColorList = {red, dark, twin};
    table.ColorSetList = {hair};
    QmCustomIndexColor custom;
    custom.CustomIndex = 7;
    custom.ColorList.push_back({Kind::HAIR, {{1, 0, 0, 1}, {0, 1, 0, 1}}});
    table.CustomIndexColorList = {custom};
    table.ListToDic();
  }
  std::vector<rt::Color> Layers(rt::Color pick) {
    std::vector<rt::Color> out(6, rt::Color(9, 9, 9, 9));
    table.GetCalculateLayerColors(Kind::HAIR, pick, out);
    return out;
  }
  QmCharColorTable table;
};

TEST_F(CharColorTableTest, APickScalesTheNearestPresetsLayers) {
  // Equal to the red preset's layer-1 colour: its six layers exactly (not its later twin's).
  auto same = Layers({0.8f, 0.4f, 0.04f, 1});
  EXPECT_NEAR(same[5].b, 0.2f, 1e-5);
  EXPECT_NEAR(same[0].r, 0.8f, 1e-5);
  // Half the reference red halves every layer's red; 7.5 times the blue is clamped at 1.
  auto scaled = Layers({0.4f, 0.4f, 0.3f, 1});
  EXPECT_NEAR(scaled[3].r, 0.4f, 1e-5);
  EXPECT_NEAR(scaled[1].b, 0.3f, 1e-5);
  EXPECT_FLOAT_EQ(scaled[5].b, 1);
  // The dark preset has green 0: green is 0 in every layer whatever the pick.
  auto dark = Layers({0.2f, 0.05f, 0.1f, 1});
  for (const auto& c : dark) EXPECT_FLOAT_EQ(c.g, 0);
}

TEST_F(CharColorTableTest, MissingKindsAndWrongSizesLeaveTheResult) {
  std::vector<rt::Color> out(6, rt::Color(9, 9, 9, 9));
  table.GetCalculateLayerColors(Kind::EYE, {1, 1, 1, 1}, out);
  EXPECT_FLOAT_EQ(out[0].r, 9);
  std::vector<rt::Color> short5(5, rt::Color(9, 9, 9, 9));
  table.GetCalculateLayerColors(Kind::HAIR, {0.8f, 0.4f, 0.04f, 1}, short5);
  EXPECT_FLOAT_EQ(short5[0].r, 9);
  rt::Color compare;
  EXPECT_TRUE(table.GetCompareColor(Kind::HAIR, 1, compare));
  EXPECT_FLOAT_EQ(compare.r, 0.2f);
  EXPECT_FALSE(table.GetCompareColor(Kind::HAIR, 3, compare));
}

TEST_F(CharColorTableTest, CustomColoursOverwriteWhatTheyHold) {
  std::vector<rt::Color> out(6, rt::Color(9, 9, 9, 9));
  EXPECT_TRUE(table.GetCustomLayerColors(Kind::HAIR, 7, out));
  EXPECT_FLOAT_EQ(out[0].r, 1);
  EXPECT_FLOAT_EQ(out[1].g, 1);
  EXPECT_FLOAT_EQ(out[2].r, 9);
  EXPECT_FALSE(table.GetCustomLayerColors(Kind::EYE, 7, out));
  EXPECT_FALSE(table.GetCustomLayerColors(Kind::HAIR, 8, out));
  EXPECT_TRUE(table.MakeCustomIndexColor(8));
  EXPECT_FALSE(table.MakeCustomIndexColor(8));
  EXPECT_EQ(table.GetCustomIndexColor(8)->ColorList.size(), 8u);
}

}  // namespace
}  // namespace char_color_table_test

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/look/qm_skeleton_dyeing.h"

namespace skeleton_dyeing_test {
namespace {

using Dye = QmSpine::Attachment::eDyeingType;

class SkeletonDyeingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QmCharColorSet hair;
    hair.ColorKind = QmColorKind::HAIR;
    QmCharColor brown{"brown", {}};
    for (size_t i = 0; i < 6; ++i) brown.layerColors[i] = rt::Color(0.5f, 0.25f, 0.1f * static_cast<float>(i), 1);
    hair.ColorList = {brown};
    table.ColorSetList = {hair};
    table.ListToDic();
    dyeing.ColorTable = &table;
    QmSkeletonDyeingInfo hairPart;
    hairPart.DyeingPartType = eDyeingPartKind::Hair;
    hairPart.ColorKind = QmColorKind::HAIR;
    hairPart.CompareColor = rt::Color(0.25f, 0.25f, 0.1f, 1);
    QmSkeletonDyeingInfo ring;
    ring.DyeingPartType = eDyeingPartKind::Acc2_Zacca;
    ring.CalculateLayerColors = std::vector<rt::Color>{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    dyeing.DyeingInfoList = {hairPart, ring};
    dyeing.AccessorySkinName = [](int slot) { return slot == 2 ? std::string("ring01") : std::string(); };
    dyeing.ListToDic();
  }
  QmCharColorTable table;
  QmSkeletonDyeing dyeing;
};

TEST_F(SkeletonDyeingTest, HairLayersComeFromTheTablesNearestPreset) {
  const std::vector<rt::Color>* hair = dyeing.LayerColors(Dye::Hair, "");
  ASSERT_TRUE(hair);
  ASSERT_EQ(hair->size(), 6u);
  EXPECT_NEAR((*hair)[0].r, 0.25f, 1e-5);  // half the preset's red
  EXPECT_NEAR((*hair)[3].g, 0.25f, 1e-5);  // the pick's green equals the reference's
  EXPECT_FLOAT_EQ((*hair)[3].b, 0);        // the reference (base layer) has no blue
}

TEST_F(SkeletonDyeingTest, PartsLeftUnsetAreDrawnBlack) {
  const std::vector<rt::Color>* body = dyeing.LayerColors(Dye::Body, "");
  ASSERT_TRUE(body);
  for (const rt::Color& c : *body) {
    EXPECT_FLOAT_EQ(c.r, 0);
    EXPECT_FLOAT_EQ(c.a, 1);
  }
  EXPECT_EQ(dyeing.LayerColors(Dye::Max, ""), nullptr);
  EXPECT_EQ(dyeing.GetDyeingInfo(eDyeingPartKind::Max), nullptr);
  EXPECT_EQ(dyeing.GetDyeingInfo(static_cast<eDyeingPartKind>(-1)), nullptr);
}

TEST_F(SkeletonDyeingTest, AccessoriesFindThePartOfTheSlotWearingTheirItem) {
  const std::vector<rt::Color>* ring = dyeing.LayerColors(Dye::Zacca, "ring01");
  ASSERT_TRUE(ring);
  EXPECT_EQ(ring, &*dyeing.GetDyeingInfo(eDyeingPartKind::Acc2_Zacca)->CalculateLayerColors);
  // Three colours kept, three black added (the table has no set of kind Max: left as made).
  ASSERT_EQ(ring->size(), 6u);
  EXPECT_FLOAT_EQ((*ring)[2].b, 1);
  EXPECT_FLOAT_EQ((*ring)[4].b, 0);
  EXPECT_EQ(dyeing.LayerColors(Dye::Zacca, "hat01"), nullptr);
}

TEST_F(SkeletonDyeingTest, CustomColoursReplaceTheComputedOnes) {
  QmCustomIndexColor custom;
  custom.CustomIndex = 3;
  custom.ColorList.push_back({QmColorKind::HAIR, std::vector<rt::Color>(6, rt::Color(0, 1, 1, 1))});
  table.CustomIndexColorList = {custom};
  table.ListToDic();
  dyeing.SettingDyeingPartsInfo(eDyeingPartKind::Hair, QmColorKind::HAIR, rt::Color(1, 1, 1, 1),
                                QmCharColorTable::eApplyKind::Custom, 3);
  dyeing.SettingLayerColor();
  EXPECT_FLOAT_EQ((*dyeing.LayerColors(Dye::Hair, ""))[5].g, 1);
}

}  // namespace
}  // namespace skeleton_dyeing_test

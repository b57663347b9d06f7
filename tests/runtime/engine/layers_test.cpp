#include "runtime/engine/layers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using rt::LayerMask;
using rt::SortingLayer;

class LayersTest : public testing::Test {
 protected:
  void SetUp() override {
    LayerMask::Reset();
    SortingLayer::Reset();
  }
  void TearDown() override { SetUp(); }
};

struct LayerCase {
  const char* name;
  int index;
};

TEST_F(LayersTest, BuiltInLayers) {
  const LayerCase cases[] = {{"Default", 0},
                             {"TransparentFX", 1},
                             {"Ignore Raycast", 2},
                             {"Water", 4},
                             {"UI", 5},
                             {"Field", -1},
                             {"ui", -1},
                             {"", -1}};
  for (const LayerCase& c : cases) {
    EXPECT_EQ(LayerMask::NameToLayer(c.name), c.index) << c.name;
    if (c.index >= 0) {
      EXPECT_EQ(LayerMask::LayerToName(c.index), c.name);
    }
  }
  for (int unnamed : {3, 6, 7, 8, 31, 32, -1, 1000}) EXPECT_EQ(LayerMask::LayerToName(unnamed), "");
}

TEST_F(LayersTest, RegistrationRefusals) {
  EXPECT_TRUE(LayerMask::RegisterLayer(31, "Top"));
  EXPECT_EQ(LayerMask::GetMask({"Top"}), static_cast<int>(1u << 31));
  EXPECT_FALSE(LayerMask::RegisterLayer(3, "Reserved"));  // engine slots stay as they are
  EXPECT_FALSE(LayerMask::RegisterLayer(5, "NotUI"));
  EXPECT_FALSE(LayerMask::RegisterLayer(32, "Beyond"));
  EXPECT_FALSE(LayerMask::RegisterLayer(-1, "Below"));
  EXPECT_FALSE(LayerMask::RegisterLayer(12, ""));
  EXPECT_FALSE(LayerMask::RegisterLayer(12, "UI"));  // a name belongs to one layer
  EXPECT_EQ(LayerMask::NameToLayer("Reserved"), -1);
  EXPECT_EQ(LayerMask::LayerToName(5), "UI");
  EXPECT_TRUE(LayerMask::RegisterLayer(31, "Renamed"));
  EXPECT_EQ(LayerMask::NameToLayer("Top"), -1);
  LayerMask::Reset();
  EXPECT_EQ(LayerMask::NameToLayer("Renamed"), -1);
}

TEST_F(LayersTest, UnknownSortingLayers) {
  EXPECT_EQ(SortingLayer::Layers().size(), 1u);
  EXPECT_FALSE(SortingLayer::Exists("Field"));
  EXPECT_EQ(SortingLayer::NameToID("Field"), 0);  // the engine's answer: the default layer's id
  EXPECT_EQ(SortingLayer::IDToName(77), "");
  EXPECT_FALSE(SortingLayer::IsValid(77));
  EXPECT_TRUE(SortingLayer::IsValid(0));
  EXPECT_EQ(SortingLayer::GetLayerValueFromName("Field"), 0);
  int id = SortingLayer::Register("Field");
  EXPECT_GT(id, 0);
  EXPECT_EQ(SortingLayer::Register("Field"), -1);
  EXPECT_EQ(SortingLayer::Register(""), -1);
  EXPECT_EQ(SortingLayer::IDToName(id), "Field");
  EXPECT_EQ(SortingLayer::GetLayerValueFromID(id), 1);
}

}  // namespace

// The game's own layer tables over the engine's layer mechanisms.

#include "foundation/util/qm_game_layers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/engine/layers.h"

namespace {

using rt::LayerMask;
using rt::SortingLayer;

// The layer tables are static, so they are reset on both sides of a test; TearDown simply runs
// SetUp again.
class GameLayersTest : public testing::Test {
 protected:
  void SetUp() override {
    LayerMask::Reset();
    SortingLayer::Reset();
  }
  void TearDown() override { SetUp(); }
};

// A layer name and the index it should resolve to, with -1 for a name that is no layer.
struct LayerCase {
  const char* name;
  int index;
};

TEST_F(GameLayersTest, GameLayers) {
  RegisterGameLayers();
  // "Shadow" is in the sorting table of the next test but not in this one, hence -1: the two
  // tables are separate.
  const LayerCase cases[] = {{"UI", 5},         {"Field", 8},   {"BuildObject", 9},
                             {"Character", 10}, {"Default", 0}, {"Shadow", -1}};
  for (const LayerCase& c : cases) EXPECT_EQ(LayerMask::NameToLayer(c.name), c.index) << c.name;
  // An unknown name adds no bit, so the mask is 32 + 1024 = 1056. Using its -1 as a shift count
  // would be undefined.
  EXPECT_EQ(LayerMask::GetMask({"UI", "Character", "no such layer"}), (1 << 5) | (1 << 10));
  EXPECT_EQ(LayerMask::GetMask({}), 0);
}

TEST_F(GameLayersTest, GameSortingLayersInDrawingOrder) {
  RegisterGameLayers();
  const std::vector<std::string> names = {"Default", "Background", "CarpetShadow", "Carpet",
                                          "Shadow",  "FieldFlat",  "Field",        "FieldOver",
                                          "Balloon", "UI"};
  std::vector<rt::SortingLayerInfo> layers = SortingLayer::Layers();
  ASSERT_EQ(layers.size(), names.size());
  for (size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(names[i]);
    EXPECT_EQ(layers[i].name, names[i]);
    // A layer's value is its place in the drawing order, "Default" 0 up to "UI" 9. The id is a
    // separate handle, so it is checked only by round trips, never against a fixed number.
    EXPECT_EQ(layers[i].value, static_cast<int>(i));
    EXPECT_TRUE(SortingLayer::Exists(names[i]));
    int id = SortingLayer::NameToID(names[i]);
    EXPECT_EQ(id, layers[i].id);
    EXPECT_EQ(SortingLayer::IDToName(id), names[i]);
    EXPECT_EQ(SortingLayer::GetLayerValueFromName(names[i]), static_cast<int>(i));
    EXPECT_EQ(SortingLayer::GetLayerValueFromID(id), static_cast<int>(i));
  }
  EXPECT_GT(SortingLayer::GetLayerValueFromName("UI"),
            SortingLayer::GetLayerValueFromName("Field"));
  // Registering again gives the same tables, not doubled ones.
  RegisterGameLayers();
  EXPECT_EQ(SortingLayer::Layers().size(), names.size());
}

}  // namespace

// The field world's wiring section: the client's wiring names the game's layers and sorting
// layers (nothing else registers them in the running client) and gives the walks their markers.

#include <gtest/gtest.h>

#include "fresh_engine_test.h"
#include "field/depth/qm_field_depth_trigger.h"
#include "flow/wiring/qm_client_wiring.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/layers.h"

namespace {

using WireFieldWorldTest = testing_support::FreshEngineTest;

TEST_F(WireFieldWorldTest, NamedLayersResolveOnceTheClientIsWired) {
  ASSERT_EQ(rt::LayerMask::NameToLayer("Field"), -1) << "a fresh engine knows only its own layers";
  ASSERT_FALSE(rt::SortingLayer::Exists("FieldOver"));
  QmWireClient();
  struct Case {
    const char* name;
    int layer;
  };
  for (const Case& c : {Case{"Field", 8}, Case{"BuildObject", 9}, Case{"Character", 10}, Case{"UI", 5}})
    EXPECT_EQ(rt::LayerMask::NameToLayer(c.name), c.layer) << c.name;
  for (const char* name : {"Background", "Carpet", "Shadow", "FieldFlat", "Field", "FieldOver", "Balloon"})
    EXPECT_TRUE(rt::SortingLayer::Exists(name)) << name;
  // Drawing order: the floor under the field, the balloons over it.
  EXPECT_LT(rt::SortingLayer::GetLayerValueFromName("Carpet"), rt::SortingLayer::GetLayerValueFromName("Field"));
  EXPECT_LT(rt::SortingLayer::GetLayerValueFromName("Field"), rt::SortingLayer::GetLayerValueFromName("Balloon"));
}

TEST_F(WireFieldWorldTest, TheWalksMoveMarkersAreInstalled) {
  ASSERT_FALSE(MoveMarkerSeam().Has());
  QmWireClient();
  EXPECT_TRUE(MoveMarkerSeam().Has());
}

}  // namespace

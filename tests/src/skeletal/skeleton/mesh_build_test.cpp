#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "skeletal/skeleton/skeleton.h"
#include "skeletal/skeleton/skeleton_mesh_build.h"
#include "runtime/engine/render/material.h"
#include "skeleton_fixture.h"

namespace mesh_build_test {
namespace {

using namespace QmSpine;

// The shader is looked up first so that it is registered once and then shared. Each call still
// makes a separate material, and the tests compare materials by pointer, not by name.
std::shared_ptr<rt::Material> MakeMaterial(const std::string& name) {
  auto shader = rt::Shader::Find("Test/Skeleton");
  if (!shader) shader = rt::Shader::Register("Test/Skeleton", {"_MainTex"});
  auto m = std::make_shared<rt::Material>(shader);
  m->SetName(name);
  return m;
}

// Three region slots and one mesh slot on one root bone; every attachment has a material.
const char* kStrip = R"({
  "bones": [{"name": "root"}],
  "slots": [{"name": "a", "bone": "root", "attachment": "a"}, {"name": "b", "bone": "root", "attachment": "b"},
            {"name": "*c", "bone": "root", "attachment": "c"}, {"name": "m", "bone": "root", "attachment": "m"},
            {"name": "glow", "bone": "root", "attachment": "g", "additive": true}],
  "skins": {"default": {
    "a": {"a": {"width": 32, "height": 32}}, "b": {"b": {"width": 32, "height": 32}},
    "*c": {"c": {"width": 32, "height": 32}},
    "m": {"m": {"type": "mesh", "vertices": [0, 0, 1, 0, 0, 1], "triangles": [0, 1, 2], "uvs": [0, 0, 1, 0, 0, 1]}},
    "glow": {"g": {"width": 2, "height": 2}}}}
})";

// Gives colours for Hair only; null for other types leaves the attachment undyed, so the tint
// applies to it. Entry 0 colours the base and entry 1 colours layer 1.
class Dyeing final : public ISkeletonDyeing {
 public:
  const std::vector<rt::Color>* LayerColors(Attachment::eDyeingType dye, const std::string&) override {
    return dye == Attachment::eDyeingType::Hair ? &hair : nullptr;
  }
  std::vector<rt::Color> hair = {{1, 0, 0, 1}, {0, 1, 0, 1}};
  void SettingLayerColor() override {}
};

// Returns the same variant for every material and notes each request as the name followed by the
// clip count, such as "first1".
class Clipping final : public ISkeletonClipping {
 public:
  bool IsDrawRectMode() const override { return on; }
  int ClipCount() const override { return 1; }
  std::shared_ptr<rt::Material> FindSharedMaterial(const std::shared_ptr<rt::Material>& m, int count) override {
    asked.push_back(m->Name() + std::to_string(count));
    return variant;
  }
  bool on = true;
  std::shared_ptr<rt::Material> variant = MakeMaterial("clipped");
  std::vector<std::string> asked;
};

class SkeletonMeshBuildTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data = skeleton_fixture::Read(kStrip);
    ASSERT_FALSE(data->bInitException);
    for (auto& [key, attachment] : data->defaultSkin->AttachmentsDic()) attachment->RendererMaterial = first;
    skeleton = std::make_unique<Skeleton>(data);
    // The setup pose gives the slots their attachments, and the world transform places the bones.
    // Both must be done before a build can read positions.
    skeleton->SetToSetupPose();
    skeleton->UpdateWorldTransform();
    // Each further quad lies 0.01 lower in z than the one before it.
    build.zSpacing = -0.01f;
  }
  // Dereferences without a check, so the slot must exist and hold an attachment.
  Attachment& At(const char* slot) { return *skeleton->FindSlot(slot)->GetAttachment(); }

  std::shared_ptr<rt::Material> first = MakeMaterial("first"), second = MakeMaterial("second");
  std::shared_ptr<SkeletonData> data;
  std::unique_ptr<Skeleton> skeleton;
  SkeletonMeshBuild build;
};

TEST_F(SkeletonMeshBuildTest, SubmeshesSplitAtMaterialChangesAndStarSlots) {
  At("m").RendererMaterial = second;
  build.Build(*skeleton, nullptr, nullptr);
  // a, b share a material; "*c" starts its own; m changes material; glow changes back.
  ASSERT_EQ(build.SubmeshCount(), 4);
  // The first material appears three times: only neighbouring slots share a submesh, because
  // merging others would change the drawing order.
  EXPECT_EQ(build.submeshMaterials, (std::vector<std::shared_ptr<rt::Material>>{first, first, second, first}));
  // Slot a owns vertices 0 to 3 and b owns 4 to 7. Both quads use the same index pattern, the
  // second one shifted by 4.
  EXPECT_EQ(build.submeshes[0].triangles, (std::vector<int>{0, 2, 1, 2, 3, 1, 4, 6, 5, 6, 7, 5}));
  // Three quads come before the mesh, so its own indices 0, 1, 2 are shifted by 12.
  EXPECT_EQ(build.submeshes[2].triangles, (std::vector<int>{12, 13, 14}));
  EXPECT_EQ(build.vertices.size(), 4u * 4 + 3);
}

TEST_F(SkeletonMeshBuildTest, AnEmptyDrawOrderIsOneEmptySubmesh) {
  skeleton->DrawOrder().clear();
  build.Build(*skeleton, nullptr, nullptr);
  ASSERT_EQ(build.SubmeshCount(), 1);
  // With nothing to draw there is still one submesh, but it has no material, so a reader of the
  // list must accept null.
  EXPECT_EQ(build.submeshMaterials[0], nullptr);
  EXPECT_TRUE(build.submeshes[0].triangles.empty());
}

TEST_F(SkeletonMeshBuildTest, LayersAddCopiesAtDeeperDepthsAndDyeColoursThem) {
  auto& a = At("a");
  a.layerDyeingType = Attachment::eDyeingType::Hair;
  a.SetLayerUVs(1, 0, 0, 1, 1, false);
  a.SetLayerUVs(5, 0, 0, 1, 1, false);  // layer index beyond the colours: white
  a.DicToArray();
  Dyeing dyeing;
  // Half of 255 is 127.5, which is cut to 127 in the colour bytes of undyed slots.
  build.TintColor = rt::Color(0.5f, 0.5f, 0.5f, 1);
  build.Build(*skeleton, &dyeing, nullptr);
  // Slot a writes its base and two layers, 12 vertices; then come b, "*c", the three-vertex mesh
  // and glow.
  ASSERT_EQ(build.vertices.size(), 12u + 4 + 4 + 3 + 4);
  EXPECT_EQ(build.submeshes[0].triangles.size(), 18u + 6);
  EXPECT_FLOAT_EQ(build.vertices[0].z, 0);
  EXPECT_FLOAT_EQ(build.vertices[4].z, -0.01f);
  EXPECT_FLOAT_EQ(build.vertices[8].z, -0.02f);
  EXPECT_FLOAT_EQ(build.vertices[12].z, -0.03f);  // the next slot
  // The dyed base ignores the tint; layer 1 is green; layer 5 has no colour and is white.
  EXPECT_EQ(build.colors[0].r, 255);
  EXPECT_EQ(build.colors[0].g, 0);
  EXPECT_EQ(build.colors[4].g, 255);
  EXPECT_EQ(build.colors[4].r, 0);
  EXPECT_EQ(build.colors[8].r, 255);
  EXPECT_EQ(build.colors[8].b, 255);
  // The undyed next slot is tinted.
  EXPECT_EQ(build.colors[12].r, 127);
}

TEST_F(SkeletonMeshBuildTest, AdditiveSlotsHaveNoAlphaAndColoursMultiply) {
  skeleton->FindSlot("b")->a = 0.5f;
  skeleton->r = 0.5f;
  build.Build(*skeleton, nullptr, nullptr);
  // The quad of b starts at vertex 4. Its alpha comes from the slot and its red from the skeleton;
  // red stays at 127 and not 63, so alpha is not multiplied into the colour.
  EXPECT_EQ(build.colors[4].a, 127);
  EXPECT_EQ(build.colors[4].r, 127);
  EXPECT_EQ(build.colors.back().a, 0);
  EXPECT_EQ(build.colors.back().g, 255);
}

TEST_F(SkeletonMeshBuildTest, RegionsAreWrittenCornerOneFourTwoThree) {
  build.Build(*skeleton, nullptr, nullptr);
  // A 32 wide region centred on the root spans -16 to 16. The corners go bottom left, bottom
  // right, top left, top right, which is the order the index pattern 0, 2, 1, 2, 3, 1 relies on.
  EXPECT_FLOAT_EQ(build.vertices[0].x, -16);
  EXPECT_FLOAT_EQ(build.vertices[0].y, -16);
  EXPECT_FLOAT_EQ(build.vertices[1].x, 16);
  EXPECT_FLOAT_EQ(build.vertices[1].y, -16);
  EXPECT_FLOAT_EQ(build.vertices[2].y, 16);
  EXPECT_FLOAT_EQ(build.uvs[1].x, 1);
  EXPECT_FLOAT_EQ(build.uvs[1].y, 0);
}

TEST_F(SkeletonMeshBuildTest, ClippedBuildsDrawWithTheSharedVariant) {
  Clipping clipping;
  build.Build(*skeleton, nullptr, &clipping);
  ASSERT_EQ(build.SubmeshCount(), 2);  // one material now, split only at "*c"
  EXPECT_EQ(build.submeshMaterials[0], clipping.variant);
  EXPECT_EQ(clipping.asked.front(), "first1");
  // The same build object is used again, so this shows that the variant is not kept once clipping
  // is off.
  clipping.on = false;
  build.Build(*skeleton, nullptr, &clipping);
  EXPECT_EQ(build.submeshMaterials[0], first);
}

TEST_F(SkeletonMeshBuildTest, MissingMaterialsAndMarkersAreSkipped) {
  At("b").RendererMaterial.reset();
  build.Build(*skeleton, nullptr, nullptr);
  EXPECT_TRUE(build.materialMissing);
  EXPECT_EQ(build.vertices.size(), 4u * 3 + 3);
  build.renderMeshes = false;
  build.Build(*skeleton, nullptr, nullptr);
  EXPECT_FALSE(build.trianglesChanged);
  // Only the three remaining regions count, 3 times 4. The array is longer than that, so its size
  // does not tell how many vertices are in use.
  EXPECT_EQ(build.lastVertexCount, 12);
  // Shrinking keeps the arrays and zeroes the tail.
  EXPECT_EQ(build.vertices.size(), 15u);
  EXPECT_FLOAT_EQ(build.vertices[14].x, 0);
  EXPECT_FLOAT_EQ(build.vertices[14].y, 0);
}

TEST_F(SkeletonMeshBuildTest, GrowingMakesNewArrays) {
  At("b").RendererMaterial.reset();
  build.Build(*skeleton, nullptr, nullptr);
  EXPECT_TRUE(build.trianglesChanged);
  At("b").RendererMaterial = first;
  build.Build(*skeleton, nullptr, nullptr);
  EXPECT_TRUE(build.trianglesChanged);
  // Bringing b back raises the count from 15 to 19, which no longer fits the old arrays. The build
  // after it has the same size and reuses them.
  EXPECT_EQ(build.vertices.size(), 19u);
  build.Build(*skeleton, nullptr, nullptr);
  EXPECT_FALSE(build.trianglesChanged);
}

}  // namespace
}  // namespace mesh_build_test

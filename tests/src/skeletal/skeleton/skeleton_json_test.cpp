/*
 * Feeds documents to SkeletonJson and compares the resulting SkeletonData with numbers worked out
 * by hand: stored names and colours, scaled lengths, mesh layouts, deform keys and draw orders.
 * The valid cases differ in how they read: the first goes through the fixture's Read, which also
 * links, while the others drive a reader directly to set a scale or pass a small document of their
 * own. Broken documents have to end in a SpineError with an exact text, so rewording a message in
 * the reader breaks the table here.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "skeletal/skeleton/animation.h"
#include "skeletal/skeleton/skeleton_json.h"
#include "skeletal/skeleton/spine_errors.h"
#include "skeleton_fixture.h"

namespace skeleton_json_test {
namespace {

using namespace QmSpine;

TEST(SkeletonJsonTest, ReadsTheStoredForm) {
  auto data = skeleton_fixture::Read(skeleton_fixture::kArm);
  EXPECT_EQ(data->version, "2.1");
  EXPECT_EQ(data->hash, "h");
  EXPECT_FLOAT_EQ(data->width, 40);
  // Skin names come in the document's order, not sorted: sorting would put blue first.
  EXPECT_EQ(data->allSkinNames, (std::vector<std::string>{"default", "red", "blue"}));
  EXPECT_EQ(data->defaultSkin->name, "default");
  EXPECT_EQ(data->FindBone("lower")->parentName, "upper");
  EXPECT_EQ(data->ikConstraints[0]->boneNames, (std::vector<std::string>{"upper", "lower"}));
  EXPECT_EQ(data->ikConstraints[0]->targetName, "target");
  auto hand = data->FindSlot("hand");
  // The slot's colour is written FF8000FF, two hex digits a channel, so green is 80 hex, which is
  // 128 of 255.
  EXPECT_FLOAT_EQ(hand->g, 128 / 255.0f);
  EXPECT_TRUE(data->FindSlot("glow")->additiveBlending);
  // Skins keep their entries in per-kind lists for storing.
  EXPECT_EQ(data->skins[0]->RegionAttachments.size(), 5u);
  EXPECT_EQ(data->FindEvent("step")->Int, 1);
  EXPECT_EQ(data->animations.size(), 4u);
  EXPECT_EQ(data->animations[0]->name, "wave");  // the file's order
}

TEST(SkeletonJsonTest, ScaleAppliesToLengthsAndPositions) {
  skeleton_fixture::FixedSpriteLoader loader;
  SkeletonJson reader(&loader);
  // The scale is applied while reading, so it has to be set before the document is read. lower has
  // x 10 and length 10, and both become 5.
  reader.SetScale(0.5f);
  auto data = reader.ReadSkeletonDataText(skeleton_fixture::kArm, SkeletonData::eDataKind::Normal, "", "");
  EXPECT_FLOAT_EQ(data->FindBone("lower")->x, 5);
  EXPECT_FLOAT_EQ(data->FindBone("lower")->length, 5);
  // Translate frames are stored flat as time, x, y for each key. Key 1 starts at index 3, so index
  // 4 is its x: 4 in the document, 2 after scaling.
  EXPECT_FLOAT_EQ(data->FindAnimation("wave")->TranslateTimelineList[0]->frames[4], 2);  // x of key 1
}

TEST(SkeletonJsonTest, MeshesAndSkinnedMeshes) {
  skeleton_fixture::FixedSpriteLoader loader;
  SkeletonJson reader(&loader);
  // Attachment m is a plain triangle, k has two vertices bound to bones, and box has no sprite.
  // The deform animation works on m: its first key lists values from offset 2 on, its second lists
  // none.
  auto data = reader.ReadSkeletonDataText(R"({
    "bones": [{"name": "root"}, {"name": "b", "parent": "root"}],
    "slots": [{"name": "s", "bone": "root", "attachment": "m"}],
    "skins": {"default": {"s": {
      "m": {"type": "mesh", "vertices": [0, 0, 2, 0, 0, 2], "triangles": [0, 1, 2], "uvs": [0, 0, 1, 0, 0, 1], "hull": 3},
      "k": {"type": "skinnedmesh", "vertices": [1, 0, 4, 6, 1, 2, 0, 1, 0, 0.5, 1, 1, 2, 0.5], "triangles": [0], "uvs": [0, 0, 1, 1]},
      "box": {"type": "boundingbox", "vertices": [0, 0, 1, 1]}}}},
    "animations": {"bend": {"ffd": {"default": {"s": {"m": [{"time": 0, "offset": 2, "vertices": [1, 1]}, {"time": 1}]}}}}}
  })", SkeletonData::eDataKind::Normal, "", "");
  auto& skin = *data->skins[0];
  EXPECT_EQ(skin.MeshAttachments.size(), 1u);
  EXPECT_EQ(skin.SkinnedMeshAttachments.size(), 1u);
  EXPECT_EQ(skin.BoundingBoxAttachments.size(), 1u);
  auto mesh = skin.MeshAttachments[0].attachment;
  // The document counts the hull in vertices, the attachment in floats: 3 vertices of x and y make
  // 6.
  EXPECT_EQ(mesh->HullLength, 6);
  EXPECT_EQ(mesh->uvs, (std::vector<float>{0, 0, 1, 0, 0, 1}));
  auto skinned = skin.SkinnedMeshAttachments[0].attachment;
  // Weighted vertices are written as a bone count followed by bone, x, y, weight for each bone.
  // The reader splits them: counts and bone indices go to bones, the rest to weights. The first
  // vertex, 1, 0, 4, 6, 1, gives bones 1, 0 and weights 4, 6, 1; the second has two bones.
  EXPECT_EQ(skinned->bones, (std::vector<int>{1, 0, 2, 0, 1}));
  EXPECT_EQ(skinned->weights, (std::vector<float>{4, 6, 1, 1, 0, 0.5f, 1, 2, 0.5f}));
  auto ffd = data->FindAnimation("bend")->FFDTimelineList.at(0);
  EXPECT_EQ(ffd->attachmentName, "m");
  EXPECT_EQ(ffd->skinName, "default");
  EXPECT_EQ(ffd->frameEntitys[0].vertices, (std::vector<float>{0, 0, 3, 1, 0, 2}));  // setup + listed from offset 2
  // A key without vertices stands for the undeformed mesh, so it holds the mesh's own vertices
  // rather than an empty list.
  EXPECT_EQ(ffd->frameEntitys[1].vertices, mesh->vertices);
}

TEST(SkeletonJsonTest, StructuralErrorsAreReported) {
  // Each document breaks one rule and names the culprit in its message. In the draw order case
  // both slots exist, but t (index 1) is listed before s (index 0); offsets have to follow slot
  // order, so s is reported.
  struct Case {
    const char* json;
    const char* error;
  } cases[] = {
      {"[1, 2]", "Invalid JSON."},
      {"{ nope", "Invalid JSON."},
      {R"({"bones": [{"name": "a", "parent": "ghost"}]})", "Parent bone not found: ghost"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "ghost"}]})", "Slot bone not found: ghost"},
      {R"({"bones": [{"name": "a"}], "ik": [{"name": "i", "bones": ["ghost"], "target": "a"}]})", "IK bone not found: ghost"},
      {R"({"bones": [{"name": "a"}], "ik": [{"name": "i", "bones": ["a"], "target": "ghost"}]})", "Target bone not found: ghost"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "FFF"}]})",
       "Color hexidecimal length must be 8, recieved: FFF"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
           "animations": {"x": {"slots": {"s": {"wobble": []}}}}})", "Invalid timeline type for a slot: wobble (s)"},
      {R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"spin": []}}}}})",
       "Invalid timeline type for a bone: spin (a)"},
      {R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"ghost": {}}}}})", "Bone not found: ghost"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}, {"name": "t", "bone": "a"}],
           "animations": {"x": {"drawOrder": [{"offsets": [{"slot": "t", "offset": -1}, {"slot": "s", "offset": 0}]}]}}})",
       "Invalid draw order offsets: s"},
      {R"({"bones": [{"name": "a"}], "animations": {"x": {"events": [{"time": 0, "name": "ghost"}]}}})", "Event not found: ghost"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}], "skins": {"default": {}},
           "animations": {"x": {"ffd": {"default": {"s": {"ghost": []}}}}}})", "FFD attachment not found: ghost"},
  };
  skeleton_fixture::FixedSpriteLoader loader;
  SkeletonJson reader(&loader);
  // One reader takes all cases in turn, so a failed read must leave nothing behind that disturbs
  // the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    try {
      reader.ReadSkeletonDataText(c.json, SkeletonData::eDataKind::Normal, "", "");
      // Reached only when nothing was thrown; without it a document wrongly accepted would pass
      // unnoticed.
      ADD_FAILURE() << "read";
    } catch (const SpineError& e) {
      EXPECT_EQ(std::string(e.what()), c.error);
    }
  }
  EXPECT_THROW(reader.ReadSkeletonData(nullptr, SkeletonData::eDataKind::Normal, "", ""), ArgumentNullError);
  EXPECT_THROW(SkeletonJson(nullptr), ArgumentNullError);
}

TEST(SkeletonJsonTest, DrawOrderKeysMoveTheListedSlots) {
  skeleton_fixture::FixedSpriteLoader loader;
  SkeletonJson reader(&loader);
  auto data = reader.ReadSkeletonDataText(R"({
    "bones": [{"name": "r"}],
    "slots": [{"name": "a", "bone": "r"}, {"name": "b", "bone": "r"}, {"name": "c", "bone": "r"}, {"name": "d", "bone": "r"}],
    "animations": {"x": {"drawOrder": [{"time": 0, "offsets": [{"slot": "a", "offset": 0}, {"slot": "d", "offset": -2}]}]}}
  })", SkeletonData::eDataKind::Normal, "", "");
  // Each entry is a setup slot index, listed by drawing place. a stays at 0, d moves from 3 to 3 -
  // 2 = 1, and the unlisted b and c fill the free places 2 and 3 in their old order.
  EXPECT_EQ(data->FindAnimation("x")->DrawOrderTimelineList[0]->drawOrderEntitys[0].order, (std::vector<int>{0, 3, 1, 2}));
}

}  // namespace
}  // namespace skeleton_json_test

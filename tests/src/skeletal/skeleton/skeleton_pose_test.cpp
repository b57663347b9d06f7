/*
 * Checks the posing side of the runtime: angle and loop time helpers, bone transforms, IK, skins,
 * attachments and the linking of SkeletonData. The fixture tests start from the arm in its setup
 * pose, change local values or constraints, run UpdateWorldTransform again and compare world
 * positions with simple geometry. Two helper tests compare results bit by bit with a plain
 * computation, so a faster path may not differ even in the sign of a zero. The SkeletonData tests
 * build their data by hand to reach states the arm document does not have, such as duplicate skins
 * or a bone that cannot be found.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "skeletal/skeleton/animation.h"
#include "skeletal/skeleton/loop_time.h"
#include "skeletal/skeleton/skeleton.h"
#include "skeletal/skeleton/spine_errors.h"
#include "runtime/engine/log.h"
#include "skeleton_fixture.h"

namespace skeleton_pose_test {
namespace {

using namespace QmSpine;

// Gives each test its own freshly read arm and a Skeleton on it, so a test may change shared data
// such as a bone's length without touching the next test. The arm's constraint has mix 0, so IK
// does not bend the pose until a test raises the mix.
class SkeletonPoseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data = skeleton_fixture::Read(skeleton_fixture::kArm);
    // Linking errors are only recorded in this flag; stopping here keeps a broken fixture from
    // showing up as wrong positions in the tests.
    ASSERT_FALSE(data->bInitException);
    skeleton = std::make_unique<Skeleton>(data);
    ASSERT_TRUE(skeleton->IsValid());
    // Tests read world values right away, and those exist only after a transform pass.
    skeleton->UpdateWorldTransform();
  }
  // The world position of the far end of a bone.
  static void Tip(const Bone& b, float& x, float& y) { b.localToWorld(b.data->length, 0, x, y); }

  // Declared before the skeleton and therefore destroyed after it.
  std::shared_ptr<SkeletonData> data;
  std::unique_ptr<Skeleton> skeleton;
};

// The kept answers for whole right angles are the computed ones, bit for bit, and nothing next
// to a right angle (the float on either side, -0, other angles, NaN) is taken for one.
TEST(CosSinDegreesTest, EveryAngleGetsTheComputedBits) {
  // The values of 1e-40 are subnormal floats, next to zero but not equal to it. 359.5 and 1e6 lie
  // outside the small angles, and infinity and NaN have no sine at all, yet both functions must
  // still agree on them.
  std::vector<float> angles = {-0.0f, 0.0f, 45, -30, 359.5f, 1e-40f, -1e-40f, 1e6f, -450, 450, 720, -720,
                               std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
  // Whole right angles from -720 to 720, each with the closest float below and above it. For k = 0
  // those neighbours are the smallest subnormals.
  for (int k = -8; k <= 8; ++k) {
    const float right = 90.0f * static_cast<float>(k);
    angles.insert(angles.end(), {right, std::nextafter(right, -1e9f), std::nextafter(right, 1e9f)});
  }
  for (float degrees : angles) {
    SCOPED_TRACE(degrees);
    float c = 0, s = 0, wantC = 0, wantS = 0;
    QmSpine::CosSinDegrees(degrees, c, s);
    QmSpine::CosSinDegreesComputed(degrees, wantC, wantS);
    // Comparing bytes is stricter than ==: it tells -0 from 0, and it lets a NaN match the same
    // NaN, which == never does.
    EXPECT_EQ(std::memcmp(&c, &wantC, sizeof c), 0) << c << " against " << wantC;
    EXPECT_EQ(std::memcmp(&s, &wantS, sizeof s), 0) << s << " against " << wantS;
  }
}

// A looping track's time within its loop is the library's fmod, bit for bit: times on, beside
// and between whole loops (up to and past 2^24 loops), a frame clock's sums, times and durations
// of every size, -0, negatives, infinities, NaN and a sweep over many bit patterns.
TEST(LoopTimeTest, EveryTimeGetsTheBitsOfTheLibrarysFmod) {
  constexpr float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<float> durations = {1.0f / 3, 0.5f, 1, 1.2333f, 2.7f, 3, 10, 1e-3f, 1e-30f, 1e-40f, 1e30f,
                                        std::numeric_limits<float>::max(), std::nextafter(1.0f, 0.0f), inf, nan,
                                        -1.25f, -0.0f, 0.0f};
  // From 2^24 on a float can no longer hold every whole number, so a loop count found by dividing
  // time by duration may be off by one there. The counts around that limit reach this case.
  const std::vector<double> loops = {0, 1, 2, 3, 7, 100, 1 << 20, (1 << 24) - 1, 1 << 24, (1 << 24) + 1, 1 << 30};
  int checked = 0;
  const auto expectSame = [&](float time, float duration) {
    ++checked;
    const float got = LoopTime(time, duration), want = std::fmod(time, duration);
    // Printed as hexfloat, a failure shows the exact values; in short decimals two neighbouring
    // floats can look the same.
    if (std::memcmp(&got, &want, sizeof got) != 0)
      ADD_FAILURE() << std::hexfloat << "LoopTime(" << time << ", " << duration << ") = " << got << ", fmod " << want;
  };
  for (float d : durations) {
    std::vector<float> times = {-0.0f, 0.0f, -1.5f, 1e-45f, 1e-38f, 0.25f, inf, -inf, nan,
                                std::numeric_limits<float>::max()};
    for (double k : loops) {
      // For each loop count one time at the loop's edge and one in its middle, each with the
      // floats beside it. The product is formed in double and rounded to float once.
      for (const float t : {static_cast<float>(k * d), static_cast<float>((k + 0.5) * d)})
        times.insert(times.end(), {t, std::nextafter(t, -inf), std::nextafter(t, inf)});
    }
    for (float t : times) expectSame(t, d);
    float clock = 0;  // a frame clock's sums, as a track's time grows
    // 20000 frames are about 333 seconds. Adding 1/60 in float gathers rounding errors, so these
    // times differ from exact multiples of a frame.
    for (int frame = 0; frame < 20000; ++frame) {
      clock += 1.0f / 60;
      expectSame(clock, d);
    }
  }
  // A fixed start value makes the sweep the same on each run, so a failure can be repeated. The
  // unsigned arithmetic wraps by design.
  uint32_t bits = 12345;
  for (int i = 0; i < 300000; ++i) {
    float t, d;
    bits = bits * 1664525u + 1013904223u;
    std::memcpy(&t, &bits, sizeof t);
    bits = bits * 1664525u + 1013904223u;
    // Durations within 2^-12 of the time's size to 2^40 of it, the ones a quotient can be off for.
    const uint32_t exponentShift = (bits >> 8) % 52;
    // The mask keeps the sign and the 23 fraction bits. The exponent field is rebuilt as a
    // remainder of 254 plus 1, so it lies in 1 to 254: the duration is never zero, subnormal,
    // infinite or NaN, while the time may be any of them.
    uint32_t dBits = (bits & 0x807fffffu) | (((((bits >> 23) & 0xffu) + exponentShift) % 254u + 1u) << 23);
    std::memcpy(&d, &dBits, sizeof d);
    expectSame(t, d);
    expectSame(std::fabs(t), std::fabs(d));
  }
  // Guards against loops that silently check too little: 18 durations with 76 listed times and
  // 20000 frames each make 361368 checks, and the sweep adds 600000, together 961368.
  EXPECT_GT(checked, 900000);
}

TEST_F(SkeletonPoseTest, SetupPoseChainsParentTransforms) {
  Bone* lower = skeleton->FindBone("lower");
  EXPECT_FLOAT_EQ(lower->worldX, 10);
  EXPECT_FLOAT_EQ(lower->worldY, 0);
  // Turning the parent swings the child's origin around it: lower sits 10 along upper, so at 90
  // degrees it moves from (10, 0) to (0, 10). The local rotation reaches worldX and worldY only
  // through the next transform pass.
  skeleton->FindBone("upper")->rotation = 90;
  skeleton->UpdateWorldTransform();
  EXPECT_NEAR(lower->worldX, 0, 1e-5);
  EXPECT_NEAR(lower->worldY, 10, 1e-5);
  float x, y;
  lower->worldToLocal(lower->worldX + 0, lower->worldY + 5, x, y);
  EXPECT_NEAR(x, 5, 1e-5);  // lower points up: world +y is its local +x
  EXPECT_NEAR(y, 0, 1e-5);
}

TEST_F(SkeletonPoseTest, FlippedSkeletonMirrorsRootsAndNegatesTheFirstRowOfFlippedBones) {
  skeleton->FindBone("root")->x = 3;
  skeleton->UpdateWorldTransform();
  // Kept before the flip, because the same bone's matrix is overwritten by the next transform
  // pass.
  const float m00 = skeleton->FindBone("upper")->m00, m01 = skeleton->FindBone("upper")->m01;
  skeleton->flipX = true;
  skeleton->UpdateWorldTransform();
  Bone* root = skeleton->FindBone("root");
  Bone* upper = skeleton->FindBone("upper");
  EXPECT_FLOAT_EQ(root->worldX, -3);
  EXPECT_TRUE(upper->worldFlipX);
  EXPECT_FLOAT_EQ(upper->m00, -m00);
  EXPECT_FLOAT_EQ(upper->m01, -m01);
  EXPECT_FLOAT_EQ(skeleton->FindBone("lower")->worldX, -13);  // 10 further along the mirrored x
  // Flipped on y the root goes down.
  skeleton->FindBone("root")->y = 2;
  skeleton->flipY = true;
  skeleton->UpdateWorldTransform();
  EXPECT_FLOAT_EQ(root->worldY, -2);
}

TEST_F(SkeletonPoseTest, TwoBoneIkReachesTheTargetAndBendsByDirection) {
  IkConstraint* ik = skeleton->FindIkConstraint("reach");
  // The document sets the mix to 0, so without this line the constraint would leave the arm
  // straight.
  ik->mix = 1;
  for (int bend : {1, -1}) {
    SCOPED_TRACE(bend);
    ik->bendDirection = bend;
    skeleton->UpdateWorldTransform();
    float x, y;
    // The target at (10, 10) is about 14.1 from upper's origin, within the arm's reach of 20. Two
    // lengths of 10 meet it with a right angle at the elbow, for either bend direction.
    Tip(*skeleton->FindBone("lower"), x, y);
    EXPECT_NEAR(x, 10, 1e-4);
    EXPECT_NEAR(y, 10, 1e-4);
    // Bending one way puts the elbow at (10, 0), the other at (0, 10).
    const Bone* lower = skeleton->FindBone("lower");
    EXPECT_NEAR(lower->worldX, bend > 0 ? 10 : 0, 1e-4);
    EXPECT_NEAR(lower->worldY, bend > 0 ? 0 : 10, 1e-4);
  }
}

TEST_F(SkeletonPoseTest, IkWithAlphaZeroRestoresAndAZeroLengthChildTurnsAlone) {
  Bone* upper = skeleton->FindBone("upper");
  Bone* lower = skeleton->FindBone("lower");
  upper->rotation = 12;
  lower->rotation = 34;
  upper->rotationIK = lower->rotationIK = 99;
  // The last two arguments are the bend direction and the alpha. With alpha 0 the target has no
  // effect, but rotationIK is still written: the stale 99 has to give way to each bone's own
  // rotation, or an earlier solution would remain in the pose.
  IkConstraint::apply(*upper, *lower, 10, 10, 1, 0);
  EXPECT_FLOAT_EQ(upper->rotationIK, 12);
  EXPECT_FLOAT_EQ(lower->rotationIK, 34);

  lower->data->length = 0;
  upper->rotation = lower->rotation = 0;
  upper->rotationIK = lower->rotationIK = 0;
  skeleton->UpdateWorldTransform();
  // A child without length cannot form a triangle, so the parent keeps its angle. The child gets
  // the target's direction as seen from upper's origin: (0, 10) is at 90 degrees, whereas from
  // lower's own place at (10, 0) it would be at 135.
  IkConstraint::apply(*upper, *lower, 0, 10, 1, 1);
  EXPECT_FLOAT_EQ(upper->rotationIK, 0);
  EXPECT_NEAR(lower->rotationIK, 90, 1e-4);
  lower->data->length = 10;
}

TEST_F(SkeletonPoseTest, OneBoneIkPointsTheBoneAtTheTarget) {
  Bone* upper = skeleton->FindBone("upper");
  // The target lies straight up from upper, at 90 degrees; alpha 0.5 goes half the way from the
  // rotation of 0.
  IkConstraint::apply(*upper, 0, 10, 0.5f);
  EXPECT_NEAR(upper->rotationIK, 45, 1e-4);
}

TEST_F(SkeletonPoseTest, BonesNextToAnIkConstraintAreUpdatedAroundIt) {
  const auto& cache = skeleton->BoneCache();
  ASSERT_EQ(cache.size(), 2u);
  // upper and lower meet the constraint: they are updated before and after it.
  auto names = [](const std::vector<Bone*>& list) {
    std::vector<std::string> out;
    for (Bone* b : list) out.push_back(b->data->name);
    return out;
  };
  // The first list has to contain the target too, since the constraint needs its world position.
  // The second list repeats just the bones the constraint turns. One constraint gives two lists.
  EXPECT_EQ(names(cache[0]), (std::vector<std::string>{"root", "upper", "lower", "target"}));
  EXPECT_EQ(names(cache[1]), (std::vector<std::string>{"upper", "lower"}));
}

TEST_F(SkeletonPoseTest, LaterSkinsWinAndTheDefaultSkinFillsTheRest) {
  const int hand = data->FindSlotIndex("hand");
  skeleton->AddSkin("red");
  skeleton->AddSkin("blue");
  // red and blue both replace hand; blue was added later and wins.
  EXPECT_EQ(skeleton->GetAttachment(hand, "hand")->Name, "hand_blue");
  EXPECT_EQ(skeleton->FindSlot("hand")->GetAttachment()->Name, "hand_blue");
  EXPECT_EQ(skeleton->GetAttachment(hand, "fist")->Name, "fist");  // only the default skin has it
  // GetSkin gives the first skin added, not the one that wins a lookup.
  EXPECT_EQ(skeleton->GetSkin()->name, "red");
  const auto before = skeleton->FindSlot("body")->GetAttachment();
  // An unknown skin name changes neither the shown attachments nor the list of worn skins.
  skeleton->AddSkin("no such skin");
  EXPECT_EQ(skeleton->FindSlot("body")->GetAttachment(), before);
  EXPECT_EQ(skeleton->CurrentSkinList().size(), 2u);
  // Clearing the skins also puts the default skin's attachment back into the slot, as its name
  // changes from hand_blue to hand.
  skeleton->ClearSkin();
  EXPECT_EQ(skeleton->FindSlot("hand")->GetAttachment()->Name, "hand");
  EXPECT_TRUE(skeleton->CurrentSkinList().empty());
}

TEST_F(SkeletonPoseTest, SetAttachmentNamesWhatIsMissing) {
  struct Case {
    const char* slot;
    const char* attachment;
    const char* error;
  } cases[] = {
      {"hand", "nothing", "Attachment not found: nothing, for slot: hand"},
      {"tail", "fist", "Slot not found: tail"},
      {"", "fist", "slotName cannot be null."},
  };
  for (const Case& c : cases) {
    try {
      skeleton->SetAttachment(c.slot, c.attachment);
      ADD_FAILURE() << c.error;
    } catch (const SpineError& e) {
      EXPECT_EQ(std::string(e.what()), c.error);
    }
  }
  skeleton->SetAttachment("hand", "fist");
  EXPECT_EQ(skeleton->FindSlot("hand")->GetAttachment()->Name, "fist");
  // An empty attachment name is a valid request to show nothing; it does not raise the not found
  // error.
  skeleton->SetAttachment("hand", "");
  EXPECT_EQ(skeleton->FindSlot("hand")->GetAttachment(), nullptr);
}

TEST_F(SkeletonPoseTest, TheDotMarkerIsKnownBySlotAndCleared) {
  Slot* mark = skeleton->FindSlot("mark");
  EXPECT_TRUE(mark->IsDot);
  // mark starts with the setup attachment dot and the marker set. Showing another attachment, even
  // one that belongs to a different slot, takes the marker away, and showing nothing does not
  // bring it back.
  mark->SetAttachment(skeleton->GetAttachment(data->FindSlotIndex("hand"), "fist"));
  EXPECT_FALSE(mark->IsDot);
  mark->SetAttachment(nullptr);
  EXPECT_FALSE(mark->IsDot);
  EXPECT_FALSE(skeleton->FindSlot("body")->IsDot);
}

TEST_F(SkeletonPoseTest, RegionCornersFollowTheBone) {
  auto hand = std::static_pointer_cast<RegionAttachment>(skeleton->FindSlot("hand")->GetAttachment());
  float corners[8];
  hand->ComputeWorldVertices(*skeleton->FindBone("lower"), corners);
  // 16 x 16 around the lower bone at (10, 0): X1/Y1 bottom left, X3/Y3 top right.
  EXPECT_FLOAT_EQ(corners[RegionAttachment::X1], 2);
  EXPECT_FLOAT_EQ(corners[RegionAttachment::Y1], -8);
  EXPECT_FLOAT_EQ(corners[RegionAttachment::X3], 18);
  EXPECT_FLOAT_EQ(corners[RegionAttachment::Y3], 8);
  // The skeleton's own position is added when the corners are computed: no transform pass runs
  // between this line and the next call, yet the left edge moves from 2 to 102.
  skeleton->x = 100;
  hand->ComputeWorldVertices(*skeleton->FindBone("lower"), corners);
  EXPECT_FLOAT_EQ(corners[RegionAttachment::X1], 102);
}

TEST_F(SkeletonPoseTest, RegionWithoutMeasuredSpriteCollapsesInsteadOfNaN) {
  // Made without a loader, this region never receives sprite measurements. Its offsets must still
  // be finite, because a NaN would spread into each vertex built from them.
  RegionAttachment region("empty");
  region.width = region.height = 10;
  region.UpdateOffset();
  for (float v : region.offset) EXPECT_TRUE(std::isfinite(v));
}

TEST_F(SkeletonPoseTest, MeshesDrawUndeformedWhenTheDeformationCountDiffers) {
  MeshAttachment mesh("m");
  mesh.vertices = {0, 0, 1, 0, 0, 1};
  Slot* slot = skeleton->FindSlot("body");
  slot->attachmentVertices = {5, 5, 6, 5, 5, 6, 9, 9};
  // The count decides, not the size of the vector. Eight floats do not fit a mesh of six, so the
  // mesh's own vertices are used and out[2] is 1; with a count of 6 the same vector is accepted
  // and out[2] becomes 6. body hangs on the unmoved root, so local and world values agree.
  slot->attachmentVerticesCount = 8;
  float out[6];
  mesh.ComputeWorldVertices(*slot, out);
  EXPECT_FLOAT_EQ(out[2], 1);
  slot->attachmentVerticesCount = 6;
  mesh.ComputeWorldVertices(*slot, out);
  EXPECT_FLOAT_EQ(out[2], 6);
}

TEST_F(SkeletonPoseTest, SkinnedMeshesSumWeightedBones) {
  SkinnedMeshAttachment mesh("s");
  // One vertex, half on root (at 0,0), half on lower (at 10,0), both at local (0, 2).
  mesh.bones = {2, 0, 2};
  mesh.weights = {0, 2, 0.5f, 0, 2, 0.5f};
  mesh.uvs = {0, 0};
  float out[2];
  mesh.ComputeWorldVertices(*skeleton->FindSlot("body"), out);
  EXPECT_FLOAT_EQ(out[0], 5);
  EXPECT_FLOAT_EQ(out[1], 2);
}

TEST(SkeletonDataTest, LinkingFailureIsKeptAndNotRetried) {
  auto data = std::make_shared<SkeletonData>();
  auto root = std::make_shared<BoneData>("root", nullptr);
  data->bones.push_back(root);
  auto slot = std::make_shared<SlotData>("s", root);
  // Linking goes by the stored name, so it fails although the slot was constructed with a real
  // bone.
  slot->boneName = "missing";
  data->slots.push_back(slot);
  EXPECT_EQ(data->GetInst(nullptr), data.get());
  EXPECT_TRUE(data->bInit);
  EXPECT_TRUE(data->bInitException);
  // A later call does not link again: a bone added now keeps its parent unlinked.
  auto child = std::make_shared<BoneData>("child", nullptr);
  child->parentName = "root";
  data->bones.push_back(child);
  data->GetInst(nullptr);
  EXPECT_EQ(child->parent, nullptr);
  EXPECT_TRUE(data->bInitException);
}

TEST(SkeletonDataTest, SkinsAndNamesLinkAsStored) {
  auto data = std::make_shared<SkeletonData>();
  auto first = std::make_shared<Skin>("default");
  auto second = std::make_shared<Skin>("default");
  auto a1 = std::make_shared<RegionAttachment>("a");
  auto a2 = std::make_shared<RegionAttachment>("b");
  // Two entries share slot 0 and name x, and the later one, a2, wins. The entry without an
  // attachment is left out, so a single key remains in the dictionary.
  second->RegionAttachments = {{0, "x", a1}, {0, "x", a2}, {1, "y", nullptr}};
  data->skins = {first, second};
  data->allSkinNames = {"zeta", "alpha"};
  data->Initialize(nullptr);
  EXPECT_FALSE(data->bInitException);
  // With two skins called default, linking keeps the last one as the default skin, while FindSkin
  // below returns the first match, also after a further default is added to splitSkins.
  EXPECT_EQ(data->defaultSkin, second);
  EXPECT_EQ(second->GetAttachment(0, "x"), a2);
  EXPECT_EQ(second->AttachmentsDic().size(), 1u);
  data->splitSkins.push_back(std::make_shared<Skin>("default"));
  EXPECT_EQ(data->FindSkin("default"), first);
  EXPECT_EQ(data->AllSkinNames(), (std::vector<std::string>{"zeta", "alpha"}));

  std::vector<std::string> logged;
  rt::Debug::LogListener listener([&](const std::string& text, const std::string&, rt::LogType) { logged.push_back(text); });
  // An empty skin name is only logged and gives null; an empty bone name throws. Callers of the
  // two lookups need different handling.
  EXPECT_EQ(data->FindSkin(""), nullptr);
  EXPECT_EQ(logged, std::vector<std::string>{"skinName cannot be null."});
  EXPECT_THROW(data->FindBone(""), ArgumentNullError);
}

TEST(SkeletonDataTest, LayerKindNames) {
  struct Case {
    const char* name;
    bool lower;
    Attachment::eLayerKind kind;
    const char* renamed;
  } cases[] = {
      {"cloth_Layer2", false, Attachment::eLayerKind::Max, "cloth_Layer2"},
      {"cloth_Layer2", true, Attachment::eLayerKind::Layer2, "cloth_"},
      {"hair_base", false, Attachment::eLayerKind::Base, "hair_"},
      {"hair", true, Attachment::eLayerKind::Max, "hair"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Attachment::IsLayerKindNameEndsWidth(c.name, c.lower), c.kind);
    EXPECT_EQ(Attachment::RenameWithoutLayerKindName(c.name, c.lower), c.renamed);
  }
  // The skin name is the part before the separator, lowered because the flag is true.
  EXPECT_EQ(Attachment::GetSkinName("Hair_01-red", '-', true), "hair_01");
}

TEST(SkeletonDataTest, ConstructionFailureLeavesAnEmptyInvalidSkeleton) {
  auto data = std::make_shared<SkeletonData>();
  auto root = std::make_shared<BoneData>("root", nullptr);
  data->bones.push_back(root);
  // The slot's bone is not one of the data's bones.
  data->slots.push_back(std::make_shared<SlotData>("s", std::make_shared<BoneData>("stray", nullptr)));
  // Takes the log output while the constructor runs; the failure itself does not come out as an
  // exception.
  rt::Debug::LogListener quiet([](const std::string&, const std::string&, rt::LogType) {});
  Skeleton skeleton(data);
  // A failed construction leaves no half-filled lists: bones, slots and draw order are all empty,
  // so code that walks them finds nothing.
  EXPECT_FALSE(skeleton.IsValid());
  EXPECT_TRUE(skeleton.Bones().empty());
  EXPECT_TRUE(skeleton.Slots().empty());
  EXPECT_TRUE(skeleton.DrawOrder().empty());
}

}  // namespace
}  // namespace skeleton_pose_test

/*
 * Exercises how skeleton data takes in a skin kept in a separate asset, and how data and skins are
 * copied. The fixture builds a fresh arm skeleton and a split asset by hand, then gives
 * MakeSplitSkin a source that records each bundle and path asked for and returns that asset. The
 * tests check which requests get through, what a merge adds to skins and timelines, how the merge
 * is undone, and which objects a clone shares with its original.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skeletal/skeleton/animation.h"
#include "skeletal/skeleton/skeleton.h"
#include "runtime/engine/log.h"
#include "skeleton_fixture.h"

namespace split_skin_test {
namespace {

using namespace QmSpine;

class SplitSkinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data = skeleton_fixture::Read(skeleton_fixture::kArm, SkeletonData::eDataKind::SplitSkin);
    // The name has to be on this list before a load is requested; the first test shows that
    // hair_02, which is not added here, never reaches the source.
    data->allSkinNames.push_back("hair_01");
    asset = std::make_shared<QmSkeletonSplitSkinData>();
    asset->skin = std::make_shared<Skin>("hair_01");
    auto hair = std::make_shared<MeshAttachment>("hand");
    // Three x, y pairs make six floats, the same length as the deform frame set below, and the
    // merge test later expects six attachment vertices.
    hair->vertices = {0, 0, 1, 0, 0, 1};
    asset->skin->MeshAttachments.push_back({data->FindSlotIndex("hand"), "hand", hair});
    // The arm data has a "wave" animation but no "gone", so a single merge covers both an accepted
    // timeline and a rejected one.
    for (const char* animation : {"wave", "gone"}) {
      auto ffd = std::make_shared<FFDTimeline>(1, "hair_01");
      ffd->slotIndex = data->FindSlotIndex("hand");
      ffd->attachmentName = "hand";
      ffd->setFrame(0, 0, {1, 1, 1, 1, 1, 1});
      asset->ffdList.push_back({animation, ffd});
    }
    // The same asset comes back whatever path is requested, which lets a test compare the merged
    // skin with asset->skin by pointer.
    source = [this](const std::string& path, const std::string& bundle) {
      loads.push_back(bundle + ":" + path);
      return asset;
    };
  }
  std::shared_ptr<SkeletonData> data;
  std::shared_ptr<QmSkeletonSplitSkinData> asset;
  SkeletonData::SplitSkinSource source;
  std::vector<std::string> loads;
};

TEST_F(SplitSkinTest, OnlyListedSkinsOfSplitDataAreLoaded) {
  struct Case {
    SkeletonData::eDataKind kind;
    const char* skin;
    size_t loads;
  } cases[] = {
      {SkeletonData::eDataKind::Normal, "hair_01", 0},
      {SkeletonData::eDataKind::SplitSkin, "../../secrets", 0},
      {SkeletonData::eDataKind::SplitSkin, "hair_02", 0},
      {SkeletonData::eDataKind::SplitSkin, "hair_01", 1},
  };
  rt::Debug::LogListener quiet([](const std::string&, const std::string&, rt::LogType) {});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skin);
    // Clearing per case keeps the counts independent and leaves just the last case's request for
    // the check after the loop. The case that does load therefore has to stay last in the table.
    loads.clear();
    data->DataKind = c.kind;
    data->MakeSplitSkin(nullptr, c.skin, source);
    EXPECT_EQ(loads.size(), c.loads);
  }
  EXPECT_EQ(loads, std::vector<std::string>{"chars:char/body/hair_01"});
}

TEST_F(SplitSkinTest, MergingAddsTheSkinAndTheTimelinesOfExistingAnimations) {
  std::vector<std::string> errors;
  rt::Debug::LogListener listener([&](const std::string& text, const std::string&, rt::LogType type) {
    if (type == rt::LogType::Error) errors.push_back(text);
  });
  auto wave = data->FindAnimation("wave");
  // Taken before the merge, because both the growth by one and the return to the old count after
  // the undo are measured against it.
  const size_t before = wave->Timelines().size();
  data->MakeSplitSkin(nullptr, "hair_01", source);
  ASSERT_EQ(data->FindSkin("hair_01"), asset->skin);
  EXPECT_EQ(wave->Timelines().size(), before + 1);
  EXPECT_TRUE(asset->ffdList[0].ffdTimeLine->isSplitData);
  EXPECT_TRUE(wave->FFDTimelineList.empty());  // merged timelines are played, never stored
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0],
            "QmSkeletonData.AddSplitSkinData ffd add failed. [ name = fixture, skinPath = char/body/hair_01, "
            "animationName = gone ]");

  // The merged deformation plays on a skeleton wearing the split skin.
  Skeleton skeleton(data);
  skeleton.AddSkin("hair_01");
  ASSERT_EQ(skeleton.FindSlot("hand")->GetAttachment()->Name, "hand");
  // The deform timeline has its single key at time 0, so at 1.2 that key is still in force and
  // supplies six values.
  wave->Apply(skeleton, -1, 1.2f, false, nullptr);  // the hand key of the attachment timeline
  EXPECT_EQ(skeleton.FindSlot("hand")->attachmentVerticesCount, 6);

  // Undone and relinked: the skin and its timelines are gone.
  data->ClearSplitInfo();
  // The check on the undo follows both calls, and the wave pointer fetched before the merge is
  // still used: the same animation object has to shrink back.
  data->Initialize(nullptr);
  EXPECT_EQ(data->FindSkin("hair_01"), nullptr);
  EXPECT_EQ(wave->Timelines().size(), before);
}

TEST_F(SplitSkinTest, CopiesOwnTheirBonesAndShareTheirSkins) {
  auto copy = data->Clone();
  ASSERT_EQ(copy->bones.size(), data->bones.size());
  EXPECT_NE(copy->bones[1], data->bones[1]);
  // Links inside the copy must lead to the copy's own bones. Since bones[1] differs between the
  // two, a parent, slot or constraint still aimed at the source would fail these comparisons.
  EXPECT_EQ(copy->bones[1]->parent, copy->bones[0]);
  EXPECT_FLOAT_EQ(copy->bones[2]->x, 10);
  EXPECT_EQ(copy->skins[0], data->skins[0]);
  EXPECT_EQ(copy->slots[1]->boneData, copy->bones[2]);
  EXPECT_EQ(copy->ikConstraints[0]->target, copy->bones[3]);

  // Cloning a skin goes deeper than cloning the data: the attachment is a new object with the same
  // name, whereas the data clone above holds the very same skin pointer.
  auto skinCopy = data->skins[0]->MakeClone();
  const int hand = data->FindSlotIndex("hand");
  ASSERT_TRUE(skinCopy->GetAttachment(hand, "hand"));
  EXPECT_NE(skinCopy->GetAttachment(hand, "hand"), data->skins[0]->GetAttachment(hand, "hand"));
  EXPECT_EQ(skinCopy->GetAttachment(hand, "hand")->Name, "hand");
}

}  // namespace
}  // namespace split_skin_test

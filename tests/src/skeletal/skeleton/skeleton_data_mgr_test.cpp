// Skeleton descriptions loaded by asset name for the pre-loading wait: a name loads once, a
// failure keeps its text, clearing forgets every load.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "skeletal/skeleton/skeleton_data_asset.h"
#include "skeletal/skeleton/skeleton_data_mgr.h"
#include "engine_harness.h"
#include "runtime/engine/game_object.h"
#include "runtime/sprites/sprite_collection.h"

namespace skeleton_data_mgr_test {
namespace {

using QmSpine::QmSkeletonDataMgr;
using State = QmSkeletonDataMgr::eState;

const char* kTiny = R"({"skeleton": {"hash": "t", "version": "2.1"}, "bones": [{"name": "root"}],
  "slots": [], "skins": {"default": {}}, "animations": {"stand01": {}}})";

class Host : public rt::Component {};

class SkeletonDataMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    asset.spriteCollection = std::make_shared<rt::sprites::SpriteCollectionData>();
    host = rt::GameObject::Create("QmTask")->AddComponent<Host>();
  }
  testing_support::EngineHarness h;
  QmSpine::SkeletonDataAsset asset{"Char_Tiny"};
  rt::Component* host = nullptr;
};

TEST_F(SkeletonDataMgrTest, ALoadFinishesAFrameAfterItStartsAndANameLoadsOnce) {
  EXPECT_TRUE(QmSkeletonDataMgr::IsLoadFinished());
  ASSERT_TRUE(QmSkeletonDataMgr::LoadByThread(&asset, std::string(kTiny), host));
  EXPECT_FALSE(QmSkeletonDataMgr::LoadByThread(&asset, std::string(kTiny), host));
  // Read on the main thread at the routine's first step; the text is let go a frame later.
  QmSkeletonDataMgr::LoadInfo* info = QmSkeletonDataMgr::GetLoadInfo("Char_Tiny");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->Status, State::Complete);
  EXPECT_TRUE(QmSkeletonDataMgr::IsLoadFinished());
  EXPECT_TRUE(info->MyReader);
  h.Step(2);
  EXPECT_FALSE(info->MyReader);
  ASSERT_TRUE(info->GetSkeletonData());
  EXPECT_TRUE(info->GetSkeletonData()->FindAnimation("stand01"));
  EXPECT_EQ(QmSkeletonDataMgr::MakeLoadInfo(asset, std::nullopt), info);  // the completed load
  QmSkeletonDataMgr::ClearAll();
  EXPECT_TRUE(QmSkeletonDataMgr::IsLoadFinished());
  EXPECT_EQ(QmSkeletonDataMgr::GetLoadInfo("Char_Tiny"), nullptr);
  // Without a collection nothing loads.
  QmSpine::SkeletonDataAsset bare("Bare");
  EXPECT_FALSE(QmSkeletonDataMgr::LoadByThread(&bare, std::string(kTiny), host));
  EXPECT_FALSE(QmSkeletonDataMgr::LoadByThread(nullptr, std::string(kTiny), host));
}

TEST_F(SkeletonDataMgrTest, AFailedReadKeepsItsTextAndIsHandedBackOnce) {
  QmSkeletonDataMgr::LoadInfo* failed = QmSkeletonDataMgr::MakeLoadInfo(asset, std::string("{\"bones\": 3}"));
  ASSERT_NE(failed, nullptr);
  EXPECT_EQ(failed->Status, State::Failed);
  EXPECT_FALSE(failed->ErrorText.empty());
  EXPECT_EQ(QmSkeletonDataMgr::MakeLoadInfo(asset, std::string(kTiny)), nullptr);
  // Nothing to read: the load ends at once without reading.
  QmSkeletonDataMgr::ClearAll();
  ASSERT_TRUE(QmSkeletonDataMgr::LoadByThread(&asset, std::nullopt, host));
  h.Step(1);
  EXPECT_EQ(QmSkeletonDataMgr::GetLoadInfo("Char_Tiny")->Status, State::None);
}

}  // namespace
}  // namespace skeleton_data_mgr_test

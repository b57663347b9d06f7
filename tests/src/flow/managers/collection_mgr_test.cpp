#include <gtest/gtest.h>

#include "engine_harness.h"
#include "flow/managers/qm_global_collection_mgr.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/sprites/ui_atlas.h"

namespace {

class CollectionMgrTest : public ::testing::Test {
 protected:
  ~CollectionMgrTest() override { QmGlobalCollectionMgr::Reset(); }
  testing_support::EngineHarness h_;
};

// One attempt per run: a failed one is not repeated, and a made manager is kept.
TEST_F(CollectionMgrTest, TheManagerIsMadeOnceAndAFailedAttemptIsNotRepeated) {
  int attempts = 0;
  QmGlobalCollectionMgr::SetMaker([&]() -> QmGlobalCollectionMgr* {
    ++attempts;
    return nullptr;
  });
  EXPECT_EQ(QmGlobalCollectionMgr::Get(), nullptr);
  EXPECT_EQ(QmGlobalCollectionMgr::Get(), nullptr);
  EXPECT_EQ(attempts, 1);
  EXPECT_FALSE(QmGlobalCollectionMgr::IsInstancing());

  QmGlobalCollectionMgr::Reset();
  auto icons = rt::ui::UIAtlas::Create("icons");
  QmGlobalCollectionMgr::SetMaker([&] {
    ++attempts;
    auto* made = rt::GameObject::Create("QmGlobalCollectionMgr")->AddComponent<QmGlobalCollectionMgr>();
    made->IconCollectionData = icons;
    return made;
  });
  QmGlobalCollectionMgr* mgr = QmGlobalCollectionMgr::Get();
  ASSERT_NE(mgr, nullptr);
  EXPECT_EQ(QmGlobalCollectionMgr::Get(), mgr);
  EXPECT_EQ(attempts, 2);
  EXPECT_EQ(mgr->GetCollection(QmGlobalCollectionMgr::eKind::Icon), icons);
  EXPECT_EQ(mgr->GetCollection(static_cast<QmGlobalCollectionMgr::eKind>(1)), nullptr);
}

// Without a maker the template is looked up; a build without it has no manager.
TEST_F(CollectionMgrTest, WithoutItsTemplateThereIsNoManager) {
  EXPECT_EQ(QmGlobalCollectionMgr::Get(), nullptr);
  EXPECT_FALSE(QmGlobalCollectionMgr::IsInstancing());
}

}  // namespace

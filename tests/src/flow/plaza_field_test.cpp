// The plaza in the running client: joining it from the home rebuilds the field as the plaza
// behind the loading screen (its tiles, the Square mode, the own avatar on a spawn tile), and the
// way home brings the home's tiles and objects back.

#include <set>

#include "context/home/cd_home.h"
#include "context/user/cd_user.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placement_object.h"
#include "field/sample/qm_sample_space_fields.h"
#include "field_flow_support.h"
#include "flow_fixture.h"
#include "social/qm_square_mgr.h"
#include "ui/framework/common/qm_ui_global_common.h"
#include "ui/framework/modes/qm_ui_mode.h"
#include "ui/framework/qm_ui_window.h"

namespace {

int32_t ShownTileField() {
  QmFieldTileMgr* tiles = QmFieldTileMgr::Get();
  return tiles ? tiles->FieldID : 0;
}

TEST_F(FlowTest, JoiningThePlazaBuildsItsFieldBehindTheLoadingScreenAndGoingHomeBuildsTheHomeAgain) {
  UiPresenterSeam().Install(std::make_shared<BatchingHeadlessUi>());
  QmHeadlessUi()->QueueAnswer(QmMsgBoxAnswer::OkYes);  // the welcome notice
  QmHeadlessUi()->QueueAnswer(QmMsgBoxAnswer::OkYes);  // the download size
  Begin();
  ASSERT_TRUE(RunUntilStatus(eQmGameStatus::Playing)) << testing::PrintToString(Statuses());
  const std::set<int64_t> own = PlacedKeys();
  ASSERT_FALSE(own.empty());
  ASSERT_EQ(ShownTileField(), 1);
  CDHome& home = *ClientData::MyUser()->Home;
  ASSERT_NE(home.GetFieldByFieldID(QmSampleSpaces::kPlazaFieldId), nullptr) << "the login sends the plaza as a field";

  QmSquareMgr* square = QmSquareMgr::Get();
  ASSERT_NE(square, nullptr);
  square->_ChannelJoin(0, true);
  ASSERT_TRUE(RunUntil([&] {
    ObjectManager* registry = ObjectManager::instance();
    return registry && registry->isSquare() && LoadingDone() && ShownTileField() == QmSampleSpaces::kPlazaFieldId &&
           !square->bSpaceFieldLoading;
  }, 100000)) << "tile field " << ShownTileField();
  EXPECT_TRUE(square->IsChatServerConnecting) << "the loopback server hosts the chat channels";
  EXPECT_NE(square->m_CurChannelID, 0);
  EXPECT_EQ(QmUIMode::Default(), eQmUIMode::Square);
  EXPECT_EQ(home.CurrentFieldID(), QmSampleSpaces::kPlazaFieldId);
  EXPECT_TRUE(PlacedKeys().empty()) << "no object of the home stands in the plaza";

  square->GoDovrel();
  ASSERT_TRUE(RunUntil([&] {
    ObjectManager* registry = ObjectManager::instance();
    return registry && registry->CurFieldType() == FieldType::Dovrel && LoadingDone() && ShownTileField() == 1 &&
           PlacedKeys() == own && !square->bDovrelFieldLoading;
  }, 100000)) << "tile field " << ShownTileField() << ", " << PlacedKeys().size() << " placed of " << own.size();
  EXPECT_EQ(QmUIMode::Default(), eQmUIMode::Room);
  EXPECT_EQ(home.CurrentFieldID(), 1);
}

}  // namespace

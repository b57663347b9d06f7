// The window's picture over a scripted minute of play on the virtual clock: after every frame
// the screen presenter draws only what changed, and the picture it keeps must equal a full
// redraw of the same frame byte for byte. The minute: the home with its furniture and
// characters, the own avatar walking to three tiles, the settings window opened and closed, a
// placed object dragged tile by tile in the edit mode and put back, then the plaza with its
// resident and a crowd walking.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "build_paths.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_camera.h"
#include "characters/qm_characters.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placement_object.h"
#include "field/sample/qm_sample_space_fields.h"
#include "field_flow_support.h"
#include "../flow_fixture.h"
#include "runtime/desktop/screen_presenter.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/screen_redraw.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/screen.h"
#include "social/qm_square_mgr.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"

namespace {

class RedrawMinuteTest : public FlowTest {
 protected:
  static constexpr int kWidth = 1280, kHeight = 720;

  void SetUp() override {
    FlowTest::SetUp();
    UseShippedCharacterTemplates();
    rt::Screen::SetResolution(kWidth, kHeight);
    afterFrame_ = [this] { Present(); };
  }

  // What the window does after a frame, then, one frame in four, the full redraw it must equal
  // (what a missed change leaves behind stays on the screen until something draws there, and a
  // wrong part of a moving picture repeats while it moves; a full redraw of every frame would
  // make the test minutes long).
  void Present() {
    const bool drew = presenter_.RenderIfChanged();
    ++presented_;
    if (drew) {
      ++drawnFrames_;
      pixels_ += presenter_.lastDrawnPixels();
      if (presenter_.lastDrawnPixels() < static_cast<long long>(kWidth) * kHeight) ++partialFrames_;
    }
    if (presented_ % 4 != 0) return;
    kept_ = rt::ScreenPixels();
    rt::ScreenRedraw::DrawWhole();
    ++compared_;
    const std::vector<rt::Color32>& full = rt::ScreenPixels();
    long long differ = 0;
    size_t first = 0;
    for (size_t i = 0; i < full.size(); ++i)
      if (!(full[i] == kept_[i]) && differ++ == 0) first = i;
    if (differ == 0) return;
    ++mismatchedFrames_;
    if (mismatches_.size() < 5)
      mismatches_.push_back("frame " + std::to_string(presented_) + " (" + stage_ + "): " + std::to_string(differ) +
                            " pixels differ, the first at " + std::to_string(first % kWidth) + "," +
                            std::to_string(first / kWidth));
  }

  // Seconds of play, a frame each 1/60 s.
  void Play(double seconds) { RunFrames(static_cast<int>(seconds * 60)); }

  // A finger tapping the field's ground at the tile, as the touch camera sees it.
  void TapTile(TileCoord tile) {
    QmFieldTileMgr* tiles = QmFieldTileMgr::Get();
    rt::Camera* camera = QmCamera::FieldCamera();
    ASSERT_TRUE(tiles && camera);
    const rt::Vector3 at =
        camera->WorldToScreenPoint(tiles->GetWorldPosByTileCoord(tile, eQmFieldZValue::Object) + tiles->TileCenterDir());
    rt::InputDevice::TouchDown(0, {at.x, at.y});
    RunFrames(2);
    rt::InputDevice::TouchUp(0);
  }

  rt::desktop::ScreenPresenter presenter_;
  std::vector<rt::Color32> kept_;
  std::string stage_ = "start";
  std::vector<std::string> mismatches_;
  long long presented_ = 0, drawnFrames_ = 0, partialFrames_ = 0, compared_ = 0, mismatchedFrames_ = 0, pixels_ = 0;
};

TEST_F(RedrawMinuteTest, EveryPartlyRedrawnFrameOfAMinuteOfPlayIsTheFullPicture) {
  UiPresenterSeam().Install(std::make_shared<BatchingHeadlessUi>());
  QmHeadlessUi()->SetStandingAnswer(QmMsgBoxAnswer::OkYes);
  Begin();
  ASSERT_TRUE(RunUntilStatus(eQmGameStatus::Playing)) << testing::PrintToString(Statuses());
  stage_ = "home";
  Play(3);

  // Walks: the own avatar to three tiles of the home.
  stage_ = "walks";
  QmObjectHandler* own = QmObjectHandler::UniqueRoomCharHandler();
  ASSERT_TRUE(own && own->CharObj()) << "the home has its own avatar";
  const TileCoord start = own->CharObj()->MyCoord();
  for (const TileCoord& tile : {TileCoord{3, 3}, TileCoord{7, 2}, TileCoord{5, 6}}) {
    TapTile(tile);
    Play(3);
  }
  EXPECT_NE(own->CharObj()->MyCoord(), start) << "the avatar walked";

  // A window opened over the home and closed again.
  stage_ = "settings window";
  std::string why;
  ASSERT_TRUE(QmFlowWindows::OpenWindowByName("Setting_main", &why)) << why;
  Play(3);
  QmUIGlobalWindowMgr::Get()->ShowWindow("Setting_main", false);
  Play(2);

  // An edit drag: a placed object taken up and moved across four tiles, then put back.
  stage_ = "edit drag";
  ObjectManager* registry = ObjectManager::instance();
  ASSERT_TRUE(registry && !registry->furnitures().empty());
  QmPlacementObject* placed = registry->furnitures().front();
  const TileCoord from = placed->MyCoord();
  placed->EditModeOn();
  RunFrames(10);
  ASSERT_EQ(registry->attachObject(), placed);
  registry->OnMouseDown();
  rt::Camera* camera = QmCamera::FieldCamera();
  QmFieldTileMgr* tiles = QmFieldTileMgr::Get();
  auto onScreen = [&](TileCoord t) {
    return camera->WorldToScreenPoint(tiles->GetWorldPosByTileCoord(t, eQmFieldZValue::Object) + tiles->TileCenterDir());
  };
  const rt::Vector3 a = onScreen(from), b = onScreen({from.x + 4, from.y});
  for (int step = 0; step < 40; ++step) {
    registry->OnDrag((b.x - a.x) / 40, (b.y - a.y) / 40);
    RunFrames(1);
  }
  EXPECT_NE(placed->MyCoord(), from) << "the drag moved the object";
  registry->SaveEditPosition(true);
  Play(3);

  // The plaza: its floor, the resident and the crowd walking.
  stage_ = "plaza";
  loopback::AddPlazaCrowd(*embedded_->server, 8);
  QmSquareMgr* square = QmSquareMgr::Get();
  ASSERT_NE(square, nullptr);
  square->_ChannelJoin(0, true);
  ASSERT_TRUE(RunUntil([&] {
    ObjectManager* now = ObjectManager::instance();
    return now && now->isSquare() && LoadingDone() && !square->bSpaceFieldLoading;
  }, 100000));
  // The rest of the minute, and a second at least in the plaza.
  RunFrames(std::max(60, 3600 - frames_));

  EXPECT_EQ(mismatchedFrames_, 0) << testing::PrintToString(mismatches_);
  EXPECT_GE(frames_, 3600) << "a minute of play";
  EXPECT_GE(compared_, 900) << "one frame in four compared";
  EXPECT_GT(partialFrames_, drawnFrames_ / 2) << "most drawn frames drew a part of the screen";
  EXPECT_LT(pixels_, drawnFrames_ * static_cast<long long>(kWidth) * kHeight / 2)
      << "on average a drawn frame drew less than half the screen";
}

}  // namespace

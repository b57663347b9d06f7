// The speech and thought balloons of the field's characters stand under the windows: a window
// shown over a balloon covers it wholly, however high the balloons' own panels are numbered,
// while the same balloon over the bare field is drawn.

#include <cfloat>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "build_paths.h"
#include "../../../flow_fixture.h"
#include "field/objects/qm_friend_avatar_manager.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/render/ui_renderer.h"
#include "ui_base/framework/balloons/qm_ui_balloons.h"
#include "ui_base/framework/common/qm_ui_framework_presenter.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"

namespace {

// How many pixels of a box around a screen point differ plainly between two captures: by more
// than a shade a translucent window lets through from what lies under it.
// With `steady`, a capture taken before both, only the pixels that read the same in it and in
// `a` count: what the window itself redrew meanwhile (a reply that filled its rows) is not the
// balloon.
bool Differ(rt::Color32 p, rt::Color32 q) {
  constexpr int kShade = 48;
  return std::abs(p.r - q.r) > kShade || std::abs(p.g - q.g) > kShade || std::abs(p.b - q.b) > kShade;
}
int DifferingPixels(const rt::Texture2D& a, const rt::Texture2D& b, int cx, int cy, int half,
                    const rt::Texture2D* steady = nullptr) {
  int differing = 0;
  for (int y = cy - half; y < cy + half; ++y)
    for (int x = cx - half; x < cx + half; ++x) {
      const rt::Color32 p = a.GetPixel32(x, y), q = b.GetPixel32(x, y);
      if (steady && Differ(steady->GetPixel32(x, y), p)) continue;
      differing += Differ(p, q);
    }
  return differing;
}

// The window framework's screen, its boxes answered OK.
class AnsweringPresenter final : public QmUIFrameworkPresenter {
 public:
  void ShowMsgBox(const std::shared_ptr<QmMsgBox>& box) override { box->Close(QmMsgBoxAnswer::OkYes); }
};

class BalloonsUnderWindowsTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    UiPresenterSeam().Install(std::make_shared<AnsweringPresenter>());
    UseShippedCharacterTemplates();
  }
  // A thought balloon with a line, standing at a world point of the UI, its show action over.
  QmUIWindowBalloonDialog* BalloonAt(const rt::Vector3& where) {
    QmUIGlobalDialogMgr* balloons = QmUIGlobalDialogMgr::Get();
    QmUIWindowBalloonDialog* balloon =
        balloons ? balloons->Spawn_Dialog(QmUIWindowBalloonDialog::ePrefabKind::Dialog02) : nullptr;
    if (!balloon) return nullptr;
    balloon->SetDialogText("", "A long thought over the field", FLT_MAX, nullptr, false, false);
    balloon->GetTransform()->SetPosition(where);
    RunFrames(60);
    return balloon;
  }
};

TEST_F(BalloonsUnderWindowsTest, AShownWindowCoversTheFieldsBalloons) {
  Begin();
  ASSERT_TRUE(RunUntilStatus(eQmGameStatus::Playing)) << testing::PrintToString(Statuses());
  RunFrames(30);
  QmUIGlobalWindowMgr* windows = QmUIGlobalWindowMgr::Get();
  ASSERT_NE(windows, nullptr);
  // The guest book's visitors wander the home: one walking under the shop between the two
  // pictures below would count as the balloon showing through.
  if (QmFriendAvatarManager::IsInstancing()) QmFriendAvatarManager::GET()->DespawnAllImmediate();

  // The NPC shop, shown and still: its middle is where the balloon will stand.
  ASSERT_TRUE(QmUIMode::Begin(eQmUIMode::Shop_NPC, 0));
  ASSERT_TRUE(RunUntil([&] {
    QmUIWindow* shop = windows->GetWindow(eQmWindowType::Shop_Npc);
    return shop && shop->IsShowWindow();
  }, 100000));
  RunFrames(60);
  QmUIWindow* shop = windows->GetWindow(eQmWindowType::Shop_Npc);
  rt::Camera* hud = windows->HudCamera.Get();
  ASSERT_TRUE(shop && hud);
  const rt::Vector3 middle = shop->GetTransform()->Position();
  // Where the balloon's board is drawn on the screen.
  auto boardOnScreen = [&](QmUIWindowBalloonDialog* balloon, int& x, int& y) {
    rt::GameObject* board = balloon->GetGameObject()->FindChild("Dialog/Body/Board");
    ASSERT_NE(board, nullptr);
    const rt::Vector3 at = hud->WorldToScreenPoint(board->GetTransform()->Position());
    x = static_cast<int>(at.x);
    y = static_cast<int>(at.y);
  };
  int x = 0, y = 0;

  // The balloon over the shop's middle, then gone: the two pictures are the same there but for
  // what the field under the shop did in one frame.
  constexpr int kHalf = 24, kBox = 4 * kHalf * kHalf;
  std::shared_ptr<rt::Texture2D> before = rt::ui::UIRenderer::CaptureScreen();
  QmUIWindowBalloonDialog* balloon = BalloonAt(middle);
  ASSERT_NE(balloon, nullptr);
  // Balloons are numbered from their start depth, above every window's panel.
  ASSERT_GE(balloon->GetGameObject()->GetComponent<rt::ui::UIPanel>()->depth(), 100);
  boardOnScreen(balloon, x, y);
  std::shared_ptr<rt::Texture2D> with = rt::ui::UIRenderer::CaptureScreen();
  balloon->CloseBalloon(true);
  RunFrames(1);
  std::shared_ptr<rt::Texture2D> without = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(without && with && before);
  EXPECT_LT(DifferingPixels(*without, *with, x, y, kHalf, before.get()), kBox / 20) << "the balloon shows through the shop";

  // Without the shop the same balloon is drawn.
  QmUIMode::End(eQmUIMode::Shop_NPC, 0);
  ASSERT_TRUE(RunUntil([&] { return !shop->IsShowWindow(); }, 100000));
  RunFrames(60);
  QmUIWindowBalloonDialog* again = BalloonAt(middle);
  ASSERT_NE(again, nullptr);
  boardOnScreen(again, x, y);
  std::shared_ptr<rt::Texture2D> fieldWithBalloon = rt::ui::UIRenderer::CaptureScreen();
  again->CloseBalloon(true);
  RunFrames(1);
  std::shared_ptr<rt::Texture2D> field = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(field && fieldWithBalloon);
  EXPECT_GT(DifferingPixels(*field, *fieldWithBalloon, x, y, kHalf), kBox / 2) << "the balloon over the field";
}

}  // namespace

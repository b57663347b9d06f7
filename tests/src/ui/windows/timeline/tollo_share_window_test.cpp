// The messenger share popup: one layout per share kind with its message, a room capture shown
// only when its resize succeeded and destroyed when the popup hides, and a share button that
// changes nothing.

#include <thread>

#include "../../../framework_fixture.h"
#include "runtime/engine/render/texture.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "context/chat/cd_tollo_share.h"
#include "integration/qm_resize_texture_thread.h"
#include "ui/windows/timeline/qm_ui_window_tollo_share.h"

namespace framework_test {
namespace {

class TolloShareWindowTest : public FrameworkTest {
 protected:
  ~TolloShareWindowTest() override { QmUIGlobalWindowMgr::Reset(); }
  std::shared_ptr<QmResizeTextureThread> Resized(QmUIWindowTolloShare* host, int w, int h) {
    auto source = std::make_shared<rt::Texture2D>(w, h, rt::TextureFormat::RGB24, false);
    auto job = std::make_shared<QmResizeTextureThread>();
    job->Init(source, w > 0 ? 64.0f : 0.0f, 32.0f);
    rt::RoutineHandle run = host->StartRoutine(job->_ResizeTexture());
    // The scaling runs on its worker: frames go on (yielding to it) until the job has ended.
    for (int i = 0; i < 200000 && run.IsRunning(); ++i) {
      h_.Step();
      std::this_thread::yield();
    }
    EXPECT_FALSE(run.IsRunning());
    return job;
  }
  testing_support::EngineHarness& h_ = h;
};

TEST_F(TolloShareWindowTest, EachKindShowsItsLayoutAndTheCaptureLivesUntilHidden) {
  QmUIWindowTolloShare* w = QmUIMode::WindowTolloShare();
  ASSERT_NE(w, nullptr);
  w->SetTolloShare(eTolloShareType::Room_Feed);
  h.Step(5);
  EXPECT_TRUE(w->IsShowWindow());
  CDTolloShare& share = *CDTolloShare::Get();
  EXPECT_TRUE(share.IsRoomSharePostFeed());
  EXPECT_FALSE(share.IsPostBadge());
  EXPECT_TRUE(share.IsShowMainMsg());
  EXPECT_EQ(w->m_CurrentShareType, eTolloShareType::Room_Feed);

  // A failed resize shows nothing; a finished one shows its picture.
  w->ShowRoomSharePostFeed(Resized(w, 0, 0));
  EXPECT_EQ(w->m_RoomShareUITexture->mainTexture(), nullptr);
  w->ShowRoomSharePostFeed(Resized(w, 256, 128));
  ASSERT_NE(w->m_RoomShareUITexture->mainTexture(), nullptr);
  EXPECT_EQ(w->m_RoomShareUITexture->mainTexture()->Width(), 64);

  // Sharing posts nothing and leaves the popup as it is.
  w->OnButton_Share();
  h.Step(3);
  EXPECT_TRUE(w->IsShowWindow());
  EXPECT_TRUE(share.IsRoomSharePostFeed());

  w->OnButton_CloseWindow();
  h.Step(10);
  EXPECT_FALSE(w->IsShowWindow());
  EXPECT_EQ(w->thread, nullptr);
  EXPECT_EQ(w->m_RoomShareUITexture->mainTexture(), nullptr);

  // Shown again for a badge: no room picture left over.
  w->SetTolloShare(eTolloShareType::Title_Badge);
  h.Step(5);
  EXPECT_TRUE(share.IsPostBadge());
  EXPECT_FALSE(share.IsRoomSharePostFeed());
  EXPECT_EQ(w->m_RoomShareUITexture->mainTexture(), nullptr);
}

}  // namespace
}  // namespace framework_test

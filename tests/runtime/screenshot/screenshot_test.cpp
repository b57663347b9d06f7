/*
 * Drives the screenshot manager against a small engine scene and checks the captured pictures
 * pixel by pixel. The fixture builds three cameras and a draw hook that stands in for scene
 * rendering, so known colours land in known columns. The scene tests add resolutions, ask for a
 * capture, step the harness by a frame and then look at the pictures, the exported files and the
 * end event. The last test needs no engine and checks how a resolution builds its file path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_harness.h"
#include "engine_log_capture.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/screen.h"
#include "runtime/screenshot/screenshot_manager.h"
#include "temp_dir.h"

namespace screenshot_test {
namespace {

using rt::Color32;
using rt::screenshot::Resolution;
using rt::screenshot::ScreenshotManager;

constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kRed{255, 0, 0, 255};
// A grey that neither the cameras nor the hook paint, so a capture that wrote to the screen would
// show as a different colour.
constexpr Color32 kScreen{9, 9, 9, 255};

// A back camera clearing to blue, a front one (depth 1) painting the left half of its view red,
// and one with its own target that a capture must leave alone.
class ScreenshotTest : public ::testing::Test {
 protected:
  // The harness member is declared in this class and so is already built when this body runs,
  // which lets it create game objects and components.
  ScreenshotTest() {
    rt::Screen::SetResolution(64, 32);
    rt::ResetRenderTargets();
    back = MakeCamera("back", 0);
    back->SetClearFlags(rt::CameraClearFlags::SolidColor);
    back->SetBackgroundColor(rt::Color(0, 0, 1, 1));
    front = MakeCamera("front", 1);
    // Clearing depth alone keeps the colours already in the target, so the back camera's blue
    // stays visible where the hook paints no red.
    front->SetClearFlags(rt::CameraClearFlags::Depth);
    own = MakeCamera("own", -1);
    own->SetTargetTexture(std::make_shared<rt::RenderTexture>(8, 8, 24));
    own->SetClearFlags(rt::CameraClearFlags::SolidColor);
    own->SetBackgroundColor(rt::Color(0, 1, 0, 1));
    // Paints straight into the target's pixels for the front camera and leaves the other cameras
    // with just their clear. The half is an integer division: a target 40 wide gives w = 20, so
    // columns 0 to 19 turn red and 20 to 39 stay blue.
    hook = rt::Camera::AddDrawHook([this](rt::Camera& camera, rt::DrawTarget& target) {
      ++draws;
      if (&camera != front) return;
      const int w = target.width / 2;
      for (int y = 0; y < target.height; ++y)
        for (int x = 0; x < w; ++x) (*target.pixels)[static_cast<size_t>(y * target.width + x)] = kRed;
    });
    std::fill(rt::ScreenPixels().begin(), rt::ScreenPixels().end(), kScreen);
    manager = rt::GameObject::Create("shots")->AddComponent<ScreenshotManager>();
  }
  // A destructor body runs before the members are destroyed, so the screen is reset while the
  // harness still exists.
  ~ScreenshotTest() override { rt::Screen::Reset(); }
  rt::Camera* MakeCamera(const char* name, float depth) {
    rt::Camera* c = rt::GameObject::Create(name)->AddComponent<rt::Camera>();
    c->SetDepth(depth);
    return c;
  }
  Resolution At(int w, int h, const std::string& file, bool active = true) {
    Resolution r;
    r.width = w;
    r.height = h;
    r.fileName = file;
    r.folder = dir.Path().string();
    r.active = active;
    return r;
  }
  testing_support::EngineHarness h;
  testing_support::TempDir dir;
  rt::Camera *back, *front, *own;
  // Declared after the harness and therefore destroyed before it. The hook captures this, so the
  // connection must not outlive the fixture.
  rt::ScopedConnection hook;
  int draws = 0;
  ScreenshotManager* manager;
};

TEST_F(ScreenshotTest, TwoResolutionsCapturedAndExportedWithOneCallback) {
  manager->AddResolution(At(40, 20, "wide.png"));
  // The inactive entry sits between two active ones, so the picture indexes checked below must
  // follow the whole list: 0 and 2 are filled and 1 stays empty.
  manager->AddResolution(At(10, 10, "off.png", false));
  manager->AddResolution(At(16, 8, "small.png"));
  int ended = 0;
  bool exported = false;
  // Exporting from inside the handler proves that the pictures are already stored when the end
  // event fires.
  rt::ScopedConnection c = manager->CaptureEnded().Connect([&] {
    ++ended;
    exported = manager->ExportAllToFiles();
  });
  ASSERT_TRUE(manager->CaptureAll());
  EXPECT_TRUE(manager->CaptureAll()) << "asked twice, captured once";
  EXPECT_TRUE(manager->IsCapturing());
  EXPECT_EQ(ended, 0) << "the capture runs at the end of the frame";
  h.Step();
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(exported);
  EXPECT_FALSE(manager->IsCapturing());
  EXPECT_EQ(manager->FirstActiveFilePath(), dir.File("wide.png"));
  EXPECT_FALSE(rt::FileExists(dir.File("off.png")));

  struct Expect {
    std::string file;
    int w, h;
  } files[] = {{"wide.png", 40, 20}, {"small.png", 16, 8}};
  // Both files are read back and decoded, so the check covers the written PNG and not just the
  // picture in memory.
  for (const Expect& e : files) {
    auto bytes = rt::ReadAllBytes(dir.File(e.file));
    ASSERT_TRUE(bytes) << e.file;
    auto picture = rt::Texture2D::FromImage(*bytes);
    ASSERT_TRUE(picture) << e.file;
    EXPECT_EQ(picture->Width(), e.w);
    EXPECT_EQ(picture->Height(), e.h);
    // Drawn at this size: the front camera's red half, then the back camera's blue.
    EXPECT_EQ(picture->GetPixel32(1, e.h / 2), kRed) << e.file;
    // Checks the edge between the halves: at width 40, column 19 is the last red one and column 20
    // the first blue one; at width 16 they are 7 and 8. A picture scaled from another size could
    // blur or shift this edge.
    EXPECT_EQ(picture->GetPixel32(e.w / 2 - 1, e.h - 1), kRed) << e.file;
    EXPECT_EQ(picture->GetPixel32(e.w / 2, 0), kBlue) << e.file;
    EXPECT_EQ(picture->GetPixel32(e.w - 1, e.h / 2), kBlue) << e.file;
  }
  // The screen and the camera with its own target are as they were.
  for (const Color32& p : rt::ScreenPixels()) ASSERT_EQ(p, kScreen);
  // Drawing this camera would clear its target to green, so a zero first pixel shows that the
  // capture passed it over.
  EXPECT_EQ(own->TargetTexture()->Pixels()[0], (Color32{0, 0, 0, 0}));
  // A target set on these cameras for the capture has to be taken off again, or later frames would
  // not reach the screen.
  EXPECT_EQ(back->TargetTexture(), nullptr);
  EXPECT_EQ(front->TargetTexture(), nullptr);
  EXPECT_EQ(manager->Picture(1), nullptr);
  ASSERT_NE(manager->Picture(2), nullptr);
  EXPECT_EQ(manager->Picture(2)->Width(), 16);
}

TEST_F(ScreenshotTest, ClearCacheRemoveAllAndExportFailures) {
  std::string error;
  testing_support::EngineLogCapture log;
  // With an empty list the export fails with its own message, distinct from the one for active
  // resolutions that have no picture yet.
  EXPECT_FALSE(manager->ExportAllToFiles(&error));
  EXPECT_EQ(error, "no active resolution to export");
  EXPECT_EQ(manager->FirstActiveFilePath(), "");

  manager->AddResolution(At(8, 4, "a.png", false));
  manager->AddResolution(At(8, 4, "b.png"));
  EXPECT_EQ(manager->FirstActiveFilePath(), dir.File("b.png")) << "the first active one";
  EXPECT_FALSE(manager->ExportAllToFiles(&error)) << "nothing captured yet";
  EXPECT_NE(error.find("nothing captured"), std::string::npos);

  manager->CaptureAll();
  h.Step();
  ASSERT_NE(manager->Picture(1), nullptr);
  // Drops the pictures but keeps the resolutions, which is why entry 1 can still be changed and
  // captured again below.
  manager->ClearCache();
  EXPECT_EQ(manager->Picture(1), nullptr);
  EXPECT_FALSE(manager->ExportAllToFiles());

  // A folder that cannot be made: the export says so.
  ASSERT_EQ(rt::WriteAllText(dir.File("plain"), "x").message, "");
  // The folder now names an ordinary file, so no file can be created beneath it.
  manager->resolutions[1].folder = dir.File("plain");
  // Captures without a frame step. The picture has to exist here, otherwise the export would stop
  // at the missing capture and not reach the failing write.
  manager->CaptureNow();
  EXPECT_FALSE(manager->ExportAllToFiles(&error));
  EXPECT_NE(error.find("cannot write"), std::string::npos);

  manager->RemoveAllResolutions();
  EXPECT_TRUE(manager->resolutions.empty());
  EXPECT_EQ(manager->Picture(1), nullptr);
  EXPECT_EQ(manager->FirstActiveFilePath(), "");
}

TEST_F(ScreenshotTest, ANewCaptureAskedFromTheEndEventAndAManagerSwitchedOff) {
  manager->AddResolution(At(8, 4, "a.png"));
  int ended = 0;
  rt::ScopedConnection c = manager->CaptureEnded().Connect([&] {
    // Asks again on the first event alone; without this condition each capture would start another
    // one without end.
    if (++ended == 1) {
      EXPECT_TRUE(manager->CaptureAll());
    }
  });
  manager->CaptureAll();
  h.Step();
  // Still one: the capture asked for inside the event waits for the next step and does not run
  // within the current one.
  EXPECT_EQ(ended, 1);
  h.Step();
  EXPECT_EQ(ended, 2);
  h.Step();
  EXPECT_EQ(ended, 2);

  EXPECT_EQ(ScreenshotManager::Find(), manager);
  manager->GetGameObject()->SetActive(false);
  testing_support::EngineLogCapture log;
  // With its game object inactive the manager refuses the request, and the step that follows
  // raises no end event.
  EXPECT_FALSE(manager->CaptureAll());
  h.Step();
  EXPECT_EQ(ended, 2);
}

TEST(ScreenshotResolution, DefaultFileNameAndFolder) {
  Resolution r;
  r.width = 690;
  r.height = 380;
  r.folder = "/tmp/shots";
  // Without a file name, one is made from the size: 690 and 380 give screenshot_690x380.png.
  EXPECT_EQ(r.FilePath(), "/tmp/shots/screenshot_690x380.png");
  r.fileName = "room.png";
  // A folder that already ends in a slash must not get a second one.
  r.folder = "/tmp/shots/";
  EXPECT_EQ(r.FilePath(), "/tmp/shots/room.png");
}

}  // namespace
}  // namespace screenshot_test

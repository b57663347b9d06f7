// The resize worker: the box filter's cells and their cut at the picture's edges, the scaling
// off the main thread with the texture made on it, the JPEG encoded and written on the worker
// when asked, and the JPEG file and the release rules.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "../../engine_harness.h"
#include "../../temp_dir.h"
#include "integration/qm_resize_texture_thread.h"
#include "runtime/base/file_io.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/component.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/texture.h"

namespace {

class Host : public rt::Component {};

// A picture whose red channel is the pixel's index (x + y * width), so a box average names the
// pixels it took.
std::shared_ptr<rt::Texture2D> Numbered(int w, int h) {
  auto tex = std::make_shared<rt::Texture2D>(w, h, rt::TextureFormat::RGBA32, false);
  std::vector<rt::Color32> pixels;
  for (int i = 0; i < w * h; ++i) pixels.emplace_back(static_cast<uint8_t>(i), 0, 0, static_cast<uint8_t>(i % 2 ? 0 : 255));
  tex->SetPixels32(pixels);
  return tex;
}

}  // namespace

class ResizeTextureThreadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::ResetGlobalState();
    host_ = rt::GameObject::Create("host")->AddComponent<Host>();
  }
  void TearDown() override { rt::ResetGlobalState(); }

  // Frames until the routine ends; the number of frames it took.
  int Run(QmResizeTextureThread& worker) {
    rt::RoutineHandle run = host_->StartRoutine(worker._ResizeTexture());
    int frames = StepWhileRunning(run);
    EXPECT_FALSE(run.IsRunning());
    return frames;
  }

  // The worker is a real thread: a loaded machine can spend any frame count before it ends, so
  // the bound is a generous wall-clock one.
  int StepWhileRunning(const rt::RoutineHandle& run) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int frames = 0;
    while (run.IsRunning() && std::chrono::steady_clock::now() < deadline) {
      harness_.Step(1, 1.0 / 60);
      ++frames;
      std::this_thread::yield();
    }
    return frames;
  }

  testing_support::EngineHarness harness_;
  testing_support::TempDir dir_;
  Host* host_ = nullptr;
};

TEST_F(ResizeTextureThreadTest, EachTargetPixelAveragesTheBoxAroundItsCellsLowerLeftCornerCutAtTheEdges) {
  struct Case {
    int sourceW, sourceH;
    float w, h;
    int target;               // index of the target pixel checked
    std::vector<int> source;  // the source pixels it must average
  } cases[] = {
      // 4 x 2 to 2 x 1: the first cell's box is cut at the left and bottom edges to one pixel.
      {4, 2, 2, 1, 0, {0}},
      {4, 2, 2, 1, 1, {1, 2}},
      // 8 x 8 to 4 x 4: an inner cell takes a 2 x 2 box around its corner (2, 2).
      {8, 8, 4, 4, 5, {9, 10, 17, 18}},
      // Scaling up: a box of one source pixel, or two where the corner sits between pixels.
      {2, 2, 4, 4, 0, {0}},
      {2, 2, 4, 4, 2, {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sourceW << "x" << c.sourceH << " -> " << c.w << "x" << c.h << " #" << c.target);
    auto source = Numbered(c.sourceW, c.sourceH);
    std::vector<rt::Color> scaled = QmResizeTextureThread::Scale(
        source->GetPixels32(), rt::Vector2(static_cast<float>(c.sourceW), static_cast<float>(c.sourceH)), c.w, c.h);
    ASSERT_EQ(scaled.size(), static_cast<size_t>(c.w * c.h));
    float red = 0, alpha = 0;
    for (int i : c.source) {
      red += static_cast<float>(i) / 255.0f;
      alpha += i % 2 ? 0.0f : 1.0f;
    }
    EXPECT_NEAR(scaled[c.target].r, red / static_cast<float>(c.source.size()), 1e-5);
    EXPECT_NEAR(scaled[c.target].a, alpha / static_cast<float>(c.source.size()), 1e-5) << "alpha is averaged";
  }
}

TEST_F(ResizeTextureThreadTest, ThePicturesAreScaledOnAWorkerWhileFramesGoOnAndTheTextureIsMadeAfter) {
  auto source = std::make_shared<rt::Texture2D>(2048, 2048, rt::TextureFormat::RGBA32, false);
  source->SetPixels32(std::vector<rt::Color32>(2048u * 2048u, rt::Color32{200, 100, 50, 0}));
  QmResizeTextureThread worker;
  worker.Init(source, 1024, 512);
  // Destroyed and dropped by the caller: the job still holds its pixels.
  rt::Object::Destroy(source.get());
  source.reset();

  rt::RoutineHandle run = host_->StartRoutine(worker._ResizeTexture());
  // The call returned with the worker still scaling: the main thread was not held up.
  EXPECT_EQ(QmResizeTextureThread::RunningWorkers(), 1);
  EXPECT_TRUE(run.IsRunning());
  EXPECT_FALSE(worker.isSuccess());
  StepWhileRunning(run);
  ASSERT_FALSE(run.IsRunning());
  EXPECT_EQ(QmResizeTextureThread::RunningWorkers(), 0);
  ASSERT_TRUE(worker.isSuccess());
  const auto& tex = worker.resizedTexture();
  ASSERT_TRUE(tex);
  EXPECT_EQ(tex->Width(), 1024);
  EXPECT_EQ(tex->Height(), 512);
  EXPECT_EQ(tex->Format(), rt::TextureFormat::RGB24);
  EXPECT_EQ(tex->GetPixel32(500, 300), (rt::Color32{200, 100, 50, 255})) << "alpha dropped";
}

TEST_F(ResizeTextureThreadTest, TheJpegFileClearAndReleaseFollowWhoOwnsTheTexture) {
  QmResizeTextureThread worker;
  const std::string path = dir_.File("shot.jpg");
  EXPECT_FALSE(worker.SaveResizedTexture_ToJPG(path)) << "nothing scaled yet";
  EXPECT_FALSE(rt::FileExists(path));

  // Without a source the run ends at once, unsuccessful.
  worker.SetSize(4, 4);
  Run(worker);
  EXPECT_FALSE(worker.isSuccess());

  worker.Init(Numbered(30, 20), 15, 10);
  Run(worker);
  ASSERT_TRUE(worker.isSuccess());
  ASSERT_TRUE(worker.SaveResizedTexture_ToJPG(path));
  std::optional<std::vector<uint8_t>> bytes = rt::ReadAllBytes(path);
  ASSERT_TRUE(bytes);
  std::optional<rt::PixelImage> image = rt::DecodeImage(*bytes);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 15);
  EXPECT_EQ(image->height, 10);
  EXPECT_FALSE(image->hasAlpha);

  // Cleared, the texture is the caller's and outlives the release.
  std::shared_ptr<rt::Texture2D> kept = worker.resizedTexture();
  worker.ClearResizedTexture();
  worker.Release();
  EXPECT_FALSE(worker.isSuccess());
  EXPECT_FALSE(worker.resizedTexture());
  EXPECT_TRUE(rt::Ref<rt::Texture2D>(kept.get())) << "not destroyed";

  // Released without clearing, it is destroyed.
  worker.Init(Numbered(30, 20), 15, 10);
  Run(worker);
  ASSERT_TRUE(worker.isSuccess());
  rt::Ref<rt::Texture2D> owned(worker.resizedTexture().get());
  worker.ReleaseResizedTexture();
  harness_.Step(1, 1.0 / 60);
  EXPECT_FALSE(owned);
}

TEST_F(ResizeTextureThreadTest, AJpegAskedOfTheWorkerIsEncodedAndWrittenThereAndTheFrameThreadEncodesNothing) {
  const std::string path = dir_.File("photo.jpg");
  QmResizeTextureThread worker;
  worker.Init(Numbered(64, 48), 32, 24);
  worker.SetJpegOnWorker(80, path);
  const int encodesBefore = rt::JpegEncodesOnThisThread();
  Run(worker);
  ASSERT_TRUE(worker.isSuccess());
  ASSERT_TRUE(worker.resizedTexture());
  EXPECT_EQ(worker.resizedTexture()->Width(), 32) << "the texture still arrives on the frame thread";
  EXPECT_TRUE(rt::FileExists(path)) << "written by the worker before the run ended";
  ASSERT_TRUE(worker.SaveResizedTexture_ToJPG(path));
  EXPECT_EQ(rt::JpegEncodesOnThisThread(), encodesBefore) << "neither the frames nor the save encoded";
  const std::vector<uint8_t> bytes = worker.resizedJpeg();
  EXPECT_EQ(rt::ReadAllBytes(path), bytes);
  EXPECT_EQ(bytes, worker.resizedTexture()->EncodeToJPG(80)) << "the same bytes as the texture's own encode";
  // Saved elsewhere, the worker's bytes are written as they are.
  const std::string copy = dir_.File("copy.jpg");
  ASSERT_TRUE(worker.SaveResizedTexture_ToJPG(copy));
  EXPECT_EQ(rt::ReadAllBytes(copy), bytes);
  EXPECT_EQ(rt::JpegEncodesOnThisThread(), encodesBefore + 1) << "only the comparison above encoded here";

  // The request is the one run's: the next run encodes nothing, and a save encodes here as before.
  EXPECT_EQ(worker.TakeResizedJpeg(), bytes);
  EXPECT_TRUE(worker.resizedJpeg().empty());
  worker.SetSize(16, 12);
  Run(worker);
  ASSERT_TRUE(worker.isSuccess());
  EXPECT_TRUE(worker.resizedJpeg().empty());
  ASSERT_TRUE(worker.SaveResizedTexture_ToJPG(path));
  EXPECT_EQ(rt::JpegEncodesOnThisThread(), encodesBefore + 2);
  std::optional<rt::PixelImage> image = rt::DecodeImage(*rt::ReadAllBytes(path));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 16);
}

TEST_F(ResizeTextureThreadTest, AJpegFileTheWorkerCannotWriteFailsTheSaveAndLeavesNoFile) {
  // A folder where the file should go: the write fails on the worker, the save reports it.
  const std::string path = dir_.File("taken");
  std::filesystem::create_directories(path + "/inside");
  QmResizeTextureThread worker;
  worker.Init(Numbered(30, 20), 15, 10);
  worker.SetJpegOnWorker(80, path);
  Run(worker);
  ASSERT_TRUE(worker.isSuccess()) << "the picture itself was made";
  EXPECT_FALSE(worker.resizedJpeg().empty());
  EXPECT_FALSE(worker.SaveResizedTexture_ToJPG(path));
  EXPECT_FALSE(rt::FileExists(path));
}
